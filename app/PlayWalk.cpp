/*
 * Plans a path over the navigation mesh and then steers the player along it, one call of Step a
 * frame. Plan checks all that could prevent a walk before it builds one, so a PlayWalk starts with
 * at least one corner. Step first passes the corners already reached, then measures the way left,
 * and from that decides between walking on, stepping aside and ending. The steering stays set on
 * the input component between frames, so a walk that is dropped early needs a call of Stop.
 */
#include "app/PlayWalk.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavigationSystem.h"

namespace {

constexpr float kHeightTolerance = 1.f;  // m between the feet and a corner still on their floor

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.f, v.z}; }

// The distance is taken on the ground plane and the height apart from it, so a corner straight
// above on the next floor does not count as reached.
bool Reached(engine::Vector3 feet, engine::Vector3 corner, float radius) {
  return Flat(corner - feet).Magnitude() <= radius && std::abs(corner.y - feet.y) < kHeightTolerance;
}

std::string Where(engine::Vector3 p) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z); }

}  // namespace

// Takes the capsule's centre into world space and goes down half its height: with the centre 1 m
// above the pivot and a height of 2 m, the feet are at the pivot. Without a capsule the pivot
// itself serves.
engine::Vector3 PlayWalk::FeetOf(const engine::FirstPersonController& player) {
  const engine::Transform& t = player.GetTransform();
  const auto* body = player.GetGameObject().GetComponent<engine::CharacterController>();
  if (!body) return t.Position();
  return t.TransformPoint(body->center) - engine::Vector3{0.f, body->height / 2, 0.f};
}

// A player without the input component also gives an empty reason, which is why Plan tests for the
// component first.
std::string PlayWalk::InputOffReason(const engine::FirstPersonController& player) {
  const auto* input = player.GetGameObject().GetComponent<engine::FirstPersonInput>();
  return input && !input->Enabled() ? "the player's input is off (caught, paused or held by a window)" : "";
}

std::optional<PlayWalk> PlayWalk::Plan(engine::FirstPersonController& player, engine::Vector3 destination,
                                       std::string& error) {
  if (!player.GetGameObject().GetComponent<engine::FirstPersonInput>()) {
    error = "the player has no FirstPersonInput to steer";
    return std::nullopt;
  }
  if (std::string off = InputOffReason(player); !off.empty()) {
    error = "the player cannot walk: " + off;
    return std::nullopt;
  }
  if (!engine::Navigation::ActiveMesh()) {
    error = "the scene has no navigation mesh";
    return std::nullopt;
  }
  const engine::Vector3 feet = FeetOf(player);
  const auto start = engine::Navigation::SamplePosition(feet, kSampleReach);
  const auto end = engine::Navigation::SamplePosition(destination, kSampleReach);
  if (!start || !end) {
    error = !start ? fmt::format("the player at {} is off the navigation mesh", Where(feet))
                   : fmt::format("{} is more than {} m from the navigation mesh", Where(destination), kSampleReach);
    return std::nullopt;
  }
  engine::NavPath path = engine::Navigation::CalculatePath(start->position, end->position);
  // A partial path is refused as well, and the message tells where it ends. Empty corners must not
  // get through: the constructor reads the last and the first of them.
  if (path.status != engine::NavPathStatus::Complete || path.corners.empty()) {
    error = path.corners.empty()
                ? "the navigation mesh has no path there"
                : fmt::format("the navigation mesh has no path there: it ends at {}, {:.1f} m short",
                              Where(path.corners.back()), (path.corners.back() - end->position).Magnitude());
    return std::nullopt;
  }
  return PlayWalk(player, std::move(path.corners));
}

PlayWalk::PlayWalk(engine::FirstPersonController& player, std::vector<engine::Vector3> corners)
    : player_(&player),
      input_(player.GetGameObject().GetComponent<engine::FirstPersonInput>()),
      corners_(std::move(corners)),
      after_(corners_.size(), 0.f) {
  // Sums backwards from the last corner, whose own entry stays 0: legs of 3 m and 4 m give 7, 4,
  // 0. The test lowers i before the body runs, so a single corner skips the loop and the unsigned
  // index never wraps inside it.
  for (size_t i = corners_.size() - 1; i-- > 0;)
    after_[i] = after_[i + 1] + (corners_[i + 1] - corners_[i]).Magnitude();
  // One metre more than the whole path, so that the first step normally counts as progress and
  // starts the stuck clock at zero.
  best_ = after_[0] + 1.f;
}

