/*
 * Tests the analytics events that CustomEvents builds from a name and a flat list of name and
 * value arguments. Each test loads a scene, sends events and reads the newest entry back from the
 * analytics log. Helpers strip the pairs that are added automatically, so that the caller's own
 * pairs can be compared exactly. The scene has to be loaded before sending, because it decides
 * whether the match counts are added and starts the time that the context reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "MatchTest.h"
#include "engine/storage/SaveFiles.h"
#include "game/common/GameSession.h"
#include "game/economy/CustomEvents.h"
#include "tests/support/TempFolder.h"

namespace match_test {
namespace {

// Kept in alphabetical order: nlohmann::json iterates an object's keys sorted, and the result of
// Keys() is compared with this list directly.
const std::vector<std::string> kContext = {"Local time", "Time since the level load", "Version"};
const std::vector<std::string> kMatchCounts = {"Collected bags", "Collected tovis"};

// `shape` with each 0 standing for a digit.
bool MatchesShape(std::string_view text, std::string_view shape) {
  // The lengths must agree before the loop may index both texts with the same i. The shape "00:00"
  // accepts "12:45" and refuses "1:45" for its length; "99:99" passes as well, since ranges are
  // not checked.
  if (text.size() != shape.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == '0' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

class CustomEventsTest : public MatchTest {
 protected:
  nlohmann::json LastEvent() const {
    // The log keeps entries in order of sending, so the last is the newest; an empty log gives a
    // null value.
    auto events = Logged("analytics");
    return events.empty() ? nlohmann::json() : events.back();
  }
  static std::vector<std::string> Keys(const nlohmann::json& params) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : params.items()) keys.push_back(key);
    return keys;
  }
  // Works on its own copy, so the caller's params stay whole. Erasing an absent key does nothing,
  // which lets the same helper serve scenes without match counts.
  static nlohmann::json WithoutContext(nlohmann::json params) {
    for (const auto& key : kContext) params.erase(key);
    for (const auto& key : kMatchCounts) params.erase(key);
    return params;
  }
};

TEST_F(CustomEventsTest, EveryEventCarriesTheContextAndTheFirstMapsTheMatchCounts) {
  struct Case {
    const char* scene;
    // Each case wraps its own call because the argument lists differ in length and in types.
    std::function<void()> send;
    const char* event;
    nlohmann::json own;  // the caller's pairs, as sent
  };
  // Mansion and Hospital are the scenes expected to carry the match counts; Menu and School are
  // not. The School case sends its own "Bags collected", a different key from the automatic
  // "Collected bags", so it survives WithoutContext().
  const std::vector<Case> cases = {
      {"Menu", [] { CustomEvents::SendEvent("Menu - Play"); }, "Menu - Play", nlohmann::json::object()},
      {"Mansion", [] { CustomEvents::SendEvent("Bag collected"); }, "Bag collected", nlohmann::json::object()},
      {"Hospital", [] { CustomEvents::SendEvent("Ghost is chasing", "Which chase is it?", 2); }, "Ghost is chasing",
       {{"Which chase is it?", 2}}},
      {"School",
       [] {
         CustomEvents::SendEvent("Level finished", "Reason", "Quit to menu", "Enemy", "Krasue", "Game duration", 61,
                                 "Bags collected", 4, "Tovis used", true);
       },
       "Level finished",
       {{"Reason", "Quit to menu"}, {"Enemy", "Krasue"}, {"Game duration", 61}, {"Bags collected", 4}, {"Tovis used", true}}},
      {"Menu", [] { CustomEvents::SendEvent("Coins", "Earned", 150); }, "Coins", {{"Earned", 150}}},
      {"Menu", [] { CustomEvents::SendEvent("Time cheating", "internet connection?", false); }, "Time cheating",
       {{"internet connection?", false}}},
  };
  GameSession::bagsCollected = 3;
  GameSession::tovisCollected = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + ": " + c.event);
    LoadLevel(c.scene);
    c.send();
    // Held in a named variable because `params` below refers into it; a reference into the
    // temporary result would dangle.
    const auto event = LastEvent();
    ASSERT_EQ(event["name"], c.event);
    const auto& params = event["params"];
    EXPECT_EQ(WithoutContext(params), c.own);
    for (const auto& key : kContext) EXPECT_TRUE(params.contains(key)) << key;
    const bool firstMaps = std::string(c.scene) == "Mansion" || std::string(c.scene) == "Hospital";
    EXPECT_EQ(params.contains("Collected bags"), firstMaps);
    if (firstMaps) {
      EXPECT_EQ(params["Collected bags"], 3);
      EXPECT_EQ(params["Collected tovis"], 1);
    }
  }
}

TEST_F(CustomEventsTest, TheContextTellsWhenAndInWhichVersion) {
  LoadLevel("Menu");
  // Lets a known time pass after the load; the 0.02 tolerance below leaves room for whole frames.
  Seconds(2.5);
  CustomEvents::SendEvent("Menu - Options");
  const auto params = LastEvent()["params"];
  // Exact equality, so in the menu the context is all there is and no match count slips in.
  EXPECT_EQ(Keys(params), kContext);
  EXPECT_NEAR(params["Time since the level load"].get<double>(), 2.5, 0.02);
  EXPECT_EQ(params["Version"], CustomEvents::Version());
  const std::string local = params["Local time"];
  EXPECT_TRUE(MatchesShape(local, "00/00/0000 00:00:00")) << local;
}

TEST_F(CustomEventsTest, AnOddArgumentListIsReportedAndTheEventStillGoes) {
  engine::testing::LogCapture log;
  LoadLevel("Mansion");
  // After the event name come three arguments, an odd number. All pairs are dropped, even the
  // complete "Streak" and 3, while the context and the match counts are still sent.
  CustomEvents::SendEvent("Streak", "Streak", 3, "Extra");
  EXPECT_EQ(log.Count("Dict requires an even number of args"), 1);
  const auto params = LastEvent()["params"];
  EXPECT_EQ(LastEvent()["name"], "Streak");
  EXPECT_EQ(WithoutContext(params), nlohmann::json::object()) << "none of its pairs";
  EXPECT_TRUE(params.contains("Collected bags"));
}

TEST_F(CustomEventsTest, BadNamesAreLeftOutOneByOne) {
  engine::testing::LogCapture log;
  LoadLevel("Menu");
  // Taken pair by pair: 7 is not a text, so its pair is skipped; the first "Coins" is kept as
  // true; the second is refused and does not overwrite it.
  CustomEvents::SendEvent("Buy", 7, true, "Coins", true, "Coins", false);
  EXPECT_EQ(WithoutContext(LastEvent()["params"]), (nlohmann::json{{"Coins", true}}));
  EXPECT_EQ(log.Count("a parameter name is not a text"), 1);
  EXPECT_EQ(log.Count("the parameter 'Coins' is given twice"), 1);
}

TEST_F(CustomEventsTest, AnEventCarriesNoneOfThePreviousOnesPairs) {
  LoadLevel("Menu");
  CustomEvents::SendEvent("Difficulty changed", "Name", "Hard");
  // Sent without pairs, so a "Name" left over from the event before would show up in the
  // comparison.
  CustomEvents::SendEvent("Rewarded ad finished");
  EXPECT_EQ(WithoutContext(LastEvent()["params"]), nlohmann::json::object());
}

TEST_F(CustomEventsTest, SceneLoadedCarriesOnlyTheSceneName) {
  LoadLevel("Hospital");
  CustomEvents::LevelLoaded();
  EXPECT_EQ(LastEvent()["name"], "Scene loaded");
  // Compared without stripping anything: this event carries neither the context nor the match
  // counts, even in Hospital.
  EXPECT_EQ(LastEvent()["params"], (nlohmann::json{{"Scene name", "Hospital"}}));
}

TEST_F(CustomEventsTest, EventsAreAppendedToTheDataFolder) {
  engine::testing::TempFolder data;
  engine::SaveFiles::Bind(data.Path());
  LoadLevel("Menu");
  CustomEvents::SendEvent("Menu - Coins");
  CustomEvents::SendEvent("Streak", "Streak", 2);
  // Unbinds the save files before reading and before the temporary folder goes out of scope.
  engine::SaveFiles::Bind(std::nullopt);

  std::vector<nlohmann::json> appended;
  std::istringstream lines(engine::testing::ReadFile(data / "analytics.jsonl"));
  // The file holds one JSON object per line, so each line is parsed by itself.
  for (std::string line; std::getline(lines, line);) appended.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(appended.size(), 2u);
  EXPECT_EQ(appended[1]["name"], "Streak");
  EXPECT_EQ(appended[1]["params"], LastEvent()["params"]) << "the file and the event log agree";
}

}  // namespace
}  // namespace match_test
