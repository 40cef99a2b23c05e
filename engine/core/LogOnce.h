#pragma once
// Remembers which complaints were already made, so a fault met every frame (an unknown
// animator state, a missing material) is logged once and not sixty times a second.
#include <set>
#include <string>
#include <string_view>

namespace engine {

class LogOnce {
 public:
  // True the first time `key` is seen.
  bool First(std::string_view key) { return said_.emplace(key).second; }

 private:
  std::set<std::string, std::less<>> said_;
};

}  // namespace engine
