/*
 * Writes small language files to a temporary folder, loads them, and checks lookups, language
 * changes, change listeners and parameter replacement. Localization is used through static calls,
 * so its languages, revision and listeners are shared by the whole process; the fixture clears
 * them before and after each of its tests to keep one test from reaching into the next. The order
 * of the built-in language list is checked without the fixture, because it needs no files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteFile(folder_ / "English.json",
                       R"({"language": "English", "terms": {"Hello": "Hello", "OnlyEnglish": "Only here",
                           "Left": "Only {[coins]} coins left, {[coins]}!"}})");
    testing::WriteFile(folder_ / "German.json", R"({"language": "German", "terms": {"Hello": "Hallo"}})");
    // The JSON stops in the middle, so this file cannot be parsed, and the tests below expect its
    // language to be refused like an unknown one.
    testing::WriteFile(folder_ / "Broken.json", R"({"language": "Klingon", "terms": )");
    // Clear comes before Load, so that nothing a previous test left behind mixes with these files.
    Localization::Clear();
    Localization::Load(folder_.Path());
  }
  void TearDown() override { Localization::Clear(); }

  testing::TempFolder folder_;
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
  // Choosing the current language again succeeds but is no change, so the revision stays at before
  // + 1.
  EXPECT_TRUE(Localization::SetCurrentLanguage("German"));
  EXPECT_EQ(Localization::Revision(), before + 1);
}

// Counts its calls and notes which language was current during the last one, which shows whether
// listeners are told before or after the switch.
struct Listener : Object {
  void Changed() {
    ++calls;
    seen = Localization::CurrentLanguage();
    // This takes the listener off the list while the list is being called. A freshly bound
    // delegate is enough, because removal goes by object and method.
    if (removeItself) Localization::RemoveChangeListener(Localization::Listener::Bind<&Listener::Changed>(this));
  }
  int calls = 0;
  std::string seen;
  bool removeItself = false;
};

TEST_F(LocalizationTest, ListenersHearEveryRealChangeOnceAndAFreedOneIsDropped) {
  Listener kept;
  auto freed = std::make_unique<Listener>();
  Listener leaving;
  leaving.removeItself = true;
  for (Listener* listener : {&kept, &kept, freed.get(), &leaving})
    Localization::AddChangeListener(Localization::Listener::Bind<&Listener::Changed>(listener));

  ASSERT_TRUE(Localization::SetCurrentLanguage("German"));
  EXPECT_EQ(kept.calls, 1) << "added twice, called once";
  EXPECT_EQ(kept.seen, "German") << "called after the change, not before";
  EXPECT_EQ(freed->calls, 1);
  EXPECT_EQ(leaving.calls, 1);

  // The freed listener is never removed by hand, so the later change to English would call into a
  // dead object if the list still held it.
  freed.reset();
  EXPECT_TRUE(Localization::SetCurrentLanguage("German"));  // no change: nobody hears it
  EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
  EXPECT_EQ(kept.calls, 1);
  ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
  EXPECT_EQ(kept.calls, 2);
  EXPECT_EQ(leaving.calls, 1) << "it removed itself while being called";
  Localization::RemoveChangeListener(Localization::Listener::Bind<&Listener::Changed>(&kept));
  ASSERT_TRUE(Localization::SetCurrentLanguage("German"));
  EXPECT_EQ(kept.calls, 2);
}

TEST_F(LocalizationTest, ParametersReplaceEveryOccurrence) {
  EXPECT_EQ(Localization::ApplyParameters(Localization::GetTranslation("Left"), {{"coins", "120"}}),
            "Only 120 coins left, 120!");
  // The value contains the placeholder itself. Inserted text must not be searched again, or the
  // replacing could go on for ever.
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
