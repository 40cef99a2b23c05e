#pragma once
// The frame-rate and graphics-quality button rows of the options: the chosen button of each
// row is lit, and pressing one applies it at once and stores it.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class FrameRate : public engine::Component {
 public:
  // Button i chooses frame rate i + 1 of GameOptions::kFrameRates.
  std::vector<engine::Ref<engine::Button>> all;
  // Button i chooses quality kQualityRow[i], weakest first.
  std::vector<engine::Ref<engine::Button>> allquilty;
  int jjjj = 1;
  int qqqq = 1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void changenum(int e);
  void Qualty(int d);

 private:
  void Light();
  void Listen(const engine::Ref<engine::Button>& button, std::function<void()> pressed);

  // The rows' buttons may outlive this component: each listener goes with it.
  std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners_;
};
