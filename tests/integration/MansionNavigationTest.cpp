// The Mansion as the game loads it: every place the player, the monsters and the bags need is
// joined to the player's start on the navigation mesh, up the stairs and back down again.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "app/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavigationSystem.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Navigation;
using engine::NavPathStatus;
using engine::Vector3;

constexpr float kStoreyHeight = 4.f;  // m between the Mansion's floors
constexpr int kStoreys = 3;
constexpr float kSampleReach = 2.f;  // m, as a play script's walk samples its destination
constexpr float kNear = 1.f;         // m of a place a path must end

int StoreyOf(Vector3 p) { return static_cast<int>(std::lround(p.y / kStoreyHeight)); }

class MansionNavigationTest : public engine::testing::EngineTest {
 protected:
  MansionNavigationTest() {
    InstallGame(Rt(), {});
    EXPECT_TRUE(Rt().LoadNow("Mansion"));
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
    return std::string(way) + " " + place.Name() + ": " +
           (path.status == NavPathStatus::Complete  ? "complete"
            : path.status == NavPathStatus::Partial ? "partial"
                                                    : "invalid") +
           ", ends at (" + std::to_string(end.x) + ", " + std::to_string(end.y) + ", " + std::to_string(end.z) + ")";
  }

  // A complete path from the start to the place that ends on the place's storey, near it, and one
  // back; the storeys of the places that have one.
  static std::map<int, int> CheckReachable(const char* tag) {
    std::map<int, int> perStorey;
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
      const bool arrives = there.status == NavPathStatus::Complete && StoreyOf(there.corners.back()) == StoreyOf(at) &&
                           Vector3::Distance(there.corners.back(), {at.x, there.corners.back().y, at.z}) < kNear;
      const bool returns =
          back.status == NavPathStatus::Complete && Vector3::Distance(back.corners.back(), start) < kNear;
      EXPECT_TRUE(arrives) << Trip("to", *place, there);
      EXPECT_TRUE(returns) << Trip("back from", *place, back);
      if (arrives && returns) ++perStorey[StoreyOf(at)];
    }
    return perStorey;
  }
};

TEST_F(MansionNavigationTest, EveryPatrolNodeOfEveryStoreyIsReachableAndLeadsBack) {
  ASSERT_NE(Navigation::ActiveMesh(), nullptr);
  const auto reached = CheckReachable("node");
  for (int storey = 0; storey < kStoreys; ++storey) EXPECT_GT(reached.count(storey), 0u) << "storey " << storey;
}

TEST_F(MansionNavigationTest, MonstersStartsAndBagsAreJoinedToThePlayer) {
  ASSERT_NE(Navigation::ActiveMesh(), nullptr);
  for (const char* tag : {"StartingPosition", "MoneyBag"}) {
    SCOPED_TRACE(tag);
    EXPECT_FALSE(CheckReachable(tag).empty());
  }
}

}  // namespace
