#pragma once
#include <spdlog/spdlog.h>

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::detail {

// A field value physics cannot use, and what it uses instead.
inline void WarnBadField(const Component& component, std::string_view field, std::string_view fallback) {
  spdlog::warn("physics: '{}' has a bad {}; using {}", component.GetGameObject().Name(), field, fallback);
}

}  // namespace engine::detail
