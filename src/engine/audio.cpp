// The silent audio source.
#include "engine/audio.h"

#include "engine/log.h"

namespace engine {

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

// A source on an inactive object does not play; it starts again only when asked to.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  if (clip.empty()) {
    Log::Warning("audio: " + (gameObject() ? gameObject()->name : std::string("?")) + " has no clip to play");
    return;
  }
  playing_ = true;
  paused_ = false;
}

void AudioSource::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  playing_ = true;
  paused_ = false;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
}

}  // namespace engine
