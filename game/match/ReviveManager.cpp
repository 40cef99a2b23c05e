/*
 * Drives what follows a catch: the DEATH message starts a delayed routine that either opens the
 * revive menu or ends the match. From the menu, ShowAd resumes play and posts REVIVE, while Cancel
 * goes through Continue and EndMatch to the next scene. isOpen and isOpen2 decide whether a reward
 * still counts, and ending_ lets only one path leave the match.
 */
#include "game/match/ReviveManager.h"

#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Reachability.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/common/Utils.h"
#include "game/economy/CustomEvents.h"
#include "game/match/ExitGate.h"
#include "game/match/PauseManager.h"

namespace {

void SetCanvas(engine::Ref<engine::Canvas>& canvas, bool enabled) {
  if (engine::Canvas* c = canvas.Get()) c->SetEnabled(enabled);
}

}  // namespace

void ReviveManager::Awake() {
  if (!canvas.Get()) canvas = GetGameObject().GetComponent<engine::Canvas>();
  if (!joy.Get()) joy = engine::GameObject::Find("Touch Joystick");
  if (engine::Button* cancel = cancelButton.Get())
    cancel->onClick.AddListener(engine::Delegate<void()>::Bind<&ReviveManager::Cancel>(this));
  if (engine::Button* close = closeTovisButton.Get())
    close->onClick.AddListener(engine::Delegate<void()>::Bind<&ReviveManager::Close1>(this));
}

void ReviveManager::Start() { subscriptions_.Add<&ReviveManager::WaitAndShowMenu>(Messages::DEATH, this); }

void ReviveManager::WaitAndShowMenu() { StartRoutine(ShowMenuAfterCatch()); }

engine::Routine ReviveManager::ShowMenuAfterCatch() {
  co_await Bibloteka::Utils::GetDelay(kMenuDelaySeconds);
  // With maxRevives at 6, the menu can open while reviveCount is 0 to 5; after six revives the
  // seventh catch ends the match.
  if (reviveCount >= maxRevives || !engine::Reachability::IsOnline()) {
    Continue();
    co_return;
  }
  SetMenuShown(true);
}

void ReviveManager::SetMenuShown(bool shown) {
  // Set even without a canvas, since ShowAd and Cancel act only while this is true and the match
  // would otherwise have no way on.
  isOpen = shown;
  if (canvas.Get()) {
    SetCanvas(canvas, shown);
  } else if (shown) {
    engine::Report("revive").Warning("no revive menu canvas is set; the offer is open but not shown");
  }
}

void ReviveManager::ShowAd() {
  if (!isOpen) {
    engine::Report("revive").Warning("a revive reward came with no revive offer open; it revives nothing");
    return;
  }
  // Clears isOpen, so a second reward for the same menu is refused above.
  SetMenuShown(false);
  if (engine::GameObject* joystick = joy.Get()) joystick->SetActive(true);
  Resume();
  CustomEvents::SendEvent("Revive - successful");
  Messenger::Post(Messages::REVIVE);
  isThisTheFirstRevive = false;
  ++reviveCount;
}

void ReviveManager::Cancel() {
  if (!isOpen) return;
  CustomEvents::SendEvent("Revive - cancel");
  Continue();
}

void ReviveManager::EndMatch() {
  // Not cleared again in this class, so Continue and LOADOPENW both stay shut once either has run.
  ending_ = true;
  if (const ExitGate* exit = ExitGate::Find(); exit && exit->CanEscape()) Messenger::Post(Messages::ACHIEVEMENT_SO_CLOSE);
  SetMenuShown(false);
  Resume();
  // Read while the played level is still loaded; the callers start the next scene only after this
  // returns.
  GameSession::gameDuration = static_cast<float>(engine::Time::TimeSinceLevelLoad());
}

void ReviveManager::Continue() {
  if (ending_) return;
  EndMatch();
  engine::SceneManager::LoadSceneAsync("PostGameAd");
}

void ReviveManager::LOADOPENW() {
  if (ending_) return;
  EndMatch();
  // Both level values change together and before the load, so the next scene finds them in
  // agreement.
  GameSession::level = Level::OpenW;
  GameSession::level2 = Level2::OpenW;
  engine::SceneManager::LoadScene("PostGameAd");
}

void ReviveManager::OpenWindow() {
  if (!engine::Reachability::IsOnline()) {
    // No offer can be watched: nothing may stay paused behind the notice.
    Resume();
    if (engine::GameObject* window = internetRequiredWindow.Get()) {
      window->SetActive(true);
    } else {
      engine::Report("revive").Warning("offline, and no internet-required window is set");
    }
    return;
  }
  SetCanvas(moreTovisCanvas, true);
  isOpen2 = true;
}

void ReviveManager::ShowAd1() {
  if (!isOpen2) {
    engine::Report("revive").Warning("an extra-tovis reward came with no offer open; it pays nothing");
    return;
  }
  SetCanvas(moreTovisCanvas, false);
  Messenger::Post(Messages::UPDATE_TOVIS_COUNTER);
  // Close1 also clears isOpen2, which makes a repeated reward stop at the check at the top.
  Close1();
}

void ReviveManager::Close1() {
  SetCanvas(moreTovisCanvas, false);
  Resume();
  isOpen2 = false;
}

void ReviveManager::Resume() {
  if (PauseManager* pause = PauseManager::Instance()) pause->PauseOff();
}
