// The rebirth of a hero: its price, its ordered refusals, the confirm window and what the rebirth
// changes, and the confirm's OK acting once on the hero it was opened for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero_screen_fixture.h"
#include "state/windows/conform.h"

namespace heroes {
namespace {

using engine::testing::Click;
using engine::testing::FindPath;
using engine::testing::ReadText;
using state::PubData;

constexpr const char* kRebirthBtn = "RolesPanel/toolPanel/powerBtn";

// The defaults meet every condition for a rebirth, so a case names just the fields it spoils.
struct Ready {
  int level = 120;
  int rebirths = 0;
  // Because zero means the full price, a hero who is nearly broke is written with 1, not with 0.
  std::int64_t gems = 0;  // 0: exactly the price
  std::int64_t gold = 0;
  std::int64_t tokens = 1;
  bool wearing = false;
};

class RebirthTest : public HeroScreenTest {
 protected:
  // A warrior and an archer; the warrior as `r` says.
  void OpenWith(Ready r) {
    OpenHeroTab([r](state::PlayerEntity& p) {
      auto hero = Hero(1, r.level);
      hero->mrPowerLevel = r.rebirths;
      // The points and the hp they bought start above zero, so that the reset to zero after a
      // rebirth can be seen.
      hero->mrDiyCount->sumCount = 40;
      hero->mrDiyCount->tgCount = 12;
      hero->diySum = 12;
      hero->mrDiyAttr.hp = 156;
      if (r.wearing) hero->roleEquiping.bootsItem = Piece({.slot = 8, .level = 100, .code = 5});
      p.roles.push_back(hero);
      p.roles.push_back(Hero(2, 120));
      // The price follows the rebirth count of the case: with 3 rebirths the player gets 1200000
      // gems and 12000000 gold.
      p.gem = r.gems ? r.gems : MeRoles::RebirthGems(r.rebirths);
      p.glod = r.gold ? r.gold : MeRoles::RebirthGold(r.rebirths);
      if (r.tokens > 0) PutInBag(p, Tokens(r.tokens));
    });
  }
};

// The price is linear: 600000 gems plus 200000 for each earlier rebirth, and ten times that in
// gold. After 9 rebirths that gives 600000 + 9 * 200000 = 2400000 gems.
TEST(RebirthPrice, RisesWithEachRebirth) {
  struct Case {
    int rebirths;
    std::int64_t gems;
    std::int64_t gold;
  };
  for (const Case c : {Case{0, 600000, 6000000}, Case{1, 800000, 8000000}, Case{9, 2400000, 24000000}}) {
    EXPECT_EQ(MeRoles::RebirthGems(c.rebirths), c.gems) << c.rebirths;
    EXPECT_EQ(MeRoles::RebirthGold(c.rebirths), c.gold) << c.rebirths;
  }
}

struct RefusalCase {
  const char* what;
  Ready ready;
  const char* notice;
};

// The order is limit, level, money, token, worn items. Several cases break a later condition as
// well, so the notice shows which check comes first: the level 119 hero also lacks gems and a
// token, yet hears about the level.
TEST_F(RebirthTest, RebirthIsRefusedInItsOrder) {
  const RefusalCase cases[] = {
      {"ten rebirths, before anything else", {.level = 100, .rebirths = 10, .tokens = 0}, "角色已达到重生上限!"},
      {"below level 120", {.level = 119, .gems = 1, .tokens = 0}, "等级达到120级才可以重生!"},
      {"one gem short",
       {.gems = 599999, .tokens = 0},
       "重生需要钻石:600000\\r\\n重生需要金币:6000000\\r\\n钻石或金币不足!"},
      {"one gold short", {.gold = 5999999}, "重生需要钻石:600000\\r\\n重生需要金币:6000000\\r\\n钻石或金币不足!"},
      {"no token", {.tokens = 0, .wearing = true}, "重生需要1块江湖令 , 等级相差10级内的精英和头目有概率掉落!"},
      {"an item worn", {.wearing = true}, "重生时 , 不能穿戴任何装备!"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one test body, so gtest does not renew the fixture between them; NextCase
    // has to run before the next player is built.
    NextCase();
    OpenWith(c.ready);
    ASSERT_TRUE(Click(kRebirthBtn));
    std::string expected = c.notice;
    // The table spells a line break as the four characters \r\n, and each is turned into the two
    // real control characters. The loop ends because the replacement holds no backslash for find
    // to meet again.
    for (std::size_t at; (at = expected.find("\\r\\n")) != std::string::npos;) expected.replace(at, 4, "\r\n");
    EXPECT_EQ(NoticeText(), expected);
    EXPECT_EQ(ReadText("BGMain/Notice(Clone)/BG/TitleTxt")->find("友情提示"), 0u);
    EXPECT_FALSE(FindPath("BGMain/Conform(Clone)"));
    // A refusal leaves the rebirth count as the case set it.
    EXPECT_EQ(RosterHero(0).mrPowerLevel, c.ready.rebirths);
  }
}

// With 3 rebirths behind it the hero pays 600000 + 3 * 200000 = 1200000 gems. The 9 points per
// level in the text are the old count plus 6.
TEST_F(RebirthTest, ExactlyThePriceIsEnoughAndTheConfirmNamesIt) {
  OpenWith({.rebirths = 3});
  ASSERT_TRUE(Click(kRebirthBtn));
  EXPECT_EQ(ReadText("BGMain/Conform(Clone)/BG/ConTxt"),
            "重生将回到1级,每次升级增加9点属性点,且增加该角色的特性值 , 需花费钻石:1200000 , 金币:12000000, "
            "和1块江湖令 ,确定要重生吗?");
  EXPECT_EQ(ReadText("BGMain/Conform(Clone)/BG/TitleTxt"), "友情提示");
}

TEST_F(RebirthTest, TheRebirthStartsTheHeroAgainAtLevelOne) {
  // Two tokens, so that the one left afterwards shows that a single token was taken.
  OpenWith({.rebirths = 0, .tokens = 2});
  const auto saves = Saves();
  ASSERT_TRUE(Click(kRebirthBtn));
  ASSERT_TRUE(ConfirmOk());
  const state::MeRoleEntity& hero = RosterHero(0);
  EXPECT_EQ(hero.mrPowerLevel, 1);
  EXPECT_EQ(hero.mrLevel, 1);
  EXPECT_EQ(hero.mrExp, 0);
  EXPECT_EQ(hero.mrDiyCount->sumCount, 0) << "unspent points are gone";
  EXPECT_EQ(hero.mrDiyCount->tgCount, 0) << "and spent ones too";
  EXPECT_EQ(hero.diySum, 0);
  EXPECT_FLOAT_EQ(hero.mrDiyAttr.hp, 0);
  EXPECT_FLOAT_EQ(hero.mrSignAttr.doubleAttack, 10);
  // The player held exactly the price, so both balances end at zero.
  EXPECT_EQ(Player().gem, 0);
  EXPECT_EQ(Player().glod, 0);
  EXPECT_EQ(PubData::CheckBagItem("L001"), 1);
  EXPECT_EQ(Player().powerCount, 1);
  EXPECT_GT(Saves(), saves);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"UpPowerWin(Clone)"}));
  // Each later level gives the new rebirth count plus five points: p + 6 of the old count.
  state::MeRoleEntity& reborn = RosterHero(0);
  // The unspent points were just checked to be 0, so after one level-up sumCount is exactly what
  // that level granted.
  PubData::RoleUpLevel(reborn);
  EXPECT_EQ(reborn.mrDiyCount->sumCount, 6);
}

