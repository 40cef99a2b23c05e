#pragma once
// A play script's walk: the player's controller steered corner by corner along a path of the
// navigation mesh, at walking speed, colliding as the player would.
#include <optional>
#include <string>
#include <vector>

#include "app/PlayProgress.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"
#include "engine/player/FirstPersonController.h"
#include "engine/player/FirstPersonInput.h"

class PlayWalk {
 public:
  static constexpr float kSampleReach = 2.f;   // m from a destination to the mesh
  static constexpr float kCornerReach = 0.2f;  // m: close enough to turn for the next corner
  static constexpr float kArrival = 0.25f;     // m from the end
  static constexpr float kProgress = 0.05f;    // m the way left must shrink by to count
  static constexpr float kPatience = 3.f;      // s without progress before the walk fails
  static constexpr float kNearEnd = 1.f;       // m: this close, being held up means arrived
  static constexpr float kNearEndPatience = 0.5f;
  static constexpr float kSidestepAfter = 0.5f;  // s held up before stepping aside, as a player would
  static constexpr float kSidestep = 0.35f;      // s of a step aside

  // Nothing, with the reason in `error`, when the mesh has no way from the player to there.
  static std::optional<PlayWalk> Plan(engine::FirstPersonController& player, engine::Vector3 destination,
                                      std::string& error);

  // Steers for this frame; `deltaTime` is the frame's real time.
  PlayProgress Step(float deltaTime);
  // Gives the controller its own axes back.
  void Stop();

  // Where the player's capsule touches the ground.
  static engine::Vector3 FeetOf(const engine::FirstPersonController& player);
  // Why the player cannot take a step of its own now (its input switched off); empty when it can.
  static std::string InputOffReason(const engine::FirstPersonController& player);

 private:
  PlayWalk(engine::FirstPersonController& player, std::vector<engine::Vector3> corners);
  float Left(engine::Vector3 feet) const;

  engine::Ref<engine::FirstPersonController> player_;
  engine::Ref<engine::FirstPersonInput> input_;
  std::vector<engine::Vector3> corners_;
  std::vector<float> after_;  // path length from each corner to the end
  size_t next_ = 1;
  float best_ = 0.f;
  float stuck_ = 0.f;
  float sidestepLeft_ = 0.f;  // s still to step aside
  float side_ = 1.f;          // which side the next step aside takes: they alternate
  int sidesteps_ = 0;         // taken since the last progress
};
