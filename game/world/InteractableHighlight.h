#pragma once
// Outlines a prop as the player comes near it, on the two easiest difficulties only: within a
// squared distance of 70 from the player's heart its material draws with the highlight shader,
// the outline thinning from 0.007 at the heart to nothing at about 8.4 m.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltInShaders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/GameState.h"

class InteractableHighlight : public engine::Component {
 public:
  static constexpr std::string_view kHighlightShader = engine::shaders::kOutlined;
  static constexpr float kReachSquared = 70.f;

  // Shared by every prop; named by the first one that needs it.
  static inline std::string highlightShader;
  engine::Material* material = nullptr;  // the renderer's own copy, fetched again each frame
  std::string originalShader;
  engine::Ref<engine::Transform> playerHeart;
  bool highlightEnabled = false;

  void Start() override;
  void Update() override;

 private:
  static void ResetState();
  static inline const bool stateResetRegistered_ = RegisterGameStateReset(&ResetState);

  engine::Ref<engine::MeshRenderer> renderer_;
};
