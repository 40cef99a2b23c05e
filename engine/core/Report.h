#pragma once
// One way to report a fault the game carries on from with a safe value. The console hears the
// report at its level, and the --log event log gets it as an `error` line, so the log of a run
// shows every fault met in it. The reporter is named first: a component or object by its path
// in the scene, or a part of the game by name; nothing at all for a plain sentence.
//
//   if (!template_) return Report(*this).Error("has no template, so its list cannot open");
//     // error: "Canvas/Quality: has no template, so its list cannot open"
//   return Report("navigation").Fail(NavPath{}, "a path between non-finite points was asked for");
//   Report(*this).Once().Warning("no clip '{}'", name);  // met every frame, said once
//
// Reports are made on the main thread, like everything that touches the scene. Nothing secret
// goes into one: it is written to the event log as it stands.
#include <spdlog/spdlog.h>

#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Component;
class GameObject;

enum class Severity { Warning, Error };

class Report {
 public:
  // A plain sentence.
  Report() = default;
  // "navigation: ...".
  explicit Report(std::string_view area);
  // "Level/Enemy: ...": its path, so two objects of the same name can be told apart.
  explicit Report(const GameObject& object);
  explicit Report(const Component& component);

  // The report is made the first time this reporter makes it while the engine runs, so a fault
  // met every frame is said once, not sixty times a second. Reports are told apart by their text,
  // or by `key` when one fault can be worded several ways.
  Report& Once(std::string_view key = {}) {
    once_ = true;
    key_ = key;
    return *this;
  }

  template <class... Args>
  void Warning(fmt::format_string<Args...> format, Args&&... args) const {
    Say(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) const {
    Say(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  // An error, then `safe` back, for `return Report(...).Fail(safe, ...)`.
  template <class T, class... Args>
  T Fail(T safe, fmt::format_string<Args...> format, Args&&... args) const {
    Error(format, std::forward<Args>(args)...);
    return safe;
  }

 private:
  void Say(Severity severity, std::string what) const;

  std::string where_;
  int instanceId_ = 0;  // of the reporting component or object; 0 for the others
  bool once_ = false;
  std::string key_;
};

}  // namespace engine
