#include "game/match/EndlessModeBagsCounter.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "game/common/GameSession.h"
#include "game/localization/ScriptLocalization.h"

void EndlessModeBagsCounter::Awake() {
  if (GameSession::mode != Mode::ENDLESS) {
    GetGameObject().SetActive(false);
    return;
  }
  text_ = GetGameObject().GetComponent<engine::Text>();
  if (!text_) spdlog::warn("'{}': the endless bag counter has no text of its own to show", GetGameObject().Name());
  subscriptions_.Add<&EndlessModeBagsCounter::OnBagFound>(Messages::MONEY_BAG_FOUND, this);
  Refresh();
}

void EndlessModeBagsCounter::OnBagFound() {
  ++counter;
  Refresh();
}

void EndlessModeBagsCounter::Refresh() {
  if (engine::Text* text = text_.Get()) text->SetText(ScriptLocalization::CollectedBags() + " " + std::to_string(counter));
}
