#pragma once
// The results' best-time panel: this match's time and the best escape time of the same map and
// difficulty, with a new best recorded a second after the panel opens. The table holds one
// slot per (map, difficulty) in "/savedGameT.gd". It is the only owner of these per-map times;
// the win screen's own best time (Score) is a different record, kept for the Mansion only.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/common/CustomSingleton.h"
#include "game/common/Difficulty.h"

class Newscore : public CustomSingleton<Newscore> {
 public:
  static constexpr const char* kSaveFile = "/savedGameT.gd";
  static constexpr float kNoTime = 90000.f;
  static constexpr int kSlots = 125;  // 25 maps, 5 difficulties

  std::vector<float> days = std::vector<float>(kSlots, kNoTime);  // seconds per slot
  int lvl = 0;    // difficulty number of this match, 1 to 5
  int final = 0;  // slot of this match
  std::string time;
  float realtime = 0.f;
  engine::Ref<engine::Text> scorenumper;
  engine::Ref<engine::Text> bestscorenumber;
  std::vector<engine::Ref<engine::GameObject>> back;  // background per map, entry N - 1 for map N

  void Start() override;
  void Update() override;

  void Load2();
  void Save2();

  // Casual 1, Easy 2, Hard 3, Nightmare 4, Normal 5: Normal takes the fifth slot of a map.
  static int DifficultyNumber(Difficulty difficulty);
  // 5 x (map - 1) + (difficulty - 1); nothing outside maps 1 to 25 and difficulties 1 to 5.
  static std::optional<int> Slot(int map, int difficulty);
  static std::string BestTimeText(float seconds);

  // The slot this panel records into; nothing when no numbered map was played in this run.
  std::optional<int> RecordSlot() const;

 private:
  engine::Routine RecordAfterASecond();
  void first();
  void test();
  void choseback();
  // A table of kSlots times, each a time or kNoTime; what else `table` holds is reported and mended.
  static std::vector<float> Mended(std::vector<float> table, const char* from);
};
