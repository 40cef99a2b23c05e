#pragma once
// Where analytics events go while the game has no analytics service of its own: an
// `analytics` line in the event log and a JSON line in "analytics.jsonl" of the data folder
// (none while the save files are kept in memory). Game code sends through CustomEvents, which
// adds the context every event carries; this is only the delivery.
#include <string_view>

#include <nlohmann/json.hpp>

void SendAnalyticsEvent(std::string_view name, nlohmann::json params = nlohmann::json::object());

// While the player has not yet answered the consent question nothing may leave: events sent
// meanwhile wait in memory, in order, and go out on release. A run that ends before the answer
// sends none of them.
void HoldAnalytics();
void ReleaseAnalytics();
