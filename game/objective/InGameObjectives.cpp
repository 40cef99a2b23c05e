/*
 * Caches the Text of its own object on waking, blanks it, then writes each OBJECTIVE message into
 * it; without a Text, updates do nothing.
 */
#include "game/objective/InGameObjectives.h"

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"

void InGameObjectives::Awake() {
  label_ = GetGameObject().GetComponent<engine::Text>();
  if (!label_) engine::Report(*this).Warning("the objective label has no text of its own to show");
  UpdateLabel("");
  subscriptions_.Add<&InGameObjectives::UpdateLabel>(Messages::OBJECTIVE, this);
}

void InGameObjectives::UpdateLabel(const std::string& text) {
  if (engine::Text* label = label_.Get()) label->SetText(text);
}
