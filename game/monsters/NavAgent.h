#pragma once
// Lets a creature that does not hunt (the rats a trigger releases) roam between the map's
// patrol nodes, or follow any target with a delay of at most 0.5 s.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class ComponentRegistry;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace engine

class NavAgent : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;  // followed; may be empty
  engine::Ref<engine::NavMeshAgent> agent;
  float targetReachedDistance = 0.1f;  // metres: the agent's stopping distance plus 0.1
  std::vector<engine::Ref<engine::GameObject>> _nodes;  // none set: every object tagged "node"

  void Patrol();
  void SetPlayerAsTarget();
  void SetTargetT(engine::Transform* t);
  void SetTargetGO(engine::GameObject* go);
  void SetTargetV3(engine::Vector3 point);
  void FindNewTarget();
  engine::RoutineHandle WaitForPathComputed();
  engine::RoutineHandle WaitForTargetReached();

  void Awake() override;
  void Start() override;

  static void Register(engine::ComponentRegistry& registry);

 private:
  engine::Routine FollowTarget();
  engine::Routine PatrolNodes();
  engine::Routine PathWait();
  engine::Routine TargetWait();

  engine::RoutineHandle patrol_;
};
