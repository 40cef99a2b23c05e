/*
 * Start fills in the objective, shows the banner and the group that fits the chosen match, and
 * then starts LoadLevel, which loads the level with its activation held back. The operation is
 * kept in async, where ClickToContinue finds it and releases it. What is shown and loaded comes
 * from GameSession, so the match must be chosen before this screen opens.
 */
#include "game/frontend/LoadingScene.h"

#include "engine/core/Report.h"

#include "game/common/GameConfig.h"
#include "game/common/GameSession.h"
#include "game/economy/AdsManager.h"
#include "game/frontend/LoadProgress.h"
#include "game/frontend/MyScenes.h"
#include "game/localization/ScriptLocalization.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

void LoadingScene::Awake() {
  if (engine::Button* button = continueButton.Get())
    button->onClick.AddListener(engine::Delegate<void()>::Bind<&LoadingScene::ClickToContinue>(this));
}

void LoadingScene::Start() {
  // The panel stays hidden while its text and group are set, so no half-filled objective is seen.
  Show(objectivesPanel, false);
  objective = ObjectiveText();
  if (engine::Text* text = objectivesMoneyBags.Get()) text->SetText(objective);
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBannerTop();
  ShowObjectiveGroup();
  Show(objectivesPanel, true);
  StartRoutine(LoadLevel());
}

void LoadingScene::OnDestroy() {
  // The ads manager outlives the scene; nothing is made for this while the scene goes.
  if (AdsManager::HasInstance()) AdsManager::Instance()->HideBanner();
}

std::string LoadingScene::ObjectiveText() {
  std::string text = ScriptLocalization::MoneyBagsToFind() + " ";
  // GetBagsToCollect is asked only about a difficulty that is a member of the enum; for another
  // value the text ends after the space.
  if (IsMember(GameSession::difficulty)) text += std::to_string(GameConfig::GetBagsToCollect(GameSession::difficulty));
  return text;
}

// The first match wins: Enemy::Dog in Mode::ENDLESS on Level::Hospital gives the dog group. A mode
// without a group of its own, such as PIXEL, leaves it to the map. The result is null when that
// group is not set.
engine::GameObject* LoadingScene::ChosenGroup() const {
  // The monster speaks before the mode, the mode before the map.
  if (GameSession::enemy == Enemy::Sandbox) return objectivesGroupSandbox.Get();
  if (GameSession::enemy == Enemy::Dog) return objectivesGroupDog.Get();
  if (GameSession::mode == Mode::ENDLESS) return objectivesGroupEndless.Get();
  if (GameSession::mode == Mode::HALLOWEEN) return objectivesGroupHalloween.Get();
  if (GameSession::level == Level::Hospital) return objectivesGroupHospital.Get();
  return objectivesGroupStandard.Get();
}

void LoadingScene::ShowObjectiveGroup() {
  // All groups are hidden first, so whatever the scene had switched on, at most one is left
  // showing.
  for (const auto* group : {&objectivesGroupStandard, &objectivesGroupHalloween, &objectivesGroupEndless,
                            &objectivesGroupHospital, &objectivesGroupDog, &objectivesGroupSandbox})
    Show(*group, false);
  if (engine::GameObject* chosen = ChosenGroup()) chosen->SetActive(true);
}

engine::Routine LoadingScene::LoadLevel() {
  // The name is used again after the waits below, so LevelScene must return text that outlives
  // this routine.
  const std::string_view level = MyScenes::LevelScene(GameSession::level);
  async = engine::SceneManager::LoadSceneAsync(level);
  async->SetAllowSceneActivation(false);
  // The button appears only after async is set and held, so a tap on it has an operation to
  // release.
  if (engine::Button* button = continueButton.Get()) button->GetGameObject().SetActive(true);
  while (!async->IsDone()) {
    // This screen has a bar but no percentage, hence the null label.
    AdvanceProgress(async->Progress(), lastProgress, image.Get(), nullptr);
    co_await engine::NextFrame();
  }
  if (async->Failed()) engine::Report("loading screen").Error("the level scene '{}' could not be loaded", level);
}

void LoadingScene::ClickToContinue() {
  if (GameSession::level == Level::FOREST) StartRoutine(LoadFactoryLater());
  // A second tap stops here, so the button, the text and the release are handled once.
  if (isLoading) return;
  if (engine::Button* button = continueButton.Get()) button->GetGameObject().SetActive(false);
  isLoading = true;
  if (engine::Text* text = pleaseWait.Get()) text->SetText(ScriptLocalization::PleaseWait());
  if (async) async->SetAllowSceneActivation(true);
}

engine::Routine LoadingScene::LoadFactoryLater() {
  co_await engine::WaitForSeconds(kForestToFactory);
  engine::SceneManager::LoadScene("Factory");
}
