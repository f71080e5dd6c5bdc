// AudioSource: a clip with play, pause and stop. Silent: there is no sound backend, but the state
// is kept so that the game's music switch behaves as with sound.
#pragma once

#include <string>

#include "engine/object.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  float volume = 1;
  bool mute = false;
  bool playOnAwake = false;

  void Awake() override;
  void OnDisable() override;

  void Play();
  // Keeps the position; Play or UnPause goes on from there.
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }

 private:
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace engine
