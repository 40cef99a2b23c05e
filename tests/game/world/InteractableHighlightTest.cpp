/*
 * Checks the outline that a prop wears while the player's heart is near. The fixture holds one
 * heart and puts props at the origin; making a prop or moving the heart also runs a frame, so the
 * drawn material is up to date when it is read. One test varies the difficulty with the heart
 * close by, the other keeps the difficulty and moves the heart across the distance limit.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/GameSession.h"
#include "game/world/InteractableHighlight.h"
#include "tests/game/common/CommonTest.h"

namespace {

using engine::Vector3;

class InteractableHighlightTest : public common_test::CommonTest {
 protected:
  void SetUp() override {
    CommonTest::SetUp();
    heart_ = &engine::GameObject::Create("Heart");
    heart_->SetTag("Heart");
  }

  // A prop at the origin, made on the current difficulty.
  InteractableHighlight& Prop() {
    // Left at the origin, so the heart's squared distance is simply the sum of its squared
    // coordinates.
    engine::GameObject& go = engine::GameObject::Create("Prop");
    go.AddComponent<engine::MeshRenderer>().mesh = "Cube";
    auto& highlight = go.AddComponent<InteractableHighlight>();
    Frames(1);
    return highlight;
  }
  void HeartAt(Vector3 at) {
    heart_->GetTransform().SetPosition(at);
    Frames(1);
  }
  static const engine::Material& Drawn(const InteractableHighlight& h) {
    return h.GetGameObject().GetComponent<engine::MeshRenderer>()->GetMaterial();
  }

  engine::GameObject* heart_ = nullptr;
};

TEST_F(InteractableHighlightTest, OnlyTheTwoEasiestDifficultiesOutline) {
  const std::pair<Difficulty, bool> cases[] = {{Difficulty::Casual, true},
                                               {Difficulty::Easy, true},
                                               {Difficulty::Normal, false},
                                               {Difficulty::Hard, false},
                                               {Difficulty::Nightmare, false}};
  for (const auto& [difficulty, outlines] : cases) {
    GameSession::difficulty = difficulty;
    // A squared distance of 1 is far inside the limit of 70, so a missing outline can come from
    // the difficulty alone.
    HeartAt({1, 0, 0});
    const InteractableHighlight& prop = Prop();
    EXPECT_EQ(prop.highlightEnabled, outlines) << NamesOf(difficulty)[static_cast<int>(difficulty)];
    EXPECT_EQ(Drawn(prop).ShaderName() == InteractableHighlight::kHighlightShader, outlines)
        << NamesOf(difficulty)[static_cast<int>(difficulty)];
    // Removes the prop so that the next difficulty is tested on a new one.
    engine::Runtime::Current().Destroy(prop.GetGameObject());
    Frames(1);
  }
}

// Squared distances 36, 69 and 70 from whole-number offsets, so the edge is exact.
TEST_F(InteractableHighlightTest, TheOutlineThinsWithDistanceAndGoesAtASquaredDistanceOf70) {
  GameSession::difficulty = Difficulty::Casual;
  HeartAt({0, 6, 0});
  const InteractableHighlight& prop = Prop();
  const std::string original = prop.originalShader;
  // If the prop already started with the highlight shader, the later check for its return to the
  // original would prove nothing.
  ASSERT_NE(original, InteractableHighlight::kHighlightShader);
  EXPECT_EQ(Drawn(prop).ShaderName(), InteractableHighlight::kHighlightShader);
  // The width is 0.0001 for each unit of squared distance left before 70: (70 - 36) * 0.0001 =
  // 0.0034.
  EXPECT_FLOAT_EQ(*Drawn(prop).GetFloat("_OutlineWidth"), 0.0034f);

  // 36 + 25 + 9 = 70, exactly the limit, which already counts as too far.
  HeartAt({6, 5, 3});
  EXPECT_EQ(Drawn(prop).ShaderName(), original);

  // 64 + 4 + 1 = 69 brings the outline back after it was removed, at its thinnest here: (70 - 69)
  // * 0.0001.
  HeartAt({8, 2, 1});
  EXPECT_EQ(Drawn(prop).ShaderName(), InteractableHighlight::kHighlightShader);
  EXPECT_FLOAT_EQ(*Drawn(prop).GetFloat("_OutlineWidth"), 0.0001f);
}

}  // namespace
