#pragma once
// An engine with navigation over the two-storey house, and agents to walk in it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "tests/engine/nav/NavFixtures.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

class HouseTest : public EngineTest {
 protected:
  HouseTest() : nav_(InstallNavigation(Rt(), HouseOptions())) {}

  static NavigationOptions HouseOptions() {
    NavigationOptions options;
    options.collect = [](Scene&) { return TwoFloorHouse(); };
    return options;
  }

  NavMeshAgent& MakeAgent(Vector3 at, std::string name = "Agent") {
    GameObject& go = GameObject::Create(std::move(name));
    go.GetTransform().SetPosition(at);
    return go.AddComponent<NavMeshAgent>();
  }
  static Vector3 At(const NavMeshAgent& agent) { return agent.GetTransform().Position(); }

  // Steps until the agent is (about) within its stopping distance of the end of its path, at most
  // `limit` seconds; false if it never gets there.
  bool WalkUntilArrived(NavMeshAgent& agent, double limit) {
    const double end = Rt().GetClock().time + limit;
    while (Rt().GetClock().time < end) {
      Frames(1);
      if (agent.RemainingDistance() <= agent.StoppingDistance() + 1e-3f) return true;
    }
    return false;
  }

  NavigationSystem& nav_;
};

}  // namespace engine::testing
