// The state service's enemy rules: map enemies by rank and difficulty tier, limit and ladder
// enemies, enemy skills and names, the restart check, the tallies and the skill proficiency.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "state/pub_data.h"

namespace battle {
namespace {

using state::EnemyData;
using state::PubData;

// Sets PubData's static fields, calls its enemy, skill and score functions and compares the
// results with the entries of edList and with tables of cases. SetUp runs before each test, so a
// test only sets the fields its cases turn on, usually attackType plus one level or difficulty.
// The cases of one test share PubData, so what one of them writes is still there for the next, and
// each loop writes the fields it varies before it calls. Chance is tested by repeated draws, the
// other rules by one call per case.
class EnemyRules : public testing::BattleScene {
 protected:
  void SetUp() override {
    BattleScene::SetUp();
    testing::LoadDataSet();
    PubData::playerEntity = state::NewPlayerEntity("001", "1");
    PubData::InitEnemyNames();
    // Mode 1 selects the map rules; the challenge and ladder tests overwrite it with 2 to 6.
    PubData::attackType = 1;
  }
  // Returns a reference into edList, so it holds only while that list is left alone. A missing
  // definition fails the test but still yields the first entry, so the caller can run on.
  static const EnemyData& Defined(std::int32_t type, std::int32_t level) {
    for (const EnemyData& d : *PubData::edList)
      if (d.type == type && d.mrLevel == level) return d;
    ADD_FAILURE() << "no definition of type " << type << " at level " << level;
    return PubData::edList->front();
  }
  // Health is 1000 plus the level, which makes it a fingerprint: an enemy built from health 1020
  // was copied from the hero of level 20.
  static state::RolePtr Hero(const char* no, std::int32_t level, float ak, float mak, float bk) {
    auto hero = std::make_shared<state::MeRoleEntity>();
    hero->mrNO = no;
    hero->mrLevel = level;
    hero->mrAttr.ak = ak;
    hero->mrAttr.mak = mak;
    hero->mrAttr.bk = bk;
    hero->mrAttr.hp = 1000 + static_cast<float>(level);
    hero->mrAttr.bob = 300;
    hero->mrAttr.speed = 640;
    return hero;
  }
};

TEST_F(EnemyRules, MapRankRollsAndStrength) {
  struct Case {
    // The row gives boEnemyType, which doubles as the rank a strengthened enemy must report, while
    // the type it takes is a separate number: rank 1 goes with type 8, rank 2 with type 9.
    const char* name;
    std::int32_t boEnemyType;
    double share;       // expected share of strengthened enemies
    float factor;       // their strength
    std::int32_t type;  // their type
  };
  const Case cases[] = {
      {"elite map: 8 in 100 become elites", 1, 0.08, 1.3f, 8},
      {"boss map: 3 in 100 become bosses", 2, 0.03, 1.7f, 9},
  };
  const EnemyData& def = Defined(1, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PubData::boEnemyType = c.boEnemyType;
    int strong = 0;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) {
      const auto [rank, e] = PubData::GetEnemyData("Enemy005", 1, 10);
      EXPECT_EQ(e.eneType, c.boEnemyType) << "no enemy of such a map can be killed instantly";
      EXPECT_EQ(e.mrName, "猩猩");
      // An enemy that was not strengthened still carries the map's eneType, so rank, and not
      // eneType, tells the two apart.
      if (rank == 0) {
        EXPECT_EQ(e.hp, def.hp);
        EXPECT_EQ(e.type, 1);
        continue;
      }
      ++strong;
      EXPECT_EQ(rank, c.boEnemyType);
      EXPECT_EQ(e.type, c.type);
      EXPECT_FLOAT_EQ(e.hp, def.hp * c.factor);
      EXPECT_FLOAT_EQ(e.mbk, def.mbk * c.factor);
      EXPECT_EQ(e.bob, def.bob) << "only health, attacks and defences grow";
    }
    // With 6000 draws the share of a 0.08 chance has a standard deviation of about 0.0035, so
    // 0.012 leaves more than three of them on either side. Fewer draws would need a wider
    // tolerance.
    EXPECT_NEAR(static_cast<double>(strong) / draws, c.share, 0.012);
  }
  EXPECT_EQ(Defined(1, 10).hp, def.hp) << "the definitions themselves never change";
}

// Class 2 picks the definition, but the returned type is 6, so type can't be used to find the
// definition again.
TEST_F(EnemyRules, OrdinaryMapShowsClassTwoAsTypeSix) {
  const auto [rank, e] = PubData::GetEnemyData("Enemy002", 2, 5);
  EXPECT_EQ(rank, 0);
  EXPECT_EQ(e.type, 6);
  EXPECT_EQ(e.eneType, 0);
}

TEST_F(EnemyRules, DifficultyTierGrowsByTheLevel120Definition) {
  const EnemyData& def = Defined(3, 40);
  const EnemyData& top = Defined(3, 120);
  struct Tier {
    // Multiples of the level 120 definition: m for attacks, health, magic defence and level, b for
    // mbob, and h as a flat addition to hit. From tier 3 on b stays at 2 while m goes on rising.
    std::int32_t tier;
    float m, b, h;
  };
  const Tier tiers[] = {{1, 0, 0, 0}, {2, 1, 1, 500}, {3, 2, 2, 1000}, {4, 3, 2, 1500}, {5, 4, 2, 2000}};
  for (const Tier& t : tiers) {
    SCOPED_TRACE(t.tier);
    PubData::enemysLevel = t.tier;
    const EnemyData e = PubData::GetEnemyData("Enemy010", 3, 40).second;
    const bool grows = t.tier > 1;
    EXPECT_FLOAT_EQ(e.ak, def.ak + top.ak * t.m);
    EXPECT_FLOAT_EQ(e.hp, def.hp + top.hp * t.m);
    EXPECT_FLOAT_EQ(e.mbk, def.mbk + top.mbk * t.m);
    // The level grows like the attacks: at tier 4 it is 40 + 3 * 120 = 400. The cast loses nothing
    // because m is whole in each row.
    EXPECT_EQ(e.mrLevel, def.mrLevel + top.mrLevel * static_cast<std::int32_t>(t.m));
    EXPECT_FLOAT_EQ(e.mbob, def.mbob + top.mbob * t.b);
    EXPECT_FLOAT_EQ(e.miss, def.miss + (grows ? top.miss : 0));
    // Miss and hit take the level 120 value once, whatever the tier; only the flat part of hit
    // rises, by 500 a tier.
    EXPECT_FLOAT_EQ(e.hit, def.hit + (grows ? top.hit + t.h : 0));
    EXPECT_FLOAT_EQ(e.speed, def.speed);
  }
}

TEST_F(EnemyRules, MissingDefinitionFallsBackToTheStoredOne) {
  // Tier 5 would add four times the level 120 values, so a level of 1 below proves that the
  // fallback skips the growth.
  PubData::enemysLevel = 5;
  const auto [rank, e] = PubData::GetEnemyData("Enemy005", 1, 999);
  EXPECT_EQ(rank, 0);
  EXPECT_EQ(e.mrid, "EDEFAULT");
  EXPECT_EQ(e.mrLevel, 1) << "the stored definition gets no tier growth";
  // The name is still set from the number asked for, even though the values come from the stored
  // definition.
  EXPECT_EQ(e.mrName, "猩猩");
  EXPECT_NE(std::find(log.begin(), log.end(), "未找到怪物数据-Enemy005 1 999"), log.end());
}

TEST_F(EnemyRules, DisplayNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"Enemy001", "螃蟹"},
      {"Enemy039", "白藏"},
      {"Enemy901", "碧龙"},
      {"Enemy903", "棕龙"},
      // Outside the table an enemy shows its number rather than a blank name.
      {"Enemy904", "Enemy904"},
      {"Enemy777", "Enemy777"},
  };
  for (const auto& [number, name] : cases) EXPECT_EQ(PubData::EnemyName(number), name) << number;
  EXPECT_EQ(PubData::GetEnemyData("Enemy777", 1, 3).second.mrName, "Enemy777");
  // The implementer's nickname: two characters.
  EXPECT_EQ(PubData::EnemyName("Enemy022").size(), 6u);
}

