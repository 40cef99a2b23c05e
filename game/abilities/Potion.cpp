/*
 * Makes the bottle's visible model from a prefab at Start, keeps its material equal to that of the
 * bottle's own renderer, and handles the tap. The manager paints the bottle object, not the model,
 * so Update carries the colour over whichever of the two starts first. A tap posts the kind to
 * PotionEffectManager; the bottle is then switched off or handed to EndlessReturn.
 */
#include "game/abilities/Potion.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"

namespace {

constexpr engine::Vector3 kModelOffset{0.f, -0.2241f, -0.0014f};

}  // namespace

void Potion::Start() {
  ownRenderer_ = GetGameObject().GetComponent<engine::MeshRenderer>();
  if (GameSession::mode == Mode::ENDLESS) {
    isEndlessModeActive = true;
    potionCollider = GetGameObject().GetComponent<engine::Collider>();
  }
  if (projectile.IsSet()) {
    engine::GameObject& model = engine::Instantiate(projectile, GetTransform().Position(), GetTransform().Rotation());
    model.GetTransform().SetParent(&GetTransform(), true);
    model.GetTransform().SetLocalPosition(kModelOffset);
    meshRenderer = model.GetComponentInChildren<engine::MeshRenderer>(true);
  }
  // Comes after the model is made, because meshRenderer may only now point at the model's
  // renderer.
  return_.renderer = meshRenderer;
  return_.collider = potionCollider;
}

void Potion::Update() {
  engine::MeshRenderer* own = ownRenderer_.Get();
  engine::MeshRenderer* model = meshRenderer.Get();
  if (own && model && model->SharedMaterial() != own->SharedMaterial()) model->SetSharedMaterial(own->SharedMaterial());
}

bool Potion::AcceptsPointer() const {
  // EndlessReturn switches the collider off while the bottle is hidden, so it takes no taps then;
  // a bottle with no collider set accepts them.
  const engine::Collider* collider = potionCollider.Get();
  return !collider || collider->Enabled();
}

void Potion::Clicked() {
  Messenger::Post(Messages::POTION_CONSUMED, id);
  engine::Audio::Groups().PlayAt("fx", GetTransform(), 1.f, "gulp");
  InteractionEnd();
  if (isEndlessModeActive) {
    StartRoutine(return_.ComeBack(GetTransform(), true));
  } else {
    GetGameObject().SetActive(false);
  }
}
