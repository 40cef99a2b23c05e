/*
 * Counts taps in num and, while they count, raises the multiplier, announces it and stores it in
 * the session. Both paths end the interaction.
 */
#include "game/world/RunningPumpkinPickup.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/localization/ScriptLocalization.h"

void RunningPumpkinPickup::Register(engine::ComponentRegistry& registry) {
  registry.Register<RunningPumpkinPickup>("RunningPumpkinPickup").Field("multiplier", &RunningPumpkinPickup::multiplier);
}

void RunningPumpkinPickup::Clicked() {
  ++num;
  // num is raised before the test, so the third tap compares 3 with 2 and changes nothing more.
  if (num > kCountedPickups) {
    InteractionEnd();
    return;
  }
  ++multiplier;
  // format_to appends, so without the clear the second label would read as both texts in a row.
  label_.clear();
  fmt::format_to(std::back_inserter(label_), "{}: x{}", ScriptLocalization::WinCoinMultiplier(), multiplier);
  Messenger::Post(Messages::FEEDBACK_LABEL, label_);
  Messenger::Post(Messages::PUMPKIN_PICKED_UP);
  GameSession::halloweenMultiplier = multiplier;
  InteractionEnd();
}
