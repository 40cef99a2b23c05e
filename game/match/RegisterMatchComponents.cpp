/*
 * Binds scene-file names to C++ types: each Register call ties a component name to a class, and
 * each chained Field ties a key to a member of that class. RegisterMatchComponents is the entry
 * point; it hands the same registry to three local groups and then to RegisterResultComponents for
 * the end of the match. The registry reference is the only thing the functions share.
 */
#include "game/match/RegisterMatchComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/match/Blink.h"
#include "game/match/ControllerPauseBridge.h"
#include "game/match/EndlessModeBagsCounter.h"
#include "game/match/FeedbackLabel.h"
#include "game/match/GameManager.h"
#include "game/match/GameSettings.h"
#include "game/match/HalloweenManager.h"
#include "game/match/HandleDynamicJoystickOptionChange.h"
#include "game/match/HideForHospital.h"
#include "game/match/HideWhenEnemyVision.h"
#include "game/match/HideWhenGamePaused.h"
#include "game/match/HudManager.h"
#include "game/match/MobileOnly.h"
#include "game/match/MonstersVoiceLabel.h"
#include "game/match/MouseManager.h"
#include "game/match/PCOnly.h"
#include "game/match/PauseManager.h"
#include "game/match/PlatformDependentActivation.h"
#include "game/match/PlayerManager.h"
#include "game/match/PlayerStateManager.h"
#include "game/match/RegisterResultComponents.h"
#include "game/match/ScreenFadeControl.h"
#include "game/match/ScreenFader.h"
#include "game/match/TouchInputStatus.h"
#include "game/match/ToviButton.h"
#include "game/match/TutorialManager.h"

namespace {

// PlayerManager and PlayerStateManager have no fields to fill: the first finds its objects by tag
// or type at run time, the second keeps no data of its own.
void RegisterPlayerAndPause(engine::ComponentRegistry& registry) {
  registry.Register<PlayerManager>("PlayerManager");
  // Field takes a pointer to a member, so whatever is listed must be accessible from this
  // function, as public members are; naming a private one would not compile.
  registry.Register<PauseManager>("PauseManager")
      .Field("pauseMenu", &PauseManager::pauseMenu)
      .Field("resumeButton", &PauseManager::resumeButton)
      .Field("menuButton", &PauseManager::menuButton);
  registry.Register<ControllerPauseBridge>("ControllerPauseBridge").Field("handler", &ControllerPauseBridge::handler);
  registry.Register<PlayerStateManager>("PlayerStateManager");
  registry.Register<MouseManager>("MouseManager");
  // Key and member name may differ: the key fadeMaterial fills fadeMaterialName. The string is
  // what scene files use, so a member can be renamed here without touching them, while a changed
  // string would no longer match.
  registry.Register<ScreenFader>("ScreenFader")
      .Field("fadeIn", &ScreenFader::fadeIn)
      .Field("fadeTime", &ScreenFader::fadeTime)
      .Field("fadeColor", &ScreenFader::fadeColor)
      .Field("fadeMaterial", &ScreenFader::fadeMaterialName)
      .Field("fixedDelta", &ScreenFader::fixedDelta);
  registry.Register<ScreenFadeControl>("ScreenFadeControl");
}

// Except for PlatformDependentActivation, the types of this group are bound by name alone and
// offer no field to the scene.
void RegisterLevelStart(engine::ComponentRegistry& registry) {
  registry.Register<GameSettings>("GameSettings");
  registry.Register<GameManager>("GameManager");
  registry.Register<HalloweenManager>("HalloweenManager");
  registry.Register<HideForHospital>("HideForHospital");
  registry.Register<MobileOnly>("MobileOnly");
  registry.Register<PCOnly>("PCOnly");
  registry.Register<PlatformDependentActivation>("PlatformDependentActivation")
      .Field("android", &PlatformDependentActivation::android);
}

void RegisterHud(engine::ComponentRegistry& registry) {
  registry.Register<FeedbackLabel>("FeedbackLabel")
      .Field("textField", &FeedbackLabel::textField)
      .Field("background", &FeedbackLabel::background);
  registry.Register<MonstersVoiceLabel>("MonstersVoiceLabel")
      .Field("textField", &MonstersVoiceLabel::textField)
      .Field("background", &MonstersVoiceLabel::background);
  registry.Register<EndlessModeBagsCounter>("EndlessModeBagsCounter");
  registry.Register<HideWhenEnemyVision>("HideWhenEnemyVision")
      .Field("imagesToHide", &HideWhenEnemyVision::imagesToHide)
      .Field("textToHide", &HideWhenEnemyVision::textToHide);
  registry.Register<HideWhenGamePaused>("HideWhenGamePaused")
      .Field("panel", &HideWhenGamePaused::panel)
      .Field("images", &HideWhenGamePaused::images)
      .Field("all", &HideWhenGamePaused::all)
      .Field("text", &HideWhenGamePaused::text);
  // The four keys match those of HideWhenGamePaused, yet each pointer names ToviButton's own
  // member. When such a block is copied, the class in the pointers has to change along with the
  // name.
  registry.Register<ToviButton>("ToviButton")
      .Field("panel", &ToviButton::panel)
      .Field("images", &ToviButton::images)
      .Field("all", &ToviButton::all)
      .Field("text", &ToviButton::text);
  registry.Register<TutorialManager>("TutorialManager")
      .Field("tovi", &TutorialManager::tovi)
      .Field("map", &TutorialManager::map)
      .Field("journal", &TutorialManager::journal)
      .Field("moveControls", &TutorialManager::moveControls)
      .Field("interaction", &TutorialManager::interaction)
      .Field("howManyTipsTutorialContain", &TutorialManager::howManyTipsTutorialContain)
      .Field("pauseButton", &TutorialManager::pauseButton)
      .Field("pauseImage", &TutorialManager::pauseImage)
      .Field("sprintButton", &TutorialManager::sprintButton);
  registry.Register<HudManager>("HudManager").Field("canvas", &HudManager::canvas);
  registry.Register<TouchInputStatus>("TouchInputStatus")
      .Field("joystick", &TouchInputStatus::joystick)
      .Field("touchpad", &TouchInputStatus::touchpad);
  registry.Register<HandleDynamicJoystickOptionChange>("HandleDynamicJoystickOptionChange")
      .Field("touchRegion", &HandleDynamicJoystickOptionChange::touchRegion);
  registry.Register<Blink>("Blink").Field("run", &Blink::run).Field("blinkingInterval", &Blink::blinkingInterval);
}

}  // namespace

// Each type is registered in one group only, so a new component belongs in exactly one of them;
// listing it in two would register it twice.
void RegisterMatchComponents(engine::ComponentRegistry& registry) {
  RegisterPlayerAndPause(registry);
  RegisterLevelStart(registry);
  RegisterHud(registry);
  RegisterResultComponents(registry);
}
