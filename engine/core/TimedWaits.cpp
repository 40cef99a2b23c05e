/*
 * Files each wait under the bucket of its wake time and collects due ones by walking the ordered
 * map from the earliest bucket to the one holding the current time.
 */
#include "engine/core/TimedWaits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr double kBucketsPerSecond = 64.0;
// Past this (or not a number) a wait goes to the last bucket, where it waits its turn as before.
constexpr double kLastBucketSeconds = 1e12;

}  // namespace

int64_t TimedWaits::BucketOf(double wake) {
  if (!(wake < kLastBucketSeconds)) return std::numeric_limits<int64_t>::max();
  // Floor, unlike a plain cast, keeps negative times in order; 1.5 s lands in bucket 96.
  return static_cast<int64_t>(std::floor(std::max(wake, -kLastBucketSeconds) * kBucketsPerSecond));
}

void TimedWaits::Add(TimedWait wait) {
  auto [it, added] = buckets_.try_emplace(BucketOf(wait.wake));
  if (added && !spare_.empty()) {
    it->second = std::move(spare_.back());
    spare_.pop_back();
  }
  it->second.push_back(std::move(wait));
}

void TimedWaits::TakeDue(double now, int frame, std::vector<TimedWait>& due) {
  const size_t first = due.size();
  const int64_t last = BucketOf(now);
  for (auto it = buckets_.begin(); it != buckets_.end() && it->first <= last;) {
    std::vector<TimedWait>& bucket = it->second;
    // The last bucket can hold later times too (at 1.0 s, bucket 64 runs to 1.0156), so each wait
    // is tested. Partition loses the order, which the sort below restores.
    auto kept = std::partition(bucket.begin(), bucket.end(),
                               [&](const TimedWait& w) { return !(w.wake <= now && w.minFrame <= frame); });
    std::move(kept, bucket.end(), std::back_inserter(due));
    bucket.erase(kept, bucket.end());
    if (!bucket.empty()) {
      ++it;
      continue;
    }
    spare_.push_back(std::move(bucket));
    it = buckets_.erase(it);
  }
  // Sorts just the newly added tail; entries the caller already had stay in front.
  std::sort(due.begin() + static_cast<std::ptrdiff_t>(first), due.end(), [](const TimedWait& a, const TimedWait& b) {
    return a.wake != b.wake ? a.wake < b.wake : a.order < b.order;
  });
}

}  // namespace engine
