/*
 * Builds a complete level around an enemy manager, switches it on and checks what its set-up
 * turned on: monsters, player bodies, speaker clips and monster voices. The session choices and
 * any change to the scene must be made before Start, because activating the manager's object runs
 * the set-up. Generated names tie each object and clip to its list and index, so a test can tell
 * exactly which entry was picked. Some tests then run time on to see what later frames correct,
 * and others thin out the scene to see that the level still plays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectionTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "game/common/GameSession.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/EnemyParent.h"
#include "tests/support/LogCapture.h"

namespace selection_test {
namespace {

// Bodies are numbered 0 to 24; the highest one the character table expects is body24, for
// Character11.
constexpr int kBodies = 25;

class EnemyManagerTest : public SelectionTest {
 protected:
  // A level's manager with every monster object (off), the bodies, eight speaking sources with
  // the scene's clips, the monster voice sources and every clip list; its set-up runs when
  // `Start` switches it on.
  EnemyManager& Build() {
    auto& object = MakeInactive("EnemyManager");
    auto& m = object.AddComponent<EnemyManager>();
// The member's name also becomes the object's name, and MonstersOn walks the same list, so a
// monster added to the list is built and reported without further changes here.
#define MAKE_MONSTER(name) m.name = &MakeInactive(#name);
    HORROR_MONSTER_OBJECTS(MAKE_MONSTER)
#undef MAKE_MONSTER
    for (auto* body : {&m.girl, &m.boy, &m.girl2, &m.boy2}) *body = &MakeInactive("named body");
    // The four bodies were created under one shared name; BodiesOn reports names, so they need
    // distinct ones.
    m.girl->SetName("girl"), m.boy->SetName("boy"), m.girl2->SetName("girl2"), m.boy2->SetName("boy2");
    for (int i = 0; i < kBodies; ++i) {
      m.players.emplace_back(&MakeInactive("body" + std::to_string(i)));
      m.players2.emplace_back(&MakeInactive("second" + std::to_string(i)));
    }
    m.Mainplayers = &engine::GameObject::Create("Mainplayers");
    // The number in the clip name is the speaker's index, which lets a test see that speaker 3
    // still has scene-3.
    for (int i = 0; i < 8; ++i) m.sours.emplace_back(&Source("speaker", "scene-" + std::to_string(i)));
#define FILL_SET(name) m.name = Clips(#name, 8);
    HORROR_VOICE_SETS(FILL_SET)
#undef FILL_SET
    for (int i = 0; i < 2; ++i) m.enemysound.emplace_back(&Source("voice", "scene-voice").GetGameObject());
    // Six sources are needed because the second voice goes to the one at index 5.
    for (int i = 0; i < 6; ++i) m.enemysound2.emplace_back(&Source("voice2", "scene-voice2").GetGameObject());
    // The sizes just cover the last monster in the voice table: Enemy_C7 uses ENE-34 and ENE2-31,
    // the final clips of lists with 35 and 32 entries.
    m.ENE = Clips("ENE", 35);
    m.ENE2 = Clips("ENE2", 32);
    for (int i = 0; i < 2; ++i) m.disaple.emplace_back(&Source("muted", "scene-muted"));
    return m;
  }
  // Build leaves the manager's object inactive, so this call is what sets off its set-up; changes
  // to the lists belong between the two.
  static void Start(EnemyManager& m) { m.GetGameObject().SetActive(true); }

  static EnemyManager::Clips Clips(const std::string& set, int count) {
    EnemyManager::Clips clips;
    for (int i = 0; i < count; ++i) clips.emplace_back(Clip(set + "-" + std::to_string(i)));
    return clips;
  }
  static engine::AudioSource& Source(std::string name, std::string clip) {
    auto& source = engine::GameObject::Create(std::move(name)).AddComponent<engine::AudioSource>();
    // Turned off so that a source does not begin to play by itself when its object is active.
    source.playOnAwake = false;
    source.clip = Clip(std::move(clip));
    return source;
  }
  // A missing source and a source without a clip both give an empty string, so a failed check
  // prints a difference instead of crashing on null.
  static std::string ClipOf(const engine::AudioSource* source) {
    return source && source->clip ? source->clip->Name() : "";
  }
  static std::string ClipOf(const engine::Ref<engine::GameObject>& object) {
    return ClipOf(object->GetComponent<engine::AudioSource>());
  }

  // Names come back in the order of the macro's list, not in the order they were switched on, so
  // expected lists must follow it: krasue, charlie, dog.
  static std::vector<std::string> MonstersOn(const EnemyManager& m) {
    std::vector<std::string> on;
#define COLLECT_ON(name) \
  if (m.name && m.name->ActiveSelf()) on.push_back(#name);
    HORROR_MONSTER_OBJECTS(COLLECT_ON)
#undef COLLECT_ON
    return on;
  }
  // The numbered lists come first and the four named bodies last, which is why expectations read
  // body0, second0 and boy, boy2. Empty slots are skipped, since tests and the manager can clear
  // them.
  static std::vector<std::string> BodiesOn(const EnemyManager& m) {
    std::vector<std::string> on;
    for (const auto* list : {&m.players, &m.players2})
      for (const auto& body : *list)
        if (body && body->ActiveSelf()) on.push_back(body->Name());
    for (const auto* body : {&m.girl, &m.boy, &m.girl2, &m.boy2})
      if (*body && (*body)->ActiveSelf()) on.push_back((*body)->Name());
    return on;
  }
};

using Names = std::vector<std::string>;

TEST_F(EnemyManagerTest, EachChoiceSwitchesOnItsOwnMonstersInEveryMode) {
  struct Case {
    Enemy enemy;
    Mode mode;
    Names on;
  };
  const std::vector<Case> cases = {
      {Enemy::Krasue, Mode::STANDARD, {"krasue"}},
      {Enemy::Custom, Mode::STANDARD, {"krasue"}},
      {Enemy::Charlie, Mode::STANDARD, {"charlie"}},
      {Enemy::Dog, Mode::STANDARD, {"dog"}},
      {Enemy::Double, Mode::STANDARD, {"krasue", "charlie"}},
      {Enemy::Enemy_D1, Mode::STANDARD, {"krasue", "charlie", "dog"}},
      {Enemy::Dog, Mode::ENDLESS, {"dog"}},
      {Enemy::Double, Mode::ENDLESS, {"krasue", "charlie"}},
      {Enemy::Enemy_D1, Mode::HALLOWEEN, {"krasue", "charlie", "dog"}},
      {Enemy::Sandbox, Mode::STANDARD, {}},
      {Enemy::Rat, Mode::STANDARD, {"Rats"}},
      {Enemy::GhostW, Mode::STANDARD, {"Ghostw"}},
      {Enemy::lady, Mode::STANDARD, {"Lady"}},
      {Enemy::Doctor, Mode::STANDARD, {"doctor"}},
      {Enemy::sceleton, Mode::STANDARD, {"sceleton"}},
      {Enemy::Enemy_K1, Mode::STANDARD, {"Enemy_K1"}},
      {Enemy::Enemy_D4, Mode::STANDARD, {"Enemy_D4"}},
      {Enemy::Enemy_C7, Mode::STANDARD, {"Enemy_C7"}},
  };
  for (const Case& c : cases) {
    // Each case gets a new level, so monsters switched on by the case before cannot show up in
    // this one.
    LoadLevel();
    GameSession::enemy = c.enemy;
    GameSession::mode = c.mode;
    EnemyManager& m = Build();
    Start(m);
    EXPECT_EQ(MonstersOn(m), c.on) << EnumName(c.enemy) << " in " << EnumName(c.mode);
  }
}

TEST_F(EnemyManagerTest, ThePrisonAlwaysHasTheKrasueWhateverTheMenuChose) {
  GameSession::enemy = Enemy::Dog;
  EnemyManager& m = Build();
  // The flag has to be set before Start, where the set-up reads it and replaces the menu's Dog.
  m.prison = true;
  Start(m);
  EXPECT_EQ(MonstersOn(m), Names{"krasue"});
  EXPECT_EQ(GameSession::enemy, Enemy::Krasue);
  EXPECT_EQ(GameSession::level, Level::Prison);
  // The choice is overwritten once more after the set-up: one frame later it must be Krasue again,
  // so setting it at start alone is not enough.
  GameSession::enemy = Enemy::Dog;
  Frames(1);
  EXPECT_EQ(GameSession::enemy, Enemy::Krasue);
}

TEST_F(EnemyManagerTest, TheChosenMonsterStaysChosenAfterTheViewIsResetAndOnPlayAgain) {
  GameSession::enemy = Enemy::Dog;
  GameSession::chchchc = charcter::male;
  // The session is set once, outside the loop. If the first play changed the chosen enemy, the
  // second would start with the wrong monster.
  for (int play = 0; play < 2; ++play) {
    LoadLevel();
    EnemyManager& m = Build();
    Start(m);
    EXPECT_EQ(BodiesOn(m), (Names{"boy", "boy2"}));
    // Long enough for the first-person reset, which happens after the set-up; the bodies are
    // therefore checked both before and after this wait.
    Seconds(0.2);
    EXPECT_EQ(GameSession::enemy, Enemy::Dog) << "play " << play;
    EXPECT_EQ(MonstersOn(m), Names{"dog"});
    // The first-person reset takes the basic bodies off, not their second bodies.
    EXPECT_EQ(BodiesOn(m), Names{"boy2"});
    EXPECT_TRUE(m.Mainplayers->ActiveSelf());
  }
}

TEST_F(EnemyManagerTest, TheThirdPersonViewKeepsTheBodyAndSwitchesTheRigOff) {
  GameSession::mkmkmkmkm = cam::third;
  GameSession::chchchc = charcter::male;
  EnemyManager& m = Build();
  m.boy->SetTag("player");  // a level with a third-person body
  Start(m);
  Seconds(0.2);
  EXPECT_EQ(BodiesOn(m), (Names{"boy", "boy2"}));
  EXPECT_FALSE(m.Mainplayers->ActiveSelf());
}

// Until the levels carry a third-person body, that choice must still give a match to play.
TEST_F(EnemyManagerTest, TheThirdPersonChoiceWithoutABodyPlaysInFirstPersonAndSaysWhyOnce) {
  // Capturing starts before the level is built, so a message logged during set-up is counted as
  // well.
  engine::testing::LogCapture log;
  GameSession::mkmkmkmkm = cam::third;
  EnemyManager& m = Build();
  Start(m);
  Seconds(0.2);  // past the view's second look
  EXPECT_TRUE(m.Mainplayers->ActiveSelf());
  EXPECT_EQ(log.Count("played in first person"), 1);
}

TEST_F(EnemyManagerTest, EachCharacterGetsItsBodyAndItsVoices) {
  struct Case {
    charcter who;
    Names bodies;
    std::string voices;  // the set the speakers take; empty: they keep the scene's clips
    bool muted = false;
  };
  const std::vector<Case> cases = {
      {charcter::male, {"boy", "boy2"}, "aud"},
      {charcter::female, {"girl", "girl2"}, ""},
      {charcter::BusinessMan, {"body0", "second0"}, "aud"},
      {charcter::Girl2, {"body1", "second1"}, ""},
      {charcter::Soldier_Gas, {"body4", "second4"}, "soldier"},
      {charcter::Warrior, {"body6", "second6"}, "woriar"},
      {charcter::santa, {"body10", "second10"}, "knight"},
      {charcter::kr, {"body12", "second12"}, "kraser", true},
      {charcter::ch, {"body13", "second13"}, "charly", true},
      {charcter::Character1, {"body14", "second14"}, "Character1"},
      {charcter::Character11, {"body24", "second24"}, "Character11"},
      {charcter::soon, {}, ""},
  };
  GameSession::mkmkmkmkm = cam::third;  // the first-person view would take the bodies off again
  // Only Start runs here, with no frames after it, so bodies and clips are read just as the set-up
  // left them.
  for (const Case& c : cases) {
    LoadLevel();
    GameSession::chchchc = c.who;
    EnemyManager& m = Build();
    engine::GameObject::Create("ThirdPersonBody").SetTag("player");  // so the level keeps that view
    Start(m);
    const std::string who(EnumName(c.who));
    EXPECT_EQ(BodiesOn(m), c.bodies) << who;
    // Warrior's speaker 3 must hold woriar-3, while female has no set of its own and must still
    // hold scene-3 there.
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(ClipOf(m.sours[i].Get()), (c.voices.empty() ? "scene" : c.voices) + "-" + std::to_string(i)) << who;
    for (const auto& source : m.disaple) EXPECT_EQ(source->Enabled(), !c.muted) << who;
  }
}

TEST_F(EnemyManagerTest, EachMonsterGetsItsVoiceClips) {
  struct Case {
    Enemy enemy;
    int source;  // -1: neither source changes
    std::string voice;
    std::string second;  // the clip of enemysound2's sixth source; empty: unchanged
  };
  // In the rows that have a second clip, its index is three below the first: Tovi has 3 and 0,
  // Doctor 14 and 11, Enemy_C7 34 and 31. Krasue, Charlie and Dog change one source only.
  const std::vector<Case> cases = {
      {Enemy::Krasue, 0, "ENE-0", ""},         {Enemy::Charlie, 1, "ENE-1", ""},
      {Enemy::Dog, 1, "ENE-2", ""},            {Enemy::Tovi, 1, "ENE-3", "ENE2-0"},
      {Enemy::Freak, 0, "ENE-4", "ENE2-1"},    {Enemy::Doctor, 0, "ENE-14", "ENE2-11"},
      {Enemy::Enemy_D1, 1, "ENE-18", "ENE2-15"}, {Enemy::Enemy_C7, 1, "ENE-34", "ENE2-31"},
      {Enemy::Double, -1, "", ""},             {Enemy::Custom, -1, "", ""},
      {Enemy::Sandbox, -1, "", ""},
  };
  for (const Case& c : cases) {
    LoadLevel();
    GameSession::enemy = c.enemy;
    EnemyManager& m = Build();
    Start(m);
    const std::string name(EnumName(c.enemy));
    // Both sources are checked, so a clip put on the wrong one fails twice: once where it is
    // missing and once where it replaced the scene's voice.
    for (int source = 0; source < 2; ++source)
      EXPECT_EQ(ClipOf(m.enemysound[source]), source == c.source ? c.voice : "scene-voice") << name << " " << source;
    EXPECT_EQ(ClipOf(m.enemysound2[5]), c.second.empty() ? "scene-voice2" : c.second) << name;
    // The neighbour of the changed source must keep its clip, which catches an index that is off
    // by one.
    EXPECT_EQ(ClipOf(m.enemysound2[4]), "scene-voice2") << name;
  }
}

TEST_F(EnemyManagerTest, AThinSceneIsReportedAndLeavesTheLevelPlayable) {
  GameSession::enemy = Enemy::Enemy_C7;
  GameSession::chchchc = charcter::Character5;
  engine::testing::LogCapture log;
  EnemyManager& m = Build();
  m.Enemy_C7.Reset();
  // With three clips left, Enemy_C7's index 34 lies past the end, so its voice source has to keep
  // the scene's clip.
  m.ENE.resize(3);
  m.players.resize(2);
  m.aud.resize(3);
  // Fewer speakers than clips: five speakers take the first five of Character5's eight, so the
  // last one ends with Character5-4.
  m.sours.resize(5);
  Start(m);
  Frames(2);
  EXPECT_TRUE(MonstersOn(m).empty());
  EXPECT_EQ(ClipOf(m.enemysound[1]), "scene-voice");
  // At least one report is required rather than exactly one, so the test allows the same gap to be
  // logged again.
  EXPECT_GE(log.Count("no object for the chosen monster Enemy_C7"), 1);
  EXPECT_GE(log.Count("no body 18 for the character Character5"), 1);
  EXPECT_EQ(ClipOf(m.sours[4].Get()), "Character5-4");

  // A set shorter than the speakers fills what it can; the rest keep what they had.
  LoadLevel();
  GameSession::chchchc = charcter::male;
  EnemyManager& male = Build();
  // Now the set is the shorter side: speakers 0 to 2 get aud clips, and those at 3 and 4 keep the
  // scene's.
  male.aud.resize(3);
  male.sours.resize(5);
  Start(male);
  EXPECT_EQ(ClipOf(male.sours[2].Get()), "aud-2");
  EXPECT_EQ(ClipOf(male.sours[4].Get()), "scene-4");
}

TEST_F(EnemyManagerTest, TheCurrentMonsterIsTheFirstLiveOneAndNoneInTheSandbox) {
  GameSession::enemy = Enemy::Sandbox;
  EnemyManager& sandbox = Build();
  // The monster component exists but its object stays off in the sandbox, so the null result shows
  // that an inactive monster does not count.
  sandbox.krasue->AddComponent<EnemyParent>();
  Start(sandbox);
  EXPECT_EQ(sandbox.CurrentEnemy(), nullptr);

  LoadLevel();
  GameSession::enemy = Enemy::Double;
  EnemyManager& m = Build();
  auto& krasue = m.krasue->AddComponent<EnemyParent>();
  auto& charlie = m.charlie->AddComponent<EnemyParent>();
  Start(m);
  EXPECT_EQ(m.CurrentEnemy(), &krasue);
  engine::Runtime::Current().Destroy(*m.krasue);
  // The destroyed monster is given a frame to go before the manager is asked again; charlie is
  // then the first one left.
  Frames(1);
  EXPECT_EQ(m.CurrentEnemy(), &charlie);
}

TEST_F(EnemyManagerTest, TheLateSecondBodyIsFoundEveryFrame) {
  EnemyManager& m = Build();
  Start(m);
  Frames(1);
  // Build had put second1 in this slot, so finding it empty shows that the manager has overwritten
  // it while the late body does not exist yet.
  EXPECT_FALSE(m.players2[1]);
  auto& late = engine::GameObject::Create("1-Girl_01_h");
  Frames(1);
  EXPECT_EQ(m.players2[1].Get(), &late);
}

}  // namespace
}  // namespace selection_test
