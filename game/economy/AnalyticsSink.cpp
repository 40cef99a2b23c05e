/*
 * Turns each event into a JSON object with a name and params, then either delivers it or queues it
 * while events are held. Delivery writes to the event log first and then appends to the file.
 */
#include "game/economy/AnalyticsSink.h"

#include <fstream>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/Report.h"
#include "engine/storage/SaveFiles.h"
#include "game/common/GameState.h"

namespace {

constexpr const char* kAnalyticsFile = "analytics.jsonl";

bool failing = false;  // so a failure burst is logged once
bool held = false;
std::vector<nlohmann::json> waiting;
const bool stateResetRegistered = RegisterGameStateReset([] {
  failing = false;
  held = false;
  waiting.clear();
});

void Deliver(const nlohmann::json& line);

void Append(const nlohmann::json& line) {
  const auto& folder = engine::SaveFiles::Folder();
  if (!folder) return;
  std::ofstream out(*folder / kAnalyticsFile, std::ios::app);
  // Invalid UTF-8 is replaced, since the default dump would throw on it.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out && !failing) engine::Report("analytics").Error("cannot append to {}", (*folder / kAnalyticsFile).string());
  // A successful write clears the flag, so a later failure is logged again.
  failing = !out;
}

void Deliver(const nlohmann::json& line) {
  engine::EventLog::Write("analytics", line);
  Append(line);
}

}  // namespace

void SendAnalyticsEvent(std::string_view name, nlohmann::json params) {
  nlohmann::json line = {{"name", name}, {"params", std::move(params)}};
  if (held) {
    waiting.push_back(std::move(line));
  } else {
    Deliver(line);
  }
}

void HoldAnalytics() { held = true; }

void ReleaseAnalytics() {
  // Cleared before the loop, so an event sent during delivery would not grow the vector being
  // iterated.
  held = false;
  for (const nlohmann::json& line : waiting) Deliver(line);
  waiting.clear();
}
