/*
 * Lets the custom monster speak with the player's recording. Start finds the two places that
 * matter, the monster's raycast origin and the player's heart, and adds the recording to the sound
 * group; Activate opens the gate, and Update then passes everything to SpeakOnPlayersFloor each
 * frame.
 */
#include "game/monsters/EnemyCustomSounds.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "game/common/GameSession.h"
#include "game/match/PlayerManager.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/EnemyParent.h"
#include "game/monsters/MonsterVoice.h"
#include "game/monsters/PersistentCustomKrasueAudio.h"

namespace {
constexpr const char* kRecordedVariation = "customSound";
}

void EnemyCustomSounds::Register(engine::ComponentRegistry& registry) {
  registry.Register<EnemyCustomSounds>("EnemyCustomSounds")
      .Field("interval", &EnemyCustomSounds::interval)
      .Field("soundGroupName", &EnemyCustomSounds::soundGroupName);
}

void EnemyCustomSounds::Start() {
  // For any other monster both transforms stay unset and nothing is subscribed, so Update returns
  // at once.
  if (GameSession::enemy != Enemy::Custom) return;
  if (PlayerManager* players = PlayerManager::Instance())
    if (engine::GameObject* heart = players->Heart()) playerT = &heart->GetTransform();
  subscriptions_.Add<&EnemyCustomSounds::Activate>(Messages::MONSTER_ACTIVATED, this);
  EnemyManager* manager = EnemyManager::Instance();
  // EnemyManager switches the monsters on in its Awake, so a live one can be found by now.
  if (EnemyParent* monster = manager ? manager->CurrentEnemy() : nullptr) enemyT = monster->raycastOrigin;
  if (!enemyT) engine::Report("custom voice").Warning("no live monster to speak from; it stays silent");
  if (auto clip = PersistentCustomKrasueAudio::Recorded())
    engine::Audio::Groups().AddVariation(soundGroupName, kRecordedVariation, *clip, 1.f, 1);
}

void EnemyCustomSounds::Activate() { isActive = true; }

void EnemyCustomSounds::Update() {
  // Speaking needs the activation message as well as both ends of the distance; a missing one
  // means silence, not an error.
  if (!isActive || !enemyT || !playerT) return;
  SpeakOnPlayersFloor(soundGroupName, interval, *enemyT, *playerT, {lastMonsterSoundStart, lastBreathSoundStart});
}
