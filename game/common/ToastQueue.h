#pragma once
// Short messages for the player, waiting for the window overlay to show them. Only the newest
// few are kept, so that a run without a window does not pile them up.
#include <cstddef>
#include <optional>
#include <string>

#include "game/common/GameState.h"

class ToastQueue {
 public:
  static constexpr std::size_t kCapacity = 8;

  ToastQueue() = delete;

  static void Push(std::string text);
  // The oldest message not yet taken.
  static std::optional<std::string> TakeNext();

 private:
  static void ResetState();
  static inline const bool stateResetRegistered_ = RegisterGameStateReset(&ResetState);
};
