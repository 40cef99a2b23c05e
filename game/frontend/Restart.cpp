#include "game/frontend/Restart.h"

#include <spdlog/spdlog.h>

#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/frontend/GDPRConsent.h"

namespace {

constexpr const char* kUninstallAnswer = "To remove the game, use your system's package manager or delete its folder.";

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void Restart::Awake() {
  if (engine::Button* b = continueButton.Get())
    b->onClick.AddListener(engine::Delegate<void()>::Bind<&Restart::LoadNextScene>(this));
  if (engine::Button* b = restartButton.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind<&Restart::restartttt>(this));
  if (engine::Button* b = uninstallButton.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind<&Restart::delele>(this));
  if (engine::Button* b = closeButton.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind<&Restart::CloseNotice>(this));
}

void Restart::Start() {
  // The first opening is the one that came through the consent screen's first run: a run started
  // straight in a later scene (a play script, a test) finds the main screen as it left it.
  const bool first = engine::PlayerPrefs::GetInt(kFirstOpeningKey, 1) == 1 && GDPRConsent::Onceupdate;
  spdlog::debug(first ? "First Time Opening" : "NOT First Time Opening");
  Show(video.Get(), first);
  Show(mainmenu.Get(), !first);
  Show(menu.Get(), false);
  if (first) engine::PlayerPrefs::SetInt(kFirstOpeningKey, 0);
}

void Restart::LoadNextScene() {
  Show(video.Get(), false);
  Show(mainmenu.Get(), true);
  Show(menu.Get(), GDPRConsent::Onceupdate);
  GDPRConsent::Onceupdate = false;
}

void Restart::restartttt() { engine::Runtime::Current().Restart(); }

void Restart::delele() {
  spdlog::info("uninstall asked for: the desktop game is removed with the system's own tools, and the player was told so");
  if (engine::Text* text = notice.Get()) text->SetText(kUninstallAnswer);
}

void Restart::CloseNotice() { Show(menu.Get(), false); }
