// Changes of several files that belong together, the journal a killed run leaves, the data
// folder's lock, and how faults of the folder reach the event log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/storage/ObscuredStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/SaveList.h"
#include "engine/storage/StoreCommit.h"
#include "tests/support/EventLogFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

// Gives each test a data folder of its own, with the preferences and the journal side by side in
// it. That is why a journal entry can name its target by a bare file name.
class StoreCommitTest : public ::testing::Test {
 protected:
  std::filesystem::path Journal() const { return folder_ / StoreCommit::kJournalFile; }

  TempFolder folder_;
  std::filesystem::path prefsFile_ = folder_ / "preferences.json";
};

TEST_F(StoreCommitTest, ChangesOfSeveralFilesReachTheDiskTogetherWhenTheCommitEnds) {
  PreferenceStore prefs(prefsFile_);
  ObscuredStore obscured = ObscuredStore::Open(folder_.Path());
  SaveFiles::Bind(folder_.Path());
  {
    // While this object lives, saves are held back; its destructor writes them all. The
    // surrounding braces therefore decide when the disk changes, and the checks before the closing
    // brace must still find the old state.
    const StoreCommit payment;
    prefs.SetInt("LAST_WIN_DAY", 2026101);
    obscured.SetInt("COINS", 45);
    ASSERT_TRUE(SaveFiles::Save("savedGame99.gd", std::vector<bool>{true}));
    {
      // The end of the inner scope must not write anything, which the disk checks right after it
      // confirm. Its change reaches the file together with the outer ones.
      const StoreCommit nested;  // joins the outer one
      prefs.SetInt("BagsCollected", 20);
    }
    EXPECT_EQ(prefs.GetInt("LAST_WIN_DAY"), 2026101) << "readers see the change at once";
    // `prefs` answers from memory, so the disk can be examined only through a new store opened on
    // the file.
    EXPECT_FALSE(PreferenceStore(prefsFile_).HasKey("LAST_WIN_DAY")) << "the disk sees nothing yet";
    EXPECT_FALSE(ObscuredStore::Open(folder_.Path()).HasKey("COINS"));
    EXPECT_FALSE(SaveFiles::Exists("savedGame99.gd"));
  }
  EXPECT_EQ(PreferenceStore(prefsFile_).GetInt("LAST_WIN_DAY"), 2026101);
  EXPECT_EQ(PreferenceStore(prefsFile_).GetInt("BagsCollected"), 20);
  EXPECT_EQ(ObscuredStore::Open(folder_.Path()).GetInt("COINS"), 45);
  EXPECT_EQ(SaveFiles::Load<bool>("savedGame99.gd", {}), std::vector<bool>{true});
  // A journal that stayed behind would be carried out again at the next start, over whatever had
  // been saved since.
  EXPECT_FALSE(std::filesystem::exists(Journal()));
  SaveFiles::Bind(std::nullopt);
}

