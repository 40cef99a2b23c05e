#include "game/economy/AnalyticsSink.h"

#include <fstream>

#include "engine/core/EventLog.h"
#include "engine/core/Report.h"
#include "engine/storage/SaveFiles.h"
#include "game/common/GameState.h"

namespace {

constexpr const char* kAnalyticsFile = "analytics.jsonl";

bool failing = false;  // so a failure burst is logged once
const bool stateResetRegistered = RegisterGameStateReset([] { failing = false; });

void Append(const nlohmann::json& line) {
  const auto& folder = engine::SaveFiles::Folder();
  if (!folder) return;
  std::ofstream out(*folder / kAnalyticsFile, std::ios::app);
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out && !failing) engine::Report("analytics").Error("cannot append to {}", (*folder / kAnalyticsFile).string());
  failing = !out;
}

}  // namespace

void SendAnalyticsEvent(std::string_view name, nlohmann::json params) {
  nlohmann::json line = {{"name", name}, {"params", std::move(params)}};
  engine::EventLog::Write("analytics", line);
  Append(line);
}
