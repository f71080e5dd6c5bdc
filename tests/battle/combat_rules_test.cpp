// The combat rules: hit and miss, the damage formulas with their result kinds, the floor at 0, and
// the conversion of heroes and enemy definitions into combatants.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/attack_utils.h"
#include "battle_fixture.h"
#include "state/pub_data.h"

namespace battle {
namespace {

using state::ComboEntity;
using state::PubData;
using testing::ScriptedRolls;

// The attacker and target every case starts from: level 10, attack 100 against defence 60, so an
// ordinary physical hit is 40.
ComboEntity Attacker() {
  ComboEntity c;
  c.mrLevel = 10;
  // Against a target without evasion, 100 accuracy is a chance of 100, so no roll from 0 to 99
  // misses.
  c.hit = 100;
  c.mhit = 100;
  c.ak = 100;
  // Less the target's 100 magic defence this leaves a magic base of 100.
  c.mak = 200;
  return c;
}

ComboEntity Target() {
  ComboEntity c;
  c.bk = 60;
  c.mbk = 100;
  c.hp = 1000;
  c.maxhp = 1000;
  return c;
}

// One row of the table: change adjusts fresh copies of the standard pair, and rolls feeds the
// random draws in the order in which the rule asks for them.
struct HitCase {
  const char* name;
  std::function<void(ComboEntity& my, ComboEntity& target)> change;
  // Handed to WAttack as its last argument; 1 selects the arena rules.
  std::int32_t pk;
  // r100, r1000 (instant kill), level roll, r1000 (critical); fewer when the rule stops early.
  std::vector<std::int32_t> rolls;
  AttackResult expected;
};

// The hit chance is accuracy as a share of accuracy plus evasion, in percent, and a roll up to and
// including it hits. So 99 against 1 hits on 99, 50 against 50 misses on 51, and a chance of 0
// still hits on 0. A miss ends the rule at once, which is why those rows script a single roll.
TEST(CombatRules, NormalAttackKindsAndAmounts) {
  // The amounts follow from 100 against 60. Timed changes make it 120 against 50, so 70.
  // Penetration of 500 per mille halves the defence to 30, also 70. A reduction of 250 leaves
  // three quarters of 40, so 30. A critical hit multiplies by 1.8, so 72, and needs a roll
  // strictly below the chance. The rows that refuse an instant kill roll 0 for it, so the target's
  // health or its elite type must be what prevents it.
  const HitCase cases[] = {
      {"ordinary hit: attack minus defence", [](auto&, auto&) {}, 0, {0, 1000, 10, 1000}, {kHit, 40}},
      {"a hit chance of 99 never misses",
       [](auto& m, auto& t) { m.hit = 99, t.miss = 1; },
       0,
       {99, 1000, 10, 1000},
       {kHit, 40}},
      {"50 against 50 misses above 50", [](auto& m, auto& t) { m.hit = 50, t.miss = 50; }, 0, {51}, {kMiss, 0}},
      {"a hit chance of 0 still hits on 0",
       [](auto& m, auto& t) { m.hit = 0, t.miss = 100; },
       0,
       {0, 1000, 10, 1000},
       {kHit, 40}},
      {"a hit chance of 0 misses on 1", [](auto& m, auto& t) { m.hit = 0, t.miss = 100; }, 0, {1}, {kMiss, 0}},
      {"no accuracy and no evasion counts as 0", [](auto& m, auto& t) { m.hit = 0, t.miss = 0; }, 0, {1}, {kMiss, 0}},
      {"attack equal to defence: the level roll",
       [](auto& m, auto&) { m.ak = 60; },
       0,
       {0, 1000, 17, 1000},
       {kHit, 17}},
      {"the timed changes count",
       [](auto& m, auto& t) { m.tmpak = 20, t.tmpbk = -10; },
       0,
       {0, 1000, 10, 1000},
       {kHit, 70}},
      {"penetration lowers the defence", [](auto& m, auto&) { m.nobk = 500; }, 0, {0, 1000, 10, 1000}, {kHit, 70}},
      {"a reduction of 250 per mille", [](auto&, auto& t) { t.diffDamage = 250; }, 0, {0, 1000, 10, 1000}, {kHit, 30}},
      {"a reduction of 1000 floors at 0",
       [](auto&, auto& t) { t.diffDamage = 1000; },
       0,
       {0, 1000, 10, 1000},
       {kHit, 0}},
      {"a reduction above 1000 never heals",
       [](auto&, auto& t) { t.diffDamage = 1500; },
       0,
       {0, 1000, 10, 1000},
       {kHit, 0}},
      {"critical below the chance", [](auto& m, auto&) { m.bob = 600; }, 0, {0, 1000, 10, 599}, {kCritical, 72}},
      {"no critical at the chance", [](auto& m, auto&) { m.bob = 600; }, 0, {0, 1000, 10, 600}, {kHit, 40}},
      {"arena: a plain hit does half", [](auto&, auto&) {}, 1, {0, 1000, 10, 1000}, {kHit, 20}},
      {"arena: a critical hit is not halved",
       [](auto& m, auto&) { m.bob = 600; },
       1,
       {0, 1000, 10, 0},
       {kCritical, 72}},
      {"instant kill below half health",
       [](auto& m, auto& t) { m.enemyMS = 500, t.hp = 499; },
       0,
       {0, 499},
       {kInstantKill, 500}},
      {"no instant kill at exactly half",
       [](auto& m, auto& t) { m.enemyMS = 500, t.hp = 500; },
       0,
       {0, 0, 10, 1000},
       {kHit, 40}},
      {"no instant kill of an elite",
       [](auto& m, auto& t) { m.enemyMS = 500, t.hp = 10, t.eneType = 1; },
       0,
       {0, 0, 10, 1000},
       {kHit, 40}},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // New copies for every row, so no change leaks into the next one.
    ComboEntity my = Attacker(), target = Target();
    c.change(my, target);
    // Has to exist before the attack, which then draws from this script instead of real random
    // numbers.
    ScriptedRolls rolls(c.rolls);
    EXPECT_EQ(AttackUtils::WAttack(my, target, c.pk), c.expected);
    // Rolls left over would mean that the rule stopped earlier than the row says, even if the
    // amount happened to match.
    EXPECT_EQ(rolls.left(), 0u) << "every scripted roll is drawn";
  }
}

TEST(CombatRules, DrawsTheLevelRollFromLevelToTwiceTheLevel) {
  // Level 1 must ask for a roll between 1 and 2, level 10 for one between 10 and 20.
  const std::pair<std::int32_t, std::pair<std::int32_t, std::int32_t>> cases[] = {{1, {1, 2}}, {10, {10, 20}}};
  for (const auto& [level, range] : cases) {
    ComboEntity my = Attacker(), target = Target();
    my.mrLevel = level;
    // With no attack against 60 defence the difference is below zero, so the amount can only come
    // from the level roll.
    my.ak = 0;
    ScriptedRolls rolls({0, 1000, range.first, 1000});
    EXPECT_EQ(AttackUtils::WAttack(my, target, 0).amount, range.first);
    ASSERT_EQ(rolls.ranges.size(), 4u);
    // The script records the bounds of every draw in order: hit, instant kill, level, critical. A
    // draw added or moved in the rule shifts these positions and the rolls of every scripted case.
    EXPECT_EQ(rolls.ranges[0], std::make_pair(0, 100));
    EXPECT_EQ(rolls.ranges[1], std::make_pair(0, 1001));
    EXPECT_EQ(rolls.ranges[2], range);
  }
}

// The kind decides which values count. Physical: 100 less 60, times 1.5, is 60, or 30 when reduced
// by 500 per mille. Magic: 200 less 100, times 1.5, is 150, and 270 with the critical factor of
// 1.8. Support: 200 times 0.8 is 160, with no defence taken off.
TEST(CombatRules, SkillHitsByKind) {
  state::SkillEntity physical;
  physical.seAttr = 1;
  physical.seIsMain = 2;
  // Physical skills take their multiplier from seWHit, magic and support skills from seFHit.
  physical.seWHit = 1.5f;
  state::SkillEntity magic;
  magic.seAttr = 2;
  magic.seIsMain = 2;
  magic.seFHit = 1.5f;
  state::SkillEntity support;
  support.seAttr = 3;
  support.seIsMain = 1;
  support.seFHit = 0.8f;

  struct Case {
    const char* name;
    const state::SkillEntity* skill;
    std::function<void(ComboEntity&, ComboEntity&)> change;
    // Empty for the support skill, which must not draw at all.
    std::vector<std::int32_t> rolls;
    AttackResult expected;
  };
  const Case cases[] = {
      {"physical skill: multiplier on the physical base",
       &physical,
       [](auto&, auto&) {},
       {0, 1000, 10, 1000},
       {kHit, 60}},
      {"physical skill, reduced",
       &physical,
       [](auto&, auto& t) { t.diffDamage = 500; },
       {0, 1000, 10, 1000},
       {kHit, 30}},
      {"magic skill: magic attack over magic defence", &magic, [](auto&, auto&) {}, {0, 1000, 10, 1000}, {kHit, 150}},
      {"magic penetration raises the magic defence",
       &magic,
       [](auto& m, auto&) { m.nombk = 500; },
       {0, 1000, 10, 1000},
       {kHit, 75}},
      {"magic penetration of 1000 floors at 0",
       &magic,
       [](auto& m, auto&) { m.nombk = 1000; },
       {0, 1000, 10, 1000},
       {kHit, 0}},
      {"magic penetration above 1000 never heals",
       &magic,
       [](auto& m, auto&) { m.nombk = 1500; },
       {0, 1000, 10, 1000},
       {kHit, 0}},
      {"skill reduction of 1000 or more floors at 0",
       &magic,
       [](auto&, auto& t) { t.mdiffDamage = 2000; },
       {0, 1000, 10, 1000},
       {kHit, 0}},
      {"magic miss by magic evasion", &magic, [](auto& m, auto& t) { m.mhit = 10, t.mmiss = 90; }, {11}, {kMiss, 0}},
      {"magic critical", &magic, [](auto& m, auto&) { m.mbob = 300; }, {0, 1000, 10, 299}, {kCritical, 270}},
      {"support: magic attack times the multiplier, no roll", &support, [](auto&, auto&) {}, {}, {kHit, 160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComboEntity my = Attacker(), target = Target();
    c.change(my, target);
    ScriptedRolls rolls(c.rolls);
    EXPECT_EQ(AttackUtils::MAttack(my, target, *c.skill, 0), c.expected);
    // Comparing the number of draws made with the number scripted also holds the support skill to
    // none.
    EXPECT_EQ(rolls.ranges.size(), c.rolls.size());
  }
}

TEST(CombatRules, RecoveryRolls) {
  // The rate is per mille of the amount: 100 times 250 over 1000 is 25.
  EXPECT_EQ(AttackUtils::absResExec(100, 250), 25);
  // 49.95 is cut to 49, not rounded up.
  EXPECT_EQ(AttackUtils::missResExec(50, 999), 49);
  // Each call below takes the next roll. Here a roll equal to the chance still comes up, 300
  // against 300, unlike a critical hit, where 600 against 600 does not.
  ScriptedRolls rolls({300, 301, 0});
  EXPECT_TRUE(AttackUtils::doubleAttackExec(300));
  EXPECT_FALSE(AttackUtils::doubleAttackExec(300));
  EXPECT_TRUE(AttackUtils::initFullHpnExec(0)) << "a chance of 0 still comes up on a roll of 0";
}

TEST(CombatRules, SetModelValueAddsToAFloatMemberByName) {
  ComboEntity c;
  c.ak = 10;
  EXPECT_TRUE(AttackUtils::SetModelValue("ak", 5, c));
  EXPECT_EQ(c.ak, 15);
  // An integer member and an unknown name both give false, so a caller can tell that nothing was
  // added.
  EXPECT_FALSE(AttackUtils::SetModelValue("enemyMS", 5, c)) << "an integer member";
  EXPECT_FALSE(AttackUtils::SetModelValue("nothing", 5, c));
}

// ---- Conversions --------------------------------------------------------------------------------

class Conversion : public testing::BattleScene {
 protected:
  // The conversions look skills up in the catalogue, so the data set has to be loaded before any
  // test body runs.
  void SetUp() override {
    BattleScene::SetUp();
    testing::LoadDataSet();
  }
};

TEST_F(Conversion, HeroCapsChanceStatsButNotKillOrFullRage) {
  const auto owned = std::make_shared<state::MeRoleEntity>();
  state::MeRoleEntity& hero = *owned;
  hero.mrNO = "Player001";
  hero.mrName = "战士";
  hero.mrLevel = 30;
  hero.mrPowerLevel = 2;
  state::RoleAttr& a = hero.mrAttr;
  a.hp = 1200;
  // The chance values lie around the cap of 600: 601 just above it, 600 exactly on it and
  // absorbMHp at 10 far below, which must come through unchanged.
  a.bob = 700;
  a.mbob = 601;
  a.nobk = 900;
  a.nombk = 600;
  a.absorbHp = 650;
  a.absorbMHp = 10;
  a.doubleAttack = 1000;
  a.diffDamage = 800;
  a.mdiffDamage = 700;
  a.enemyMS = 900;
  a.fullHPN = 900;
  a.speed = 620;
  a.hpnAdd = 35;
  a.hpnByDamage = 10;
  a.restHp = 30;
  a.rhpn = 20;
  hero.fetterSpeed = 30;
  hero.fetterHitHpn = 5;
  hero.fetterDamaHpn = 3;
  hero.fetterControlTime = 0.5f;
  hero.fetterEffe = 0.2f;

  const ComboEntity c = AttackUtils::ConventPlayEntity(hero);
  EXPECT_EQ(c.mrNO, "Player001");
  EXPECT_EQ(c.mrPowerLevel, 2);
  EXPECT_EQ(c.maxhp, 1200);
  EXPECT_EQ(c.hp, 1200);
  for (float capped : {c.bob, c.mbob, c.nobk, c.nombk, c.absorbHp, c.doubleAttack, c.diffDamage, c.mdiffDamage})
    EXPECT_EQ(capped, 600);
  EXPECT_EQ(c.absorbMHp, 10);
  EXPECT_EQ(c.enemyMS, 900);
  EXPECT_EQ(c.fullHPN, 900);
  // The set bonus is added first and the sum then divided by 1000: 620 plus 30 gives 0.65.
  EXPECT_FLOAT_EQ(c.speed, 0.65f);
  // 35 plus the set bonus of 5; the next value is 10 plus 3 in the same way.
  EXPECT_EQ(c.hpnAdd, 40);
  EXPECT_EQ(c.hpnByDamage, 13);
  // restHp is divided by 1000, while rhpn below keeps its number as it is.
  EXPECT_FLOAT_EQ(c.restHp, 0.03f);
  EXPECT_EQ(c.rhpn, 20);
  EXPECT_EQ(c.currspeed, 0);
  EXPECT_EQ(c.fetterControlTime, 0.5f);
  EXPECT_EQ(c.fetterEffe, 0.2f);
  EXPECT_TRUE(c.skills.empty());
  EXPECT_EQ(c.currSkillsNo, 0);
}

TEST_F(Conversion, HeroSkillsInOrderWithSetBonusesAndWithoutUnknownStrings) {
  const auto owned = std::make_shared<state::MeRoleEntity>();
  state::MeRoleEntity& hero = *owned;
  hero.mrNO = "Player003";
  // Each string is a skill number and a level joined by an underscore. Level 9 of SKILL002 is not
  // in the catalogue and x is no level, so only the first and third survive, in that order.
  hero.skillstr = std::vector<std::string>{"SKILL006_2", "SKILL002_9", "SKILL007_1", "SKILL008_x"};
  // The fields are the skill number, the multiplier bonus, the extra time and the multiplier it
  // applies to: 1 raises seFHit, 0 raises seWHit.
  hero.skillPro.push_back({std::string("SKILL006"), 0.5f, 2, 1});
  hero.skillPro.push_back({std::string("SKILL007"), 0.25f, 1, 0});
  // Noted before the conversion, so that the last check can show that the bonus went into the
  // combatant's own skill and not into the shared catalogue entry.
  const std::int32_t catalogueTime = PubData::GetSkill("SKILL006", 2)->seAttrTime;
  const ComboEntity c = AttackUtils::ConventPlayEntity(hero);
  ASSERT_EQ(c.skills.size(), 2u) << "a level missing from the catalogue and a malformed string are skipped";
  const state::SkillEntity* six = PubData::GetSkill("SKILL006", 2);
  const state::SkillEntity* seven = PubData::GetSkill("SKILL007", 1);
  // Stops here if either entry is absent, since both are dereferenced below.
  ASSERT_TRUE(six && seven);
  EXPECT_EQ(c.skills[0].seNO, "SKILL006");
  EXPECT_EQ(c.skills[0].seLevel, 2);
  EXPECT_EQ(c.skills[0].seAttrTime, catalogueTime + 2);
  EXPECT_FLOAT_EQ(c.skills[0].seFHit, six->seFHit + 0.5f);
  EXPECT_FLOAT_EQ(c.skills[1].seWHit, seven->seWHit + 0.25f);
  EXPECT_FLOAT_EQ(c.skills[1].seFHit, seven->seFHit) << "type 0 raises the physical multiplier";
  EXPECT_EQ(six->seAttrTime, catalogueTime) << "the catalogue stays as it is";
}

TEST_F(Conversion, AdvertLayerCountsOnceInTheCombatantAndNeverInTheStoredTotal) {
  const auto owned = std::make_shared<state::MeRoleEntity>();
  state::MeRoleEntity& hero = *owned;
  hero.mrNO = "Player001";
  hero.mrAttr.ak = 100;
  hero.mrAttr.hp = 1000;
  hero.mrAttr.mbk = 30;
  hero.mrGGAttr.ak = 5;
  hero.mrGGAttr.hp = 50;
  hero.mrGGAttr.mbk = 3;
  hero.mrGGAttr.bob = 99;  // not one of the layer's five values
  const state::RoleAttr stored = hero.mrAttr;
  // One stored hero is converted again for every wave. If the layer were added to the stored
  // values, the second pass would give an attack of 110 instead of 105.
  for (int wave = 1; wave <= 3; ++wave) {
    SCOPED_TRACE(wave);
    const ComboEntity c = AttackUtils::ConventPlayEntity(hero);
    EXPECT_EQ(c.ak, 105);
    EXPECT_EQ(c.hp, 1050);
    EXPECT_EQ(c.mbk, 33);
    // The 99 set in the layer must not arrive, because only five of its values are taken over.
    EXPECT_EQ(c.bob, 0);
    EXPECT_EQ(hero.mrAttr.ak, stored.ak);
    EXPECT_EQ(hero.mrAttr.hp, stored.hp);
  }
  // Set after the loop, so that only the last conversion runs under the arena rule.
  PubData::isPKAttack = true;
  const ComboEntity arena = AttackUtils::ConventPlayEntity(hero);
  EXPECT_EQ(arena.ak, 100) << "the arena leaves the advert layer out";
  EXPECT_EQ(arena.hp, 1000);
}

TEST_F(Conversion, EnemyTakesItsDefinitionAndOneCatalogueSkill) {
  state::EnemyData def;
  def.mrNO = "Enemy007";
  def.mrName = "森林之狼";
  def.mrLevel = 60;
  def.type = 3;
  def.eneType = 1;
  def.hp = 900;
  def.speed = 600;
  // This value and the next lie above the 600 at which a hero's would be capped.
  def.nobk = 800;
  def.bob = 700;
  const ComboEntity c = AttackUtils::ConventEnemyEntity(def);
  EXPECT_EQ(c.maxhp, 900);
  EXPECT_FLOAT_EQ(c.speed, 0.6f);
  EXPECT_EQ(c.nobk, 800) << "enemy values are not capped";
  EXPECT_EQ(c.bob, 700);
  EXPECT_EQ(c.enemyMS, 0) << "an enemy never kills instantly";
  EXPECT_EQ(c.doubleAttack, 0);
  EXPECT_EQ(c.hpn, 0);
  // The test asks for one skill and checks its kind and level, not its number, so any suitable
  // catalogue entry passes.
  ASSERT_EQ(c.skills.size(), 1u);
  EXPECT_NE(c.skills[0].seType, 1) << "a class-3 enemy casts from the magic list";
  EXPECT_EQ(c.skills[0].seLevel, 1) << "level 60 draws level-1 entries";
}

TEST_F(Conversion, EnemyWithoutCandidateSkillsGetsNone) {
  // Empties the list that a type 1 enemy picks from, after the set-up has filled it. Having
  // nothing to choose from must give an enemy without skills, not a failure.
  PubData::skwList.clear();
  state::EnemyData def;
  def.type = 1;
  def.mrLevel = 10;
  EXPECT_TRUE(AttackUtils::ConventEnemyEntity(def).skills.empty());
}

}  // namespace
}  // namespace battle
