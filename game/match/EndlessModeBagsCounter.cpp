/*
 * Counts MONEY_BAG_FOUND messages and rewrites the label after each one; outside the endless mode
 * the object switches itself off before subscribing, so it never starts counting.
 */
#include "game/match/EndlessModeBagsCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "game/common/GameSession.h"
#include "game/localization/ScriptLocalization.h"

void EndlessModeBagsCounter::Awake() {
  if (GameSession::mode != Mode::ENDLESS) {
    GetGameObject().SetActive(false);
    return;
  }
  text_ = GetGameObject().GetComponent<engine::Text>();
  if (!text_) engine::Report(*this).Warning("the endless bag counter has no text of its own to show");
  subscriptions_.Add<&EndlessModeBagsCounter::OnBagFound>(Messages::MONEY_BAG_FOUND, this);
  Refresh();
}

void EndlessModeBagsCounter::OnBagFound() {
  ++counter;
  Refresh();
}

void EndlessModeBagsCounter::Refresh() {
  // The label is optional: without one the count still goes up, unseen.
  if (engine::Text* text = text_.Get()) text->SetText(ScriptLocalization::CollectedBags() + " " + std::to_string(counter));
}
