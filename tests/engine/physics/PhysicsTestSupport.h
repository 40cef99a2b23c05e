#pragma once
// A fresh engine with physics per test, helpers that place colliders, and a component that
// writes down every contact call it gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

// Notes "Enter Other", "Stay Other", "Exit Other" (collisions: "Hit Other", "Part Other"),
// prefixed with its own label when it has one, in its own list and in a shared journal if set.
class ContactLog : public Component {
 public:
  std::string label;
  std::vector<std::string> calls;
  std::vector<std::string>* journal = nullptr;

  void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
  void OnTriggerStay(Collider& other) override { Note("Stay", other); }
  void OnTriggerExit(Collider& other) override { Note("Exit", other); }
  void OnCollisionEnter(const Collision& contact) override {
    Note("Hit", *contact.collider);
    lastHit = contact;
  }
  void OnCollisionExit(const Collision& contact) override { Note("Part", *contact.collider); }

  // Calls other than stays: the story of what came and went.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const auto& call : calls)
      if (call.find("Stay") == std::string::npos) events.push_back(call);
    return events;
  }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

  Collision lastHit;

 private:
  void Note(const char* what, const Collider& other) {
    calls.push_back((label.empty() ? "" : label + " ") + what + " " + other.GetGameObject().Name());
    if (journal) journal->push_back(calls.back());
  }
};

// The name of what a cast hit, or "nothing".
inline std::string NameOf(const std::optional<RaycastHit>& hit) {
  return hit ? hit->GetGameObject().Name() : "nothing";
}

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    InstallPhysics(Rt());
    RegisterPhysicsComponents(ComponentRegistry::Instance());
  }

  static GameObject& Place(const std::string& name, Vector3 position) {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    return object;
  }
  static BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false) {
    auto& box = Place(name, position).AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  static SphereCollider& Ball(const std::string& name, Vector3 position, float radius, bool trigger = false) {
    auto& sphere = Place(name, position).AddComponent<SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    return sphere;
  }
  // A ground slab whose top is at y = 0.
  static BoxCollider& Floor(float size = 40.f) { return Box("Floor", {0.f, -0.5f, 0.f}, {size, 1.f, size}); }
};

}  // namespace engine::testing
