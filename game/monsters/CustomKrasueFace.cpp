/*
 * Dresses the Krasue once, at the start of the level. The face texture depends on whether the
 * chosen monster is Custom, and for Custom the stored picture then goes onto the mask. The picture
 * passes from CustomKrasueSettings::LoadMask into RuntimeTextures under a fixed name, and the
 * mask's material draws it by that name.
 */
#include "game/monsters/CustomKrasueFace.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RuntimeTextures.h"
#include "game/common/GameSession.h"
#include "game/monsters/CustomKrasueSettings.h"

void CustomKrasueFace::Register(engine::ComponentRegistry& registry) {
  registry.Register<CustomKrasueFace>("CustomKrasueFace")
      .Field("mask", &CustomKrasueFace::mask)
      .Field("krasueFaceWithoutDetails", &CustomKrasueFace::krasueFaceWithoutDetails)
      .Field("krasueFaceWithDetails", &CustomKrasueFace::krasueFaceWithDetails)
      .Field("krasueMat", &CustomKrasueFace::krasueMat)
      .Field("customMask", &CustomKrasueFace::customMask);
}

void CustomKrasueFace::Start() {
  const bool custom = GameSession::enemy == Enemy::Custom;
  const std::string& face = custom ? krasueFaceWithoutDetails : krasueFaceWithDetails;
  if (krasueMat && !face.empty()) krasueMat->GetMaterial().SetMainTexture(face);
  if (customMask) customMask->SetActive(custom);
  if (!custom || !mask) return;
  auto picture = CustomKrasueSettings::LoadMask();
  // Without a usable picture the mask keeps the material it has; LoadMask has already logged a
  // file it could not read.
  if (!picture) return;
  engine::RuntimeTextures::Set(CustomKrasueSettings::kTextureName, std::move(*picture));
  // A run that never opened the editor has no placing of its own: the picture lies once
  // across the mask, as the editor starts.
  UVConfig uv = CustomKrasueSettings::TextureUVConfig;
  if (uv.xScale <= 0.f || uv.yScale <= 0.f) uv.Set(0.f, 0.f, 1.f, 1.f);
  engine::Material& material = mask->GetMaterial();
  material.SetMainTexture(CustomKrasueSettings::kTextureName);
  // With scale 0.5 and no shift the offset is 0 - 0.25 + 0.5 = 0.25, so the middle half of the
  // picture, 0.25 to 0.75, covers the mask.
  material.SetMainTextureOffset(uv.GetOffset());
  material.SetMainTextureScale(uv.GetScale());
  if (engine::EventLog::IsOpen())
    engine::EventLog::Write("monster", {{"object", GetGameObject().Name()}, {"event", "custom face"},
                                        {"file", CustomKrasueSettings::filename}});
}
