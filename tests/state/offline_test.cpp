// Offline income: the time away from the server's two times (the panel's one-minute threshold, the
// ten-hour cap, times that are not numbers), the claim once and twice with its caps, and the advert
// attribute buffs on and off.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "reward_fixture.h"
#include "state/main_screen_link.h"

namespace state {
namespace {

// Stands in for the main screen and records the chest calls in order, so comparing the list checks
// the levels, the order and that no chest is set twice. The remaining overrides do nothing or
// return fixed values.
struct ChestBinding : MainScreenLink {
  std::vector<std::string> calls;
  void SetChest1(int level) override { calls.push_back("1:" + std::to_string(level)); }
  void SetChest2(int level) override { calls.push_back("2:" + std::to_string(level)); }
  void SetChest3(int level) override { calls.push_back("3:" + std::to_string(level)); }
  void SetGGTime() override {}
  void SetGGTime1() override {}
  float DjTotalTime() const override { return -1; }
  float SdjTotalTime() const override { return 0; }
  void SetDjTotalTime(float) override {}
};

class OfflineTest : public RewardTest {
 protected:
  void SetUp() override {
    RewardTest::SetUp();
    MainScreenLink::current = &binding;
  }
  void TearDown() override {
    // Cleared before the base teardown, because the pointer leads into this fixture and would
    // outlive it.
    MainScreenLink::current = nullptr;
    RewardTest::TearDown();
  }
  ChestBinding binding;
};

// A return after time away must set each chest to level 0, in this order, whether or not the panel
// opens.
const std::vector<std::string> kAllRebound{"1:0", "2:0", "3:0"};

// Both times are milliseconds as text, and the difference is cut to whole seconds: 59999 ms gives
// 59 and no panel, 60000 gives 60 and the panel. Twelve hours are 43200 seconds and come out as
// 36000. There is no lower limit: a server clock 5000 ms behind gives -5. The extremes don't fit a
// 64-bit subtraction, so they check that the difference is formed without overflowing before the
// cap applies.
TEST_F(OfflineTest, TheTimeAwayOpensThePanelFromOneMinuteAndIsCappedAtTenHours) {
  struct Case {
    const char* what;
    std::int64_t last, now;
    std::int64_t seconds;
    bool panel;
  } cases[] = {
      {"59.999 seconds", 1700000000000, 1700000059999, 59, false},
      {"exactly a minute", 1700000000000, 1700000060000, 60, true},
      {"119 seconds", 1700000000000, 1700000119000, 119, true},
      {"twelve hours", 1700000000000, 1700000000000 + 12 * 3600000LL, 36000, true},
      {"a server clock behind the last visit", 1700000005000, 1700000000000, -5, false},
      {"the two extremes", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), 36000,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Panels left by the previous case would be counted again; the frame that follows lets the
    // destroyed ones go before the next count.
    for (auto* w : engine::GameObject::Find("BGMain")->children()) engine::GameObject::Destroy(w);
    engine::testing::RunFrames(1);
    binding.calls.clear();
    PubData::lastPantTime = std::to_string(c.last);
    PubData::utcTime = std::to_string(c.now);
    PubData::UnLineRaw();
    EXPECT_EQ(PubData::unLineTime, c.seconds);
    EXPECT_EQ(PubData::freeChestTime1, c.seconds);
    EXPECT_EQ(PubData::freeChestTime2, c.seconds);
    EXPECT_EQ(PubData::freeChestTime3, c.seconds);
    EXPECT_EQ(WindowsNamed("OffLine(Clone)"), c.panel ? 1 : 0);
    EXPECT_EQ(binding.calls, kAllRebound);
    EXPECT_TRUE(Logged("时间差:" + std::to_string(c.seconds)));
  }
}

// A missing or empty last visit means there is nothing to measure, and the call returns quietly.
// An empty current time, a decimal point or an exponent throws instead. The throw has to come
// before the first write, so a failed call leaves no half-updated times.
TEST_F(OfflineTest, WithoutALastVisitOrWithTimesThatAreNotNumbersNothingChanges) {
  struct Case {
    std::optional<std::string> last;
    std::string now;
    bool malformed;
  } cases[] = {
      {std::nullopt, "1700000060000", false},
      {std::string(), "1700000060000", false},
      {std::string("1700000000000"), "1.7E12", true},
      {std::string("17000000000.5"), "1700000060000", true},
      {std::string("1700000000000"), "", true},
  };
  for (const auto& c : cases) {
    // A value that no case could produce by itself, so any write to the field shows, even one made
    // before a throw.
    PubData::unLineTime = 77;
    PubData::lastPantTime = c.last;
    PubData::utcTime = c.now;
    if (c.malformed)
      EXPECT_THROW(PubData::UnLineRaw(), server::MalformedAnswer) << c.now;
    else
      PubData::UnLineRaw();
    EXPECT_EQ(PubData::unLineTime, 77);
    EXPECT_EQ(PubData::freeChestTime1, 0);
    EXPECT_TRUE(binding.calls.empty());
    EXPECT_EQ(WindowsNamed("OffLine(Clone)"), 0);
  }
}

// The expected heroes are copies run through AddRoleExp, so the test checks the size of the grant
// and who gets it, not the level rules again. A bit of 2 doubles experience and both currencies:
// 1080000, 13200 and 117600.
TEST_F(OfflineTest, TheClaimGivesTheFirstFourHeroesTheirExperienceAndTheCurrencies) {
  for (int bit : {1, 2}) {
    SCOPED_TRACE(std::to_string(bit) + " times");
    Team({20, 30, 40, 50, 60});
    // The 12 in the experience product comes from this list and the 100 from OfflineUT, so a
    // change to either must be carried into the expected amount.
    Player().maps = {1, 2, 12};
    Player().gem = 0;
    Player().glod = 0;
    PubData::OfflineUT = 100;
    PubData::OffLineGem = 6600;
    PubData::OffLineGlod = 58800;
    // What the level rules make of 12 x 3 x 150 x 100 = 540000 experience per claim.
    std::vector<MeRoleEntity> expected;
    for (const RolePtr& hero : Player().roles) {
      expected.push_back(*hero);
      // The size is tested after the push, so heroes one to four receive experience and the fifth
      // copy stays as it was.
      if (expected.size() <= 4) PubData::AddRoleExp(expected.back(), 540000LL * bit);
    }
    PubData::OffLineExp(bit);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(Player().roles[i]->mrLevel, expected[i].mrLevel) << "hero " << i;
      EXPECT_EQ(Player().roles[i]->mrExp, expected[i].mrExp) << "hero " << i;
    }
    EXPECT_EQ(Player().roles[4]->mrLevel, 60) << "the fifth hero is not in the team";
    EXPECT_EQ(Player().gem, 6600 * bit);
    EXPECT_EQ(Player().glod, 58800 * bit);
  }
}

// 900 + 660 is 1560, over the cap of 1000, so the gem stays at 900 and is not filled up to 1000.
// The refusal must not end the claim: the other currency and 3 x 3 x 150 x 10 = 13500 experience
// still arrive.
TEST_F(OfflineTest, ACurrencyAboveItsCapIsRefusedWholeAndTheRestIsStillGranted) {
  Team({20});
  Player().maps = {3};
  PubData::maxGem = 1000;
  Player().gem = 900;
  PubData::OfflineUT = 10;
  PubData::OffLineGem = 660;
  PubData::OffLineGlod = 5880;
  MeRoleEntity expected = *Player().roles[0];
  PubData::AddRoleExp(expected, 3 * 3 * 150 * 10);
  PubData::OffLineExp(1);
  EXPECT_EQ(Player().gem, 900);
  EXPECT_EQ(Player().glod, 5880);
  EXPECT_EQ(Player().roles[0]->mrExp, expected.mrExp);
}

// AddGGAttr handles ak and mak with the share gg, AddGGAttr1 handles bk, mbk and hp with gg1. Each
// value is share times level layer: 200 x 0.1 is 20 and 1000 x 0.15 is 150. Both write to the same
// buff layer, so clearing one pair must leave the other's values standing.
TEST_F(OfflineTest, TheBuffsSetAShareOfTheLevelLayerAndClearOnlyTheirOwnValues) {
  Team({30});
  RoleAttr& level = Player().roles[0]->mrLevelAttr;
  level.ak = 200;
  level.mak = 50;
  level.bk = 80;
  level.mbk = 60;
  level.hp = 1000;
  RoleAttr& gg = Player().roles[0]->mrGGAttr;
  const auto saves = Saves();
  PubData::gg = 0.1f;
  PubData::AddGGAttr();
  EXPECT_FLOAT_EQ(gg.ak, 20);
  EXPECT_FLOAT_EQ(gg.mak, 5);
  PubData::gg1 = 0.15f;
  PubData::AddGGAttr1();
  EXPECT_FLOAT_EQ(gg.bk, 80 * 0.15f);
  EXPECT_FLOAT_EQ(gg.mbk, 60 * 0.15f);
  EXPECT_FLOAT_EQ(gg.hp, 1000 * 0.15f);
  // A new grant replaces the values; nothing adds up.
  PubData::gg = 0.05f;
  // 200 x 0.05 is 10; adding to the earlier grant would give 30.
  PubData::AddGGAttr();
  EXPECT_FLOAT_EQ(gg.ak, 10);
  PubData::ClearGGAttr();
  EXPECT_FLOAT_EQ(gg.ak, 0);
  EXPECT_FLOAT_EQ(gg.mak, 0);
  EXPECT_FLOAT_EQ(gg.bk, 80 * 0.15f);
  EXPECT_FLOAT_EQ(gg.hp, 1000 * 0.15f);
  PubData::ClearGGAttr1();
  EXPECT_FLOAT_EQ(gg.bk, 0);
  EXPECT_FLOAT_EQ(gg.mbk, 0);
  EXPECT_FLOAT_EQ(gg.hp, 0);
  // Three grants and two clears make the five saves.
  EXPECT_EQ(Saves(), saves + 5) << "each one saves";
}

}  // namespace
}  // namespace state
