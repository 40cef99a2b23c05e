#pragma once
// The HUD's sign of the running potion effect: the circle with the countdown and the effect's
// own icon. Sprint and extra tovis have none.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PotionEffectButton : public engine::Component {
 public:
  engine::Ref<engine::Image> circle;
  engine::Ref<engine::Text> counter;
  engine::Ref<engine::GameObject> drunk;
  engine::Ref<engine::GameObject> moneyBags;
  engine::Ref<engine::GameObject> limitedVision;
  engine::Ref<engine::GameObject> cloak;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Drunk(bool on) { Show(drunk, on); }
  void MoneyBags(bool on) { Show(moneyBags, on); }
  void LimitedVision(bool on) { Show(limitedVision, on); }
  void Cloak(bool on) { Show(cloak, on); }
  void Show(const engine::Ref<engine::GameObject>& icon, bool on);
};
