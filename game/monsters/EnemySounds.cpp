/*
 * Picks a sound group and an interval by the object's name at creation, then hands both to
 * SpeakOnPlayersFloor each frame once MONSTER_ACTIVATED has set isActive. Start finds the player's
 * heart, without which Update stays silent, unless the recorded voice takes over and this
 * component switches itself off. GHOST_VISION changes the reach of the audio source and starts or
 * stops the group at once.
 */
#include "game/monsters/EnemySounds.h"

#include <array>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "game/common/GameSession.h"
#include "game/match/PlayerManager.h"
#include "game/monsters/EnemyCustomSounds.h"
#include "game/monsters/MonsterVoice.h"
#include "game/monsters/PersistentCustomKrasueAudio.h"

namespace {

constexpr float kHeardFromAnywhere = 1000.f;  // metres, during the monster view
constexpr float kHeardNearby = 17.f;

struct NamedVoice {
  std::string_view objectName;
  std::string_view group;
  float interval;
};

// The shared voice of the monsters that have none of their own.
constexpr std::string_view kCommon = "Charlie";

// Names must match exactly, case included, as "lady" and "Doctor" show, and the first match wins.
// Enemy_Charlie speaks from the common group too, but every 12 seconds instead of 4.2.
constexpr auto kVoices = std::to_array<NamedVoice>({
    {"Enemy_Krasue", "mmm", 6.2f},       {"Enemy_Charlie", "Charlie", 12.f}, {"Enemy_Dog", "Dog", 4.2f},
    {"Enemy_skeleton", kCommon, 4.2f},   {"Enemy_Witch", "Witch", 4.2f},     {"Enemy_Sorcerer", kCommon, 4.2f},
    {"Enemy_GhostWhite", kCommon, 4.2f}, {"Enemy_Scarecrow", kCommon, 4.2f}, {"Enemy_Scorpion", kCommon, 4.2f},
    {"Enemy_Demon", kCommon, 4.2f},      {"Enemy_Rat", kCommon, 4.2f},       {"Enemy_Freak", kCommon, 4.2f},
    {"Enemy_Tovi", kCommon, 4.2f},       {"lady", kCommon, 4.2f},            {"Doctor", kCommon, 4.2f},
    {"Enemy_K1", kCommon, 4.2f},         {"Enemy_K2", kCommon, 4.2f},        {"Enemy_C1", kCommon, 4.2f},
    {"Enemy_D1", kCommon, 4.2f},         {"Enemy_K3", kCommon, 4.2f},        {"Enemy_C2", kCommon, 4.2f},
    {"Enemy_K4", kCommon, 4.2f},         {"Enemy_C3", kCommon, 4.2f},        {"Enemy_D2", kCommon, 4.2f},
    {"Enemy_K5", kCommon, 4.2f},         {"Enemy_C4", kCommon, 4.2f},        {"Enemy_K6", kCommon, 4.2f},
    {"Enemy_D3", kCommon, 4.2f},         {"Enemy_C5", kCommon, 4.2f},        {"Enemy_K7", kCommon, 4.2f},
    {"Enemy_C6", kCommon, 4.2f},         {"Enemy_K8", kCommon, 4.2f},        {"Enemy_K9", kCommon, 4.2f},
    {"Enemy_D4", kCommon, 4.2f},         {"Enemy_C7", kCommon, 4.2f},
});

}  // namespace

void EnemySounds::Register(engine::ComponentRegistry& registry) {
  registry.Register<EnemySounds>("EnemySounds")
      .Field("soundVariationName", &EnemySounds::soundVariationName)
      .Field("interval", &EnemySounds::interval)
      .Field("enemyCustomSounds", &EnemySounds::enemyCustomSounds)
      .Field("enemyT", &EnemySounds::enemyT);
}

void EnemySounds::Awake() {
  subscriptions_.Add<&EnemySounds::Activate>(Messages::MONSTER_ACTIVATED, this);
  subscriptions_.Add<&EnemySounds::EnemyVision>(Messages::GHOST_VISION, this);
  ChooseVoiceByName();
}

// An object that the table does not list keeps the group and interval it already has.
void EnemySounds::ChooseVoiceByName() {
  const std::string& name = GetGameObject().Name();
  for (const NamedVoice& voice : kVoices) {
    if (voice.objectName != name) continue;
    soundVariationName = voice.group;
    interval = voice.interval;
    return;
  }
}

// Handing over needs three things: the custom monster, a recording and the component that plays
// it. The early return skips the search for playerT, so enabling this component again would not be
// enough to make it speak. When only the component is lacking, a warning is logged and the
// built-in voice goes on.
void EnemySounds::Start() {
  if (GameSession::enemy == Enemy::Custom && PersistentCustomKrasueAudio::Recorded()) {
    if (EnemyCustomSounds* custom = enemyCustomSounds.Get()) {
      custom->SetEnabled(true);
      SetEnabled(false);
      return;
    }
    engine::Report(*this).Warning("no custom voice component; it keeps its own voice");
  }
  if (PlayerManager* players = PlayerManager::Instance())
    if (engine::GameObject* heart = players->Heart()) playerT = &heart->GetTransform();
}

void EnemySounds::Activate() { isActive = true; }

void EnemySounds::Update() {
  if (!isActive || !enemyT || !playerT) return;
  SpeakOnPlayersFloor(soundVariationName, interval, *enemyT, *playerT, {lastMonsterSoundStart, lastBreathSoundStart});
}

// Switching on raises the reach to 1000 m and plays a line without waiting for the interval.
// Switching off brings it back to 17 m and stops the group by its name, not by this monster.
void EnemySounds::EnemyVision(bool on) {
  // Disabled means the recorded voice speaks for this monster; it must not be joined by this one.
  if (!isActive || !Enabled()) return;
  auto* source = GetGameObject().GetComponent<engine::AudioSource>();
  if (source) source->maxDistance = on ? kHeardFromAnywhere : kHeardNearby;
  if (!on) {
    engine::Audio::Groups().StopGroup(soundVariationName);
  } else if (enemyT) {
    engine::Audio::Groups().PlayAt(soundVariationName, *enemyT);
  }
}
