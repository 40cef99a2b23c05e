// The main menu's windows: one open at a time, one event per window opened, the back key, the
// windows hidden when the player leaves the game, and the coin balance.
#include <gtest/gtest.h>

#include "FrontendTest.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/StoreManager.h"
#include "game/frontend/MenuContentWindow.h"
#include "game/frontend/MenuTotalCoinsLabel.h"
#include "game/frontend/MenuWindowButton.h"

namespace frontend_test {
namespace {

// Wires a MenuContentWindow to hidden stand-alone windows, then opens them through its methods,
// through MenuWindowButton or by a session flag, and checks which objects are active. SetUp leaves
// the component's object inactive, and Start wakes it once a test has prepared the session. Key
// presses come from a scripted source and take effect over the following frames. The coin balance
// is tested apart from the windows, through the wallet and the messenger.
class MenuWindowsTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    OpenScreen();
    // The input system owns the source; keys_ only refers to it so that tests can tap keys.
    keys_ = &engine::InstallInput(Rt()).AddSource<engine::ScriptedInput>();
    engine::GameObject& storeWindow = Hidden("StoreWindow");
    // The store's window belongs to the StoreManager and not to a field of MenuContentWindow,
    // which is why it is wired separately from the others.
    engine::GameObject::Create("Store").AddComponent<StoreManager>().storeCanvas = &storeWindow;
    engine::GameObject& go = engine::GameObject::Create("MenuWindows");
    go.SetActive(false);
    windows_ = &go.AddComponent<MenuContentWindow>();
    windows_->options = &Hidden("Options");
    windows_->coins = &Hidden("Coins");
    windows_->streakWindow = &Hidden("Streak");
    windows_->quitConfirmation = &Hidden("Quit");
    windows_->whatsNew = &Hidden("WhatsNew");
    windows_->socialWindow = &Hidden("Social");
    windows_->ShowOpenWd = &Hidden("OpenWorld");
    windows_->customKrasueWindow = &Hidden("CustomMonster");
  }

  static engine::GameObject& Hidden(const char* name) {
    engine::GameObject& window = engine::GameObject::Create(name);
    window.SetActive(false);
    return window;
  }
  // False for a hidden window and also for a name that is not found, so a name passed here must
  // match the one given to Hidden exactly.
  static bool Shown(const char* name) {
    const engine::GameObject* window = engine::GameObject::Find(name);
    return window && window->ActiveSelf();
  }
  void Start() {
    windows_->GetGameObject().SetActive(true);
    Frames(1);
  }
  // Two frames give the tap time to be read and then acted on before the test checks the windows.
  void Back() {
    keys_->TapKey(engine::KeyCode::Escape);
    Frames(2);
  }

  MenuContentWindow* windows_ = nullptr;
  engine::ScriptedInput* keys_ = nullptr;
};

TEST_F(MenuWindowsTest, EachButtonOpensItsWindowAndSendsItsEventOnce) {
  struct Case {
    const char* button;
    const char* window;
    const char* event;  // none for the windows that send none
  };
  const Case cases[] = {
      {"Options", "Options", "Menu - Options"},   {"Coins", "Coins", "Menu - Coins"},
      {"Streak", "Streak", "Menu - Streak"},      {"WhatsNew", "WhatsNew", "Menu - What's new"},
      {"Social", "Social", "Menu - Social"},      {"OpenW", "OpenWorld", "Menu - ShowOpenW"},
      {"CustomKrasue", "CustomMonster", "Menu - Custom Krasue"},
      {"QuitConfirmation", "Quit", nullptr},     {"Store", "StoreWindow", nullptr},
  };
  Start();
  for (const Case& c : cases) {
    // The prefix keeps the button's name apart from its window's. Without it two objects would be
    // called "Options" and Shown could look at the button.
    engine::GameObject& go = engine::GameObject::Create(std::string("Button") + c.button);
    go.SetActive(false);
    engine::Button& button = go.AddComponent<engine::Button>();
    // The window's name is set while the object is inactive, so it is in place when the component
    // wakes.
    go.AddComponent<MenuWindowButton>().window = c.button;
    go.SetActive(true);
    button.onClick.Invoke();
    EXPECT_TRUE(Shown(c.window)) << c.button;
    if (c.event) {
      // The count covers the whole test, so exactly one also means that no other button sent this
      // event.
      EXPECT_EQ(Analytics(c.event).size(), 1u) << c.button;
    }
    // Closing everything includes the store, even though the back key does not close it.
    windows_->CloseAllWindows();
    EXPECT_FALSE(Shown(c.window)) << c.button << " stays open after closing all";
  }
}

