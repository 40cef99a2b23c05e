/*
 * Tests lists of bool, int, float or string that are saved under a name, one file each, in the
 * folder bound to the static SaveFiles. The fixture binds its own folder before a test and unbinds
 * it afterwards, so no binding is carried over. Typically a test saves a good list, changes the
 * file's bytes or its surroundings, loads again, and then looks at the returned list, the copies
 * set aside and the log.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/SaveList.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

class SaveFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { SaveFiles::Bind(folder_.Path()); }
  // Runs before folder_ is destroyed, so the static binding does not outlive it.
  void TearDown() override { SaveFiles::Bind(std::nullopt); }

  // Searches by prefix because the part after ".damaged-" varies from copy to copy.
  std::vector<std::filesystem::path> KeptAside(const std::string& name) const {
    return folder_.FilesStartingWith(name + ".damaged-");
  }

  LogCapture log_;
  TempFolder folder_;
};

// Compares floats by their bits, so -0.0f differs from 0.0f and a NaN equals an identical NaN;
// with == the NaN item would fail against itself. Other types use plain equality.
template <class T>
void ExpectSameBits(const std::vector<T>& a, const std::vector<T>& b) {
  // ASSERT leaves this helper on a mismatch, before the loop could index past the end of a shorter
  // list.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    if constexpr (std::is_same_v<T, float>)
      EXPECT_EQ(std::bit_cast<std::uint32_t>(a[i]), std::bit_cast<std::uint32_t>(b[i])) << "item " << i;
    else
      EXPECT_EQ(a[i], b[i]) << "item " << i;
  }
}

TEST_F(SaveFilesTest, EveryElementTypeSurvivesExactly) {
  const std::vector<bool> bools = {true, false, false, true, true};
  const std::vector<int> ints = {0, -1, 7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  const std::vector<float> floats = {0.3f, -0.0f, 1e-45f, std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::quiet_NaN()};
  const std::vector<std::string> strings = {"", "17", "Äöü 日本語", std::string("nul\0inside", 10)};
  // Saved with a leading slash but loaded without one below: both spellings have to reach the same
  // file.
  ASSERT_TRUE(SaveFiles::Save("/savedGame99.gd", bools));
  ASSERT_TRUE(SaveFiles::Save("/savedGame999.gd", ints));
  ASSERT_TRUE(SaveFiles::Save("/savedGame9999zxzx.gd", floats));
  ASSERT_TRUE(SaveFiles::Save("/savedGame9999.gd", strings));
  ASSERT_TRUE(SaveFiles::Save("/savedGameT.gd", std::vector<int>{}));

  ExpectSameBits(SaveFiles::Load<bool>("savedGame99.gd", {}), bools);
  ExpectSameBits(SaveFiles::Load<int>("savedGame999.gd", {}), ints);
  ExpectSameBits(SaveFiles::Load<float>("savedGame9999zxzx.gd", {}), floats);
  ExpectSameBits(SaveFiles::Load<std::string>("savedGame9999.gd", {}), strings);
  EXPECT_TRUE(SaveFiles::Load<int>("savedGameT.gd", {}).empty()) << "an empty list is a list, not a missing file";
  EXPECT_TRUE(std::filesystem::exists(folder_ / "savedGame99.gd")) << "the leading / names a file of the folder";
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(SaveFilesTest, AMissingFileGivesTheDefaultsAndWritesNothing) {
  EXPECT_EQ(SaveFiles::Load<int>("savedGame99949.gd", {25}), std::vector<int>{25});
  // Load hands back the defaults without saving them, so asking for a list does not make it exist.
  EXPECT_FALSE(SaveFiles::Exists("savedGame99949.gd"));
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(SaveFilesTest, AnOlderShorterListIsExtendedByTheDefaultsAndALongerOneKeptWhole) {
  // Stands for a list saved when it had 86 items. Loaded with 88 defaults, items 0 to 85 come from
  // the file and 86 and 87 from the defaults.
  std::vector<bool> older(86, false);
  older[0] = older[85] = true;
  ASSERT_TRUE(SaveFiles::Save("savedGame99.gd", older));
  auto loaded = SaveFiles::Load<bool>("savedGame99.gd", std::vector<bool>(88, false));
  ASSERT_EQ(loaded.size(), 88u);
  EXPECT_TRUE(loaded[0] && loaded[85]);
  EXPECT_FALSE(loaded[86] || loaded[87]);

  ASSERT_TRUE(SaveFiles::Save("savedGame999.gd", std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(SaveFiles::Load<int>("savedGame999.gd", {0, 0, 0, 9}), (std::vector<int>{1, 2, 3, 4, 5}));
  // The missing tail is taken from the same positions of the defaults, not filled with zeros: {1,
  // 2} with {0, 0, 0, 9} gives {1, 2, 0, 9}.
  ASSERT_TRUE(SaveFiles::Save("savedGame999.gd", std::vector<int>{1, 2}));
  EXPECT_EQ(SaveFiles::Load<int>("savedGame999.gd", {0, 0, 0, 9}), (std::vector<int>{1, 2, 0, 9}));
}

// One way to spoil a file. `apply` receives the bytes of a freshly saved list, so a case can alter
// a single spot; the foreign contents ignore that input and replace everything.
struct Damage {
  const char* name;
  std::function<std::string(std::string)> apply;  // from the bytes of a good file
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// XOR with 0x10 is certain to change the byte, whatever it held: 0x01 becomes 0x11, and 0x11
// becomes 0x01. `at` must be less than the size of `bytes`.
std::string FlipBit(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
  return bytes;
}

class DamagedSaveFileTest : public SaveFilesTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveFileTest, IsKeptAsideReportedAndTheDefaultsUsed) {
  const std::vector<bool> saved = {true, true, false, true};
  // Six defaults against four saved items keep the outcomes apart: damage gives six times false,
  // while a good load gives the four saved items and two defaults.
  const std::vector<bool> defaults(6, false);
  ASSERT_TRUE(SaveFiles::Save("savedGame99.gd", saved));
  const std::string damaged = GetParam().apply(ReadFile(folder_ / "savedGame99.gd"));
  WriteFile(folder_ / "savedGame99.gd", damaged);

  EXPECT_EQ(SaveFiles::Load<bool>("savedGame99.gd", defaults), defaults);
  auto aside = KeptAside("savedGame99.gd");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), damaged) << "kept byte for byte";
  // The damaged file has been moved away, so a further load would meet a missing file and not the
  // same damage again.
  EXPECT_FALSE(SaveFiles::Exists("savedGame99.gd"));
  auto errors = log_.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(aside[0].string()), std::string::npos) << errors[0];

  ASSERT_TRUE(SaveFiles::Save("savedGame99.gd", saved));
  EXPECT_EQ(SaveFiles::Load<bool>("savedGame99.gd", defaults), (std::vector<bool>{true, true, false, true, false, false}));
  EXPECT_EQ(ReadFile(aside[0]), damaged);
}

// The cuts and the extra byte require the length to match exactly, and the flips put one wrong bit
// into each named field. AnIntList is an intact file, refused because its items are ints while the
// test loads bools; its 1, 0, 1 must not be converted. The foreign binary contents pass explicit
// lengths, 16 and 17, because they contain nul bytes.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSaveFileTest,
    ::testing::Values(
        Damage{"Empty", [](std::string) { return std::string(); }},
        Damage{"CutInTheMagic", [](std::string b) { return b.substr(0, 3); }},
        Damage{"CutInTheHeader", [](std::string b) { return b.substr(0, 20); }},
        Damage{"CutInThePayload", [](std::string b) { return b.substr(0, b.size() - 1); }},
        Damage{"TrailingBytes", [](std::string b) { return b + "x"; }},
        Damage{"FlippedMagic", [](std::string b) { return FlipBit(b, 1); }},
        Damage{"FlippedVersion", [](std::string b) { return FlipBit(b, 4); }},
        Damage{"FlippedElementType", [](std::string b) { return FlipBit(b, 6); }},
        Damage{"FlippedCount", [](std::string b) { return FlipBit(b, 8); }},
        Damage{"FlippedPayloadSize", [](std::string b) { return FlipBit(b, 12); }},
        Damage{"FlippedChecksum", [](std::string b) { return FlipBit(b, 20); }},
        Damage{"FlippedPayload", [](std::string b) { return FlipBit(b, b.size() - 2); }},
        Damage{"ForeignJson", [](std::string) { return std::string(R"({"buy":[true,false]})"); }},
        Damage{"ForeignPicture", [](std::string) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); }},
        Damage{"ForeignBinaryList",
               [](std::string) { return std::string("\0\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0", 17); }},
        Damage{"NewerVersion", [](std::string b) { b[4] = 2; return b; }},
        Damage{"AnIntList", [](std::string) { return EncodeSaveList(std::vector<int>{1, 0, 1}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFilesTest, ATemporaryLeftByAKilledWriteIsIgnoredAndRemoved) {
  ASSERT_TRUE(SaveFiles::Save("savedGame99949.gd", std::vector<int>{40}));
  // Left by a killed run of another process, and by one of this one.
  for (const char* name : {"savedGame99949.gd.tmp-1", "savedGame99949.gd.tmp"})
    WriteFile(folder_ / name, EncodeSaveList(std::vector<int>{9999}).substr(0, 30));
  // The leftovers were made from a list holding 9999, so getting 40 shows that the real file was
  // read. Load also has to clear both of them away, without logging an error.
  EXPECT_EQ(SaveFiles::Load<int>("savedGame99949.gd", {}), std::vector<int>{40});
  EXPECT_TRUE(folder_.FilesStartingWith("savedGame99949.gd.tmp").empty());
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(SaveFilesTest, NamesOutsideTheFolderAreRefused) {
  // One leading slash is accepted and dropped, and what remains must be a plain file name. "/"
  // leaves nothing, "//twice.gd" leaves "/twice.gd", and the others climb out of the folder or
  // name a subfolder, apart from the empty name.
  for (const char* name : {"", "/", "..", "../escape.gd", "sub/inner.gd", "//twice.gd"}) {
    SCOPED_TRACE(name);
    // Each name gets its own capture, so an error logged for an earlier name cannot satisfy the
    // check for a later one.
    LogCapture log;
    EXPECT_FALSE(SaveFiles::Save(name, std::vector<int>{1}));
    EXPECT_EQ(SaveFiles::Load<int>(name, {5}), std::vector<int>{5});
    EXPECT_FALSE(log.Errors().empty());
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
  // This is where "../escape.gd" would have landed, which the check of the bound folder alone
  // would miss.
  EXPECT_FALSE(std::filesystem::exists(folder_.Path().parent_path() / "escape.gd"));
}

TEST_F(SaveFilesTest, AFailedSaveReportsAndKeepsTheOldFile) {
  ASSERT_TRUE(SaveFiles::Save("savedGame99.gd", std::vector<bool>{true}));
  const auto temporary = TemporaryPathOf(folder_ / "savedGame99.gd");
  std::filesystem::create_directory(temporary);  // the write's way is blocked
  // The file inside matters: a plain remove can delete an empty folder but not a filled one, so
  // the obstacle stays in place when the save tries to write.
  WriteFile(temporary / "inside", "x");
  EXPECT_FALSE(SaveFiles::Save("savedGame99.gd", std::vector<bool>{false}));
  EXPECT_EQ(log_.Errors().size(), 1u);
  std::filesystem::remove_all(temporary);
  // The saves differ, true and then false, so reading true shows that the failed one did not touch
  // the finished file.
  EXPECT_EQ(SaveFiles::Load<bool>("savedGame99.gd", {}), std::vector<bool>{true});
}

TEST(SaveFilesMemoryTest, WithoutAFolderEveryCallWorksInMemory) {
  // Binding drops what was held in memory, so this test starts empty whatever ran before it in the
  // same process.
  SaveFiles::Bind(std::nullopt);
  EXPECT_FALSE(SaveFiles::Folder().has_value());
  EXPECT_EQ(SaveFiles::Load<std::string>("savedGame999971202.gd", {"1.0"}), std::vector<std::string>{"1.0"});
  ASSERT_TRUE(SaveFiles::Save("savedGame999971202.gd", std::vector<std::string>{"7.10"}));
  EXPECT_TRUE(SaveFiles::Exists("savedGame999971202.gd"));
  EXPECT_EQ(SaveFiles::Load<std::string>("savedGame999971202.gd", {}), std::vector<std::string>{"7.10"});
  SaveFiles::Bind(std::nullopt);
  EXPECT_FALSE(SaveFiles::Exists("savedGame999971202.gd")) << "binding again forgets";
}

}  // namespace
}  // namespace engine::testing
