/*
 * Keeps a chosen index within a list of options, mirrors it in the caption and builds the popup
 * list on demand. Show copies the template, fills it while list_ is still unset, then adds the
 * blocker; Hide takes both down. A chosen item goes back through SetValue and then Hide, so
 * listeners of the value run while the list is still open.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// With three options, 5 becomes 2 and -1 becomes 0. The empty case is split off because std::clamp
// needs an upper bound no lower than the lower one, and here it would be -1.
int Dropdown::ClampedValue(int value) const {
  return options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::Set(int value, bool notify) {
  const int clamped = ClampedValue(value);
  // Compared after clamping, so asking for 9 when the last of three options is already chosen
  // notifies nobody.
  if (clamped == value_) return;
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  value_ = ClampedValue(value_);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() { SetOptions({}); }

void Dropdown::SetCaptionText(Text* caption) {
  captionText_ = caption;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* caption = captionText_.Get())
    caption->SetText(options_.empty() ? std::string() : options_[static_cast<size_t>(value_)]);
}

// A scene file may hold a value past its options.
void Dropdown::Start() {
  value_ = ClampedValue(value_);
  RefreshShownValue();
}

// The blocker hangs under the root canvas, not under the dropdown, so switching the dropdown off
// would not take it away by itself.
void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
  if (!IsInteractable()) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable()) return;
  const GameObject* listTemplate = template_.Get();
  if (!listTemplate) return Report(*this).Error("the dropdown has no template, so its list cannot open");
  GameObject& list = Instantiate(*listTemplate, &GetTransform());
  list.SetName("Dropdown List");
  if (!FillList(list)) {
    Destroy(list);
    return;
  }
  Canvas* canvas = list.GetComponent<Canvas>();
  if (!canvas) canvas = &list.AddComponent<Canvas>();
  canvas->SetSortingOrder(kListSortingOrder);
  list.SetActive(true);
  // Set only once the list is filled: IsExpanded reads this reference, so a failed fill leaves the
  // dropdown closed.
  list_ = &list;
  MakeBlocker();
}

// Searches inactive objects too, since the template is kept inactive and Show activates the copy
// only after this returns.
bool Dropdown::FillList(GameObject& list) {
  Toggle* firstToggle = list.GetComponentInChildren<Toggle>(true);
  if (!firstToggle) return Report(*this).Fail(false, "the template of the dropdown has no item with a Toggle");
  GameObject& item = firstToggle->GetGameObject();
  Transform* parent = item.GetTransform().Parent();
  const RectTransform* itemRect = item.GetComponent<RectTransform>();
  Ref<Dropdown> self(this);
  for (size_t i = 0; i < options_.size(); ++i) {
    // The template's own item serves the first option; later ones are copies beside it.
    GameObject& copy = i == 0 ? item : Instantiate(item, parent);
    copy.SetName(fmt::format("Item {}: {}", i, options_[i]));
    if (Text* label = copy.GetComponentInChildren<Text>(true)) label->SetText(options_[i]);
    // Stacked below the first item; a layout group on their parent overrides this.
    if (auto* rect = copy.GetComponent<RectTransform>(); rect && itemRect && i > 0) {
      // With items 30 high, the third option (i = 2) sits 60 below the first.
      const float below = itemRect->SizeDelta().y * static_cast<float>(i);
      rect->SetAnchoredPosition(itemRect->AnchoredPosition() - Vector2{0.f, below});
    }
    Toggle* toggle = copy.GetComponent<Toggle>();
    if (!toggle) continue;  // not copied: Instantiate has said why
    // Marked quietly, so that opening the list does not count as a choice.
    toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
    // The toggle's new state is ignored: clicking the item already on turns it off, yet still
    // picks it and closes the list.
    toggle->onValueChanged.AddListener([self, index = static_cast<int>(i)](bool) {
      if (!self) return;
      self->SetValue(index);
      self->Hide();
    });
  }
  // Without options the loop never touches the item, so it is hidden and the list opens empty.
  if (options_.empty()) item.SetActive(false);
  return true;
}

void Dropdown::MakeBlocker() {
  GameObject& blocker = GameObject::Create("Blocker");
  if (Canvas* root = Canvas::RootOf(GetGameObject())) blocker.GetTransform().SetParent(&root->GetTransform(), false);
  auto& rect = blocker.AddComponent<RectTransform>();
  rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rect.SetSizeDelta({0.f, 0.f});
  // One below the list, so items get their clicks first and the blocker gets those that miss.
  blocker.AddComponent<Canvas>().SetSortingOrder(kListSortingOrder - 1);
  // Invisible, but still a raycast target by Graphic's default, which is what lets it catch
  // clicks.
  blocker.AddComponent<Image>().SetColor(Color::Clear());
  Ref<Dropdown> self(this);
  blocker.AddComponent<Button>().onClick.AddListener([self] {
    if (self) self->Hide();
  });
  blocker_ = &blocker;
}

void Dropdown::Hide() {
  for (Ref<GameObject>* part : {&list_, &blocker_}) {
    if (GameObject* object = part->Get()) {
      // Gone from view and from hit tests at once; the memory goes at the end of the frame.
      object->SetActive(false);
      Destroy(*object);
    }
    part->Reset();
  }
}

}  // namespace engine
