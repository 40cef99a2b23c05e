#pragma once
// The listeners of an interface event: a button's click, a toggle's or a slider's new value.
//
//   ListenerId id = button.onClick.AddListener([&] { ... });   // removed by its id
//   button.onClick.AddListener(Delegate<void()>::Bind<&Menu::Play>(this));  // removed by itself
//
// A delegate added twice is listed once, and one whose object is gone is dropped, never called.
// Listeners may add and remove listeners while the event runs: a removed one is not called,
// an added one runs from the next time on.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

struct ListenerId {
  int value = 0;
  auto operator<=>(const ListenerId&) const = default;
};

template <class... Args>
class UiEvent {
 public:
  using Callback = std::function<void(Args...)>;
  using Handler = Delegate<void(Args...)>;

  ListenerId AddListener(Callback callback) {
    if (!callback) return {};
    const ListenerId id{nextId_++};
    entries_.push_back({id, std::move(callback), {}});
    return id;
  }
  void AddListener(const Handler& handler) {
    if (!handler.IsBound() || std::ranges::any_of(entries_, [&](const Entry& e) { return e.handler == handler; }))
      return;
    entries_.push_back({ListenerId{nextId_++}, {}, handler});
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveListener(const Handler& handler) {
    std::erase_if(entries_, [&](const Entry& e) { return e.handler.IsBound() && e.handler == handler; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  size_t ListenerCount() const {
    return static_cast<size_t>(std::ranges::count_if(entries_, [](const Entry& e) { return e.IsLive(); }));
  }

  void Invoke(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return !e.IsLive(); });
    std::vector<ListenerId> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_) ids.push_back(e.id);
    for (ListenerId id : ids) {
      auto it = std::ranges::find(entries_, id, &Entry::id);
      if (it == entries_.end()) continue;
      // A copy: the listener may change the list, and with it the entry, while it runs.
      if (it->callback) {
        Callback call = it->callback;
        call(args...);
      } else if (it->handler.IsAlive()) {
        Handler call = it->handler;
        call(args...);
      }
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Callback callback;
    Handler handler;
    bool IsLive() const { return callback || handler.IsAlive(); }
  };

  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace engine
