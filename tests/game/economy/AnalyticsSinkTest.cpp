/*
 * Sends events and checks that they arrive, in order, both in the event log and in analytics.jsonl
 * in the data folder. Unbinding the save files then shows that the log does not depend on that
 * folder.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "EconomyTest.h"
#include "game/economy/AnalyticsSink.h"

namespace economy_test {
namespace {

using AnalyticsSinkTest = EconomyTest;

TEST_F(AnalyticsSinkTest, AnEventGoesToTheEventLogAndToTheDataFolder) {
  LoadMenu();
  SendAnalyticsEvent("Coins", {{"Earned", 50}});
  SendAnalyticsEvent("Streak", {{"Streak", 3}});
  const std::vector<nlohmann::json> expected = {
      {{"name", "Coins"}, {"params", {{"Earned", 50}}}},
      {{"name", "Streak"}, {"params", {{"Streak", 3}}}},
  };
  EXPECT_EQ(Analytics(), expected);

  std::vector<nlohmann::json> appended;
  std::istringstream lines(engine::testing::ReadFile(folder_ / "analytics.jsonl"));
  // Each line is parsed on its own, so an event must be one complete JSON object without line
  // breaks inside.
  for (std::string line; std::getline(lines, line);) appended.push_back(nlohmann::json::parse(line));
  EXPECT_EQ(appended, expected);

  engine::SaveFiles::Bind(std::nullopt);
  SendAnalyticsEvent("Menu - Coins");
  EXPECT_EQ(Analytics().size(), 3u) << "still logged without a data folder";
}

}  // namespace
}  // namespace economy_test
