/*
 * Feeds short play scripts to ParsePlayScript and checks either the actions that come back or the
 * text of the error. Good scripts mostly go through Parsed, which unwraps the result so that a
 * test can read the actions directly. Tests of bad lines call the parser themselves, because there
 * the error string is the result under test. No game or scene is started: everything is checked on
 * the parsed data.
 */
#include <gtest/gtest.h>

#include "app/PlayScript.h"

namespace {

// A failed parse records a test failure with the parser's message and then returns an empty
// script, so the caller carries on. Callers that index into the actions therefore assert the count
// first.
PlayScript Parsed(std::string_view text) {
  std::string error;
  auto script = ParsePlayScript(text, error);
  EXPECT_TRUE(script) << error;
  return script ? *script : PlayScript{};
}

TEST(PlayScriptTest, ReadsEveryActionWithItsLine) {
  const PlayScript script = Parsed(
      "# a walk through the house\n"
      "\n"
      "wait 1.5\n"
      "walk-to name:MoneyBag_0_3   # the first bag\n"
      "look-at path:Storey0/Piano\n"
      "tap tag:MoneyBag\n"
      "press HUD/Pause Button\n"
      "key escape\n"
      "set difficulty = Casual\n"
      "expect-scene Mansion within 5\n"
      "expect-scene Win\n"
      "quit\n");
  ASSERT_EQ(script.actions.size(), 10u);
  const auto& a = script.actions;
  EXPECT_EQ(a[0].verb, PlayVerb::Wait);
  EXPECT_EQ(a[0].line, 3);
  EXPECT_DOUBLE_EQ(a[0].seconds, 1.5);
  EXPECT_EQ(a[1].verb, PlayVerb::WalkTo);
  EXPECT_EQ(a[1].text, "walk-to name:MoneyBag_0_3") << "the comment is not part of the action";
  EXPECT_EQ(a[1].target.kind, PlayTargetKind::Name);
  EXPECT_EQ(a[1].target.value, "MoneyBag_0_3");
  EXPECT_EQ(a[2].target.kind, PlayTargetKind::Path);
  EXPECT_EQ(a[2].target.value, "Storey0/Piano");
  EXPECT_EQ(a[3].verb, PlayVerb::Tap);
  EXPECT_EQ(a[3].target.kind, PlayTargetKind::Tag);
  EXPECT_EQ(a[4].name, "HUD/Pause Button") << "paths may hold spaces";
  EXPECT_EQ(a[5].key, engine::KeyCode::Escape);
  EXPECT_EQ(a[6].name, "difficulty");
  EXPECT_EQ(a[6].value, "Casual");
  EXPECT_EQ(a[7].name, "Mansion");
  EXPECT_EQ(a[7].within, 5.0);
  // With no "within" the limit is left unset and tests false, unlike the 5 seconds given on the
  // line before.
  EXPECT_FALSE(a[8].within);
  EXPECT_EQ(a[9].verb, PlayVerb::Quit);
  EXPECT_EQ(a[9].line, 12);
}

TEST(PlayScriptTest, APressMayEndWithATimeLimit) {
  // "within" is ambiguous here because object paths may hold spaces. It is read as a limit when a
  // number follows it and a path stands before it: the first line splits into "ReviveMenu/Watch"
  // and 10, while the other two each fail one half of that rule and stay whole as paths.
  const PlayScript script = Parsed(
      "press ReviveMenu/Watch within 10\n"
      "press HUD/Wait within reach\n"
      "press within 3\n");
  ASSERT_EQ(script.actions.size(), 3u);
  EXPECT_EQ(script.actions[0].name, "ReviveMenu/Watch");
  EXPECT_EQ(script.actions[0].within, 10.0);
  EXPECT_EQ(script.actions[1].name, "HUD/Wait within reach") << "no number: part of the path";
  EXPECT_FALSE(script.actions[1].within);
  EXPECT_EQ(script.actions[2].name, "within 3") << "a path needs something before the limit";
  EXPECT_FALSE(script.actions[2].within);
}

TEST(PlayScriptTest, ExpectNearTakesATargetADistanceAndAnOptionalLimit) {
  // The bare number is the distance and the one after "within" is the time limit, so "8 within 60"
  // must give metres 8 and within 60, not the reverse.
  const PlayScript script = Parsed("expect-near name:Enemy_Dog 8 within 60\nexpect-near tag:Enemy 2.5\n");
  ASSERT_EQ(script.actions.size(), 2u);
  EXPECT_EQ(script.actions[0].verb, PlayVerb::ExpectNear);
  EXPECT_EQ(script.actions[0].target.value, "Enemy_Dog");
  EXPECT_DOUBLE_EQ(script.actions[0].metres, 8.0);
  EXPECT_EQ(script.actions[0].within, 60.0);
  EXPECT_EQ(script.actions[1].target.kind, PlayTargetKind::Tag);
  EXPECT_DOUBLE_EQ(script.actions[1].metres, 2.5);
  EXPECT_FALSE(script.actions[1].within);
}

// Typed text is kept as written; a dropped file is found from the script's folder unless it
// names its own place; the wheel turns either way.
TEST(PlayScriptTest, TypeKeepsItsTextDropFindsItsFileAndScrollTurnsEitherWay) {
  std::string error;
  // The third argument is the script's folder. "faces/me.png" is joined to it as
  // "/plays/faces/me.png", while "/tmp/me.png" is absolute and stays as it is.
  const auto script =
      ParsePlayScript("type my face.png\ndrop faces/me.png\ndrop /tmp/me.png\nscroll -2.5\n", error, "/plays");
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->actions.size(), 4u);
  EXPECT_EQ(script->actions[0].verb, PlayVerb::Type);
  EXPECT_EQ(script->actions[0].value, "my face.png");
  EXPECT_EQ(script->actions[1].verb, PlayVerb::Drop);
  EXPECT_EQ(script->actions[1].value, "/plays/faces/me.png");
  EXPECT_EQ(script->actions[2].value, "/tmp/me.png");
  EXPECT_EQ(script->actions[3].verb, PlayVerb::Scroll);
  EXPECT_DOUBLE_EQ(script->actions[3].notches, -2.5);
}

