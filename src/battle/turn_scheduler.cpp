// The per-frame passes of the turn scheduler and the gauge fast-forward.
#include "battle/turn_scheduler.h"

#include "state/pub_data.h"

namespace battle {
namespace {

using state::PubData;

struct Pass {
  float best = 0;
  bool allDead = true;
  double hp = 0;
};

// Reads each gauge before its gain: a fighter that reaches 100 during this frame is a candidate
// only from the next one. Dead fighters' gauges grow too; they are never chosen.
Pass RunPass(const FighterList& side, engine::Ref<Fighter>& candidate) {
  Pass pass;
  for (const auto& ref : side) {
    Fighter* f = ref.get();
    if (!f) continue;
    const float g = f->pce.currspeed;
    if (g >= kActGauge && g > pass.best && !f->pce.isDeat && !f->pce.isNoAK) {
      candidate = f;
      pass.best = g;
    }
    f->addSpeed();
    if (!f->isDead) {
      pass.allDead = false;
      pass.hp += f->pce.hp;
    }
  }
  return pass;
}

}  // namespace

SchedulerFrame TurnScheduler::Step(const FighterList& heroes, const FighterList& enemies, engine::Ref<Fighter>& ps,
                                   engine::Ref<Fighter>& es) {
  SchedulerFrame frame;
  const Pass h = RunPass(heroes, ps);
  const Pass e = RunPass(enemies, es);
  frame.a = h.best;
  frame.b = e.best;
  frame.heroesDead = h.allDead;
  frame.enemiesDead = e.allDead;
  frame.heroHp = h.hp;
  frame.enemyHp = e.hp;
  if (policy_.releaseOnFullGauge && (frame.a >= kReleaseGauge || frame.b >= kReleaseGauge) && PubData::isAttack) {
    PubData::isAttack = false;
    frame.released = true;
    ++releases_;
  }
  if (frame.b > 0 && frame.a <= frame.b && !PubData::isAttack) {
    if (Fighter* actor = es.get()) {
      PubData::isAttack = true;
      frame.actor = actor;
      actor->DoAttack(enemies, heroes);
    }
  } else if (frame.a > 0 && frame.a > frame.b && !PubData::isAttack) {
    if (Fighter* actor = ps.get()) {
      PubData::isAttack = true;
      frame.actor = actor;
      actor->DoAttack(heroes, enemies);
    }
  }
  return frame;
}

void TurnScheduler::FastForward(const FighterList& heroes, const FighterList& enemies) {
  for (;;) {
    bool gained = false;
    for (const FighterList* side : {&heroes, &enemies}) {
      for (const auto& ref : *side) {
        Fighter* f = ref.get();
        if (!f || f->pce.isDeat) continue;
        if (f->pce.currspeed >= kActGauge) return;
        const float before = f->pce.currspeed;
        f->addSpeed();
        if (f->pce.currspeed > before) gained = true;
      }
    }
    // Without any gain no pass would ever meet a full gauge.
    if (!gained) return;
  }
}

}  // namespace battle
