/*
 * Builds one line from a fault, without the brackets when no reason is given, and sends it to
 * spdlog and to the event log, which also gets three parts of it as separate fields.
 */
#include "engine/storage/StorageFault.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/EventLog.h"

namespace engine {

void ReportStorageFault(const StorageFault& fault) {
  const std::string what =
      fault.reason.empty() ? fmt::format("{}: {}: {}; {}", fault.store, fault.file.string(), fault.fault, fault.action)
                           : fmt::format("{}: {}: {} ({}); {}", fault.store, fault.file.string(), fault.fault,
                                         fault.reason, fault.action);
  // Passed as an argument, so braces in a file name are printed and not read as a format.
  spdlog::error("{}", what);
  EventLog::Error(what, {{"fault", fault.fault}, {"file", fault.file.string()}, {"action", fault.action}});
}

}  // namespace engine