TEST_F(StoreCommitTest, AJournalLeftByAKilledRunIsFinishedAtTheNextStart) {
  PreferenceStore before(prefsFile_);
  before.SetInt("LAST_WIN_DAY", 2026100);
  // The journal holds whole new file contents, not differences. Finishing the change is then a
  // matter of replacing files, no matter which of them had already been written.
  const std::string newPrefs = R"({"version":1,"values":{"LAST_WIN_DAY":{"int":2026101}}})";
  const std::string newList = EncodeSaveList(std::vector<int>{7});
  // A journal is a saved list of strings that alternates file name and contents, here two pairs
  // for two files.
  WriteFile(Journal(),
            EncodeSaveList(std::vector<std::string>{"preferences.json", newPrefs, "savedGameT.gd", newList}));
  // A journal still under its temporary name was never completed, so it has to be removed and not
  // carried out.
  WriteFile(folder_ / "commit.journal.tmp-1", "half a journal");
  EventLogFile events;
  LogCapture log;

  RecoverCommit(folder_.Path());
  // A new store is needed because `before` took its values from the file ahead of the recovery.
  EXPECT_EQ(PreferenceStore(prefsFile_).GetInt("LAST_WIN_DAY"), 2026101);
  EXPECT_EQ(ReadFile(folder_ / "savedGameT.gd"), newList);
  EXPECT_FALSE(std::filesystem::exists(Journal()));
  EXPECT_TRUE(folder_.FilesStartingWith("commit.journal").empty());
  // A finished recovery is still logged as an error, so that the interruption leaves a trace. The
  // second call finds no journal and adds no line.
  const auto errors = events.Lines("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["fault"], "interrupted save");
  EXPECT_EQ(errors[0]["file"], Journal().string());
  EXPECT_EQ(errors[0]["action"], "finished it: preferences.json, savedGameT.gd hold the whole change");

  RecoverCommit(folder_.Path());  // nothing left to do
  EXPECT_EQ(events.Lines("error").size(), 1u);
}

TEST_F(StoreCommitTest, AJournalThatIsDamagedOrNamesFilesOutsideTheFolderIsKeptAsideAndWritesNothing) {
  const std::string good = R"({"version":1,"values":{}})";
  // The first two cases are no list of strings, the third has an odd number of items, and the rest
  // carry a name that is not allowed. In the last one the first pair is valid: preferences.json
  // must still not appear, so all names have to be checked before the first file is written.
  const struct {
    const char* what;
    std::string journal;
  } cases[] = {
      {"not a save list", "garbage"},
      {"a list of numbers", EncodeSaveList(std::vector<int>{1, 2})},
      {"a name without contents", EncodeSaveList(std::vector<std::string>{"preferences.json"})},
      {"a path out of the folder", EncodeSaveList(std::vector<std::string>{"../escape.json", good})},
      {"a path into a folder", EncodeSaveList(std::vector<std::string>{"sub/inner.json", good})},
      {"the journal itself", EncodeSaveList(std::vector<std::string>{"commit.journal", good})},
      {"an empty name", EncodeSaveList(std::vector<std::string>{"preferences.json", good, "", good})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Hides the fixture's folder with a fresh one per case, so the counts of copies and error
    // lines start from zero.
    TempFolder folder;
    WriteFile(folder / StoreCommit::kJournalFile, c.journal);
    EventLogFile events;
    RecoverCommit(folder.Path());
    EXPECT_FALSE(std::filesystem::exists(folder / StoreCommit::kJournalFile));
    const auto aside = folder.FilesStartingWith("commit.journal.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), c.journal);
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "escape.json"));
    const auto errors = events.Lines("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]["fault"], "damaged");
  }
}

TEST_F(StoreCommitTest, EveryFaultOfTheDataFolderIsAnErrorLineNamingTheFileAndWhatWasDone) {
  WriteFile(prefsFile_, "not json");
  WriteFile(folder_ / "savedGame99.gd", "not a list");
  EventLogFile events;
  // This store reports its damage as it opens, while the save file is not looked at until Load.
  // That order makes errors[0] the preferences and errors[1] the list.
  PreferenceStore prefs(prefsFile_);
  SaveFiles::Bind(folder_.Path());
  (void)SaveFiles::Load<bool>("savedGame99.gd", {false});
  SaveFiles::Bind(std::nullopt);
  const auto errors = events.Lines("error");
  ASSERT_EQ(errors.size(), 2u);
  for (const auto& [line, file] :
       {std::pair{errors[0], prefsFile_}, std::pair{errors[1], folder_ / "savedGame99.gd"}}) {
    EXPECT_EQ(line["fault"], "damaged");
    EXPECT_EQ(line["file"], file.string());
    // Compares just the start of the text, because the end of the copy's name is not known in
    // advance.
    EXPECT_TRUE(line["action"].get<std::string>().starts_with("kept it as " + file.string() + ".damaged-")) << line;
    EXPECT_NE(line["what"].get<std::string>().find(file.string()), std::string::npos) << line;
  }
}

TEST_F(StoreCommitTest, ASecondRunOnTheSameDataFolderIsRefusedUntilTheFirstEnds) {
  std::string error;
  auto first = DataFolderLock::Take(folder_.Path(), error);
  ASSERT_TRUE(first) << error;
  // The lock must also hold within one process: a second Take fails while `first` exists, and
  // explains why in `error`.
  EXPECT_FALSE(DataFolderLock::Take(folder_.Path(), error));
  EXPECT_NE(error.find("is in use by another run of the game"), std::string::npos) << error;
  // Destroying the lock object is what releases the folder, so the next Take succeeds.
  first.reset();
  EXPECT_TRUE(DataFolderLock::Take(folder_.Path(), error)) << error;
}

}  // namespace
}  // namespace engine::testing