TEST_F(EnemyRules, LimitEnemiesOfASmallTeamKeepTheFirstDefinition) {
  PubData::playerEntity->roles = {Hero("Player001", 50, 900, 100, 300), Hero("Player002", 60, 950, 90, 200),
                                  Hero("Player003", 55, 100, 990, 150)};
  const EnemyData& first = PubData::edList->front();
  struct Case {
    // Difficulty 1 gives 1.1, 2 gives 1.25, 0 and 3 give 1.5, and 7 leaves the values as they are.
    // Mode 3 differs in health, 1.2 where its attack gets 1.25, and mode 5 leaves health alone. A
    // type of 0 stands for a random one of 1, 3 and 6.
    std::int32_t mode, limit;
    float ak, mak, bk, hp;
    std::int32_t type;
    const char* name;
  };
  const Case cases[] = {
      {2, 1, 1.1f, 1, 1, 1.1f, 1, "武痴"}, {2, 2, 1.25f, 1, 1, 1.25f, 1, "武痴"},
      {2, 0, 1.5f, 1, 1, 1.5f, 1, "武痴"}, {2, 3, 1.5f, 1, 1, 1.5f, 1, "武痴"},
      {2, 7, 1, 1, 1, 1, 1, "武痴"},       {3, 2, 1, 1.25f, 1, 1.2f, 3, "术魁"},
      {4, 1, 1, 1, 1.1f, 1.1f, 6, "铁壁"}, {5, 2, 1.25f, 1.25f, 1.25f, 1, 0, "预言"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " difficulty " + std::to_string(c.limit));
    PubData::attackType = c.mode;
    PubData::limitLev = c.limit;
    // Mode 2 asks for Enemy901 and mode 5 for Enemy904. The expected names are not those of the
    // display table, where Enemy901 is another one, so in these modes the mode decides the name.
    const auto [rank, e] = PubData::GetEnemyData("Enemy90" + std::to_string(c.mode - 1));
    EXPECT_EQ(rank, 1);
    EXPECT_EQ(e.eneType, c.mode) << "a challenge enemy cannot be killed instantly";
    EXPECT_EQ(e.mrLevel, first.mrLevel) << "three heroes: no mirror";
    EXPECT_FLOAT_EQ(e.ak, first.ak * c.ak);
    EXPECT_FLOAT_EQ(e.mak, first.mak * c.mak);
    EXPECT_FLOAT_EQ(e.bk, first.bk * c.bk);
    EXPECT_FLOAT_EQ(e.hp, first.hp * c.hp);
    EXPECT_EQ(e.mrName, c.name);
    if (c.type) {
      EXPECT_EQ(e.type, c.type);
    } else {
      EXPECT_TRUE(e.type == 1 || e.type == 3 || e.type == 6) << e.type;
    }
  }
}

