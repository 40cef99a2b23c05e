/*
 * Drives PauseManager through its public calls, its buttons and the application's focus events,
 * and checks that the whole level follows. MakeLevel builds the player, HUD, menu and manager, and
 * the tests then usually run past the first second, because an earlier pause is undone. Message
 * order is checked by counting the posts before an action and comparing those that come after it.
 * Messages, menu, controller, sound and mouse change during the call itself, while the time scale
 * is read a frame later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MatchTest.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/common/GameSession.h"
#include "game/match/MouseManager.h"
#include "game/match/PauseManager.h"
#include "game/match/PlayerManager.h"
#include "game/match/PlayerStateManager.h"

namespace match_test {
namespace {

using Strings = std::vector<std::string>;

class PauseTest : public MatchTest {
 protected:
  // A level with the player, the HUD canvas (tagged "ui") and the pause menu.
  void MakeLevel(bool withPlayer = true) {
    LoadLevel();
    if (withPlayer) rig_ = MakePlayer();
    engine::GameObject& hud = engine::GameObject::Create("HUD");
    // The manager is handed the menu below but not the HUD canvas, which carries this tag instead.
    hud.SetTag("ui");
    hud_ = &hud.AddComponent<engine::Canvas>();
    menu_ = &engine::GameObject::Create("PauseMenu").AddComponent<engine::Canvas>();
    pause_ = &engine::GameObject::Create("PauseManager").AddComponent<PauseManager>();
    // Assigned after the component was added, but before any frame runs. Anything the manager does
    // with the menu at start-up has to wait for its first frame.
    pause_->pauseMenu = menu_;
  }
  // The margin of 0.2 seconds puts the level clearly beyond the time in which pauses are undone.
  void PastFirstSecond() { Seconds(1.2); }

  PlayerRig rig_;
  engine::Canvas* hud_ = nullptr;
  engine::Canvas* menu_ = nullptr;
  PauseManager* pause_ = nullptr;
};

// Presses a button from its Update, after the pause manager's Update of the same frame, as a
// click handled late in the frame does.
class LatePress : public engine::Component {
 public:
  std::function<void()> press;
  void Update() override {
    // The exchange empties the member before the call, so the action runs once even if Update
    // comes round again, and an empty member does nothing.
    if (auto once = std::exchange(press, nullptr)) once();
  }
};

// One way of pausing with its matching way back. menuShown tells whether the menu is expected to
// be open while that pause lasts.
struct PauseRoute {
  const char* name;
  std::function<void(PauseManager&)> pause;
  std::function<void(PauseManager&)> resume;
  bool menuShown;
};

TEST_F(PauseTest, InputGoesOffBeforeThePauseAndComesBackAfterIt) {
  const std::vector<PauseRoute> routes = {
      {"by another window", [](PauseManager& p) { p.PauseOn(false); }, [](PauseManager& p) { p.PauseOff(); }, false},
      {"by the pause menu", [](PauseManager& p) { p.ShowMenu(); }, [](PauseManager& p) { p.HideMenu(); }, true},
      {"by the pause button", [](PauseManager& p) { p.Toggle(); }, [](PauseManager& p) { p.Toggle(); }, true},
  };
  MakeLevel();
  PastFirstSecond();
  for (const auto& route : routes) {
    SCOPED_TRACE(route.name);
    size_t before = Posts().size();
    route.pause(*pause_);
    // The order is part of the contract: input goes off before the pause is announced, and on
    // resume it comes back after the pause has ended, so the two lists mirror each other.
    EXPECT_EQ(PostsSince(before), (Strings{"INPUT_OFF", "PAUSE true"}));
    EXPECT_TRUE(pause_->IsPaused());
    EXPECT_EQ(pause_->IsPauseMenuOpen(), route.menuShown);
    EXPECT_EQ(menu_->Enabled(), route.menuShown);
    EXPECT_TRUE(rig_.controller->Paused());
    EXPECT_TRUE(engine::Audio::Groups().IsMuted());
    EXPECT_FALSE(MouseManager::Instance()->IsMouseLocked());
    // The time scale is the one effect that is not checked straight after the call, so a frame has
    // to pass first.
    Frames(1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);

    before = Posts().size();
    route.resume(*pause_);
    EXPECT_EQ(PostsSince(before), (Strings{"PAUSE false", "INPUT_ON"}));
    EXPECT_FALSE(pause_->IsPaused());
    EXPECT_FALSE(menu_->Enabled());
    EXPECT_FALSE(rig_.controller->Paused());
    EXPECT_FALSE(engine::Audio::Groups().IsMuted());
    EXPECT_TRUE(MouseManager::Instance()->IsMouseLocked());
    Frames(1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
  }
}

TEST_F(PauseTest, ThePauseButtonPutsTheHudBehindTheMenuAndInFrontAgain) {
  MakeLevel();
  PastFirstSecond();
  // The 7 shows that the order is not saved and restored: pausing sets 0 and resuming sets 3,
  // whatever the canvas had before.
  hud_->SetSortingOrder(7);
  pause_->Toggle();
  EXPECT_EQ(hud_->SortingOrder(), 0);
  pause_->Toggle();
  EXPECT_EQ(hud_->SortingOrder(), 3);
}

// With no controller to pause, no PAUSE message goes out in either direction, yet the clock still
// stops and the input messages are still sent.
TEST_F(PauseTest, WithoutAFirstPersonControllerOnlyTheInputMessagesGo) {
  MakeLevel(/*withPlayer=*/false);
  PastFirstSecond();
  size_t before = Posts().size();
  pause_->ShowMenu();
  EXPECT_EQ(PostsSince(before), Strings{"INPUT_OFF"});
  Frames(1);
  EXPECT_EQ(engine::Time::TimeScale(), 0.f);
  before = Posts().size();
  pause_->HideMenu();
  EXPECT_EQ(PostsSince(before), Strings{"INPUT_ON"});
  EXPECT_FALSE(engine::Audio::Groups().IsMuted());
}

