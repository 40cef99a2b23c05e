/*
 * Plays simulated advertisements with a chosen outcome and compares the callbacks heard with the
 * expected list. A test installs the event system and the service on a runtime, binds a listener,
 * initializes the service and steps a frame; only then does it ask what is loaded or call Show.
 * From there the frames that are stepped move the advertisement along. Reachability is
 * process-wide, so the fixture puts it back online after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Advertising.h"
#include "engine/services/Reachability.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Writes down every callback of the service, in order.
class Listener : public Component {
 public:
  void OnInitialized() { heard.push_back("initialized"); }
  void OnLoaded(AdFormat format) { heard.push_back("loaded " + std::string(AdFormatName(format))); }
  void OnLoadFailed(AdFormat format) { heard.push_back("loadFailed " + std::string(AdFormatName(format))); }
  void OnShown(AdFormat format) { heard.push_back("shown " + std::string(AdFormatName(format))); }
  void OnShowFailed(AdFormat format) { heard.push_back("showFailed " + std::string(AdFormatName(format))); }
  void OnClosed(AdFormat format) { heard.push_back("closed " + std::string(AdFormatName(format))); }
  // Not part of AdsListener: this one is handed to Show and hears about that single call.
  void OnEnded(bool watched) { heard.push_back(watched ? "ended watched" : "ended early"); }
  void OnReward(double amount, const std::string& currency) {
    // The cast drops the decimals; to_string on a double would write 1.000000 instead of 1.
    heard.push_back("reward " + std::to_string(static_cast<int>(amount)) + " " + currency);
  }

  // Every delegate points at this component, so the result is meant for a Listener that already
  // sits on its object and won't be moved.
  AdsListener Bound() {
    AdsListener l;
    l.initialized = Delegate<void()>::Bind<&Listener::OnInitialized>(this);
    l.loaded = Delegate<void(AdFormat)>::Bind<&Listener::OnLoaded>(this);
    l.loadFailed = Delegate<void(AdFormat)>::Bind<&Listener::OnLoadFailed>(this);
    l.shown = Delegate<void(AdFormat)>::Bind<&Listener::OnShown>(this);
    l.showFailed = Delegate<void(AdFormat)>::Bind<&Listener::OnShowFailed>(this);
    l.closed = Delegate<void(AdFormat)>::Bind<&Listener::OnClosed>(this);
    l.rewardedFinished = Delegate<void(double, const std::string&)>::Bind<&Listener::OnReward>(this);
    return l;
  }

  std::vector<std::string> heard;
};

class AdsServiceTest : public testing::EngineTest {
 protected:
  // Runs even when an ASSERT has ended the test early, so an offline state can't leak into the
  // next one.
  void TearDown() override { Reachability::SetOnline(true); }

  // The listener is set before Initialize so that it can hear the very first callbacks, and the
  // one frame gives loading a chance to finish. An advertisement runs for 3 seconds, and
  // skipSeconds is 1.
  AdsService& Install(AdOutcome outcome) {
    InstallEventSystem(Rt());
    AdsService& ads = InstallAds(Rt(), {.outcome = outcome, .seconds = 3.f, .skipSeconds = 1.f});
    listener_ = &GameObject::Create("Listener").AddComponent<Listener>();
    ads.SetListener(listener_->Bound());
    ads.Initialize("0123");
    Frames(1);
    return ads;
  }

  std::vector<std::string>& Heard() { return listener_->heard; }

  // Not owned: the object belongs to the runtime, so the pointer is dead once that object is
  // destroyed.
  Listener* listener_ = nullptr;
};

// The listener hears every advertisement; the caller of Show hears how its own one ended.
TEST_F(AdsServiceTest, EachOutcomeEndsARewardedVideoItsOwnWay) {
  struct Case {
    AdOutcome outcome;
    bool shows;
    std::vector<std::string> after;  // what is heard after Show, once it is over
  };
  // The order within a list matters: the reward comes before the close, and the caller's own
  // callback comes last. NoFill makes Show return false and calls nobody back, while Fail loads,
  // lets Show return true and reports the failure through callbacks.
  const Case cases[] = {
      {AdOutcome::Watched, true, {"shown Rewarded", "reward 1 reward", "closed Rewarded", "ended watched"}},
      {AdOutcome::Skipped, true, {"shown Rewarded", "closed Rewarded", "ended early"}},
      {AdOutcome::NoFill, false, {}},
      {AdOutcome::Fail, true, {"showFailed Rewarded", "ended early"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(AdOutcomeName(c.outcome)));
    // A run of its own per outcome, as --ads sets it for a whole run.
    Runtime runtime({.fixedDeltaTime = kStep});
    InstallEventSystem(runtime);
    AdsService& ads = InstallAds(runtime, {.outcome = c.outcome, .seconds = 3.f, .skipSeconds = 1.f});
    auto& listener = GameObject::Create("Listener").AddComponent<Listener>();
    ads.SetListener(listener.Bound());
    ads.Initialize("0123");
    runtime.Step(kStep);
    EXPECT_EQ(ads.IsLoaded(AdFormat::Rewarded), c.outcome != AdOutcome::NoFill);
    // Drops what was heard during initializing and loading, so the list starts at Show.
    listener.heard.clear();
    EXPECT_EQ(ads.Show(AdFormat::Rewarded, Delegate<void(bool)>::Bind<&Listener::OnEnded>(&listener)), c.shows);
    // Must outlast the 3 seconds of the advertisement, or the closing callbacks would be missing.
    for (int i = 0; i < 240; ++i) runtime.Step(kStep);
    // The whole list is compared, so a callback that came twice or out of turn fails as well.
    EXPECT_EQ(listener.heard, c.after);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(ads.Record().rewards, c.outcome == AdOutcome::Watched ? 1 : 0);
  }
}

// The service is initialized while offline and still has to recover: no frame is stepped between
// going online and the last check, so IsLoaded must follow the connection at once.
TEST_F(AdsServiceTest, OfflineNothingLoads) {
  Reachability::SetOnline(false);
  AdsService& ads = Install(AdOutcome::Watched);
  EXPECT_FALSE(ads.IsLoaded(AdFormat::Rewarded));
  EXPECT_FALSE(ads.Show(AdFormat::Interstitial));
  Reachability::SetOnline(true);
  EXPECT_TRUE(ads.IsLoaded(AdFormat::Rewarded));
}

TEST_F(AdsServiceTest, TheOverlayCountsDownInRealTimeWhileTheGameIsPaused) {
  AdsService& ads = Install(AdOutcome::Watched);
  // From here scaled time stands still, so a countdown driven by it would stay at 3.
  Time::SetTimeScale(0.f);
  ASSERT_TRUE(ads.Show(AdFormat::Interstitial));
  EXPECT_FALSE(ads.Show(AdFormat::Rewarded)) << "one advertisement at a time";
  GameObject* countdown = UiFind("AdvertisementOverlay/Countdown");
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->GetComponent<Text>()->GetText(), "3");
  Frames(61);
  EXPECT_EQ(countdown->GetComponent<Text>()->GetText(), "2");
  // 61 + 125 = 186 frames in all, enough to get past the 3 seconds.
  Frames(125);
  EXPECT_FALSE(ads.IsShowing());
  // IsShowing turns false first; the overlay's objects get one more frame to go, and countdown
  // must not be used after that.
  Frames(1);
  EXPECT_EQ(UiFind("AdvertisementOverlay"), nullptr) << "the overlay is taken down";
  EXPECT_EQ(Heard().back(), "closed Interstitial");
}

// The outcome is Watched, so the click alone is what costs the reward.
TEST_F(AdsServiceTest, ClosingARewardedVideoEarlyEarnsNothing) {
  AdsService& ads = Install(AdOutcome::Watched);
  Heard().clear();
  ASSERT_TRUE(ads.Show(AdFormat::Rewarded));
  Frames(30);
  GameObject* close = UiFind("AdvertisementOverlay/Close");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(UiClick(*close));
  // Runs well past the normal end, so a late reward or a second close would show up in the list.
  Frames(300);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"shown Rewarded", "closed Rewarded"}));
  EXPECT_TRUE(ads.IsLoaded(AdFormat::Rewarded)) << "the next one is ready";
}

TEST_F(AdsServiceTest, ACallbackOfAComponentThatIsGoneIsNotCalled) {
  AdsService& ads = Install(AdOutcome::Watched);
  ASSERT_TRUE(ads.Show(AdFormat::Rewarded));
  // listener_ dangles once the object is gone, so nothing below may touch it or call Heard().
  Rt().Destroy(listener_->GetGameObject());
  Frames(300);  // would crash on a dangling listener
  // The service's own record still counts the reward, with no listener left to hear it.
  EXPECT_EQ(ads.Record().rewards, 1);
}

// Matching is case-sensitive, and an unknown word gives nullopt rather than some default outcome.
TEST(AdOutcomeNames, ParseTheFlagValues) {
  EXPECT_EQ(ParseAdOutcome("watched"), AdOutcome::Watched);
  EXPECT_EQ(ParseAdOutcome("skipped"), AdOutcome::Skipped);
  EXPECT_EQ(ParseAdOutcome("none"), AdOutcome::NoFill);
  EXPECT_EQ(ParseAdOutcome("fail"), AdOutcome::Fail);
  EXPECT_EQ(ParseAdOutcome("Watched"), std::nullopt);
  EXPECT_EQ(ParseAdOutcome(""), std::nullopt);
}

}  // namespace
}  // namespace engine
