#pragma once
// The renderer's shader texts. Each is written for OpenGL 3.3 core and also compiles as
// OpenGL ES 3.0 once its version line is swapped (ForFlavour), so one text serves desktops and
// phones.
#include <string>
#include <string_view>

namespace engine::gl {

enum class GlslFlavour { Desktop330, Es300 };

struct ShaderSource {
  std::string_view vertex;
  std::string_view fragment;
};

// The text with its first line (the version) replaced for `flavour`; ES gets its precisions.
std::string ForFlavour(std::string_view source, GlslFlavour flavour);

// Meshes, lit or unlit, textured or plain, with fog. Only the cutout variant discards the
// pixels under a material's alpha cutoff: a program that may discard keeps the software
// rasteriser from settling depth before shading, so opaque materials go without.
enum class SceneVariant { Opaque, Cutout };
ShaderSource SceneShader(SceneVariant variant = SceneVariant::Opaque);
// The sky behind a camera that clears to it.
ShaderSource SkyShader();
// Quads in screen pixels (origin at the top left): the interface and the camera overlays.
ShaderSource ScreenShader();
// The rim around a highlighted mesh, in one colour.
ShaderSource OutlineShader();
// Pictures on the view of the camera drawing, over its scene, fading by a cutout (blood).
ShaderSource OnViewShader();

}  // namespace engine::gl
