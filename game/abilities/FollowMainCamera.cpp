/*
 * Copies the main camera's position, rotation and field of view at each LateUpdate; with no main
 * camera the object stays where it was.
 */
#include "game/abilities/FollowMainCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void FollowMainCamera::LateUpdate() {
  const engine::Camera* main = engine::Camera::Main();
  if (!main) return;
  GetTransform().SetPosition(main->GetTransform().Position());
  GetTransform().SetRotation(main->GetTransform().Rotation());
  // An object without a camera of its own still follows in place and direction.
  if (auto* own = GetGameObject().GetComponent<engine::Camera>()) own->fieldOfView = main->fieldOfView;
}
