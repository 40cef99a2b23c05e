/*
 * Posts chase messages to EventsManager and reads the chase numbers back from the recorded
 * analytics events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SelectionTest.h"
#include "game/common/Messenger.h"
#include "game/monsters/EventsManager.h"

namespace selection_test {
namespace {

class EventsManagerTest : public SelectionTest {
 protected:
  // The chase numbers sent so far.
  std::vector<int> Chases() const {
    std::vector<int> numbers;
    for (const auto& params : Analytics("Ghost is chasing")) numbers.push_back(params["Which chase is it?"]);
    return numbers;
  }
};

TEST_F(EventsManagerTest, EachChaseThatBeginsIsNumberedFromOneInEveryLevel) {
  for (int level = 0; level < 2; ++level) {
    LoadLevel();
    engine::GameObject::Create("EventsManager").AddComponent<EventsManager>();
    Frames(1);
    // Three of the six posts begin a chase; the repeated false adds nothing. The analytics list
    // spans both levels, so the second 1 shows that a new level restarts the count.
    for (bool chasing : {true, false, true, false, false, true}) Messenger::Post(Messages::CHASE, chasing);
  }
  EXPECT_EQ(Chases(), (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

}  // namespace
}  // namespace selection_test
