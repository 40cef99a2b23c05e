#pragma once
// Named presets that can be switched on and off on a controller part ("Run", "Drunk", ...).
// Active presets multiply together, so switching two on and one off always lands on the same
// values whatever the order.
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

struct Preset {
  float speed = 1.f;      // multiplier of walking speed, camera bob rate or step interval
  float sway = 0.f;       // extra sway in degrees (camera and controller)
};

class StatePresets {
 public:
  void Define(std::string name, Preset preset) { presets_[std::move(name)] = preset; }
  // False (and logged) for a preset this part does not have.
  bool SetState(std::string_view name, bool on);
  bool IsOn(std::string_view name) const { return active_.contains(name); }
  float Speed() const;
  float Sway() const;

 private:
  std::map<std::string, Preset, std::less<>> presets_;
  std::set<std::string, std::less<>> active_;
};

}  // namespace engine
