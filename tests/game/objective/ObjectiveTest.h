#pragma once
// A level with money bags on three storeys (floors begin at 3 m and 7 m), the player's camera
// and heart, and the bag bookkeeping that starts with the next frame.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/objective/MoneyBag.h"
#include "game/objective/MoneyBagsManager.h"
#include "game/monsters/FloorManager.h"
#include "tests/game/match/MatchTest.h"

namespace objective_test {

inline constexpr std::array<float, 3> kStoreyHeights = {0.3f, 4.3f, 8.3f};

class ObjectiveTest : public match_test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    for (const char* scene : {"Prison", "Factory", "Map7", "Crypt"})
      engine::SceneManager::RegisterCodeScene(scene, [](engine::Scene&) {});
  }

  // The player's camera (which the floors follow) with the heart inside, at `at`.
  void MakePlayerAt(engine::Vector3 at) {
    engine::GameObject& eye = engine::GameObject::Create("MainCamera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition(at);
    engine::GameObject& heart = engine::GameObject::Create("Heart");
    heart.SetTag("Heart");
    heart.GetTransform().SetParent(&eye.GetTransform(), false);
    player_ = &eye.GetTransform();
  }

  // A bag as the map leaves it, still inactive: its collider off until the player comes near.
  engine::GameObject& UnplacedBag(engine::Vector3 at) {
    engine::GameObject& bag = engine::GameObject::Create("MoneyBag_" + std::to_string(bags_.size()));
    bag.SetActive(false);
    bag.SetTag("MoneyBag");
    bag.GetTransform().SetPosition(at);
    bag.AddComponent<engine::BoxCollider>().SetEnabled(false);
    bag.AddComponent<engine::MeshRenderer>().mesh = "Cube";
    bags_.push_back(&bag);
    return bag;
  }
  void PlaceBag(engine::Vector3 at) { UnplacedBag(at).SetActive(true); }
  void PlaceBags(std::array<int, 3> perFloor) {
    for (size_t floor = 0; floor < perFloor.size(); ++floor)
      for (int i = 0; i < perFloor[floor]; ++i) PlaceBag({static_cast<float>(i), kStoreyHeights[floor], 0.f});
  }

  // The bookkeeping, with the scene's own target; its level start runs in the next frame.
  MoneyBagsManager& StartManager(int sceneTarget = 0) {
    engine::GameObject& object = engine::GameObject::Create("MoneyBagsManager");
    object.SetActive(false);
    auto& manager = object.AddComponent<MoneyBagsManager>();
    manager.bagsToCollect = sceneTarget;
    object.SetActive(true);
    Frames(1);
    return manager;
  }

  std::array<int, 3> ActivePerFloor() const {
    std::array<int, 3> active{};
    for (const engine::GameObject* bag : bags_)
      if (bag->ActiveSelf())
        ++active[static_cast<size_t>(FloorManager::Instance()->GetFloor(bag->GetTransform().Position()))];
    return active;
  }
  std::vector<std::string> ActiveNames() const {
    std::vector<std::string> names;
    for (const engine::GameObject* bag : bags_)
      if (bag->ActiveSelf()) names.push_back(bag->Name());
    return names;
  }

  // Analytics events named `name` so far.
  int EventCount(std::string_view name) const { return static_cast<int>(Analytics(name).size()); }
  // The objective texts posted so far.
  std::vector<std::string> Objectives() const {
    std::vector<std::string> texts;
    for (const auto& line : Logged("message"))
      if (line["id"] == "OBJECTIVE") texts.push_back(line["payload"]);
    return texts;
  }

  std::vector<engine::GameObject*> bags_;
  engine::Transform* player_ = nullptr;
};

}  // namespace objective_test
