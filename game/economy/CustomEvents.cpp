/*
 * Builds the parameters of an analytics event from alternating names and values, adds the shared
 * context and passes the result to SendAnalyticsEvent. Faulty arguments are reported and left out,
 * but the event itself still goes out.
 */
#include "game/economy/CustomEvents.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/common/GameSession.h"
#include "game/economy/AnalyticsSink.h"

namespace {

constexpr std::string_view kVersion = "1.0.0";

nlohmann::json ToJson(const CustomEvents::Value& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

// Empty when no runtime exists, so events can be sent outside a running game.
std::string ActiveSceneName() {
  return engine::Runtime::HasCurrent() ? engine::SceneManager::GetActiveScene().Name() : std::string();
}

// Day/month/year hours:minutes:seconds, as the analytics reports read it.
std::string LocalTime() {
  // localtime_r fills the caller's own struct, not a shared buffer; the 19 characters of the text
  // fit into 32.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
  return text;
}

void AddPair(nlohmann::json& params, std::string_view eventName, const CustomEvents::Value& name,
             const CustomEvents::Value& value) {
  const auto* key = std::get_if<std::string>(&name);
  if (!key) {
    engine::Report("analytics").Error("event '{}': a parameter name is not a text; that pair is left out", eventName);
    return;
  }
  if (params.contains(*key)) {
    engine::Report("analytics")
        .Error("event '{}': the parameter '{}' is given twice; the first value is kept", eventName, *key);
    return;
  }
  params[*key] = ToJson(value);
}

// Runs after the caller's pairs, so a context value replaces a parameter of the same name. The two
// counters are added only in the Mansion and Hospital scenes.
void AddContext(nlohmann::json& params) {
  const std::string scene = ActiveSceneName();
  if (scene == "Mansion" || scene == "Hospital") {
    params["Collected bags"] = GameSession::bagsCollected;
    params["Collected tovis"] = GameSession::tovisCollected;
  }
  params["Local time"] = LocalTime();
  params["Time since the level load"] =
      engine::Runtime::HasCurrent() ? static_cast<float>(engine::Time::TimeSinceLevelLoad()) : 0.f;
  params["Version"] = CustomEvents::Version();
}

}  // namespace

void CustomEvents::SendEventWith(std::string_view eventName, const std::vector<Value>& args) {
  nlohmann::json params = nlohmann::json::object();
  // With an odd count the pairing is unclear, so all arguments are dropped and only the context is
  // sent. An even list such as "Spent", 300 becomes one parameter, Spent = 300.
  if (args.size() % 2 != 0) {
    engine::Report("analytics").Error("Dict requires an even number of args");
  } else {
    for (size_t i = 0; i < args.size(); i += 2) AddPair(params, eventName, args[i], args[i + 1]);
  }
  AddContext(params);
  SendAnalyticsEvent(eventName, std::move(params));
}

// Goes straight to the sink, so this event carries the scene name but not the shared context.
void CustomEvents::LevelLoaded() { SendAnalyticsEvent("Scene loaded", {{"Scene name", ActiveSceneName()}}); }

std::string_view CustomEvents::Version() { return kVersion; }
