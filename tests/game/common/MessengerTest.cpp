/*
 * Tests the message bus, where handlers register under a message id and Post calls them, newest
 * first. Recorder components write each call into one list owned by the fixture, and the tests
 * compare that list with the exact expected order. Many cases change the bus from inside a
 * handler, to fix what happens to a post that is still running. The rest cover lifetimes: freed
 * components, subscription lists, and scene unloads that empty the tables. The last test reads
 * posts back from the event log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CommonTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/common/Messenger.h"
#include "game/common/MessengerCleaner.h"
#include "game/common/MessengerSubsystem.h"
#include "game/common/Subscriptions.h"
#include "tests/support/EventLogFile.h"

namespace common_test {
namespace {

using Calls = std::vector<std::string>;

// Writes "<name>" or "<name>:<payload>" into the shared call list; `action` runs inside the
// no-payload handler, for handlers that change the bus while it posts.
class Recorder : public engine::Component {
 public:
  // Keeps a pointer to the caller's list, so the list must outlive the calls made to this
  // component.
  Recorder(std::string name, Calls& calls) : name_(std::move(name)), calls_(&calls) {}

  void OnNone() {
    calls_->push_back(name_);
    // Runs after the name is recorded, so a handler's own entry comes before those of any post it
    // starts.
    if (action) action(*this);
  }
  void OnOther() { calls_->push_back(name_ + ":other"); }
  void OnBool(bool value) { calls_->push_back(name_ + ":" + (value ? "true" : "false")); }
  void OnInt(int value) { calls_->push_back(name_ + ":" + std::to_string(value)); }
  void OnString(const std::string& value) { calls_->push_back(name_ + ":" + value); }

  std::function<void(Recorder&)> action;

 private:
  std::string name_;
  Calls* calls_;
};

// Registers when enabled, the way scene components do.
class RegisteringRecorder : public Recorder {
 public:
  using Recorder::Recorder;
  void OnEnable() override { Messenger::AddObserver<&Recorder::OnNone>(Messages::MONEY_BAG_FOUND, this); }
};

// Listens for bags for as long as it lives, through a subscription list.
class Subscriber : public Recorder {
 public:
  using Recorder::Recorder;
  // Only the adding is written out; the list removes the handler when this component, and the
  // member with it, is destroyed.
  void Awake() override { subscriptions_.Add<&Recorder::OnNone>(Messages::MONEY_BAG_FOUND, this); }

 private:
  Subscriptions subscriptions_;
};

constexpr Messages kBag = Messages::MONEY_BAG_FOUND;

class MessengerTest : public CommonTest {
 protected:
  // The object and its component share the name that later appears in the call list.
  Recorder& Make(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<Recorder>(name, calls_);
  }
  Recorder& Observing(const std::string& name, Messages id = kBag) {
    Recorder& r = Make(name);
    Messenger::AddObserver<&Recorder::OnNone>(id, &r);
    return r;
  }
  // Hands over the calls so far and leaves the list empty, so each check sees only what was posted
  // since the last one.
  Calls Take() { return std::exchange(calls_, {}); }

  Calls calls_;
};

TEST_F(MessengerTest, CallsTheMostRecentlyAddedFirst) {
  Observing("a");
  Observing("b");
  Observing("c");
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"c", "b", "a"}));
}

TEST_F(MessengerTest, TheSameHandlerIsRegisteredOnce) {
  Recorder& a = Make("a");
  // The voice label registers on every line it shows.
  for (int i = 0; i < 3; ++i) Messenger::AddObserver<&Recorder::OnBool>(Messages::GHOST_VISION, &a);
  // A delegate bound beforehand counts as the same handler as one named by the template argument,
  // so this fourth attempt adds nothing either.
  Messenger::AddObserver(Messages::GHOST_VISION, engine::Delegate<void(bool)>::Bind<&Recorder::OnBool>(&a));
  Messenger::Post(Messages::GHOST_VISION, true);
  EXPECT_EQ(Take(), (Calls{"a:true"}));

  // Had the repeats been kept, this single removal would leave copies behind and the next post
  // would still reach "a".
  Messenger::RemoveObserver<&Recorder::OnBool>(Messages::GHOST_VISION, &a);
  Messenger::Post(Messages::GHOST_VISION, false);
  EXPECT_EQ(Take(), Calls{}) << "one removal takes it away";
}

TEST_F(MessengerTest, ReAddingMovesNothing) {
  Recorder& a = Observing("a");
  Observing("b");
  // "a" keeps its old place. Removing and adding it again would make it the newest and give a, b.
  Messenger::AddObserver<&Recorder::OnNone>(kBag, &a);
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"b", "a"}));
}

TEST_F(MessengerTest, HandlersAreTheObjectAndTheMethod) {
  Recorder& a = Observing("a");
  // The same object with another method is a separate handler, with its own place in the order and
  // its own removal.
  Messenger::AddObserver<&Recorder::OnOther>(kBag, &a);
  Observing("b");
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"b", "a:other", "a"}));

  Messenger::RemoveObserver<&Recorder::OnNone>(kBag, &a);
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"b", "a:other"}));
}

TEST_F(MessengerTest, RemovingWhatIsNotRegisteredDoesNothing) {
  Observing("a");
  Recorder& stranger = Make("stranger");
  Recorder& elsewhere = Observing("elsewhere", Messages::WIN);
  // Three near misses: an object that was never registered, one registered under another id, and a
  // method of another payload kind. None may disturb the handlers that are registered.
  Messenger::RemoveObserver<&Recorder::OnNone>(kBag, &stranger);
  Messenger::RemoveObserver<&Recorder::OnNone>(kBag, &elsewhere);
  Messenger::RemoveObserver<&Recorder::OnBool>(kBag, &elsewhere);
  Messenger::Post(kBag);
  Messenger::Post(Messages::WIN);
  EXPECT_EQ(Take(), (Calls{"a", "elsewhere"}));
}

TEST_F(MessengerTest, AHandlerRemovingItselfLetsTheEarlierOnesRun) {
  Observing("a");
  Observing("b");
  Recorder& once = Observing("once");
  // The handler vanishes while it is being called. The older "b" and "a" are still to come in the
  // walk and must be neither skipped nor called twice.
  once.action = [](Recorder& self) { Messenger::RemoveObserver<&Recorder::OnNone>(kBag, &self); };
  Observing("d");

  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"d", "once", "b", "a"}));
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"d", "b", "a"}));
}

TEST_F(MessengerTest, AHandlerRemovingOthersDuringAPost) {
  Recorder& a = Observing("a");
  Observing("b");
  Recorder& remover = Observing("remover");
  Recorder& d = Observing("d");
  // The walk goes d, remover, b, a. Removing "a" ahead of the walk cancels its call, and removing
  // "d" behind it must not shift the walk past "b".
  remover.action = [&](Recorder&) {
    Messenger::RemoveObserver<&Recorder::OnNone>(kBag, &a);  // not yet called: never is
    Messenger::RemoveObserver<&Recorder::OnNone>(kBag, &d);  // already called
  };

  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"d", "remover", "b"}));
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"remover", "b"}));
}

TEST_F(MessengerTest, AHandlerAddedDuringAPostWaitsForTheNextOne) {
  Observing("a");
  Recorder& late = Make("late");
  Recorder& adder = Observing("adder");
  // The second post runs this again, but "late" is already registered by then, so it is still
  // called only once.
  adder.action = [&](Recorder&) { Messenger::AddObserver<&Recorder::OnNone>(kBag, &late); };

  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"adder", "a"}));
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"late", "adder", "a"}));
}

TEST_F(MessengerTest, AHandlerMayPostAgain) {
  Observing("a");
  Recorder& echo = Observing("echo");
  Observing("c");
  int echoes = 0;
  // The outer post calls c and echo; echo removes itself and posts, which calls c and a; then the
  // outer post resumes with a. That gives c, echo, c, a, a.
  echo.action = [&](Recorder& self) {
    // Ends the recursion if the removed handler were called by the inner post after all.
    if (echoes++ > 0) return;
    Messenger::RemoveObserver<&Recorder::OnNone>(kBag, &self);
    Messenger::Post(kBag);
  };

  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"c", "echo", "c", "a", "a"}));
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"c", "a"}));
}

TEST_F(MessengerTest, EmptyingTheBusDuringAPostStopsIt) {
  Observing("a");
  Recorder& cleaner = Observing("cleaner");
  // "a" is older than the cleaner and has not been called yet, so emptying the bus must cancel it.
  // The bus stays usable afterwards, as "new" shows.
  cleaner.action = [](Recorder&) { Messenger::Cleanup(); };
  Observing("c");

  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"c", "cleaner"}));
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), Calls{});
  Observing("new");
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"new"}));
}

TEST_F(MessengerTest, TheFourPayloadKindsHaveSeparateTables) {
  // One object listens to one id with all four payload kinds, so a post that reached the wrong
  // table would show up as an extra or differently written entry.
  Recorder& r = Make("r");
  Messenger::AddObserver<&Recorder::OnNone>(Messages::CHASE, &r);
  Messenger::AddObserver<&Recorder::OnBool>(Messages::CHASE, &r);
  Messenger::AddObserver<&Recorder::OnInt>(Messages::CHASE, &r);
  Messenger::AddObserver<&Recorder::OnString>(Messages::CHASE, &r);

  Messenger::Post(Messages::CHASE);
  EXPECT_EQ(Take(), (Calls{"r"}));
  Messenger::Post(Messages::CHASE, true);
  EXPECT_EQ(Take(), (Calls{"r:true"}));
  Messenger::Post(Messages::CHASE, 4);
  EXPECT_EQ(Take(), (Calls{"r:4"}));
  // By plain overload rules a literal converts to bool sooner than to std::string, so without
  // special handling this would arrive as r:true.
  Messenger::Post(Messages::CHASE, "a literal");
  EXPECT_EQ(Take(), (Calls{"r:a literal"}));
  Messenger::Post(Messages::CHASE, std::string("a string"));
  EXPECT_EQ(Take(), (Calls{"r:a string"}));

  Messenger::Post(Messages::PAUSE, true);
  Messenger::Post(Messages::COUNTDOWN, 4);
  EXPECT_EQ(Take(), Calls{}) << "other ids of the same kinds reach nobody";
}

TEST_F(MessengerTest, PostingAnUnobservedIdDoesNothing) {
  Observing("a");
  Messenger::Post(Messages::MOVEMENT_TUTORIAL_COMPLETED);
  Messenger::Post(Messages::MOVEMENT_TUTORIAL_COMPLETED, 1);
  EXPECT_EQ(Take(), Calls{});
}

TEST_F(MessengerTest, AnIdThatIsNoMessageIsRefused) {
  Recorder& r = Make("r");
  // One past the last message, MOVEMENT_TUTORIAL_COMPLETED at 56. Adding, posting and removing
  // must each tolerate it.
  const auto bad = static_cast<Messages>(57);
  Messenger::AddObserver<&Recorder::OnNone>(bad, &r);
  Messenger::Post(bad);
  Messenger::RemoveObserver<&Recorder::OnNone>(bad, &r);
  EXPECT_EQ(Take(), Calls{});
}

TEST_F(MessengerTest, AFreedComponentIsNeverCalled) {
  Observing("a");
  Recorder& gone = Observing("gone");
  Recorder& alsoGone = Make("alsoGone");
  Messenger::AddObserver<&Recorder::OnInt>(Messages::COINS, &alsoGone);
  Observing("c");
  // Neither component is unregistered by hand. One goes with its whole object and the other alone,
  // since both ways must silence the handler.
  Rt().Destroy(gone.GetGameObject());
  Rt().Destroy(alsoGone);  // the component alone
  // A frame has to pass for the destruction to be complete before the posts.
  Frames(1);

  Messenger::Post(kBag);
  Messenger::Post(Messages::COINS, 10);
  EXPECT_EQ(Take(), (Calls{"c", "a"}));
}

TEST_F(MessengerTest, AHandlerOfAFreedComponentIsNotAdded) {
  Recorder& gone = Make("gone");
  // Bound while the component is alive and used after it is gone, so it is the adding that has to
  // notice the dead target.
  const auto handler = engine::Delegate<void()>::Bind<&Recorder::OnNone>(&gone);
  Rt().Destroy(gone.GetGameObject());
  Frames(1);
  Messenger::AddObserver(kBag, handler);
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), Calls{});
}

// The list removes what it added, of every kind, and nothing else; one already removed by hand
// is no trouble.
TEST_F(MessengerTest, ASubscriptionListRemovesItsOwnWhenItGoes) {
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  Observing("c");
  {
    // The inner block ends the list's life before the last two posts, while the components it
    // registered live on.
    Subscriptions list;
    list.Add<&Recorder::OnNone>(kBag, &a);
    list.Add<&Recorder::OnInt>(Messages::COINS, &a);
    list.Add<&Recorder::OnNone>(kBag, &b);
    // The list still remembers this handler, so its destruction will try to remove something that
    // is already gone.
    Messenger::RemoveObserver<&Recorder::OnNone>(kBag, &b);
    Messenger::Post(kBag);
    Messenger::Post(Messages::COINS, 3);
    EXPECT_EQ(Take(), (Calls{"a", "c", "a:3"}));
  }
  Messenger::Post(kBag);
  Messenger::Post(Messages::COINS, 4);
  EXPECT_EQ(Take(), Calls{"c"});
}

TEST_F(MessengerTest, AComponentsSubscriptionsLastUntilItIsDestroyed) {
  auto& subscriber = engine::GameObject::Create("s").AddComponent<Subscriber>("s", calls_);
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), Calls{"s"});
  // The reference is good only up to here; after the next frame the component no longer exists.
  Rt().Destroy(subscriber.GetGameObject());
  Frames(1);
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), Calls{});
}

// Scene "Level" holds a registering recorder and, unless told otherwise, a cleaner; a
// recorder kept across loads stays alive, so only the emptied tables keep it silent.
class MessengerSceneTest : public MessengerTest {
 protected:
  void RegisterScenes(bool withCleaner) {
    // The function runs when the scene is loaded, after this method has returned, so withCleaner
    // is captured by copy. The fixture is captured by pointer and must outlive every load.
    engine::SceneManager::RegisterCodeScene("Level", [this, withCleaner](engine::Scene& scene) {
      scene.CreateObject("Bag counter").AddComponent<RegisteringRecorder>("level", calls_);
      if (withCleaner) scene.CreateObject("Cleaner").AddComponent<MessengerCleaner>();
    });
    // An empty scene: loading it unloads "Level" without adding handlers of its own.
    engine::SceneManager::RegisterCodeScene("Menu", [](engine::Scene&) {});
  }
  void KeepAcrossLoads() {
    RegisteringRecorder& kept = engine::GameObject::Create("kept").AddComponent<RegisteringRecorder>("kept", calls_);
    Rt().DontDestroyOnLoad(kept.GetGameObject());
  }
};

TEST_F(MessengerSceneTest, TheCleanerEmptiesTheBusWhenItsSceneUnloads) {
  RegisterScenes(true);
  ASSERT_TRUE(Rt().Scenes().LoadNow("Level"));
  // Created after the scene, so "kept" is the newest handler and comes first in the list below.
  KeepAcrossLoads();
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"kept", "level"}));

  ASSERT_TRUE(Rt().Scenes().LoadNow("Menu"));
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), Calls{});
}

TEST_F(MessengerSceneTest, TheSubsystemEmptiesTheBusOnEveryUnload) {
  Rt().AddSubsystem(std::make_unique<MessengerSubsystem>());
  // No cleaner in the scene, so the subsystem alone must empty the bus.
  RegisterScenes(false);
  ASSERT_TRUE(Rt().Scenes().LoadNow("Level"));
  KeepAcrossLoads();
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), (Calls{"kept", "level"}));

  // Takes the requested load instead of LoadNow, so a frame must run before the scene has changed.
  engine::SceneManager::LoadScene("Menu");
  Frames(1);
  Messenger::Post(kBag);
  EXPECT_EQ(Take(), Calls{});

  // Back in a level, its new components register afresh.
  ASSERT_TRUE(Rt().Scenes().LoadNow("Level"));
  Messenger::Post(kBag);
  // "kept" is still alive but is not enabled again by a load, so its handler does not return once
  // the tables were emptied.
  EXPECT_EQ(Take(), (Calls{"level"}));
}

class MessengerLogTest : public MessengerTest {
 protected:
  engine::testing::EventLogFile log_;
};

TEST_F(MessengerLogTest, EveryPostIsLoggedWithItsPayload) {
  // Only MONEY_BAG_FOUND has an observer here; the other three posts must be logged although
  // nobody listens.
  Observing("a");
  Messenger::Post(kBag);
  Messenger::Post(Messages::CHASE, true);
  Messenger::Post(Messages::COUNTDOWN, 10);
  Messenger::Post(Messages::FEEDBACK_LABEL, "The door is locked");

  const auto lines = log_.Lines();
  // The entries are read by index below, so a wrong count has to end the test.
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& line : lines) EXPECT_EQ(line["kind"], "message");
  EXPECT_EQ(lines[0]["id"], "MONEY_BAG_FOUND");
  // A post without a payload leaves the key out altogether, while the others keep their type: a
  // boolean, a number and a text.
  EXPECT_FALSE(lines[0].contains("payload"));
  EXPECT_EQ(lines[1]["id"], "CHASE");
  EXPECT_EQ(lines[1]["payload"], true);
  EXPECT_EQ(lines[2]["id"], "COUNTDOWN");
  EXPECT_EQ(lines[2]["payload"], 10);
  EXPECT_EQ(lines[3]["id"], "FEEDBACK_LABEL");
  EXPECT_EQ(lines[3]["payload"], "The door is locked");
}

}  // namespace
}  // namespace common_test
