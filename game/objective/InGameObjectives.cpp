#include "game/objective/InGameObjectives.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"

void InGameObjectives::Awake() {
  label_ = GetGameObject().GetComponent<engine::Text>();
  if (!label_) spdlog::warn("'{}': the objective label has no text of its own to show", GetGameObject().Name());
  UpdateLabel("");
  subscriptions_.Add<&InGameObjectives::UpdateLabel>(Messages::OBJECTIVE, this);
}

void InGameObjectives::UpdateLabel(const std::string& text) {
  if (engine::Text* label = label_.Get()) label->SetText(text);
}
