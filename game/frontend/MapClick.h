#pragma once
// A tile of the level choice's map pictures: a map's tile opens the single-map view on that
// map; the all-maps tile goes back to the paged list of every map, where the list's own choice
// holds again.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class MapClick : public engine::Component {
 public:
  std::string Levelname;  // the tile's map key
  int noid = 1;           // its picture number
  bool only = false;      // the tile that returns to all maps
  engine::Ref<engine::GameObject> NEW;        // carries the newLevel
  engine::Ref<engine::GameObject> menustore;  // carries the ChooseLevelManager
  engine::Ref<engine::GameObject> menu;
  engine::Ref<engine::GameObject> ALLmenu;
  engine::Ref<engine::GameObject> ddd;
  engine::Ref<engine::GameObject> buttons;
  engine::Ref<engine::Button> button;  // the button on this object when not set

  void Awake() override;
  void Clicked();
};
