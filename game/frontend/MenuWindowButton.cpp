/*
 * Turns a window name from the scene into a member function of MenuContentWindow and calls it on
 * each click. Awake resolves the name once; Clicked looks the window object up anew, so it may
 * appear after the button.
 */
#include "game/frontend/MenuWindowButton.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "game/frontend/MenuContentWindow.h"

namespace {

// The size has to match the rows: with too few, the rest would hold an empty name and a null
// opener, which an empty `window` would match without a warning.
constexpr std::array<std::pair<std::string_view, MenuWindowButton::Opener>, 12> kOpeners{{
    {"ChooseLevel", &MenuContentWindow::ShowChooseLevel},
    {"Options", &MenuContentWindow::ShowOptions},
    {"Store", &MenuContentWindow::ShowStore},
    {"WhatsNew", &MenuContentWindow::ShowWhatsNew},
    {"Coins", &MenuContentWindow::ShowCoins},
    {"QuitConfirmation", &MenuContentWindow::ShowQuitConfirmation},
    {"Social", &MenuContentWindow::ShowSocial},
    {"Streak", &MenuContentWindow::ShowStreak},
    {"CustomKrasue", &MenuContentWindow::ShowCustomKrasue},
    {"OpenW", &MenuContentWindow::ShowOpenW},
    {"PrivacyPolicy", &MenuContentWindow::ShowPrivacyPolicy},
    {"Close", &MenuContentWindow::CloseAllWindows},
}};

}  // namespace

void MenuWindowButton::Awake() {
  const auto* found = std::find_if(kOpeners.begin(), kOpeners.end(), [&](const auto& entry) { return entry.first == window; });
  if (found == kOpeners.end()) {
    engine::Report(*this).Warning("the button opens '{}', which is no window of the menu; it does nothing", window);
    // No listener is added and opener_ stays null, which is also what Clicked tests.
    return;
  }
  opener_ = found->second;
  if (!button) button = GetGameObject().GetComponent<engine::Button>();
  if (engine::Button* b = button.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind<&MenuWindowButton::Clicked>(this));
}

void MenuWindowButton::Clicked() {
  if (!opener_) return;
  if (MenuContentWindow* windows = MenuContentWindow::Instance()) (windows->*opener_)();
}
