/*
 * Keeps the player's stock of meat: MEAT_COLLECTED adds one, and LeaveMeat spends one on a new
 * piece pushed along the player's forward direction. Start has to find the thrower first, because
 * no piece is thrown while playerT is unset. The throw sound follows from a routine of its own.
 */
#include "game/world/MeatManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/localization/ScriptLocalization.h"
#include "game/match/PlayedView.h"
#include "game/match/PlayerManager.h"

void MeatManager::Register(engine::ComponentRegistry& registry) {
  registry.Register<MeatManager>("MeatManager").Field("meat", &MeatManager::meat);
}

void MeatManager::Start() {
  if (GameSession::enemy == Enemy::Dog)
    subscriptions_.Add<&MeatManager::CollectMeat>(Messages::MEAT_COLLECTED, this);
  // The third-person view finds its thrower by the lower-case tag "player", the other views ask
  // PlayerManager. If neither gives one, playerT stays unset and LeaveMeat does nothing.
  engine::GameObject* thrower = nullptr;
  if (PlayedView() == cam::third) {
    thrower = engine::GameObject::FindWithTag("player");
  } else if (PlayerManager* players = PlayerManager::Instance()) {
    thrower = players->Player();
  }
  if (thrower) playerT = &thrower->GetTransform();
}

void MeatManager::CollectMeat() {
  ++meatCounter;
  // Later pieces only raise the counter; the hint about the button is posted once per manager.
  if (!firstTime) return;
  firstTime = false;
  Messenger::Post(Messages::FEEDBACK_LABEL, ScriptLocalization::PressTheMeatButton());
}

void MeatManager::LeaveMeat() {
  if (meatCounter <= 0 || !playerT || !meat.IsSet()) return;
  const engine::Vector3 forward = playerT->Forward();
  // One metre ahead and one up: a player at (2, 0, 3) facing (0, 0, 1) gets the piece at (2, 1,
  // 4). A prefab without a Rigidbody appears there unpushed and still costs a piece.
  engine::GameObject& piece =
      engine::Instantiate(meat, playerT->Position() + forward + engine::Vector3{0.f, 1.f, 0.f}, engine::Quaternion::Identity());
  if (auto* body = piece.GetComponent<engine::Rigidbody>()) body->AddForce(forward * kThrowForce);
  --meatCounter;
  Messenger::Post(Messages::MEAT_LEFT);
  StartRoutine(ThrowSound());
}

engine::Routine MeatManager::ThrowSound() {
  // The sound comes 0.4 s after the throw and plays at the manager's own position, not at the
  // piece's.
  co_await engine::WaitForSeconds{0.4f};
  engine::Audio::Groups().PlayAt("DogFx", GetTransform(), 1.f, "meatThrow");
}
