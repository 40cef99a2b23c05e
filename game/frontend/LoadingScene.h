#pragma once
// The last screen before a match: it tells the objective of the chosen match, loads the
// level scene in the background with its activation held, and lets the level in only when
// the player taps continue.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LoadingScene : public engine::Component {
 public:
  static constexpr float kForestToFactory = 3.f;  // s after continue

  engine::Ref<engine::Image> image;  // progress fill
  float lastProgress = 0.f;
  std::string objective;
  engine::Ref<engine::Text> objectivesMoneyBags;
  engine::Ref<engine::GameObject> objectivesPanel;
  engine::Ref<engine::GameObject> objectivesGroupStandard;
  engine::Ref<engine::GameObject> objectivesGroupHalloween;
  engine::Ref<engine::GameObject> objectivesGroupEndless;
  engine::Ref<engine::GameObject> objectivesGroupHospital;
  engine::Ref<engine::GameObject> objectivesGroupDog;
  engine::Ref<engine::GameObject> objectivesGroupSandbox;
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::Text> pleaseWait;
  bool isLoading = false;
  std::shared_ptr<engine::AsyncOperation> async;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ClickToContinue();

  // "Money bags to find: 20"; no number for a difficulty outside the table.
  static std::string ObjectiveText();
  // The one objective group the chosen match shows.
  engine::GameObject* ChosenGroup() const;

 private:
  void ShowObjectiveGroup();
  engine::Routine LoadLevel();
  engine::Routine LoadFactoryLater();
};