// Valid only while next_ is a real corner; Step calls it after its test for the end.
float PlayWalk::Left(engine::Vector3 feet) const { return Flat(corners_[next_] - feet).Magnitude() + after_[next_]; }

PlayProgress PlayWalk::Step(float deltaTime) {
  engine::FirstPersonController* player = player_.Get();
  engine::FirstPersonInput* input = input_.Get();
  if (!player || !input || !player->GetGameObject().ActiveInHierarchy())
    return PlayProgress::Fail("the player is gone");
  const engine::Vector3 feet = FeetOf(*player);
  // A loop, because several close corners can be passed in one frame. Corner 0 is where the path
  // starts, so next_ begins at 1 and a path of one corner is done at once.
  while (next_ < corners_.size() &&
         Reached(feet, corners_[next_], next_ + 1 == corners_.size() ? kArrival : kCornerReach))
    ++next_;
  if (next_ == corners_.size()) {
    Stop();
    return PlayProgress::Done();
  }
  const float left = Left(feet);
  // A catch on the way switches the input off: the walk ends where the player stands.
  if (std::string off = InputOffReason(*player); !off.empty()) {
    Stop();
    spdlog::info("play: the walk ends {:.1f} m short, at {}: {}", left, Where(feet), off);
    return PlayProgress::Done();
  }
  // best_ moves only when the gain exceeds kProgress, so slow creeping adds up: from 4.00 m, 3.97
  // is no progress yet but 3.94 is. Swaying to and fro without getting nearer keeps the stuck
  // clock running.
  if (left < best_ - kProgress) {
    best_ = left;
    stuck_ = 0.f;
    sidesteps_ = 0;
  } else {
    stuck_ += deltaTime;
  }
  const engine::Vector3 ahead = Flat(corners_[next_] - feet).Normalized();
  // Something the mesh does not know of (a bag lying in the way) holds the player up: a step
  // to one side, then the other the next time, gets round it.
  if (sidestepLeft_ > 0.f) {
    // stuck_ has already grown for this frame, so time spent stepping aside still uses up the
    // patience. The return puts off the tests below until the step aside is over.
    sidestepLeft_ -= deltaTime;
    input->SetScriptedMove(engine::Vector3{ahead.z * side_, 0.f, -ahead.x * side_});
    return PlayProgress::Running();
  }
  const std::string why = player->Paused()                   ? "the player is paused"
                           : engine::Time::TimeScale() == 0.f ? "the game is paused"
                                                              : "";
  // So close, and nothing else holding the player, the destination itself is in the way (a prop).
  const bool nearEnd = left <= kNearEnd && why.empty();
  // The threshold grows with each try: 0.5 s without progress, then 1.0 s, then 1.5 s. A step
  // aside lasts 0.35 s, which leaves time to push ahead again before the next one. Under a pause
  // none is tried, as it could not help.
  if (!nearEnd && why.empty() && stuck_ >= kSidestepAfter * static_cast<float>(sidesteps_ + 1)) {
    ++sidesteps_;
    sidestepLeft_ = kSidestep;
    // Flipped before use, so the first step aside goes to side -1; heading along +z, that is
    // towards -x.
    side_ = -side_;
  }
  // A pause does not stop this clock, so a pause that lasts longer than kPatience fails the walk
  // with the pause as its reason.
  if (stuck_ >= (nearEnd ? kNearEndPatience : kPatience)) {
    Stop();
    if (nearEnd) return PlayProgress::Done();
    return PlayProgress::Fail(fmt::format("the player is stuck at {} with {:.1f} m to go{}", Where(feet), left,
                                          why.empty() ? "" : " (" + why + ")"));
  }
  input->SetScriptedMove(ahead);
  return PlayProgress::Running();
}

void PlayWalk::Stop() {
  if (engine::FirstPersonInput* input = input_.Get()) input->SetScriptedMove(std::nullopt);
}
