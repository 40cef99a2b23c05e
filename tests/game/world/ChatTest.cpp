// The story chats around a match: which conversation shows, when the tap hint comes, where
// continuing leads, and the typewriter that reveals each line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/ScriptLocalization.h"
#include "game/world/Chat.h"
#include "game/world/ChatOutro.h"
#include "game/world/TypewriterText.h"
#include "tests/game/match/MatchTest.h"

namespace {

using Strings = std::vector<std::string>;

// Runs the chats in a bare Chat scene. The scenes registered here have empty builders, enough for
// a load to succeed and be recorded.
class ChatTest : public match_test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    for (const char* scene : {"Chat", "Loading", "Win"})
      engine::SceneManager::RegisterCodeScene(scene, [](engine::Scene&) {});
    ASSERT_TRUE(Rt().Scenes().LoadNow("Chat"));
  }

  // Returns an inactive object so that a test can fill in the component's fields first;
  // SetActive(true) then starts it with everything in place.
  static engine::GameObject& Hidden(const char* name) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.SetActive(false);
    return go;
  }
  // The tap hint, hidden, with its continue button.
  engine::GameObject& MakeHint() {
    // Each call points continue_ at the newest button, so a test that loops over cases taps the
    // hint of its current round.
    engine::GameObject& hint = engine::GameObject::Create("TapToContinue");
    continue_ = &hint.AddComponent<engine::Button>();
    hint.SetActive(false);
    return hint;
  }
  // Reads the last entry of the list, so at least one scene must have been loaded before the call.
  std::string LastScene() const { return ScenesLoaded().back(); }

  engine::Button* continue_ = nullptr;
};

// FOREST stands for the maps without a talk of their own: it must show the mansion's. The checks
// follow activation with no frame between, so the choice has to be made at once.
TEST_F(ChatTest, TheIntroShowsTheMansionsTalkOnEveryMapButTheHospital) {
  for (Level level : {Level::Mansion, Level::FOREST, Level::Hospital}) {
    GameSession::level = level;
    // Reloading gives each round a fresh scene, without the talks of the round before.
    ASSERT_TRUE(Rt().Scenes().LoadNow("Chat"));
    engine::GameObject& go = Hidden("Intro");
    auto& chat = go.AddComponent<Chat>();
    chat.mansion = &Hidden("Mansion");
    chat.hospital = &Hidden("Hospital");
    go.SetActive(true);
    EXPECT_EQ(chat.mansion->ActiveSelf(), level != Level::Hospital) << EnumName(level);
    EXPECT_EQ(chat.hospital->ActiveSelf(), level == Level::Hospital) << EnumName(level);
  }
}

TEST_F(ChatTest, TheIntroOffersToContinueAfterASecondAndLeadsToTheLoadingScreen) {
  engine::GameObject& go = Hidden("Intro");
  auto& chat = go.AddComponent<Chat>();
  chat.tapToContinue = &MakeHint();
  go.SetActive(true);
  // The two waits enclose the one-second mark: at 0.9 s nothing is offered yet, at 0.9 + 0.2 = 1.1
  // s both the flag and the hint must be on.
  Seconds(0.9);
  EXPECT_FALSE(chat.canBeSkipped);
  EXPECT_FALSE(chat.tapToContinue->ActiveSelf());
  Seconds(0.2);
  EXPECT_TRUE(chat.canBeSkipped);
  EXPECT_TRUE(chat.tapToContinue->ActiveSelf());
  continue_->onClick.Invoke();
  // The tap asks for the next scene, and a frame has to pass before the load shows in the list.
  Frames(1);
  EXPECT_EQ(LastScene(), "Loading");
}

TEST_F(ChatTest, TheOutroLeadsToTheWinScreenOrThroughTheInterstitial) {
  struct Case {
    Level2 picked;
    const char* next;
    Level level;  // the match's map afterwards, from a level scene that rewrote it to Hospital
  };
  // The first two rows keep the match's map as it was; the last two go straight to Win and also
  // expect the map to be set again from the picked one.
  const Case cases[] = {{Level2::Mansion, "PostGameAd", Level::Hospital},
                        {Level2::Prison, "PostGameAd", Level::Hospital},
                        {Level2::HOSPITALv2, "Win", Level::HOSPITALv2},
                        {Level2::Map4, "Win", Level::Map4}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Rt().Scenes().LoadNow("Chat"));
    // Starting from Hospital makes the rewrite visible: for Map4 the level must change from
    // Hospital to Map4, while for Prison it must still be Hospital afterwards.
    GameSession::level = Level::Hospital;
    GameSession::level2 = c.picked;
    engine::GameObject& go = Hidden("Outro");
    auto& outro = go.AddComponent<ChatOutro>();
    outro.tapToContinue = &MakeHint();
    go.SetActive(true);
    Seconds(1.1);
    continue_->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(LastScene(), c.next) << EnumName(c.picked);
    EXPECT_EQ(GameSession::level, c.level) << EnumName(c.picked);
  }
}

