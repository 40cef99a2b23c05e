#pragma once
// A blackout handler for tests: writes "NAME on" / "NAME off" to a shared log and keeps the
// state and game time of its last switch.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/world/BlackoutHandler.h"

namespace world_test {

class LoggingHandler : public BlackoutHandler {
 public:
  std::vector<std::string>* log = nullptr;
  std::vector<double> switchTimes;
  bool lit = false;

  void On() override { Switch(true); }
  void Off() override { Switch(false); }

 private:
  void Switch(bool on) {
    lit = on;
    switchTimes.push_back(engine::Time::Now());
    if (log) log->push_back(GetGameObject().Name() + (on ? " on" : " off"));
  }
};

}  // namespace world_test
