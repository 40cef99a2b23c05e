#pragma once
// A hall to hunt in: 40 x 40 m of floor, split by a wall along z = 0 from the west side to
// x = 10, so the way north runs round its east end. The monster starts in the south-west; the
// player (capsule on "LocalPlayer", camera and heart) is put where each test needs it. Physics
// and navigation are the real ones.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/player/FirstPersonCamera.h"
#include "engine/render/Camera.h"
#include "game/match/ScreenFader.h"
#include "game/monsters/KrasueManager.h"
#include "tests/game/match/MatchTest.h"

namespace monster_test {

inline constexpr int kPlayerLayer = 9;
inline constexpr int kEnemyLayer = 10;

inline constexpr engine::Vector3 kMonsterStart{-15, 0, -10};
inline constexpr engine::Vector3 kInSight{-15, 0, -4};      // 6 m ahead of the start, in the open
inline constexpr engine::Vector3 kBehindWall{-15, 0, 6};    // north of the wall
inline constexpr engine::Vector3 kFarInTheOpen{5, 0, -10};  // 20 m east of the start

// What the hall holds besides its floor, wall and player.
struct Hall {
  bool startingPositions = true;
  bool nodes = true;
  std::vector<engine::Vector3> nodeAt{{-15, 0, -12}, {-5, 0, -12}, {15, 0, 15}, {-15, 0, 15}};
};

class MonsterTest : public match_test::MatchTest {
 protected:

  void SetUp() override {
    MatchTest::SetUp();
    engine::LayerMask::Define(kPlayerLayer, "LocalPlayer");
    engine::LayerMask::Define(kEnemyLayer, "Enemy");
    engine::InstallPhysics(Rt());
    engine::NavigationOptions nav;
    nav.skipLayers = (1 << kPlayerLayer) | (1 << kEnemyLayer);
    engine::InstallNavigation(Rt(), nav);
  }

  // Loads the hall with what `hall` asks for and whatever `extra` adds, then runs one frame.
  void LoadHall(Hall hall = Hall(), std::function<void(engine::Scene&)> extra = {}) {
    engine::SceneManager::RegisterCodeScene("Hall", [hall, extra](engine::Scene& s) {
      Box(s, "Ground", {0, -0.1f, 0}, {40, 0.2f, 40});
      Box(s, "Wall", {-5, 1.5f, 0}, {30, 3, 0.2f});
      if (hall.startingPositions) Marker(s, "StartingPosition", kMonsterStart);
      if (hall.nodes)
        for (auto at : hall.nodeAt) Marker(s, "node", at);
      MakePlayer(s);
      if (extra) extra(s);
    });
    ASSERT_TRUE(Rt().Scenes().LoadNow("Hall"));
    Frames(1);
  }

  static void Box(engine::Scene& s, const char* name, engine::Vector3 center, engine::Vector3 size,
                  bool trigger = false) {
    engine::GameObject& go = s.CreateObject(name);
    go.GetTransform().SetPosition(center);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
  }

  static void Marker(engine::Scene& s, const char* tag, engine::Vector3 at) {
    engine::GameObject& go = s.CreateObject(tag);
    go.SetTag(tag);
    go.GetTransform().SetPosition(at);
  }

  static void MakePlayer(engine::Scene& s) {
    engine::GameObject& player = s.CreateObject("Player");
    player.SetTag("Player");
    player.SetLayer(kPlayerLayer);
    player.GetTransform().SetPosition(kBehindWall);
    player.AddComponent<engine::CharacterController>().center = {0, 0.9f, 0};
    engine::GameObject& camera = s.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetParent(&player.GetTransform(), false);
    camera.GetTransform().SetLocalPosition({0, 1.6f, 0});
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<engine::FirstPersonCamera>();
    engine::GameObject& heart = s.CreateObject("Heart");
    heart.SetTag("Heart");
    heart.GetTransform().SetParent(&player.GetTransform(), false);
    heart.GetTransform().SetLocalPosition({0, 1.2f, 0});
  }

  // A monster built like the game's: body on "Enemy", agent, sight point, face point and the
  // two cameras. `T` is its controller.
  template <class T>
  static T& MakeMonster(engine::Scene& s, std::string name = "Enemy_Krasue", engine::Vector3 at = kMonsterStart) {
    engine::GameObject& go = s.CreateObject(name);
    go.SetTag("Enemy");
    go.SetLayer(kEnemyLayer);
    go.GetTransform().SetPosition(at);
    auto& agent = go.AddComponent<engine::NavMeshAgent>();
    auto& monster = go.AddComponent<T>();
    monster.agent = &agent;
    monster.raycastOrigin = &Child(s, go, "SightPoint", {0, 1.7f, 0.2f});
    monster.monsterFaceZoomPoint = &Child(s, go, "Face", {0, 1.6f, 0.25f});
    monster.enemyCamera = &ChildCamera(s, go, "MonsterView");
    monster.monsterOverlayCamera = &ChildCamera(s, go, "Overlay");
    return monster;
  }

  static engine::Transform& Child(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Vector3 at) {
    engine::GameObject& go = s.CreateObject(name);
    go.GetTransform().SetParent(&parent.GetTransform(), false);
    go.GetTransform().SetLocalPosition(at);
    return go.GetTransform();
  }

  static engine::Camera& ChildCamera(engine::Scene& s, engine::GameObject& parent, const char* name) {
    auto& camera = Child(s, parent, name, {0, 1.7f, 0}).GetGameObject().AddComponent<engine::Camera>();
    camera.SetEnabled(false);
    return camera;
  }

  static engine::GameObject& Player() { return *engine::GameObject::Find("Player"); }
  static engine::Camera& PlayerCamera() { return *engine::GameObject::Find("MainCamera")->GetComponent<engine::Camera>(); }
  // Moves the player at once (a teleport), letting physics see the new place.
  void PutPlayer(engine::Vector3 at) {
    Player().GetTransform().SetPosition(at);
    Frames(1);
  }
  static ScreenFader& Fader() { return *ScreenFader::Instance(); }

  // Steps until `done` holds, at most `limit` seconds; false when it never does.
  bool RunUntil(const std::function<bool()>& done, double limit) {
    const double end = Rt().GetClock().time + limit;
    while (Rt().GetClock().time < end) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
};

}  // namespace monster_test
