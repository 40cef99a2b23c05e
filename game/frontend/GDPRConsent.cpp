/*
 * Decides at start-up whether to ask for consent or go straight on to the menu loader. With an
 * answer stored, Start begins advertising and loads the next scene. Without one it holds analytics
 * and shows the canvas, and AgreeOrDisagree later stores the answer, starts advertising, releases
 * the held events and moves on.
 */
#include "game/frontend/GDPRConsent.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/common/GameSession.h"
#include "game/common/GameState.h"
#include "game/economy/AdsManager.h"
#include "game/economy/AnalyticsSink.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/CustomEvents.h"
#include "game/frontend/MyScenes.h"

namespace {

// Where older versions kept the answer; read once and moved.
constexpr std::string_view kOldConsentKey = "GDPRConsentAppodeal";

// Onceupdate is static and outlives the scene, so it is put back along with the rest of the game
// state.
const bool stateResetRegistered = RegisterGameStateReset([] { GDPRConsent::Onceupdate = false; });

void StartAdvertising() {
  if (AdsManager* ads = AdsManager::Instance()) ads->Init();
}

}  // namespace

std::optional<bool> GDPRConsent::StoredConsent() {
  using engine::PlayerPrefs;
  if (!PlayerPrefs::HasKey(kConsentKey) && PlayerPrefs::HasKey(kOldConsentKey)) {
    // Only an old value of 1 counts as agreement; any other number becomes 0. The test above keeps
    // an old answer from replacing a newer one.
    PlayerPrefs::SetInt(kConsentKey, PlayerPrefs::GetInt(kOldConsentKey, 0) == 1 ? 1 : 0);
    PlayerPrefs::DeleteKey(kOldConsentKey);
  }
  if (!PlayerPrefs::HasKey(kConsentKey)) return std::nullopt;
  return PlayerPrefs::GetInt(kConsentKey, 0) == 1;
}

void GDPRConsent::StoreConsent(bool agreed) {
  engine::PlayerPrefs::SetInt(kConsentKey, agreed ? 1 : 0);
  engine::PlayerPrefs::DeleteKey(kOldConsentKey);
}

void GDPRConsent::Awake() {
  if (engine::Button* b = agreeButton.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind<&GDPRConsent::Agree>(this));
  if (engine::Button* b = disagreeButton.Get())
    b->onClick.AddListener(engine::Delegate<void()>::Bind<&GDPRConsent::Disagree>(this));
}

void GDPRConsent::Start() {
  if (engine::GameObject* canvas = gdprCanvas.Get()) canvas->SetActive(false);
  GameSession::playCounter = engine::PlayerPrefs::GetInt(kPlayCounterKey, 0);
  // Tests whether an answer exists, not what it is: a stored refusal also passes straight through.
  if (StoredConsent()) {
    StartAdvertising();
    GameSession::firstRun = false;
    CustomEvents::SendEvent("Game started", "First time", false);
    LoadNextScene();
    return;
  }
  // Sent now, delivered with the answer.
  HoldAnalytics();
  CustomEvents::SendEvent("Game started", "First time", true);
  GameSession::firstRun = true;
  RecordCohort();
  if (engine::GameObject* canvas = gdprCanvas.Get()) canvas->SetActive(true);
}

void GDPRConsent::RecordCohort() {
  // The first date and id are kept when an earlier run ended without an answer.
  if (!engine::PlayerPrefs::GetString(kCohortDateKey).empty()) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 5 give 2024-1-5, without zero
  // padding.
  engine::PlayerPrefs::SetString(kCohortDateKey,
                                 fmt::format("{}-{}-{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
  engine::PlayerPrefs::SetInt(kCohortIdKey, engine::Random::Range(1, 65));
}

void GDPRConsent::AgreeOrDisagree(bool agreed) {
  // Without this, a second click before the scene changes would add the coins again.
  if (StoredConsent() && nextSceneRequested_) return;  // a second click on the way out
  // Stored before advertising starts, so that the answer is in place by then.
  StoreConsent(agreed);
  if (agreed)
    if (CoinsManager* wallet = CoinsManager::Existing()) wallet->AddCoinsForGDPR();
  StartAdvertising();
  ReleaseAnalytics();
  CustomEvents::SendEvent(agreed ? "GDPR - Agree" : "GDPR - Disagree");
  engine::PlayerPrefs::SetInt(kAnsweredKey, 1);
  GameSession::level = Level::Prison;
  LoadNextScene();
}

void GDPRConsent::LoadNextScene() {
  if (nextSceneRequested_) return;
  nextSceneRequested_ = true;
  if (GameSession::firstRun) {
    Onceupdate = true;
    // The first run leads to the Prison map, whichever way this was reached.
    GameSession::level = Level::Prison;
  }
  engine::SceneManager::LoadScene(MyScenes::MENU_LOADER);
}