TEST_F(PauseTest, APauseInTheFirstSecondIsUndoneOnTheNextFrame) {
  MakeLevel();
  Frames(2);
  EXPECT_EQ(engine::Time::TimeScale(), 1.f) << "a level always starts running";
  EXPECT_EQ(Posts().back(), "INPUT_ON");

  pause_->ShowMenu();
  // The first frame takes the pause back, and the time scale is checked one frame later.
  Frames(1);
  EXPECT_FALSE(pause_->IsPauseMenuOpen());
  EXPECT_FALSE(menu_->Enabled());
  EXPECT_FALSE(pause_->IsPaused());
  EXPECT_FALSE(rig_.controller->Paused());
  Frames(1);
  EXPECT_EQ(engine::Time::TimeScale(), 1.f);

  // Together with the frames already run, this takes the level past its first second, so the same
  // call now lasts.
  Seconds(1.0);
  pause_->ShowMenu();
  Frames(5);
  EXPECT_TRUE(pause_->IsPauseMenuOpen()) << "after the first second a pause holds";
  EXPECT_EQ(engine::Time::TimeScale(), 0.f);
}

// The first second keeps the level running, saying so once, not on every frame.
TEST_F(PauseTest, TheFirstSecondPostsPauseAndInputOnlyWhenTheyChange) {
  MakeLevel();
  PastFirstSecond();
  // Counts from the start of the test, so a manager that repeated its messages on every frame
  // would give far more than one of each.
  const Strings posts = Posts();
  EXPECT_EQ(std::count(posts.begin(), posts.end(), "PAUSE false"), 1);
  EXPECT_EQ(std::count(posts.begin(), posts.end(), "INPUT_ON"), 1);

  // Input switched off by another part of the level in that second still comes back.
  MakeLevel();
  // Two frames let the level's own INPUT_ON go out first. If the input were not switched on again,
  // INPUT_OFF would be the last post.
  Frames(2);
  Messenger::Post(Messages::INPUT_OFF);
  Frames(1);
  EXPECT_EQ(Posts().back(), "INPUT_ON");
}

