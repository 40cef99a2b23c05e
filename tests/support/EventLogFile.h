#pragma once
// The event log, open in a file of its own while this lives, and read back as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {

class EventLogFile {
 public:
  EventLogFile() {
    if (!EventLog::Open(File())) ADD_FAILURE() << "cannot open the event log " << File();
  }
  ~EventLogFile() { EventLog::Close(); }
  EventLogFile(const EventLogFile&) = delete;
  EventLogFile& operator=(const EventLogFile&) = delete;

  std::filesystem::path File() const { return folder_ / "events.jsonl"; }

  // Every line so far.
  std::vector<nlohmann::json> Lines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(File());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  // The lines of `kind` so far.
  std::vector<nlohmann::json> Lines(std::string_view kind) const {
    std::vector<nlohmann::json> lines;
    for (auto& line : Lines())
      if (line["kind"] == kind) lines.push_back(std::move(line));
    return lines;
  }
  // The "what" of every error so far.
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const auto& line : Lines("error")) errors.push_back(line["what"]);
    return errors;
  }

 private:
  TempFolder folder_;
};

}  // namespace engine::testing
