#pragma once
// The shaders the renderer draws in ways of their own, by the name a material gives; any other
// name draws a lit surface (unlit when the name holds "Unlit").
#include <string_view>

namespace engine::shaders {

// A lit surface with a rim around its silhouette, "_OutlineWidth" wide (of the screen's
// height; 0 draws none), in "_OutlineColor" (a warm gold unless set).
inline constexpr std::string_view kOutlined = "Custom/DiffuseHighlight";

// A picture on the view itself, over whatever the camera drew: its renderer's transform, local
// to its parent, places it (x and y from -1 to 1 across the screen, a scale of 1 as tall as the
// screen). "_Cutout" takes away what lies thinner than it (the picture's alpha) and
// "_LightIntencity" darkens it.
inline constexpr std::string_view kOnView = "Decal/OnView";

}  // namespace engine::shaders
