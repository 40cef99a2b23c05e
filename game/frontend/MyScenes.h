#pragma once
// The scenes loaded by name. A map's level scene is named after its Level member.
#include <string_view>

#include "game/common/Level.h"

class MyScenes {
 public:
  MyScenes() = delete;

  static constexpr std::string_view MENU = "Menu";
  static constexpr std::string_view INTRO = "Intro";
  static constexpr std::string_view LOADING = "Loading";
  static constexpr std::string_view MENU_LOADER = "MenuLoader";
  static constexpr std::string_view OUTRO = "Outro";
  static constexpr std::string_view WIN = "Win";
  static constexpr std::string_view INTERSTITIAL_AD = "PostGameAd";
  static constexpr std::string_view GAME_OVER = "Over";
  static constexpr std::string_view MANSION = "Mansion";

  static constexpr std::string_view LevelScene(Level level) { return EnumName(level); }
};
