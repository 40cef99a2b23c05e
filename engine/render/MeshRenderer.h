#pragma once
// Draws a mesh (an asset by name, or a built-in primitive) with one material per sub-mesh slot.
// Slots share their materials with other renderers until GetMaterial makes the renderer its own
// copy; a property block changes what this renderer draws without touching any material.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class MeshRenderer final : public Component {
 public:
  std::string mesh;                    // a mesh's name, or a primitive's: "Cube", "Sphere", "Capsule", ...
  std::vector<std::string> materials;  // the material files of the slots, read in Awake

  // A new object drawing the primitive with the default material.
  static MeshRenderer& CreatePrimitive(PrimitiveType type, std::string name = "");
  std::optional<PrimitiveType> Primitive() const { return PrimitiveNamed(mesh); }
  static std::optional<PrimitiveType> PrimitiveNamed(std::string_view meshName);

  // Slot 0's shared material (the default material when there are no slots).
  std::shared_ptr<Material> SharedMaterial() const;
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return shared_; }
  // Grows the slots as needed; drops the slot's own copy.
  void SetSharedMaterial(std::shared_ptr<Material> material, size_t slot = 0);
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> slots);
  // The renderer's own copy of the slot's material, made on first use ("NAME (Instance)").
  Material& GetMaterial(size_t slot = 0);
  // What each slot draws with: its own copy when made, else the shared material; the default
  // material when the renderer has no slot.
  std::vector<std::shared_ptr<const Material>> DrawnMaterials() const;

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  bool HasPropertyBlock() const { return !block_.IsEmpty(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> shared_;
  std::vector<std::shared_ptr<Material>> own_;  // null where a slot has no copy of its own
  MaterialPropertyBlock block_;
};

}  // namespace engine
