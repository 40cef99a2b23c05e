// The consent screen and the first opening: asked once, nothing sent before the answer, the
// answer kept (and moved from the key older versions used), and the road on to the menu loader.
#include <gtest/gtest.h>

#include "FrontendTest.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "game/common/GameSession.h"
#include "game/frontend/GDPRConsent.h"
#include "game/frontend/GDPRUrls.h"
#include "game/frontend/Restart.h"

namespace frontend_test {
namespace {

using engine::PlayerPrefs;

// Simulates runs of the game by opening a fresh scene with the consent screen and clicking its
// buttons, then reads the stored keys, the analytics log and the scenes loaded since. What makes a
// run the first or a later one is only what PlayerPrefs holds when the screen wakes, so tests set
// or clear the keys before OpenConsent. The later tests cover the old consent key, the privacy
// switch, which edits the same stored answer, and the opening screen, which is steered by the
// static flag GDPRConsent::Onceupdate.
class ConsentTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    OpenScreen();
  }

  // The consent screen of a run, with its buttons.
  void OpenConsent() {
    OpenScreen();
    engine::GameObject& go = engine::GameObject::Create("Consent");
    // Kept off until the canvas and both buttons are wired, because the screen decides on waking
    // whether to ask or to pass through.
    go.SetActive(false);
    canvas_ = &engine::GameObject::Create("Screen");
    consent_ = &go.AddComponent<GDPRConsent>();
    consent_->gdprCanvas = canvas_;
    agree_ = &MakeButton("Agree");
    disagree_ = &MakeButton("Disagree");
    consent_->agreeButton = agree_;
    consent_->disagreeButton = disagree_;
    go.SetActive(true);
    Frames(1);
  }
  // Counts only loads since the last "Screen" was opened, so each pass of a loop starts from zero.
  size_t MenuLoaderLoads() const { return static_cast<size_t>(std::ranges::count(ScenesAfterScreen(), "MenuLoader")); }

  GDPRConsent* consent_ = nullptr;
  engine::Ref<engine::GameObject> canvas_;  // gone with the scene once the menu loader is in
  engine::Button* agree_ = nullptr;
  engine::Button* disagree_ = nullptr;
};

TEST_F(ConsentTest, TheFirstRunAsksAndSendsNothingBeforeTheAnswer) {
  OpenConsent();
  ASSERT_TRUE(canvas_.Get());
  EXPECT_TRUE(canvas_->ActiveSelf());
  EXPECT_TRUE(GameSession::firstRun);
  EXPECT_FALSE(PlayerPrefs::GetString("COHORTDT").empty());
  const int cohort = PlayerPrefs::GetInt("COHORTID");
  EXPECT_GE(cohort, 1);
  EXPECT_LE(cohort, 64);
  // Time alone must not count as an answer: after thirty frames there is still no event and no
  // menu loader.
  Frames(30);
  EXPECT_TRUE(Logged("analytics").empty()) << "an event left before the player answered";
  EXPECT_EQ(MenuLoaderLoads(), 0u);
}

TEST_F(ConsentTest, EachAnswerIsStoredThenTheHeldEventsAndTheAnswerGoOut) {
  for (bool agreed : {true, false}) {
    SCOPED_TRACE(agreed ? "agree" : "disagree");
    // Without this the second pass would find the first one's answer and skip the question.
    PlayerPrefs::DeleteAll();
    // The log spans both passes, so this event is counted against a baseline. The two answer
    // events need none, as each name can occur in one pass only.
    const size_t started = Analytics("Game started").size();
    OpenConsent();
    engine::Button* answer = agreed ? agree_ : disagree_;
    answer->onClick.Invoke();
    answer->onClick.Invoke();
    Frames(2);
    // The default of -1 tells a missing key from a stored refusal, which is 0.
    EXPECT_EQ(PlayerPrefs::GetInt(GDPRConsent::kConsentKey, -1), agreed ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GDPRfirst"), 1);
    EXPECT_EQ(GameSession::level, Level::Prison);
    const auto games = Analytics("Game started");
    ASSERT_EQ(games.size(), started + 1);
    EXPECT_EQ(games.back()["First time"], true);
    EXPECT_EQ(Analytics(agreed ? "GDPR - Agree" : "GDPR - Disagree").size(), 1u) << "a second click answered again";
    EXPECT_EQ(MenuLoaderLoads(), 1u);
  }
}

TEST_F(ConsentTest, ALaterRunPassesStraightThrough) {
  PlayerPrefs::SetInt(GDPRConsent::kConsentKey, 1);
  PlayerPrefs::SetInt("GDPRfirst", 1);
  PlayerPrefs::SetString("COHORTDT", "2026-3-7");
  OpenConsent();
  Frames(2);
  // By now the menu loader may have replaced the scene and the canvas with it; a canvas that is
  // gone counts as not shown.
  const engine::GameObject* canvas = canvas_.Get();
  EXPECT_TRUE(!canvas || !canvas->ActiveSelf()) << "the consent screen was shown";
  EXPECT_FALSE(GameSession::firstRun);
  ASSERT_EQ(Analytics("Game started").size(), 1u);
  EXPECT_EQ(Analytics("Game started")[0]["First time"], false);
  EXPECT_EQ(PlayerPrefs::GetString("COHORTDT"), "2026-3-7");
  EXPECT_EQ(MenuLoaderLoads(), 1u);
}

TEST_F(ConsentTest, AnAnswerUnderTheOldKeyIsMovedOnceAndKept) {
  for (int old : {0, 1}) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("GDPRConsentAppodeal", old);
    // Reading is what moves the answer: this call deletes the old key and writes the new one, so
    // the second call below can only be served from the new key.
    EXPECT_EQ(GDPRConsent::StoredConsent(), old == 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("GDPRConsentAppodeal"));
    EXPECT_EQ(PlayerPrefs::GetInt(GDPRConsent::kConsentKey, -1), old);
    EXPECT_EQ(GDPRConsent::StoredConsent(), old == 1) << "read again after the move";
  }
}

