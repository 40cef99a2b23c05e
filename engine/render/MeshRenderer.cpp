/*
 * Keeps two parallel lists, the shared material of each slot and the renderer's own copy of it,
 * which must stay the same length. Awake fills them from the material names, the setters replace a
 * slot and forget its copy, and DrawnMaterials prefers the copy wherever there is one.
 */
#include "engine/render/MeshRenderer.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// The order must match PrimitiveType, since the enum value is the index here and PrimitiveNamed
// casts the index back: 3 is "Cube" both ways.
constexpr std::array<const char*, 6> kPrimitiveNames{"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
}  // namespace

MeshRenderer& MeshRenderer::CreatePrimitive(PrimitiveType type, std::string name) {
  const char* mesh = kPrimitiveNames[static_cast<size_t>(type)];
  GameObject& object = GameObject::Create(name.empty() ? mesh : std::move(name));
  MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = mesh;
  renderer.SetSharedMaterial(RenderAssets::DefaultMaterial());
  return renderer;
}

std::optional<PrimitiveType> MeshRenderer::PrimitiveNamed(std::string_view meshName) {
  for (size_t i = 0; i < kPrimitiveNames.size(); ++i)
    if (meshName == kPrimitiveNames[i]) return static_cast<PrimitiveType>(i);
  return std::nullopt;
}

void MeshRenderer::Awake() {
  // Slots set from code before Awake win, and the names in `materials` are then not read.
  if (!shared_.empty()) return;
  for (const std::string& name : materials) shared_.push_back(RenderAssets::FindMaterial(name));
  own_.assign(shared_.size(), nullptr);
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
  return shared_.empty() ? RenderAssets::DefaultMaterial() : shared_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, size_t slot) {
  if (slot >= shared_.size()) {
    // Slots skipped over get the default material: setting slot 3 on a renderer with one slot
    // fills 1 and 2 with it.
    shared_.resize(slot + 1, RenderAssets::DefaultMaterial());
    own_.resize(slot + 1);
  }
  shared_[slot] = material ? std::move(material) : RenderAssets::DefaultMaterial();
  // Without this, DrawnMaterials would go on choosing the copy of the old material.
  own_[slot] = nullptr;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> slots) {
  shared_.clear();
  own_.clear();
  for (size_t i = 0; i < slots.size(); ++i) SetSharedMaterial(std::move(slots[i]), i);
}

Material& MeshRenderer::GetMaterial(size_t slot) {
  if (slot >= shared_.size()) SetSharedMaterial(RenderAssets::DefaultMaterial(), slot);
  // The copy is taken once, so later changes to the shared material do not reach it.
  if (!own_[slot]) {
    own_[slot] = std::make_shared<Material>(*shared_[slot]);
    own_[slot]->SetName(shared_[slot]->Name() + " (Instance)");
  }
  return *own_[slot];
}

std::vector<std::shared_ptr<const Material>> MeshRenderer::DrawnMaterials() const {
  // A renderer the scene gave no material still shows its mesh, as SharedMaterial() reads it.
  if (shared_.empty()) return {RenderAssets::DefaultMaterial()};
  std::vector<std::shared_ptr<const Material>> drawn;
  for (size_t i = 0; i < shared_.size(); ++i) drawn.push_back(own_[i] ? own_[i] : shared_[i]);
  return drawn;
}

void MeshRenderer::OnEnable() { Renderer::Current().Add(*this); }

void MeshRenderer::OnDisable() { Renderer::Current().Remove(*this); }

}  // namespace engine
