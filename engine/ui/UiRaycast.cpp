/*
 * Walks the object tree of each live root canvas depth first, numbering objects as it meets them,
 * and keeps the hit that ranks highest by sorting order and then by number. The numbers run on
 * from one canvas to the next, so among equal orders the root visited later wins.
 */
#include "engine/ui/UiRaycast.h"

#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

class Raycast {
 public:
  Raycast(Vector2 point, Vector2 screen) : point_(point), screen_(screen) {}

  void Visit(GameObject& object, int sortingOrder) {
    if (!object.ActiveInHierarchy()) return;
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
      if (!canvas->Enabled()) return;
      // A nested canvas replaces the order inherited from above, for itself and for what lies
      // under it.
      sortingOrder = canvas->SortingOrder();
    }
    const int drawIndex = nextDrawIndex_++;
    // Order is compared before index: order 1 with index 2 beats order 0 with index 9. The first
    // hit is taken whatever its order, since a negative one would lose to the initial zeros.
    if (Hits(object) && (!best_ || std::tie(sortingOrder, drawIndex) > std::tie(bestOrder_, bestIndex_))) {
      best_ = &object;
      bestOrder_ = sortingOrder;
      bestIndex_ = drawIndex;
    }
    // A point outside an enabled mask drops the whole subtree, nested canvases included.
    if (ClipsAway(object)) return;
    for (Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), sortingOrder);
  }

  GameObject* Best() const { return best_; }

 private:
  bool Hits(const GameObject& object) const {
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
      if (!graphic->Enabled() || !graphic->RaycastTarget()) continue;
      const RectTransform* rect = graphic->GetRectTransform();
      if (rect && rect->ScreenRect(screen_).Contains(point_) && GroupsAllowRaycasts(object)) return true;
    }
    return false;
  }

  bool ClipsAway(const GameObject& object) const {
    const auto* mask = object.GetComponent<RectMask>();
    const auto* rect = object.GetComponent<RectTransform>();
    return mask && mask->Enabled() && rect && !rect->ScreenRect(screen_).Contains(point_);
  }

  Vector2 point_;
  Vector2 screen_;
  int nextDrawIndex_ = 0;
  GameObject* best_ = nullptr;
  int bestOrder_ = 0;
  int bestIndex_ = 0;
};

}  // namespace

GameObject* RaycastUi(Vector2 screenPoint, Vector2 screenSize) {
  Raycast raycast(screenPoint, screenSize);
  // Nested canvases are skipped here because Visit reaches them through their root.
  for (Canvas* canvas : Canvas::Live())
    if (Canvas::RootOf(canvas->GetGameObject()) == canvas)
      raycast.Visit(canvas->GetGameObject(), canvas->SortingOrder());
  return raycast.Best();
}

}  // namespace engine
