#pragma once
// The level choice's single-map view: one map's picture with its padlock and a Play button.
// Every frame it tests the chosen map's lock and, once the map can be had, writes it into the
// session; the level choice's Play follows this view's map while it is open (onepicture).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class newLevel : public engine::Component {
 public:
  std::string nameee;  // the chosen map's key; empty after nullme
  int noid = 1;        // its picture, 1-based into mapss
  int Mapid = 0;       // its number once found unlocked; 0 after nullme
  engine::Ref<engine::Image> map;
  std::vector<std::string> mapss;  // sprite names
  engine::Ref<engine::GameObject> locked;
  engine::Ref<engine::GameObject> store;
  int pauseeee = 1;  // 0 stops game time, 1 runs it, anything else leaves it
  int allDonePrize = 0;
  std::vector<engine::Ref<engine::GameObject>> Prizeeee;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Text> mapName;  // the chosen map's name in the player's language

  void Awake() override;
  void Start() override;
  void Update() override;

  void Play();
  void nullme();
  void OPauseON() { pauseeee = 0; }
  void OPauseOFF() { pauseeee = 1; }
  void SetLevel();

  // The number the lock test gives an unlocked map; 0 for a locked or unknown key.
  int MapNumberOf(const std::string& key) const;

 private:
  engine::Routine ShowPrize();
};
