// The loading screen's tip follows how the last match went, in the player's language.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FrontendTest.h"
#include "engine/core/ContentFolder.h"
#include "engine/text/Localization.h"
#include "game/frontend/TipsManager.h"
#include "game/localization/ScriptLocalization.h"

namespace frontend_test {
namespace {

// Both the expected strings and TipsManager read the same static tables, so the fixture loads the
// content folder's tables afresh before each test and empties them afterwards; a language chosen
// in one test does not carry over.
class TipsTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    engine::Localization::Clear();
    engine::Localization::Load(engine::ContentFolderFromEnvironment() / "localization");
  }
  void TearDown() override {
    engine::Localization::Clear();
    FrontendTest::TearDown();
  }
  // Builds the expected label: the localized heading, one space, then the tip, in the language
  // current at the call.
  static std::string Tip(std::string text) { return ScriptLocalization::Tip() + " " + text; }
};

TEST_F(TipsTest, TheTipFollowsTheBagsAndTheMonsterViewOfTheLastMatch) {
  struct Case {
    int bags;
    bool tovisUsed;
    // A function rather than a string, so the term is read inside the loop.
    std::string (*tip)();
  };
  // Zero bags decides alone, whatever the view; from one bag on, the view separates the two other
  // tips.
  const Case cases[] = {
      {0, false, &ScriptLocalization::TIP_4_MoneyBags},  {0, true, &ScriptLocalization::TIP_4_MoneyBags},
      {1, false, &ScriptLocalization::TIP_5_ToviRunes},  {3, false, &ScriptLocalization::TIP_5_ToviRunes},
      {12, false, &ScriptLocalization::TIP_5_ToviRunes}, {1, true, &ScriptLocalization::SandboxTip},
      {3, true, &ScriptLocalization::SandboxTip},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TipsManager::ChooseTip(c.bags, c.tovisUsed), Tip(c.tip())) << c.bags << " bags, tovi " << c.tovisUsed;

  // A player who found many bags and used the view hears one of four, and over many screens each.
  const std::set<std::string> seasoned{Tip(ScriptLocalization::TIP_1_Use_map()),
                                       Tip(ScriptLocalization::TIP_2_Difficulty()),
                                       Tip(ScriptLocalization::TIP_3_Store()), Tip(ScriptLocalization::SandboxTip())};
  std::set<std::string> heard;
  // If the four tips are equally likely, 200 draws miss one of them with a chance of about 4 *
  // 0.75^200, which is practically zero.
  for (int screen = 0; screen < 200; ++screen) heard.insert(TipsManager::ChooseTip(4, true));
  EXPECT_EQ(heard, seasoned);
}

TEST_F(TipsTest, TheScreenShowsItsTipInTheCurrentLanguage) {
  OpenScreen();
  GameSession::bagsCollected = 0;
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("German"));
  engine::GameObject& go = engine::GameObject::Create("Tips");
  auto& tips = go.AddComponent<TipsManager>();
  tips.tipLabel = &MakeText("Tip");
  Frames(1);
  EXPECT_EQ(tips.tipLabel->GetText(), Tip(ScriptLocalization::TIP_4_MoneyBags()));
  // The comparison above would also hold if both sides fell back to English; this word ties the
  // label to the German table.
  EXPECT_NE(tips.tipLabel->GetText().find("Geldsäcke"), std::string::npos);
}

}  // namespace
}  // namespace frontend_test