TEST_F(PauseTest, LosingTheScreenOpensThePauseMenuOnlyWhenTheGameRuns) {
  struct Case {
    const char* name;
    bool pausedBefore;
    std::function<void(engine::Runtime&)> send;
    bool menuOpens;
  };
  const std::vector<Case> cases = {
      {"focus lost while playing", false, [](engine::Runtime& rt) { rt.SendApplicationFocus(false); }, true},
      {"sent to the background while playing", false, [](engine::Runtime& rt) { rt.SendApplicationPause(true); }, true},
      {"focus lost while another window paused", true, [](engine::Runtime& rt) { rt.SendApplicationFocus(false); }, false},
      {"sent to the background while paused", true, [](engine::Runtime& rt) { rt.SendApplicationPause(true); }, false},
      {"focus coming back", false, [](engine::Runtime& rt) { rt.SendApplicationFocus(true); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeLevel();
    PastFirstSecond();
    // Pauses without the menu, so a menu that is open afterwards can only come from the focus or
    // background event.
    if (c.pausedBefore) pause_->PauseOn(false);
    c.send(Rt());
    EXPECT_EQ(pause_->IsPauseMenuOpen(), c.menuOpens);
    // Losing the screen never ends a pause that was already there, and regaining focus starts
    // none: with both flags false the game goes on running.
    EXPECT_EQ(pause_->IsPaused(), c.menuOpens || c.pausedBefore);
  }
}

TEST_F(PauseTest, LeavingForTheMenusResumesTheGameFirst) {
  struct Case {
    const char* name;
    std::function<void(PauseManager&)> press;
    const char* scene;
  };
  const std::vector<Case> cases = {
      {"quit to menu", [](PauseManager& p) { p.QuitToMenu(); }, "Menu"},
      {"quit to the menu loader", [](PauseManager& p) { p.QuitToMenutest(); }, "MenuLoader"},
      {"open world", [](PauseManager& p) { p.LOADOPENW(); }, "PostGameAd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous row quit a match and left for another scene, so the session is reset before the
    // next level is built.
    ResetGameState();
    MakeLevel();
    PastFirstSecond();
    pause_->ShowMenu();
    Frames(3);
    ASSERT_EQ(engine::Time::TimeScale(), 0.f);
    const size_t before = Posts().size();
    // Created after the manager, so its Update comes later in the same frame. The manager then
    // gets no further Update in this level to correct the time scale, and the leaving call must
    // restore it itself. pause_ is captured by reference and is still valid, since the press
    // happens in the next frame.
    engine::GameObject::Create("Button").AddComponent<LatePress>().press = [&] { c.press(*pause_); };
    Frames(1);
    EXPECT_EQ(PostsSince(before), (Strings{"PAUSE false", "INPUT_ON"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), c.scene);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f) << "the next scene must not start stopped";
    EXPECT_FALSE(engine::Audio::Groups().IsMuted());
  }
}

TEST_F(PauseTest, ThePauseMenusButtonsResumeOrLeaveForTheMenu) {
  MakeLevel();
  auto& resume = engine::GameObject::Create("Resume").AddComponent<engine::Button>();
  auto& menu = engine::GameObject::Create("Menu").AddComponent<engine::Button>();
  // The buttons are set before the first frame so that the manager can connect to them while the
  // level starts.
  pause_->resumeButton = &resume;
  pause_->menuButton = &menu;
  PastFirstSecond();

  pause_->ShowMenu();
  resume.onClick.Invoke();
  EXPECT_FALSE(pause_->IsPaused());
  EXPECT_FALSE(menu_->Enabled());
  EXPECT_EQ(hud_->SortingOrder(), 3) << "the HUD in front again, as after the pause button";

  pause_->ShowMenu();
  menu.onClick.Invoke();
  // Resuming takes effect within the click, but the scene change needs a frame to complete.
  Frames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Menu");
  EXPECT_TRUE(GameSession::quitFlag);
}

TEST_F(PauseTest, QuittingRecordsTheMatchForTheMenu) {
  MakeLevel();
  Seconds(2.0);
  pause_->ShowMenu();
  Frames(30);  // paused time is not played time
  pause_->QuitToMenu();
  // Checked before the next frame, so the record must be written during the quit call itself,
  // before the menu loads.
  EXPECT_NEAR(GameSession::gameDuration, 2.0, 0.05);
  EXPECT_TRUE(GameSession::menuReturnFlag);
  EXPECT_TRUE(GameSession::quitFlag);
  EXPECT_TRUE(GameSession::leftMatchForMenu) << "to be reported as a quit";
  // Lets the pending load of the menu finish before the next level is loaded.
  Frames(1);

  MakeLevel();
  Seconds(1.5);
  // The quit above left this flag true. Clearing it makes the check after LOADOPENW meaningful.
  GameSession::leftMatchForMenu = false;
  pause_->LOADOPENW();
  EXPECT_FALSE(GameSession::leftMatchForMenu) << "the open world is no quit";
  // The second match is timed on its own: 1.5 seconds, not 2.0 + 1.5 = 3.5.
  EXPECT_NEAR(GameSession::gameDuration, 1.5, 0.05);
  EXPECT_EQ(GameSession::level, Level::OpenW);
  EXPECT_EQ(GameSession::level2, Level2::OpenW);
}

TEST_F(PauseTest, PlayerStateButtonsHoldOnlyTheController) {
  MakeLevel();
  PastFirstSecond();
  const size_t before = Posts().size();
  // This pause bypasses PauseManager: the controller stops, but the sound plays on and nothing is
  // posted.
  PlayerStateManager::Instance()->PauseStart();
  EXPECT_TRUE(rig_.controller->Paused());
  EXPECT_FALSE(engine::Audio::Groups().IsMuted());
  PlayerStateManager::Instance()->PauseStop();
  EXPECT_FALSE(rig_.controller->Paused());
  EXPECT_EQ(PostsSince(before), Strings{});
}

TEST_F(PauseTest, TheInputSwitchHoldsThePlayersOwnInputWithoutPausingIt) {
  MakeLevel();
  PastFirstSecond();
  // A catch switches the input off and pauses nothing.
  Messenger::Post(Messages::INPUT_OFF);
  // Switching off the input component and pausing the controller are separate states, and
  // INPUT_OFF touches only the first.
  EXPECT_FALSE(rig_.input->Enabled());
  EXPECT_FALSE(rig_.controller->Paused());
  Messenger::Post(Messages::INPUT_ON);
  EXPECT_TRUE(rig_.input->Enabled());
}

TEST_F(PauseTest, TheBridgeProvidesThePauseWrapperOnlyWhileEnabled) {
  MakeLevel();
  PastFirstSecond();
  auto* bridge = rig_.player->GetComponent<ControllerPauseBridge>();
  EXPECT_EQ(PlayerManager::Instance()->playerHandler(), rig_.handler);

  // Paused directly on the controller, not through the manager, to show that the wrapper reads the
  // live state and keeps no copy.
  rig_.controller->SetPaused(true);
  EXPECT_EQ(rig_.handler->Get(ControllerPauseBridge::kPauseWrapper), true) << "reads the controller's own pause";
  rig_.controller->SetPaused(false);

  // Disabling the bridge withdraws the wrapper, so Get returns nothing instead of false. PauseOn
  // then behaves as in a level without a player: INPUT_OFF goes out, but no PAUSE, and the
  // controller runs on.
  bridge->SetEnabled(false);
  EXPECT_EQ(rig_.handler->Get(ControllerPauseBridge::kPauseWrapper), std::nullopt);
  size_t before = Posts().size();
  pause_->PauseOn(false);
  EXPECT_EQ(PostsSince(before), Strings{"INPUT_OFF"});
  EXPECT_FALSE(rig_.controller->Paused());
  // Ends this pause before the bridge returns, so the next PauseOn starts from a running game.
  pause_->PauseOff();

  bridge->SetEnabled(true);
  before = Posts().size();
  pause_->PauseOn(false);
  EXPECT_EQ(PostsSince(before), (Strings{"INPUT_OFF", "PAUSE true"}));
  EXPECT_TRUE(rig_.controller->Paused());
}

}  // namespace
}  // namespace match_test
