#pragma once
// Whole-file writes that a crash cannot tear, and the reading side that goes with them.
// Shared by the preference store, the obscured store's key and the save files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FileLimit.h"

namespace engine {

// The sibling this process writes through, "NAME.tmp-PID", so two processes writing the same
// file never share one. One left behind by a killed write is incomplete.
std::filesystem::path TemporaryPathOf(const std::filesystem::path& file);
// Removes every temporary of `file` that killed writes left, of any process: only for a file
// no other process writes (the data folder is locked for the run).
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

// Writes a sibling, flushes it to disk, renames it over `file`, then flushes the folder so
// the rename itself survives. The reason on failure; `file` is untouched then.
// `mode` holds for the new file even when an old temporary was wider.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file, std::string_view data,
                                               unsigned mode = 0644);

// Removes `file` and flushes its folder, so the removal survives a crash. The reason on failure.
std::optional<std::string> RemoveFileDurably(const std::filesystem::path& file);

// Each step of a write or removal that a crash could interrupt ("open", "write", "sync",
// "rename", "sync folder", "remove") is announced here before it is taken, so the kill tests
// can stop a process at exactly that step. None by default.
using FileStepObserver = void (*)(const char* step, const std::filesystem::path& file);
void ObserveFileSteps(FileStepObserver observer);

// A free name beside `file`, "NAME.damaged-SECONDS" (then "-1", "-2"...), so an earlier
// damaged copy is never overwritten.
std::filesystem::path DamagedPathOf(const std::filesystem::path& file);

// Renames a file that cannot be used out of the way. Where it went, or nothing with the
// reason in `error`; the file then stays where it is.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

}  // namespace engine
