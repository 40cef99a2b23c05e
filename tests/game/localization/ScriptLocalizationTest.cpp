/*
 * Tests the texts that ScriptLocalization reads and the language that LanguageChoice stores and
 * restores. Most tests use the real tables from the content folder, loaded by the fixture, while
 * the fallback test writes two small tables of its own. All reads go through the static state of
 * engine::Localization, so tables are cleared and loaded before a test and cleared after it. The
 * translation test parses the JSON files directly, because a read through the API would cover a
 * missing text with the English one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ContentFolder.h"
#include "engine/text/Localization.h"
#include "game/localization/LanguageChoice.h"
#include "game/localization/ScriptLocalization.h"
#include "tests/game/common/CommonTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

fs::path TermsFolder() { return engine::ContentFolderFromEnvironment() / "localization"; }

// Parsing runs with exceptions off: a malformed file, or one that cannot be opened and so reads as
// empty, gives a discarded value. Callers must check is_discarded() before they look anything up.
nlohmann::json ReadTable(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

class ScriptLocalizationTest : public common_test::CommonTest {
 protected:
  void SetUp() override {
    CommonTest::SetUp();
    engine::Localization::Clear();
    engine::Localization::Load(TermsFolder());
  }
  void TearDown() override {
    engine::Localization::Clear();
    CommonTest::TearDown();
  }
};

TEST_F(ScriptLocalizationTest, EveryTermHasAnEnglishText) {
  // The checks are EXPECT and name the term, so one run lists every faulty term instead of
  // stopping at the first.
  for (std::string_view term : ScriptLocalization::Terms()) {
    EXPECT_TRUE(engine::Localization::HasTranslation(term)) << "no English text for " << term;
    EXPECT_FALSE(ScriptLocalization::Get(term).empty()) << term;
  }
}

TEST_F(ScriptLocalizationTest, PropertiesReadTheirTermWithPunctuationRenamed) {
  // A C++ name can hold neither '-' nor '.' and cannot begin with a digit, so "TIP-1-Use-map" is
  // read by TIP_1_Use_map() and "5.2.48" by _5_2_48(), with an underscore in front.
  EXPECT_EQ(ScriptLocalization::TIP_1_Use_map(), ScriptLocalization::Get("TIP-1-Use-map"));
  EXPECT_EQ(ScriptLocalization::_5_2_48(), ScriptLocalization::Get("5.2.48"));
  EXPECT_EQ(ScriptLocalization::CollectedBags(), ScriptLocalization::Get("CollectedBags"));
  EXPECT_EQ(ScriptLocalization::CollectedBags(), ScriptLocalization::CollectedBags());
}

TEST_F(ScriptLocalizationTest, AReadFollowsTheLanguageChange) {
  const std::string english = ScriptLocalization::KeyFound();
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("German"));
  const std::string german = ScriptLocalization::KeyFound();
  EXPECT_NE(german, english);
  EXPECT_EQ(ScriptLocalization::KeyFound(), german);
  // An unknown language must be refused without side effects: the call returns false and the next
  // read is still German.
  EXPECT_FALSE(engine::Localization::SetCurrentLanguage("Klingon"));
  EXPECT_EQ(ScriptLocalization::KeyFound(), german);
}

// Every language of the options has its table, with a text for each English term, in the same
// parameters, and nothing the English table does not have (a misspelt key would never be read).
TEST_F(ScriptLocalizationTest, EveryLanguageTranslatesEveryEnglishTerm) {
  const nlohmann::json english = ReadTable(TermsFolder() / "English.json");
  ASSERT_FALSE(english.is_discarded());
  // Matches a parameter written as {[NAME]}; in "{[COUNT]} bags" it finds "{[COUNT]}". The inner
  // class excludes ']', so two parameters in one text are found separately.
  const std::regex parameter(R"(\{\[[^\]]*\]\})");
  const auto parameters = [&](const std::string& text) {
    // A multiset ignores order but keeps repeats: a translation may move its parameters around,
    // yet using one twice where English uses it once is a difference.
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), parameter); it != std::sregex_iterator(); ++it)
      found.insert(it->str());
    return found;
  };
  for (const std::string& language : engine::Localization::Languages()) {
    EXPECT_TRUE(engine::Localization::HasLanguage(language)) << "no table for " << language;
    const nlohmann::json table = ReadTable(TermsFolder() / (language + ".json"));
    // This stops the whole test, unlike the checks around it, since the lookups below need a
    // parsed table.
    ASSERT_FALSE(table.is_discarded()) << language << ": its file is not JSON";
    EXPECT_EQ(table["language"], language);
    for (const auto& [term, text] : english["terms"].items()) {
      const auto translated = table["terms"].find(term);
      if (translated == table["terms"].end()) {
        // Records the failure and goes on, so one run reports all the missing terms; the continue
        // keeps the end iterator from being dereferenced.
        ADD_FAILURE() << language << " has no text for " << term;
        continue;
      }
      EXPECT_FALSE(translated->get<std::string>().empty()) << language << ": " << term;
      EXPECT_EQ(parameters(translated->get<std::string>()), parameters(text.get<std::string>()))
          << language << ": " << term;
    }
    // The loop above walks the English keys and cannot see a surplus key in the other table, so
    // the comparison is made the other way round too.
    for (const auto& [term, text] : table["terms"].items())
      EXPECT_TRUE(english["terms"].contains(term)) << language << " has " << term << ", which English has not";
  }
}

// Stands outside the fixture because it needs its own tables and its own running engine. "Key" is
// missing from the German table and must come back in English.
TEST(ScriptLocalizationFallbackTest, ATermALanguageLacksIsShownInEnglishAndSaidOnce) {
  engine::testing::TempFolder folder;
  engine::testing::WriteFile(folder / "English.json",
                             R"({"language": "English", "terms": {"Door": "The door", "Key": "A key"}})");
  engine::testing::WriteFile(folder / "German.json", R"({"language": "German", "terms": {"Door": "Die Tür"}})");
  engine::Runtime runtime;  // reports are said once while an engine runs
  engine::Localization::Clear();
  engine::Localization::Load(folder.Path());
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("German"));
  // Capturing starts after loading and choosing the language, so the counts below cover the reads
  // alone.
  engine::testing::LogCapture log;
  EXPECT_EQ(ScriptLocalization::Get("Door"), "Die Tür");
  // Three reads of the same missing term, against a single expected report.
  for (int read = 0; read < 3; ++read) EXPECT_EQ(ScriptLocalization::Get("Key"), "A key");
  EXPECT_EQ(log.Count("German table has no text for the term 'Key'"), 1);
  EXPECT_EQ(log.Count("'Door'"), 0);
  // The tables are static and would otherwise outlive this test.
  engine::Localization::Clear();
}

// The choice outlives the run: it is stored as its number in the options' list, and read back at
// the next start; a damaged number leaves the language as it is.
TEST_F(ScriptLocalizationTest, TheChosenLanguageIsKeptAndABadStoredOneIsRefused) {
  const int japanese = LanguageChoice::IndexOf("Japanese").value();
  // The position itself is pinned because it is what gets stored: reordering the list would turn a
  // player's saved 10 into another language.
  EXPECT_EQ(japanese, 10);
  ASSERT_TRUE(LanguageChoice::Choose(japanese));
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Japanese");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(LanguageChoice::kSavedLanguageKey), japanese);

  // This resets the running language only. The stored number stays, which gives ApplySaved()
  // something to bring back.
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("English"));  // a new run starts in English
  LanguageChoice::ApplySaved();
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Japanese");
  EXPECT_EQ(LanguageChoice::CurrentIndex(), japanese);

  engine::testing::LogCapture log;
  for (int bad : {-1, 16, 9999}) {
    EXPECT_FALSE(LanguageChoice::Choose(bad));
    // Choose() has refused the number, so it is written to the preferences directly to put
    // ApplySaved() to the same test.
    engine::PlayerPrefs::SetInt(LanguageChoice::kSavedLanguageKey, bad);
    LanguageChoice::ApplySaved();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Japanese") << bad;
  }
  // Three bad numbers, each refused once by Choose() and once by ApplySaved(), make six errors.
  EXPECT_EQ(log.Errors().size(), 6u);
  EXPECT_FALSE(LanguageChoice::IndexOf("Klingon"));
}

}  // namespace
