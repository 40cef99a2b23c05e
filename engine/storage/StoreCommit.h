#pragma once
// Writes that belong to one event reach the data folder together or not at all: the coins of a
// win and its day mark, a purchase and its unlock. While a StoreCommit lives, the preference
// store, the obscured store and the save files change in memory at once (every reader sees the
// new values) but hold their file writes; when the outermost one ends, every file they changed
// is written through one journal:
//
//   1. the new contents of every changed file go into "commit.journal" beside them (a save list
//      of names and contents, written atomically): from here on the change is made;
//   2. each file is written atomically;
//   3. the journal is removed.
//
// RecoverCommit, at start-up before any store is opened, finishes a journal that a killed run
// left, so the files hold all of its change and nothing twice: the journal holds whole files,
// not increments. A change of one file needs no journal.
//
//   {
//     engine::StoreCommit payment;
//     PlayerPrefs::SetInt("LAST_WIN_DAY", today);
//     ObscuredPrefs::SetInt("COINS", coins + earned);
//   }  // both files, or neither
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class StoreCommit {
 public:
  static constexpr const char* kJournalFile = "commit.journal";

  StoreCommit();
  // Commits when it is the outermost; a failure is reported and the values stay in memory.
  ~StoreCommit();
  StoreCommit(const StoreCommit&) = delete;
  StoreCommit& operator=(const StoreCommit&) = delete;
};

// Writes `data` to `file` atomically, or holds it for the open commit. The reason on failure; a
// held write reports its own failure when the commit ends.
std::optional<std::string> WriteStoreFile(const std::filesystem::path& file, std::string data);

// Finishes (or, when it is damaged, keeps aside) the journal a killed run left in `folder`. Only
// while no store of the folder is open: the data folder's lock holds for it.
void RecoverCommit(const std::filesystem::path& folder);

}  // namespace engine
