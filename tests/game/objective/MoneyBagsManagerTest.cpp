/*
 * Tests the manager that thins out the bags at the start of a match, sets the target, counts what
 * is found and opens the exit. Most tests set the GameSession fields, load a level by name, place
 * bags and only then start the manager, because it reads all of these as it starts. Finds are
 * simulated by posting MONEY_BAG_FOUND, and results are read from the recorded posts, the
 * manager's fields and the logs. Later tests cover the speeds it forces on monsters, the spreading
 * of bags over candidate spots and the label that shows the objective.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ObjectiveTest.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Text.h"
#include "game/localization/ScriptLocalization.h"
#include "game/match/ExitGate.h"
#include "game/objective/InGameObjectives.h"
#include "tests/support/LogCapture.h"

namespace objective_test {
namespace {

using Floors = std::array<int, 3>;

// The order counts: the test of the monster speeds pairs its own list with this one by index.
constexpr Difficulty kDifficulties[] = {Difficulty::Casual, Difficulty::Easy, Difficulty::Normal, Difficulty::Hard,
                                        Difficulty::Nightmare};

class MoneyBagsManagerTest : public ObjectiveTest {
 protected:
  // A fresh level of that name with bags on its floors.
  void NewLevel(const char* scene, Floors bags) {
    // The remembered bags belong to the level just replaced, so the list is emptied before new
    // ones are placed; otherwise counts per floor would reach into the old level.
    LoadLevel(scene);
    bags_.clear();
    PlaceBags(bags);
  }
  static std::string Objective(int collected, int target) {
    return ScriptLocalization::CollectedBags() + " " + std::to_string(collected) + "/" + std::to_string(target);
  }
  // Posts record their text as JSON, so an expected text needs the same quotes and escapes before
  // it is compared.
  static std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }
  // The event log's error lines for a target the bags cannot meet (other faults of the bare
  // test level, such as its missing texts, are reported there too).
  size_t UnreachableTargetErrors() const {
    return static_cast<size_t>(std::ranges::count_if(Logged("error"), [](const nlohmann::json& line) {
      return line["what"].get<std::string>().find("the exit cannot open") != std::string::npos;
    }));
  }
};

TEST_F(MoneyBagsManagerTest, EachFloorKeepsItsLimitInADifferentDrawForEverySeed) {
  struct Case {
    const char* scene;
    Difficulty difficulty;
    Floors placed;
    Floors kept;
  };
  std::vector<Case> cases;
  // The mansion keeps the same 12, 6 and 12 bags on every difficulty, so 3, 1 and 2 of those
  // placed have to go.
  for (Difficulty d : kDifficulties) cases.push_back({"Mansion", d, {15, 7, 14}, {12, 6, 12}});
  cases.push_back({"Hospital", Difficulty::Normal, {15, 10, 15}, {10, 6, 9}});
  cases.push_back({"Hospital", Difficulty::Easy, {15, 3, 15}, {7, 3, 7}});  // a floor short of bags keeps all
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::string(EnumName(c.difficulty)));
    GameSession::difficulty = c.difficulty;
    std::set<std::vector<std::string>> draws;
    for (uint64_t seed : {1u, 2u, 3u}) {
      NewLevel(c.scene, c.placed);
      // Seeded after the bags are placed and right before the start, so that the choice of bags
      // depends on this seed alone.
      engine::Random::Seed(seed);
      StartManager();
      EXPECT_EQ(ActivePerFloor(), c.kept);
      draws.insert(ActiveNames());
    }
    // The set drops equal draws, so a size of 3 means that no two seeds kept the same bags.
    EXPECT_EQ(draws.size(), 3u) << "every seed keeps other bags";
  }
}

TEST_F(MoneyBagsManagerTest, ThePrisonWantsNineBagsOnEveryDifficultyAndKeepsThemAll) {
  for (Difficulty d : kDifficulties) {
    SCOPED_TRACE(EnumName(d));
    GameSession::difficulty = d;
    NewLevel("Prison", {15, 7, 14});
    // The scene's own target of 4 has to give way to 9. No bag is removed here, unlike in the
    // mansion, which keeps 30 of the same 36.
    MoneyBagsManager& manager = StartManager(4);
    EXPECT_EQ(GameSession::level, Level::Prison);
    EXPECT_EQ(manager.bagsToCollect, 9);
    EXPECT_EQ(ActivePerFloor(), (Floors{15, 7, 14}));
    EXPECT_EQ(Objectives().back(), Objective(0, 9));
  }
}

TEST_F(MoneyBagsManagerTest, TheSceneNameSetsTheLevelAndTheTarget) {
  struct Case {
    const char* scene;
    Difficulty difficulty;
    Level level;
    int target;  // the scene's own is 4
  };
  const Case cases[] = {
      {"Mansion", Difficulty::Normal, Level::Mansion, 20}, {"Mansion", Difficulty::Nightmare, Level::Mansion, 30},
      {"School", Difficulty::Easy, Level::School, 12},     {"School", Difficulty::Hard, Level::School, 4},
      {"Map7", Difficulty::Casual, Level::Hospital, 6},    {"Factory", Difficulty::Easy, Level::Factory, 12},
      {"Crypt", Difficulty::Hard, Level::Metro, 4},  // not a map of the table: level and target stay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::string(EnumName(c.difficulty)));
    GameSession::difficulty = c.difficulty;
    // None of the known scene names here leads to Metro, so a changed level proves that the name
    // was recognised, and an unchanged one that it was not.
    GameSession::level = Level::Metro;
    // Forty bags are more than the highest target in the table, 30.
    NewLevel(c.scene, {40, 0, 0});
    EXPECT_EQ(StartManager(4).bagsToCollect, c.target);
    EXPECT_EQ(GameSession::level, c.level);
  }
}

TEST_F(MoneyBagsManagerTest, WithoutAConfigurationEveryBagStaysAndTheObjectiveIsStillShown) {
  struct Case {
    const char* scene;
    Enemy enemy;
  };
  // In each pair the enemy has no settings for that map. The limits are then not applied: the
  // mansion would otherwise cut these floors to 12, 6 and 12.
  for (const Case c : {Case{"Factory", Enemy::Krasue}, Case{"Mansion", Enemy::Witch}}) {
    SCOPED_TRACE(c.scene);
    GameSession::enemy = c.enemy;
    NewLevel(c.scene, {15, 7, 14});
    StartManager();
    EXPECT_EQ(ActivePerFloor(), (Floors{15, 7, 14}));
    ASSERT_FALSE(Objectives().empty());
    EXPECT_EQ(Objectives().back(), Objective(0, 20));
  }
}

TEST_F(MoneyBagsManagerTest, ATargetTheBagsCannotMeetIsReportedAtLoadAndPlayGoesOn) {
  struct Case {
    const char* scene;
    Difficulty difficulty;
    Floors placed;
    bool reported;
  };
  // The target is compared with the bags left after thinning. 12 + 6 + 12 makes exactly 30, and
  // nine bags in the prison exactly 9, so meeting the target to the bag is enough.
  const Case cases[] = {
      {"Mansion", Difficulty::Nightmare, {10, 5, 10}, true},  // 25 out, 30 wanted
      {"Mansion", Difficulty::Nightmare, {12, 6, 12}, false},
      {"Crypt", Difficulty::Normal, {3, 0, 0}, true},  // the scene's own target of 5
      {"Prison", Difficulty::Casual, {9, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::string(EnumName(c.difficulty)));
    engine::testing::LogCapture log;
    GameSession::difficulty = c.difficulty;
    NewLevel(c.scene, c.placed);
    // The event log carries on from case to case, so only the difference counts; the log capture
    // is new for each case and needs no such step.
    const size_t errorsBefore = UnreachableTargetErrors();
    MoneyBagsManager& manager = StartManager(5);
    // Two seconds of play would expose a report that is repeated from frame to frame, as exactly
    // one is expected.
    Seconds(2.0);
    EXPECT_EQ(log.Count("the exit cannot open"), c.reported ? 1 : 0);
    EXPECT_EQ(UnreachableTargetErrors() - errorsBefore, c.reported ? 1u : 0u);
    // The manager must still count after the report: an unreachable target is logged, not treated
    // as fatal.
    Messenger::Post(Messages::MONEY_BAG_FOUND);
    EXPECT_EQ(manager.bagsCollected, 1);
  }
}

TEST_F(MoneyBagsManagerTest, SixBagsOnCasualWakeTheMonsterAtTheThirdAndOpenTheExit) {
  GameSession::difficulty = Difficulty::Casual;
  // A leftover value that the start of the manager has to reset to 0, as checked below.
  GameSession::bagsCollected = 4;  // left by the last match
  engine::InstallAudio(Rt(), engine::AudioMode::Headless, {.groupsFile = {}});
  // The manager's pick-up sound needs a group of this name; the clip lasts one second, so it is
  // still playing when checked right after each find.
  engine::SoundGroup fx{.name = "fx"};
  fx.variations.push_back({.name = "takeIt", .clip = engine::AudioClip::Create("takeIt", 44100, 1, 44100)});
  engine::Audio::Groups().AddGroup(std::move(fx));
  LoadLevel();
  MoneyBagsManager& manager = StartManager();
  EXPECT_EQ(GameSession::bagsCollected, 0);
  const size_t before = Posts().size();
  for (int i = 0; i < 6; ++i) {
    // Checked before each post, so the exit has to stay shut with five bags and open only with the
    // sixth.
    EXPECT_FALSE(manager.CanEscape()) << i;
    Messenger::Post(Messages::MONEY_BAG_FOUND);
    EXPECT_TRUE(engine::Audio::Groups().IsPlaying("fx")) << "the pick-up sound";
  }
  std::vector<std::string> expected;
  // Builds the exact order of posts. Each find comes first, then what it causes: the third also
  // wakes the monster before its objective is shown, and the sixth shows the call to escape
  // instead of 6/6.
  for (int i = 1; i <= 6; ++i) {
    expected.push_back("MONEY_BAG_FOUND");
    if (i == 3) expected.push_back("MONSTER_ACTIVATED");
    expected.push_back("OBJECTIVE " + Quoted(i < 6 ? Objective(i, 6) : ScriptLocalization::FindTheExitAndEscape()));
  }
  EXPECT_EQ(PostsSince(before), expected);
  EXPECT_TRUE(manager.CanEscape());
  EXPECT_EQ(ExitGate::Find(), &manager) << "the match's other parts ask it whether the exit is open";
  EXPECT_EQ(manager.bagsCollected, 6);
  EXPECT_EQ(GameSession::bagsCollected, 6);
  EXPECT_EQ(EventCount("Bag collected"), 6);
  EXPECT_EQ(EventCount("All bags collected"), 1);
}

TEST_F(MoneyBagsManagerTest, TheObjectiveCountsTowardsTheTargetInBagsOrTreatsAndTheThirdWakesTheMonster) {
  struct Case {
    Mode mode;
    std::string term;
  };
  for (const Case& c : {Case{Mode::STANDARD, ScriptLocalization::CollectedBags()},
                        Case{Mode::PIXEL, ScriptLocalization::CollectedBags()},
                        Case{Mode::HALLOWEEN, ScriptLocalization::CollectedTreats()}}) {
    SCOPED_TRACE(EnumName(c.mode));
    GameSession::mode = c.mode;
    LoadLevel();
    StartManager();
    const size_t before = Posts().size();
    for (int i = 0; i < 3; ++i) Messenger::Post(Messages::MONEY_BAG_FOUND);
    EXPECT_EQ(Objectives().back(), c.term + " 3/20");
    // Counting exactly one rules out a monster that is woken again by a later find; finds one and
    // two must not wake it either, as the test before shows in order.
    EXPECT_EQ(std::ranges::count(PostsSince(before), std::string("MONSTER_ACTIVATED")), 1) << "the third wakes it";
  }
}

TEST_F(MoneyBagsManagerTest, TheEndlessModeCountsWithoutATargetRaisesTheSpeedAndNeverOpensTheExit) {
  GameSession::mode = Mode::ENDLESS;
  GameSession::difficulty = Difficulty::Casual;
  LoadLevel();
  MoneyBagsManager& manager = StartManager();
  // The endless speed starts at 1.5 and gains 0.02 for each bag, so eight bags give 1.66.
  EXPECT_FLOAT_EQ(manager.speed, 1.5f);
  EXPECT_EQ(Objectives().back(), ScriptLocalization::CollectedBags() + " 0");
  for (int i = 0; i < 8; ++i) Messenger::Post(Messages::MONEY_BAG_FOUND);
  EXPECT_EQ(Objectives().back(), ScriptLocalization::CollectedBags() + " 8");
  EXPECT_FLOAT_EQ(manager.speed, 1.5f + 8 * 0.02f);
  EXPECT_FALSE(manager.CanEscape());
  EXPECT_EQ(EventCount("Bag collected"), 8);
  EXPECT_EQ(EventCount("All bags collected"), 0);
  for (const std::string& post : Posts()) EXPECT_NE(post, "MONSTER_ACTIVATED");
  // Four seconds go past the three after which the other modes switch the override on, so ACTIVE
  // staying false is a property of this mode and not of the time.
  Seconds(4.0);
  EXPECT_FALSE(manager.ACTIVE) << "the scene decides whether the endless speed applies";
}

TEST_F(MoneyBagsManagerTest, MonsterSpeedsAreOverriddenFromThreeSecondsOn) {
  // One speed for each entry of kDifficulties, in the same order, from Casual to Nightmare.
  const float speeds[] = {0.8f, 1.5f, 2.3f, 2.9f, 3.4f};
  for (size_t i = 0; i < std::size(kDifficulties); ++i) {
    SCOPED_TRACE(EnumName(kDifficulties[i]));
    engine::testing::LogCapture log;
    GameSession::difficulty = kDifficulties[i];
    LoadLevel();
    engine::GameObject& monster = engine::GameObject::Create("Enemy_Krasue");
    monster.SetTag("Enemy");
    auto& agent = monster.AddComponent<engine::NavMeshAgent>();
    agent.SetSpeed(1.f);
    engine::GameObject::Create("Enemy_Prop").SetTag("Enemy");  // no agent: skipped
    // Both tagged objects have to exist before this call, because the manager's list of enemies is
    // already complete when it returns.
    MoneyBagsManager& manager = StartManager();
    EXPECT_EQ(manager.allenemy.size(), 2u);
    // The two waits end at 2.9 s and 3.1 s, either side of the three seconds, so an override that
    // comes early or late fails.
    Seconds(2.9);
    EXPECT_FLOAT_EQ(agent.Speed(), 1.f);
    Seconds(0.2);
    EXPECT_TRUE(manager.ACTIVE);
    EXPECT_FLOAT_EQ(agent.Speed(), speeds[i]);
    // One frame is enough to undo this: the speed is written again as play goes on, not just once
    // at three seconds.
    agent.SetSpeed(5.f);  // a monster state setting its own
    Frames(1);
    EXPECT_FLOAT_EQ(agent.Speed(), speeds[i]);
    Seconds(1.0);
    // More than a second of frames has passed over the object without an agent, and it must still
    // be reported only once.
    EXPECT_EQ(log.Count("Enemy_Prop: tagged Enemy but without a navigation agent"), 1);
  }
}

TEST_F(MoneyBagsManagerTest, TheSpreadingActivatesItsCandidatesOneSecondIn) {
  struct Case {
    Difficulty difficulty;
    size_t candidates;
    size_t active;
  };
  // Slots 1 to 18 get distinct numbers; the rest keep 0, the first candidate.
  for (const Case c :
       {Case{Difficulty::Casual, 20, 14}, Case{Difficulty::Nightmare, 20, 19}, Case{Difficulty::Hard, 40, 33}}) {
    SCOPED_TRACE(EnumName(c.difficulty));
    GameSession::difficulty = c.difficulty;
    LoadLevel();
    engine::GameObject& object = engine::GameObject::Create("MoneyBagsManager");
    // The manager stays inactive while its candidates and order are filled in, since it would
    // otherwise wake with both lists empty.
    object.SetActive(false);
    auto& manager = object.AddComponent<MoneyBagsManager>();
    std::vector<engine::GameObject*> candidates;
    for (size_t i = 0; i < c.candidates; ++i) {
      candidates.push_back(&engine::GameObject::Create("Spot_" + std::to_string(i)));
      candidates.back()->SetActive(false);
      manager.array.emplace_back(candidates.back());
    }
    // All 34 slots start at 0. With 20 candidates, 18 distinct numbers are drawn, and candidate 0
    // is named by the slots that keep 0, which gives the 19 active spots expected on Nightmare.
    manager.list.assign(34, 0);
    object.SetActive(true);
    Seconds(0.9);
    // Counts afresh at each call, so the same lambda serves just before and just after the
    // one-second mark.
    auto active = [&] { return std::ranges::count_if(candidates, [](auto* o) { return o->ActiveSelf(); }); };
    EXPECT_EQ(active(), 0);
    Seconds(0.2);
    EXPECT_EQ(static_cast<size_t>(active()), c.active);
    EXPECT_NE(manager.Rand, 0);
  }
}

TEST_F(MoneyBagsManagerTest, ASpreadingOrderNamingNoCandidateIsLoggedAndSkipped) {
  engine::testing::LogCapture log;
  LoadLevel();
  engine::GameObject& object = engine::GameObject::Create("MoneyBagsManager");
  object.SetActive(false);
  auto& manager = object.AddComponent<MoneyBagsManager>();
  engine::GameObject& spot = engine::GameObject::Create("Spot");
  spot.SetActive(false);
  manager.array.emplace_back(&spot);
  // With one candidate there is no number to draw, so the order is used as written: 0 names the
  // spot, while -3 and 57 lie below and above the list and are logged once each.
  manager.list = {0, -3, 57};
  object.SetActive(true);
  Seconds(1.5);
  EXPECT_TRUE(spot.ActiveSelf());
  EXPECT_EQ(log.Count("does not have"), 2);
}

TEST_F(MoneyBagsManagerTest, TheObjectiveLabelStartsEmptyAndShowsEachObjective) {
  LoadLevel();
  engine::GameObject& object = engine::GameObject::Create("Objective");
  // The label is set up while inactive, so that waking finds both the text and its placeholder,
  // and clears it.
  object.SetActive(false);
  auto& text = object.AddComponent<engine::Text>();
  text.SetText("Placeholder");
  object.AddComponent<InGameObjectives>();
  object.SetActive(true);
  EXPECT_EQ(text.GetText(), "");
  GameSession::difficulty = Difficulty::Casual;
  // The label has to be awake before the manager starts, because the first objective is posted
  // during that start and would otherwise be missed.
  StartManager();
  EXPECT_EQ(text.GetText(), Objective(0, 6));
  // The label shows whatever text is posted, not only the bag counts of the manager.
  Messenger::Post(Messages::OBJECTIVE, "Run");
  EXPECT_EQ(text.GetText(), "Run");
}

}  // namespace
}  // namespace objective_test