TEST_F(RebirthTest, TheSignatureGainDependsOnTheHero) {
  struct Case {
    int n;
    // A pointer to member lets each row name the attribute it checks. Hero 6 gains in two
    // attributes and so has two rows, each with a newly opened hero.
    float state::RoleAttr::*value;
    float gain;
  };
  const Case cases[] = {
      {2, &state::RoleAttr::bob, 10},        {3, &state::RoleAttr::fullHPN, 10},
      {4, &state::RoleAttr::diffDamage, 9},  {6, &state::RoleAttr::missResHp, 5},
      {6, &state::RoleAttr::mmiss, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    NextCase();
    OpenHeroTab([&c](state::PlayerEntity& p) {
      p.roles.push_back(Hero(c.n, 120));
      p.gem = MeRoles::RebirthGems(0);
      p.glod = MeRoles::RebirthGold(0);
      PutInBag(p, Tokens(1));
    });
    // Read before the tap, because the test checks the gain and not the starting value of the
    // attribute.
    const float before = RosterHero(0).mrSignAttr.*c.value;
    ASSERT_TRUE(Click(kRebirthBtn));
    ASSERT_TRUE(ConfirmOk());
    EXPECT_FLOAT_EQ(RosterHero(0).mrSignAttr.*c.value, before + c.gain);
  }
}

TEST_F(RebirthTest, TwoStackedConfirmsRebirthOnceAndNeverPayTwice) {
  // Gems, gold and tokens would also cover the second price of 800000 gems and 8000000 gold, so
  // only the level check can stop the second OK.
  OpenWith({.gems = 5000000, .gold = 90000000, .tokens = 3});
  ASSERT_TRUE(Click(kRebirthBtn));
  // A second window over the first, as a double tap opens it.
  Screen().OnAddPower();
  engine::testing::RunFrames(1);
  ASSERT_EQ(Windows(), (std::vector<std::string>{"Conform(Clone)", "Conform(Clone)"}));
  // Both windows have the same name, so the later one is reached by its child index instead of by
  // path.
  ASSERT_TRUE(Click(FindPath("BGMain")->GetChild(1)->FindChild("BG/OkBtn")));
  ASSERT_TRUE(Click("BGMain/UpPowerWin(Clone)"));
  ASSERT_TRUE(ConfirmOk());
  EXPECT_EQ(RosterHero(0).mrPowerLevel, 1);
  // One price is gone: 4400000 gems and 84000000 gold remain.
  EXPECT_EQ(Player().gem, 5000000 - 600000);
  EXPECT_EQ(Player().glod, 90000000 - 6000000);
  EXPECT_EQ(PubData::CheckBagItem("L001"), 2);
  EXPECT_EQ(NoticeText(), "等级达到120级才可以重生!") << "the second OK meets the refusal";
}

TEST_F(RebirthTest, TheConfirmActsOnTheHeroItWasOpenedForAndChecksTheBalanceAgain) {
  OpenWith({.tokens = 1});
  ASSERT_TRUE(Click(kRebirthBtn));
  // While the window waits, the selection moves on (a bond check, another screen) ...
  Screen().SelPoint2();
  ASSERT_TRUE(ConfirmOk());
  // The confirm keeps its own hero: the first one is reborn although the second was selected when
  // OK was tapped.
  EXPECT_EQ(RosterHero(0).mrPowerLevel, 1);
  EXPECT_EQ(RosterHero(1).mrPowerLevel, 0);

  NextCase();
  OpenWith({.tokens = 1});
  ASSERT_TRUE(Click(kRebirthBtn));
  // ... or the gems are spent elsewhere.
  Player().gem -= 1;
  // The tap itself succeeds; the refusal shows in the count and balances below. Gold and token are
  // untouched too, so the gems are checked before anything is deducted.
  ASSERT_TRUE(ConfirmOk());
  EXPECT_EQ(RosterHero(0).mrPowerLevel, 0);
  EXPECT_EQ(Player().gem, MeRoles::RebirthGems(0) - 1) << "nothing is taken, and nothing goes below zero";
  EXPECT_EQ(Player().glod, MeRoles::RebirthGold(0));
  EXPECT_EQ(PubData::CheckBagItem("L001"), 1);
}

TEST_F(RebirthTest, WithTheHeroScreenNeverOpenedTheConfirmDoesNothing) {
  // Open is used in place of OpenHeroTab, so MeRoles::pd is still null and Run has to report
  // false.
  Open([](state::PlayerEntity& p) { p.roles.push_back(Hero(1, 120)); });
  EXPECT_FALSE(MeRoles::pd);
  EXPECT_FALSE(state::ConformActions::Run(state::ConformType::AddPower));
}

}  // namespace
}  // namespace heroes
