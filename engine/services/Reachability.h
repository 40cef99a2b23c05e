#pragma once
// Whether the device can reach the internet. There is no network probe: a run is online
// unless started with --offline, and tests switch it directly.
#include <memory>

#include "engine/core/Runtime.h"

namespace engine {

class Reachability final : public Subsystem {
 public:
  explicit Reachability(bool online) : online_(online) {}
  static std::unique_ptr<Reachability> MakeHeadless(Runtime& runtime);

  // The current runtime's.
  static bool IsOnline();
  static void SetOnline(bool online);

 private:
  bool online_ = true;
};

Reachability& InstallReachability(Runtime& runtime, bool online);

}  // namespace engine
