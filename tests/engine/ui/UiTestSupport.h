#pragma once
// A runtime with scripted input and an event system, and small builders for interface trees.
// The screen is the headless default, 1920 x 1080.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/RegisterInputComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiComponents.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::testing {

inline void PrintTo(const UiRect& r, std::ostream* os) { *os << "[" << r.min << " .. " << r.max << "]"; }
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline void RegisterUiTestComponents() {
  static const bool registered = [] {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterInputComponents(ComponentRegistry::Instance());
    return true;
  }();
  (void)registered;
}

inline GameObject& MakeCanvas(std::string name, int sortingOrder = 0) {
  GameObject& object = GameObject::Create(std::move(name));
  object.AddComponent<RectTransform>();
  object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
  return object;
}

// A fixed-size element centred on `centre`, in canvas units from the parent's bottom-left.
inline GameObject& MakeElement(std::string name, GameObject& parent, Vector2 centre, Vector2 size) {
  GameObject& object = GameObject::Create(std::move(name));
  object.GetTransform().SetParent(&parent.GetTransform(), false);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
  rect.SetAnchoredPosition(centre);
  rect.SetSizeDelta(size);
  return object;
}

inline Image& MakeImage(std::string name, GameObject& parent, Vector2 centre, Vector2 size) {
  return MakeElement(std::move(name), parent, centre, size).AddComponent<Image>();
}

// A button with an image, counting its clicks into `clicks`.
inline Button& MakeButton(std::string name, GameObject& parent, Vector2 centre, Vector2 size, int& clicks) {
  GameObject& object = MakeElement(std::move(name), parent, centre, size);
  object.AddComponent<Image>();
  Button& button = object.AddComponent<Button>();
  button.onClick.AddListener([&clicks] { ++clicks; });
  return button;
}

class UiTest : public InputTest {
 protected:
  UiTest() { RegisterUiTestComponents(); }

  // A finger down in the next frame and up in the one after.
  void TapAt(Vector2 point) {
    Script().Tap(point);
    Frames(2);
  }

  void DragTouch(int finger, Vector2 from, Vector2 to, int steps = 4) {
    Script().BeginTouch(finger, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      Script().MoveTouch(finger, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      Frames(1);
    }
    Script().EndTouch(finger);
    Frames(1);
  }

 private:
  EventSystem& events_ = InstallEventSystem(Rt());
};

}  // namespace engine::testing
