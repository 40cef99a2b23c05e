#pragma once
// Places the bottles (at most 20 stay, each of two kinds whose colours are drawn anew every
// match) and runs the effects: a bottle drunk with nothing running starts the basic effect of
// its kind; drunk while one runs, the running one ends and the pair chooses the next: a basic
// effect gives way to a compound one, a compound to the basic of the new kind.
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/abilities/PotionEffect.h"
#include "game/common/CustomSingleton.h"

class PotionEffectManager : public CustomSingleton<PotionEffectManager> {
 public:
  static constexpr int kKeptBottles = 20;

  std::vector<engine::Ref<PotionEffect>> basicEffects;     // one a bottle kind
  std::vector<engine::Ref<PotionEffect>> compoundEffects;  // kinds × kinds: running basic k, bottle i → i + k × kinds
  int basicEffectsCount = 0;
  std::string redBottle = "PotionRed";
  std::string greenBottle = "PotionGreen";
  std::string redIcon = "PotionIconRed";
  std::string greenIcon = "PotionIconGreen";
  engine::Ref<PotionEffect> currentEffect;

  // The effect that follows `running` (none: nothing runs) when a bottle of `kind` is drunk.
  PotionEffect* NextEffect(const PotionEffect* running, int kind) const;

  void Start() override;
  void OnDestroy() override;

  void msg_ActivatePotion(int id);
  void msg_PotionExpired();

 private:
  // 0 to count - 1.
  int Draw(int count);
  void PaintLegends(int greenKind);
  void ThinBottles();
  void DrawKinds(int greenKind);
  static constexpr int kExpiry = -1;  // a step that ends the running effect

  // Bottles and expiries run one after another, each start and end step to its end, so two
  // chains never change the same settings at once.
  void Queue(int step);
  engine::Routine RunSteps();

  std::mt19937_64 draws_;
  std::deque<int> steps_;  // bottle kinds and expiries waiting for their turn
  engine::RoutineHandle chain_;
};
