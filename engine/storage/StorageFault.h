#pragma once
// A fault of a file in the data folder (damaged, moved aside, unreadable, unwritable) is told
// twice: in the log, and as an `error` line of the event log that names the kind of fault, the
// file and what was done with it, so a run's log shows what happened to the player's data:
//
//   {"kind":"error","what":"preferences: .../preferences.json: damaged (not valid JSON); kept it as ...",
//    "fault":"damaged","file":".../preferences.json","action":"kept it as ... and started with defaults"}
#include <filesystem>
#include <string_view>

namespace engine {

struct StorageFault {
  std::string_view store;  // "preferences", "obscured store", "save files", "storage"
  std::string_view fault;  // "damaged", "unreadable", "unwritable", "interrupted save", ...
  std::filesystem::path file;
  std::string_view reason;  // what is wrong with it, from the reader or the system
  std::string_view action;  // what was done: "kept it as X and started with defaults"
};

void ReportStorageFault(const StorageFault& fault);

}  // namespace engine
