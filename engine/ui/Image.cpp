#include "engine/ui/Image.h"

#include "engine/core/Math.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = amount >= 0.f ? Mathf::Clamp01(amount) : 0.f; }

// A scene file may hold any number.
void Image::Awake() { SetFillAmount(fillAmount_); }

}  // namespace engine