// Level and values come from different places: the level is the running maximum, the values belong
// to the last hero that raised either maximum. An equal level raises nothing, and the fifth hero,
// highest in both, is not looked at.
TEST_F(EnemyRules, LimitEnemyMirrorsTheLastHeroThatRaisedLevelOrTheModesAttack) {
  // Levels 10, 30, 20, 30 and magic attacks 100, 50, 300, 40: the first hero raises both, the
  // second the level, the third the magic attack; the fourth raises neither.
  PubData::playerEntity->roles = {Hero("Player001", 10, 500, 100, 10), Hero("Player002", 30, 600, 50, 20),
                                  Hero("Player003", 20, 700, 300, 30), Hero("Player004", 30, 800, 40, 40),
                                  Hero("Player005", 90, 900, 999, 50)};
  PubData::attackType = 3;
  PubData::limitLev = 1;
  const EnemyData e = PubData::GetEnemyData("Enemy902").second;
  EXPECT_EQ(e.mrLevel, 30) << "the highest level of the first four";
  EXPECT_FLOAT_EQ(e.mak, 300 * 1.1f);
  // Player003 supplies the values, so physical attack is its 700, unscaled because mode 3
  // strengthens only magic attack and health: 300 * 1.1 = 330 and 1020 * 1.1 = 1122.
  EXPECT_FLOAT_EQ(e.ak, 700);
  EXPECT_FLOAT_EQ(e.hp, 1020 * 1.1f);
  EXPECT_FLOAT_EQ(e.bob, 150) << "critical chances halved";
  EXPECT_FLOAT_EQ(e.speed, 640);

  // In mode 2 the physical attacks 500, 600, 700 and 800 each raise the maximum, so the last one,
  // Player004 with defence 40, is mirrored.
  PubData::attackType = 2;
  EXPECT_FLOAT_EQ(PubData::GetEnemyData("Enemy901").second.bk, 40) << "mode 2 mirrors the highest physical attack";
}

