// Every map as the game loads it: each place the player, the monsters and the bags need is
// joined to the player's start on the navigation mesh, up the stairs and back down again; every
// floor has patrol nodes; and on every difficulty the bags left out after the level's set-up
// are enough for its target.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavigationSystem.h"
#include "game/common/GameSession.h"
#include "game/monsters/CharlieManager.h"
#include "game/monsters/CharliePortal.h"
#include "game/monsters/FloorManager.h"
#include "game/monsters/RunningPumpkinFSM.h"
#include "game/objective/MoneyBagsManager.h"
#include "game/world/LevelAmbience.h"
#include "game/world/Meat.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Navigation;
using engine::NavPathStatus;
using engine::Vector3;

constexpr float kSampleReach = 2.f;  // m, as a play script's walk samples its destination
constexpr float kNear = 1.f;         // m of a place a path must end
constexpr float kSameLevel = 1.5f;   // m: a path ends on the place's own level, not below it

std::vector<std::string> Maps() {
  std::vector<std::string> maps;
  std::istringstream list(HORROR_MAPS);
  for (std::string map; std::getline(list, map, ',');) maps.push_back(map);
  return maps;
}

class MapsTest : public engine::testing::EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  MapsTest() { InstallGame(Rt(), {.navigationCache = GeneratedContentFolder() / "scenes"}); }

  void Load() {
    ASSERT_TRUE(Rt().Scenes().LoadNow(GetParam()));
    Frames(1);
  }

  static Vector3 Start() {
    const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    EXPECT_NE(player, nullptr);
    return player ? player->GetTransform().Position() : Vector3{};
  }

  // Where the mesh has the place, or where its path had to stop, for the failure message.
  static std::string Trip(const char* way, const engine::GameObject& place, const engine::NavPath& path) {
    const Vector3 end = path.corners.empty() ? Vector3{} : path.corners.back();
    const Vector3 at = place.GetTransform().Position();
    return std::string(way) + " " + place.Name() + " at (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
           ", " + std::to_string(at.z) + "): " +
           (path.status == NavPathStatus::Complete  ? "complete"
            : path.status == NavPathStatus::Partial ? "partial"
                                                    : "invalid") +
           ", ends at (" + std::to_string(end.x) + ", " + std::to_string(end.y) + ", " + std::to_string(end.z) + ")";
  }

  // A complete path from the start to each place of the tag, ending near it on its own level,
  // and one back; the floors of the places reached.
  static std::map<int, int> CheckReachable(const char* tag) {
    std::map<int, int> perFloor;
    const FloorManager* floors = FloorManager::Instance();
    const Vector3 start = Start();
    for (const engine::GameObject* place : engine::GameObject::FindGameObjectsWithTag(tag)) {
      const Vector3 at = place->GetTransform().Position();
      const auto onMesh = Navigation::SamplePosition(at, kSampleReach);
      if (!onMesh) {
        ADD_FAILURE() << place->Name() << " is off the navigation mesh";
        continue;
      }
      const auto there = Navigation::CalculatePath(start, onMesh->position);
      const auto back = Navigation::CalculatePath(onMesh->position, start);
      const Vector3 end = there.corners.empty() ? Vector3{} : there.corners.back();
      const bool arrives = there.status == NavPathStatus::Complete && std::abs(end.y - at.y) < kSameLevel &&
                           Vector3::Distance(end, {at.x, end.y, at.z}) < kNear;
      const bool returns =
          back.status == NavPathStatus::Complete && Vector3::Distance(back.corners.back(), start) < kNear;
      EXPECT_TRUE(arrives) << Trip("to", *place, there);
      EXPECT_TRUE(returns) << Trip("back from", *place, back);
      if (arrives && returns && floors) ++perFloor[floors->GetFloor(at)];
    }
    return perFloor;
  }
};

TEST_P(MapsTest, EveryPlaceIsJoinedToThePlayersStartAndBack) {
  Load();
  ASSERT_NE(Navigation::ActiveMesh(), nullptr);
  const auto bags = CheckReachable("MoneyBag");
  const auto nodes = CheckReachable("node");
  for (const auto& [floor, count] : bags) EXPECT_GT(nodes.count(floor), 0u) << "the monster patrols floor " << floor;
  EXPECT_FALSE(CheckReachable("StartingPosition").empty());
  const engine::GameObject* exit = engine::GameObject::Find("ExitDoor");
  ASSERT_NE(exit, nullptr);
  const auto door = Navigation::SamplePosition(exit->GetTransform().Position(), kSampleReach);
  ASSERT_TRUE(door) << "the way out is off the navigation mesh";
  EXPECT_EQ(Navigation::CalculatePath(Start(), door->position).status, NavPathStatus::Complete) << "the way out";
}

