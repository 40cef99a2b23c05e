/*
 * Writes store files so that a change spanning several of them is finished whole after a crash.
 * While a StoreCommit is open, WriteStoreFile only collects contents; the end of the outermost one
 * passes them to Commit, which writes a journal, then each file, and then removes the journal.
 * RecoverCommit replays a journal found on disk, so it has to run before the stores of that folder
 * load, or they would read the old contents.
 */
#include "engine/storage/StoreCommit.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <map>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveList.h"
#include "engine/storage/StorageFault.h"

namespace engine {

namespace {

using Images = std::map<std::filesystem::path, std::string>;  // whole new contents by file

// All the stores of the data folder together stay far below this.
constexpr FileLimit kJournalLimit{"a commit journal", 64 * kMebibyte};

struct CommitState {
  int depth = 0;
  Images held;  // written while a commit is open
  // Files of a journal that stayed on disk because one of its writes failed. Until they are
  // all written, every write goes through a journal holding them too: the old journal must
  // never be finished at start-up over newer contents.
  Images unfinished;
};

CommitState& State() {
  static CommitState state;
  return state;
}

bool IsPlainName(const std::string& name) {
  // The names come out of a file and are joined to the folder, so none may lead elsewhere. The
  // journal's own name is refused because the replay would overwrite the journal it is working
  // from.
  return !name.empty() && name != "." && name != ".." && name != StoreCommit::kJournalFile &&
         name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

std::string NamesOf(const Images& images) {
  std::vector<std::string> names;
  for (const auto& [file, data] : images) names.push_back(file.filename().string());
  return fmt::format("{}", fmt::join(names, ", "));
}

std::optional<std::string> WriteEach(const Images& images) {
  // Stops at the first failure, when files earlier in path order may already be new. The journal
  // covers that mixed state.
  for (const auto& [file, data] : images)
    if (auto error = WriteFileAtomically(file, data)) return error;
  return std::nullopt;
}

// `images` with the unfinished ones of the same folder that it does not replace.
Images WithUnfinished(Images images) {
  // emplace leaves an existing entry alone, so newer contents win: A=2 merged with unfinished A=1
  // and B=1 gives A=2 and B=1. `images` must not be empty, since its first file decides the
  // folder.
  for (const auto& [file, data] : State().unfinished)
    if (file.parent_path() == images.begin()->first.parent_path()) images.emplace(file, data);
  return images;
}

// Writes every image, through a journal when there are several.
std::optional<std::string> Commit(const Images& images) {
  CommitState& state = State();
  // A single atomic write needs no journal. An unfinished set has at least two files, so a write
  // merged with one never takes this way out.
  if (images.size() == 1) return WriteEach(images);
  const std::filesystem::path folder = images.begin()->first.parent_path();
  std::vector<std::string> journal;
  for (const auto& [file, data] : images) {
    if (file.parent_path() != folder) return "the files of one change lie in different folders";
    // Names and contents alternate, so two files make four entries; RecoverCommit reads them back
    // in pairs.
    journal.push_back(file.filename().string());
    journal.push_back(data);
  }
  const auto journalFile = folder / StoreCommit::kJournalFile;
  // If this fails, no store file has been touched. Once it succeeds, the change can be finished
  // from disk.
  if (auto error = WriteFileAtomically(journalFile, EncodeSaveList(journal))) return error;
  auto error = WriteEach(images);
  // The journal goes only after every file is written. If it cannot be removed, the images count
  // as unfinished too, because a later start would replay them.
  if (!error) error = RemoveFileDurably(journalFile);
  if (error) {
    state.unfinished = images;
    return error;
  }
  state.unfinished.clear();
  return std::nullopt;
}

}  // namespace

StoreCommit::StoreCommit() { ++State().depth; }

StoreCommit::~StoreCommit() {
  CommitState& state = State();
  // An inner commit only lowers the count, so its files are written together with those of the
  // outermost one.
  if (--state.depth > 0 || state.held.empty()) return;
  const Images images = WithUnfinished(std::move(state.held));
  state.held.clear();
  if (auto error = Commit(images))
    ReportStorageFault({"storage", "unwritable", images.begin()->first.parent_path(), *error,
                        "the change of " + NamesOf(images) + " is kept in memory"});
}

std::optional<std::string> WriteStoreFile(const std::filesystem::path& file, std::string data) {
  CommitState& state = State();
  if (state.depth > 0) {
    // A second write to the same file replaces the first, so only the last contents reach the
    // disk. The empty result means held, not written.
    state.held[file] = std::move(data);
    return std::nullopt;
  }
  return Commit(WithUnfinished({{file, std::move(data)}}));
}

void RecoverCommit(const std::filesystem::path& folder) {
  std::erase_if(State().unfinished, [&](const auto& entry) { return entry.first.parent_path() == folder; });
  const auto journalFile = folder / StoreCommit::kJournalFile;
  RemoveLeftoverTemporaries(journalFile);
  std::error_code ec;
  if (!std::filesystem::exists(journalFile, ec)) return;
  std::string problem;
  const auto bytes = ReadFileWithin(journalFile, kJournalLimit, problem);
  DecodedSaveList decoded = bytes ? DecodeSaveList(*bytes) : DecodedSaveList{{}, problem};
  const auto* entries = decoded.list ? std::get_if<std::vector<std::string>>(&*decoded.list) : nullptr;
  Images images;
  // The bound i + 1 leaves out an unpaired last entry, which the test below then refuses.
  for (size_t i = 0; entries && i + 1 < entries->size(); i += 2) {
    if (!IsPlainName((*entries)[i])) break;
    images[folder / (*entries)[i]] = (*entries)[i + 1];
  }
  // Nothing is written until the whole list has passed. Comparing the counts catches a name that
  // ended the loop early and also a repeated name: a, x, a, y makes one image, and 2 is not 4.
  if (!entries || entries->size() % 2 != 0 || images.size() * 2 != entries->size()) {
    std::string error;
    auto aside = MoveAside(journalFile, error);
    ReportStorageFault({"storage", "damaged", journalFile, decoded.list ? "not a list of files" : decoded.problem,
                        aside ? "kept it as " + aside->string() + "; the change it held is lost"
                              : "it stays where it is (" + error + ")"});
    return;
  }
  // Each image is a file's whole contents, so writing again one that was finished before the stop
  // does no harm, and a failed replay can be repeated.
  if (auto error = WriteEach(images)) {
    ReportStorageFault({"storage", "interrupted save", journalFile, *error,
                        "it could not be finished and is kept for the next start"});
    return;
  }
  if (auto error = RemoveFileDurably(journalFile)) spdlog::warn("storage: {}", *error);
  ReportStorageFault({"storage", "interrupted save", journalFile, "a run was stopped while it saved",
                      "finished it: " + NamesOf(images) + " hold the whole change"});
}

}  // namespace engine
