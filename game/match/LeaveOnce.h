#pragma once
// A result screen leaves by one scene load: the first button pressed leads on and later ones,
// even in the same frame, do nothing, so two loads never race.
#include <utility>

class LeaveOnce {
 public:
  // True for the first call only.
  bool Claim() { return !std::exchange(claimed_, true); }

 private:
  bool claimed_ = false;
};
