#pragma once
// The animation data files of the content folder, each read on first use and kept:
//   CONTENT/animators/NAME.json  an Animator's state machine (see AnimatorController.h)
//   CONTENT/animations/NAME.json a legacy Animation's clips: {"clips": [{"name": "swing",
//                                "length": 2, "loop": true, "events": [...], "curves": [...]}]}
// A file that cannot be read is logged once and read as nothing; a bad part of a file (a
// transition to no state, a condition on no parameter) is logged and left out.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

using ClipSet = std::vector<std::shared_ptr<const AnimationClip>>;

class AnimationAssets {
 public:
  // Forgets every file read so far. Until set: $HORROR_CONTENT_DIR, else ./content.
  static void SetContentFolder(std::filesystem::path folder);

  static std::shared_ptr<const AnimatorController> Controller(std::string_view name);
  static std::shared_ptr<const ClipSet> Clips(std::string_view name);

  // The same readers over text; `what` names the source in messages.
  static std::shared_ptr<const AnimatorController> ParseController(std::string_view json, std::string_view what);
  static std::shared_ptr<const ClipSet> ParseClips(std::string_view json, std::string_view what);
};

}  // namespace engine