TEST(PlayScriptTest, ABadLineIsNamedWithWhatIsWrong) {
  // The error field is a fragment looked for anywhere in the message, so a row can pin the whole
  // text, line number included, or just the part that matters to it.
  struct Case {
    const char* text;
    const char* error;
  };
  // "-1" and "nan" can both be read as numbers, so those rows show that wait also checks the
  // value. "drop" followed by spaces counts as having no file at all.
  const Case cases[] = {
      {"jump", "line 1: there is no action 'jump'"},
      {"wait\n", "line 1: wait takes a number of seconds, not ''"},
      {"quit\nwait soon", "line 2: wait takes a number of seconds, not 'soon'"},
      {"wait -1", "not '-1'"},
      {"wait nan", "not 'nan'"},
      {"walk-to Bag", "walk-to takes name:NAME, path:A/B/C or tag:TAG, not 'Bag'"},
      {"tap name:", "tap takes name:NAME"},
      {"look-at", "look-at takes name:NAME"},
      {"press", "press takes the object path"},
      {"key Hyperspace", "there is no key named 'Hyperspace'"},
      {"set difficulty", "set takes FIELD=VALUE, not 'difficulty'"},
      {"set =Casual", "set takes FIELD=VALUE"},
      {"expect-scene", "expect-scene takes a scene name"},
      {"expect-scene Win after 3", "expect-scene takes NAME [within S], not 'Win after 3'"},
      {"expect-scene Win within", "expect-scene takes NAME [within S]"},
      {"expect-near Dog 3", "expect-near takes TARGET METRES [within S], not 'Dog 3'"},
      {"expect-near name:Dog", "expect-near takes TARGET METRES"},
      {"expect-near name:Dog 3 within", "expect-near takes TARGET METRES"},
      {"quit now", "quit takes nothing, not 'now'"},
      {"type", "type takes the text to type"},
      {"drop   ", "drop takes the file to drop on the window"},
      {"scroll", "scroll takes a number of notches, not ''"},
      {"scroll up", "scroll takes a number of notches, not 'up'"},
  };
  // The checks do not stop the loop, and each prints its script text, so one run shows every row
  // that fails.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParsePlayScript(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
  }
}

// A hostile line of megabytes makes a message a person can read.
TEST(PlayScriptTest, AHugeBadLineIsCutInItsMessage) {
  // 5 << 20 is 5,242,880 bytes. The loop puts them in the place of the verb and then in the
  // arguments of several verbs, since each of those messages quotes the bad text.
  const std::string huge(5 << 20, 'x');
  for (const std::string& text :
       {huge, "wait " + huge, "tap " + huge, "key " + huge, "quit " + huge, "expect-near " + huge, "set " + huge}) {
    std::string error;
    EXPECT_FALSE(ParsePlayScript(text, error));
    EXPECT_LT(error.size(), 200u) << error.substr(0, 200);
    EXPECT_NE(error.find("more bytes)"), std::string::npos) << error.substr(0, 200);
  }
}

// A script with nothing to do is valid: Parsed would record a failure if the parser returned an
// error here.
TEST(PlayScriptTest, AnEmptyScriptHasNoActions) { EXPECT_TRUE(Parsed("# nothing to do\n\n   \n").actions.empty()); }

}  // namespace
