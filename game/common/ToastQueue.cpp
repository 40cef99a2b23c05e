/*
 * Holds pending toasts in one process-wide queue, first in, first out, until they are taken or the
 * state is reset.
 */
#include "game/common/ToastQueue.h"

#include <deque>

namespace {
std::deque<std::string>& Waiting() {
  static std::deque<std::string> waiting;
  return waiting;
}
}  // namespace

void ToastQueue::Push(std::string text) {
  auto& waiting = Waiting();
  // At 8 waiting, the oldest goes first, so the size never passes kCapacity.
  if (waiting.size() == kCapacity) waiting.pop_front();
  waiting.push_back(std::move(text));
}

void ToastQueue::ResetState() { Waiting().clear(); }

std::optional<std::string> ToastQueue::TakeNext() {
  auto& waiting = Waiting();
  if (waiting.empty()) return std::nullopt;
  std::string next = std::move(waiting.front());
  waiting.pop_front();
  return next;
}
