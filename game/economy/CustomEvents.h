#pragma once
// The game's one road to the analytics service: a named event with name/value pairs, to which
// every event adds the moment it was sent (local time, seconds in the scene, version) and, in
// the Mansion and the Hospital, the bags and tovis of the match.
//
//   CustomEvents::SendEvent("Ghost is chasing", "Which chase is it?", 2);
//
// Events reach the service through SendAnalyticsEvent (AnalyticsSink.h).
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class CustomEvents {
 public:
  using Value = std::variant<int, bool, float, std::string>;

  CustomEvents() = delete;

  // `args` alternate name and value: name 0, value 0, name 1, value 1... Names are texts;
  // values are whole numbers, bools, numbers or texts. An odd count is logged and none of its
  // pairs is sent, but the event still goes out with the context.
  template <class... Args>
  static void SendEvent(std::string_view eventName, const Args&... args) {
    SendEventWith(eventName, {ToValue(args)...});
  }
  static void SendEventWith(std::string_view eventName, const std::vector<Value>& args);

  // "Scene loaded" with the active scene's name, and no context.
  static void LevelLoaded();

  // The application's version, as the events and the version label show it.
  static std::string_view Version();

 private:
  template <class T>
  static Value ToValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value;
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<int>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<float>(value);
    } else {
      return std::string(std::string_view(value));
    }
  }
};
