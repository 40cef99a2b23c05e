#pragma once
// Collects what is logged while it lives, so a test can check that a fault is reported, and
// reported once. The lines still reach the console.
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

class LogCapture {
 public:
  LogCapture() {
    // "level message", so a line says how bad it was and Errors() can pick by the level.
    sink_->set_pattern("%l %v");
    spdlog::default_logger()->sinks().push_back(sink_);
  }
  ~LogCapture() { std::erase(spdlog::default_logger()->sinks(), sink_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const { return sink_->last_formatted(); }
  // Lines that contain `text`.
  int Count(std::string_view text) const {
    const auto lines = Lines();
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }
  // Lines logged at the error level.
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (auto& line : Lines())
      if (line.starts_with("error ")) errors.push_back(std::move(line));
    return errors;
  }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
};

}  // namespace engine::testing
