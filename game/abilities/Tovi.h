#pragma once
// A tovi lying in the map: a tap takes it (TOVI_FOUND). It is gone for the match, or in the
// endless mode hidden until it comes back.
#include "game/abilities/EndlessReturn.h"
#include "game/world/Interactable.h"

class Tovi : public Interactable {
 public:
  engine::Ref<engine::MeshRenderer> meshRenderer;  // its own, or its first child's, when unset
  engine::Ref<engine::Collider> toviCollider;      // its own when unset

  void Awake() override;
  void Clicked() override;
  bool AcceptsPointer() const override;

 private:
  EndlessReturn return_;
};
