#pragma once
// The game's message bus: integer ids (Messages) and four payload kinds, each kind with its
// own table, so a post reaches only the handlers of its id and kind.
//
//   Messenger::AddObserver<&Door::OnLesson>(Messages::LESSON_STARTED, this);
//   Messenger::Post(Messages::FEEDBACK_LABEL, "The door is locked");
//
// Handlers are called synchronously, most recently added first. The same handler (object and
// method) is registered once however often it is added. A handler may remove itself or others
// while it is called; a removed handler is not called again, an added one only from the next
// post. A handler whose component has been freed is dropped, never called. The tables are
// emptied when a scene unloads (MessengerCleaner, MessengerSubsystem). Every post goes to the
// event log as a `message` line.
#include <string>
#include <type_traits>

#include "engine/core/Delegate.h"
#include "game/common/GameState.h"
#include "game/common/Messages.h"

class Messenger {
 public:
  using Handler = engine::Delegate<void()>;
  using BoolHandler = engine::Delegate<void(bool)>;
  using IntHandler = engine::Delegate<void(int)>;
  using StringHandler = engine::Delegate<void(const std::string&)>;

  Messenger() = delete;

  static void AddObserver(Messages id, Handler handler);
  static void AddObserver(Messages id, BoolHandler handler);
  static void AddObserver(Messages id, IntHandler handler);
  static void AddObserver(Messages id, StringHandler handler);

  static void RemoveObserver(Messages id, const Handler& handler);
  static void RemoveObserver(Messages id, const BoolHandler& handler);
  static void RemoveObserver(Messages id, const IntHandler& handler);
  static void RemoveObserver(Messages id, const StringHandler& handler);

  // The payload kind follows the method's parameter: none, bool, int or const std::string&.
  template <auto Method, class C>
  static void AddObserver(Messages id, C* target) {
    AddObserver(id, Bind<Method>(target));
  }
  template <auto Method, class C>
  static void RemoveObserver(Messages id, C* target) {
    RemoveObserver(id, Bind<Method>(target));
  }

  static void Post(Messages id);
  static void Post(Messages id, bool payload);
  static void Post(Messages id, int payload);
  static void Post(Messages id, const std::string& payload);
  // Without this a string literal would convert to bool and reach the bool handlers.
  static void Post(Messages id, const char* payload) { Post(id, std::string(payload ? payload : "")); }

  // Empties every table of every kind.
  static void Cleanup();

 private:
  static inline const bool stateResetRegistered_ = RegisterGameStateReset(&Cleanup);

  template <class Owner, class... Args>
  static auto SignatureOf(void (Owner::*)(Args...)) -> void (*)(Args...);

  template <auto Method, class C>
  static auto Bind(C* target) {
    using Signature = std::remove_pointer_t<decltype(SignatureOf(Method))>;
    return engine::Delegate<Signature>::template Bind<Method>(target);
  }
};
