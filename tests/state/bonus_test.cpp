// The battle bonus rules: each of the ten boosts lands in the temporary layer of every recruited
// hero, a share boost reads the hero's own total, and a new roll replaces the previous one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "service_test_fixture.h"
#include "state/pub_data.h"
#include "state/records_player.h"

namespace state {
namespace {

RolePtr Hero(const char* no, float scale) {
  auto hero = std::make_shared<MeRoleEntity>();
  hero->mrNO = no;
  hero->mrLevel = 10;
  RoleAttr& l = hero->mrLevelAttr;
  l.ak = 101 * scale;
  l.mak = 57 * scale;
  l.bk = 40 * scale;
  l.mbk = 33 * scale;
  l.hp = 1003 * scale;
  l.bob = 400;
  l.speed = 500;
  PubData::CalcRoleAttrs(*hero);
  return hero;
}

class BonusTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    PubData::playerEntity = NewPlayerEntity("001", "1");
    // Six heroes: the two outside the battle team get the bonus too.
    const char* numbers[] = {"Player001", "Player002", "Player003", "Player004", "Player005", "Player006"};
    for (int i = 0; i < 6; ++i) PubData::playerEntity->roles.push_back(Hero(numbers[i], 1 + i * 0.5f));
  }
};

TEST_F(BonusTest, EachBoostGoesIntoTheTemporaryLayerOfEveryHero) {
  struct Case {
    int index;
    const char* text;
    float RoleAttr::*value;
    // The boost for a hero whose total of `value` is t.
    float (*boost)(float t);
  } cases[] = {
      {0, "物理攻击力加成 30%", &RoleAttr::ak, [](float t) { return t * 0.3f; }},
      {1, "法术攻击力加成 30%", &RoleAttr::mak, [](float t) { return t * 0.3f; }},
      {2, "物理防御力加成 30%", &RoleAttr::bk, [](float t) { return t * 0.3f; }},
      {3, "法术防御力加成 30%", &RoleAttr::mbk, [](float t) { return t * 0.3f; }},
      {4, "气血上限加成 30%", &RoleAttr::hp, [](float t) { return t * 0.3f; }},
      {5, "物理暴击加成 300", &RoleAttr::bob, [](float) { return 300.0f; }},
      {6, "法术暴击加成 300", &RoleAttr::mbob, [](float) { return 300.0f; }},
      {7, "连击概率加成 300", &RoleAttr::doubleAttack, [](float) { return 300.0f; }},
      {8, "初始满怒加成 300", &RoleAttr::fullHPN, [](float) { return 300.0f; }},
      {9, "攻击速度加成 200", &RoleAttr::speed, [](float) { return 200.0f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PubData::ClearRoleAttr();
    std::vector<float> before;
    for (const RolePtr& hero : PubData::playerEntity->roles) before.push_back(hero->mrAttr.*c.value);
    EXPECT_EQ(PubData::GetAttackAddAttr(c.index), c.text);
    for (std::size_t i = 0; i < before.size(); ++i) {
      const MeRoleEntity& hero = *PubData::playerEntity->roles[i];
      EXPECT_FLOAT_EQ(hero.mrTempAttr.*c.value, c.boost(before[i])) << "hero " << i + 1;
      // The total holds the boost (whole numbers for attacks, defences and health).
      EXPECT_NEAR(hero.mrAttr.*c.value, before[i] + c.boost(before[i]), 1.0f) << "hero " << i + 1;
    }
  }
}

TEST_F(BonusTest, ANewRollReplacesTheLastAndAnIndexOutsideTheTableLeavesNone) {
  const MeRoleEntity& hero = *PubData::playerEntity->roles[0];
  const RoleAttr base = hero.mrAttr;
  PubData::GetAttackAddAttr(0);
  PubData::GetAttackAddAttr(5);
  EXPECT_EQ(hero.mrTempAttr.ak, 0) << "one boost at a time";
  EXPECT_EQ(hero.mrTempAttr.bob, 300);
  EXPECT_EQ(hero.mrAttr.ak, base.ak);
  for (int outside : {-1, 10}) {
    PubData::GetAttackAddAttr(5);
    EXPECT_EQ(PubData::GetAttackAddAttr(outside), "");
    EXPECT_EQ(hero.mrTempAttr.bob, 0);
    EXPECT_EQ(hero.mrAttr.bob, base.bob);
  }
}

}  // namespace
}  // namespace state
