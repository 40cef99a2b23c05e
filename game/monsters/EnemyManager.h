#pragma once
// Decides, as a level starts, which of the scene's monsters, player bodies and voices are live
// for the chosen match: the monster object(s) of GameSession.enemy, the body and voice of
// GameSession.chchchc, the monster's own voice, and the first- or third-person rig.
// Everything it does not choose stays switched off for the level.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/common/CustomSingleton.h"

namespace engine {
class ComponentRegistry;
}

class EnemyParent;

// The monster objects, one field each.
#define HORROR_MONSTER_OBJECTS(X)                                                                                \
  X(krasue) X(charlie) X(dog) X(sceleton) X(witch) X(Sorcerer) X(Ghostw) X(Scarecrow) X(Scorpion) X(Demon) X(Rats) \
  X(Freak) X(Tovi) X(Lady) X(doctor) X(Enemy_K1) X(Enemy_K2) X(Enemy_C1) X(Enemy_D1) X(Enemy_K3) X(Enemy_C2)      \
  X(Enemy_K4) X(Enemy_C3) X(Enemy_D2) X(Enemy_K5) X(Enemy_C4) X(Enemy_K6) X(Enemy_D3) X(Enemy_C5) X(Enemy_K7)     \
  X(Enemy_C6) X(Enemy_K8) X(Enemy_K9) X(Enemy_D4) X(Enemy_C7)

// The player's voice sets, eight clips or more each.
#define HORROR_VOICE_SETS(X)                                                                                      \
  X(aud) X(cat) X(knight) X(soldier) X(woriar) X(craft) X(charly) X(kraser) X(Character1) X(Character2)           \
  X(Character3) X(Character4) X(Character5) X(Character6) X(Character7) X(Character8) X(Character9) X(Character10) \
  X(Character11)

class EnemyManager : public CustomSingleton<EnemyManager> {
 public:
  using Clips = std::vector<std::optional<engine::AudioClip>>;
  using Objects = std::vector<engine::Ref<engine::GameObject>>;
  using Sources = std::vector<engine::Ref<engine::AudioSource>>;

  engine::Ref<EnemyParent> currentMonster;
#define HORROR_DECLARE_OBJECT(name) engine::Ref<engine::GameObject> name;
  HORROR_MONSTER_OBJECTS(HORROR_DECLARE_OBJECT)
#undef HORROR_DECLARE_OBJECT
  engine::Ref<engine::GameObject> girl;
  engine::Ref<engine::GameObject> boy;
  engine::Ref<engine::GameObject> girl2;
  engine::Ref<engine::GameObject> boy2;
#define HORROR_DECLARE_CLIPS(name) Clips name;
  HORROR_VOICE_SETS(HORROR_DECLARE_CLIPS)
#undef HORROR_DECLARE_CLIPS
  Sources sours;  // the player's eight speaking sources
  engine::Ref<engine::GameObject> Mainplayers;  // the first-person rig
  Objects players;   // third-person bodies by index
  Objects players2;  // their second bodies
  Objects enemysound;
  Objects enemysound2;
  Clips ENE;   // monster voices, by the monster's row
  Clips ENE2;  // the second voices of the later monsters
  Sources disaple;
  bool prison = false;

  void Awake() override;  // the whole set-up
  void Update() override;

  // The live monster's controller: the cached one, or else the first the scene holds (in the
  // double and triple modes whichever comes first). Null when no monster is live (Sandbox).
  EnemyParent* CurrentEnemy();

  // Steps of the set-up: the player's body and voices, the monster's voice.
  void ch();
  void ch2();

  static void Register(engine::ComponentRegistry& registry);

 private:
  void ApplyPrisonOverride() const;
  void ApplyCameraView(bool afterReset);
  void SwitchOnMonsters();
  void SwitchOnBody(size_t index);
  void ApplyVoices(const Clips& set);
  engine::Routine ResetView();
};
