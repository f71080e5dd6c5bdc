// The turn scheduler: candidates by gauge, ties, the action lock and its release at 210, and the
// gauge fast-forward.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "battle/turn_scheduler.h"
#include "field_fixture.h"

namespace battle {
namespace {

using state::PubData;

// Fixture for driving TurnScheduler by hand. Gauges are written straight into the fighters, so the
// tests call BuildField before Set, and a call of Step stands for one frame.
class Scheduler : public testing::FieldScene {
 protected:
  // Index i holds the gauge of position i + 1. Values left out are zero, so {} means a side with
  // empty gauges.
  struct Gauges {
    std::array<float, 4> heroes{};
    std::array<float, 4> enemies{};
  };
  // Every fighter stands still (no gain) at the given gauge.
  void Set(const Gauges& g, float speed = 0) {
    // The loop runs to the side's size, so a field of two takes the first two values. A side of
    // more than four would read past the arrays.
    for (const auto& [side, values] : {std::pair{&heroes(), g.heroes}, std::pair{&enemies(), g.enemies}})
      for (std::size_t i = 0; i < side->size(); ++i) {
        Fighter& f = *(*side)[i];
        f.pce.currspeed = values[i];
        f.pce.speed = speed;
        f.pce.tmpSpeed = 0;
        f.pce.isNoAK = false;
        // The death mark is kept twice, on the fighter and on its pce, and the tests write both
        // together. Set also revives, so a test that needs a dead or barred fighter must mark it
        // after this call.
        f.isDead = f.pce.isDeat = false;
      }
  }
};

// The rows share one field. That works because Set rewrites every gauge, speed and flag the rows
// touch before the next row starts.
TEST_F(Scheduler, PicksTheFullestQualifyingGaugeAndTheEnemyOnATie) {
  BuildField();
  struct Case {
    const char* name;
    Gauges gauges;
    std::function<void(Fighter& firstHero)> change;
    bool locked;
    const char* actor;  // "h2" / "e1" / "" for none
    bool released;
  };
  const auto none = [](Fighter&) {};
  const Case cases[] = {
      {"equal heroes: the first in position order", {{120, 120, 0, 0}, {}}, none, false, "h1", false},
      {"a later hero needs a strictly greater gauge", {{120, 130, 0, 0}, {}}, none, false, "h2", false},
      {"hero and enemy equal: the enemy acts", {{150, 0, 0, 0}, {0, 150, 0, 0}}, none, false, "e2", false},
      {"the fuller side acts", {{160, 0, 0, 0}, {150, 0, 0, 0}}, none, false, "h1", false},
      {"below 100 nobody acts", {{99.9f, 0, 0, 0}, {99, 0, 0, 0}}, none, false, "", false},
      {"a barred fighter is never chosen",
       {{300, 0, 0, 0}, {}},
       [](Fighter& h) { h.pce.isNoAK = true; },
       false,
       "",
       false},
      {"a barred fighter does not free the lock",
       {{300, 0, 0, 0}, {}},
       [](Fighter& h) { h.pce.isNoAK = true; },
       true,
       "",
       false},
      {"a dead fighter is never chosen",
       {{300, 120, 0, 0}, {}},
       [](Fighter& h) { h.isDead = h.pce.isDeat = true; },
       false,
       "h2",
       false},
      {"the lock waits below 210", {{209, 0, 0, 0}, {}}, none, true, "", false},
      {"a candidate at 210 frees the lock and acts", {{210, 0, 0, 0}, {}}, none, true, "h1", true},
      {"an enemy at 210 frees it for itself", {{200, 0, 0, 0}, {0, 0, 0, 210}}, none, true, "e4", true},
  };
  // Each row is a single Step. With all speeds at 0 the gauges the scheduler compares are exactly
  // those in the table.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set(c.gauges);
    // Runs after Set, which would otherwise clear the bar or the death mark again.
    c.change(hero(1));
    // The lock is shared static state, and a row with an actor leaves it taken, so every row has
    // to write it.
    PubData::isAttack = c.locked;
    // A new scheduler per row starts its release count again, which lets the check below expect 0
    // or 1 instead of a running total.
    TurnScheduler scheduler;
    engine::Ref<Fighter> ps, es;
    const SchedulerFrame frame = scheduler.Step(heroes(), enemies(), ps, es);
    // Names the actor by side and position, for example "e4" for the fourth enemy, so a failure
    // shows at once who was chosen.
    const std::string actor = !frame.actor ? ""
                                           : (frame.actor->policy().side == FieldSide::Heroes ? "h" : "e") +
                                                 std::to_string(frame.actor->point);
    EXPECT_EQ(actor, c.actor);
    EXPECT_EQ(frame.released, c.released);
    EXPECT_EQ(scheduler.releases(), c.released ? 1 : 0);
    if (frame.actor) {
      EXPECT_TRUE(PubData::isAttack) << "the action holds the lock";
      // The rest above 100 is not carried over: a hero chosen at 210 goes to 0, not to 110.
      EXPECT_EQ(frame.actor->pce.currspeed, 0) << "the gauge empties with the action";
    }
  }
}

TEST_F(Scheduler, ReadsTheGaugeBeforeTheFramesGain) {
  BuildField();
  Set({{99.9f, 0, 0, 0}, {}});
  // Set has put all speeds at 0, so this hero alone gains: 99.9 + 0.5 = 100.4 at the end of the
  // first frame.
  hero(1).pce.speed = 0.5f;
  TurnScheduler scheduler;
  engine::Ref<Fighter> ps, es;
  EXPECT_EQ(scheduler.Step(heroes(), enemies(), ps, es).actor, nullptr);
  EXPECT_FLOAT_EQ(hero(1).pce.currspeed, 100.4f) << "it passed 100 during the frame";
  // The second Step compares the stored 100.4 with the threshold of 100. Had the gain come before
  // the choice, the hero would have acted one frame earlier.
  EXPECT_EQ(scheduler.Step(heroes(), enemies(), ps, es).actor, &hero(1)) << "and is chosen in the next one";
}

TEST_F(Scheduler, DeadGaugesGrowAndSidesEndWhenAllAreDead) {
  BuildField(2, 2);
  Set({{0, 0, 0, 0}, {}}, 0.5f);
  // The kill changes the flags and leaves health alone, so the enemy total of 0 below shows that
  // the dead are left out of the sum, whatever health they hold.
  for (Fighter* f : {&enemy(1), &enemy(2)}) f->isDead = f->pce.isDeat = true;
  TurnScheduler scheduler;
  engine::Ref<Fighter> ps, es;
  const SchedulerFrame frame = scheduler.Step(heroes(), enemies(), ps, es);
  EXPECT_TRUE(frame.enemiesDead);
  EXPECT_FALSE(frame.heroesDead);
  EXPECT_FLOAT_EQ(enemy(1).pce.currspeed, 0.5f);
  // Two living heroes with 1000 health each.
  EXPECT_DOUBLE_EQ(frame.heroHp, 2000);
  EXPECT_DOUBLE_EQ(frame.enemyHp, 0);
  FighterList none;
  EXPECT_TRUE(scheduler.Step(none, enemies(), ps, es).heroesDead) << "an empty side counts as all dead";
}

TEST_F(Scheduler, FastForwardStopsAtTheFirstLivingFullGauge) {
  BuildField();
  Set({}, 0.6f);
  hero(1).pce.speed = 0.5f;
  // Marked dead after Set, which revives. Its speed stays at 0.6, so its gauge would fill with the
  // others if the dead were not skipped.
  enemy(3).isDead = enemy(3).pce.isDeat = true;
  TurnScheduler::FastForward(heroes(), enemies());
  // Passes of +0.6 (+0.5 for the first hero): after 167 passes the second hero is the first living
  // fighter in order with 100 or more; the pass that meets it gives nobody anything.
  float after167 = 0;
  // Added up pass by pass, because the exact comparison below needs the same float rounding as the
  // repeated gains; 167 * 0.6f could differ in the last digits. 166 passes give about 99.6 and 167
  // about 100.2.
  for (int pass = 0; pass < 167; ++pass) after167 += 0.6f;
  EXPECT_EQ(hero(2).pce.currspeed, after167);
  // The slower first hero is at about 83.5 after 167 passes, so it cannot be the one that stops
  // the loop.
  EXPECT_LT(hero(1).pce.currspeed, 100);
  for (int i : {3, 4}) EXPECT_FLOAT_EQ(hero(i).pce.currspeed, hero(2).pce.currspeed);
  EXPECT_FLOAT_EQ(enemy(1).pce.currspeed, hero(2).pce.currspeed);
  EXPECT_EQ(enemy(3).pce.currspeed, 0) << "the dead are skipped";
}

// With nobody able to reach 100, a loop that waits for a full gauge would never return. The gains
// of the living are 0, 0.6 - 0.6 = 0 and 0.6 - 1 = -0.4.
TEST_F(Scheduler, FastForwardEndsWhenNoLivingFighterGains) {
  BuildField();
  struct Case {
    const char* name;
    float speed, tmpSpeed;
  };
  for (const Case c : {Case{"no speed", 0, 0}, Case{"frozen", 0.6f, -0.6f}, Case{"slowed below nothing", 0.6f, -1}}) {
    SCOPED_TRACE(c.name);
    Set({{50, 0, 0, 0}, {}});
    for (const FighterList* side : {&heroes(), &enemies()})
      for (const auto& f : *side) {
        f->pce.speed = c.speed;
        f->pce.tmpSpeed = c.tmpSpeed;
      }
    // A dead fighter that would still gain changes nothing.
    enemy(1).isDead = enemy(1).pce.isDeat = true;
    // Without the slow this enemy would gain 0.6 a pass in the last two rows, so a check for
    // progress that counted the dead would keep the loop running.
    enemy(1).pce.tmpSpeed = 0;
    TurnScheduler::FastForward(heroes(), enemies());
    // At most 50 and not exactly 50, since a negative gain may lower the gauge before the loop
    // ends.
    EXPECT_LE(hero(1).pce.currspeed, 50);
    EXPECT_EQ(enemy(1).pce.currspeed, 0);
  }
}

}  // namespace
}  // namespace battle
