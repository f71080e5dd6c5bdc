// The frame-rate cap.
#include "render/frame_pacer.h"

namespace render {

int EffectiveFrameRate(int targetFrameRate) { return targetFrameRate > 0 ? targetFrameRate : 50; }

FramePacer::Clock::duration FramePacer::WaitBeforeNextFrame(Clock::time_point now, int targetFrameRate) {
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / EffectiveFrameRate(targetFrameRate)));
  // At 50 frames a second the period is 20 ms. A frame 5 ms late waits zero and keeps the grid;
  // one 25 ms late restarts it at now.
  if (!next_ || now - *next_ > period) next_ = now;
  const auto wait = *next_ > now ? *next_ - now : Clock::duration::zero();
  *next_ += period;
  return wait;
}

}  // namespace render
