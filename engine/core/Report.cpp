/*
 * Reduces the reporter to a path and an id, then sends one finished sentence to the console and
 * the event log.
 */
#include "engine/core/Report.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Report::Report(std::string_view area) : where_(area) {}

Report::Report(const GameObject& object) : where_(PathOf(object)), instanceId_(object.GetInstanceID()) {}

// Takes the component's own id with its object's path, so Once keeps two components on one object
// apart.
Report::Report(const Component& component)
    : where_(PathOf(component.GetGameObject())), instanceId_(component.GetInstanceID()) {}

void Report::Say(Severity severity, std::string what) const {
  // Prefixed before the Once check; with id 7, path "A/B" and key "k" the check sees "7#A/Bk".
  if (!where_.empty()) what = where_ + ": " + what;
  // Without a running engine there is nothing to remember it by; it is said each time.
  if (once_ && Runtime::HasCurrent() &&
      !Runtime::Current().Reported().First(fmt::format("{}#{}", instanceId_, key_.empty() ? what : where_ + key_)))
    return;
  if (severity == Severity::Error) {
    spdlog::error("{}", what);
  } else {
    spdlog::warn("{}", what);
  }
  EventLog::Error(what);
}

}  // namespace engine
