// The whole-second countdown.
#include "engine/countdown.h"

namespace engine {

bool Countdown::Tick(float dt) {
  if (!(counter_ > 0)) return false;
  accumulator_ -= dt;
  if (accumulator_ > 0) return false;
  counter_ -= 1;
  accumulator_ += 1;
  return true;
}

bool Countdown::TickUntilZero(float dt) {
  Tick(dt);
  // The comparison is exact, so whole seconds are needed: started at 1.5, the counter goes to 0.5,
  // then -0.5, and never reports.
  if (counter_ != 0) return false;
  counter_ = kStopped;
  return true;
}

}  // namespace engine
