// The reward rules: every reward-list code with good and bad values, the currency list, the sign-in
// prizes by day and team level, the offer request's limit and throttle, the dispatcher's reasons, and
// the online reward's waits.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "reward_fixture.h"
#include "state/main_screen_link.h"
#include "state/windows/reward_windows.h"

namespace state {
namespace {

// The main screen's side of the rules, recorded.
struct FakeMainScreen : MainScreenLink {
  // Kept in call order, with the argument in the text, as in SetChest1(3).
  std::vector<std::string> calls;
  // dj is the wait the rules set and read back; sdj is the counted time they only read. The -1
  // equals no wait in the tests, so a missing SetDjTotalTime call shows.
  float dj = -1, sdj = 0;
  void SetChest1(int level) override { calls.push_back("SetChest1(" + std::to_string(level) + ")"); }
  void SetChest2(int level) override { calls.push_back("SetChest2(" + std::to_string(level) + ")"); }
  void SetChest3(int level) override { calls.push_back("SetChest3(" + std::to_string(level) + ")"); }
  void SetGGTime() override { calls.push_back("SetGGTime"); }
  void SetGGTime1() override { calls.push_back("SetGGTime1"); }
  float DjTotalTime() const override { return dj; }
  float SdjTotalTime() const override { return sdj; }
  void SetDjTotalTime(float seconds) override { dj = seconds; }
};

// One row of the grant table. With pieces at 0 the loop over the bag does not run, so the level,
// quality, set and slot columns of such a row mean nothing.
struct GrantCase {
  const char* what;
  const char* entry;
  int heroLevel;  // 0: no hero
  // Totals after the grant, as both balances start each row at 0.
  std::int64_t gems, gold;
  int pieces;
  int level, quality, set, slot;  // of every piece; set -1 and slot 0 are not checked
  // Whether the log must say "grants nothing". A count of 0 gems and an unknown code also leave
  // the player unchanged, but without that line.
  bool refused;
};

// Codes 0 and 1 are gems and gold, 3 is one described piece, 4 and 5 are set and non-set pieces at
// the team's band, and 6 is level-120 set pieces. A band is the level rounded down to a multiple
// of ten, with 1 below ten: 35 gives 30, 47 gives 40 and 7 gives 1. The rows sit on both sides of
// the limits, such as 100 and 101 pieces or enhancement 14 and 15.
TEST_F(RewardTest, EveryRewardCodeGrantsWhatItNamesAndRefusesWhatTheCatalogueCannotHold) {
  const GrantCase cases[] = {
      {"gems", R"({"itemCode":"0","itemCount":"500"})", 1, 500, 0, 0, 0, 0, 0, 0, false},
      {"gold sent as a number", R"({"itemCode":"1","itemCount":700})", 1, 0, 700, 0, 0, 0, 0, 0, false},
      {"no gems at all", R"({"itemCode":"0","itemCount":"0"})", 1, 0, 0, 0, 0, 0, 0, 0, false},
      {"negative gems", R"({"itemCode":"0","itemCount":"-5"})", 1, 0, 0, 0, 0, 0, 0, 0, true},
      {"negative gold", R"({"itemCode":"1","itemCount":"-1"})", 1, 0, 0, 0, 0, 0, 0, 0, true},
      {"a piece on its level's band", R"({"itemCode":"3","level":"35","powLevel":"3","point":"2","set":"1"})", 1, 0,
       0, 1, 30, 3, 1, 2, false},
      {"a low level is band 1", R"({"itemCode":"3","level":"7","powLevel":"1","point":"8","set":"0"})", 1, 0, 0, 1, 1,
       1, 0, 8, false},
      {"level 120", R"({"itemCode":"3","level":"120","powLevel":"4","point":"6","set":"0"})", 1, 0, 0, 1, 120, 4, 0,
       6, false},
      {"level above 120", R"({"itemCode":"3","level":"121","powLevel":"4","point":"6","set":"0"})", 1, 0, 0, 0, 0, 0,
       0, 0, true},
      {"level 0", R"({"itemCode":"3","level":"0","powLevel":"4","point":"6","set":"0"})", 1, 0, 0, 0, 0, 0, 0, 0, true},
      {"quality 5", R"({"itemCode":"3","level":"20","powLevel":"5","point":"1","set":"0"})", 1, 0, 0, 0, 0, 0, 0, 0,
       true},
      {"quality 0", R"({"itemCode":"3","level":"20","powLevel":"0","point":"1","set":"0"})", 1, 0, 0, 0, 0, 0, 0, 0,
       true},
      {"the pet slot", R"({"itemCode":"3","level":"20","powLevel":"2","point":"9","set":"0"})", 1, 0, 0, 0, 0, 0, 0,
       0, true},
      {"slot 0", R"({"itemCode":"3","level":"20","powLevel":"2","point":"0","set":"0"})", 1, 0, 0, 0, 0, 0, 0, 0, true},
      {"set flag 2", R"({"itemCode":"3","level":"20","powLevel":"2","point":"1","set":"2"})", 1, 0, 0, 0, 0, 0, 0, 0,
       true},
      {"set pieces at the highest hero's band", R"({"itemCode":"4","itemCount":"3"})", 47, 0, 0, 3, 40, 4, 1, 0,
       false},
      {"a hundred pieces", R"({"itemCode":"4","itemCount":"100"})", 47, 0, 0, 100, 40, 4, 1, 0, false},
      {"no pieces", R"({"itemCode":"4","itemCount":"0"})", 47, 0, 0, 0, 0, 0, 0, 0, true},
      {"101 pieces", R"({"itemCode":"4","itemCount":"101"})", 47, 0, 0, 0, 0, 0, 0, 0, true},
      {"non-set pieces", R"({"itemCode":"5","itemCount":"2"})", 47, 0, 0, 2, 40, 4, 0, 0, false},
      {"non-set pieces below level 10", R"({"itemCode":"5","itemCount":"1"})", 5, 0, 0, 1, 1, 4, 0, 0, false},
      {"non-set pieces without a hero", R"({"itemCode":"5","itemCount":"1"})", 0, 0, 0, 1, 1, 4, 0, 0, false},
      {"negative piece count", R"({"itemCode":"5","itemCount":"-2"})", 47, 0, 0, 0, 0, 0, 0, 0, true},
      {"level-120 set pieces", R"({"itemCode":"6","itemCount":"2","itemPower":"0"})", 47, 0, 0, 2, 120, 4, 1, 0, false},
      {"enhancement 14", R"({"itemCode":"6","itemCount":"1","itemPower":"14"})", 47, 0, 0, 1, 120, 4, 1, 0, false},
      {"enhancement 15", R"({"itemCode":"6","itemCount":"1","itemPower":"15"})", 47, 0, 0, 0, 0, 0, 0, 0, true},
      {"negative enhancement", R"({"itemCode":"6","itemCount":"1","itemPower":"-1"})", 47, 0, 0, 0, 0, 0, 0, 0, true},
      {"an unknown code", R"({"itemCode":"2","itemCount":"9"})", 47, 0, 0, 0, 0, 0, 0, 0, false},
  };
  for (const GrantCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The level 3 hero shows that the highest level decides: {47, 3} must give band 40, where the
    // second hero alone would give band 1.
    Team(c.heroLevel > 0 ? std::vector<int>{c.heroLevel, 3} : std::vector<int>{});
    // Bag, balances and log are emptied for each row, so the expected values are absolute and a
    // refusal logged by an earlier row cannot count for this one.
    PubData::EBag->bagContent.clear();
    Player().gem = 0;
    Player().glod = 0;
    log_.clear();
    PubData::ParseRawByNo(List(std::string("[") + c.entry + "]"));
    EXPECT_EQ(Player().gem, c.gems);
    EXPECT_EQ(Player().glod, c.gold);
    EXPECT_EQ(Logged("grants nothing"), c.refused);
    const auto items = BagItems();
    // A wrong count ends the whole test here, so the rows after it do not run.
    ASSERT_EQ(static_cast<int>(items.size()), c.pieces);
    for (const ItemPtr& item : items) {
      EXPECT_EQ(item->itemEquipLevel, c.level);
      EXPECT_EQ(item->itemLevel, c.quality);
      if (c.set >= 0) {
        EXPECT_EQ(item->equipItem->isSet, c.set);
      }
      if (c.slot > 0) {
        EXPECT_EQ(item->equipItem->itemEquipType, c.slot);
      }
      // This also covers the rows with slot 0, where the slot is not named: a piece must still
      // land in 1 to 8, never in slot 9, which the table calls the pet slot.
      EXPECT_GE(item->equipItem->itemEquipType, 1);
      EXPECT_LE(item->equipItem->itemEquipType, 8);
    }
  }
}

// An itemPower of 1 switches the source of code 6 to itemPowList. Ids in the ordinary catalogue
// start with S or N, so the prefix alone proves the source.
TEST_F(RewardTest, TheEnhancedTierComesWithEnhancementOne) {
  Team({47});
  PubData::ParseRawByNo(List(R"([{"itemCode":"6","itemCount":"3","itemPower":"1"}])"));
  const auto items = BagItems();
  ASSERT_EQ(items.size(), 3u);
  for (const ItemPtr& item : items) {
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    EXPECT_EQ(item->itemID->rfind("P120", 0), 0u) << *item->itemID;
    EXPECT_EQ(item->itemEquipLevel, 120);
  }
}

// The unknown code, the negative count and level 500 are each skipped on their own. The two good
// entries behind them still add 5 gems and 6 gold to a new player's zero balances.
TEST_F(RewardTest, ABadEntryGrantsNothingAndTheRestOfTheListStillComes) {
  Team({30});
  PubData::ParseRawByNo(List(R"([{"itemCode":"2"},{"itemCode":"0","itemCount":"-1"},
      {"itemCode":"3","level":"500","powLevel":"4","point":"1","set":"0"},{"itemCode":"0","itemCount":"5"},
      {"itemCode":"1","itemCount":"6"}])"));
  EXPECT_EQ(Player().gem, 5);
  EXPECT_EQ(Player().glod, 6);
  EXPECT_TRUE(BagItems().empty());
}

// The second entry has no "set". The list is applied entry by entry and not rolled back: the 10
// gems before the throw stay, and the 20 after it are never reached.
TEST_F(RewardTest, AnEntryMissingAMemberEndsTheListThere) {
  Team({30});
  EXPECT_THROW(PubData::ParseRawByNo(List(R"([{"itemCode":"0","itemCount":"10"},
      {"itemCode":"3","level":"20","powLevel":"4","point":"1"},{"itemCode":"0","itemCount":"20"}])")),
               server::MalformedAnswer);
  EXPECT_EQ(Player().gem, 10);
  EXPECT_TRUE(BagItems().empty());
}

// 90 + 11 is 101, above the limit of 100. The whole amount is refused instead of being cut to fit,
// so the balance stays at 90 although the pop-up has been shown.
TEST_F(RewardTest, ACurrencyGrantShowsItsPopUpAndThenTheCapsRefusal) {
  PubData::maxGem = 100;
  Player().gem = 90;
  PubData::ParseRawByNo(List(R"([{"itemCode":"0","itemCount":"11"}])"));
  // The windows fill in their texts when a frame runs, so the message is read only after one.
  engine::testing::RunFrames(1);
  EXPECT_EQ(Player().gem, 90);
  EXPECT_EQ(WindowsNamed("GetCountItem(Clone)"), 1);
  EXPECT_EQ(engine::testing::ReadText("BGMain/Message(Clone)"), "钻石存量已超上限");
}

// The list yields 1 + 2 + 2 + 1 + 1 = 7 pieces. It mixes ordinary and enhanced-tier pieces and
// adds the largest 32-bit count of gems, so that values at the edge pass through the save too.
TEST_F(RewardTest, WhatTheServerGrantsReadsBackAtTheNextStart) {
  Team({120, 64});
  PubData::ParseRawByNo(List(R"([{"itemCode":"3","level":"120","powLevel":"4","point":"8","set":"1"},
      {"itemCode":"4","itemCount":"2"},{"itemCode":"5","itemCount":"2"},
      {"itemCode":"6","itemCount":"1","itemPower":"14"},{"itemCode":"6","itemCount":"1","itemPower":"1"},
      {"itemCode":"0","itemCount":"2147483647"}])"));
  PubData::SavePlayerData();
  const std::size_t granted = BagItems().size();
  ASSERT_EQ(granted, 7u);
  // Drops the state held in memory, so the bag counted below can only come from the save. The area
  // is cleared with it and has to be set again before reading.
  PubData::ResetStatics();
  PubData::area = "001";
  ASSERT_TRUE(FileUtils::GetInstance().ReadPlayerJson().done());
  EXPECT_EQ(PubData::EBag->bagContent.size(), granted);
}

// This list names its currency with itemID, where the reward list uses itemCode. An unknown id is
// passed over without a refusal in the log, while a negative amount is logged and the next entry
// still counts.
TEST_F(RewardTest, TheCurrencyListGrantsGemsAndGold) {
  struct Case {
    const char* what;
    const char* list;
    std::int64_t gems, gold;
    bool refused;
  } cases[] = {
      {"gems", R"([{"itemID":"0","itemCount":"100"}])", 100, 0, false},
      {"gold", R"([{"itemID":"1","itemCount":"250"}])", 0, 250, false},
      {"both in order", R"([{"itemID":"1","itemCount":"3"},{"itemID":"0","itemCount":"4"}])", 4, 3, false},
      {"another id", R"([{"itemID":"7","itemCount":"100"}])", 0, 0, false},
      {"a negative amount, then gold", R"([{"itemID":"0","itemCount":"-3"},{"itemID":"1","itemCount":"8"}])", 0, 8,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player().gem = 0;
    Player().glod = 0;
    log_.clear();
    PubData::ParseRawByDay(List(c.list));
    EXPECT_EQ(Player().gem, c.gems);
    EXPECT_EQ(Player().glod, c.gold);
    EXPECT_EQ(Logged("grants nothing"), c.refused);
  }
  // Every entry needs its count, also one of an id that grants nothing.
  EXPECT_THROW(PubData::ParseRawByDay(List(R"([{"itemID":"0","itemCount":"1"},{"itemID":"9"}])")),
               server::MalformedAnswer);
}

// The prizes repeat every seven days: day 15 pays like day 1, and day 0 like day 7. Day 14 adds
// 100000 gems and drops the recruit. Negative days grant nothing, even -7, which is a multiple of
// seven. Pieces follow the team's band, but never below 10: level 8 gives 10, where the reward
// list would give 1.
TEST_F(RewardTest, EachSignInDayGrantsItsPrize) {
  struct Case {
    int day, team;
    std::int64_t gems, gold;
    int recruits, weapons, others, level;
  } cases[] = {
      {1, 35, 0, 300000, 0, 0, 0, 0},   {2, 35, 10000, 0, 0, 0, 0, 0},  {3, 12, 0, 0, 0, 0, 1, 10},
      {3, 20, 0, 0, 0, 0, 1, 20},       {3, 8, 0, 0, 0, 0, 1, 10},      {4, 35, 20000, 0, 0, 0, 0, 0},
      {5, 35, 0, 500000, 0, 0, 0, 0},   {6, 35, 0, 0, 0, 1, 0, 30},     {7, 35, 0, 0, 1, 1, 1, 30},
      {14, 35, 100000, 0, 0, 1, 1, 30}, {15, 35, 0, 300000, 0, 0, 0, 0}, {0, 57, 0, 0, 1, 1, 1, 50},
      {-1, 35, 0, 0, 0, 0, 0, 0},       {-7, 35, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day) + " at team level " + std::to_string(c.team));
    Team({c.team});
    PubData::EBag->bagContent.clear();
    Player().gem = 0;
    Player().glod = 0;
    Player().roleVal = 0;
    // Windows of the previous row would be counted again below; the frame lets their removal
    // finish.
    for (auto* w : engine::GameObject::Find("BGMain")->children()) engine::GameObject::Destroy(w);
    engine::testing::RunFrames(1);
    PubData::GetRawByDay(c.day);
    EXPECT_EQ(Player().gem, c.gems);
    EXPECT_EQ(Player().glod, c.gold);
    EXPECT_EQ(Player().roleVal, c.recruits);
    // Slot 6 is the weapon; any other slot counts as one of the others.
    int weapons = 0, others = 0;
    for (const ItemPtr& item : BagItems()) {
      EXPECT_EQ(item->itemEquipLevel, c.level);
      EXPECT_EQ(item->itemLevel, 4);
      (item->equipItem->itemEquipType == 6 ? weapons : others) += 1;
    }
    EXPECT_EQ(weapons, c.weapons);
    EXPECT_EQ(others, c.others);
    // One pop-up for gems, one for gold and one per recruit; pieces open GetItem windows instead.
    // Day 7 gives 1 pop-up and 2 item windows.
    const int popUps = (c.gems ? 1 : 0) + (c.gold ? 1 : 0) + c.recruits;
    EXPECT_EQ(WindowsNamed("GetCountItem(Clone)"), popUps);
    EXPECT_EQ(WindowsNamed("GetItem(Clone)"), c.weapons + c.others);
  }
}

// Day 3 gives one piece that is not a weapon, so 400 claims sample the slot draw. With two chances
// in eight for gloves, slot 7 would average 100 hits and each other slot 50. The check asks only
// for more hits than any other slot, which leaves room for chance.
TEST_F(RewardTest, TheSignInPieceIsNeverAWeaponAndGlovesComeTwiceAsOften) {
  Team({35});
  std::map<int, int> slots;
  for (int i = 0; i < 400; ++i) {
    // Without this the bag would grow and the size check would fail on the second claim.
    PubData::EBag->bagContent.clear();
    PubData::GetRawByDay(3);
    ASSERT_EQ(BagItems().size(), 1u);
    slots[BagItems()[0]->equipItem->itemEquipType] += 1;
  }
  // count() looks without inserting, whereas the index operator below adds a zero for a slot that
  // was never drawn.
  EXPECT_EQ(slots.count(6), 0u);
  for (int slot : {1, 2, 3, 4, 5, 8}) EXPECT_GT(slots[7], slots[slot]) << "slot " << slot;
}

// Adds a daily limit of 60 offers and a recording main screen, which the rules reach through the
// static MainScreenLink::current.
class OfferTest : public RewardTest {
 protected:
  void SetUp() override {
    RewardTest::SetUp();
    Player().count.ggCount = 60;
    MainScreenLink::current = &main;
  }
  void TearDown() override {
    // The fake is a member and dies with the test object, so the static pointer must not outlive
    // it.
    MainScreenLink::current = nullptr;
    RewardTest::TearDown();
  }
  // Gives "" when no message is up, so a missing toast fails a comparison instead of being
  // dereferenced.
  std::string Toast() const { return engine::testing::ReadText("BGMain/Message(Clone)").value_or(""); }
  FakeMainScreen main;
};

// The remaining time is rounded up to whole seconds: 30000 - 10500 leaves 19500 ms and shows 20,
// and a single millisecond left shows 1. The wait is over at exactly 30000, and a clickTime of 0
// means no wait.
TEST_F(OfferTest, TheOfferRequestWaitsOutTheThrottle) {
  struct Case {
    std::int32_t clickTime;
    std::int64_t elapsed;
    const char* toast;  // "" when the offer is granted
  } cases[] = {
      {30000, 0, "30秒后 , 可以再次观看广告"},
      {30000, 10500, "20秒后 , 可以再次观看广告"},
      {30000, 29999, "1秒后 , 可以再次观看广告"},
      {30000, 30000, ""},
      {0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.elapsed) + " ms of " + std::to_string(c.clickTime));
    Player().count.ggDoneCount = 0;
    PubData::clickTime = c.clickTime;
    // Dates the last grant back by the elapsed time. The 29999 row needs a clock that does not
    // move on between here and ShowVideo.
    PubData::inClick = PubData::NowTicksMs() - c.elapsed;
    // Reason 0 has no action, so a granted offer does nothing beyond the common steps.
    PubData::clickType = 0;
    PubData::ShowVideo();
    engine::testing::RunFrames(1);
    if (*c.toast) {
      EXPECT_EQ(Toast(), c.toast);
      EXPECT_EQ(Player().count.ggDoneCount, 0);
    } else {
      EXPECT_EQ(Toast(), "当前广告次数:1/60");
      EXPECT_EQ(Player().count.ggDoneCount, 1);
      // A grant restarts the throttle from the current moment.
      EXPECT_EQ(PubData::inClick, PubData::NowTicksMs());
    }
  }
}

// ShowVideo holds the limit check, and OnReward does not repeat it. At 60 of 60 the request
// changes and saves nothing, yet the direct claim raises the count to 61 and pays 7 x 2 = 14 gems.
TEST_F(OfferTest, TheDaysLimitStopsTheOfferRequestButNotTheOfflineDoubleClaim) {
  Player().count.ggDoneCount = 60;
  const auto saves = Saves();
  PubData::clickType = PubData::Reason::OfflineDouble;
  PubData::OffLineGem = 7;
  PubData::ShowVideo();
  engine::testing::RunFrames(1);
  EXPECT_EQ(Toast(), "今日广告数量已达上限");
  EXPECT_EQ(Player().count.ggDoneCount, 60);
  EXPECT_EQ(Saves(), saves);
  EXPECT_EQ(Player().gem, 0);

  PubData::OnReward();
  engine::testing::RunFrames(1);
  EXPECT_EQ(Player().count.ggDoneCount, 61);
  EXPECT_EQ(Player().gem, 14);
  EXPECT_EQ(Toast(), "当前广告次数:61/60");
}

// With 15 grants before, this one is the sixteenth and sets attackPS to 0; with 14 before, it
// stays at 10.
TEST_F(OfferTest, FromTheSixteenthGrantOfADayBattlesNeedNoStamina) {
  for (int before : {13, 14, 15, 16}) {
    // Restored in each round, so the zero from one round cannot pass for the result of the next.
    PubData::attackPS = 10;
    Player().count.ggDoneCount = before;
    PubData::OnReward();
    EXPECT_EQ(PubData::attackPS, before >= 15 ? 0 : 10) << before << " grants before";
  }
}

// The first six rows tie a reason to one installed hook; 0 and 10 have none and run nothing.
// Reasons 1 and 6 also raise a counter of their own. The offline double and the two buffs have
// their own tests.
TEST_F(OfferTest, EachReasonRunsItsActionAndEveryGrantCountsSavesAndSaysSo) {
  std::vector<std::string> ran;
  PubData::doGGGlodHook = [&ran] { ran.push_back("DoGGGlod"); };
  PubData::doGGRefreshHook = [&ran] { ran.push_back("DoGGRefresh"); };
  PubData::doRestAttrHook = [&ran] { ran.push_back("DoRestAttr"); };
  PubData::doClickAddIBagSlotHook = [&ran] { ran.push_back("DoClickAddIBagSlot"); };
  PubData::doGGGemHook = [&ran] { ran.push_back("DoGGGem"); };
  PubData::blackShopDoRefreshHook = [&ran] { ran.push_back("DoRefresh"); };
  struct Case {
    int reason;
    const char* action;
    int chestOffers, gemOffers;
  } cases[] = {
      {1, "DoGGGlod", 1, 0}, {2, "DoGGRefresh", 0, 0}, {3, "DoRestAttr", 0, 0}, {4, "DoClickAddIBagSlot", 0, 0},
      {6, "DoGGGem", 0, 1},  {7, "DoRefresh", 0, 0},   {0, "", 0, 0},          {10, "", 0, 0},
  };
  // ggDoneCount is not reset between rows, so the toasts climb from 1/60 to 8/60.
  int granted = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE("reason " + std::to_string(c.reason));
    ran.clear();
    Player().count.ggChestDoneCount = 0;
    Player().count.lookDoneCount = 0;
    const auto saves = Saves();
    PubData::clickType = c.reason;
    PubData::OnReward();
    engine::testing::RunFrames(1);
    EXPECT_EQ(ran, *c.action ? std::vector<std::string>{c.action} : std::vector<std::string>{});
    EXPECT_EQ(Player().count.ggChestDoneCount, c.chestOffers);
    EXPECT_EQ(Player().count.lookDoneCount, c.gemOffers);
    EXPECT_EQ(Player().count.ggDoneCount, ++granted);
    // At least one save, not exactly one, so an action may write as well.
    EXPECT_GE(Saves(), saves + 1);
    EXPECT_EQ(Toast(), "当前广告次数:" + std::to_string(granted) + "/60");
  }
  // A screen that has not installed its action leaves the grant a plain count.
  PubData::doGGRefreshHook = nullptr;
  PubData::clickType = PubData::Reason::AdvertRefresh;
  PubData::OnReward();
  EXPECT_EQ(Player().count.ggDoneCount, granted + 1);
}

