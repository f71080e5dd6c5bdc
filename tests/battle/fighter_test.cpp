// The fighter core: target walks, the normal attack and what it leaves on both fighters (health,
// rage, tallies, texts, banners), heals, skills by rage, the double attack, the dash, and the
// animation waits against hits and death.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "field_fixture.h"

namespace battle {
namespace {

using state::PubData;
using testing::ScriptedRolls;

// Lets single fighters act through DoAttack on a field of four against four whose own frame step
// is off, so nobody acts unless the test says so. Reset gives a fighter its values and a fresh
// tally, ScriptedRolls supplies the random draws in the order they are taken, and DoAttack then
// changes health, rage and tallies at once. Animations, the dash, the removal of the dead and the
// release of the PubData::isAttack lock take frames, so tests call Run before they check those.
class FighterCore : public testing::FieldScene {
 protected:
  void SetUp() override {
    FieldScene::SetUp();
    BuildField();
  }
  // A text that is gone reads as "?", so the comparison fails instead of reading through an empty
  // reference.
  std::string Text(const engine::Ref<engine::ui::Text>& t) { return t ? t->text : "?"; }
};

// An odd attacker takes the first living foe. An even one tries position 2, then 1, then 4, and 3
// last.
TEST_F(FighterCore, TargetByBattlePosition) {
  struct Case {
    const char* name;
    int attacker;
    std::vector<bool> alive;  // the foes' list, position 1 first
    int target;               // position, 0 for none
  };
  const Case cases[] = {
      {"odd: the first living", 1, {true, true, true, true}, 1},
      {"odd: past the dead", 3, {false, true, true, true}, 2},
      {"even: position 2", 2, {true, true, true, true}, 2},
      {"even: 2 dead, 1 alive", 2, {true, false, true, true}, 1},
      {"even: 1 and 2 dead, four foes: position 4 even though 3 lives", 4, {false, false, true, true}, 4},
      {"even: 1, 2 and 4 dead: position 3", 2, {false, false, true, false}, 3},
      {"even: three foes, 1 and 2 dead: position 3", 2, {false, false, true}, 3},
      {"even: 2 dead, 1 dead, 4 alive, three foes listed", 4, {false, false, true}, 3},
      {"nobody alive", 1, {false, false, false, false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FighterList foes;
    for (std::size_t i = 0; i < c.alive.size(); ++i) {
      Fighter& f = enemy(static_cast<int>(i) + 1);
      // Only the flag is set, so the figures stay on the field and the next case can bring the
      // same enemies back to life.
      f.pce.isDeat = !c.alive[i];
      foes.emplace_back(&f);
    }
    // PositionTarget gives a list index, with -1 for no target, so adding 1 yields the position or
    // 0.
    EXPECT_EQ(PositionTarget(c.attacker, foes) + 1, c.target);
  }
}

TEST_F(FighterCore, NormalAttackOutcomes) {
  struct Case {
    const char* name;
    std::function<void(state::ComboEntity& hero, state::ComboEntity& foe)> change;
    std::vector<std::int32_t> rolls;
    // A plain hit deals 100 - 60 = 40, gives the target 10 rage and the attacker 35. In the dodge
    // row the target goes 50 - 5 - 3 + 10 = 52 and the attacker gets 35 + 3 = 38. A critical hit
    // deals 40 * 1.8 = 72, and an instant kill deals the health left plus 1, 400 + 1 = 401.
    float foeHp, foeRage, heroRage, dealt, taken;
    const char* foeText;   // the plain floating text of the foe
    const char* critText;  // its critical text
    std::optional<std::pair<const char*, const char*>> banner;
  };
  const Case cases[] = {
      {"a hit", [](auto&, auto&) {}, {}, 960, 10, 35, 40, 40, "-40", "", std::nullopt},
      {"a dodged attack still costs the target rage and gives it the rage of a hit",
       [](auto& h, auto& f) { h.subhpn = 5, h.absorbHpn = 3, h.hit = 0, f.hpn = 50; },
       {1},
       1000,
       52,
       38,
       0,
       0,
       "miss",
       "",
       std::nullopt},
      {"a critical hit",
       [](auto& h, auto&) { h.bob = 600; },
       {0, 0, 10, 599},
       928,
       10,
       35,
       72,
       72,
       "",
       "-72",
       std::make_pair("暴", "击")},
      {"rage drained from the target",
       [](auto& h, auto& f) { h.absorbHpn = 20, f.hpn = 30; },
       {},
       960,
       20,
       55,
       40,
       40,
       "-40",
       "",
       std::nullopt},
      // Last: it kills the enemy.
      {"an instant kill",
       [](auto& h, auto& f) { h.enemyMS = 500, f.hp = 400; },
       {0, 499},
       0,
       0,
       35,
       401,
       401,
       "",
       "-401",
       std::make_pair("秒", "杀")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto h = testing::Plain("Player001", 1), f = testing::Plain("Enemy001", 1);
    c.change(h, f);
    // Reset also replaces the tally, so dealt and taken count this case alone.
    Reset(hero(1), h);
    Reset(enemy(1), f);
    ScriptedRolls rolls(c.rolls);
    hero(1).DoAttack(heroes(), enemies());
    EXPECT_FLOAT_EQ(enemy(1).pce.hp, c.foeHp);
    // The rage of a killed foe is left open; the 0 in that row is not compared.
    if (c.foeHp > 0) {
      EXPECT_FLOAT_EQ(enemy(1).pce.hpn, c.foeRage);
    }
    EXPECT_FLOAT_EQ(hero(1).pce.hpn, c.heroRage);
    EXPECT_EQ(hero(1).pce.currspeed, 0);
    EXPECT_EQ(tally(hero(1)).attack, c.dealt);
    EXPECT_EQ(tally(enemy(1)).hit, c.taken);
    if (*c.foeText) {
      EXPECT_EQ(Text(enemy(1).playTxt), c.foeText);
    }
    if (*c.critText) {
      EXPECT_EQ(Text(enemy(1).bobTxt), c.critText);
    }
    if (c.banner) {
      EXPECT_EQ(Text(hero(1).stxt1), c.banner->first);
      EXPECT_EQ(Text(hero(1).stxt2), c.banner->second);
    }
    EXPECT_EQ(enemy(1).isDead, c.foeHp <= 0);
    // Lets the animations finish before the next case binds the same fighters again. The checks
    // come first because the figure of a killed enemy is gone afterwards.
    Run(40);
  }
}

TEST_F(FighterCore, EvadingHeroRegainsHealthAndTheTallyBooksTheWholeHeal) {
  auto h = testing::Plain("Player001", 1);
  h.missResHp = 100;
  h.miss = 1000;
  Reset(hero(1), h);
  // Lowered only after Reset, which takes the health it is given as the health at spawn; passing
  // 950 to it would leave nothing to regain.
  hero(1).pce.hp = 950;
  ScriptedRolls rolls({99});
  enemy(1).DoAttack(enemies(), heroes());
  // 100 per mille of 950 is 95, of which only 50 fit under the health at spawn.
  EXPECT_EQ(hero(1).pce.hp, 1000);
  EXPECT_EQ(tally(hero(1)).rehp, 95);
  EXPECT_EQ(Text(hero(1).retHpTxt), "+95");
  EXPECT_EQ(hero(1).card.pplayerSliderH->value(), 1000);

  // An evading enemy regains nothing.
  auto f = testing::Plain("Enemy001", 1);
  // The same values as the hero had, so the side alone makes the difference.
  f.missResHp = 100;
  f.miss = 1000;
  Reset(enemy(1), f);
  enemy(1).pce.hp = 950;
  ScriptedRolls again({99});
  hero(1).DoAttack(heroes(), enemies());
  EXPECT_EQ(enemy(1).pce.hp, 950);
}

TEST_F(FighterCore, LifeStealHealsWithinTheSpawnHealth) {
  auto h = testing::Plain("Player001", 1);
  h.absorbHp = 500;
  Reset(hero(1), h);
  // 10 below the health at spawn, so of the 20 stolen only half fits while the tally books all of
  // it.
  hero(1).pce.hp = 990;
  ScriptedRolls rolls;
  hero(1).DoAttack(heroes(), enemies());
  EXPECT_EQ(hero(1).pce.hp, 1000);
  EXPECT_EQ(tally(hero(1)).rehp, 20) << "half of the 40 dealt";
  EXPECT_EQ(hero(1).card.SliderHTxt->text, "1000 / 1000");
  EXPECT_EQ(hero(1).sliderH->value(), hero(1).sliderH->maxValue()) << "the figure's bar, 3 above, fills too";
}

TEST_F(FighterCore, RageDecidesBetweenSkillAndNormalAttack) {
  struct Case {
    const char* name;
    float rage;
    // The skill is cast when rage plus jsHPN reaches 100: 90 + 10 does, 89 + 10 does not. A normal
    // attack adds 35 to the rage, 89 + 35 = 124, and 150 + 35 = 185 shows that 100 is no upper
    // limit.
    std::int32_t jsHPN;
    bool silenced, hasSkill;
    const char* state;
    float rageAfter;
  };
  const Case cases[] = {
      {"exactly the skill's rage", 90, 10, false, true, "pmattack", 25},
      {"just below", 89, 10, false, true, "pattack", 124},
      {"silenced however full", 150, 0, true, true, "pattack", 185},
      {"no skill to cast", 100, 0, false, false, "pattack", 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto h = testing::Plain("Player001", 1);
    h.hpn = c.rage;
    h.rhpn = 25;
    h.jsHPN = c.jsHPN;
    h.isNoSkill = c.silenced;
    if (c.hasSkill) h.skills = {Skill("SKILL002", 1, 2, 1)};
    Reset(hero(1), h);
    ScriptedRolls rolls;
    hero(1).DoAttack(heroes(), enemies());
    EXPECT_EQ(animState(hero(1)), c.state);
    EXPECT_FLOAT_EQ(hero(1).pce.hpn, c.rageAfter) << "after a skill the rage is rhpn";
    Run(40);
    EXPECT_FALSE(hero(1).actionPending());
  }
}

TEST_F(FighterCore, AttackEndFreesTheLockAndMayRollADoubleAttack) {
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second);
    auto h = testing::Plain("Player001", 1);
    h.doubleAttack = 300;
    Reset(hero(1), h);
    // Taken by hand, because the panel's frame step is off.
    PubData::isAttack = true;
    // The hit's four draws, then the double attack's.
    ScriptedRolls rolls({0, 1000, 10, 1000, second ? 300 : 301});
    hero(1).DoAttack(heroes(), enemies());
    Run(5);
    EXPECT_TRUE(PubData::isAttack) << "the lock waits for the attack animation";
    Run(20);
    EXPECT_FALSE(PubData::isAttack);
    // The second attack is a head start, not an immediate strike: the gauge restarts at 500
    // instead of 0.
    EXPECT_EQ(hero(1).pce.currspeed, second ? 500 : 0);
    EXPECT_EQ(Text(hero(1).stxt1), second ? "连" : "");
  }
}

TEST_F(FighterCore, DashToTheTargetAndBack) {
  // BuildField switches the dash off, so it has to be switched on after it.
  PubData::playerEntity->attackMove = 1;
  // Both places are read before the attack, while the fighters still stand at home.
  const engine::Vec3 home = hero(1).gameObject()->position();
  const engine::Vec3 target = enemy(1).gameObject()->position();
  ScriptedRolls rolls;
  hero(1).DoAttack(heroes(), enemies());
  // Four frames bring the attacker to its target but not yet back; it stops half a field unit
  // short, on its own side.
  Run(4);
  EXPECT_FLOAT_EQ(hero(1).gameObject()->position().x, target.x - 0.5f * kFieldUnit);
  Run(30);
  EXPECT_FLOAT_EQ(hero(1).gameObject()->position().x, home.x);
  // An enemy dashes to the other side of its target.
  const engine::Vec3 enemyHome = enemy(2).gameObject()->position();
  enemy(2).DoAttack(enemies(), heroes());
  Run(4);
  // Enemy 2 is even and position 2 lives, so its target is hero 2.
  EXPECT_FLOAT_EQ(enemy(2).gameObject()->position().x, hero(2).gameObject()->position().x + 0.5f * kFieldUnit);
  Run(30);
  EXPECT_FLOAT_EQ(enemy(2).gameObject()->position().x, enemyHome.x);
}

TEST_F(FighterCore, AHitNeverInterruptsTheWaitForTheOwnAttack) {
  ScriptedRolls rolls;
  PubData::isAttack = true;
  hero(1).DoAttack(heroes(), enemies());
  Run(3);
  // The strike below proves something only if it falls inside the wait.
  ASSERT_TRUE(hero(1).actionPending());
  // An enemy freed by the release rule strikes the attacking hero.
  enemy(1).DoAttack(enemies(), heroes());
  Run(1);
  EXPECT_EQ(animState(hero(1)), "pattack");
  Run(20);
  EXPECT_FALSE(hero(1).actionPending());
  EXPECT_FALSE(PubData::isAttack) << "the attack's end came";
  // Not attacking, a hit plays.
  enemy(1).DoAttack(enemies(), heroes());
  EXPECT_EQ(animState(hero(1)), "phit");
}

TEST_F(FighterCore, DeathWinsOverHitsAndEndsTheFighter) {
  auto f = testing::Plain("Enemy001", 1);
  // Less than the 40 of a plain hit, so one attack kills.
  f.hp = 30;
  Reset(enemy(1), f);
  // The enemy is in its own attack when the hero kills it: the lock it held goes with it.
  PubData::isAttack = true;
  enemy(1).DoAttack(enemies(), heroes());
  ASSERT_TRUE(enemy(1).actionPending());
  ScriptedRolls rolls;
  hero(1).DoAttack(heroes(), enemies());
  EXPECT_TRUE(enemy(1).isDead);
  EXPECT_TRUE(enemy(1).pce.isDeat);
  EXPECT_FALSE(enemy(1).actionPending());
  // Death frees the lock at once, before a frame has run; waiting for the attack animation would
  // leave it held, since death ends that wait.
  EXPECT_FALSE(PubData::isAttack);
  Run(1);
  EXPECT_EQ(animState(enemy(1)), "edeat");
  // The reference turns empty when the fighter is destroyed, which lets the test see the removal
  // without touching a dead object.
  engine::Ref<Fighter> dying(&enemy(1));
  dying->PlayHit("ehit");
  Run(1);
  EXPECT_EQ(dying->playerAnimator->currentState(), "edeat");
  Run(40);
  EXPECT_FALSE(dying) << "the figure goes once its death has played";
  // The place in the list is emptied, not erased, so the others keep their positions. Hero 1 then
  // skips it and hits enemy 2, 1000 - 40 = 960.
  EXPECT_EQ(attack().eneScs[0].get(), nullptr);
  // Nothing acts on it afterwards.
  hero(1).DoAttack(heroes(), enemies());
  EXPECT_FLOAT_EQ(enemy(2).pce.hp, 960);
}

TEST_F(FighterCore, AWaitEndsWithItsFighterAndNeverFreesTheNextWavesLock) {
  ScriptedRolls rolls;
  hero(1).DoAttack(heroes(), enemies());
  ASSERT_TRUE(hero(1).actionPending());
  engine::Ref<Fighter> old(&hero(1));
  // The next wave clears the field while the attack animation still plays, and its first action
  // takes the lock.
  attack().Attack();
  Run(1);
  ASSERT_FALSE(old);
  PubData::isAttack = true;
  // Longer than the old attack would have needed to end, so a wait that outlived its fighter would
  // have released the lock by now.
  Run(30);
  EXPECT_TRUE(PubData::isAttack) << "the old attack's end must not free the new action's lock";
}

TEST_F(FighterCore, NegativeDamageNeverHealsNorCounts) {
  // The -50 is taken as 0: the text still appears, as "-0", and neither health nor the tally
  // moves.
  enemy(1).ReceiveDamage(-50, false, true, "", 0);
  EXPECT_EQ(enemy(1).pce.hp, 1000);
  EXPECT_EQ(tally(enemy(1)).hit, 0);
  EXPECT_EQ(Text(enemy(1).playTxt), "-0");
  // UpdateHp is called directly, so it has to refuse a negative amount itself and can't rely on
  // ReceiveDamage.
  hero(1).UpdateHp(-20);
  EXPECT_EQ(hero(1).pce.hp, 1000);
}

}  // namespace
}  // namespace battle
