// The ladder floor records: which floors carry a modifier or a reward, the draws behind them, their
// texts, and the reward claim into the three bonuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "engine/random.h"
#include "service_test_fixture.h"
#include "state/pub_data.h"
#include "state/records_player.h"

namespace state {
namespace {

// Each test works on the one player installed globally by SetUp: it writes meMaxSkyLevel or
// skyEntity through P(), calls a PubData function that takes no arguments, then reads the result
// back through P(). P() dereferences the pointer, so it is valid only once SetUp has run.
class Sky : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    PubData::playerEntity = NewPlayerEntity("001", "1");
  }
  static PlayerEntity& P() { return *PubData::playerEntity; }
};

TEST_F(Sky, ModifiersOnEveryThirdFloorAndRewardsOnEveryTenth) {
  struct Case {
    std::int32_t floor;
    bool modifier, reward;
  };
  // 3, 9 and 21 divide by 3 alone, 10 and 20 by 10 alone, 30 by both, and 1 and 2 by neither.
  for (const Case c : {Case{1, false, false}, Case{2, false, false}, Case{3, true, false}, Case{9, true, false},
                       Case{10, false, true}, Case{20, false, true}, Case{21, true, false}, Case{30, true, true}}) {
    SCOPED_TRACE(c.floor);
    P().meMaxSkyLevel = c.floor;
    // Both parts are filled before every call, so a floor that earns neither, such as 1, passes
    // only if the call empties them.
    P().skyEntity.pow = "ak_10";
    P().skyEntity.res = "exp_5%";
    PubData::CreateSkyEntity();
    EXPECT_EQ(P().skyEntity.lev, c.floor);
    EXPECT_EQ(P().skyEntity.pow.has_value(), c.modifier) << "the old record is replaced whole";
    EXPECT_EQ(P().skyEntity.res.has_value(), c.reward);
  }
}

TEST_F(Sky, DrawsEveryCodePercentAndRewardAndNothingElse) {
  std::set<std::string> codes, rewards;
  std::set<std::int32_t> percents;
  engine::Random::InitState(5);
  // Floor 30 carries both a modifier and a reward, so the two optionals dereferenced below hold a
  // value on every pass.
  P().meMaxSkyLevel = 30;
  for (int i = 0; i < 3000; ++i) {
    PubData::CreateSkyEntity();
    const std::string pow = *P().skyEntity.pow;
    const auto cut = pow.find('_');
    // Without an underscore, npos + 1 wraps to 0 and stoi would be handed the letters and throw.
    ASSERT_NE(cut, std::string::npos) << pow;
    codes.insert(pow.substr(0, cut));
    percents.insert(std::stoi(pow.substr(cut + 1)));
    rewards.insert(*P().skyEntity.res);
  }
  EXPECT_EQ(codes, (std::set<std::string>{"ak", "bk", "mak", "mbk", "bob", "mbob"}));
  // The set is ordered, so begin is the smallest draw and rbegin the largest. 10 to 35 is 26 whole
  // numbers, so a size of 26 leaves no gap.
  EXPECT_EQ(*percents.begin(), 10);
  EXPECT_EQ(*percents.rbegin(), 35) << "the upper bound 36 is excluded";
  EXPECT_EQ(percents.size(), 26u);
  EXPECT_EQ(rewards, (std::set<std::string>{"exp_5%", "glod_5%", "gem_5%"}));
}

TEST_F(Sky, FloorTexts) {
  struct Case {
    const char* pow;
    const char* power;
    const char* res;
    const char* reward;
  };
  for (const Case c : {Case{"mak_25", "法术攻击增加 25%", "exp_5%", "经验增加 5%"},
                       Case{"bob_10", "物理暴击增加 10%", "glod_5%", "金币增加 5%"},
                       Case{"ak_35", "物理攻击增加 35%", "gem_5%", "钻石增加 5%"},
                       Case{"bk_11", "物理防御增加 11%", "gem_7%", "钻石增加 7%"},
                       Case{"mbk_12", "法术防御增加 12%", "gem_5%", "钻石增加 5%"},
                       Case{"mbob_13", "法术暴击增加 13%", "gem_5%", "钻石增加 5%"},
                       Case{"hp_20", "20%", "luck_5%", "5%"}}) {
    SCOPED_TRACE(c.pow);
    P().skyEntity.pow = c.pow;
    P().skyEntity.res = c.res;
    EXPECT_EQ(PubData::ParseSkyPower(), c.power);
    EXPECT_EQ(PubData::ParseRes(), c.reward);
  }
}

TEST_F(Sky, RewardClaimRaisesItsBonusUpToTwo) {
  struct Case {
    const char* name;
    std::optional<std::string> res;
    float before;
    float PlayerEntity::*bonus;
    float after;
  };
  // A claim adds 0.05 whatever number the text shows: "glod_9%" still takes 0 to 0.05.
  const Case cases[] = {
      {"experience", "exp_5%", 0, &PlayerEntity::skyExp, 0.05f},
      {"gold", "glod_5%", 0.5f, &PlayerEntity::skyGlod, 0.55f},
      {"gems", "gem_5%", 1, &PlayerEntity::skyGem, 1.05f},
      {"1.95 reaches 2", "exp_5%", 1.95f, &PlayerEntity::skyExp, 2.0f},
      {"2 stays 2", "gem_5%", 2.0f, &PlayerEntity::skyGem, 2.0f},
      {"the shown part does not matter", "glod_9%", 0, &PlayerEntity::skyGlod, 0.05f},
      {"an empty reward", "", 0.3f, &PlayerEntity::skyExp, 0.3f},
      {"no reward", std::nullopt, 0.3f, &PlayerEntity::skyExp, 0.3f},
      {"an unknown kind", "luck_5%", 0.3f, &PlayerEntity::skyExp, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three bonuses start at 0.3 and only the one under test is then overwritten, so a claim
    // that lands on the wrong bonus shows up in the loop over the others.
    P().skyExp = P().skyGem = P().skyGlod = 0.3f;
    P().*c.bonus = c.before;
    P().skyEntity.res = c.res;
    PubData::GetSkyRes();
    EXPECT_EQ(P().*c.bonus, c.after);
    for (float PlayerEntity::*other : {&PlayerEntity::skyExp, &PlayerEntity::skyGem, &PlayerEntity::skyGlod})
      if (other != c.bonus) { EXPECT_EQ(P().*other, 0.3f); }
  }
}

TEST_F(Sky, FortyClaimsGiveExactlyTwo) {
  P().skyEntity.res = "exp_5%";
  // From 0, steps of 0.05 reach 2 after 40 claims. The other five must change nothing, and the
  // comparison is exact, so accumulated float rounding may not show.
  for (int i = 0; i < 45; ++i) PubData::GetSkyRes();
  EXPECT_EQ(P().skyExp, 2.0f);
}

}  // namespace
}  // namespace state
