/*
 * Decides which scene follows the interstitial screen and loads it while a bar and an ad request
 * run beside it. Start launches LoadNext through CloseHouseAd and AdClosedContinue, where
 * isLoading keeps a second call from starting another load. LoadNext reads the flags in
 * GameSession and either runs the map's routine or sets sceneToLoad, which it loads unless the
 * routine has loaded the map. The bar, the ad request and the load share the pleaseWait text, so
 * the latest write is the one seen.
 */
#include "game/frontend/PostGameAd.h"

#include <fmt/format.h>
#include "engine/core/Report.h"
#include "engine/text/Localization.h"

#include "game/common/GameConfig.h"
#include "game/common/GameSession.h"
#include "game/economy/AdStaticState.h"
#include "game/economy/AdsManager.h"
#include "game/economy/CustomEvents.h"
#include "game/frontend/LoadProgress.h"
#include "game/frontend/MyScenes.h"
#include "game/frontend/PostGameAdMaps.h"
#include "game/localization/ScriptLocalization.h"

namespace {

// Advertisement waits this long too before it asks for an interstitial.
constexpr float kRoutineDelay = 1.f;  // s before a map's routine acts
// Added to the delay above: a Direct or Open map loads 1 + 2 = 3 s after its routine starts.
constexpr float kDirectLoad = 2.f;    // s more before a map is loaded directly

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

// An empty, negative or too large index gives null, which Show ignores, so a list shorter than the
// table needs leaves the object out.
engine::GameObject* Entry(const std::vector<engine::Ref<engine::GameObject>>& list, std::optional<int> index) {
  if (!index || *index < 0 || static_cast<size_t>(*index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(*index)].Get();
}

}  // namespace

void PostGameAd::Start() {
  // Starts the road on before the rest of the setup. With isLoading now set, the later
  // AdClosedContinue calls return at once.
  CloseHouseAd();
  ShowGroups(FindPostGameAdMap(GameSession::level));
  DD();
  SetText(pleaseWait, "10%");
  StartRoutine(TimedBar());
  // Only a match left for the menu is a quit; the menu's own start and a replay from a result
  // screen (reported when it ended) are none.
  if (GameSession::leftMatchForMenu) {
    // Cleared before sending, so one departure is reported once.
    GameSession::leftMatchForMenu = false;
    SendQuitEvent();
  }
  if (engine::Button* button = continueButton.Get()) button->GetGameObject().SetActive(false);
  SetText(pleaseWait, ScriptLocalization::PleaseWait());
  if (AdStaticState::adsEnabled) {
    StartRoutine(Advertisement());
  } else {
    AdClosedContinue();
  }
}

void PostGameAd::Update() {
  // LoadNext sets no scene name when it runs the Mansion routine, so this is the name it falls
  // back on if that routine fails to load the map.
  if (!GameSession::quitFlag && GameSession::level == Level::Mansion) sceneToLoad = MyScenes::MANSION;
}

void PostGameAd::ShowGroups(const PostGameAdMap* row) {
  const bool other = GameSession::mode == Mode::HALLOWEEN || GameSession::mode == Mode::ENDLESS ||
                     GameSession::enemy == Enemy::Sandbox;
  if (GameSession::mode == Mode::HALLOWEEN) Show(an.Get(), true);
  if (GameSession::mode == Mode::ENDLESS) Show(endless.Get(), true);
  if (GameSession::enemy == Enemy::Sandbox) Show(sandbox.Get(), true);
  // The standard group gives way to each special mode and to Hospital, which has an object of its
  // own.
  if (other || GameSession::level == Level::Hospital) Show(sa.Get(), false);
  if (!row) return;
  Show(MapObject(*row), true);
  // Prison and OpenW have no number: after Factory (4) they leave lvl2 at 4.
  if (row->mapNumber) lvl2 = *row->mapNumber;
}

engine::GameObject* PostGameAd::MapObject(const PostGameAdMap& row) const {
  if (row.newlevel) return Entry(newlevels, row.newlevel);
  switch (row.level) {
    case Level::Mansion: return mansion.Get();
    case Level::Hospital: return hospital.Get();
    case Level::HOSPITALv2: return hospital2.Get();
    case Level::FOREST: return forest.Get();
    case Level::Factory: return snow.Get();
    case Level::Schoolv2: return school.Get();
    case Level::garge: return garg.Get();
    default: return nullptr;
  }
}

void PostGameAd::DD() {
  const std::string bags = std::to_string(GameConfig::GetBagsToCollect(GameSession::difficulty));
  SetText(TEC, engine::Localization::ApplyParameters(ScriptLocalization::FindBagsToWin(), {{"bags", bags}}));
}

void PostGameAd::SendQuitEvent() {
  // The arguments after the event name alternate between key and value. The duration loses its
  // fraction: 95.7 is sent as 95.
  CustomEvents::SendEvent("Level finished", "Reason", "Quit to menu", "Enemy", EnumName(GameSession::enemy), "Level",
                          EnumName(GameSession::level), "Difficulty", EnumName(GameSession::difficulty), "Mode",
                          EnumName(GameSession::mode), "Game duration", static_cast<int>(GameSession::gameDuration),
                          "Bags collected", GameSession::bagsCollected, "Tovis used", GameSession::tovisUsed);
}

void PostGameAd::AdClosedContinue() {
  // Nothing in this class clears isLoading again, so each screen object starts LoadNext at most
  // once.
  if (isLoading) return;
  if (engine::Button* button = continueButton.Get()) button->GetGameObject().SetActive(false);
  isLoading = true;
  SetText(pleaseWait, "0%");
  StartRoutine(LoadNext());
}

void PostGameAd::CloseHouseAd() {
  Show(loadingPanel.Get(), true);
  Show(houseAds.Get(), false);
  AdClosedContinue();
  CustomEvents::SendEvent("House ad closed");
}

// Both outcomes end in AdClosedContinue; without an ad the house ad is hidden first.
void PostGameAd::OnInterstitial(bool shown) {
  if (shown) {
    AdClosedContinue();
  } else {
    CloseHouseAd();
  }
}

// The steps are fixed and measure no loading: 0.1 + 0.5 + 1 + 0.2 + 3 puts the full bar at 4.8 s.
engine::Routine PostGameAd::TimedBar() {
  Show(loadingPanel.Get(), true);
  co_await engine::WaitForSeconds(0.1f);
  struct Step {
    float fill;
    const char* text;
    float wait;
  };
  SetText(pleaseWait, "0%");
  co_await engine::WaitForSeconds(0.5f);
  for (const Step step : {Step{0.1f, "10%", 1.f}, Step{0.3f, "20%", 0.2f}, Step{0.5f, "50%", 3.f}}) {
    if (engine::Image* bar = image2.Get()) bar->SetFillAmount(step.fill);
    SetText(pleaseWait, step.text);
    co_await engine::WaitForSeconds(step.wait);
  }
  if (engine::Image* bar = image2.Get()) bar->SetFillAmount(1.f);
  SetText(pleaseWait, "100%");
}

engine::Routine PostGameAd::Advertisement() {
  SetText(pleaseWait, ScriptLocalization::PleaseWait() + " 1");
  co_await engine::WaitForSeconds(kRoutineDelay);
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowInterstitialAdIfAvailable(engine::Delegate<void(bool)>::Bind<&PostGameAd::OnInterstitial>(this));
}

// An empty optional equals no number, so this is false until LoadNext has led to a result.
bool PostGameAd::ResultShown() { return resultShownForPlay_ == GameSession::playCounter; }

bool PostGameAd::ComesFromMenu() { return GameSession::menuReturnFlag || ResultShown(); }

// These statics outlive the screen object, so they are cleared through the registered game state
// reset.
void PostGameAd::ResetState() {
  lvl2 = 0;
  map = {};
  resultShownForPlay_.reset();
}

engine::RoutineHandle PostGameAd::StartMapRoutine(const PostGameAdMap* row) {
  if (!row) return {};
  if (row->kind == MapRoutineKind::Picture) return StartRoutine(PictureRoutine(*row));
  return StartRoutine(DirectRoutine(*row));
}

engine::Routine PostGameAd::LoadNext() {
  const PostGameAdMap* row = FindPostGameAdMap(GameSession::level);
  engine::RoutineHandle mapRoutine;
  // Tested before the menu and quit flags, so OpenW always runs its routine.
  if (GameSession::level == Level::OpenW) {
    mapRoutine = StartMapRoutine(row);
  } else if (ComesFromMenu()) {
    // False for a level without a row, which then goes to the menu loader. Open rows are left to
    // the branches for OpenW and Prison.
    const bool playable = row && row->kind != MapRoutineKind::Open;
    if (GameSession::level == Level::Mansion && !GameSession::quitFlag && !GameSession::levelWon) {
      mapRoutine = StartMapRoutine(row);
    } else if (playable && GameSession::level != Level::Mansion && !GameSession::quitFlag) {
      // While this flag stays set, another pass from the menu with such a map leads to the menu
      // loader instead.
      GameSession::quitFlag = true;
      mapRoutine = StartMapRoutine(row);
    } else if (GameSession::level == Level::Prison) {
      // Prison gets here with or without the quit flag; its Open routine clears the flag.
      mapRoutine = StartMapRoutine(row);
    } else {
      GameSession::levelWon = false;
      sceneToLoad = MyScenes::MENU_LOADER;
      GameSession::menuReturnFlag = false;
    }
  } else {
    // Endless leads to the win screen even when levelWon is false.
    sceneToLoad = GameSession::levelWon || GameSession::mode == Mode::ENDLESS ? MyScenes::WIN : MyScenes::GAME_OVER;
    GameSession::levelWon = false;
    GameSession::menuReturnFlag = false;
    // If the counter was 3, a return with 3 counts as coming from the menu, while a return with 4
    // is a new match.
    resultShownForPlay_ = GameSession::playCounter;
  }
  co_await mapRoutine;
  // A loaded map ends the road here. If LoadMap failed, or a first play showed its picture,
  // sceneToLoad follows.
  if (mapLoaded_) co_return;
  async = engine::SceneManager::LoadSceneAsync(sceneToLoad);
  while (!async->IsDone()) {
    AdvanceProgress(async->Progress(), lastProgress, image.Get(), pleaseWait.Get());
    co_await engine::NextFrame();
  }
  if (async->Failed()) engine::Report("interstitial").Error("the scene '{}' could not be loaded", sceneToLoad);
}

void PostGameAd::LoadMap(Level level) {
  mapLoaded_ = engine::SceneManager::LoadScene(MyScenes::LevelScene(level));
}

// The row is held by reference across the waits, which works because the rows live in a static
// table.
engine::Routine PostGameAd::PictureRoutine(const PostGameAdMap& row) {
  co_await engine::WaitForSeconds(kRoutineDelay);
  // Taken after the wait and kept for the whole run, so a second visit to the same map skips the
  // picture and loads it.
  bool& shown = map[static_cast<size_t>(row.runFlag)];
  if (shown) {
    LoadMap(row.level);
  } else {
    Show(Entry(alllevels, row.picture), true);
    shown = true;
  }
  co_await engine::WaitForSeconds(row.pictureSeconds);
}

engine::Routine PostGameAd::DirectRoutine(const PostGameAdMap& row) {
  if (row.kind == MapRoutineKind::Open) {
    // Open maps drop the bag objective and the quit flag before the first wait.
    Show(TEC.Get() ? &TEC->GetGameObject() : nullptr, false);
    GameSession::quitFlag = false;
  }
  co_await engine::WaitForSeconds(kRoutineDelay);
  map[static_cast<size_t>(row.runFlag)] = true;
  co_await engine::WaitForSeconds(kDirectLoad);
  LoadMap(row.level);
}
