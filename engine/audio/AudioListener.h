#pragma once
// The ears of the scene, on the camera: its transform places and turns the listener. The
// statics are the master volume and the pause of every sound.
#include "engine/core/Component.h"

namespace engine {

class AudioListener final : public Component {
 public:
  // 0 to 1, over every sound.
  static float Volume();
  static void SetVolume(float volume);
  // Holds every voice where it is; sounds started meanwhile wait for the end of the pause.
  static bool IsPaused();
  static void SetPaused(bool paused);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
