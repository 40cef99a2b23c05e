/*
 * Decides, per call, whether the monster speaks, the player breathes and how fast the warning
 * blinks. The timers belong to the caller: `times` is passed by value but holds references, so
 * writing to it updates them.
 */
#include "game/monsters/MonsterVoice.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "game/match/Blink.h"
#include "game/monsters/FloorManager.h"

namespace {
constexpr double kBreathInterval = 2.0;
// s between the chase warning's blinks: faster while the monster is close.
constexpr float kCloseBlink = 0.25f;
constexpr float kFarBlink = 0.5f;
}  // namespace

void SpeakOnPlayersFloor(std::string_view group, float interval, engine::Transform& enemyT, engine::Transform& playerT,
                         MonsterVoiceTimes times) {
  FloorManager* floors = FloorManager::Instance();
  if (!floors || floors->GetFloor(enemyT.Position()) != floors->GetPlayerFloor()) return;
  const double now = engine::Time::RealtimeSinceStartup();
  auto& sounds = engine::Audio::Groups();
  // The timer stands still while the floors differ, so a monster that returns after a longer gap
  // speaks at once.
  if (now - times.lastMonsterSoundStart > interval) {
    sounds.PlayAt(group, enemyT);
    times.lastMonsterSoundStart = now;
  }
  const bool close = floors->IsEnemyClose();
  if (Blink* warning = Blink::Existing()) warning->blinkingInterval = close ? kCloseBlink : kFarBlink;
  if (close && now - times.lastBreathSoundStart > kBreathInterval) {
    sounds.PlayAt("breathe", playerT);
    times.lastBreathSoundStart = now;
  }
}
