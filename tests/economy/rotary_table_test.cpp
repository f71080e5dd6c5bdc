// The lottery wheel: the texts, the order of the draw's refusals, the spin's timing in frames, the
// stop on the drawn cell with its prize, the skip switch, and a spin interrupted by leaving the page.
#include <gtest/gtest.h>

#include "shops_fixture.h"
#include "state/red_point_manager.h"

namespace economy {
namespace {

using engine::testing::Click;
using engine::testing::FindPath;
using state::PubData;

const std::string kPages = "MainCanvas/Content/ShopPanel/ShopPages/";

class WheelTest : public ShopsTest {
 protected:
  void OpenWheel(const std::function<void(state::PlayerEntity&)>& shape = {}) {
    OpenTab("shopBtn", shape);
    ASSERT_TRUE(Click(kPages + "luckTabBtn"));
    wheel = FindPath(kWheel.substr(0, kWheel.size() - 1))->GetComponent<RotaryTablePanel>();
    RunFrames(1);
    ASSERT_EQ(wheel->rewardCellArr.size(), 8u);
  }
  // Every cell holds the same prize, so the grant is known whatever cell is drawn.
  void SamePrizeEverywhere(const std::string& prize) {
    for (auto& p : wheel->luckItems) p = prize;
  }
  void Draws(int allowed, int done, int pending) {
    Player().count.rawCount = allowed;
    Player().count.rawDoneCount = done;
    PubData::RawCount = pending;
  }
  bool Lit(int cell, bool select) const {
    const auto& c = *wheel->rewardCellArr[static_cast<std::size_t>(cell)];
    return (select ? c.seletEff : c.turnEff).at(0)->activeSelf();
  }
  RotaryTablePanel* wheel = nullptr;
};

TEST_F(WheelTest, TheTextsShowTheDaysDrawsAndTheBattlesToGo) {
  OpenTab("shopBtn", [](state::PlayerEntity& p) {
    p.count.rawCount = 5;
    p.count.rawDoneCount = 2;
  });
  PubData::attackCount = 7;
  ASSERT_TRUE(Click(kPages + "luckTabBtn"));
  EXPECT_EQ(Text(kWheel + "drawTxt"), "抽奖次数:3 / 5");
  EXPECT_EQ(Text(kWheel + "acTxt"), "再战斗13次可以抽奖");
  PubData::RawCount = 1;
  ASSERT_TRUE(Click(kPages + "chestTabBtn"));
  ASSERT_TRUE(Click(kPages + "luckTabBtn"));
  EXPECT_EQ(Text(kWheel + "acTxt"), "达成抽奖条件");
}

TEST_F(WheelTest, ThePrizeLabelsShowThePoolNumberOrOneChestWithTheirIcons) {
  OpenWheel();
  wheel->luckItems = {"Glod_30000", "Gem_888", "Exp_50000", "Chest_1", "Chest_5", "Gem_8888", "Glod_10000", "Chest_3"};
  ASSERT_TRUE(Click(kPages + "chestTabBtn"));
  ASSERT_TRUE(Click(kPages + "luckTabBtn"));
  struct Label {
    const char* text;
    const char* icon;
  };
  const Label expected[8] = {{"30000", "Chest/status_icon_gold"}, {"888", "Chest/set_icon_gem_0"},
                             {"50000", "Chest/icon_itemicon_potionblue"}, {"1", "Chest/shop_img_chest_close_m_00"},
                             {"1", "Chest/shop_img_chest_close_m_04"}, {"8888", "Chest/set_icon_gem_0"},
                             {"10000", "Chest/status_icon_gold"}, {"1", "Chest/shop_img_chest_close_m_02"}};
  for (int i = 0; i < 8; ++i) {
    const std::string prize = kWheel + "rewardPanel/prize" + std::to_string(i) + "/";
    EXPECT_EQ(Text(prize + "Text"), expected[i].text) << i;
    EXPECT_EQ(FindPath(prize + "ItemIcon")->GetComponent<engine::ui::Image>()->sprite, expected[i].icon) << i;
  }
}

TEST_F(WheelTest, ADrawIsRefusedForTheDaysCountFirstThenForNoPendingDraw) {
  struct Row {
    int allowed, done, pending;
    const char* toast;
  };
  const Row rows[] = {
      {3, 3, 1, "今日抽奖次数已用完 , 请明日再来!"},
      {3, 3, 0, "今日抽奖次数已用完 , 请明日再来!"},
      {3, 0, 0, "还没有达到抽奖条件!"},
  };
  OpenWheel();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.toast);
    CloseWindows();
    Draws(r.allowed, r.done, r.pending);
    ASSERT_TRUE(Click(kWheel + "drawBtn"));
    EXPECT_EQ(ToastText(), r.toast);
    EXPECT_EQ(Player().count.rawDoneCount, r.done);
    EXPECT_EQ(PubData::RawCount, r.pending);
    EXPECT_FALSE(wheel->isOnClickPlaying());
  }
}