// The privacy window's switch, on an object that wakes once it is wired.
engine::Toggle& OpenPrivacySwitch() {
  engine::Toggle& toggle = engine::GameObject::Create("Limit").AddComponent<engine::Toggle>();
  engine::GameObject& go = engine::GameObject::Create("Privacy");
  go.SetActive(false);
  go.AddComponent<GDPRUrls>().limitAdTracking = &toggle;
  go.SetActive(true);
  return toggle;
}

TEST_F(ConsentTest, ThePrivacySwitchChangesTheStoredAnswer) {
  // The switch is the inverse of the answer: a stored 1 shows it off, and turning it on stores 0.
  PlayerPrefs::SetInt(GDPRConsent::kConsentKey, 1);
  engine::Toggle& toggle = OpenPrivacySwitch();
  Frames(1);
  EXPECT_FALSE(toggle.IsOn());
  toggle.SetIsOn(true);
  EXPECT_EQ(PlayerPrefs::GetInt(GDPRConsent::kConsentKey), 0);
  // The first toggle is destroyed with its scene, so only the new reference may be used
  // afterwards.
  OpenScreen();
  engine::Toggle& again = OpenPrivacySwitch();
  Frames(1);
  EXPECT_TRUE(again.IsOn()) << "after a new scene, the switch shows the stored answer";
}

// Opens the first screen on an object that wakes once it is wired; each test sets
// GDPRConsent::Onceupdate beforehand if it matters, since the choice between welcome and main
// screen is made on waking.
class FirstOpeningTest : public FrontendTest {
 protected:
  void Open() {
    OpenScreen();
    engine::GameObject& go = engine::GameObject::Create("FirstOpening");
    go.SetActive(false);
    restart_ = &go.AddComponent<Restart>();
    restart_->video = &engine::GameObject::Create("Welcome");
    restart_->mainmenu = &engine::GameObject::Create("MainMenu");
    restart_->menu = &engine::GameObject::Create("Notice");
    restart_->notice = &MakeText("Answer");
    go.SetActive(true);
    Frames(1);
  }
  Restart* restart_ = nullptr;
};

TEST_F(FirstOpeningTest, TheWelcomeShowsOnceOnTheRunThatAnsweredConsent) {
  struct Case {
    const char* name;
    bool cameThroughConsent;  // the consent screen's first run led here
    bool welcome;
  };
  const Case cases[] = {{"the run that answered", true, true},
                        {"the next opening of that run", true, false},
                        {"a later run", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GDPRConsent::Onceupdate = c.cameThroughConsent;
    Open();
    EXPECT_EQ(restart_->video->ActiveSelf(), c.welcome);
    EXPECT_EQ(restart_->mainmenu->ActiveSelf(), !c.welcome);
  }
}

TEST_F(FirstOpeningTest, ContinueShowsTheMainScreenAndTheNoticeOnce) {
  GDPRConsent::Onceupdate = true;
  Open();
  // Works within the current scene: it turns on the main screen and the notice, and clears the
  // flag so that the next opening skips the welcome.
  restart_->LoadNextScene();
  EXPECT_TRUE(restart_->mainmenu->ActiveSelf());
  EXPECT_TRUE(restart_->menu->ActiveSelf());
  EXPECT_FALSE(GDPRConsent::Onceupdate);
}

TEST_F(FirstOpeningTest, UninstallSaysHowAndRestartEndsTheRunToStartAgain) {
  Open();
  restart_->delele();
  EXPECT_NE(restart_->notice->GetText().find("package manager"), std::string::npos);
  EXPECT_FALSE(Rt().IsQuitting());
  // Quitting and asking for a restart are two separate flags, and both must be set for the game to
  // come back after it ends.
  restart_->restartttt();
  EXPECT_TRUE(Rt().IsQuitting());
  EXPECT_TRUE(Rt().IsRestartAsked());
}

}  // namespace
}  // namespace frontend_test
