#include "game/common/Messenger.h"

#include <array>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/Report.h"

namespace {

// Handlers of one id and payload kind, oldest first. While a post walks the list, removed
// handlers are only unbound in place, so the walk's positions stay valid; the holes are closed
// when the last post of the list ends.
template <class Handler>
struct ObserverList {
  std::vector<Handler> handlers;
  int posting = 0;  // posts of this list in progress (a handler may post again)
  bool hasHoles = false;
};

template <class Handler>
using Table = std::array<ObserverList<Handler>, EnumCount<Messages>()>;

template <class Handler>
Table<Handler>& TableOf() {
  static Table<Handler> table;
  return table;
}

template <class Handler>
void Unregister(ObserverList<Handler>& list, std::size_t index) {
  if (list.posting > 0) {
    list.handlers[index] = Handler();
    list.hasHoles = true;
  } else {
    list.handlers.erase(list.handlers.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

template <class Handler>
ObserverList<Handler>* ListFor(Messages id) {
  if (!IsMember(id)) {
    engine::Report().Error("message id {} does not exist; ignored", static_cast<int>(id));
    return nullptr;
  }
  return &TableOf<Handler>()[static_cast<std::size_t>(id)];
}

template <class Handler>
std::optional<std::size_t> IndexOf(const ObserverList<Handler>& list, const Handler& handler) {
  for (std::size_t i = 0; i < list.handlers.size(); ++i)
    if (list.handlers[i] == handler) return i;
  return std::nullopt;
}

template <class Handler>
void Add(Messages id, Handler handler) {
  auto* list = ListFor<Handler>(id);
  if (!list) return;
  if (!handler.IsAlive()) {
    engine::Report().Error("a handler of {} without a live target was not added", EnumName(id));
    return;
  }
  if (auto index = IndexOf(*list, handler)) {
    if (list->handlers[*index].IsAlive()) return;
    // A freed object's handler whose address a new object now has: not the same handler.
    Unregister(*list, *index);
  }
  list->handlers.push_back(std::move(handler));
}

template <class Handler>
void Remove(Messages id, const Handler& handler) {
  auto* list = ListFor<Handler>(id);
  if (!list) return;
  if (auto index = IndexOf(*list, handler)) Unregister(*list, *index);
}

template <class... Payload>
void LogPost(Messages id, const Payload&... payload) {
  nlohmann::json fields = {{"id", EnumName(id)}};
  ((fields["payload"] = payload), ...);
  engine::EventLog::Write("message", std::move(fields));
}

template <class Handler, class... Payload>
void Dispatch(Messages id, const Payload&... payload) {
  auto* list = ListFor<Handler>(id);
  if (!list) return;
  ++list->posting;
  // Handlers added during the walk sit past its start and wait for the next post.
  for (std::size_t i = list->handlers.size(); i-- > 0;) {
    const Handler& handler = list->handlers[i];
    if (!handler.IsBound()) continue;  // removed during this post
    if (!handler.IsAlive()) {
      Unregister(*list, i);
      continue;
    }
    // The call may move the list (a handler adds another): nothing of `handler` is read after.
    handler(payload...);
  }
  if (--list->posting == 0 && list->hasHoles) {
    std::erase_if(list->handlers, [](const Handler& h) { return !h.IsBound(); });
    list->hasHoles = false;
  }
}

template <class Handler, class... Payload>
void Send(Messages id, const Payload&... payload) {
  if (engine::EventLog::IsOpen()) LogPost(id, payload...);
  Dispatch<Handler>(id, payload...);
}

template <class Handler>
void Clear() {
  for (auto& list : TableOf<Handler>()) {
    if (list.posting == 0) {
      list.handlers.clear();
      continue;
    }
    for (std::size_t i = 0; i < list.handlers.size(); ++i) Unregister(list, i);
  }
}

}  // namespace

void Messenger::AddObserver(Messages id, Handler handler) { Add(id, std::move(handler)); }
void Messenger::AddObserver(Messages id, BoolHandler handler) { Add(id, std::move(handler)); }
void Messenger::AddObserver(Messages id, IntHandler handler) { Add(id, std::move(handler)); }
void Messenger::AddObserver(Messages id, StringHandler handler) { Add(id, std::move(handler)); }

void Messenger::RemoveObserver(Messages id, const Handler& handler) { Remove(id, handler); }
void Messenger::RemoveObserver(Messages id, const BoolHandler& handler) { Remove(id, handler); }
void Messenger::RemoveObserver(Messages id, const IntHandler& handler) { Remove(id, handler); }
void Messenger::RemoveObserver(Messages id, const StringHandler& handler) { Remove(id, handler); }

void Messenger::Post(Messages id) { Send<Handler>(id); }
void Messenger::Post(Messages id, bool payload) { Send<BoolHandler>(id, payload); }
void Messenger::Post(Messages id, int payload) { Send<IntHandler>(id, payload); }
void Messenger::Post(Messages id, const std::string& payload) { Send<StringHandler>(id, payload); }

void Messenger::Cleanup() {
  Clear<Handler>();
  Clear<BoolHandler>();
  Clear<IntHandler>();
  Clear<StringHandler>();
}
