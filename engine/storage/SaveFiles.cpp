/*
 * Loads and saves lists as encoded files, in the bound folder or in a map in memory, with one
 * State shared by all calls. Both places hold the same encoding, so a list kept in memory is
 * decoded and checked like one from disk. Load answers a missing file with the defaults and passes
 * an unusable one to SetAside. If that cannot move the file, it records the name as refused, and
 * Save checks this record before it writes.
 */
#include "engine/storage/SaveFiles.h"

#include <map>
#include <set>

#include "engine/core/Report.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveList.h"
#include "engine/storage/StorageFault.h"
#include "engine/storage/StoreCommit.h"

namespace engine {

namespace {

struct State {
  std::optional<std::filesystem::path> folder;
  std::map<std::string, std::string, std::less<>> memory;  // encoded files while no folder is bound
  std::set<std::string, std::less<>> refused;              // damaged files that could not be moved aside
};

// The longest list the game keeps is a few hundred entries.
constexpr FileLimit kSaveListLimit{"a save file", 4 * kMebibyte};

State& Current() {
  static State state;
  return state;
}

// Nothing for a name that would leave the folder or is empty.
std::optional<std::string> FileName(std::string_view name) {
  // Only one slash is taken off: "/a.gd" becomes "a.gd", while "//a.gd" still contains a slash and
  // is refused.
  if (name.starts_with('/')) name.remove_prefix(1);
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) {
    return Report("save files").Fail(std::nullopt, "'{}' is not a file name", name);
  }
  return std::string(name);
}

// The file's bytes, nothing when there is none, or the reason it cannot be used in `problem`.
std::optional<std::string> ReadEncoded(const std::string& name, std::string& problem) {
  State& state = Current();
  if (!state.folder) {
    auto it = state.memory.find(name);
    return it == state.memory.end() ? std::nullopt : std::optional(it->second);
  }
  const auto file = *state.folder / name;
  std::error_code ec;
  // A temporary left by a killed write is incomplete; the last renamed file wins.
  RemoveLeftoverTemporaries(file);
  if (!std::filesystem::exists(file, ec) && !ec) return std::nullopt;
  // An unreadable or oversized file counts as damaged.
  auto bytes = ReadFileWithin(file, kSaveListLimit, problem);
  // A read failure must still return a value. Nothing would mean a missing file to Load, and the
  // damage would go unreported. Load looks at `problem` before it decodes.
  return bytes ? std::move(bytes) : std::optional<std::string>("");
}

void SetAside(const std::string& name, const std::string& problem) {
  State& state = Current();
  if (!state.folder) {
    Report("save files").Error("{} is damaged ({}); dropped it and used the defaults", name, problem);
    // Once erased, the name counts as missing, so the next Load returns the defaults without
    // reporting the damage again.
    state.memory.erase(name);
    return;
  }
  const auto file = *state.folder / name;
  std::string error;
  if (auto aside = MoveAside(file, error)) {
    ReportStorageFault(
        {"save files", "damaged", file, problem, "kept it as " + aside->string() + " and used the defaults"});
    return;
  }
  ReportStorageFault(
      {"save files", "damaged", file, problem + ", and " + error, "using the defaults and never writing over it"});
  // The name stays refused until the next Bind, even if the file on disk is replaced in the
  // meantime.
  state.refused.insert(name);
}

}  // namespace

void SaveFiles::Bind(std::optional<std::filesystem::path> folder) {
  State& state = Current();
  state.folder = std::move(folder);
  // Lists kept in memory are not written to the new folder, and refusals end because they belong
  // to files of the old one.
  state.memory.clear();
  state.refused.clear();
}

const std::optional<std::filesystem::path>& SaveFiles::Folder() { return Current().folder; }

template <SaveElement T>
std::vector<T> SaveFiles::Load(std::string_view name, const std::vector<T>& defaults) {
  auto fileName = FileName(name);
  if (!fileName) return defaults;
  std::string problem;
  auto encoded = ReadEncoded(*fileName, problem);
  if (!encoded) return defaults;
  // A read problem takes precedence, so the report names the cause and not a decoding error that
  // follows from it.
  DecodedSaveList decoded = problem.empty() ? DecodeSaveList(*encoded) : DecodedSaveList{{}, problem};
  auto* items = decoded.list ? std::get_if<std::vector<T>>(&*decoded.list) : nullptr;
  if (!items) {
    // An intact list of another type is set aside as well, since the next Save under this name
    // would otherwise overwrite it.
    SetAside(*fileName, decoded.list ? "a list of another element type" : decoded.problem);
    return defaults;
  }
  std::vector<T> loaded = std::move(*items);
  // With 3 loaded items and 5 defaults, the defaults at index 3 and 4 are appended. The size test
  // also keeps begin() + loaded.size() inside the defaults.
  if (loaded.size() < defaults.size()) loaded.insert(loaded.end(), defaults.begin() + loaded.size(), defaults.end());
  return loaded;
}

template <SaveElement T>
bool SaveFiles::Save(std::string_view name, const std::vector<T>& list) {
  auto fileName = FileName(name);
  if (!fileName) return false;
  State& state = Current();
  if (state.refused.contains(*fileName)) {
    ReportStorageFault({"save files", "damaged", state.folder.value_or("") / *fileName, "it could not be moved aside",
                        "not saving over it"});
    return false;
  }
  std::string encoded = EncodeSaveList(SaveList(list));
  if (!state.folder) {
    state.memory[*fileName] = std::move(encoded);
    return true;
  }
  // While a StoreCommit is open the list is only held, and Save returns true. Load and Exists look
  // at the disk, so they see the old state until the outermost commit ends.
  if (auto error = WriteStoreFile(*state.folder / *fileName, std::move(encoded))) {
    ReportStorageFault({"save files", "unwritable", *state.folder / *fileName, *error, "the list is kept in memory"});
    return false;
  }
  return true;
}

// Tells only that something is stored under the name; a damaged file counts as well. A failed
// check on disk gives false.
bool SaveFiles::Exists(std::string_view name) {
  auto fileName = FileName(name);
  if (!fileName) return false;
  const State& state = Current();
  if (!state.folder) return state.memory.contains(*fileName);
  std::error_code ec;
  return std::filesystem::exists(*state.folder / *fileName, ec);
}

// The templates are defined in this file, so callers elsewhere can link only to the types listed
// here. A new element type needs a line for Load and one for Save, and also a place in SaveElement
// and SaveList.
template std::vector<bool> SaveFiles::Load(std::string_view, const std::vector<bool>&);
template std::vector<int> SaveFiles::Load(std::string_view, const std::vector<int>&);
template std::vector<float> SaveFiles::Load(std::string_view, const std::vector<float>&);
template std::vector<std::string> SaveFiles::Load(std::string_view, const std::vector<std::string>&);
template bool SaveFiles::Save(std::string_view, const std::vector<bool>&);
template bool SaveFiles::Save(std::string_view, const std::vector<int>&);
template bool SaveFiles::Save(std::string_view, const std::vector<float>&);
template bool SaveFiles::Save(std::string_view, const std::vector<std::string>&);

}  // namespace engine
