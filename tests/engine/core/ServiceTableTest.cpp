// A runtime's services: found by type, headless until installed, replaced in place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> calls;

// A service that says which backend ran which hook.
class Clock final : public Subsystem {
 public:
  explicit Clock(std::string backend) : backend_(std::move(backend)) {}
  static std::unique_ptr<Clock> MakeHeadless(Runtime&) { return std::make_unique<Clock>("headless"); }

  void PreUpdate() override {
    calls.push_back(backend_ + " pre");
    if (onPreUpdate) onPreUpdate();
  }
  void Render() override { calls.push_back(backend_ + " render"); }
  const std::string& Backend() const { return backend_; }

  std::function<void()> onPreUpdate;

 private:
  std::string backend_;
};

class Plain final : public Subsystem {
 public:
  static std::unique_ptr<Plain> MakeHeadless(Runtime&) { return std::make_unique<Plain>(); }
  void PreUpdate() override { calls.push_back("plain pre"); }
};

class ServiceTableTest : public EngineTest {
 protected:
  ServiceTableTest() { calls.clear(); }
};

TEST_F(ServiceTableTest, AServiceIsItsHeadlessBackendUntilInstalledAndKeepsItsPlaceInTheFrame) {
  Clock& headless = Rt().Service<Clock>();
  EXPECT_EQ(&Rt().Service<Clock>(), &headless);
  EXPECT_EQ(headless.Backend(), "headless");
  Rt().AddSubsystem(std::make_unique<Plain>());
  Frames(1);

  Clock& real = Rt().Install<Clock>(std::make_unique<Clock>("real"));
  EXPECT_EQ(&Rt().Service<Clock>(), &real);
  Frames(1);
  EXPECT_THAT(calls,
              ElementsAre("headless pre", "plain pre", "headless render", "real pre", "plain pre", "real render"));
}

// A backend replaced from inside its own hook finishes the call it is in; a service first asked
// for inside a pass joins that pass.
TEST_F(ServiceTableTest, ServicesMadeOrReplacedDuringAFrameAreSafe) {
  Clock& first = Rt().Install<Clock>(std::make_unique<Clock>("first"));
  first.onPreUpdate = [this] {
    Rt().Install<Clock>(std::make_unique<Clock>("second"));
    Rt().Service<Plain>();
  };
  Frames(2);
  EXPECT_THAT(calls,
              ElementsAre("first pre", "plain pre", "second render", "second pre", "plain pre", "second render"));
}

}  // namespace
}  // namespace engine::testing
