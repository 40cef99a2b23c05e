/*
 * Keeps two HUD counts up to date in different ways. The tovi message carries no number, so
 * UpdateTovis asks TovisManager for the current one, while the meat count lives here and moves by
 * one with each message.
 */
#include "game/abilities/TovisCounterLabel.h"

#include <string>

#include "game/abilities/TovisManager.h"
#include "game/common/Messenger.h"

void TovisCounterLabel::Start() {
  Messenger::AddObserver<&TovisCounterLabel::UpdateTovis>(Messages::UPDATE_TOVIS_COUNTER, this);
  Messenger::AddObserver<&TovisCounterLabel::MeatCollected>(Messages::MEAT_COLLECTED, this);
  Messenger::AddObserver<&TovisCounterLabel::MeatLeft>(Messages::MEAT_LEFT, this);
}

void TovisCounterLabel::OnDestroy() {
  // Each removal must name the same method and message as its registration in Start.
  Messenger::RemoveObserver<&TovisCounterLabel::UpdateTovis>(Messages::UPDATE_TOVIS_COUNTER, this);
  Messenger::RemoveObserver<&TovisCounterLabel::MeatCollected>(Messages::MEAT_COLLECTED, this);
  Messenger::RemoveObserver<&TovisCounterLabel::MeatLeft>(Messages::MEAT_LEFT, this);
}

void TovisCounterLabel::UpdateTovis() {
  TovisManager* tovis = TovisManager::Instance();
  // Without a manager the count reads as 0, which also shows the "more tovis" images.
  const int available = tovis ? tovis->GetAvailableTovis() : 0;
  if (engine::Text* label = labelTovis.Get()) label->SetText(std::to_string(available));
  if (engine::Image* image = addMoreTovisImage.Get()) image->SetEnabled(available == 0);
  if (engine::Image* image = addMoreTovisBackground.Get()) image->SetEnabled(available == 0);
}

void TovisCounterLabel::SetMeat(int count) {
  meatCounter = count;
  if (engine::Text* label = labelMeat.Get()) label->SetText(std::to_string(meatCounter));
}
