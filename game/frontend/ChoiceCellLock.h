#pragma once
// The lock of one level-choice cell, beside the ChooseLevelToggle that says which choice it is:
// while the choice is locked, the padlock and the coins that unlock it, or, where no price
// does (a map still to come, the hospital before the first escape), the reason it cannot be
// had; and for a choice that Play would refuse with the others (the sandbox outside the
// standard mode), why. Nothing is shown for a choice that can be played.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/frontend/ChooseLevelToggle.h"

class ChooseLevelManager;

struct CellLock {
  bool shown = false;
  std::optional<int> price;  // coins; shown with the padlock
  std::string reason;        // when no price unlocks it
  bool operator==(const CellLock&) const = default;
};

// The lock of cell `index` of a list, as the manager's unlock tests and the session's choices stand.
CellLock LockOf(ChoiceListKind list, int index, const ChooseLevelManager& manager);

class ChoiceCellLock : public engine::Component {
 public:
  engine::Ref<engine::GameObject> lock;     // shown while the cell is locked or refused
  engine::Ref<engine::GameObject> padlock;  // shown with a price
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> reason;

  void Awake() override;
  void Update() override;

 private:
  void Show(const CellLock& shown);

  engine::Ref<ChooseLevelToggle> cell_;
  std::optional<CellLock> last_;
};
