// The turn scheduler: every fighter's speed gauge grows each frame, the fullest qualifying gauge of
// each side is its candidate, and one action runs at a time under the action lock
// (PubData::isAttack). The map battle and the arena share it; they differ by its policy.
#pragma once

#include <cstdint>

#include "battle/fighter.h"

namespace battle {

inline constexpr float kActGauge = 100;
inline constexpr float kReleaseGauge = 210;

struct SchedulerPolicy {
  // A qualifying candidate whose gauge (read before the frame's gain) reached kReleaseGauge frees
  // the lock of an action that runs too long. The arena keeps the lock until the action ends.
  bool releaseOnFullGauge = true;
};

// What one frame of the scheduler saw and did.
struct SchedulerFrame {
  float a = 0;  // best qualifying gauge of the heroes (own side), 0 when none
  float b = 0;  // of the enemies (other side)
  bool heroesDead = false;
  bool enemiesDead = false;
  // Health of the fighters still standing, per side (the arena's time-out compares them).
  double heroHp = 0;
  double enemyHp = 0;
  bool released = false;
  Fighter* actor = nullptr;
};

class TurnScheduler {
 public:
  TurnScheduler() = default;
  explicit TurnScheduler(SchedulerPolicy policy) : policy_(policy) {}

  // One frame of a running wave: the hero pass, the enemy pass, the release, and at most one
  // action (a tie goes to the enemies). `ps` and `es` keep the last candidates between frames.
  SchedulerFrame Step(const FighterList& heroes, const FighterList& enemies, engine::Ref<Fighter>& ps,
                      engine::Ref<Fighter>& es);

  // The gauge fast-forward: passes over the living fighters, heroes first, until one with a full
  // gauge is met, or until a pass in which no living fighter gained anything.
  static void FastForward(const FighterList& heroes, const FighterList& enemies);

  // Locks freed by the release rule since the scheduler was made.
  std::int64_t releases() const { return releases_; }

 private:
  SchedulerPolicy policy_;
  std::int64_t releases_ = 0;
};

}  // namespace battle
