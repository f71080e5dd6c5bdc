// Skills in battle: which fighters each range hits, the special rules of single skill numbers, the
// support skills, the booked totals, the effect object, the rotation and the proficiency.
#include "battle/skills.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "field_fixture.h"

namespace battle {
namespace {

using engine::GameObject;
using state::PubData;
using state::SkillEntity;
using testing::ScriptedRolls;

// Fixture that casts one chosen skill through Fighter::DoAttack and reads the outcome from health,
// tallies, icons and the effect object. Tests that need several independent casts rebuild the
// scene between them.
class SkillsInBattle : public testing::FieldScene {
 protected:
  // Leaves the caster with this one skill at index 0 and refills hpn to 100, so a test can cast
  // any skill at any time, whatever the fighter carried or spent before.
  void Cast(Fighter& caster, const SkillEntity& skill) {
    caster.pce.skills = {skill};
    caster.pce.currSkillsNo = 0;
    caster.pce.hpn = 100;
    const bool hero = caster.policy().side == FieldSide::Heroes;
    // The caster's own side goes first and its foes second, so the two lists swap places for an
    // enemy.
    caster.DoAttack(hero ? heroes() : enemies(), hero ? enemies() : heroes());
  }
  // Positions of the fighters of a side whose health dropped.
  static std::set<int> Hit(const FighterList& side) {
    // Health is compared with maxhp, so this is meaningful while the side started at full health.
    // A hit that dealt nothing is not seen, and a null entry is passed over.
    std::set<int> out;
    for (const auto& f : side)
      if (f && f->pce.hp < f->pce.maxhp) out.insert(f->point);
    return out;
  }
  // Health stays as it was, so a fighter killed this way at full health does not turn up in Hit.
  static void Kill(Fighter& f) { f.isDead = f.pce.isDeat = true; }
};

// Covers how a range picks its targets and how a row falls back on the other one when nobody in it
// stands. The two sides differ for small teams: a hero's back row skill finds nobody against one
// enemy, while an enemy's still strikes a lone hero.
TEST_F(SkillsInBattle, RowsAndSidesHit) {
  struct Case {
    const char* name;
    int heroes, enemies;
    bool enemyCasts;
    // As the rows show: 1 is one target, 2 the whole side, 3 the front row (positions 1 and 2) and
    // 4 the back row (positions 3 and 4).
    std::int32_t range;
    std::vector<int> dead;  // positions of the casting side's foes already down
    std::set<int> hit;
  };
  const Case cases[] = {
      {"front row: positions 1 and 2", 4, 4, false, 3, {}, {1, 2}},
      {"front row with 1 down: only 2", 4, 4, false, 3, {1}, {2}},
      {"front row with 1 and 2 down: 3 and 4", 4, 4, false, 3, {1, 2}, {3, 4}},
      {"back row: 4 and 3", 4, 4, false, 4, {}, {3, 4}},
      {"back row with 4 down: 3", 4, 4, false, 4, {4}, {3}},
      {"back row with 3 and 4 down: 2 and 1", 4, 4, false, 4, {3, 4}, {1, 2}},
      {"back row of three: 3", 4, 3, false, 4, {}, {3}},
      {"back row of one: nobody for a hero", 4, 1, false, 4, {}, {}},
      {"an enemy's back row takes a team of two whole", 2, 4, true, 4, {}, {1, 2}},
      {"an enemy's back row takes a lone hero", 1, 4, true, 4, {}, {1}},
      {"whole side: every one standing", 4, 4, false, 2, {2}, {1, 3, 4}},
      {"one target: the target rule's", 4, 4, false, 1, {1}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildField(c.heroes, c.enemies);
    FighterList& foes = c.enemyCasts ? heroes() : enemies();
    // Positions count from 1 and the list from 0, so position 4 is foes[3].
    for (int p : c.dead) Kill(*foes[static_cast<std::size_t>(p - 1)]);
    ScriptedRolls rolls;
    Cast(c.enemyCasts ? enemy(1) : hero(1), Skill("SKILL005", c.range, 2, 1));
    EXPECT_EQ(Hit(foes), c.hit);
    // Hit needs fighters at full health, so the scene is rebuilt for the next row. SetUp has to
    // follow even after the last row, because the test framework calls TearDown once more when the
    // test ends.
    TearDown();
    SetUp();
  }
}

// The slow hangs on the skill's number and not on its status code: SKILL001 and SKILL013 both
// carry jg, yet the second leaves the speed alone.
TEST_F(SkillsInBattle, SlowsAndTheirEnd) {
  struct Case {
    const char* name;
    SkillEntity skill;
    // A freeze takes the whole speed, 0.6 - 0.6 = 0. SKILL004 takes its value times the speed, 0.3
    // x 0.6 = 0.18, and SKILL038 takes 0.5 x 0.6 = 0.3.
    float slowed;  // the struck fighter's tmpSpeed while the effect lasts (speed 0.6)
    std::set<int> hit;
  };
  const Case cases[] = {
      {"SKILL001 freezes its target", Skill("SKILL001", 1, 2, 1, "jg", 1, 0.05f), -0.6f, {1}},
      {"SKILL035 freezes a whole side", Skill("SKILL035", 2, 2, 1, "bd", 1), -0.6f, {1, 2, 3, 4}},
      {"SKILL004 slows the back row by its value", Skill("SKILL004", 4, 2, 1, "qm", 1, 0.05f, 0.3f), -0.18f, {3, 4}},
      {"SKILL038 too", Skill("SKILL038", 4, 2, 1, "ql", 1, 0.05f, 0.5f), -0.3f, {3, 4}},
      {"another number with the same code does not slow", Skill("SKILL013", 1, 2, 1, "jg", 1, 0.05f), 0, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildField();
    ScriptedRolls rolls;
    Cast(hero(1), c.skill);
    for (const auto& f : enemies()) {
      // Fighters outside the expected set are checked as well and must show a tmpSpeed of 0, so a
      // slow that spreads too far fails here.
      const bool struck = c.hit.count(f->point) > 0;
      EXPECT_FLOAT_EQ(f->pce.tmpSpeed, struck ? c.slowed : 0) << f->point;
      // Picks the freeze rows by the same literal the table uses. In the slower rows the gauge
      // still moves, so the standstill check does not apply to them.
      if (struck && c.slowed == -0.6f) {
        const float before = f->pce.currspeed;
        f->addSpeed();
        EXPECT_EQ(f->pce.currspeed, before) << "a frozen gauge stands still";
      }
    }
    // Fifty frames make a second here, and an effect's first tick needs one frame more, so 52
    // frames are enough to end a one-second effect.
    Run(52);
    for (const auto& f : enemies()) EXPECT_NEAR(f->pce.tmpSpeed, 0, 1e-6) << "restored at the effect's end";
    TearDown();
    SetUp();
  }
}

// Two changes overlap on the magic defence, the skill's own rule and the one of its code cd, and
// both must be given back when the icon ends.
TEST_F(SkillsInBattle, ArmourBreakLowersBothDefencesUntilItsEnd) {
  BuildField();
  ScriptedRolls rolls;
  // Emptied first so that the searches below can find no line written before this cast.
  log.clear();
  Cast(hero(1), Skill("SKILL030", 3, 2, 1, "cd", 1, 0.1f));
  // Its own rule takes a tenth of each defence, and the code cd a tenth of the magic one again.
  EXPECT_FLOAT_EQ(enemy(1).pce.tmpbk, -6);
  EXPECT_FLOAT_EQ(enemy(1).pce.tmpmbk, -20);
  EXPECT_FLOAT_EQ(enemy(3).pce.tmpbk, 0) << "the front row only";
  // The line is written between the two changes: the magic defence stands at -10 from the skill's
  // own rule, before the code takes it to -20.
  EXPECT_NE(std::find(log.begin(), log.end(), "降低防御生效临时防御:-6 / -10"), log.end());
  Run(52);
  EXPECT_NEAR(enemy(1).pce.tmpbk, 0, 1e-5);
  EXPECT_NEAR(enemy(1).pce.tmpmbk, 0, 1e-5);
  // At the end the skill's own rule is given back first. That brings the magic defence from -20 to
  // -10, which is what the log shows, and the code's share follows.
  EXPECT_NE(std::find(log.begin(), log.end(), "降低防御失效临时防御:0 / -10"), log.end());
}

// The damage of a status is added to the caster's attack tally when it is applied, not tick by
// tick. Whether the plain or the bond total is booked depends on the range, the skill number and
// the caster's side.
TEST_F(SkillsInBattle, BookedTotalsOfInflictedStatuses) {
  struct Case {
    const char* name;
    SkillEntity skill;
    bool enemyCasts;
    float booked;  // of one struck fighter: hit 100, status 0.2 x 100 per second for 2 s
  };
  // Bond values of the caster: control time 1 and effect 0.1. Plain total 0.2 x 100 x 2 = 40;
  // bond total (1 + 1) x 2 x ((0.2 + 0.1) x 100) = 120.
  const Case cases[] = {
      {"one target: plain", Skill("SKILL008", 1, 2, 1, "xm", 2, 0.2f), false, 40},
      {"whole side, SKILL009: bond", Skill("SKILL009", 2, 2, 1, "zd", 2, 0.2f), false, 120},
      {"whole side, SKILL036: bond", Skill("SKILL036", 2, 2, 1, "zs", 2, 0.2f), false, 120},
      {"whole side, SKILL040: bond", Skill("SKILL040", 2, 2, 1, "zd", 2, 0.2f), false, 120},
      {"whole side, another: plain", Skill("SKILL017", 2, 2, 1, "zs", 2, 0.2f), false, 40},
      {"front row, SKILL007: bond", Skill("SKILL007", 3, 2, 1, "zs", 2, 0.2f), false, 120},
      {"front row, SKILL039: bond", Skill("SKILL039", 3, 2, 1, "zs", 2, 0.2f), false, 120},
      {"front row, another: plain", Skill("SKILL014", 3, 2, 1, "yz", 2, 0.2f), false, 40},
      {"back row, any: bond", Skill("SKILL021", 4, 2, 1, "bw", 2, 0.2f), false, 120},
      {"an enemy's back row: plain", Skill("SKILL021", 4, 2, 1, "bw", 2, 0.2f), true, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildField();
    Fighter& caster = c.enemyCasts ? enemy(1) : hero(1);
    // Against a defence of 60 this makes the hit exactly 100, the base of all totals in the table.
    caster.pce.ak = 160;
    caster.pce.fetterControlTime = 1;
    caster.pce.fetterEffe = 0.1f;
    ScriptedRolls rolls;
    Cast(caster, c.skill);
    const std::set<int> struck = Hit(c.enemyCasts ? heroes() : enemies());
    // The first struck position is read below through begin(), which an empty set does not have.
    ASSERT_FALSE(struck.empty());
    const float perFighter = 100 + c.booked;
    // One tally collects all targets: a bond skill on the whole side books 4 x (100 + 120) = 880,
    // a plain one on the front row 2 x (100 + 40) = 280.
    EXPECT_FLOAT_EQ(tally(caster).attack, perFighter * static_cast<float>(struck.size()));
    // A hero's bond values also lengthen and strengthen the effect (2 + 2 seconds, 20 x 1.1 a
    // second); an enemy's statuses take none.
    Fighter& first = *(c.enemyCasts ? heroes() : enemies())[static_cast<std::size_t>(*struck.begin() - 1)];
    // Calling back() on an empty list is undefined, so the test must stop here if no icon was
    // added.
    ASSERT_FALSE(icons(first).empty());
    EXPECT_EQ(icons(first).back()->count->text, c.enemyCasts ? "2" : "4");
    EXPECT_EQ(icons(first).back()->xhit, c.enemyCasts ? 20 : 22);
    TearDown();
    SetUp();
  }
}

TEST_F(SkillsInBattle, SupportSkillsOnTheOwnSide) {
  BuildField();
  // Sets the amounts below: 250 x 0.8 = 200 healed and 250 x 0.4 = 100 added to the attacks.
  hero(1).pce.mak = 250;
  for (int i = 1; i <= 4; ++i) hero(i).pce.hp = 500;
  Kill(hero(3));
  // Kill leaves health alone, so it is emptied by hand; a heal that reached the dead hero would
  // then show as 200.
  hero(3).pce.hp = 0;
  ScriptedRolls rolls;
  // SKILL010: every standing ally, the caster too, healed by magic attack x 0.8.
  SkillEntity heal = Skill("SKILL010", 2, 1, 3, "hc", 2);
  heal.seFHit = 0.8f;
  Cast(hero(1), heal);
  for (int i : {1, 2, 4}) EXPECT_EQ(hero(i).pce.hp, 700) << i;
  EXPECT_EQ(hero(3).pce.hp, 0);
  // Three standing heroes at 200 each; the dead one adds nothing.
  EXPECT_EQ(tally(hero(1)).rehp, 600);
  // Lets the heal play out before the same hero casts again. Forty frames are less than the heal's
  // two seconds, so an icon from it would still be there at the next check.
  Run(40);

  // SKILL011: attacks raised by the amount, with an icon that takes it off again.
  SkillEntity drums = Skill("SKILL011", 2, 1, 3, "zg", 1);
  drums.seFHit = 0.4f;
  Cast(hero(1), drums);
  for (int i : {1, 2, 4}) {
    EXPECT_EQ(hero(i).pce.tmpak, 100);
    EXPECT_EQ(hero(i).pce.tmpmak, 100);
    // The one icon belongs to the drums: the heal before it carried the code hc and two seconds,
    // yet left none.
    ASSERT_EQ(icons(hero(i)).size(), 1u);
    EXPECT_EQ(icons(hero(i))[0]->xhit, 100);
  }
  // SKILL012 without a status code: defences raised, no icon.
  SkillEntity wall = Skill("SKILL012", 2, 1, 3);
  wall.seFHit = 0.2f;
  // Hero 2 casts this one, so the 250 given to hero 1 plays no part; it would have made the amount
  // 50 instead of 40.
  Cast(hero(2), wall);
  EXPECT_EQ(hero(1).pce.tmpbk, 40);
  EXPECT_EQ(icons(hero(1)).size(), 1u);
  Run(52);
  // The drums' icon holds an xhit of 100. Had it ticked like a damaging status, health would now
  // be 600.
  EXPECT_EQ(hero(1).pce.hp, 700) << "a buff deals no damage";
  EXPECT_EQ(hero(1).pce.tmpak, 0);
  EXPECT_EQ(hero(1).pce.tmpmak, 0);
  EXPECT_EQ(hero(1).pce.tmpbk, 40) << "nothing takes back a buff that had no icon";
}

// The healer has full health. Heroes 2 and 3 tie at 400 of 1000, so the later position gets the
// 100 points, and hero 4 at 900 is passed over.
TEST_F(SkillsInBattle, SingleHealGoesToTheLowestShareTiesToTheLater) {
  BuildField();
  hero(1).pce.mak = 100;
  hero(2).pce.hp = 400;
  hero(3).pce.hp = 400;
  hero(4).pce.hp = 900;
  ScriptedRolls rolls;
  Cast(hero(1), Skill("SKILL042", 1, 1, 3, "pd", 2));
  EXPECT_EQ(hero(3).pce.hp, 500);
  EXPECT_EQ(hero(2).pce.hp, 400);
  EXPECT_EQ(tally(hero(1)).rehp, 100);
  // Climbs from the figure to its slot and on to the slots' parent, where the effect is created
  // under the skill's number with "(Clone)" added.
  GameObject* effect = hero(1).gameObject()->parent()->parent()->FindChild("SKILL042(Clone)");
  ASSERT_NE(effect, nullptr);
  // The effect stands at the healed fighter's slot, not at the caster's.
  EXPECT_EQ(effect->localPosition, hero(3).gameObject()->parent()->localPosition);
}

// All rows run on one field without a rebuild, so each relies on the row before having removed its
// effect.
TEST_F(SkillsInBattle, EffectPlacementAndRemoval) {
  BuildField();
  ScriptedRolls rolls;
  MainAttack& a = attack();
  struct Case {
    const char* name;
    bool enemyCasts;
    SkillEntity skill;
    engine::Vec3 at;
  };
  const Case cases[] = {
      {"one target: the target's slot", false, Skill("SKILL002", 1, 2, 1), a.eos[0]->localPosition},
      {"a hero's side skill: the enemies' centre", false, Skill("SKILL005", 2, 2, 1), a.ecenter->localPosition},
      {"a hero's support: its own centre", false, Skill("SKILL010", 2, 1, 3), a.pcenter->localPosition},
      {"an enemy's side skill: the heroes' centre", true, Skill("SKILL005", 2, 2, 1), a.pcenter->localPosition},
      {"an enemy's support: its own centre", true, Skill("SKILL010", 2, 1, 3), a.ecenter->localPosition},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fighter& caster = c.enemyCasts ? enemy(1) : hero(1);
    Cast(caster, c.skill);
    // The number is optional in the entity, so an absent one would give just "(Clone)".
    const std::string name = c.skill.seNO.value_or("") + "(Clone)";
    GameObject* effect = a.pos[0]->parent()->FindChild(name);
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(effect->GetComponent<Skills>(), nullptr);
    EXPECT_EQ(effect->tag, "Finish");
    EXPECT_EQ(effect->localPosition, c.at);
    EXPECT_EQ(effect->GetComponent<engine::ui::SpriteRenderer>()->sortingOrder, 1) << "the battle is in front";
    EXPECT_EQ(caster.skillTxt->text, c.skill.seName.value_or(""));
    Run(40);
    // Matters for the next rows too: SKILL005 and SKILL010 are cast twice, and a leftover would be
    // found by name in place of the new effect.
    EXPECT_EQ(a.pos[0]->parent()->FindChild(name), nullptr) << "removed once it has played";
  }
}

TEST_F(SkillsInBattle, RotationMarkerAndProficiency) {
  BuildField();
  const state::RolePtr roster = PubData::playerEntity->roles[0];
  // The roster's entry is separate from the fighter's own skill list. Both are filled with the
  // same three numbers in the same order so that a cast can be matched to the roster skill that
  // earns from it.
  roster->skillstr = std::vector<std::string>{"SKILL002_1", "SKILL005_1", "SKILL015_1"};
  PubData::InstRoleSkills(*roster);
  Fighter& h = hero(1);
  h.pce.skills = {Skill("SKILL002", 1, 2, 1), Skill("SKILL005", 2, 2, 1), Skill("SKILL015", 1, 2, 1)};
  std::vector<std::string> cast;
  ScriptedRolls rolls;
  // Four casts of three skills, so the last one shows the rotation wrapping round: index 0, 1, 2
  // and 0 again.
  for (int k = 0; k < 4; ++k) {
    // Read before the cast, because the rotation moves on and the index would then name the
    // following skill's marker.
    const std::int32_t next = h.pce.currSkillsNo;
    // Refilled every time, so that each round casts a skill.
    h.pce.hpn = 100;
    h.DoAttack(heroes(), enemies());
    cast.push_back(h.currSkillNo);
    GameObject* marker = h.card.pplayerSkillImg[static_cast<std::size_t>(next)]->FindChild("Image");
    EXPECT_TRUE(marker->activeSelf()) << "the card marks the skill being cast";
    Run(40);
    EXPECT_FALSE(marker->activeSelf()) << "until its effect ends";
  }
  EXPECT_EQ(cast, (std::vector<std::string>{"SKILL002", "SKILL005", "SKILL015", "SKILL002"}));
  // One point for a cast, however many it strikes: SKILL005 hits the whole side and still earns 1,
  // while SKILL002 has 2 for its two casts.
  EXPECT_EQ(roster->skills[0].seCurrExp, 2);
  EXPECT_EQ(roster->skills[1].seCurrExp, 1);
  EXPECT_EQ(roster->skills[2].seCurrExp, 1);

  // An enemy's cast earns nobody anything.
  Cast(enemy(1), Skill("SKILL002", 1, 2, 1));
  // The enemy used the same number and index as the hero's first skill, so a point booked without
  // regard to the side would make this 3.
  EXPECT_EQ(roster->skills[0].seCurrExp, 2);
}

}  // namespace
}  // namespace battle
