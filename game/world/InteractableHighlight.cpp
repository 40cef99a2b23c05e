/*
 * Swaps a prop's shader by its distance to the player's heart. Start decides once whether the
 * highlight applies and remembers the original shader; Update then compares shader names, so it
 * sets a shader only when the prop enters or leaves reach.
 */
#include "game/world/InteractableHighlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "game/common/GameSession.h"
#include "game/match/PlayerManager.h"

// An empty name makes the next enabled prop's Start fill it in again.
void InteractableHighlight::ResetState() { highlightShader.clear(); }

void InteractableHighlight::Start() {
  highlightEnabled = GameSession::difficulty == Difficulty::Casual || GameSession::difficulty == Difficulty::Easy;
  if (!highlightEnabled) return;
  renderer_ = GetGameObject().GetComponent<engine::MeshRenderer>();
  if (!renderer_) {
    engine::Report(*this).Warning("has a highlight but no mesh renderer to outline");
    highlightEnabled = false;
    return;
  }
  material = &renderer_->GetMaterial();
  if (highlightShader.empty()) highlightShader = kHighlightShader;
  // Must be read before Update first swaps the shader, or there would be nothing to go back to.
  originalShader = material->ShaderName();
  if (PlayerManager* players = PlayerManager::Instance())
    if (engine::GameObject* heart = players->Heart()) playerHeart = &heart->GetTransform();
}

void InteractableHighlight::Update() {
  if (!highlightEnabled || !renderer_ || !playerHeart) return;
  material = &renderer_->GetMaterial();
  const float d2 = (GetTransform().Position() - playerHeart->Position()).SqrMagnitude();
  if (d2 < kReachSquared) {
    if (material->ShaderName() != highlightShader) material->SetShader(highlightShader);
    static const engine::PropertyId outlineWidth("_OutlineWidth");
    // At 5 m, d2 is 25 and the width (70 - 25) / 10000 = 0.0045.
    material->SetFloat(outlineWidth, (kReachSquared - d2) / 10000.f);
  } else if (material->ShaderName() != originalShader) {
    material->SetShader(originalShader);
  }
}
