/*
 * Turns a map key into a picture and a translated name. UpdateContent sets the key and the
 * picture, then runs Update at once so that the label is right without waiting for a frame.
 */
#include "game/frontend/LevelScrollViewCell.h"

#include "game/localization/ScriptLocalization.h"

std::string LevelScrollViewCell::NameTerm(std::string_view key) { return "LevelName" + std::string(key); }

std::string LevelScrollViewCell::PictureOf(std::string_view key) { return "map_" + std::string(key); }

void LevelScrollViewCell::UpdateContent(std::string_view key) {
  elemName = std::string(key);
  if (engine::Image* picture = image.Get()) picture->SetSprite(PictureOf(key));
  // Forgetting the last name makes Update write the label again for the new key.
  shownName_.clear();
  Update();
}

// Read every frame, so a change of language re-labels the list at once.
void LevelScrollViewCell::Update() {
  engine::Text* text = label.Get();
  if (!text || elemName.empty()) return;
  std::string name = ScriptLocalization::Get(NameTerm(elemName));
  // The label is touched only when the translated name differs from the one shown.
  if (name == shownName_) return;
  text->SetText(name);
  shownName_ = std::move(name);
}
