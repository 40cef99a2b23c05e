#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/text/Localization.h"
#include "game/localization/ScriptLocalization.h"

namespace {

class ScriptLocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Localization::Clear();
    engine::Localization::Load(std::filesystem::path(std::getenv("HORROR_CONTENT_DIR")) / "localization");
  }
  void TearDown() override { engine::Localization::Clear(); }
};

TEST_F(ScriptLocalizationTest, EveryTermHasAnEnglishText) {
  for (std::string_view term : ScriptLocalization::Terms()) {
    EXPECT_TRUE(engine::Localization::HasTranslation(term)) << "no English text for " << term;
    EXPECT_FALSE(ScriptLocalization::Get(term).empty()) << term;
  }
}

TEST_F(ScriptLocalizationTest, PropertiesReadTheirTermWithPunctuationRenamed) {
  EXPECT_EQ(ScriptLocalization::TIP_1_Use_map(), ScriptLocalization::Get("TIP-1-Use-map"));
  EXPECT_EQ(ScriptLocalization::_5_2_48(), ScriptLocalization::Get("5.2.48"));
  EXPECT_EQ(ScriptLocalization::CollectedBags(), ScriptLocalization::Get("CollectedBags"));
  EXPECT_EQ(ScriptLocalization::CollectedBags(), ScriptLocalization::CollectedBags());
}

TEST_F(ScriptLocalizationTest, AMissingLanguageStillGivesEnglish) {
  EXPECT_FALSE(engine::Localization::SetCurrentLanguage("Thai"));
  EXPECT_EQ(ScriptLocalization::KeyFound(), engine::Localization::GetTranslation("KeyFound"));
  EXPECT_NE(ScriptLocalization::KeyFound(), "KeyFound");
}

}  // namespace
