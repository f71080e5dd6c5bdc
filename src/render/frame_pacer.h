// The frame-rate cap: how long to wait so that frames start at most targetFrameRate times a second.
#pragma once

#include <chrono>
#include <optional>

namespace render {

// Application::targetFrameRate, or 50 when it is unset (zero or negative).
int EffectiveFrameRate(int targetFrameRate);

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // The wait before the next frame may start, given the time now. Frames are scheduled on a fixed
  // grid so that short waits do not add up to a slower rate; a frame that ran late by more than one
  // period starts a new grid instead of racing to catch up.
  Clock::duration WaitBeforeNextFrame(Clock::time_point now, int targetFrameRate);

 private:
  std::optional<Clock::time_point> next_;
};

}  // namespace render
