#pragma once
// The tovis of a match: which of the map's candidate places show one (fewer the harder the
// match), the charges the player holds (one a tovi, five from the potion, three from a video)
// and the count of tovis taken.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/common/CustomSingleton.h"
#include "game/common/Difficulty.h"
#include "game/common/Subscriptions.h"

class TovisManager : public CustomSingleton<TovisManager> {
 public:
  static constexpr int kRewardedTovis = 3;
  static constexpr int kPotionTovis = 5;

  int tovisAvailable = 0;
  int tovisCollected = 0;
  int tovisToCollect = 12;
  bool firstUseOfTovi = true;
  std::vector<engine::Ref<engine::GameObject>> array;  // the candidate places, hidden at start
  std::vector<int> list;                               // the drawn order of candidates
  engine::Ref<engine::Text> EEE;

  // How many tovis a match of that difficulty shows.
  static int ShownFor(Difficulty difficulty);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void AddTovi();
  void ExtraTovisEffect();
  // Spends a charge, if there is one.
  void UseTovi();
  int GetAvailableTovis() const { return tovisAvailable; }
  void AddRewardedTovis();
  void spreadmoney();
  // Shows the first `count` candidates of the drawn order.
  void ba(int count);

 private:
  engine::Routine ClearChargesAfterASecond();
  engine::Routine ShowTovisAfterASecond();
  void PlayToviSound(float volume);

  Subscriptions subscriptions_;
};