// Strengths are whole percents from 5 to 15. The buff is worked out from mrLevelAttr each time, so
// repeated grants replace it and do not add up: at 7 percent an ak of 200 gives 14, however many
// grants came before.
TEST_F(OfferTest, TheBuffOffersDrawAStrengthBuffEveryHeroAndLengthenTheTimer) {
  Team({30, 40});
  Player().roles[0]->mrLevelAttr.ak = 200;
  Player().roles[0]->mrLevelAttr.mak = 50;
  Player().roles[1]->mrLevelAttr.bk = 300;
  std::set<int> strengths;
  for (int i = 0; i < 60; ++i) {
    PubData::clickType = PubData::Reason::AttackBuff;
    PubData::OnReward();
    // Adding 0.5 before the cut rounds to the nearest percent; a float just under 7 would
    // otherwise become 6.
    const int percent = static_cast<int>(PubData::gg * 100 + 0.5f);
    EXPECT_FLOAT_EQ(PubData::gg, percent / 100.0f);
    strengths.insert(percent);
    // The strength is held both in PubData and on the player, and the two must agree.
    EXPECT_FLOAT_EQ(Player().gg, PubData::gg);
    EXPECT_FLOAT_EQ(Player().roles[0]->mrGGAttr.ak, 200 * PubData::gg);
    EXPECT_FLOAT_EQ(Player().roles[0]->mrGGAttr.mak, 50 * PubData::gg);
  }
  // The set is ordered, so its ends are the weakest and strongest draw. Both limits must turn up
  // within the 60 draws.
  EXPECT_EQ(*strengths.begin(), 5);
  EXPECT_EQ(*strengths.rbegin(), 15);
  PubData::clickType = PubData::Reason::DefenceBuff;
  PubData::OnReward();
  EXPECT_GE(PubData::gg1, 0.05f);
  EXPECT_LE(PubData::gg1, 0.15f);
  EXPECT_FLOAT_EQ(Player().gg1, PubData::gg1);
  EXPECT_FLOAT_EQ(Player().roles[1]->mrGGAttr.bk, 300 * PubData::gg1);
  // One timer call per grant: 60 attack buffs and the single defence buff go to different timers.
  EXPECT_EQ(std::count(main.calls.begin(), main.calls.end(), "SetGGTime"), 60);
  EXPECT_EQ(std::count(main.calls.begin(), main.calls.end(), "SetGGTime1"), 1);
}

// AtTime reads the counted time and sets the next wait: 600 s at 0, 1800 s from 1 to 610, and 3600
// s from 611 on. The rows 610 and 611 pin the step.
TEST_F(OfferTest, TheOnlineRewardWaitsLongerAfterEachClaimOfTheRun) {
  struct Case {
    float elapsed, wait;
  } cases[] = {{0, 600}, {1, 1800}, {610, 1800}, {611, 3600}, {6000, 3600}};
  for (const auto& c : cases) {
    main.sdj = c.elapsed;
    PubData::AtTime();
    EXPECT_FLOAT_EQ(main.dj, c.wait) << c.elapsed << " s counted";
  }
  // While the throttle runs nothing is asked for (and there is no client to ask here).
  main.dj = 5;
  log_.clear();
  PubData::AFM002();
  EXPECT_FALSE(Logged("no server client"));
  // The log need not be cleared again, because the line was just shown to be absent. At 0 the call
  // gets as far as looking for a client, and the log line proves it.
  main.dj = 0;
  PubData::AFM002();
  EXPECT_TRUE(Logged("no server client"));
}

}  // namespace
}  // namespace state
