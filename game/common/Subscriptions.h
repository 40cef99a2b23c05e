#pragma once
// The bus subscriptions a component keeps for its whole life, removed together when the list
// goes with its component, so the component writes no OnDestroy for them:
//
//   class Blink : public engine::Component {
//     void Awake() override { subscriptions_.Add<&Blink::Chase>(Messages::CHASE, this); }
//     Subscriptions subscriptions_;
//   };
//
// A subscription that ends earlier (on disable, after its first message) is removed with
// Messenger::RemoveObserver as before; the list's own removal of it then finds nothing.
#include <vector>

#include "game/common/Messenger.h"

class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { RemoveAll(); }

  template <auto Method, class C>
  void Add(Messages id, C* target) {
    Messenger::AddObserver<Method>(id, target);
    entries_.push_back({id, target, &Remove<Method, C>});
  }

  void RemoveAll() {
    for (const Entry& entry : entries_) entry.remove(entry.id, entry.target);
    entries_.clear();
  }

 private:
  struct Entry {
    Messages id;
    void* target;
    void (*remove)(Messages, void*);
  };

  template <auto Method, class C>
  static void Remove(Messages id, void* target) {
    Messenger::RemoveObserver<Method>(id, static_cast<C*>(target));
  }

  std::vector<Entry> entries_;
};
