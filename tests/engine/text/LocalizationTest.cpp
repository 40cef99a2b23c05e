#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/text/Localization.h"

namespace engine {
namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("horror-l10n-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    Write("English.json", R"({"language": "English", "terms": {"Hello": "Hello", "OnlyEnglish": "Only here",
                               "Left": "Only {[coins]} coins left, {[coins]}!"}})");
    Write("German.json", R"({"language": "German", "terms": {"Hello": "Hallo"}})");
    Write("Broken.json", R"({"language": "Klingon", "terms": )");
    Localization::Clear();
    Localization::Load(folder_);
  }
  void TearDown() override {
    Localization::Clear();
    std::filesystem::remove_all(folder_);
  }
  void Write(const char* name, const char* text) { std::ofstream(folder_ / name) << text; }

  std::filesystem::path folder_;
};

TEST_F(LocalizationTest, LooksUpTheCurrentLanguageAndFallsBackToEnglishThenTheTerm) {
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::GetTranslation("Hello"), "Hello");
  ASSERT_TRUE(Localization::SetCurrentLanguage("German"));
  EXPECT_EQ(Localization::GetTranslation("Hello"), "Hallo");
  EXPECT_EQ(Localization::GetTranslation("OnlyEnglish"), "Only here");
  EXPECT_EQ(Localization::GetTranslation("NoSuchTerm"), "NoSuchTerm");
  EXPECT_TRUE(Localization::HasTranslation("OnlyEnglish"));
  EXPECT_FALSE(Localization::HasTranslation("NoSuchTerm"));
}

TEST_F(LocalizationTest, ChangingLanguageBumpsTheRevisionAndUnknownLanguagesAreRefused) {
  int before = Localization::Revision();
  EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));  // its file is broken
  EXPECT_EQ(Localization::Revision(), before);
  EXPECT_TRUE(Localization::SetCurrentLanguage("German"));
  EXPECT_EQ(Localization::Revision(), before + 1);
  EXPECT_TRUE(Localization::SetCurrentLanguage("German"));
  EXPECT_EQ(Localization::Revision(), before + 1);
}

TEST_F(LocalizationTest, ParametersReplaceEveryOccurrence) {
  EXPECT_EQ(Localization::ApplyParameters(Localization::GetTranslation("Left"), {{"coins", "120"}}),
            "Only 120 coins left, 120!");
  EXPECT_EQ(Localization::ApplyParameters("{[a]}{[a]}", {{"a", "{[a]}"}}), "{[a]}{[a]}");
}

TEST(LocalizationLanguagesTest, OrderMatchesTheOptionsButtons) {
  const auto& languages = Localization::Languages();
  ASSERT_EQ(languages.size(), 16u);
  EXPECT_EQ(languages[0], "English");
  EXPECT_EQ(languages[1], "Arabic");
  EXPECT_EQ(languages[8], "Russian");
  EXPECT_EQ(languages[15], "Chinese Traditional");
}

}  // namespace
}  // namespace engine
