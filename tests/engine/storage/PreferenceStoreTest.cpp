/*
 * Checks the JSON-backed preference store mostly by writing through one instance and reading
 * through another on the same file, so that a passing read proves the value reached the disk. The
 * tests count on a setter having saved by the time it returns, and on an opened store having read,
 * cleaned up or set aside what it found. Later groups feed it damaged files, block its writes and
 * run it without a file.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // Builds a new store from the file on each call, which is how the tests imitate a restart.
  PreferenceStore Open() { return PreferenceStore(file_); }

  LogCapture log_;
  TempFolder folder_;
  // Has to stay below folder_, because members are initialized in the order of their declaration
  // and this one reads folder_.
  std::filesystem::path file_ = folder_ / "prefs.json";
};

TEST_F(PreferenceStoreTest, EveryTypeSurvivesARestartExactly) {
  const std::vector<int> ints = {0, -1, 42, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max()};
  // Covers the edges of the type: negative zero, the smallest subnormal (1e-45f), the smallest
  // normal value (1.17549435e-38f), and the infinities and NaN, which JSON numbers cannot express.
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     3.14159274f,
                                     1e-45f,
                                     1.17549435e-38f,
                                     std::numeric_limits<float>::max(),
                                     -16777217.f,
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::quiet_NaN()};
  // The last string needs its explicit length of 10 (3 + 1 + 6); built from the bare literal it
  // would end at the nul and hold just "nul".
  const std::vector<std::string> strings = {"",
                                            "plain",
                                            "quote \" backslash \\ slash /",
                                            "line\nbreak\ttab",
                                            "Äöü 日本語 мир",
                                            std::string("nul\0inside", 10)};
  {
    auto store = Open();
    for (size_t i = 0; i < ints.size(); ++i) store.SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i)
      store.SetFloat("float" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i)
      store.SetString("string" + std::to_string(i), strings[i]);
  }
  auto reopened = Open();
  // The defaults 7, 7.f and "?" occur in none of the lists, so a key that was lost or came back as
  // another type cannot pass by accident.
  for (size_t i = 0; i < ints.size(); ++i)
    EXPECT_EQ(reopened.GetInt("int" + std::to_string(i), 7), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) {
    float loaded = reopened.GetFloat("float" + std::to_string(i), 7.f);
    // NaN compares unequal even to itself, so the test asks whether the loaded value is a NaN and
    // leaves its exact bits open.
    if (std::isnan(floats[i])) {
      EXPECT_TRUE(std::isnan(loaded)) << "index " << i;
    } else {
      // Comparing bits tells -0.0f from 0.0f, which == treats as equal.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded), std::bit_cast<std::uint32_t>(floats[i]))
          << "index " << i << ": wrote " << floats[i] << ", read " << loaded;
    }
  }
  for (size_t i = 0; i < strings.size(); ++i)
    EXPECT_EQ(reopened.GetString("string" + std::to_string(i), "?"), strings[i]);
}

TEST_F(PreferenceStoreTest, FileIsAVersionedJsonDocument) {
  Open().SetInt("coins", 3);
  auto document = nlohmann::json::parse(ReadFile(file_));
  // Both sides are parsed, so spacing and key order in the file are free, while the version and
  // the type name wrapped around the value are fixed.
  EXPECT_EQ(document, nlohmann::json::parse(R"({"version":1,"values":{"coins":{"int":3}}})"));
}

TEST_F(PreferenceStoreTest, MissingKeyAndOtherTypeReturnTheDefault) {
  auto store = Open();
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.f);
  EXPECT_EQ(store.GetString("missing"), "");
  EXPECT_EQ(store.GetInt("missing", -5), -5);
  EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");

  store.SetInt("level", 4);
  // The stored int 4 is not converted to 4.0 or "4": asking for another type acts like a missing
  // key and gives the caller's default.
  EXPECT_EQ(store.GetFloat("level", 9.f), 9.f);
  EXPECT_EQ(store.GetString("level", "none"), "none");
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheKey) {
  {
    auto store = Open();
    store.SetInt("volume", 3);
    store.SetFloat("volume", 0.75f);
    // A key holds one value of one type, so SetFloat has dropped the int 3 and GetInt falls back
    // to -1.
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetFloat("volume"), 0.75f);
    store.SetString("volume", "loud");
    EXPECT_EQ(store.GetFloat("volume", -1.f), -1.f);
  }
  auto reopened = Open();
  EXPECT_EQ(reopened.GetString("volume"), "loud");
  EXPECT_EQ(reopened.GetInt("volume", -1), -1);
  EXPECT_EQ(reopened.GetFloat("volume", -1.f), -1.f);
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllAreSaved) {
  {
    auto store = Open();
    store.SetInt("a", 1);
    store.SetString("b", "two");
    store.SetFloat("c", 3.f);
    EXPECT_TRUE(store.HasKey("a"));
    store.DeleteKey("a");
    // Deleting an absent key is allowed and must leave the other entries alone, as the next block
    // confirms for b and c.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
  }
  {
    auto store = Open();
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("c"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
  }
  // A third instance is needed to see that DeleteAll itself was saved, since the check before it
  // can be answered from memory.
  auto reopened = Open();
  EXPECT_FALSE(reopened.HasKey("b"));
  EXPECT_FALSE(reopened.HasKey("c"));
}

TEST_F(PreferenceStoreTest, ObserverHearsEveryChangeAsText) {
  auto store = Open();
  std::vector<std::pair<std::string, std::string>> heard;
  // A deletion is reported with empty text, so `!text.empty()` says whether the key should exist
  // at that moment. The callback opens a second store on the same file to find out.
  store.SetChangeObserver([&](std::string_view key, const std::string& text) {
    // The change must already be on disk when the observer runs.
    EXPECT_EQ(PreferenceStore(file_).HasKey(key), !text.empty()) << key;
    heard.emplace_back(key, text);
  });
  store.SetInt("coins", 120);
  store.SetInt("coins", 120);  // unchanged: not a change
  store.SetFloat("sensitivity", 0.f);
  // 0.f == -0.f holds, yet this must count as a change, so the store may not rely on == to detect
  // unchanged floats.
  store.SetFloat("sensitivity", -0.f);
  store.SetFloat("sensitivity", 0.1f);
  store.SetString("language", "de");
  store.DeleteKey("coins");
  // The key is already gone, so this second deletion must stay silent.
  store.DeleteKey("coins");
  store.DeleteAll();

  // Nine calls give eight reports: the repeated SetInt and the repeated DeleteKey add none, while
  // DeleteAll adds one for each of the two keys left. Those two come as language, then
  // sensitivity, although sensitivity was set first. 0.1f must read "0.1", not the longer decimal
  // expansion of the float.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"coins", "120"},   {"sensitivity", "0"}, {"sensitivity", "-0"}, {"sensitivity", "0.1"},
      {"language", "de"}, {"coins", ""},        {"language", ""},      {"sensitivity", ""}};
  EXPECT_EQ(heard, expected);
}

TEST_F(PreferenceStoreTest, CreatesMissingFolders) {
  auto nested = folder_ / "a" / "b" / "prefs.json";
  // Neither a nor b exists yet, so the first save has to create both levels.
  PreferenceStore(nested).SetInt("x", 1);
  EXPECT_EQ(PreferenceStore(nested).GetInt("x"), 1);
}

TEST_F(PreferenceStoreTest, LeftoverTemporaryFromAKilledWriteIsIgnoredAndRemoved) {
  Open().SetInt("coins", 10);
  // One name is the temporary path this process uses itself, the other has a different suffix.
  // Both must disappear, so cleaning up by a single exact name would not be enough. The contents
  // stop mid-entry, and would be reported as damage if they were taken for the real file.
  for (auto temporary : {TemporaryPathOf(folder_ / "prefs.json"), folder_ / "prefs.json.tmp-1"})
    WriteFile(temporary, R"({"version":1,"values":{"coins":{"in)");

  auto store = Open();
  EXPECT_EQ(store.GetInt("coins"), 10);
  EXPECT_TRUE(folder_.FilesStartingWith("prefs.json.tmp").empty());
  EXPECT_TRUE(log_.Errors().empty());
}

// One unusable file. The name also becomes part of the generated test's name, so it has to be
// unique and made of characters GoogleTest accepts there.
struct DamagedCase {
  const char* name;
  std::string contents;
};

// GoogleTest finds this through argument-dependent lookup and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const DamagedCase& damaged, std::ostream* out) { *out << damaged.name; }

class DamagedFileTest : public PreferenceStoreTest,
                        public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, IsKeptAsideReportedOnceAndDefaultsAreUsed) {
  const std::string contents = GetParam().contents;
  WriteFile(file_, contents);

  auto store = Open();
  // Several cases still contain a readable coins value of 3, for example NoVersion. Nothing is
  // salvaged from them: one defect discards the whole file.
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(store.GetInt("coins", 5), 5);

  auto aside = folder_.FilesStartingWith("prefs.json.damaged-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), contents) << "the damaged file must be kept byte for byte";
  // The file is moved, not copied, which leaves its path free for the next save.
  EXPECT_FALSE(std::filesystem::exists(file_));

  auto errors = log_.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(file_.string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(aside[0].string()), std::string::npos) << errors[0];

  // The store stays usable after the damage: this save creates a new file at the old path, leaves
  // the copy untouched and logs nothing more.
  store.SetInt("coins", 8);
  EXPECT_EQ(Open().GetInt("coins"), 8);
  EXPECT_EQ(ReadFile(aside[0]), contents);
  EXPECT_EQ(log_.Errors().size(), 1u);
}

// An empty file counts as damage, unlike a missing one. FutureVersion is well formed but must not
// be read as version 1. 4294967296 is 2^32, which would turn into 0 if it were cut to 32 bits
// instead of being rejected. Oversized carries 5 << 20 = 5242880 padding characters.
INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedFileTest,
    ::testing::Values(DamagedCase{"Garbage", "\x01\x02 not json at all \xff"}, DamagedCase{"Empty", ""},
                      DamagedCase{"TruncatedJson", R"({"version":1,"values":{"coins":{"int":3}},"x":)"},
                      DamagedCase{"TruncatedMidValue", R"({"version":1,"values":{"coins":{"int":3)"},
                      DamagedCase{"TopLevelArray", R"([1,2,3])"},
                      DamagedCase{"NoVersion", R"({"values":{"coins":{"int":3}}})"},
                      DamagedCase{"FutureVersion", R"({"version":2,"values":{}})"},
                      DamagedCase{"ValuesNotObject", R"({"version":1,"values":[]})"},
                      DamagedCase{"WrongValueType", R"({"version":1,"values":{"coins":{"int":"three"}}})"},
                      DamagedCase{"IntOutOfRange", R"({"version":1,"values":{"coins":{"int":4294967296}}})"},
                      DamagedCase{"TwoTypesInOneEntry", R"({"version":1,"values":{"coins":{"int":1,"float":2}}})"},
                      DamagedCase{"UnknownType", R"({"version":1,"values":{"coins":{"bool":true}}})"},
                      // Well formed, but far larger than preferences ever are: refused before it is read.
                      DamagedCase{"Oversized", R"({"version":1,"values":{"pad":{"string":")" +
                                                   std::string(5 << 20, 'x') + R"("}}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, SecondDamageInTheSameSecondKeepsBothCopies) {
  WriteFile(file_, "first");
  // The temporary store does all the work while it is constructed: it finds "first" unreadable and
  // moves it aside. Both openings usually fall within one second, so a copy named by that second
  // alone would be replaced by the next.
  Open();
  WriteFile(file_, "second");
  Open();

  auto aside = folder_.FilesStartingWith("prefs.json.damaged-");
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> kept = {ReadFile(aside[0]), ReadFile(aside[1])};
  // Sorted because the test makes no promise about which copy is listed first.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PreferenceStoreTest, WriteFailureKeepsValuesAndIsLoggedOncePerBurst) {
  auto blocker = folder_ / "blocker";
  WriteFile(blocker, "a file where the data folder should be");
  // `blocker` is a regular file, so no folder can be created at that path and saving below it has
  // to fail.
  auto file = blocker / "prefs.json";

  PreferenceStore store(file);
  store.SetInt("coins", 1);
  store.SetInt("coins", 2);
  store.SetString("name", "x");
  EXPECT_EQ(store.GetInt("coins"), 2);
  EXPECT_EQ(store.GetString("name"), "x");
  // Three failed saves in a row form one burst and give one log line. A save that succeeds ends
  // the burst, which is why the failure at the end of the test brings the count to 2.
  EXPECT_EQ(log_.Errors().size(), 1u);

  std::filesystem::remove(blocker);
  // A save writes the whole set of values, so this one also carries the name that was set while
  // the path was blocked.
  store.SetInt("coins", 3);
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("coins"), 3);
  EXPECT_EQ(reopened.GetString("name"), "x")
      << "values set while saving failed must reach the file";

  // `blocker` has become a folder holding prefs.json by now, so a plain remove would fail on it.
  std::filesystem::remove_all(blocker);
  WriteFile(blocker, "blocked again");
  store.SetInt("coins", 4);
  EXPECT_EQ(log_.Errors().size(), 2u) << "a new failure burst is reported again";
}

TEST(PreferenceStoreInMemoryTest, WorksWithoutAFile) {
  // The rules for types and deletion are the same without a file: the float 2 replaces the int
  // stored under the same key.
  auto store = PreferenceStore::InMemory();
  EXPECT_FALSE(store.File().has_value());
  store.SetInt("a", 1);
  store.SetFloat("a", 2.f);
  EXPECT_EQ(store.GetFloat("a"), 2.f);
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("a"));
}

}  // namespace
}  // namespace engine::testing
