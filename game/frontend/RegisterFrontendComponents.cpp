/*
 * Enters the front end's component types in the engine's registry, each under a string name with
 * string keys for the members that can be set by name. One public function calls a private helper
 * for each area, and every helper works only on the registry it is given. Names and keys are
 * spelled like the C++ declarations, but the compiler does not compare the two, so a renamed
 * member keeps its old key until the string is changed as well.
 */
#include "game/frontend/RegisterFrontendComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/frontend/ChoiceCellLock.h"
#include "game/frontend/ChooseLevelManager.h"
#include "game/frontend/ChooseLevelToggle.h"
#include "game/frontend/FrameRate.h"
#include "game/frontend/GDPRConsent.h"
#include "game/frontend/GDPRUrls.h"
#include "game/frontend/LanguageChooser.h"
#include "game/frontend/LevelLoadedCustomEvent.h"
#include "game/frontend/LevelScrollInit.h"
#include "game/frontend/LevelScrollViewCell.h"
#include "game/frontend/LoadMenu.h"
#include "game/frontend/LoadQuitScene.h"
#include "game/frontend/LoadScene.h"
#include "game/frontend/LoadingScene.h"
#include "game/frontend/MapClick.h"
#include "game/frontend/MenuContentWindow.h"
#include "game/frontend/MenuTotalCoinsLabel.h"
#include "game/frontend/MenuWindowButton.h"
#include "game/frontend/OptionsBrightness.h"
#include "game/frontend/OptionsDynamicJoystick.h"
#include "game/frontend/OptionsMusic.h"
#include "game/frontend/OptionsSensitivity.h"
#include "game/frontend/OptionsSounds.h"
#include "game/frontend/PostGameAd.h"
#include "game/frontend/PrivacyPolicy.h"
#include "game/frontend/Quit.h"
#include "game/frontend/Restart.h"
#include "game/frontend/SetDifficulty.h"
#include "game/frontend/newLevel.h"
#include "game/frontend/SocialPage.h"
#include "game/frontend/TimedLoadBar.h"
#include "game/frontend/TipsManager.h"
#include "game/frontend/WhatsNewLog.h"