TEST_F(EnemyRules, LadderEnemyOfTheFloor) {
  PubData::attackType = 6;
  PubData::playerEntity->meMaxSkyLevel = 999;
  struct Case {
    std::int32_t floor;
    const char* pow;
    float hp, bk, miss, bob, speed;
  };
  // Both floors agree with health 500 + 100 a floor and defence 80 + 30 a floor. The power bk_20
  // adds 20 percent, 380 * 1.2 = 456, while hp_20 leaves health at 1500.
  const Case cases[] = {
      {1000, "", 100500, 30080, 61, 240, 800},
      {10, "", 1500, 380, 4, 5, 504},
      {10, "bk_20", 1500, 456, 4, 5, 504},
      {10, "hp_20", 1500, 380, 4, 5, 504},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.floor) + " " + c.pow);
    PubData::playerEntity->skyEntity.lev = c.floor;
    PubData::playerEntity->skyEntity.pow = std::string(c.pow);
    const auto [rank, e] = PubData::GetEnemyData("Enemy005");
    EXPECT_EQ(rank, 1);
    // The enemy's level is 999 on floor 10 as on floor 1000, so it does not follow the floor.
    EXPECT_EQ(e.mrLevel, 999);
    EXPECT_FLOAT_EQ(e.hp, c.hp);
    EXPECT_FLOAT_EQ(e.bk, c.bk);
    EXPECT_FLOAT_EQ(e.miss, c.miss);
    EXPECT_FLOAT_EQ(e.bob, c.bob);
    EXPECT_FLOAT_EQ(e.speed, c.speed);
    EXPECT_EQ(e.hpnAdd, 35);
    EXPECT_EQ(e.mrName, "猩猩");
    EXPECT_EQ(e.eneType, 6);
  }
}

