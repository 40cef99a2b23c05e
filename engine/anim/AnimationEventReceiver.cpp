/*
 * Keeps a list of named handlers on a game object and calls those whose name matches an event. An
 * entry is given one of its two delegates, the one that takes the event or the plain one, and Send
 * picks the call by which is bound. Dead handlers stay listed until the next Send.
 */
#include "engine/anim/AnimationEventReceiver.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

AnimationEventReceiver& AnimationEventReceiver::On(GameObject& object) {
  if (auto* existing = object.GetComponent<AnimationEventReceiver>()) return *existing;
  return object.AddComponent<AnimationEventReceiver>();
}

void AnimationEventReceiver::Add(std::string_view eventName, EventHandler handler) {
  for (const Entry& e : entries_)
    if (e.name == eventName && e.withEvent == handler) return;
  entries_.push_back({std::string(eventName), std::move(handler), {}});
}

void AnimationEventReceiver::Add(std::string_view eventName, PlainHandler handler) {
  for (const Entry& e : entries_)
    if (e.name == eventName && e.plain == handler) return;
  entries_.push_back({std::string(eventName), {}, std::move(handler)});
}

void AnimationEventReceiver::Remove(std::string_view eventName, const EventHandler& handler) {
  std::erase_if(entries_, [&](const Entry& e) { return e.name == eventName && e.withEvent == handler; });
}

void AnimationEventReceiver::Remove(std::string_view eventName, const PlainHandler& handler) {
  std::erase_if(entries_, [&](const Entry& e) { return e.name == eventName && e.plain == handler; });
}

bool AnimationEventReceiver::Send(const AnimationEvent& event) {
  std::erase_if(entries_, [](const Entry& e) { return !e.IsAlive(); });
  // A handler may add or remove handlers: call a copy of the list as it stood.
  const std::vector<Entry> current = entries_;
  bool taken = false;
  for (const Entry& e : current) {
    // Tested again here, because a handler earlier in this loop may have destroyed a later one's
    // component. A live handler that is removed during the loop is still called this time, as the
    // copy holds it.
    if (e.name != event.functionName || !e.IsAlive()) continue;
    taken = true;
    if (e.withEvent.IsBound()) {
      e.withEvent(event);
    } else {
      e.plain();
    }
  }
  return taken;
}

}  // namespace engine
