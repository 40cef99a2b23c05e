/*
 * Turns one CameraRecord into GL calls. Draw binds and clears the target, Collect expands the
 * camera's draws into one Item per material slot, and Draw then orders these into three runs of a
 * single vector (opaque, blended, on the view) that DrawScene and DrawOnView walk by iterator.
 * Uniforms that hold for the whole camera go in once through SetSceneWide; DrawItem adds those of
 * the mesh, material and lights. The steps share GL state and `inUse_`: a step that uses another
 * program must null `inUse_` before DrawItem runs again, and DrawOnView relies on DrawScene
 * leaving the depth test and culling off.
 */
#include "engine/render/gl/GlScenePass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/BuiltInShaders.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/LightPicker.h"

namespace engine::gl {

namespace {

// Materials at or past this queue are blended, as the transparent queue is.
constexpr int kBlendedQueue = 2500;
constexpr Color kOutlineGold{1.f, 0.82f, 0.42f, 1.f};

// One sign is enough: a material in queue 2000 is still blended when its RenderType tag is
// "Transparent" or its shader's name contains that word. Blended items lose depth writes and are
// sorted the other way round, so this choice also decides when they are drawn.
bool IsBlended(const Material& material, const std::string& shader) {
  return material.RenderQueue() >= kBlendedQueue || material.GetTag("RenderType") == "Transparent" ||
         shader.find("Transparent") != std::string::npos;
}

// Goes by the shader's name alone. An unlit surface skips the light sum in kSceneFragment but
// still gets emission, fog and exposure.
bool IsLit(const std::string& shader) { return shader.find("Unlit") == std::string::npos; }

// Normals need the inverse transpose to stay at right angles to a stretched surface: a model twice
// as wide in x halves the normal's x instead of doubling it. The fragment shader normalises the
// result, so its length does not matter. The program must already be in use, since glUniform calls
// write to the current one.
void SetNormalMatrix(GlProgram& program, const Matrix4x4& model) {
  const Matrix4x4 n = model.Inverse().Transpose();
  // The upper 3x3, one column after another; the skipped entries belong to the fourth row and
  // column.
  const float m3[9] = {n.m[0], n.m[1], n.m[2], n.m[4], n.m[5], n.m[6], n.m[8], n.m[9], n.m[10]};
  glUniformMatrix3fv(program.Location("u_normalMatrix"), 1, GL_FALSE, m3);
}

// Passes the colour on undecoded, for the sky program, which writes its colours without a
// conversion from linear light.
Vector3 Rgb(Color c, float scale = 1.f) { return {c.r * scale, c.g * scale, c.b * scale}; }

// The player's brightness: 0 leaves the light as the scene sets it, 1 doubles it; never
// darker than a tenth, so a bad value cannot black the screen out.
float Brightening(const RenderFrame& frame) {
  // An unset brightness counts as 0 and gives 1; 0.5 gives 1.5, -2 is held at 0.1, and NaN or
  // infinity falls back to 1.
  const float brightness = frame.globals.Get<float>(PropertyId("_ShaderBrightness")).value_or(0.f);
  return std::isfinite(brightness) ? std::max(1.f + brightness, 0.1f) : 1.f;
}

// Colours are authored as they look on screen; light adds up in linear light.
Vector3 LinearRgb(Color c, float scale = 1.f) {
  // The scale comes after the curve, so an intensity of 2 doubles the light: 0.5 becomes about
  // 0.218, then 0.435. Negative channels are cut to 0 first, because pow of a negative base with
  // this exponent is NaN.
  const auto linear = [scale](float v) { return std::pow(std::max(v, 0.f), 2.2f) * scale; };
  return {linear(c.r), linear(c.g), linear(c.b)};
}

// Packs the fog as the shaders read it: x is the mode (0 none, 1 linear, 2 exponential, 3
// exponential squared), y the density, z and w the start and end distances. The shaders compare x
// against halves such as 1.5, so the numbers here and there must change together.
Vector4 FogUniform(const RenderSettings& s) {
  if (!s.fog) return {};
  const float mode = s.fogMode == FogMode::Linear ? 1.f : s.fogMode == FogMode::Exponential ? 2.f : 3.f;
  return {mode, s.fogDensity, s.fogStartDistance, s.fogEndDistance};
}

void SetVector4(GlProgram& program, const char* name, Vector4 v) {
  glUniform4f(program.Location(name), v.x, v.y, v.z, v.w);
}

struct PixelBox {
  int x, y, width, height;
};

// Rounds both edges and subtracts, rather than rounding the width, so neighbouring views meet
// without a gap or overlap. With views at 0 to 100.5 and 100.5 to 200, the first gets 101 pixels
// from 0 and the second 99 from 101.
PixelBox Pixels(const CameraRect& r) {
  const int x = static_cast<int>(std::lround(r.x));
  const int y = static_cast<int>(std::lround(r.y));
  return {x, y, static_cast<int>(std::lround(r.x + r.width)) - x, static_cast<int>(std::lround(r.y + r.height)) - y};
}

}  // namespace

void GlScenePass::Draw(const CameraRecord& record, GLuint screenFramebuffer) {
  const Camera* camera = record.camera.Get();
  if (!camera) return;
  glBindFramebuffer(GL_FRAMEBUFFER,
                    record.target ? device_.textures.Target(record.target).framebuffer : screenFramebuffer);
  const PixelBox box = Pixels(record.pixelRect);
  // An empty box has nothing to show, and a height of 0 would break the division for `aspect`
  // below.
  if (box.width <= 0 || box.height <= 0) return;
  glViewport(box.x, box.y, box.width, box.height);
  // Only sets the box; the scissor test itself is switched on in Clear.
  glScissor(box.x, box.y, box.width, box.height);

  const Matrix4x4 viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
  const Vector3 eye = camera->GetTransform().Position();
  Clear(record);

  std::vector<Item> items = Collect(record, Frustum(viewProjection), eye);
  // The on-view flag wins over the blended one: the first split takes out what is neither, the
  // second puts blended items before those on the view. Both splits are stable, so on-view
  // pictures, which are not sorted later, keep the order of the record's draws.
  auto opaqueEnd = std::stable_partition(items.begin(), items.end(), [](const Item& i) { return !i.blended && !i.onView; });
  auto blendedEnd = std::stable_partition(opaqueEnd, items.end(), [](const Item& i) { return !i.onView; });
  // Nearest first lets the depth test reject hidden pixels before they are shaded. Blended items
  // need farthest first, because each one mixes with what is already behind it. Equal distances
  // keep the record's order, so they do not swap from frame to frame.
  std::stable_sort(items.begin(), opaqueEnd, [](const Item& a, const Item& b) { return a.distance < b.distance; });
  std::stable_sort(opaqueEnd, blendedEnd, [](const Item& a, const Item& b) { return a.distance > b.distance; });
  const float aspect = static_cast<float>(box.width) / static_cast<float>(box.height);
  DrawScene(record, items.begin(), opaqueEnd, blendedEnd, viewProjection, eye, aspect);
  DrawOnView(blendedEnd, items.end(), aspect);

  if (!record.overlays.empty()) {
    std::vector<UiDrawQuad> quads;
    // One quad per overlay, in the record's order, so a later colour blends over an earlier one.
    // The corners count from the view's own corner, as the box's offset is passed separately.
    for (const Color& color : record.overlays) {
      UiDrawQuad& quad = quads.emplace_back();
      quad.x1 = static_cast<float>(box.width);
      quad.y1 = static_cast<float>(box.height);
      quad.color = color;
    }
    device_.screen.Draw(quads, box.x, box.y, box.width, box.height, device_.textures);
  }
}

void GlScenePass::DrawScene(const CameraRecord& record, Items begin, Items opaqueEnd, Items blendedEnd,
                            const Matrix4x4& viewProjection, Vector3 eye, float aspect) {
  SetSceneWide(viewProjection, eye);
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal matters for the sky: it is drawn at depth 1, the same value a cleared pixel
  // holds, and a strict comparison would reject it.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // left-handed space: clockwise faces us
  for (auto it = begin; it != opaqueEnd; ++it) DrawItem(*it);
  DrawSky(record, viewProjection);
  // The rims come after the sky because they write no depth; drawn earlier, the sky would paint
  // over them. The depth test keeps them behind the opaque meshes.
  DrawOutlines(begin, opaqueEnd, viewProjection, aspect);
  // DrawOutlines may have switched programs, so the next ProgramFor has to call Use again.
  inUse_ = nullptr;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still hidden by opaque ones but write no depth themselves, so one does
  // not cut out another that crosses it.
  glDepthMask(GL_FALSE);
  for (auto it = opaqueEnd; it != blendedEnd; ++it) DrawItem(*it);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

// Behind the meshes that are done, so only the rim around each highlighted one shows.
void GlScenePass::DrawOutlines(Items begin, Items end, const Matrix4x4& viewProjection, float aspect) {
  GlProgram& program = device_.outline;
  bool ready = false;
  for (auto it = begin; it != end; ++it) {
    const DrawRecord& draw = *it->draw;
    if (draw.slots[it->slot].shader != shaders::kOutlined) continue;
    const float width = frame_.Resolve<float>(draw, "_OutlineWidth", it->slot).value_or(0.f);
    // Written as a negated comparison so that a NaN width is skipped along with zero and negative
    // ones.
    if (!(width > 0.f)) continue;
    // The switch of program and state waits for the first mesh that really has a rim, so a view
    // without any pays nothing for it.
    if (!ready) {
      program.Use();
      program.Set("u_viewProj", viewProjection);
      program.Set("u_aspect", aspect);
      // Keeps the faces turned away from the camera, which lie behind the mesh's own front.
      glCullFace(GL_FRONT);
      glDepthMask(GL_FALSE);
      ready = true;
    }
    program.Set("u_model", it->model);
    program.Set("u_width", width);
    program.Set("u_color", frame_.Resolve<Color>(draw, "_OutlineColor", it->slot).value_or(kOutlineGold));
    glBindVertexArray(it->mesh->vao);
    glDrawElements(GL_TRIANGLES, it->mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glCullFace(GL_BACK);
  glDepthMask(GL_TRUE);
}

void GlScenePass::DrawOnView(Items begin, Items end, float aspect) {
  // Returning here spares the program switch when nothing lies on the view.
  if (begin == end) return;
  GlProgram& program = device_.onView;
  program.Use();
  program.Set("u_mainTex", 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (auto it = begin; it != end; ++it) {
    const DrawRecord& draw = *it->draw;
    const Transform& placed = draw.renderer->GetTransform();
    const Vector3 at = placed.LocalPosition();
    const Vector3 size = placed.LocalScale();
    // The local position is used directly as the centre in -1 to 1. Dividing the width by the
    // aspect keeps pictures in shape: a scale of (1, 1) on an 800 by 400 view gives half sizes
    // 0.25 and 0.5, which are 200 by 200 pixels.
    SetVector4(program, "u_rect", {at.x, at.y, size.x * 0.5f / aspect, size.y * 0.5f});
    program.Set("u_color", frame_.Resolve<Color>(draw, "_Color", it->slot).value_or(Color::White()));
    program.Set("u_cutout", frame_.Resolve<float>(draw, "_Cutout", it->slot).value_or(0.f));
    program.Set("u_light", frame_.Resolve<float>(draw, "_LightIntencity", it->slot).value_or(1.f));
    BindMainTexture(program, draw, it->slot);
    glBindVertexArray(it->mesh->vao);
    glDrawElements(GL_TRIANGLES, it->mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_BLEND);
}

void GlScenePass::Clear(const CameraRecord& record) {
  glEnable(GL_SCISSOR_TEST);  // a viewport clears only itself
  const Color bg = record.backgroundColor;
  glClearColor(bg.r, bg.g, bg.b, 1.f);
  // glClear obeys the depth mask, so with writes off the old depths would survive the clear.
  glDepthMask(GL_TRUE);
  switch (record.clearFlags) {
    case CameraClearFlags::Skybox:
    // The sky case clears the colour too, so the background shows when no skybox material is set.
    case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }
  glDisable(GL_SCISSOR_TEST);
}

void GlScenePass::DrawSky(const CameraRecord& record, const Matrix4x4& viewProjection) {
  const Material* sky = frame_.settings.skybox.get();
  if (record.clearFlags != CameraClearFlags::Skybox || !sky) return;
  // At the far plane behind the opaque draws, so only the pixels they left are shaded.
  glDepthMask(GL_FALSE);
  // With culling off, the winding of the sky's triangle does not matter.
  glDisable(GL_CULL_FACE);
  GlProgram& program = device_.sky;
  program.Use();
  program.Set("u_inverseViewProj", viewProjection.Inverse());
  program.Set("u_zenith", Rgb(sky->GetColor("_SkyTint").value_or(Color{0.02f, 0.03f, 0.08f, 1.f})));
  program.Set("u_horizon", Rgb(sky->GetColor("_HorizonColor").value_or(Color{0.08f, 0.09f, 0.14f, 1.f})));
  program.Set("u_ground", Rgb(sky->GetColor("_GroundColor").value_or(Color{0.02f, 0.02f, 0.02f, 1.f})));
  program.Set("u_stars", sky->GetFloat("_Stars").value_or(0.8f));
  SetVector4(program, "u_fog", FogUniform(frame_.settings));
  program.Set("u_fogColor", Rgb(frame_.settings.fogColor));
  glBindVertexArray(device_.skyVao);
  // One triangle has to cover the whole view, since the vertex shader passes its corners through
  // unmoved.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  inUse_ = nullptr;
}

// The items point into `record.draws` and at meshes of the device, so they serve only while both
// stay in place. Draws whose renderer is gone or whose mesh is not found are left out.
std::vector<GlScenePass::Item> GlScenePass::Collect(const CameraRecord& record, const Frustum& frustum, Vector3 eye) {
  std::vector<Item> items;
  for (const DrawRecord& draw : record.draws) {
    const MeshRenderer* renderer = draw.renderer.Get();
    if (!renderer) continue;
    const GlMesh* mesh = device_.meshes.Find(draw.mesh);
    if (!mesh) continue;
    const Matrix4x4 model = renderer->GetTransform().LocalToWorldMatrix();
    const Aabb bounds = Aabb::Transformed({mesh->boundsMin, mesh->boundsMax}, model);
    // Measured to the world-space box rather than to the mesh's origin. The same distance serves
    // the draw limit, the sorting and the fog estimate in SetLights.
    const float distance = bounds.DistanceTo(eye);
    const float farthest = frame_.quality.drawDistance;
    // A draw distance of 0 or less means no limit.
    const bool inView = frustum.Intersects(bounds) && (farthest <= 0.f || distance <= farthest);
    for (size_t slot = 0; slot < draw.slots.size(); ++slot) {
      const DrawnSlot& drawn = draw.slots[slot];
      const bool onView = drawn.shader == shaders::kOnView;  // on the view wherever it stands
      if (!inView && !onView) continue;
      const bool cutout = frame_.Resolve<float>(draw, "_Cutoff", slot).value_or(0.f) > 0.f;
      // The material is dereferenced here without a test, so each drawn slot must have one.
      items.push_back({mesh, &draw, slot, model, bounds, distance, IsBlended(*drawn.material, drawn.shader),
                       onView, cutout});
    }
  }
  return items;
}

void GlScenePass::SetSceneWide(const Matrix4x4& viewProjection, Vector3 eye) {
  const RenderSettings& s = frame_.settings;
  // Uniform values belong to their program, so both variants need the same set, and they keep it
  // while DrawItem switches between them.
  for (GlProgram* program : {&device_.scene, &device_.cutout}) {
    program->Use();
    program->Set("u_viewProj", viewProjection);
    program->Set("u_cameraPos", eye);
    program->Set("u_ambient", LinearRgb(s.ambientLight, s.ambientIntensity));
    SetVector4(*program, "u_fog", FogUniform(s));
    program->Set("u_fogColor", LinearRgb(s.fogColor));
    program->Set("u_exposure", s.exposure * Brightening(frame_));
    program->Set("u_mainTex", 0);
  }
  inUse_ = nullptr;
}

// Use is called only when the variant changes. Materials that never discard get their own program,
// because a shader with discard can cost the GPU its early depth test.
GlProgram& GlScenePass::ProgramFor(const Item& item) {
  GlProgram& program = item.cutout ? device_.cutout : device_.scene;
  if (inUse_ != &program) {
    program.Use();
    inUse_ = &program;
  }
  return program;
}

void GlScenePass::DrawItem(const Item& item) {
  GlProgram& program = ProgramFor(item);
  program.Set("u_model", item.model);
  SetNormalMatrix(program, item.model);
  SetMaterial(program, item);
  SetLights(program, item);
  glBindVertexArray(item.mesh->vao);
  glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlScenePass::SetMaterial(GlProgram& program, const Item& item) {
  const DrawRecord& draw = *item.draw;
  const std::string& shader = draw.slots[item.slot].shader;
  // Goes in as authored, since the fragment shader decodes it itself; the emission below is added
  // undecoded there and so must be linear already.
  program.Set("u_color", frame_.Resolve<Color>(draw, "_Color", item.slot).value_or(Color::White()));
  program.Set("u_emission",
              LinearRgb(frame_.Resolve<Color>(draw, "_EmissionColor", item.slot).value_or(Color::Clear())));
  // Scale in xy and offset in zw; the fallback leaves the coordinates unchanged.
  SetVector4(program, "u_mainTexST", frame_.Resolve<Vector4>(draw, "_MainTex_ST", item.slot).value_or(Vector4{1, 1, 0, 0}));
  program.Set("u_worldUvScale", frame_.Resolve<float>(draw, "_WorldUvScale", item.slot).value_or(0.f));
  program.Set("u_cutoff", frame_.Resolve<float>(draw, "_Cutoff", item.slot).value_or(0.f));
  program.Set("u_lit", IsLit(shader) ? 1 : 0);
  program.Set("u_alphaScale", AlphaScale(draw, shader, item.slot));
  BindMainTexture(program, draw, item.slot);
}

void GlScenePass::BindMainTexture(GlProgram& program, const DrawRecord& draw, size_t slot) {
  std::optional<GlBoundTexture> texture;
  // An unset or empty name, or one that yields no texture, draws the plain colour. u_hasTex is
  // written either way, because the program still holds the value of the item before.
  if (auto name = frame_.Resolve<std::string>(draw, "_MainTex", slot); name && !name->empty())
    texture = device_.textures.Named(*name);
  program.Set("u_hasTex", texture ? 1 : 0);
  program.Set("u_flipV", texture && !texture->rowsFromBottom ? 1 : 0);
  if (texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->id);
  }
}

float GlScenePass::AlphaScale(const DrawRecord& draw, const std::string& shader, size_t slot) const {
  const ShaderInfo* info = RenderAssets::FindShader(shader);
  if (!info || info->alphaScale.empty()) return 1.f;
  // The shader's description gives the name of a property, and the factor is that property's value
  // for this slot.
  return frame_.Resolve<float>(draw, info->alphaScale, slot).value_or(1.f);
}

void GlScenePass::SetLights(GlProgram& program, const Item& item) {
  // How much of the light on this item reaches the eye through fog and exposure, handed to
  // PickLights for its choice.
  const float seen = FogVisibility(frame_.settings, item.distance) * frame_.settings.exposure;
  // The upper bound is the size of the arrays below, four floats a light; the lower one keeps a
  // setting of 0 or less from asking for no lights.
  const int most = std::clamp(frame_.quality.lightsPerDraw, 1, kMaxLightsPerDraw);
  const std::vector<int> picked = PickLights(frame_.lights, item.bounds, seen, most);
  float position[kMaxLightsPerDraw * 4] = {};
  float color[kMaxLightsPerDraw * 4] = {};
  float spot[kMaxLightsPerDraw * 4] = {};
  // The game's lighting can draw every light's reach in at once (a potion that half-blinds).
  const float falloff = Shader::GetGlobalFloat("_FalloffFactor").value_or(1.f);
  for (size_t i = 0; i < picked.size(); ++i) {
    const LightRecord& light = frame_.lights[static_cast<size_t>(picked[i])];
    const float kind = light.type == LightType::Point ? 0.f : light.type == LightType::Spot ? 1.f : 2.f;
    const Vector3 c = LinearRgb(light.color, light.intensity);
    const Vector3 d = light.direction.Normalized();
    // Half the cone as a cosine, ready to compare with a dot product: a spot angle of 60 degrees
    // gives cos 30, about 0.866.
    const float cosHalf = std::cos(light.spotAngle * 0.5f * 3.14159265f / 180.f);
    const float p[4] = {light.position.x, light.position.y, light.position.z, kind};
    // The floor keeps the division below finite when the range or the factor is 0. A range of 10
    // with a factor of 0.5 reaches 5 and sends 1/25, or 0.04; at that distance the shader's
    // squared ratio is 1 and the light fades to exactly 0.
    const float range = std::max(light.range * falloff, 0.0001f);
    const float k[4] = {c.x, c.y, c.z, 1.f / (range * range)};
    const float s[4] = {d.x, d.y, d.z, cosHalf};
    std::copy(p, p + 4, position + i * 4);
    std::copy(k, k + 4, color + i * 4);
    std::copy(s, s + 4, spot + i * 4);
  }
  const auto count = static_cast<GLsizei>(picked.size());
  program.Set("u_lightCount", static_cast<int>(count));
  // The arrays in the program may keep an earlier item's lights; with a count of 0 the shader does
  // not read them.
  if (count == 0) return;
  glUniform4fv(program.Location("u_lightPos"), count, position);
  glUniform4fv(program.Location("u_lightColor"), count, color);
  glUniform4fv(program.Location("u_lightSpot"), count, spot);
}

}  // namespace engine::gl
