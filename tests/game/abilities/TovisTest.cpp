/*
 * Checks the tovis as things to find, as charges to spend and as the view they buy. TOVI_FOUND
 * posts raise the manager's charges; Vision spends one in EnemyVision, switches the player's
 * camera off for four seconds and posts what the monsters and the input have to know. The tests
 * compare the recorded posts from a remembered position on, so the noise of the level's start does
 * not count. MakeTovis has to follow LoadLevel and any change to the session's difficulty, enemy
 * or level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/abilities/Tovi.h"
#include "game/abilities/TovisManager.h"
#include "game/abilities/Vision.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/match/PauseManager.h"
#include "game/match/ReviveManager.h"
#include "game/monsters/FloorManager.h"
#include "tests/game/match/MatchTest.h"

namespace {

using match_test::MatchTest;

class TovisTest : public MatchTest {
 protected:
  static constexpr int kPlaces = 20;

  void SetUp() override {
    MatchTest::SetUp();
    LoadLevel();
  }

  // The level's tovi pieces: `kPlaces` hidden candidates, the manager, the view and its buttons.
  void MakeTovis() {
    rig_ = MakePlayer();
    engine::GameObject::Create("Heart").SetTag("Heart");
    pause_ = &engine::GameObject::Create("PauseManager").AddComponent<PauseManager>();
    engine::GameObject& managerObject = engine::GameObject::Create("TovisManager");
    // Inactive until the candidates and the order list are in place, as the manager chooses which
    // places to show when it starts.
    managerObject.SetActive(false);
    tovis_ = &managerObject.AddComponent<TovisManager>();
    for (int i = 0; i < kPlaces; ++i) {
      engine::GameObject& place = engine::GameObject::Create("Tovi_" + std::to_string(i));
      place.SetActive(false);
      tovis_->array.emplace_back(&place);
    }
    // One entry fewer than there are places: 19 for 20 candidates. The check for places drawn
    // twice reads this same range.
    tovis_->list.assign(kPlaces - 1, 0);
    managerObject.SetActive(true);
    engine::GameObject& visionObject = engine::GameObject::Create("Vision");
    visionObject.SetActive(false);
    vision_ = &visionObject.AddComponent<Vision>();
    vision_->cancelButton = &engine::GameObject::Create("LookAway").AddComponent<engine::Button>();
    visionObject.SetActive(true);
    // Lets the start of the manager and the view finish, so a test's own posts are not mixed with
    // theirs.
    Seconds(2.1);
  }

  int Shown() const {
    int shown = 0;
    for (const auto& place : tovis_->array) shown += place->ActiveSelf() ? 1 : 0;
    return shown;
  }
  std::vector<std::string> Since(size_t before) const { return PostsSince(before); }

  match_test::PlayerRig rig_;
  PauseManager* pause_ = nullptr;
  TovisManager* tovis_ = nullptr;
  Vision* vision_ = nullptr;
};

TEST_F(TovisTest, TheDifficultyDecidesHowManyTovisShowAndTheFirstPlaceAlwaysLeads) {
  struct Case {
    Difficulty difficulty;
    int shown;
  };
  // All candidates begin hidden, so the number shown is what the manager switched on. Nightmare
  // shows none, which is why the check of the first place is skipped for it.
  for (const Case& c : std::vector<Case>{{Difficulty::Casual, 16},
                                         {Difficulty::Easy, 14},
                                         {Difficulty::Normal, 11},
                                         {Difficulty::Hard, 2},
                                         {Difficulty::Nightmare, 0}}) {
    LoadLevel();
    GameSession::difficulty = c.difficulty;
    MakeTovis();
    EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.difficulty);
    if (c.shown > 0) {
      EXPECT_TRUE(tovis_->array[0]->ActiveSelf()) << "candidate 0 always leads the order";
    }
    // Works on a copy, so sorting leaves the manager's order alone. Equal numbers end up side by
    // side once sorted, so a single pass finds a place drawn twice.
    std::vector<int> order(tovis_->list.begin(), tovis_->list.begin() + kPlaces - 1);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end()) << "a place was drawn twice";
  }
}

// Goes one find past the mark: the announcement belongs to the count being exactly 12, and the
// thirteenth must not repeat it, though it still adds a charge.
TEST_F(TovisTest, TheTwelfthToviAloneAnnouncesThemAll) {
  MakeTovis();
  for (int i = 1; i <= 13; ++i) {
    const size_t before = Posts().size();
    Messenger::Post(Messages::TOVI_FOUND);
    EXPECT_EQ(Count(Since(before), "ALL_TOVIS_COLLECTED"), i == 12 ? 1u : 0u) << "tovi " << i;
  }
  EXPECT_EQ(GameSession::tovisCollected, 13);
  EXPECT_EQ(tovis_->GetAvailableTovis(), 13);
  EXPECT_EQ(Analytics("Tovi collected").size(), 13u);
}

// The charges go 0, 5 after the potion, 3 after the video and 1 after two uses. A use at zero
// changes nothing, not even `tovisUsed`, and the two real uses log the first use only once.
TEST_F(TovisTest, ChargesComeFromTovisPotionsAndVideosAndNeverGoBelowZero) {
  MakeTovis();
  EXPECT_EQ(tovis_->GetAvailableTovis(), 0);
  tovis_->UseTovi();
  EXPECT_EQ(tovis_->GetAvailableTovis(), 0) << "no charge to spend";
  EXPECT_FALSE(GameSession::tovisUsed);
  Messenger::Post(Messages::EXTRA_TOVIS_EFFECT);
  EXPECT_EQ(tovis_->GetAvailableTovis(), 5);
  tovis_->AddRewardedTovis();
  EXPECT_EQ(tovis_->GetAvailableTovis(), 3) << "a video sets three, it does not add them";
  tovis_->UseTovi();
  tovis_->UseTovi();
  EXPECT_EQ(tovis_->GetAvailableTovis(), 1);
  EXPECT_TRUE(GameSession::tovisUsed);
  EXPECT_EQ(Analytics("First tovi used").size(), 1u);
}

// Nothing is pressed here, so the checks cover just what the pieces do by themselves in the 2.1 s
// of MakeTovis.
TEST_F(TovisTest, TheLevelStartSpendsNothingAndWakesNoMonster) {
  MakeTovis();
  EXPECT_EQ(Count(Posts(), "MONSTER_ACTIVATED"), 0u);
  EXPECT_EQ(Count(Posts(), "GHOST_VISION true"), 0u);
  EXPECT_FALSE(GameSession::tovisUsed);
  EXPECT_TRUE(Analytics("First tovi used").empty());
}

TEST_F(TovisTest, ASpentToviShowsTheMonstersViewForFourSeconds) {
  MakeTovis();
  Messenger::Post(Messages::TOVI_FOUND);
  Messenger::Post(Messages::TOVI_FOUND);
  const size_t before = Posts().size();
  vision_->EnemyVision();
  // The whole list is compared with no time stepped after the press, so the four posts have to
  // come at once and in this order. Input goes off before the counter is told about the spent
  // charge.
  EXPECT_EQ(Since(before),
            (std::vector<std::string>{"MONSTER_ACTIVATED", "GHOST_VISION true", "INPUT_OFF", "UPDATE_TOVIS_COUNTER"}));
  EXPECT_FALSE(rig_.camera->Enabled());
  EXPECT_TRUE(vision_->cancelButton->GetGameObject().ActiveSelf());
  vision_->EnemyVision();  // a second press while it runs does nothing
  EXPECT_EQ(Since(before).size(), 4u);
  EXPECT_EQ(tovis_->GetAvailableTovis(), 1);
  // 3.9 s is just inside the four seconds and the 0.2 below just past them. INPUT_ON has to be the
  // last post, after the monsters' view is off.
  Seconds(3.9);
  EXPECT_TRUE(vision_->isVisionActive);
  Seconds(0.2);
  EXPECT_EQ(Since(before).back(), "INPUT_ON");
  EXPECT_EQ(Count(Since(before), "GHOST_VISION false"), 1u);
  EXPECT_TRUE(rig_.camera->Enabled());
  EXPECT_FALSE(vision_->cancelButton->GetGameObject().ActiveSelf());
}

TEST_F(TovisTest, ACatchOrTheCancelButtonEndsTheViewAtOnce) {
  // PAUSE is never posted; it only selects the branch that calls TurnOffVision, as the cancel
  // button does.
  for (Messages ender : {Messages::DEATH, Messages::PAUSE}) {
    LoadLevel();
    MakeTovis();
    Messenger::Post(Messages::TOVI_FOUND);
    vision_->EnemyVision();
    Seconds(1.0);
    const size_t before = Posts().size();
    if (ender == Messages::DEATH) {
      Messenger::Post(Messages::DEATH);
    } else {
      vision_->TurnOffVision();
    }
    const auto posts = Since(before);
    EXPECT_EQ(Count(posts, "GHOST_VISION false"), 1u);
    EXPECT_EQ(Count(posts, "INPUT_ON"), 1u);
    EXPECT_TRUE(rig_.camera->Enabled());
    // One second had passed before the view was ended, so four more run beyond its normal end. A
    // timer left running would post a second end here.
    Seconds(4.0);
    EXPECT_EQ(Count(Since(before), "GHOST_VISION false"), 1u) << "the stopped view ends only once";
  }
}

TEST_F(TovisTest, APressWithoutAViewSpendsNothing) {
  struct Case {
    Enemy enemy;
    Level level;
    int charges;
    bool windowOpens;
  };
  // Only the first case lacks a charge, and only there does the offer open and pause the game. The
  // others have two charges but no view to spend them on: Sandbox says so in a label, while Metro
  // and OpenW stay silent.
  for (const Case& c : std::vector<Case>{{Enemy::Krasue, Level::Mansion, 0, true},
                                         {Enemy::Sandbox, Level::Mansion, 2, false},
                                         {Enemy::Krasue, Level::Metro, 2, false},
                                         {Enemy::Krasue, Level::OpenW, 2, false}}) {
    LoadLevel();
    GameSession::enemy = c.enemy;
    GameSession::level = c.level;
    MakeTovis();
    engine::GameObject& reviveObject = engine::GameObject::Create("ReviveMenu");
    reviveObject.SetActive(false);
    auto& revive = reviveObject.AddComponent<ReviveManager>();
    revive.moreTovisCanvas = &engine::GameObject::Create("MoreTovis").AddComponent<engine::Canvas>();
    revive.moreTovisCanvas->SetEnabled(false);
    reviveObject.SetActive(true);
    Frames(1);
    for (int i = 0; i < c.charges; ++i) Messenger::Post(Messages::TOVI_FOUND);
    const size_t before = Posts().size();
    vision_->EnemyVision();
    EXPECT_EQ(Count(Since(before), "GHOST_VISION true"), 0u);
    EXPECT_EQ(tovis_->GetAvailableTovis(), c.charges);
    EXPECT_EQ(revive.moreTovisCanvas->Enabled(), c.windowOpens);
    EXPECT_EQ(pause_->IsPaused(), c.windowOpens);
    const auto posts = Since(before);
    const bool told =
        std::any_of(posts.begin(), posts.end(), [](const std::string& p) { return p.starts_with("FEEDBACK_LABEL"); });
    EXPECT_EQ(told, c.enemy == Enemy::Sandbox);
  }
}

TEST_F(TovisTest, AnEndlessToviComesBackOnlyWhileThePlayerIsOnAnotherFloor) {
  GameSession::mode = Mode::ENDLESS;
  MakeTovis();
  engine::GameObject::Create("FloorManager").AddComponent<FloorManager>();
  engine::GameObject& object = engine::GameObject::Create("Tovi");
  object.SetActive(false);
  auto& collider = object.AddComponent<engine::SphereCollider>();
  auto& renderer = engine::GameObject::Create("Gem").AddComponent<engine::MeshRenderer>();
  // The gem is a child object, so the tovi has to reach the renderer below itself, while the
  // collider sits on its own object.
  renderer.GetTransform().SetParent(&object.GetTransform(), false);
  auto& tovi = object.AddComponent<Tovi>();
  object.SetActive(true);
  Frames(1);

  tovi.Clicked();
  // Only the renderer and the collider go off. The object itself has to stay active, since the
  // tovi must still come back later.
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_FALSE(renderer.Enabled());
  EXPECT_FALSE(collider.Enabled());
  // Longer than a minute on the same floor, to show that time alone does not bring the tovi back.
  // It also has to keep looking after a failed try, because it must return within 59 s of the
  // heart's move to 5 m.
  Seconds(61.0);
  EXPECT_FALSE(renderer.Enabled()) << "the player is still on the tovi's floor";
  engine::GameObject::FindWithTag("Heart")->GetTransform().SetPosition({0, 5, 0});
  Seconds(59.0);
  EXPECT_TRUE(renderer.Enabled());
  EXPECT_TRUE(collider.Enabled());
}

}  // namespace