TEST_F(WheelTest, TheSpinBecomesDecisiveAfterItsTimingAndStopsOnTheDrawnCellWithItsPrize) {
  OpenWheel();
  SamePrizeEverywhere("Gem_888");
  Draws(3, 0, 1);
  const std::int64_t gems = Player().gem;
  ASSERT_TRUE(Click(kWheel + "drawBtn"));
  EXPECT_TRUE(wheel->isOnClickPlaying());
  EXPECT_TRUE(FindPath(kWheel + "eff_TurnFrame")->activeSelf());
  EXPECT_EQ(Player().count.rawDoneCount, 1);
  EXPECT_EQ(PubData::RawCount, 0);

  // A tap during the spin counts nothing.
  PubData::RawCount = 1;
  ASSERT_TRUE(Click(kWheel + "drawBtn"));
  EXPECT_EQ(ToastText(), "抽奖中,请稍后!");
  EXPECT_EQ(Player().count.rawDoneCount, 1);
  EXPECT_EQ(PubData::RawCount, 1);

  // 19 speed-up steps and 16 slow-down steps of 0.05 s (3 frames each), 2 s held, 0.5 s more.
  const int decisive = 19 * 3 + 100 + 16 * 3 + 25;
  int frames = 1;  // counted from the end of the first tap's frame: the second tap's frame
  while (!wheel->drawWinning && frames < 1000) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, decisive);
  EXPECT_FALSE(wheel->drawEnd());
  EXPECT_EQ(Player().gem, gems);
  // At most one more round at the slow step (0.37 s = 19 frames a cell).
  int more = 0;
  while (!wheel->drawEnd() && more < 8 * 19 + 1) {
    RunFrames(1);
    ++more;
  }
  ASSERT_TRUE(wheel->drawEnd());
  EXPECT_EQ(wheel->haloIndex, wheel->rewardIndex);
  EXPECT_FALSE(wheel->isOnClickPlaying());
  EXPECT_TRUE(Lit(wheel->rewardIndex, true));
  EXPECT_FALSE(Lit(wheel->rewardIndex, false));
  EXPECT_TRUE(FindPath(kWheel + "eff_SelectFrame")->activeSelf());
  EXPECT_FALSE(FindPath(kWheel + "eff_TurnFrame")->activeSelf());
  EXPECT_EQ(Player().gem, gems + 888);
  EXPECT_EQ(SavedRecord().gem, gems + 888);
  // Stopped, the light stays where it is.
  RunFrames(50);
  EXPECT_EQ(wheel->haloIndex, wheel->rewardIndex);
  EXPECT_EQ(Player().gem, gems + 888);
}

TEST_F(WheelTest, WithTheSkipSwitchTheLightMovesACellAFrameAndStopsOnItsFirstPass) {
  OpenWheel();
  SamePrizeEverywhere("Glod_10000");
  ASSERT_TRUE(Click(kWheel + "jumpTgl"));
  ASSERT_TRUE(wheel->jumpTgl->isOn());
  Draws(3, 0, 1);
  const std::int64_t gold = Player().glod;
  ASSERT_TRUE(Click(kWheel + "drawBtn"));
  ASSERT_TRUE(wheel->drawWinning);
  std::vector<int> path;
  for (int i = 0; i < 20 && !wheel->drawEnd(); ++i) {
    RunFrames(1);
    path.push_back(wheel->haloIndex);
  }
  ASSERT_TRUE(wheel->drawEnd());
  std::vector<int> expected;
  for (int i = 0; i <= wheel->rewardIndex; ++i) expected.push_back(i);
  // The tap's own frame may already have moved the light one cell.
  if (path.size() + 1 == expected.size()) expected.erase(expected.begin());
  EXPECT_EQ(path, expected);
  EXPECT_EQ(Player().glod, gold + 10000);
}

// Leaving the page stops the page's routine and light; the prize comes anyway and the next draw runs.
TEST_F(WheelTest, ASpinInterruptedByLeavingThePageStillGrantsItsPrizeAndNeverSticks) {
  OpenWheel();
  SamePrizeEverywhere("Gem_1666");
  Draws(3, 0, 1);
  const std::int64_t gems = Player().gem;
  ASSERT_TRUE(Click(kWheel + "drawBtn"));
  RunFrames(30);
  ASSERT_TRUE(wheel->isOnClickPlaying());
  ASSERT_TRUE(Click(kPages + "chestTabBtn"));
  RunFrames(2);
  EXPECT_EQ(Player().gem, gems + 1666);
  EXPECT_TRUE(wheel->drawEnd());
  EXPECT_FALSE(wheel->isOnClickPlaying());
  EXPECT_EQ(wheel->haloIndex, wheel->rewardIndex);

  CloseWindows();
  ASSERT_TRUE(Click(kPages + "luckTabBtn"));
  PubData::RawCount = 1;
  ASSERT_TRUE(Click(kWheel + "drawBtn"));
  EXPECT_NE(ToastText(), "抽奖中,请稍后!");
  EXPECT_TRUE(wheel->isOnClickPlaying());
  EXPECT_EQ(Player().count.rawDoneCount, 2);
  // Leaving the whole tab interrupts it the same way.
  ASSERT_TRUE(Click("mapBtn"));
  RunFrames(2);
  EXPECT_EQ(Player().gem, gems + 2 * 1666);
  EXPECT_FALSE(wheel->isOnClickPlaying());
}

TEST_F(WheelTest, ShowingTheWheelClearsItsBadgeAndWarnsOfAFullBag) {
  OpenTab("shopBtn", [](state::PlayerEntity& p) {
    for (int i = 0; i < 18; ++i) PutInBag(p, Piece({.code = 100 + i}));
  });
  RunFrames(1);
  PubData::ActiAdd(1);
  RunFrames(1);
  ASSERT_TRUE(FindPath(kPages + "luckTabBtn/acti1Img")->activeSelf());
  ASSERT_TRUE(Click(kPages + "luckTabBtn"));
  RunFrames(1);
  EXPECT_FALSE(FindPath(kPages + "luckTabBtn/acti1Img")->activeSelf());
  EXPECT_EQ(ToastText(), "背包已满 , 请及时清理!");
}

}  // namespace
}  // namespace economy
