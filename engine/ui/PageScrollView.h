#pragma once
// Turns the ScrollRect on its object into a row (or column) of pages, one per active child of
// the content. Letting go of a drag snaps to the nearest page, or to the neighbouring one when
// the drag went more than swipeThreshold of a page; the snap takes snapDuration seconds of
// real time, so a paused game still scrolls. Each enabling shows startingPage at once.
// onPageChanged runs when the current page changes by a drag or a call, not when the view
// is reset to its starting page.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class PageScrollView final : public Component, public PointerHandler {
 public:
  UiEvent<int> onPageChanged;

  int CurrentPage() const { return currentPage_; }
  int PageCount() const;
  int StartingPage() const { return startingPage_; }
  void SetStartingPage(int page) { startingPage_ = page; }
  void SetSnapDuration(float seconds) { snapDuration_ = seconds; }
  // Out-of-range pages are clamped; without animation the view jumps there at once.
  void GoToPage(int page, bool animate = true);
  void NextPage() { GoToPage(currentPage_ + 1); }
  void PreviousPage() { GoToPage(currentPage_ - 1); }
  bool IsSnapping() const { return snapping_; }

  uint8_t HandledPointerEvents() const override { return kPointerBeginDrag | kPointerEndDrag; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  friend struct UiFields;

  bool Horizontal() const;
  int ClampedPage(int page) const;
  // Where a page sits along the scroll direction, in the scroll rect's normalised position.
  float PagePosition(int page) const;
  float Position() const;
  void SetPosition(float position);
  void ShowStartingPage();

  Ref<ScrollRect> scroll_;  // on this object, found on Awake
  int startingPage_ = 0;
  float snapDuration_ = 0.25f;
  float swipeThreshold_ = 0.2f;
  int currentPage_ = 0;
  int dragStartPage_ = 0;
  bool snapping_ = false;
  float snapFrom_ = 0.f;
  float snapTo_ = 0.f;
  float snapElapsed_ = 0.f;
};

}  // namespace engine
