// The game's whole-second countdown: a float counter of seconds and a one-second accumulator.
#pragma once

#include "engine/engine.h"

namespace engine {

// While the counter is above 0, each frame takes the frame time off the accumulator; when the
// accumulator falls to 0 or below, the counter loses one second and the accumulator gains one (at
// most one second per frame). -1 means stopped.
//
// The arithmetic is single-precision on purpose: with 0.02 s frames the first second takes 51 frames
// (fifty subtractions of 0.02f leave the accumulator just above 0) and every later second 50, which is
// how long the game's waits really are. The accumulator keeps its remainder across Start().
//
// Two kinds of users: those that act once at exactly 0 and then stop (TickUntilZero), and those that
// act on every frame while the counter is at or below 0 (Tick, then expired()).
class Countdown {
 public:
  static constexpr float kStopped = -1;

  Countdown() = default;
  explicit Countdown(float seconds) : counter_(seconds) {}
  Countdown(float seconds, float accumulator) : counter_(seconds), accumulator_(accumulator) {}

  // Sets the counter; the accumulator keeps what it holds.
  void Start(float seconds) { counter_ = seconds; }
  void Stop() { counter_ = kStopped; }
  // Both values at once (a countdown restored from the save file).
  void Set(float seconds, float accumulator) {
    counter_ = seconds;
    accumulator_ = accumulator;
  }

  // Advances one frame. True in a frame in which the counter lost a second.
  bool Tick(float dt = Time::deltaTime);
  // Advances one frame. True once, in the frame in which the counter stands at exactly 0; the
  // countdown is then stopped (-1). A counter that was already at 0 reports it on the first call.
  bool TickUntilZero(float dt = Time::deltaTime);

  float seconds() const { return counter_; }
  float accumulator() const { return accumulator_; }
  bool running() const { return counter_ > 0; }
  bool atZero() const { return counter_ == 0; }
  bool stopped() const { return counter_ == kStopped; }
  // At or below 0, the stopped state included.
  bool expired() const { return counter_ <= 0; }

 private:
  float counter_ = kStopped;
  float accumulator_ = 1;
};

}  // namespace engine
