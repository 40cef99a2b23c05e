#pragma once
// Which interface element a screen point lands on.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// The object of the top-most graphic under `screenPoint` that takes pointers, or nullptr.
// Canvases stack by sorting order (among equal orders, the one made later is on top); within
// a canvas later objects in the hierarchy draw over earlier ones, children over parents.
// Inactive objects, disabled canvases and graphics, graphics with raycastTarget off, those
// under a canvas group that lets pointers through and those clipped away by a RectMask are
// passed over.
GameObject* RaycastUi(Vector2 screenPoint, Vector2 screenSize);

}  // namespace engine
