#pragma once
// The win screen's line on where and how the match was played: the mode, the difficulty where
// it matters, the double-enemy mode, and the map the player picked, which its own label shows
// after "Location: " on the first line.
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/common/CustomSingleton.h"
#include "game/common/Level2.h"

class ScoreDetails : public CustomSingleton<ScoreDetails> {
 public:
  engine::Ref<engine::Text> text;      // its own text when unset
  engine::Ref<engine::Text> location;  // the map's name

  void Awake() override;
  void Start() override;
  void Update() override;

  // The name shown for a map; nothing for the maps whose label stays as it is.
  static std::optional<std::string_view> DisplayName(Level2 level);

 private:
  // However wide the language makes "Location: ", the name follows it.
  void PlaceLocation(const engine::Text& details);
};