TEST_P(MapsTest, EveryDifficultyLeavesOutEnoughBagsForItsTarget) {
  for (Difficulty difficulty : {Difficulty::Casual, Difficulty::Easy, Difficulty::Normal, Difficulty::Hard,
                                Difficulty::Nightmare}) {
    SCOPED_TRACE(static_cast<int>(difficulty));
    GameSession::difficulty = difficulty;
    GameSession::level = Level::Mansion;  // as a run started on the map's own scene has it
    Load();
    Seconds(MoneyBagsManager::kSpreadingDelay + 0.1);
    const MoneyBagsManager* bags = MoneyBagsManager::Instance();
    ASSERT_NE(bags, nullptr);
    EXPECT_GE(bags->bagsToCollect, 6);
    EXPECT_GE(engine::GameObject::FindGameObjectsWithTag("MoneyBag").size(), static_cast<size_t>(bags->bagsToCollect));
  }
}

// Charlie's matches need two portals or more, each with its entry point by the navigation mesh
// and joined to the player's start; the dog's, meat lying about. A map that keeps its own
// monster (the prison's Krasue) needs neither.
TEST_P(MapsTest, CharlieHasItsPortalsAndTheDogItsMeat) {
  GameSession::enemy = Enemy::Charlie;
  Load();
  if (GameSession::enemy != Enemy::Charlie) GTEST_SKIP() << GetParam() << " keeps its own monster";
  const auto portals = engine::FindObjectsOfType<CharliePortal>();
  EXPECT_GE(portals.size(), 2u);
  for (CharliePortal* portal : portals) {
    const Vector3 entry = portal->GetEntryPoint().Position();
    const auto onMesh = Navigation::SamplePosition(entry, CharlieManager::kEntrySampleRadius);
    ASSERT_TRUE(onMesh) << portal->GetGameObject().Name() << "'s entry point is off the navigation mesh";
    EXPECT_EQ(Navigation::CalculatePath(Start(), onMesh->position).status, NavPathStatus::Complete)
        << "the way to " << portal->GetGameObject().Name();
  }
  GameSession::enemy = Enemy::Dog;
  Load();
  EXPECT_GE(engine::FindObjectsOfType<Meat>().size(), 2u);
}

// The Halloween mode's pumpkin stands on the navigation mesh, joined to the player's start, and
// has nodes to run to.
TEST_P(MapsTest, TheHalloweenModeHasItsRunningPumpkin) {
  GameSession::mode = Mode::HALLOWEEN;
  Load();
  const auto pumpkins = engine::FindObjectsOfType<RunningPumpkinFSM>();
  ASSERT_EQ(pumpkins.size(), 1u);
  const RunningPumpkinFSM& pumpkin = *pumpkins.front();
  EXPECT_EQ(pumpkin.state, RunningPumpkinFSM::State::WaitingForPlayer);
  EXPECT_FALSE(pumpkin.nodes.empty());
  const auto onMesh = Navigation::SamplePosition(pumpkin.GetTransform().Position(), 0.3f);
  ASSERT_TRUE(onMesh) << "the pumpkin is off the navigation mesh";
  EXPECT_EQ(Navigation::CalculatePath(Start(), onMesh->position).status, NavPathStatus::Complete);
}

// One run through every map in a row, as a player goes from map to map: each plays a music track
// no other map plays, and one ambience, the last map's gone.
class MapSoundsTest : public engine::testing::EngineTest {
 protected:
  MapSoundsTest() { InstallGame(Rt(), {.navigationCache = GeneratedContentFolder() / "scenes"}); }
};

TEST_F(MapSoundsTest, EveryMapPlaysItsOwnMusicOverItsOwnAmbience) {
  std::map<std::string, std::string> trackOf;  // track, map
  for (const std::string& map : Maps()) {
    SCOPED_TRACE(map);
    ASSERT_TRUE(Rt().Scenes().LoadNow(map));
    Seconds(0.6);  // the music starts half a second in
    engine::GameObject* music = engine::GameObject::Find("MainMusic");
    auto* source = music ? music->GetComponent<engine::AudioSource>() : nullptr;
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->clip) << "no music";
    EXPECT_TRUE(source->IsPlaying());
    const auto [other, fresh] = trackOf.emplace(source->clip->Name(), map);
    EXPECT_TRUE(fresh) << map << " plays " << source->clip->Name() << ", the music of " << other->second;
    const auto ambiences = engine::FindObjectsOfType<LevelAmbience>();
    ASSERT_EQ(ambiences.size(), 1u);
    EXPECT_FALSE(ambiences.front()->variation.empty());
    EXPECT_EQ(engine::Audio::Groups().PlayingVoiceCount(LevelAmbience::kGroup), 1)
        << "its ambience, and nothing left of the last map's";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMap, MapsTest, ::testing::ValuesIn(Maps()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
