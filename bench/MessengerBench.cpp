// A bus post reaching many handlers, as a busy level scene has them (target: under 2 us for 100).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Object.h"
#include "game/common/Messenger.h"

namespace {

struct Listener : engine::Object {
  int calls = 0;
  void OnBag() { ++calls; }
  // Counts only a true argument, so the handler's result depends on the value posted.
  void OnChase(bool chased) { calls += chased ? 1 : 0; }
};

void BM_PostToHandlers(benchmark::State& state) {
  // Sized once and never grown: the bus is given the address of each element, and a reallocation
  // would move them. The count must be at least 1, because front() is read after the loop.
  std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
  for (auto& l : listeners) Messenger::AddObserver<&Listener::OnBag>(Messages::MONEY_BAG_FOUND, &l);
  for (auto _ : state) Messenger::Post(Messages::MONEY_BAG_FOUND);
  benchmark::DoNotOptimize(listeners.front().calls);
  Messenger::Cleanup();
}
BENCHMARK(BM_PostToHandlers)->Arg(1)->Arg(100);

void BM_PostBoolToHandlers(benchmark::State& state) {
  std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
  for (auto& l : listeners) Messenger::AddObserver<&Listener::OnChase>(Messages::CHASE, &l);
  for (auto _ : state) Messenger::Post(Messages::CHASE, true);
  benchmark::DoNotOptimize(listeners.front().calls);
  // Called while the listeners still exist, since the vector goes at the end of this function.
  Messenger::Cleanup();
}
BENCHMARK(BM_PostBoolToHandlers)->Arg(100);

void BM_PostUnobserved(benchmark::State& state) {
  // Nothing in this benchmark registers for the message, so it times a post without handlers.
  for (auto _ : state) Messenger::Post(Messages::MOVEMENT_TUTORIAL_COMPLETED);
}
BENCHMARK(BM_PostUnobserved);

}  // namespace
