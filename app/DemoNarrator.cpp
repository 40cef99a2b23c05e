/*
 * Prints the scene's lines one by one on a timed routine, posts each to the messenger as well, and
 * then quits the runtime.
 */
#include "app/DemoNarrator.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/common/Messenger.h"

void DemoNarrator::Register(engine::ComponentRegistry& registry) {
  // The quoted names are the ones scene data uses, so they must change together with it.
  registry.Register<DemoNarrator>("DemoNarrator").Field("lines", &DemoNarrator::lines).Field("interval", &DemoNarrator::interval);
}

void DemoNarrator::Start() {
  int run = engine::PlayerPrefs::GetInt("DEMO_RUNS") + 1;
  engine::PlayerPrefs::SetInt("DEMO_RUNS", run);
  std::printf("[%5.2fs] demo run %d in this data folder\n", engine::Time::Now(), run);
  StartRoutine(Narrate());
}

engine::Routine DemoNarrator::Narrate() {
  for (const std::string& line : lines) {
    co_await engine::WaitForSeconds{interval};
    std::printf("[%5.2fs] %s\n", engine::Time::Now(), line.c_str());
    Messenger::Post(Messages::FEEDBACK_LABEL, line);
  }
  // Leaves the last line its time before the end.
  co_await engine::WaitForSeconds{interval};
  std::printf("[%5.2fs] the demo is over\n", engine::Time::Now());
  // Output to a pipe is buffered, so it is pushed out before the quit.
  std::fflush(stdout);
  engine::Runtime::Current().Quit();
}