// Exactly one of the three talks may be shown for each monster; the dog's is the one held in
// goodBoy.
TEST_F(ChatTest, TheOutroShowsTheMonstersOwnTalk) {
  for (Enemy enemy : {Enemy::Krasue, Enemy::Charlie, Enemy::Dog}) {
    ASSERT_TRUE(Rt().Scenes().LoadNow("Chat"));
    GameSession::enemy = enemy;
    engine::GameObject& go = Hidden("Outro");
    auto& outro = go.AddComponent<ChatOutro>();
    outro.krasue = &Hidden("Krasue");
    outro.charlie = &Hidden("Charlie");
    outro.goodBoy = &Hidden("GoodBoy");
    // Only this talk has a text component. With Krasue or Charlie chatText must stay null, which
    // shows that the text is taken from the shown talk and not from a hidden one.
    outro.goodBoy->AddComponent<engine::Text>();
    go.SetActive(true);
    EXPECT_EQ(outro.krasue->ActiveSelf(), enemy == Enemy::Krasue);
    EXPECT_EQ(outro.charlie->ActiveSelf(), enemy == Enemy::Charlie);
    EXPECT_EQ(outro.goodBoy->ActiveSelf(), enemy == Enemy::Dog);
    EXPECT_EQ(outro.chatText.Get() != nullptr, enemy == Enemy::Dog) << "the shown talk's text";
  }
}

// In UTF-8 the "ù" takes two bytes, so the line has three characters but four bytes. Revealing it
// byte by byte would put half a character on the label.
TEST_F(ChatTest, TheTypewriterRevealsWholeCharactersAndAnnouncesTheEndOnce) {
  engine::GameObject& go = Hidden("Line");
  auto& label = go.AddComponent<engine::Text>();
  auto& typewriter = go.AddComponent<TypewriterText>();
  typewriter.language = {"Où?"};
  typewriter.timeOut = 0.05f;
  go.SetActive(true);
  // Posts made up to activation are left out, so the final comparison sees just what the typing
  // itself announced.
  const size_t before = Posts().size();
  Frames(1);
  EXPECT_EQ(label.GetText(), "");
  std::vector<std::string> shown;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    // Keeps a text only when it differs from the last one, so the result does not depend on how
    // many frames each step lasts.
    if (shown.empty() || shown.back() != label.GetText()) shown.push_back(label.GetText());
  }
  // The trailing underscore is a cursor that follows the typed part and disappears in a last step
  // of its own, after the full line has been shown.
  EXPECT_EQ(shown, (Strings{"", "O_", "Où_", "Où?_", "Où?"})) << "a character was cut in half";
  EXPECT_TRUE(typewriter.IsFinished());
  EXPECT_EQ(PostsSince(before), Strings{"TYPEWRITER_FINISHED"});
}

// The stored number is an index into the language list: 1 picks the second entry.
TEST_F(ChatTest, TheTypewriterTakesTheChosenLanguageOrElseItsTerm) {
  engine::PlayerPrefs::SetInt(TypewriterText::kLanguageKey, 1);
  engine::GameObject& go = Hidden("Line");
  go.AddComponent<engine::Text>();
  auto& typewriter = go.AddComponent<TypewriterText>();
  typewriter.language = {"Run!", "اهرب!"};
  go.SetActive(true);
  Frames(1);
  EXPECT_EQ(typewriter.OriginalText(), "اهرب!");

  // Index 5 lies beyond the single entry below, so the text must come from the localization term
  // instead.
  engine::PlayerPrefs::SetInt(TypewriterText::kLanguageKey, 5);
  engine::GameObject& other = Hidden("Other");
  other.AddComponent<engine::Text>();
  auto& termed = other.AddComponent<TypewriterText>();
  termed.language = {"Run!"};
  termed.term = "chat1";
  other.SetActive(true);
  Frames(1);
  EXPECT_EQ(termed.OriginalText(), ScriptLocalization::Get("chat1"));
}

}  // namespace