namespace {

void RegisterLoadingScreens(engine::ComponentRegistry& registry) {
  // Field calls chain onto the Register call before them, so a key belongs to that one type;
  // LoadMenu and LoadingScene can each have an "image".
  registry.Register<LoadMenu>("LoadMenu").Field("label", &LoadMenu::label).Field("image", &LoadMenu::image);
  // The objectivesGroup keys differ only in their endings. A key paired with a neighbour's pointer
  // could still compile, so check both halves of a line when adding a group.
  registry.Register<LoadingScene>("LoadingScene")
      .Field("image", &LoadingScene::image)
      .Field("objectivesMoneyBags", &LoadingScene::objectivesMoneyBags)
      .Field("objectivesPanel", &LoadingScene::objectivesPanel)
      .Field("objectivesGroupStandard", &LoadingScene::objectivesGroupStandard)
      .Field("objectivesGroupHalloween", &LoadingScene::objectivesGroupHalloween)
      .Field("objectivesGroupEndless", &LoadingScene::objectivesGroupEndless)
      .Field("objectivesGroupHospital", &LoadingScene::objectivesGroupHospital)
      .Field("objectivesGroupDog", &LoadingScene::objectivesGroupDog)
      .Field("objectivesGroupSandbox", &LoadingScene::objectivesGroupSandbox)
      .Field("continueButton", &LoadingScene::continueButton)
      .Field("pleaseWait", &LoadingScene::pleaseWait);
  registry.Register<TipsManager>("TipsManager").Field("tipLabel", &TipsManager::tipLabel);
  registry.Register<LoadScene>("LoadScene").Field("sceneName", &LoadScene::sceneName).Field("button", &LoadScene::button);
  // Registered by name alone, with no member to set.
  registry.Register<LevelLoadedCustomEvent>("LevelLoadedCustomEvent");
}

// The order of the two lists matters, because the map table points into them by number. Its rows
// reach entry 19 of newlevels and entry 25 of alllevels, so full lists have 20 and 26 entries.
// Past the end nothing is shown, though a picture's wait still runs.
void RegisterInterstitial(engine::ComponentRegistry& registry) {
  // sceneToLoad needs a value here: after a map's first picture LoadNext loads this name without
  // having set it. lastProgress, isLoading and async are public but have no key, as they are the
  // state of a running load; isLoading starting as true would keep LoadNext from starting.
  registry.Register<PostGameAd>("PostGameAd")
      .Field("sceneToLoad", &PostGameAd::sceneToLoad)
      .Field("image", &PostGameAd::image)
      .Field("image2", &PostGameAd::image2)
      .Field("TEC", &PostGameAd::TEC)
      .Field("pleaseWait", &PostGameAd::pleaseWait)
      .Field("an", &PostGameAd::an)
      .Field("sa", &PostGameAd::sa)
      .Field("endless", &PostGameAd::endless)
      .Field("sandbox", &PostGameAd::sandbox)
      .Field("hospital", &PostGameAd::hospital)
      .Field("hospital2", &PostGameAd::hospital2)
      .Field("mansion", &PostGameAd::mansion)
      .Field("forest", &PostGameAd::forest)
      .Field("snow", &PostGameAd::snow)
      .Field("school", &PostGameAd::school)
      .Field("garg", &PostGameAd::garg)
      .Field("newlevels", &PostGameAd::newlevels)
      .Field("alllevels", &PostGameAd::alllevels)
      .Field("loadingPanel", &PostGameAd::loadingPanel)
      .Field("houseAds", &PostGameAd::houseAds)
      .Field("continueButton", &PostGameAd::continueButton);
}

// Field takes its type from the member pointer, so strings, single references and lists are all
// registered in the same way.
void RegisterLevelChoice(engine::ComponentRegistry& registry) {
  registry.Register<ChooseLevelManager>("ChooseLevelManager")
      .Field("store", &ChooseLevelManager::store)
      .Field("chooseLevelWindow", &ChooseLevelManager::chooseLevelWindow)
      .Field("playButton", &ChooseLevelManager::playButton)
      .Field("playButtonBackground", &ChooseLevelManager::playButtonBackground)
      .Field("animator", &ChooseLevelManager::animator)
      .Field("difficultySelect", &ChooseLevelManager::difficultySelect)
      .Field("difficultyScroll", &ChooseLevelManager::difficultyScroll)
      .Field("storeButton", &ChooseLevelManager::storeButton)
      .Field("onepicture", &ChooseLevelManager::onepicture);
  // Spellings such as nameee, pauseeee and Prizeeee are part of the keys. Changing one means
  // changing the member, the string and the data that uses it together. map and mapss are two
  // separate members.
  registry.Register<newLevel>("newLevel")
      .Field("nameee", &newLevel::nameee)
      .Field("noid", &newLevel::noid)
      .Field("Mapid", &newLevel::Mapid)
      .Field("map", &newLevel::map)
      .Field("mapss", &newLevel::mapss)
      .Field("locked", &newLevel::locked)
      .Field("store", &newLevel::store)
      .Field("pauseeee", &newLevel::pauseeee)
      .Field("allDonePrize", &newLevel::allDonePrize)
      .Field("Prizeeee", &newLevel::Prizeeee)
      .Field("playButton", &newLevel::playButton)
      .Field("mapName", &newLevel::mapName);
  // Capitals count in keys such as NEW, ALLmenu and Levelname. noid is a key of newLevel as well,
  // but the two are separate members of separate types.
  registry.Register<MapClick>("MapClick")
      .Field("Levelname", &MapClick::Levelname)
      .Field("noid", &MapClick::noid)
      .Field("only", &MapClick::only)
      .Field("NEW", &MapClick::NEW)
      .Field("menustore", &MapClick::menustore)
      .Field("menu", &MapClick::menu)
      .Field("ALLmenu", &MapClick::ALLmenu)
      .Field("ddd", &MapClick::ddd)
      .Field("buttons", &MapClick::buttons)
      .Field("button", &MapClick::button);
  // "key" is the name of a member here, registered like the others.
  registry.Register<ChooseLevelToggle>("ChooseLevelToggle")
      .Field("list", &ChooseLevelToggle::list)
      .Field("index", &ChooseLevelToggle::index)
      .Field("key", &ChooseLevelToggle::key)
      .Field("toggle", &ChooseLevelToggle::toggle);
  registry.Register<ChoiceCellLock>("ChoiceCellLock")
      .Field("lock", &ChoiceCellLock::lock)
      .Field("padlock", &ChoiceCellLock::padlock)
      .Field("price", &ChoiceCellLock::price)
      .Field("reason", &ChoiceCellLock::reason);
  registry.Register<LevelScrollInit>("LevelScrollInit")
      .Field("cellTemplate", &LevelScrollInit::cellTemplate)
      .Field("turner", &LevelScrollInit::turner)
      .Field("cellsPerPage", &LevelScrollInit::cellsPerPage)
      .Field("spacing", &LevelScrollInit::spacing);
  registry.Register<LevelScrollViewCell>("LevelScrollViewCell")
      .Field("image", &LevelScrollViewCell::image)
      .Field("label", &LevelScrollViewCell::label)
      .Field("elemName", &LevelScrollViewCell::elemName);
  registry.Register<SetDifficulty>("SetDifficulty").Field("dropdown", &SetDifficulty::dropdown);
}

void RegisterMainMenu(engine::ComponentRegistry& registry) {
  // ShowOpenWd is registered as a field and is not the ShowOpenW method that MenuWindowButton
  // calls.
  registry.Register<MenuContentWindow>("MenuContentWindow")
      .Field("chooseLevelWindow", &MenuContentWindow::chooseLevelWindow)
      .Field("options", &MenuContentWindow::options)
      .Field("whatsNew", &MenuContentWindow::whatsNew)
      .Field("coins", &MenuContentWindow::coins)
      .Field("quitConfirmation", &MenuContentWindow::quitConfirmation)
      .Field("streakWindow", &MenuContentWindow::streakWindow)
      .Field("ShowOpenWd", &MenuContentWindow::ShowOpenWd)
      .Field("privacyPolicyWindow", &MenuContentWindow::privacyPolicyWindow)
      .Field("socialWindow", &MenuContentWindow::socialWindow)
      .Field("customKrasueWindow", &MenuContentWindow::customKrasueWindow);
  // The window text must equal a name in the button's table, capitals included: "Store" opens the
  // store, while "store" logs a warning and leaves the button without a listener. An empty button
  // is filled in Awake from the same object. opener_ is derived from the text and private, so it
  // cannot be named here.
  registry.Register<MenuWindowButton>("MenuWindowButton")
      .Field("window", &MenuWindowButton::window)
      .Field("button", &MenuWindowButton::button);
  // With no label set the component still subscribes, but Show has nowhere to write the balance.
  registry.Register<MenuTotalCoinsLabel>("MenuTotalCoinsLabel").Field("label", &MenuTotalCoinsLabel::label);
}

// The menu's links and its what's-new log.
void RegisterMenuPieces(engine::ComponentRegistry& registry) {
  // The button may stay empty, since Awake then takes the one on the same object. The address has
  // no key because it comes from the link settings.
  registry.Register<PrivacyPolicy>("PrivacyPolicy").Field("button", &PrivacyPolicy::button);
  registry.Register<SocialPage>("SocialPage").Field("button", &SocialPage::button);
  registry.Register<WhatsNewLog>("WhatsNewLog").Field("text", &WhatsNewLog::text);
}

void RegisterOptions(engine::ComponentRegistry& registry) {
  // The slider has no fallback here or in OptionsSounds: when it is empty, Awake returns before it
  // adds a listener.
  registry.Register<OptionsMusic>("OptionsMusic").Field("slider", &OptionsMusic::slider);
  registry.Register<OptionsSounds>("OptionsSounds").Field("slider", &OptionsSounds::slider);
  // The two fields work independently: Awake fills the label before it looks for the slider.
  registry.Register<OptionsSensitivity>("OptionsSensitivity")
      .Field("slider", &OptionsSensitivity::slider)
      .Field("sensitivityLabel", &OptionsSensitivity::sensitivityLabel);
  // pointlight may be left empty, as Awake then searches the scene for the lamp by its name. The
  // slider is not searched for.
  registry.Register<OptionsBrightness>("OptionsBrightness")
      .Field("slider", &OptionsBrightness::slider)
      .Field("pointlight", &OptionsBrightness::pointlight);
  // Without the toggle Awake returns early and the stored setting stays as it is.
  registry.Register<OptionsDynamicJoystick>("OptionsDynamicJoystick")
      .Field("dynamicJoystickToggle", &OptionsDynamicJoystick::dynamicJoystickToggle);
  // allquilty is spelled as in the class, and string and member have to keep the same form.
  registry.Register<FrameRate>("FrameRate").Field("all", &FrameRate::all).Field("allquilty", &FrameRate::allquilty);
  registry.Register<LanguageChooser>("LanguageChooser").Field("dropdown", &LanguageChooser::dropdown);
}

void RegisterFirstOpening(engine::ComponentRegistry& registry) {
  registry.Register<GDPRConsent>("GDPRConsent")
      .Field("gdprCanvas", &GDPRConsent::gdprCanvas)
      .Field("agreeButton", &GDPRConsent::agreeButton)
      .Field("disagreeButton", &GDPRConsent::disagreeButton);
  registry.Register<GDPRUrls>("GDPRUrls").Field("limitAdTracking", &GDPRUrls::limitAdTracking);
  // mainmenu and menu are two different members, so data written for one does not fill the other.
  registry.Register<Restart>("Restart")
      .Field("video", &Restart::video)
      .Field("mainmenu", &Restart::mainmenu)
      .Field("menu", &Restart::menu)
      .Field("continueButton", &Restart::continueButton)
      .Field("restartButton", &Restart::restartButton)
      .Field("uninstallButton", &Restart::uninstallButton)
      .Field("closeButton", &Restart::closeButton)
      .Field("notice", &Restart::notice);
  registry.Register<LoadQuitScene>("LoadQuitScene").Field("button", &LoadQuitScene::button);
  // Quit needs no fields: its Start ends the game, so placing it in a scene is the whole setup.
  registry.Register<Quit>("Quit");
  // A component with a speed that can be set by name, unlike the TimedBar routine of PostGameAd,
  // whose steps are fixed in code.
  registry.Register<TimedLoadBar>("TimedLoadBar")
      .Field("progressSpeed", &TimedLoadBar::progressSpeed)
      .Field("label", &TimedLoadBar::label)
      .Field("image", &TimedLoadBar::image);
}

}  // namespace

// A new helper takes effect only once it is called here. No type is registered by two helpers, so
// none of these calls replaces an entry made by another. A component added to the front end needs
// its header above and a Register call in one of the helpers; leaving out the call is no compile
// error.
void RegisterFrontendComponents(engine::ComponentRegistry& registry) {
  RegisterLoadingScreens(registry);
  RegisterInterstitial(registry);
  RegisterLevelChoice(registry);
  RegisterMainMenu(registry);
  RegisterMenuPieces(registry);
  RegisterOptions(registry);
  RegisterFirstOpening(registry);
}
