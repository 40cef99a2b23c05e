/*
 * Puts the monster components into the registry under the names by which scene files ask for them.
 * A class with settings of its own does this in its static Register, which keeps its field names
 * beside its fields; the others are registered here by name alone.
 */
#include "game/monsters/RegisterMonsterComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/monsters/BloodDecalAnimator.h"
#include "game/monsters/BloodEffectSettings.h"
#include "game/monsters/BloodHitSpawner.h"
#include "game/monsters/CharlieManager.h"
#include "game/monsters/CharliePortal.h"
#include "game/monsters/CustomKrasue.h"
#include "game/monsters/CustomKrasueAudio.h"
#include "game/monsters/CustomKrasueFace.h"
#include "game/monsters/DogManager.h"
#include "game/monsters/EnemyCameraSettings.h"
#include "game/monsters/EnemyCustomSounds.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/EnemySounds.h"
#include "game/monsters/EventsManager.h"
#include "game/monsters/FloorManager.h"
#include "game/monsters/ForceKrasueJawToShut.h"
#include "game/monsters/KrasueManager.h"
#include "game/monsters/NavAgent.h"
#include "game/monsters/Patrol.h"
#include "game/monsters/PersistentCustomKrasueAudio.h"
#include "game/monsters/RotateAccordingToNavmeshCurvature.h"
#include "game/monsters/RunningPumpkinFSM.h"
#include "game/monsters/TestNavmeshDestinations.h"
#include "game/monsters/blood.h"

void RegisterMonsterComponents(engine::ComponentRegistry& registry) {
  FloorManager::Register(registry);
  // HuntingMonster itself is not in this list: a scene names a concrete monster built on it, such
  // as this one.
  KrasueManager::Register(registry);
  CharlieManager::Register(registry);
  CharliePortal::Register(registry);
  DogManager::Register(registry);
  RunningPumpkinFSM::Register(registry);
  CustomKrasue::Register(registry);
  CustomKrasueAudio::Register(registry);
  CustomKrasueFace::Register(registry);
  // Registered by name only, so a scene can attach it but has no fields to set on it. The name is
  // what scene files hold, so changing it means changing them too.
  registry.Register<ForceKrasueJawToShut>("ForceKrasueJawToShut");
  // Brings the fields "target" and "_nodes", which a scene may fill.
  NavAgent::Register(registry);
  registry.Register<Patrol>("Patrol");
  RotateAccordingToNavmeshCurvature::Register(registry);
  registry.Register<TestNavmeshDestinations>("TestNavmeshDestinations");
  BloodHitSpawner::Register(registry);
  BloodDecalAnimator::Register(registry);
  BloodEffectSettings::Register(registry);
  registry.Register<blood>("blood");
  EnemyManager::Register(registry);
  EnemyCameraSettings::Register(registry);
  EnemySounds::Register(registry);
  EnemyCustomSounds::Register(registry);
  EventsManager::Register(registry);
  registry.Register<PersistentCustomKrasueAudio>("PersistentCustomKrasueAudio");
}
