#include "engine/services/Reachability.h"

namespace engine {

std::unique_ptr<Reachability> Reachability::MakeHeadless(Runtime& /*runtime*/) {
  return std::make_unique<Reachability>(true);
}

bool Reachability::IsOnline() { return Runtime::Current().Service<Reachability>().online_; }

void Reachability::SetOnline(bool online) { Runtime::Current().Service<Reachability>().online_ = online; }

Reachability& InstallReachability(Runtime& runtime, bool online) {
  return runtime.Install<Reachability>(std::make_unique<Reachability>(online));
}

}  // namespace engine
