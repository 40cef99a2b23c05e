#pragma once
// A potion bottle standing in the map. Its kind (`id`) and colour come from the manager; a tap
// drinks it (POTION_CONSUMED with the kind). It is gone for the match, or in the endless mode
// hidden until it comes back.
#include "engine/core/Instantiate.h"
#include "game/abilities/EndlessReturn.h"
#include "game/world/Interactable.h"

class Potion : public Interactable {
 public:
  int id = 0;
  engine::PrefabRef projectile;  // the bottle's model, made as a child at start
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::Collider> potionCollider;
  bool isEndlessModeActive = false;

  void Start() override;
  void Update() override;
  void Clicked() override;
  bool AcceptsPointer() const override;
  void SetId(int kind) { id = kind; }

 private:
  engine::Ref<engine::MeshRenderer> ownRenderer_;  // holds the colour the manager gives
  EndlessReturn return_;
};
