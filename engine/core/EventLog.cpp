/*
 * Writes events as JSON lines to one stream that all the methods share. Write stamps each line
 * from the current Runtime's clock, or with zeros when there is none, and flushes it at once.
 * Error adds its text to the details and goes through Write.
 */
#include "engine/core/EventLog.h"

#include <fstream>

#include "engine/core/Report.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
std::ofstream& Stream() {
  static std::ofstream stream;
  return stream;
}
}  // namespace

bool EventLog::Open(const std::filesystem::path& file) {
  // Opening a stream that is already open would fail.
  Close();
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  Stream().open(file, std::ios::out | std::ios::trunc);
  // A folder that could not be created also shows up here, since `ec` is not checked.
  if (!Stream()) return Report().Fail(false, "cannot open the event log '{}'", file.string());
  return true;
}

void EventLog::Close() {
  if (Stream().is_open()) Stream().close();
}

bool EventLog::IsOpen() { return Stream().is_open(); }

void EventLog::Write(std::string_view kind, nlohmann::json fields) {
  if (!IsOpen()) return;
  nlohmann::json line = nlohmann::json::object();
  if (Runtime::HasCurrent()) {
    const Clock& clock = Runtime::Current().GetClock();
    line["t"] = clock.time;
    line["frame"] = clock.frameCount;
  } else {
    line["t"] = 0.0;
    line["frame"] = 0;
  }
  line["kind"] = kind;
  // Copied last, so a field named t, frame or kind replaces the stamped one.
  for (auto& [key, value] : fields.items()) line[key] = value;
  // Invalid UTF-8 in a label must not stop the log.
  Stream() << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  Stream().flush();
}

void EventLog::Error(std::string_view what, nlohmann::json details) {
  details["what"] = what;
  Write("error", std::move(details));
}

}  // namespace engine