TEST_F(EnemyRules, EnemySkillLevelByEnemyLevel) {
  struct Case {
    std::int32_t level;
    std::int32_t list;
    std::set<std::int32_t> skillLevels;
  };
  // The bands end at 60, 80 and 100, and each end still belongs to the lower band. Above 100 the
  // skill level is drawn from 1 to 5.
  const Case cases[] = {
      {1, 0, {1}}, {60, 0, {1}}, {61, 0, {2}}, {80, 1, {2}}, {81, 1, {3}}, {100, 0, {3}}, {101, 0, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    std::set<std::int32_t> seen;
    std::set<std::string> numbers;
    // The draws must be many enough to show each level and each skill at least once; a given one
    // of five equally likely levels would be missed with a chance of 0.8 to the power 400.
    for (int i = 0; i < 400; ++i) {
      const state::SkillEntity s = PubData::GetEnemySkillLevel(c.level, c.list);
      seen.insert(s.seLevel);
      numbers.insert(s.seNO.value_or(""));
      EXPECT_EQ(s.seType == 1, c.list == 0) << "list 1 is the magic list";
    }
    EXPECT_EQ(seen, c.skillLevels);
    const auto& list = c.list == 1 ? PubData::skfList : PubData::skwList;
    // The lists hold a skill once per level, five entries each, so a fifth of the size is the
    // number of different skills.
    EXPECT_EQ(numbers.size(), list.size() / 5) << "every skill of the list can come";
  }
  // Emptied only after the loop, whose cases draw from this list.
  PubData::skfList.clear();
  EXPECT_FALSE(PubData::GetEnemySkillLevel(50, 1).seNO) << "an empty list gives an empty skill";
}

TEST_F(EnemyRules, RestartAllowedByTodaysCounts) {
  state::CountManager& count = PubData::playerEntity->count;
  count.wlimitCount = 3;
  count.wlimitDoneCount = 2;
  count.mlimitCount = 3;
  count.mlimitDoneCount = 3;
  count.flimitCount = 1;
  count.alimitCount = 0;
  // Mode 1 has no count. Modes 2 to 5 read the w, m, f and a counters and need done below the
  // limit: 2 of 3 passes, 3 of 3 and a limit of 0 do not. Modes 6 and 0 are refused whatever the
  // counts.
  const std::pair<std::int32_t, bool> cases[] = {{1, true},  {2, true},  {3, false}, {4, true},
                                                 {5, false}, {6, false}, {0, false}};
  for (const auto& [mode, allowed] : cases) {
    PubData::attackType = mode;
    EXPECT_EQ(PubData::HasAttackCount(), allowed) << "mode " << mode;
  }
}

TEST_F(EnemyRules, TallyKinds) {
  PubData::restAttack.emplace();
  PubData::restAttack->insert_or_assign("Player0011", state::SuccessEntity{});
  PubData::RestAttackVal(1, "Player0011", 30);
  PubData::RestAttackVal(2, "Player0011", 20);
  PubData::RestAttackVal(3, "Player0011", 10);
  // Kind 4 is none of the three tallies, so its 99 must show up in no field.
  PubData::RestAttackVal(4, "Player0011", 99);
  PubData::RestAttackVal(1, "Player0012", 99);
  ASSERT_EQ(PubData::restAttack->size(), 1u) << "an unregistered key adds nothing";
  const state::SuccessEntity& t = PubData::restAttack->at("Player0011");
  EXPECT_EQ(t.attack, 30);
  EXPECT_EQ(t.hit, 20);
  EXPECT_EQ(t.rehp, 10);
}

TEST_F(EnemyRules, SkillProficiencyRaisesALevelWhenFullAndAllowed) {
  struct Case {
    const char* name;
    std::int32_t level;
    // -1 here means one use short of full, because the number needed comes from the data and is
    // known only inside the loop.
    std::int32_t have;  // seCurrExp before the cast
    std::int32_t rebirths;
    std::int32_t gate;  // upRolePowerLevel
    std::int32_t levelAfter;
    // -1 means the starting value of the level 2 skill, -2 means full and held there.
    std::int32_t expAfter;
  };
  const Case cases[] = {
      {"one more use", 1, 3, 0, 0, 1, 4},
      {"full: the next level", 1, -1, 0, 0, 2, -1},
      {"full but waiting for a rebirth", 1, -1, 0, 1, 1, -2},
      {"level 5 gains nothing", 5, 0, 3, 0, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hero = testing::MakeHero("Player001", 20, {"SKILL002_" + std::to_string(c.level)});
    hero->mrPowerLevel = c.rebirths;
    // A reference into the hero that roles also points to, so the cast changes it in place and the
    // checks below read the result through it.
    state::SkillEntity& learnt = hero->skills.at(0);
    // Read before the cast, since a new level replaces seExp with that of the next level.
    const std::int32_t need = learnt.seExp;
    learnt.seCurrExp = c.have >= 0 ? c.have : need - 1;
    // The level is gained only when the hero's rebirths reach this gate: with 0 rebirths a gate of
    // 1 blocks it and the count waits at full.
    learnt.upRolePowerLevel = c.gate;
    PubData::playerEntity->roles = {hero};
    std::vector<std::string> shown;
    PubData::createSkillUpHook = [&](const state::SkillEntity& s) { shown.push_back(s.seid.value_or("")); };

    PubData::SetSkillCount("Player001", "SKILL002", 1);
    EXPECT_EQ(learnt.seLevel, c.levelAfter);
    const std::int32_t expected = c.expAfter == -1   ? PubData::GetSkill("SKILL002", 2)->seCurrExp
                                  : c.expAfter == -2 ? need
                                                     : c.expAfter;
    EXPECT_EQ(learnt.seCurrExp, expected);
    if (c.levelAfter != c.level) {
      EXPECT_EQ(shown, std::vector<std::string>{"SKILL002_2"});
      // The skill's id is stored twice, in the skill and in skillstr, and both have to move to the
      // new level.
      EXPECT_EQ(hero->skillstr->at(0), "SKILL002_2");
      EXPECT_EQ(learnt.seExp, PubData::GetSkill("SKILL002", 2)->seExp);
    } else {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(hero->skillstr->at(0), "SKILL002_" + std::to_string(c.level));
    }
  }
  PubData::SetSkillCount("Player006", "SKILL002", 1);  // no such hero: nothing
}

// Player002 and Player003 tie at 40 and the earlier one wins, so a later hero must be strictly
// higher to replace it. Player005 at 90 is outside the first four and does not count.
TEST_F(EnemyRules, StrongestOfTheBattleTeamIsTheFirstOfEquals) {
  PubData::playerEntity->roles = {Hero("Player001", 30, 0, 0, 0), Hero("Player002", 40, 0, 0, 0),
                                  Hero("Player003", 40, 0, 0, 0), Hero("Player004", 10, 0, 0, 0),
                                  Hero("Player005", 90, 0, 0, 0)};
  EXPECT_EQ(PubData::GetCurrAttackMaxLevel()->mrNO, "Player002");
}

}  // namespace
}  // namespace battle
