// The battle bonus in real map battles: the luck roll, the pop-up on the battle panel, the bonus in
// every wave and its end at the result or at an exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/attack_added.h"
#include "battle_fixture.h"
#include "engine/testing/testing.h"
#include "state/json_codec.h"

namespace battle {
namespace {

using engine::GameObject;
using state::PubData;
using testing::MakeHero;

// Looks at the temporary attributes alone, so a hero's own level attributes do not count. The ten
// fields match the ten pop-up texts listed below; a new kind of bonus has to be added here too, or
// it goes unseen.
bool HasBonus(const state::MeRoleEntity& hero) {
  const state::RoleAttr& t = hero.mrTempAttr;
  return t.ak != 0 || t.mak != 0 || t.bk != 0 || t.mbk != 0 || t.hp != 0 || t.bob != 0 || t.mbob != 0 ||
         t.doubleAttack != 0 || t.fullHPN != 0 || t.speed != 0;
}

class BonusBattle : public testing::BattleScene {
 protected:
  void Team(int luck) {
    BuildScene({MakeHero("Player001", 30, {"SKILL002_1"}), MakeHero("Player002", 30), MakeHero("Player003", 30),
                MakeHero("Player004", 30), MakeHero("Player005", 30)});
    // Set after BuildScene, which replaces the whole player record.
    PubData::playerEntity->luck = luck;
  }
  // Gives an empty list while the window layer does not exist. Pop-ups marked for destruction are
  // left out, so the count is right straight after a tap, before the frame ends.
  static std::vector<GameObject*> Popups() {
    std::vector<GameObject*> out;
    if (GameObject* win = GameObject::Find("AttackPanelWin"))
      for (GameObject* child : win->children())
        if (!child->destroyPending()) out.push_back(child);
    return out;
  }
  static bool EveryHeroHasBonus() {
    const auto& roles = PubData::playerEntity->roles;
    return std::all_of(roles.begin(), roles.end(), [](const state::RolePtr& h) { return HasBonus(*h); });
  }
  // Not the opposite of the check above: a bonus given to part of the team fails both.
  static bool NoHeroHasBonus() {
    const auto& roles = PubData::playerEntity->roles;
    return std::none_of(roles.begin(), roles.end(), [](const state::RolePtr& h) { return HasBonus(*h); });
  }
};

TEST_F(BonusBattle, LuckZeroNeverGrantsABonusAndLuckAThousandAlways) {
  for (int luck : {0, 1000}) {
    SCOPED_TRACE("luck " + std::to_string(luck));
    TearDown();
    SetUp();
    Team(luck);
    for (int battle = 0; battle < 25; ++battle) {
      // A pop-up of the battle before may still be up: each stays its two seconds.
      const std::size_t before = Popups().size();
      // Launch leaves the battle before, which clears its bonus, so what is found afterwards
      // belongs to this battle.
      Launch(testing::MapSetUp{});
      engine::Engine::Get().Step();
      EXPECT_EQ(EveryHeroHasBonus(), luck == 1000) << "battle " << battle;
      EXPECT_EQ(NoHeroHasBonus(), luck == 0) << "battle " << battle;
      EXPECT_EQ(Popups().size(), before + (luck == 1000 ? 1u : 0u)) << "battle " << battle;
    }
  }
}

TEST_F(BonusBattle, ThePopupNamesTheBonusAndGoesAfterTwoSecondsOrAtATap) {
  Team(1000);
  Launch(testing::MapSetUp{});
  engine::Engine::Get().Step();
  ASSERT_EQ(Popups().size(), 1u);
  const std::string text = engine::testing::ReadText("AttackPanelWin/AttackAdded(Clone)/attrTxt").value_or("");
  const std::vector<std::string> texts = {"物理攻击力加成 30%", "法术攻击力加成 30%", "物理防御力加成 30%",
                                          "法术防御力加成 30%", "气血上限加成 30%",   "物理暴击加成 300",
                                          "法术暴击加成 300",   "连击概率加成 300",   "初始满怒加成 300",
                                          "攻击速度加成 200"};
  EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  engine::testing::RunSeconds(1.9f);
  EXPECT_EQ(Popups().size(), 1u);
  engine::testing::RunSeconds(0.2f);
  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(EveryHeroHasBonus()) << "the pop-up goes, the bonus stays";

  Launch(testing::MapSetUp{});
  engine::Engine::Get().Step();
  ASSERT_EQ(Popups().size(), 1u);
  // No frame runs between the tap and the check, so the pop-up must be marked for destruction by
  // the tap itself.
  ASSERT_TRUE(engine::testing::Click(Popups()[0]));
  EXPECT_TRUE(Popups().empty());
}

TEST_F(BonusBattle, TheBonusLastsEveryWaveAndEndsWithTheResultOrAnExit) {
  Team(1000);
  testing::MapSetUp s;
  s.waves = 3;
  Launch(s);
  engine::Engine::Get().Step();
  // A copy, not a reference, so the later waves are compared with the values of the first.
  const state::RoleAttr bonus = PubData::playerEntity->roles[0]->mrTempAttr;
  // The wait also stops when the battle ends, so a team that falls early fails the assertion below
  // instead of looping forever.
  for (int wave = 2; wave <= 3; ++wave) {
    while (attack().currIndexBo < wave && !attack().isAttackEnd) engine::Engine::Get().Step();
    ASSERT_EQ(attack().currIndexBo, wave);
    EXPECT_TRUE(EveryHeroHasBonus()) << "wave " << wave;
    // Comparing the JSON covers all the written fields at once and prints both sides on a failure.
    EXPECT_EQ(state::ToJson(PubData::playerEntity->roles[0]->mrTempAttr), state::ToJson(bonus)) << "wave " << wave;
  }
  // RunToEnd answers -1 when the frame limit passes without a result.
  ASSERT_GT(RunToEnd(), 0);
  EXPECT_TRUE(NoHeroHasBonus()) << "the result clears it";

  Launch(s);
  engine::Engine::Get().Step();
  ASSERT_TRUE(EveryHeroHasBonus());
  AttackManager::pd->ExitAttack();
  EXPECT_TRUE(NoHeroHasBonus()) << "leaving the battle clears it";
}

// Luck 0 keeps a rolled bonus out, so the one added by hand is the only one. With 200 the sum 500
// passes unchanged; with 400 the sum 700 is held at 600.
TEST_F(BonusBattle, ACriticalBonusFightsUpToTheConversionCap) {
  Team(0);
  state::MeRoleEntity& hero = *PubData::playerEntity->roles[0];
  for (float chance : {200.0f, 400.0f}) {
    hero.mrLevelAttr.bob = chance;
    PubData::AddRoleAttr(5);
    // Still 300 on the second pass: adding the bonus again replaces the earlier one and does not
    // pile up to 600.
    EXPECT_EQ(hero.mrTempAttr.bob, 300);
    EXPECT_EQ(AttackUtils::ConventPlayEntity(hero).bob, std::min(chance + 300, 600.0f));
  }
}

}  // namespace
}  // namespace battle
