/*
 * Stores values through ObscuredStore, then looks at or changes its files directly to see what a
 * later Open makes of them. Raw() reads and writes the sealed text as plain preferences, while
 * Open() goes through the key, and most tests compare the two views. A value that can't be opened
 * counts as missing, and a bad or lost key must not destroy what was sealed before. The last test
 * covers ObscuredPrefs, the static front that passes calls to whichever store is bound.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/ObscuredStore.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

// 64 hex digits, that is 32 bytes; the shorter settings tried further down are refused.
constexpr const char* kKeyHex = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

class ObscuredStoreTest : public ::testing::Test {
 protected:
  ObscuredStore Open() { return ObscuredStore::Open(folder_.Path()); }
  std::filesystem::path ValuesFile() const { return folder_ / ObscuredStore::kValuesFile; }
  std::filesystem::path KeyFile() const { return folder_ / ObscuredStore::kKeyFile; }
  // The sealed text as it lies in the file, read and written behind the store's back.
  PreferenceStore Raw() { return PreferenceStore(ValuesFile()); }

  // Listens for the whole test; tests that count errors per case open a LogCapture of their own
  // inside the loop.
  LogCapture log_;
  TempFolder folder_;
};

TEST_F(ObscuredStoreTest, ValuesSurviveARestartAndNeverLieInTheClear) {
  {
    auto store = Open();
    store.SetInt("COINS", 987654);
    store.SetInt("DOG", 1);
    store.SetString("NEXT_VIDEO", "21/03/2031 18:45:00");
  }
  // The first store went out of scope with its block, so these values have to come from the file.
  auto reopened = Open();
  EXPECT_EQ(reopened.GetInt("COINS"), 987654);
  EXPECT_EQ(reopened.GetInt("DOG"), 1);
  EXPECT_EQ(reopened.GetString("NEXT_VIDEO"), "21/03/2031 18:45:00");

  // Looks for pieces of the values, not the whole text, so a partly readable value is caught too.
  const std::string onDisk = ReadFile(ValuesFile());
  EXPECT_EQ(onDisk.find("987654"), std::string::npos) << onDisk;
  EXPECT_EQ(onDisk.find("2031"), std::string::npos) << onDisk;

  struct stat info {};
  ASSERT_EQ(::stat(KeyFile().c_str(), &info), 0);
  // The mask drops the file type bits; 0600 lets the owner alone read and write the key.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(ObscuredStoreTest, AValueThatDoesNotOpenReadsAsMissingAndIsReportedOnce) {
  {
    auto store = Open();
    store.SetInt("COINS", 500);
    store.SetInt("DOG", 1);
  }
  const std::string sealedCoins = Raw().GetString("COINS");
  const std::string sealedDog = Raw().GetString("DOG");
  std::string flipped = sealedCoins;
  // Picks a letter that differs from the one there, and both are valid base64, so the text still
  // decodes and the seal itself has to notice the change.
  flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';

  struct Case {
    const char* what;
    std::function<void(PreferenceStore&)> tamper;
  };
  // The value taken from DOG is intact and sealed under the same key, so it can fail only if a
  // seal is tied to the name it was stored under.
  const std::vector<Case> cases = {
      {"one character changed", [&](PreferenceStore& raw) { raw.SetString("COINS", flipped); }},
      {"cut short", [&](PreferenceStore& raw) { raw.SetString("COINS", sealedCoins.substr(0, 20)); }},
      {"another key's value", [&](PreferenceStore& raw) { raw.SetString("COINS", sealedDog); }},
      {"written in the clear", [&](PreferenceStore& raw) { raw.SetInt("COINS", 99999); }},
      {"plain text", [&](PreferenceStore& raw) { raw.SetString("COINS", "99999"); }},
      {"not base64", [&](PreferenceStore& raw) { raw.SetString("COINS", "v1.!!!!"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // Gone at the end of its block, so the raw store and the real one never hold the file at the
      // same time.
      auto raw = Raw();
      c.tamper(raw);
    }
    LogCapture log;
    auto store = Open();
    // The default of -7 can't be mistaken for a stored value or for the usual 0.
    EXPECT_EQ(store.GetInt("COINS", -7), -7);
    EXPECT_FALSE(store.HasKey("COINS"));
    EXPECT_EQ(store.GetInt("DOG"), 1) << "other values still open";
    // GetInt and HasKey have both met the bad value by now, yet just one error may be logged.
    EXPECT_EQ(log.Errors().size(), 1u) << "reported once however often it is read";

    store.SetInt("COINS", 500);
    // Opens a second store while the first is still alive, so the new value must already have
    // reached the file.
    EXPECT_EQ(Open().GetInt("COINS"), 500) << "a new value replaces the one that did not open";
  }
}

TEST_F(ObscuredStoreTest, AValueSealedUnderAnotherKeyDoesNotOpen) {
  {
    auto store = ObscuredStore::Open(folder_.Path(), kKeyHex);
    store.SetInt("COINS", 300);
  }
  const std::string sealed = Raw().GetString("COINS");
  TempFolder other;
  {
    auto store = ObscuredStore::Open(other.Path());
    // Any write will do: it gives the other folder a key and a values file of its own.
    store.SetInt("unrelated", 1);
  }
  PreferenceStore(other / ObscuredStore::kValuesFile).SetString("COINS", sealed);
  // The name matches and the text is undamaged, so the different key is the sole reason to get the
  // default.
  EXPECT_EQ(ObscuredStore::Open(other.Path()).GetInt("COINS"), 0);
}

TEST_F(ObscuredStoreTest, SettingTheValueItHoldsWritesNothing) {
  auto store = Open();
  store.SetInt("HOSPITAL_LEVEL", 1);
  store.SetString("NEXT_VIDEO", "soon");
  const std::string before = ReadFile(ValuesFile());
  // Repeats the same writes, as code that stores its state every frame would.
  for (int frame = 0; frame < 3; ++frame) {
    store.SetInt("HOSPITAL_LEVEL", 1);
    store.SetString("NEXT_VIDEO", "soon");
  }
  EXPECT_EQ(ReadFile(ValuesFile()), before) << "each seal has a fresh nonce, so a rewrite would show";
}

TEST_F(ObscuredStoreTest, ATypeMismatchReadsAsTheDefault) {
  auto store = Open();
  store.SetString("COINS", "12");
  EXPECT_EQ(store.GetInt("COINS", 4), 4);
  // The value opens but has another type, so unlike a damaged one it still counts as present.
  EXPECT_TRUE(store.HasKey("COINS"));
  // A later write may change the type; the old string isn't kept beside the number.
  store.SetInt("COINS", 12);
  EXPECT_EQ(store.GetString("COINS", "none"), "none");
  store.DeleteKey("COINS");
  EXPECT_FALSE(store.HasKey("COINS"));
  // Reads 4 and not 12, so the deletion reached the file as well.
  EXPECT_EQ(Open().GetInt("COINS", 4), 4);
}

TEST_F(ObscuredStoreTest, AKeySettingIsUsedInsteadOfTheKeyFile) {
  {
    auto store = ObscuredStore::Open(folder_.Path(), kKeyHex);
    store.SetInt("COINS", 77);
  }
  EXPECT_FALSE(std::filesystem::exists(KeyFile()));
  // The space and line break around the key are trimmed, so a key read from a text file works as
  // it is.
  EXPECT_EQ(ObscuredStore::Open(folder_.Path(), std::string(" ") + kKeyHex + "\n").GetInt("COINS"), 77);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(ObscuredStoreTest, ABadKeySettingTouchesNothingOnDisk) {
  {
    auto store = ObscuredStore::Open(folder_.Path(), kKeyHex);
    store.SetInt("COINS", 77);
  }
  const std::string before = ReadFile(ValuesFile());
  for (const char* bad : {"", "xyz", "00112233"}) {
    SCOPED_TRACE(bad);
    LogCapture log;
    // Passing a setting at all rules out the key file, so a bad one leads to an error and not to a
    // freshly made key.
    auto store = ObscuredStore::Open(folder_.Path(), std::string_view(bad));
    // No file stands behind this store, which is why the SetInt below can't reach the disk.
    EXPECT_FALSE(store.File().has_value());
    store.SetInt("COINS", 1);
    EXPECT_EQ(store.GetInt("COINS"), 1) << "still a working store, in memory";
    EXPECT_EQ(log.Errors().size(), 1u);
  }
  // The 77 sealed under the good key is still there, byte for byte.
  EXPECT_EQ(ReadFile(ValuesFile()), before);
  EXPECT_FALSE(std::filesystem::exists(KeyFile()));
}

// Without its key the old file can't be read, but it is moved aside under a new name rather than
// overwritten. Each kind of damage gets a folder of its own, so the kept files can be counted.
TEST_F(ObscuredStoreTest, ValuesWhoseKeyIsLostOrDamagedAreKeptAside) {
  for (const char* damage : {"lost", "damaged"}) {
    SCOPED_TRACE(damage);
    TempFolder folder;
    {
      auto store = ObscuredStore::Open(folder.Path());
      store.SetInt("COINS", 640);
    }
    const std::string sealed = ReadFile(folder / ObscuredStore::kValuesFile);
    const std::string keyFile = (folder / ObscuredStore::kKeyFile).string();
    if (std::string_view(damage) == "lost")
      std::filesystem::remove(keyFile);
    else
      WriteFile(keyFile, "not a key");

    LogCapture log;
    auto store = ObscuredStore::Open(folder.Path());
    EXPECT_EQ(store.GetInt("COINS"), 0);
    EXPECT_FALSE(log.Errors().empty());
    auto keptValues = folder.FilesStartingWith(std::string(ObscuredStore::kValuesFile) + ".damaged-");
    ASSERT_EQ(keptValues.size(), 1u);
    EXPECT_EQ(ReadFile(keptValues[0]), sealed) << "the old values are kept for whoever finds the old key";
    // A lost key leaves no file to set aside, so the key's copy is expected for the damaged one
    // alone.
    if (std::string_view(damage) == "damaged") {
      EXPECT_EQ(folder.FilesStartingWith(std::string(ObscuredStore::kKeyFile) + ".damaged-").size(), 1u);
    }

    store.SetInt("COINS", 5);
    // A store that made yet another key on opening would read 0 here.
    EXPECT_EQ(ObscuredStore::Open(folder.Path()).GetInt("COINS"), 5) << "the new key was kept";
  }
}

TEST_F(ObscuredStoreTest, TheFacadeIsAlwaysBound) {
  // The in-memory store behind the unbound front outlives a single test, so the key is cleared
  // before use and again at the end.
  ObscuredPrefs::DeleteKey("COINS");
  EXPECT_FALSE(ObscuredPrefs::HasKey("COINS"));
  ObscuredPrefs::SetInt("COINS", 3);
  EXPECT_EQ(ObscuredPrefs::GetInt("COINS"), 3);

  auto store = Open();
  // Binds a plain pointer to a local store, so Bind(nullptr) has to come before that store goes
  // out of scope.
  ObscuredPrefs::Bind(&store);
  // The 3 set earlier stays in the other store; binding copies nothing across.
  EXPECT_FALSE(ObscuredPrefs::HasKey("COINS"));
  ObscuredPrefs::SetString("NEXT_VIDEO", "later");
  EXPECT_EQ(store.GetString("NEXT_VIDEO"), "later");
  ObscuredPrefs::Bind(nullptr);
  EXPECT_EQ(ObscuredPrefs::GetInt("COINS"), 3) << "back on the in-memory store";
  ObscuredPrefs::DeleteKey("COINS");
}

}  // namespace
}  // namespace engine::testing
