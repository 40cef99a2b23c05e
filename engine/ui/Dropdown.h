#pragma once
// A choice among text options. The caption shows the chosen option. Clicking opens the list:
// a copy of `template` (an inactive object made in the scene, holding one item with a Toggle
// and a Text) under the dropdown, with one item per option, drawn over everything else, and
// a screen-wide blocker under it that closes the list when clicked outside. Choosing an item
// sets the value and closes the list.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Dropdown final : public Selectable {
 public:
  static constexpr int kListSortingOrder = 30000;

  UiEvent<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  // Replaces the options and re-clamps the value (quietly) and the caption.
  void SetOptions(std::vector<std::string> options);
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions();
  int Value() const { return value_; }
  // Clamped to the options; onValueChanged runs when the value changes.
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  void SetCaptionText(Text* caption);
  void SetTemplate(GameObject* listTemplate) { template_ = listTemplate; }
  // Puts the chosen option in the caption.
  void RefreshShownValue();

  bool IsExpanded() const { return static_cast<bool>(list_); }
  // The open list, while it is open.
  GameObject* List() const { return list_.Get(); }
  void Show();
  void Hide();

  uint8_t HandledPointerEvents() const override { return Selectable::HandledPointerEvents() | kPointerClick; }
  void OnPointerClick(const PointerEvent& event) override;
  void Start() override;
  void OnDisable() override;

 private:
  friend struct UiFields;

  void Set(int value, bool notify);
  int ClampedValue(int value) const;
  bool FillList(GameObject& list);
  void MakeBlocker();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> captionText_;
  Ref<GameObject> template_;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine
