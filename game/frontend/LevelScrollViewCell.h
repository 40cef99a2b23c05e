#pragma once
// One map of the level choice's list: its painted picture and its name in the player's
// language. The padlock, the price and the reason beside it are the ChoiceCellLock's.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelScrollViewCell : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> label;
  std::string elemName;  // the map's key

  void UpdateContent(std::string_view key);
  void Update() override;

  // The localisation term of a map's name, and its picture's sprite.
  static std::string NameTerm(std::string_view key);
  static std::string PictureOf(std::string_view key);

 private:
  std::string shownName_;
};
