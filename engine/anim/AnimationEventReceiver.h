#pragma once
// Where animation events land. A component that wants an event registers a handler for its
// name on its object's receiver (there is no reflection to find a method by name):
//
//   void Ghost::Awake() { AnimationEventReceiver::On(GetGameObject()).Add<&Ghost::Hitanim>("Hitanim", this); }
//
// A handler takes the event (`void F(const AnimationEvent&)`) or nothing (`void F()`). Adding
// the same method of the same component twice keeps one; a destroyed component's handlers are
// dropped, never called.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace engine {

class AnimationEventReceiver final : public Component {
 public:
  using EventHandler = Delegate<void(const AnimationEvent&)>;
  using PlainHandler = Delegate<void()>;

  // The object's receiver, added on first use.
  static AnimationEventReceiver& On(GameObject& object);

  template <auto Method, class C>
  void Add(std::string_view eventName, C* target) {
    if constexpr (std::is_invocable_v<decltype(Method), C*, const AnimationEvent&>) {
      Add(eventName, EventHandler::Bind<Method>(target));
    } else {
      Add(eventName, PlainHandler::Bind<Method>(target));
    }
  }
  template <auto Method, class C>
  void Remove(std::string_view eventName, C* target) {
    if constexpr (std::is_invocable_v<decltype(Method), C*, const AnimationEvent&>) {
      Remove(eventName, EventHandler::Bind<Method>(target));
    } else {
      Remove(eventName, PlainHandler::Bind<Method>(target));
    }
  }
  void Add(std::string_view eventName, EventHandler handler);
  void Add(std::string_view eventName, PlainHandler handler);
  void Remove(std::string_view eventName, const EventHandler& handler);
  void Remove(std::string_view eventName, const PlainHandler& handler);

  // Calls every live handler of the event's name in the order they were added; false when none
  // took it.
  bool Send(const AnimationEvent& event);

 private:
  struct Entry {
    std::string name;
    EventHandler withEvent;
    PlainHandler plain;

    bool IsAlive() const { return withEvent.IsAlive() || plain.IsAlive(); }
  };

  std::vector<Entry> entries_;
};

}  // namespace engine
