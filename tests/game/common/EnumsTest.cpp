/*
 * Pins the numbers, spellings and member counts of the shared enums, and checks that names and
 * members convert both ways. The first test compares chosen members with literal values. The
 * counting, scene-name and round-trip tests then treat each enum as the range from 0 to its count
 * minus one, so they hold only while the members are numbered without gaps. The last two tests
 * cover input that matches nothing: a name that is slightly off, and a number outside the range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Difficulty.h"
#include "game/common/Enemy.h"
#include "game/common/Level.h"
#include "game/common/Level2.h"
#include "game/common/Messages.h"
#include "game/common/Mode.h"
#include "game/common/Platform.h"
#include "game/common/cam.h"
#include "game/common/charcter.h"

namespace {

struct MemberCase {
  int value = 0;
  int expectedValue = 0;
  // Neither view owns its text. The expected name points at a string literal, and the text behind
  // EnumName must likewise outlive the vector of cases.
  std::string_view name;
  std::string_view expectedName;
  bool parsesBack = false;
};

// Turns a member of any enum into the same plain row, so that members of different enums can share
// one vector and one loop.
template <GameEnum E>
MemberCase Member(E member, int expectedValue, std::string_view expectedName) {
  // EnumFromName gives an optional, so comparing it with the member is simply false when the name
  // is unknown; nothing is dereferenced.
  return {static_cast<int>(member), expectedValue, EnumName(member), expectedName,
          EnumFromName<E>(expectedName) == member};
}

TEST(Enums, MembersHaveTheirValuesAndNames) {
  // Middle members are only sampled, but the last member of each enum listed here is present and
  // agrees with the counts below: Enemy_C7 is 37 of 38, soon is 27 of 28.
  const std::vector<MemberCase> cases = {
      Member(Difficulty::Casual, 0, "Casual"),
      Member(Difficulty::Easy, 1, "Easy"),
      Member(Difficulty::Normal, 2, "Normal"),
      Member(Difficulty::Hard, 3, "Hard"),
      Member(Difficulty::Nightmare, 4, "Nightmare"),
      Member(Mode::STANDARD, 0, "STANDARD"),
      Member(Mode::ENDLESS, 1, "ENDLESS"),
      Member(Mode::HALLOWEEN, 2, "HALLOWEEN"),
      Member(Mode::PIXEL, 3, "PIXEL"),
      Member(Platform::Mobile, 0, "Mobile"),
      Member(Platform::Switch, 1, "Switch"),
      Member(Platform::PC, 2, "PC"),
      Member(cam::fps, 0, "fps"),
      Member(cam::third, 1, "third"),
      Member(Enemy::Krasue, 0, "Krasue"),
      Member(Enemy::Charlie, 1, "Charlie"),
      Member(Enemy::Dog, 2, "Dog"),
      Member(Enemy::Witch, 6, "Witch"),
      Member(Enemy::sceleton, 7, "sceleton"),
      Member(Enemy::Tovi, 15, "Tovi"),
      Member(Enemy::lady, 16, "lady"),
      Member(Enemy::Doctor, 17, "Doctor"),
      Member(Enemy::Enemy_K1, 18, "Enemy_K1"),
      Member(Enemy::Enemy_D4, 36, "Enemy_D4"),
      Member(Enemy::Enemy_C7, 37, "Enemy_C7"),
      Member(charcter::male, 0, "male"),
      Member(charcter::Soldier_Gas, 6, "Soldier_Gas"),
      Member(charcter::ch, 15, "ch"),
      Member(charcter::Character1, 16, "Character1"),
      Member(charcter::Character11, 26, "Character11"),
      Member(charcter::soon, 27, "soon"),
      Member(Level2::Mansion, 0, "Mansion"),
      Member(Level2::garge, 8, "garge"),
      Member(Level2::OpenW, 28, "OpenW"),
      Member(Messages::__NONE, 0, "__NONE"),
      Member(Messages::FEEDBACK_LABEL, 3, "FEEDBACK_LABEL"),
      Member(Messages::MONEY_BAG_FOUND, 19, "MONEY_BAG_FOUND"),
      Member(Messages::MONSTER_ACTIVATED, 25, "MONSTER_ACTIVATED"),
      Member(Messages::PRODUCT_UNLOCKED, 34, "PRODUCT_UNLOCKED"),
      Member(Messages::INPUT_OFF, 40, "INPUT_OFF"),
      Member(Messages::REVIVE, 53, "REVIVE"),
      Member(Messages::MOVEMENT_TUTORIAL_COMPLETED, 56, "MOVEMENT_TUTORIAL_COMPLETED"),
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.expectedName));
    EXPECT_EQ(c.value, c.expectedValue);
    EXPECT_EQ(c.name, c.expectedName);
    EXPECT_TRUE(c.parsesBack);
  }
}

// A member appended at the end leaves the values above unchanged, so it is the count that gives it
// away.
TEST(Enums, CountsCoverEveryMember) {
  EXPECT_EQ(EnumCount<Difficulty>(), 5u);
  EXPECT_EQ(EnumCount<Mode>(), 4u);
  EXPECT_EQ(EnumCount<Platform>(), 3u);
  EXPECT_EQ(EnumCount<cam>(), 2u);
  EXPECT_EQ(EnumCount<Level>(), 29u);
  EXPECT_EQ(EnumCount<Level2>(), 29u);
  EXPECT_EQ(EnumCount<Enemy>(), 38u);
  EXPECT_EQ(EnumCount<charcter>(), 28u);
  EXPECT_EQ(EnumCount<Messages>(), 57u);
}

// The level scenes carry these names; a scene loads only if they match letter for letter.
TEST(Enums, LevelNamesAreTheSceneNames) {
  const std::vector<std::string_view> scenes = {
      "Mansion", "Hospital", "Metro", "School", "HOSPITALv2", "FOREST", "Factory", "Schoolv2",
      "garge", "MonsterHospital", "MonsterCastle", "DesertedForest", "OldVillage", "SkullsVillage",
      "TheNewHospital", "MilitaryDistrict", "oldcity", "Prison", "Map1", "Map2", "Map3", "Map4",
      "Map5", "Map6", "Map7", "Map8", "Map9", "Map10", "OpenW"};
  // Stops the test on a mismatch: a longer list would cast numbers that name no level, and a
  // shorter one would leave levels unchecked.
  ASSERT_EQ(scenes.size(), EnumCount<Level>());
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    // The position in the list is the enum value, so the order matters as much as the spelling:
    // "garge" stands at index 8 and "OpenW" at 28.
    EXPECT_EQ(EnumName(static_cast<Level>(i)), scenes[i]);
    // Level and Level2 are held to one list, so a change to either must be made in both.
    EXPECT_EQ(EnumName(static_cast<Level2>(i)), scenes[i]);
  }
}

template <GameEnum E>
void ExpectEveryNameParsesBack() {
  for (std::size_t i = 0; i < EnumCount<E>(); ++i) {
    const auto member = static_cast<E>(i);
    // Two members sharing a name would fail here, since the name can parse back to only one of
    // them. The name is streamed because the loop sets no trace.
    EXPECT_EQ(EnumFromName<E>(EnumName(member)), member) << EnumName(member);
  }
}

TEST(Enums, EveryNameParsesBackToItsMember) {
  ExpectEveryNameParsesBack<Difficulty>();
  ExpectEveryNameParsesBack<Mode>();
  ExpectEveryNameParsesBack<Platform>();
  ExpectEveryNameParsesBack<cam>();
  ExpectEveryNameParsesBack<Level>();
  ExpectEveryNameParsesBack<Level2>();
  ExpectEveryNameParsesBack<Enemy>();
  ExpectEveryNameParsesBack<charcter>();
  ExpectEveryNameParsesBack<Messages>();
}

TEST(Enums, NamesAreExact) {
  // The lookup ignores neither case nor a trailing blank, and it does not correct spelling: the
  // accepted names are "garge" and "sceleton".
  EXPECT_EQ(EnumFromName<Level>("Garge"), std::nullopt);
  EXPECT_EQ(EnumFromName<Level>("garge "), std::nullopt);
  EXPECT_EQ(EnumFromName<Enemy>("Skeleton"), std::nullopt);
  EXPECT_EQ(EnumFromName<Mode>("endless"), std::nullopt);
  // The empty text must find nothing, because it is also what EnumName gives for a number without
  // a member.
  EXPECT_EQ(EnumFromName<Difficulty>(""), std::nullopt);
}

TEST(Enums, AValueThatNamesNoMemberHasNoName) {
  // 38 is one past the last enemy, Enemy_C7 at 37, and -1 lies below the first difficulty.
  EXPECT_FALSE(IsMember(static_cast<Enemy>(38)));
  EXPECT_FALSE(IsMember(static_cast<Difficulty>(-1)));
  EXPECT_EQ(EnumName(static_cast<Enemy>(38)), "");
  EXPECT_EQ(EnumName(static_cast<Messages>(-1)), "");
}

}  // namespace
