#pragma once
// The way out of a level. Until the bag target is reached a tap tells the player why it stays
// shut; after that a tap within reach escapes: it records the time, announces WIN, stores the
// vehicle unlocks and achievement tasks, fades out and leaves for the outro or the
// interstitial. An escape happens once, however many taps reach the door and by whichever
// route. A prison door simply leaves for the menu.
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/common/Subscriptions.h"
#include "game/world/Interactable.h"

namespace engine {
class ComponentRegistry;
}

class ExitDoor : public Interactable {
 public:
  static constexpr float kFadeDelay = 2.f;  // s from the escape to the fade out
  static constexpr float kFadeHold = 2.f;   // s of fade before the next scene

  float dist = 4.f;  // m: reach of a tap
  float distance = std::numeric_limits<float>::infinity();  // m from the player, every frame
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> openwin;  // shown once the exit may be used
  bool YESOPENCAR = false;
  int radar = 0;  // the preference "Radar" at start
  engine::Ref<engine::GameObject> radarr;
  engine::Ref<engine::GameObject> hideradar;  // shown instead of the radar on Nightmare
  std::vector<engine::Ref<engine::GameObject>> loctable;
  bool prison = false;

  void Awake() override;
  void Update() override;
  // Both tap routes land here: the door's kind chooses what a tap does.
  void Clicked() override;
  // While input is off (a pause, the monster's catch) a press on the door does nothing, as a
  // touch does: a caught player does not walk out.
  bool AcceptsPointer() const override { return inputOn_ && distance <= dist; }

  bool HasEscaped() const { return escaped_; }

  static void Register(engine::ComponentRegistry& registry);

 private:
  void StandardDoor();
  bool ExitMayBeUsed();
  void Escape();
  engine::Routine LeaveLevel();

  void InputOn() { inputOn_ = true; }
  void InputOff() { inputOn_ = false; }

  bool escaped_ = false;
  bool inputOn_ = true;
  Subscriptions subscriptions_;
};
