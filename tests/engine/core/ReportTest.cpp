/*
 * Checks that a report lands both on the console and in the event log, and that Once() holds back
 * repeats. Reports are made through components, objects, plain strings or no reporter at all, and
 * the two captured outputs are then compared with the exact text. A console line carries a
 * severity word and a newline, while an event-log entry has neither.
 */
#include "engine/core/Report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/EventLogFile.h"
#include "tests/support/LogCapture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Lamp : public Component {};

class ReportTest : public EngineTest {
 protected:
  // Makes a new parent on each call, so two calls with "Hall" and "Lamp" give two separate
  // hierarchies that share the path Hall/Lamp.
  Lamp& LampAt(const char* parent, const char* name) {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetParent(&GameObject::Create(parent).GetTransform());
    return object.AddComponent<Lamp>();
  }

  LogCapture log_;
  EventLogFile events_;
};

TEST_F(ReportTest, NamesTheReporterAndReachesConsoleAndEventLog) {
  Lamp& lamp = LampAt("Hall", "Lamp");
  Report(lamp).Error("has no bulb {}", 3);
  Report(lamp.GetGameObject()).Warning("is dark");
  Report("navigation").Warning("no mesh");
  Report().Error("there is no scene named '{}'", "Attic");

  EXPECT_THAT(log_.Lines(), ElementsAre("error Hall/Lamp: has no bulb 3\n", "warning Hall/Lamp: is dark\n",
                                        "warning navigation: no mesh\n", "error there is no scene named 'Attic'\n"));
  // Errors() holds warnings as well: two of these four entries were reported with Warning.
  EXPECT_THAT(events_.Errors(), ElementsAre("Hall/Lamp: has no bulb 3", "Hall/Lamp: is dark", "navigation: no mesh",
                                            "there is no scene named 'Attic'"));
}

TEST_F(ReportTest, FailReportsAndHandsBackTheSafeValue) {
  // The return type is spelled out because Fail is handed std::nullopt, and its result has to
  // become an empty optional<int>.
  auto lookup = [&]() -> std::optional<int> { return Report("store").Fail(std::nullopt, "no price for '{}'", "Dog"); };
  EXPECT_EQ(lookup(), std::nullopt);
  EXPECT_EQ(Report().Fail(7, "seven it is"), 7);
  EXPECT_THAT(events_.Errors(), ElementsAre("store: no price for 'Dog'", "seven it is"));
  EXPECT_EQ(log_.Errors().size(), 2u);
}

// Said once per reporter and text (or key) while an engine runs: two lamps of the same name are
// two reporters, and the next engine hears it again.
TEST_F(ReportTest, OnceIsPerReporterAndTextOrKeyForTheRunningEngine) {
  Lamp& first = LampAt("Hall", "Lamp");
  Lamp& second = LampAt("Hall", "Lamp");
  for (int frame = 0; frame < 3; ++frame) {
    Report(first).Once().Warning("flickers");
    // The formatted text decides what counts as a repeat: frames 0 and 1 both give "no bulb 1",
    // and frame 2 gives "no bulb 2", which is heard again.
    Report(first).Once().Error("no bulb {}", frame < 2 ? 1 : 2);
    // With a key the text no longer matters: "is red" on frame 0 uses up "colour", so "is blue" on
    // frames 1 and 2 is held back.
    Report(first).Once("colour").Warning("is {}, not white", frame == 0 ? "red" : "blue");
    Report(second).Once().Warning("flickers");
    Report("audio").Once().Warning("silent");
    Frames(1);
  }
  {
    // Runs while the fixture's engine still exists, so the last "audio: silent" shows that what
    // was said is remembered per engine.
    Runtime next;
    Report("audio").Once().Warning("silent");
  }
  EXPECT_THAT(events_.Errors(),
              ElementsAre("Hall/Lamp: flickers", "Hall/Lamp: no bulb 1", "Hall/Lamp: is red, not white",
                          "Hall/Lamp: flickers", "audio: silent", "Hall/Lamp: no bulb 2", "audio: silent"));
  // One from each lamp; without Once the three frames would give six.
  EXPECT_EQ(log_.Count("flickers"), 2);
}

}  // namespace
}  // namespace engine::testing
