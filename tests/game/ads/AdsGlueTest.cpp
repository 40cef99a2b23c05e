/*
 * Runs the advertising components against a simulated advertisement service whose ending each test
 * chooses, and checks which rewards are paid. Open installs the service, loads a scene and starts
 * the components, so it has to come before anything that uses their pointers. A reward code is
 * chosen first, by a button press or by `chose`, then the advertisement runs. The code is paid as
 * coins, a revive or a call to a registered payer, and cleared once paid. Simulated time has to
 * pass between showing an advertisement and checking its result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Advertising.h"
#include "engine/services/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/common/Messenger.h"
#include "game/economy/AdStaticState.h"
#include "game/ads/AdsInitializer.h"
#include "game/economy/AdsManager.h"
#include "game/ads/MonetizationManager.h"
#include "game/economy/RewardCodeHolder.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/match/PauseManager.h"
#include "game/match/ReviveManager.h"
#include "tests/game/economy/EconomyTest.h"

namespace {

using engine::AdOutcome;

// Counts what a registered payer was asked to pay.
class Payer : public engine::Component {
 public:
  void Pay() { ++paid; }
  int paid = 0;
};

class AdsGlueTest : public economy_test::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    UseMemoryStorage();
    // Empty scenes registered by name are enough for LoadNow to succeed; the tests add the objects
    // they need themselves.
    engine::SceneManager::RegisterCodeScene("Level", [](engine::Scene&) {});
    engine::SceneManager::RegisterCodeScene("PostGameAd", [](engine::Scene&) {});
  }
  void TearDown() override {
    // The online state is static and the offline case switches it off, so it is restored here for
    // the tests that follow.
    engine::Reachability::SetOnline(true);
    EconomyTest::TearDown();
  }

  // The advertising objects of a scene, with the service ending every advertisement as `outcome`.
  void Open(AdOutcome outcome, const char* scene = "Menu") {
    engine::InstallEventSystem(Rt());
    // An advertisement lasts 2 s and can be skipped after 1 s. The waits in Watch and in the
    // interstitial tests are chosen around these lengths and must change with them.
    ads_ = &engine::InstallAds(Rt(), {.outcome = outcome, .seconds = 2.f, .skipSeconds = 1.f});
    // Compares the text; comparing the two pointers would not reliably match equal literals.
    if (std::string(scene) == "Menu") {
      LoadMenu();
    } else {
      ASSERT_TRUE(Rt().Scenes().LoadNow(scene));
    }
    engine::GameObject& object = engine::GameObject::Create("Ads");
    monetization_ = &object.AddComponent<MonetizationManager>();
    initializer_ = &object.AddComponent<AdsInitializer>();
    // Switched off before the first frame, so tests use the first network unless they turn the
    // second one on themselves.
    initializer_->useSecondSdk = false;
    holder_ = &object.AddComponent<RewardCodeHolder>();
    Frames(2);  // started, and the first advertisements loaded
  }

  engine::Button& VideoButton(int code) {
    engine::GameObject& object = engine::GameObject::Create("Watch");
    auto& button = object.AddComponent<engine::Button>();
    // No frame runs between this line and the press in the tests, so the component must already be
    // listening for the click when it has been added.
    object.AddComponent<RewardedVideoButton>().rewardCode = code;
    return button;
  }

  // Presses the button and lets the advertisement run out.
  void Watch(engine::Button& button) {
    button.onClick.Invoke();
    // 3 s outlasts the 2 s advertisement, so its outcome has been delivered when this returns.
    Seconds(3);
  }

  // Null until Open has run. The components belong to the loaded scene.
  engine::AdsService* ads_ = nullptr;
  MonetizationManager* monetization_ = nullptr;
  AdsInitializer* initializer_ = nullptr;
  RewardCodeHolder* holder_ = nullptr;
};

struct VideoCase {
  const char* name;
  AdOutcome outcome;
  bool online;
  // The change expected on top of the starting balance, not the balance itself.
  int coinsPaid;
};

class RewardedVideoPaths : public AdsGlueTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedVideoPaths, TenCoinsOnlyForAVideoWatchedToTheEnd) {
  const VideoCase& c = GetParam();
  // Set before Open, because Open already loads the first advertisements and the offline case must
  // be offline by then.
  engine::Reachability::SetOnline(c.online);
  Open(c.outcome);
  SetStoredCoins(100);
  Watch(VideoButton(AdsInitializer::kTenCoins));
  EXPECT_EQ(StoredCoins(), 100 + c.coinsPaid);
  // A paid reward must send a single coin event, and an unpaid one none, so a double payment would
  // show here as well as in the balance.
  EXPECT_EQ(CoinEvents().size(), c.coinsPaid ? 1u : 0u);
  EXPECT_FALSE(ads_->IsShowing());
}

// The offline case keeps the Watched outcome, so the missing connection alone accounts for its
// zero coins. The names become the suffixes of the test names.
INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedVideoPaths,
                         ::testing::Values(VideoCase{"watched", AdOutcome::Watched, true, 10},
                                           VideoCase{"skipped", AdOutcome::Skipped, true, 0},
                                           VideoCase{"noFill", AdOutcome::NoFill, true, 0},
                                           VideoCase{"offline", AdOutcome::Watched, false, 0},
                                           VideoCase{"fail", AdOutcome::Fail, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsGlueTest, AWatchedVideoPaysOnceAndClearsItsCode) {
  Open(AdOutcome::Watched);
  SetStoredCoins(0);
  Watch(VideoButton(AdsInitializer::kTenCoins));
  EXPECT_EQ(StoredCoins(), 10);
  // The code is held in two places, and both must be cleared: one left behind could pay again for
  // a later video.
  EXPECT_EQ(holder_->tim1, 0);
  EXPECT_EQ(initializer_->tim1, 0);
  // A later video that no button chose a reward for pays nothing.
  monetization_->ShowRewardedAd();
  Seconds(3);
  // The service granted two rewards but the coins stay at 10, because the second found no code to
  // pay.
  EXPECT_EQ(ads_->Record().rewards, 2);
  EXPECT_EQ(StoredCoins(), 10);
}

TEST_F(AdsGlueTest, WithNoAdsOwnedTheRewardComesWithoutAVideo) {
  Open(AdOutcome::Watched);
  // Called after Open, when the advertising objects have already started, so they must notice the
  // change while running. The banner check below therefore allows one more frame.
  EncryptedValuesManager::Instance()->DoSomthingNewg7();
  SetStoredCoins(0);
  // Pressed directly and not through Watch: the coins must be there before any time passes.
  VideoButton(AdsInitializer::kTenCoins).onClick.Invoke();
  EXPECT_EQ(StoredCoins(), 10);
  EXPECT_FALSE(ads_->IsShowing());
  Frames(1);
  EXPECT_FALSE(ads_->BannerShown()) << "the banner goes with No Ads";
}

TEST_F(AdsGlueTest, TheSecondNetworkIsNeverStartedSoItPaysNothing) {
  Open(AdOutcome::Watched);
  // From here on the button goes to the second network. Zero shows below also proves that the
  // first one does not step in for it.
  initializer_->useSecondSdk = true;
  SetStoredCoins(0);
  Watch(VideoButton(AdsInitializer::kTenCoins));
  EXPECT_EQ(StoredCoins(), 0);
  EXPECT_EQ(ads_->Record().shows, 0);
}

TEST_F(AdsGlueTest, AnInterstitialResumesTheGameWhenItClosesThenRestoresTheSprint) {
  Open(AdOutcome::Watched, "Level");
  auto& pause = engine::GameObject::Create("PauseManager").AddComponent<PauseManager>();
  auto& sprint = engine::GameObject::Create("Sprint").AddComponent<Payer>();
  // Registers the component as the payer for the sprint code, so the test can count payments
  // without a real sprint.
  AdsInitializer::SetRewardPayer(AdsInitializer::kSprint, engine::Delegate<void()>::Bind<&Payer::Pay>(&sprint));
  Seconds(1.1);  // past the level's first second, when the pause manager lets the game run
  pause.PauseOn(false);
  // The code is chosen before showing, so it is in place when the advertisement closes.
  monetization_->chose(AdsInitializer::kSprint);
  monetization_->ShowInterstitialAd();
  Frames(60);  // game time stands still while paused; the advertisement counts real time
  EXPECT_TRUE(ads_->IsShowing());
  EXPECT_TRUE(pause.IsPaused()) << "the game stays paused under the advertisement";
  EXPECT_EQ(sprint.paid, 0);
  // The first 60 frames must end within the 2 s advertisement and all 150 must outlast it. A
  // different frame step would need other counts.
  Frames(90);
  EXPECT_FALSE(pause.IsPaused());
  EXPECT_EQ(sprint.paid, 1);
  EXPECT_EQ(monetization_->tim2, 0);
  // The registration is static and would outlive this test, leaving a delegate to a destroyed
  // component, so an empty one replaces it.
  AdsInitializer::SetRewardPayer(AdsInitializer::kSprint, {});
}

TEST_F(AdsGlueTest, TheInterstitialButtonShowsAtMostOneIn2Seconds) {
  Open(AdOutcome::Skipped);
  monetization_->TWOADVERTISEintertisial();
  monetization_->TWOADVERTISEintertisial();
  // The second call came at once and is dropped. 2.5 s passes the 2 s limit and also the end of
  // the first advertisement, so the third call is the second show.
  Seconds(2.5);
  monetization_->TWOADVERTISEintertisial();
  Seconds(0.1);
  EXPECT_EQ(ads_->Record().shows, 2);
}

struct ReviveCase {
  const char* name;
  AdOutcome outcome;
  int revives;
};

class ReviveVideoPaths : public AdsGlueTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveVideoPaths, OnlyAVideoWatchedToTheEndRevivesAndOnlyOnce) {
  const ReviveCase& c = GetParam();
  Open(c.outcome, "Level");
  auto& revive = engine::GameObject::Create("Revive").AddComponent<ReviveManager>();
  // Lets the revive manager start before the death message is posted.
  Frames(1);
  Messenger::Post(Messages::DEATH);
  Seconds(3.1);
  // The offer must be open before the video, or the cases without a revive would pass for the
  // wrong reason.
  ASSERT_TRUE(revive.IsReviveMenuOpened());
  Watch(VideoButton(AdsInitializer::kRevive));
  EXPECT_EQ(revive.reviveCount, c.revives);
  EXPECT_EQ(revive.IsReviveMenuOpened(), c.revives == 0) << "without a reward the offer stays until declined";
  // An unpaid code stays set, unlike a paid one, which is back to 0.
  EXPECT_EQ(initializer_->tim1, c.revives ? 0 : AdsInitializer::kRevive) << "the code is cleared when paid";
  if (!c.revives) return;
  // The same reward again, with no offer open, revives nothing.
  initializer_->chose(AdsInitializer::kRevive);
  // Pays directly, without a video, so only the revive manager's own state can refuse the second
  // revive.
  initializer_->PayAdReward();
  EXPECT_EQ(revive.reviveCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ReviveVideoPaths,
                         ::testing::Values(ReviveCase{"watched", AdOutcome::Watched, 1},
                                           ReviveCase{"skipped", AdOutcome::Skipped, 0},
                                           ReviveCase{"noFill", AdOutcome::NoFill, 0},
                                           ReviveCase{"fail", AdOutcome::Fail, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsGlueTest, TheOlderFacadeShowsNoInterstitialAndSaysSoAtOnce) {
  Open(AdOutcome::Watched);
  auto& manager = engine::GameObject::Create("AdsManager").AddComponent<AdsManager>();
  // Starts empty, so that no answer at all differs from an answer of false. Comparing an empty
  // optional with false fails.
  std::optional<bool> answer;
  struct Receiver : engine::Component {
    std::optional<bool>* answer = nullptr;
    void On(bool shown) { *answer = shown; }
  };
  auto& receiver = engine::GameObject::Create("Receiver").AddComponent<Receiver>();
  receiver.answer = &answer;
  manager.ShowInterstitialAdIfAvailable(engine::Delegate<void(bool)>::Bind<&Receiver::On>(&receiver));
  EXPECT_EQ(answer, false) << "answered at once";
}

}  // namespace
