/*
 * Turns a tap on a bag into a MONEY_BAG_FOUND message and takes the bag out of play. Clicked turns
 * down a bag already taken, and once the MoneyBagsManager allows the escape it posts a feedback
 * text instead. In the endless mode the object stays active and its parts are hidden by CoolDown,
 * while separate routines watch the distance and the block time. They share `taken`, which Unblock
 * clears, and `distance`, which Update refreshes while the player's heart exists.
 */
#include "game/objective/MoneyBag.h"

#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/common/Utils.h"
#include "game/localization/ScriptLocalization.h"
#include "game/match/PlayerManager.h"
#include "game/monsters/FloorManager.h"
#include "game/objective/MoneyBagsManager.h"

namespace {

template <class T>
void Enable(const engine::Ref<T>& component, bool enabled) {
  if (T* live = component.Get()) live->SetEnabled(enabled);
}

void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

// `from` must not be empty, or the search would match at 0 without advancing. With the hidden mark
// and ".", "Bag1hideme" becomes "Bag1.".
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    out.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return out.append(text);
}

}  // namespace

void MoneyBag::Register(engine::ComponentRegistry& registry) {
  registry.Register<MoneyBag>("MoneyBag")
      .Field("projectile", &MoneyBag::projectile)
      .Field("QUTRNION", &MoneyBag::QUTRNION)
      .Field("treats", &MoneyBag::treats);
}

void MoneyBag::Awake() {
  engine::GameObject& self = GetGameObject();
  // The sack is made first so that `gg` is already set when the Halloween branch below hides it.
  if (projectile.IsSet()) MakeSack();
  meshRenderer = self.GetComponent<engine::MeshRenderer>();
  bagCollider = self.GetComponent<engine::Collider>();
  const bool halloween = GameSession::mode == Mode::HALLOWEEN;
  ShowObject(treats, halloween);
  if (!halloween) return;
  ShowObject(gg, false);
  Enable(meshRenderer, false);
}

void MoneyBag::MakeSack() {
  engine::Transform& self = GetTransform();
  engine::GameObject& sack = engine::Instantiate(projectile, self.Position(), self.Rotation(), &self);
  gg = &sack;
  for (engine::MeshRenderer* renderer : sack.GetComponentsInChildren<engine::MeshRenderer>(true))
    if (renderer->GetGameObject().Name() == kSackRenderer) {
      potionEffectRenderer = renderer;
      break;
    }
  if (!potionEffectRenderer)
    engine::Report(*this).Warning("the sack '{}' has no renderer named {}", projectile.name, kSackRenderer);
  sack.GetTransform().SetLocalPosition(kSackOffset);
}

void MoneyBag::Update() {
  // Without a heart the last distance stands; it starts at infinity, so a bag is out of reach
  // until it has been measured once.
  if (PlayerManager* players = PlayerManager::Instance())
    if (engine::GameObject* heart = players->Heart())
      distance = engine::Vector3::Distance(heart->GetTransform().Position(), GetTransform().Position());
  if (distance < kColliderReach && !taken) Enable(bagCollider, true);
  if (engine::GameObject* sack = gg.Get()) sack->GetTransform().SetLocalRotation(QUTRNION);
}

void MoneyBag::Clicked() {
  InteractionEnd();
  // The pointer route asks AcceptsPointer first; a bag back in reach before its block ends must
  // not count through the touch cast either.
  if (taken) return;
  MoneyBagsManager* manager = MoneyBagsManager::Instance();
  // Comes before the message is posted, so a surplus bag is neither counted nor hidden.
  if (manager && manager->CanEscape()) {
    Messenger::Post(Messages::FEEDBACK_LABEL, ScriptLocalization::YouHaveEnough());
    return;
  }
  Messenger::Post(Messages::MONEY_BAG_FOUND);
  const bool endless = GameSession::mode == Mode::ENDLESS;
  if (endless) {
    StartRoutine(CoolDown());
  } else {
    GetGameObject().SetActive(false);
  }
  taken = true;
  if (endless) StartRoutine(Unblock());
}

engine::Routine MoneyBag::CoolDown() {
  engine::GameObject& self = GetGameObject();
  ShowObject(gg, false);
  self.SetName(self.Name() + kHiddenMark);
  Enable(meshRenderer, false);
  Enable(bagCollider, false);
  Enable(potionEffectRenderer, false);
  // Runs beside the floor check below. That check brings back the renderers and the collider, but
  // the sack object and the plain name return through the distance routine.
  if (potionEffectRenderer) StartRoutine(ReturnWhenFarAway());
  while (OnPlayersFloor()) co_await Bibloteka::Utils::GetDelay(kFloorCheck);
  Enable(meshRenderer, true);
  Enable(potionEffectRenderer, true);
  Enable(bagCollider, true);
}

engine::Routine MoneyBag::ReturnWhenFarAway() {
  while (distance < kFarAway) co_await engine::NextFrame{};
  Enable(potionEffectRenderer, true);
  Enable(bagCollider, true);
  if (auto* box = GetGameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  ShowObject(gg, true);
  GetGameObject().SetName(ReplaceAll(GetGameObject().Name(), kHiddenMark, "."));
}

engine::Routine MoneyBag::Unblock() {
  // The block runs on its own clock: a bag the player has moved 25 m away from after 10 s is shown
  // again, yet AcceptsPointer refuses it for another 30 s.
  co_await Bibloteka::Utils::GetDelay(kBlock);
  taken = false;
  Enable(bagCollider, true);
  Enable(potionEffectRenderer, true);
  GetGameObject().SetActive(true);
}

bool MoneyBag::OnPlayersFloor() const {
  const FloorManager* floors = FloorManager::Instance();
  // Without a floor manager this is false, so CoolDown does not wait at all.
  return floors && floors->GetPlayerFloor() == floors->GetFloor(GetTransform().Position());
}
