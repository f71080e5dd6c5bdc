// Status effects: the code table's changes, the icon's ticks, booking and expiry, and what happens
// to an icon when its fighter dies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/turn_scheduler.h"
#include "field_fixture.h"

namespace battle {
namespace {

using state::ComboEntity;
using state::PubData;
using state::SkillEntity;
using testing::ScriptedRolls;

// The lookup is exact: an empty code, an unknown one and a known one in capitals all give an empty
// name.
TEST(StatusTable, NamesOfTheCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"bd", "冰冻"}, {"xm", "邪魅"},     {"pj", "破甲"}, {"tq", "铜墙铁壁"}, {"zd", "中毒"},
      {"bw", "濒亡"}, {"zg", "战鼓擂"},   {"tt", "图腾"}, {"pd", "普度众生"}, {"qy", "契约"},
      {"zy", "镇压"}, {"yz", "压制"},     {"zx", "窒息"}, {"wf", "万法归宗"}, {"cd", "颤抖"},
      {"hc", "回春"}, {"qs", "起死回生"}, {"zs", "灼烧"}, {"ql", "麒麟臂"},   {"qm", "奇门遁甲"},
      {"cm", "沉默"}, {"jg", "禁锢"},     {"", ""},       {"xx", ""},         {"BD", ""},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(AttackUtils::GetStateNameByAttr(code), name) << code;
  // Puts the lookup behind the hook in PubData, so that a caller of the hook gets the same name as
  // a direct call.
  AttackUtils::InstallStateNames();
  EXPECT_EQ(PubData::stateNameByAttrHook("zy"), "镇压") << "the skill texts get the names";
}

// Every value differs from the others, so a change computed from the wrong one gives a wrong
// amount and does not pass by chance.
ComboEntity Sample() {
  ComboEntity c;
  c.speed = 0.6f;
  c.ak = 100;
  c.mak = 200;
  c.bk = 300;
  c.mbk = 400;
  c.bob = 50;
  c.mbob = 60;
  c.hp = 500;
  c.maxhp = 1000;
  return c;
}

// A start change takes value x seAttrXHit + seAttrXVal from the twin: for xm the magic attack of
// 200 gives 200 x 0.5 + 10 = 110, so tmpmak becomes -110. Codes with no twin here, such as zd and
// zs, leave all these values alone.
TEST(StatusTable, StartAndEndChangesOfEachCode) {
  SkillEntity skill;
  skill.seAttrXHit = 0.5f;
  skill.seAttrXVal = 10;
  struct Case {
    const char* code;
    // A pointer to a member lets one loop check every code, whichever field it changes.
    float ComboEntity::*twin;  // nullptr: no value changes
    float start;               // the twin after the start change
  };
  const Case cases[] = {
      {"bd", &ComboEntity::tmpSpeed, -10.3f},
      {"xm", &ComboEntity::tmpmak, -110},
      {"pj", &ComboEntity::tmpbk, -160},
      {"bw", &ComboEntity::tmpmbob, -40},
      {"yz", &ComboEntity::tmpak, -60},
      {"zx", &ComboEntity::tmpbob, -35},
      {"cd", &ComboEntity::tmpmbk, -210},
      {"tq", nullptr, 0},
      {"zd", nullptr, 0},
      {"zg", nullptr, 0},
      {"zs", nullptr, 0},
      {"xx", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    skill.seFAttr = std::string(c.code);
    ComboEntity ce = Sample();
    AttackUtils::SubActiveAttrStart(ce, skill);
    // All seven twins are looked at for every code, so a change that lands on a second field is
    // noticed as well.
    for (float ComboEntity::*twin :
         {&ComboEntity::tmpSpeed, &ComboEntity::tmpmak, &ComboEntity::tmpbk, &ComboEntity::tmpmbob, &ComboEntity::tmpak,
          &ComboEntity::tmpbob, &ComboEntity::tmpmbk})
      EXPECT_FLOAT_EQ(ce.*twin, twin == c.twin ? c.start : 0);
    AttackUtils::SubActiveAttrEnd(ce, skill);
    if (c.twin) {
      // Compared with a tolerance, since taking and giving back fractions in float may not return
      // to exactly 0.
      EXPECT_NEAR(ce.*(c.twin), 0, 1e-4) << "the end gives back what the start took";
    }
    EXPECT_FALSE(ce.isNoAK || ce.isNoSkill || ce.isNoAttr);
  }
  // These three codes set a flag in place of an amount, and the end change clears it again.
  const std::pair<const char*, bool ComboEntity::*> flags[] = {
      {"zy", &ComboEntity::isNoAK}, {"cm", &ComboEntity::isNoSkill}, {"jg", &ComboEntity::isNoAttr}};
  for (const auto& [code, flag] : flags) {
    skill.seFAttr = std::string(code);
    ComboEntity ce = Sample();
    AttackUtils::SubActiveAttrStart(ce, skill);
    EXPECT_TRUE(ce.*flag) << code;
    AttackUtils::SubActiveAttrEnd(ce, skill);
    EXPECT_FALSE(ce.*flag) << code;
  }
}

// The Add calls use the same formula as the Sub calls with the sign turned round: ql raises the
// speed by 0.6 x 0.5 + 10 = 10.3 where bd lowers it by that much.
TEST(StatusTable, OwnSideCounterparts) {
  SkillEntity skill;
  skill.seAttrXHit = 0.5f;
  skill.seAttrXVal = 10;
  struct Case {
    const char* code;
    float ComboEntity::*twin;
    float start;
  };
  // tq and zg, which did nothing through the Sub calls, do change a value here, so the same code
  // depends on which pair of calls it goes through.
  const Case cases[] = {{"tq", &ComboEntity::tmpbk, 160},  {"zg", &ComboEntity::tmpak, 60},
                        {"tt", &ComboEntity::tmpbob, 35},  {"qy", &ComboEntity::tmpmbob, 40},
                        {"wf", &ComboEntity::tmpmak, 110}, {"ql", &ComboEntity::tmpSpeed, 10.3f},
                        {"qm", &ComboEntity::tmpmbk, 210}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    skill.seFAttr = std::string(c.code);
    ComboEntity ce = Sample();
    AttackUtils::AddActiveAttrStart(ce, skill);
    EXPECT_FLOAT_EQ(ce.*(c.twin), c.start);
    AttackUtils::AddActiveAttrEnd(ce, skill);
    EXPECT_NEAR(ce.*(c.twin), 0, 1e-4);
  }
  for (const char* heal : {"pd", "hc", "qs"}) {
    skill.seFAttr = std::string(heal);
    ComboEntity ce = Sample();
    // Marked dead so that the loop can tell qs, which clears the mark, from pd and hc, which heal
    // and leave it.
    ce.isDeat = true;
    AttackUtils::AddActiveAttrStart(ce, skill);
    // 500 + 1000 x 0.5 + 10 = 1010: the share is taken from maxhp, and this step does not hold the
    // result down to the maximum of 1000.
    EXPECT_EQ(ce.hp, 1010) << heal;
    EXPECT_EQ(ce.isDeat, std::string(heal) != "qs") << "only qs brings the dead back";
  }
}

// Fixture with a known hit of 100 for hero 1, so that every tick and total in these tests can be
// worked out from the skill's share alone.
class StatusEffects : public testing::FieldScene {
 protected:
  // The base scene must exist before the field is built, and the field before a fighter can be
  // changed. Tests of this fixture start with both sides in place.
  void SetUp() override {
    FieldScene::SetUp();
    BuildField();
    // Hits of exactly 100: attack 160 against defence 60, multiplier 1.
    hero(1).pce.ak = 160;
  }
  // Casts the skill at full rage: the hero on enemy 1, an enemy on hero 1.
  void Cast(Fighter& caster, const SkillEntity& skill) {
    // The list is replaced at every cast, so one fighter can cast different skills in turn within
    // a test.
    caster.pce.skills = {skill};
    caster.pce.currSkillsNo = 0;
    caster.pce.hpn = 100;
    const bool hero = caster.policy().side == FieldSide::Heroes;
    caster.DoAttack(hero ? heroes() : enemies(), hero ? enemies() : heroes());
  }
};

// An effect is booked for the caster in full when it is applied, while the victim's health and its
// own tally follow the ticks.
TEST_F(StatusEffects, TicksOncePerSecondAndIsBookedWhenApplied) {
  ScriptedRolls rolls;
  Cast(hero(1), Skill("SKILL006", 1, 2, 1, "zs", 3, 0.2f));
  ASSERT_EQ(icons(enemy(1)).size(), 1u);
  StateImg& icon = *icons(enemy(1))[0];
  // A tick is the skill's share of the damage dealt: 0.2 x 100.
  EXPECT_EQ(icon.xhit, 20);
  EXPECT_EQ(icon.count->text, "3");
  EXPECT_EQ(icon.image->sprite, "SkillsImg/SKILL006");
  EXPECT_EQ(enemy(1).stateTxt->text, "灼烧");
  // 100 + 3 x 20, before a single tick has run.
  EXPECT_EQ(tally(hero(1)).attack, 160) << "the hit and the 60 the effect will deal";
  EXPECT_EQ(enemy(1).pce.hp, 900);
  std::vector<float> hp;
  for (int second = 0; second < 4; ++second) {
    // The first tick comes after 51 frames and the later ones 50 apart, so each entry is read just
    // after its tick.
    Run(second == 0 ? 51 : 50);
    hp.push_back(enemy(1).pce.hp);
  }
  // The fourth second is there to show that nothing follows the third tick.
  EXPECT_EQ(hp, (std::vector<float>{880, 860, 840, 840}));
  EXPECT_EQ(tally(enemy(1)).hit, 160);
  EXPECT_TRUE(icons(enemy(1)).empty()) << "gone after its last tick";
}

TEST_F(StatusEffects, ZeroSecondsExpiresAtOnceWithoutDamage) {
  ScriptedRolls rolls;
  Cast(hero(1), Skill("SKILL006", 1, 2, 1, "yz", 0, 0.1f));
  EXPECT_FLOAT_EQ(enemy(1).pce.tmpak, -10) << "yz lowers the attack by a tenth";
  // A single frame is enough: the icon goes and gives the attack back. A tick would have taken 0.1
  // x 100 = 10 from the 900.
  Run(1);
  EXPECT_TRUE(icons(enemy(1)).empty());
  EXPECT_EQ(enemy(1).pce.hp, 900);
  EXPECT_NEAR(enemy(1).pce.tmpak, 0, 1e-4);
}

TEST_F(StatusEffects, AnUnknownCodeShowsNoNameChangesNothingAndStillTicks) {
  ScriptedRolls rolls;
  // A copy from before the cast, so the checks do not depend on the values the field was built
  // with.
  const ComboEntity before = enemy(1).pce;
  Cast(hero(1), Skill("SKILL006", 1, 2, 1, "xx", 1, 0.2f));
  EXPECT_EQ(enemy(1).stateTxt->text, "");
  EXPECT_EQ(enemy(1).pce.tmpak, before.tmpak);
  EXPECT_EQ(enemy(1).pce.tmpSpeed, before.tmpSpeed);
  Run(52);
  // The hit of 100 and one tick of 20. The damage comes from the skill's share and seconds, and
  // the code only decides the name and the change of values.
  EXPECT_EQ(enemy(1).pce.hp, 880);
}

TEST_F(StatusEffects, AMissStillAppliesTheEffectWhichThenDealsNothing) {
  // A scripted roll of 99, with hit at 0 and the target's miss at 10, makes the attack miss.
  ScriptedRolls rolls({99});
  hero(1).pce.hit = 0;
  enemy(1).pce.miss = 10;
  Cast(hero(1), Skill("SKILL014", 1, 2, 1, "yz", 2, 0.1f));
  EXPECT_EQ(enemy(1).playTxt->text, "MISS");
  ASSERT_EQ(icons(enemy(1)).size(), 1u);
  // A tick is a share of the damage dealt, and a miss dealt none. The lowered attack is a share of
  // the target's own attack, so it applies all the same.
  EXPECT_EQ(icons(enemy(1))[0]->xhit, 0);
  EXPECT_FLOAT_EQ(enemy(1).pce.tmpak, -10);
  // Two seconds are about 100 frames; the rest is margin for the icon to go.
  Run(110);
  EXPECT_EQ(enemy(1).pce.hp, 1000);
  EXPECT_NEAR(enemy(1).pce.tmpak, 0, 1e-4);
}

// Both icons come from the same skill number, so removal by number or by position in the list
// could take the wrong one. Comparing pointers shows which icon is left.
TEST_F(StatusEffects, AnExpiringIconRemovesOnlyItself) {
  ScriptedRolls rolls;
  Cast(hero(1), Skill("SKILL006", 1, 2, 1, "zs", 3, 0.2f));
  Cast(hero(1), Skill("SKILL006", 1, 2, 1, "zs", 1, 0.2f));
  ASSERT_EQ(icons(enemy(1)).size(), 2u);
  StateImg* older = icons(enemy(1))[0];
  Run(52);
  ASSERT_EQ(icons(enemy(1)).size(), 1u) << "the one-second effect ended";
  EXPECT_EQ(icons(enemy(1))[0], older) << "the older effect of the same skill stays";
  // 152 frames in all, just past the third tick of the older icon.
  Run(100);
  EXPECT_TRUE(icons(enemy(1)).empty());
  // Two hits of 100, three ticks of the older icon and one of the newer: both effects ran side by
  // side in full.
  EXPECT_EQ(enemy(1).pce.hp, 1000 - 200 - 3 * 20 - 20);
}

TEST_F(StatusEffects, AnEndChangeOnlyFollowsAStartChange) {
  ScriptedRolls rolls;
  // Silenced for three seconds by a damage skill...
  Cast(hero(1), Skill("SKILL019", 1, 2, 1, "cm", 3, 0.05f));
  ASSERT_TRUE(enemy(1).pce.isNoSkill);
  // ...and carrying a one-second icon of the same code that started nothing.
  enemy(1).addState(Skill("SKILL090", 1, 1, 3, "cm", 1), 0, 0, 0);
  Run(52);
  EXPECT_EQ(icons(enemy(1)).size(), 1u);
  // Both icons carry cm. If the shorter one made the end change by its code alone, the silence
  // would be lifted two seconds too early.
  EXPECT_TRUE(enemy(1).pce.isNoSkill) << "the icon that started nothing ends nothing";
  Run(100);
  EXPECT_FALSE(enemy(1).pce.isNoSkill);
}

TEST_F(StatusEffects, IconsStopWhenTheirFighterDiesAndGoWithIt) {
  ScriptedRolls rolls;
  enemy(1).pce.ak = 200;
  Cast(enemy(1), Skill("SKILL006", 1, 2, 1, "zs", 3, 0.2f));
  ASSERT_EQ(icons(hero(1)).size(), 1u) << "a hero's icons stand on its card";
  // A Ref turns false once its object is destroyed, so it can be asked at the end, when a plain
  // pointer could no longer be used.
  engine::Ref<StateImg> icon(icons(hero(1))[0]);
  EXPECT_EQ(icon->gameObject()->parent(), hero(1).card.statePanel.get());
  // Dead before the first tick, and still on the field when it would come.
  Run(40);
  const std::string key = hero(1).TallyKey();
  // Far more than the 1000 health the hero has at most, so it dies here with the icon still
  // counting. The tally is read after this blow, so any later rise could only come from a tick.
  hero(1).ReceiveDamage(5000, false, true, "", 0);
  ASSERT_TRUE(hero(1).isDead);
  const float taken = PubData::restAttack->at(key).hit;
  // 55 frames since the cast, past the 51 at which the first tick falls due.
  Run(15);
  // The figure must still stand for the next check to mean anything; otherwise the tick could be
  // absent just because the icon was already gone.
  ASSERT_TRUE(attack().playScs[0]);
  EXPECT_EQ(PubData::restAttack->at(key).hit, taken) << "no tick on a dead fighter";
  Run(30);
  EXPECT_FALSE(attack().playScs[0]) << "the figure went after its death";
  EXPECT_FALSE(icon) << "and its icon with it";
}

// Suppression bars a fighter both from being chosen and from freeing the lock, however full its
// gauge is.
TEST_F(StatusEffects, SuppressedFighterIsPassedOverUntilTheEffectEnds) {
  ScriptedRolls rolls;
  Cast(hero(1), Skill("SKILL013", 1, 2, 1, "zy", 1, 0.05f));
  ASSERT_TRUE(enemy(1).pce.isNoAK);
  for (const FighterList* side : {&heroes(), &enemies()})
    for (const auto& f : *side) f->pce.speed = 0;
  // Well above the 210 that frees the lock, so isNoAK is the one thing holding this enemy back.
  // All speeds are 0, so no other fighter fills up in the meantime.
  enemy(1).pce.currspeed = 300;
  PubData::isAttack = true;
  TurnScheduler scheduler;
  engine::Ref<Fighter> ps, es;
  EXPECT_EQ(scheduler.Step(heroes(), enemies(), ps, es).actor, nullptr) << "not chosen, no release";
  EXPECT_EQ(scheduler.releases(), 0);
  // Just enough for the one-second effect to run out and clear the flag.
  Run(51);
  ASSERT_FALSE(enemy(1).pce.isNoAK);
  // The lock is still held from before, so acting here also means that the waiting 300 has freed
  // it.
  EXPECT_EQ(scheduler.Step(heroes(), enemies(), ps, es).actor, &enemy(1)) << "it acts at once";
}

TEST_F(StatusEffects, ASilencedHeroAttacksNormallyUntilTheEffectEnds) {
  ScriptedRolls rolls;
  Cast(enemy(1), Skill("SKILL019", 1, 2, 1, "cm", 1, 0.05f));
  ASSERT_TRUE(hero(1).pce.isNoSkill);
  // Thirty frames let the enemy's cast pass while the one-second silence still holds.
  Run(30);
  Cast(hero(1), Skill("SKILL002", 1, 2, 1));
  // Cast fills the rage to 100, so the normal attack is due to the silence and not to a lack of
  // rage.
  EXPECT_EQ(animState(hero(1)), "pattack");
  // 60 frames since the silence began, past its end at 51. The same skill then plays the casting
  // animation.
  Run(30);
  ASSERT_FALSE(hero(1).pce.isNoSkill);
  Cast(hero(1), Skill("SKILL002", 1, 2, 1));
  EXPECT_EQ(animState(hero(1)), "pmattack");
}

}  // namespace
}  // namespace battle
