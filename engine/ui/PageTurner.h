#pragma once
// The controls of the page scroll view on the same object, and the pages it turns. The
// previous and next buttons and the left and right arrow keys turn a page; the label says which
// page of how many is shown. Fill lays a list of cells out in pages of a grid the size of the
// view, so a list of any length gets as many pages as it needs.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

class PageTurner final : public Component {
 public:
  // Makes cell `index` under `page`; nothing leaves its place empty.
  using MakeCell = std::function<RectTransform*(int index, Transform& page)>;

  // `count` cells, `columns` by `rows` a page with `spacing` canvas units between them, each
  // sized to its share of the view. False, after saying why, without a scroll view to fill.
  bool Fill(int count, int columns, int rows, float spacing, const MakeCell& make);

  void PreviousPage();
  void NextPage();
  // The scene sets these; before Awake, so its clicks reach the turner.
  void SetControls(Button* previous, Button* next, Text* label) {
    previous_ = previous;
    next_ = next;
    label_ = label;
  }

  void Awake() override;
  void Update() override;

 private:
  friend struct UiFields;

  Ref<PageScrollView> scroll_;  // on this object, found on Awake
  Ref<Button> previous_;
  Ref<Button> next_;
  Ref<Text> label_;
  int shownPage_ = -1;
  int shownCount_ = -1;
};

}  // namespace engine
