#pragma once
// The --log event log: one JSON object a line, each with the game time `t`, the `frame`
// and the `kind`. Writes are dropped while no file is open. Nothing secret goes in here.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class EventLog {
 public:
  static bool Open(const std::filesystem::path& file);
  static void Close();
  static bool IsOpen();
  static void Write(std::string_view kind, nlohmann::json fields = nlohmann::json::object());
  // `details` add fields of their own to the line, e.g. the file of a storage fault.
  static void Error(std::string_view what, nlohmann::json details = nlohmann::json::object());
};

}  // namespace engine
