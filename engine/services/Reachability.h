#pragma once
// Whether the device can reach the internet. There is no network probe: a run is online
// unless started with --offline, and tests switch it directly.
namespace engine {

class Reachability {
 public:
  static bool IsOnline();
  static void SetOnline(bool online);
};

}  // namespace engine