TEST_F(MenuWindowsTest, AButtonForNoWindowIsReportedAndDoesNothing) {
  Start();
  engine::GameObject& go = engine::GameObject::Create("Button");
  go.SetActive(false);
  engine::Button& button = go.AddComponent<engine::Button>();
  go.AddComponent<MenuWindowButton>().window = "Cellar";
  go.SetActive(true);
  button.onClick.Invoke();
  // The flag must stay false, or the back key would try to close a window that was never opened.
  EXPECT_FALSE(windows_->isWindowOpen);
  ASSERT_FALSE(Logged("error").empty());
  EXPECT_NE(Logged("error").back().dump().find("Cellar"), std::string::npos);
}

TEST_F(MenuWindowsTest, OpeningOptionsClosesTheWindowOpenBefore) {
  Start();
  windows_->ShowStreak();
  windows_->ShowOptions();
  EXPECT_FALSE(Shown("Streak"));
  EXPECT_TRUE(Shown("Options"));
}

TEST_F(MenuWindowsTest, TheBackKeyClosesTheOpenWindowElseAsksWhetherToQuit) {
  Start();
  windows_->ShowOptions();
  Back();
  EXPECT_FALSE(Shown("Options"));
  EXPECT_FALSE(windows_->isWindowOpen);
  // With nothing open, the same key brings up the quit question. That question counts as an open
  // window itself, so the third press closes it.
  Back();
  EXPECT_TRUE(Shown("Quit"));
  Back();
  EXPECT_FALSE(Shown("Quit"));
}

TEST_F(MenuWindowsTest, TheStoreLeavesTheBackKeyToTheQuitQuestion) {
  Start();
  windows_->ShowStore();
  // The store is not counted as an open window, so the key goes on to the quit question and the
  // store stays visible beneath it.
  Back();
  EXPECT_TRUE(Shown("StoreWindow"));
  EXPECT_TRUE(Shown("Quit"));
}

TEST_F(MenuWindowsTest, LeavingTheGameHidesTheRewardWindowsOnly) {
  // Leaving can arrive as lost focus or as a pause, and either one alone must hide the coins. The
  // second round reuses the same windows, so the first one closes them all at its end.
  for (bool focusLost : {true, false}) {
    Start();
    windows_->ShowCoins();
    windows_->ShowWhatsNew();
    if (focusLost) {
      Rt().SendApplicationFocus(false);
    } else {
      Rt().SendApplicationPause(true);
    }
    EXPECT_FALSE(Shown("Coins")) << focusLost;
    EXPECT_TRUE(Shown("WhatsNew")) << focusLost;
    windows_->CloseAllWindows();
  }
}

TEST_F(MenuWindowsTest, TheResultScreensStoreButtonOpensTheStoreOnce) {
  // Set before Start because the menu reads the flag when it wakes. It is cleared once used, so
  // the next start of the menu does not open the store again.
  GameSession::openStoreOnMenu = true;
  Start();
  EXPECT_TRUE(Shown("StoreWindow"));
  EXPECT_FALSE(GameSession::openStoreOnMenu);
}

TEST_F(MenuWindowsTest, TheBalanceShowsTheWalletAndFollowsItsMessages) {
  engine::GameObject& go = engine::GameObject::Create("Balance");
  go.SetActive(false);
  engine::Text& amount = go.AddComponent<engine::Text>();
  go.AddComponent<MenuTotalCoinsLabel>().label = &amount;
  // The coins are added while the label is still inactive, so the 40 has to be read from the
  // wallet when the label starts, not caught from a message.
  engine::GameObject::Create("Wallet").AddComponent<CoinsManager>().AddCoinsForwheel(40);
  go.SetActive(true);
  Frames(1);
  EXPECT_EQ(amount.GetText(), "40");
  // Only the message carries 1250; the wallet still holds 40. The text is checked without a frame
  // in between, so the label must take the amount from the message at once.
  Messenger::Post(Messages::COINS, 1250);
  EXPECT_EQ(amount.GetText(), "1250");
}

}  // namespace
}  // namespace frontend_test
