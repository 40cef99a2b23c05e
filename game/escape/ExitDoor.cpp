/*
 * Runs a level's exit from the first tap to the next scene. Update keeps the distance, the radar
 * objects and the exit sign current, and a tap is then answered with a message or an escape. An
 * escape sets escaped_, publishes the result in the session and hands over to a routine that
 * stores the rewards, fades and loads. The bag manager decides whether the door may open, both for
 * the sign and for the tap.
 */
#include "game/escape/ExitDoor.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Find.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StoreCommit.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/escape/EscapeRewards.h"
#include "game/frontend/MyScenes.h"
#include "game/localization/ScriptLocalization.h"
#include "game/match/ScreenFader.h"
#include "game/objective/MoneyBagsManager.h"

namespace {

void StoreFlags(const std::vector<std::string_view>& keys) {
  for (std::string_view key : keys) engine::PlayerPrefs::SetInt(key, 1);
}

// The monsters with a story ending of their own, in the standard mode.
bool HasOutro() {
  // Read from the live session, so the answer belongs to the moment of the call.
  const Enemy enemy = GameSession::enemy;
  return GameSession::mode == Mode::STANDARD && (enemy == Enemy::Krasue || enemy == Enemy::Charlie || enemy == Enemy::Dog);
}

}  // namespace

void ExitDoor::Register(engine::ComponentRegistry& registry) {
  registry.Register<ExitDoor>("ExitDoor")
      .Field("dist", &ExitDoor::dist)
      .Field("openwin", &ExitDoor::openwin)
      .Field("hideradar", &ExitDoor::hideradar)
      .Field("loctable", &ExitDoor::loctable)
      .Field("prison", &ExitDoor::prison);
}

void ExitDoor::Awake() {
  radar = 0;
  radarr = engine::GameObject::Find("Radar");
  player = engine::GameObject::FindWithTag("Player");
  // Read once, so a later change of the preference does not reach this door. Without the key,
  // radar stays 0 and the markers are not switched on here.
  if (engine::PlayerPrefs::HasKey("Radar")) radar = engine::PlayerPrefs::GetInt("Radar");
  subscriptions_.Add<&ExitDoor::InputOn>(Messages::INPUT_ON, this);
  subscriptions_.Add<&ExitDoor::InputOff>(Messages::INPUT_OFF, this);
}

void ExitDoor::Update() {
  // Only ever set, not cleared: LeaveLevel relies on it to decide about the vehicle keys.
  if (EarnsVehicleUnlocks(GameSession::difficulty)) YESOPENCAR = true;
  if (GameSession::difficulty == Difficulty::Nightmare) {
    if (engine::GameObject* shown = radarr.Get()) shown->SetActive(false);
    if (engine::GameObject* hidden = hideradar.Get()) hidden->SetActive(true);
  }
  if (radar == 1)
    for (const auto& marker : loctable)
      if (engine::GameObject* go = marker.Get()) go->SetActive(true);
  // Without a player the distance keeps its last value, at first infinity, which AcceptsPointer
  // refuses.
  if (engine::GameObject* body = player.Get())
    distance = engine::Vector3::Distance(body->GetTransform().Position(), GetTransform().Position());
  if (ExitMayBeUsed())
    if (engine::GameObject* sign = openwin.Get()) sign->SetActive(true);
}

void ExitDoor::Clicked() {
  if (prison) {
    InteractionEnd();
    // Takes the load's result, so after a failed load another tap can try again.
    if (!escaped_) escaped_ = engine::SceneManager::LoadScene(MyScenes::MENU_LOADER);
    return;
  }
  StandardDoor();
  InteractionEnd();
}

void ExitDoor::StandardDoor() {
  // A second tap, or the other route of the same touch, finds the escape already under way.
  if (escaped_) return;
  // Tested before the bags, so reaching the target does not open the door in endless mode.
  if (GameSession::mode == Mode::ENDLESS) {
    Messenger::Post(Messages::FEEDBACK_LABEL, ScriptLocalization::ExitDoorEndless());
  } else if (ExitMayBeUsed()) {
    Escape();
  } else {
    Messenger::Post(Messages::FEEDBACK_LABEL, GameSession::mode == Mode::HALLOWEEN
                                                  ? ScriptLocalization::QuitConditionHalloween()
                                                  : ScriptLocalization::QuitCondition());
  }
}

bool ExitDoor::ExitMayBeUsed() {
  const MoneyBagsManager* bags = MoneyBagsManager::Existing();
  // Update asks this every frame, so the warning is limited to once.
  if (!bags) engine::Report(*this).Once("bags").Warning("the level has no MoneyBagsManager, so the door stays shut");
  return bags && bags->CanEscape();
}

void ExitDoor::Escape() {
  // Set before anything else, so a tap arriving during the messages or the fade finds the escape
  // already taken.
  escaped_ = true;
  // The escape's one time, in the whole seconds every label, best time and report shows, so
  // none of them rounds it another way.
  GameSession::gameDuration = std::floor(static_cast<float>(engine::Time::TimeSinceLevelLoad()));
  // Duration and win are set before WIN goes out, so its listeners find the finished result.
  GameSession::levelWon = true;
  Messenger::Post(Messages::WIN);
  StartRoutine(LeaveLevel());
}

engine::Routine ExitDoor::LeaveLevel() {
  // A copy taken before the first wait; both sets of keys below are worked out from it.
  const EscapeSummary escape = EscapeSummary::OfSession();
  {
    const engine::StoreCommit escapeKeys;  // closed before the first wait: it must not span frames
    if (YESOPENCAR) StoreFlags(VehicleUnlockKeys(escape));
    StoreFlags(EscapeTaskKeys(escape));
  }
  // Two waits of 2 s each put the scene change about 4 s after the escape.
  co_await engine::WaitForSeconds(kFadeDelay);
  if (ScreenFader* fader = ScreenFader::Instance()) fader->fadeIn = false;
  co_await engine::WaitForSeconds(kFadeHold);
  // HasOutro is asked only now, so the session's mode and enemy must survive the waits.
  engine::SceneManager::LoadScene(HasOutro() ? MyScenes::OUTRO : MyScenes::INTERSTITIAL_AD);
}
