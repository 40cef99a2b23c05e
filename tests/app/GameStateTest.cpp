// A fresh run after a played one: every owner of the game's run-wide state has registered its
// reset, so one ResetGameState puts each value back to what a run starts with.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "game/added/AllLevel.h"
#include "game/common/GameState.h"
#include "game/common/ToastQueue.h"
#include "game/common/Utils.h"
#include "game/economy/AdStaticState.h"
#include "game/frontend/PostGameAd.h"
#include "game/match/PlayedMatch.h"
#include "game/match/Score.h"
#include "game/world/Interactable.h"
#include "game/world/InteractableHighlight.h"
#include "tests/game/common/CommonTest.h"

namespace {

// Observer for the "bus" part: heard tells whether a message still reaches it after the reset.
class Listener : public engine::Component {
 public:
  void OnPing() { ++heard; }
  int heard = 0;
};

// One owner of run-wide state. dirty must leave a value that fresh rejects, otherwise the part
// passes even when the reset does nothing.
struct Part {
  const char* name;
  std::function<void()> dirty;  // as a played run leaves it
  std::function<bool()> fresh;  // as a run starts with it
};

using GameStateTest = common_test::CommonTest;

TEST_F(GameStateTest, ResetGameStateGivesEveryOwnerItsStartUpValues) {
  // Created before the table because the bus part's two functions capture it by reference.
  auto& listener = engine::GameObject::Create("Listener").AddComponent<Listener>();
  const Part parts[] = {
      {"session", [] { GameSession::mode = Mode::ENDLESS; }, [] { return GameSession::mode == Mode::STANDARD; }},
      {"played match", [] { PlayedMatch::Begin(); }, [] { return !PlayedMatch::Current(); }},
      {"match time",
       [] {
         // 61, "01" and "3" each differ from the start values 0, "00" and empty, so a single field
         // left out of the reset shows up.
         AllLevel::timer = 61.f;
         AllLevel::time1 = "01";
         AllLevel::lvlvl = "3";
       },
       [] { return AllLevel::timer == 0.f && AllLevel::time1 == "00" && AllLevel::lvlvl.empty(); }},
      {"win picture", [] { Score::ffenemy = 4; }, [] { return Score::ffenemy == 0; }},
      {"interstitial maps",
       [] {
         // One entry of the map is set and checked as a sample for the rest.
         PostGameAd::lvl2 = 5;
         PostGameAd::map[3] = true;
       },
       [] { return PostGameAd::lvl2 == 0 && !PostGameAd::map[3]; }},
      {"interaction", [] { Interactable::isAnyActive = true; }, [] { return !Interactable::isAnyActive; }},
      {"highlight shader", [] { InteractableHighlight::highlightShader = "x"; },
       [] { return InteractableHighlight::highlightShader.empty(); }},
      {"advertising", [] { AdStaticState::adsEnabled = false; }, [] { return AdStaticState::adsEnabled; }},
      {"toasts", [] { Bibloteka::Utils::ShowToast("left over"); }, [] { return !ToastQueue::TakeNext(); }},
      {"bus", [&] { Messenger::AddObserver<&Listener::OnPing>(Messages::CHASE, &listener); },
       [&] {
         // The post is the check itself: an observer that outlived the reset would raise heard to
         // 1.
         Messenger::Post(Messages::CHASE);
         return listener.heard == 0;
       }},
  };
  // All parts are made dirty before the one reset, and only then checked, so a single call has to
  // restore them together. EXPECT keeps going after a failure and names each owner that was
  // missed.
  for (const Part& part : parts) part.dirty();
  ResetGameState();
  for (const Part& part : parts) EXPECT_TRUE(part.fresh()) << part.name;
}

}  // namespace
