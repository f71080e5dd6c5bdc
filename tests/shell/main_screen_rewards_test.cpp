// The rewards on the real main screen: the daily notice's time away re-bases the free chests and
// opens the offline panel, a new day's notice redraws the sign-in panel, and an opened free chest
// rebinds only its own place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/reward_week_loop.h"
#include "rewards_scene_fixture.h"

namespace shell {
namespace {

using engine::GameObject;
using state::PubData;
using MainScreenRewardsTest = RewardsSceneTest;

TEST_F(MainScreenRewardsTest, TheDailyNoticesTimeAwayReBasesTheFreeChestsAndOpensTheOfflinePanel) {
  Open([](state::PlayerEntity& p) {
    p.freeChest1Time = 3000;
    p.freeChest2Time = 7000;
    p.freeChest3Time = 100;
  });
  client = server::BuildNetWorkUtils();
  loopback.Answer("/Qev/NewNotice", 200, Seal(R"({"isSuccess":true,"maxGems":"5000000","maxGlods":"100000000",
      "user":{"isRead":0,"isWrite":0,"lastPantTime":"1710500000000","loginCount":"1"},
      "qq":"1","notice":"公告","utcTime":"1710500100000"})"));
  PubData::GetNotice();
  ASSERT_TRUE(Idle());
  RunFrames(1);
  EXPECT_FLOAT_EQ(Main().chestTotalTime1, 2900);
  EXPECT_FLOAT_EQ(Main().chestTotalTime2, 6900);
  EXPECT_FLOAT_EQ(Main().chestTotalTime3, 1);
  const auto windows = Windows();
  EXPECT_NE(std::find(windows.begin(), windows.end(), "OffLine(Clone)"), windows.end());
}

TEST_F(MainScreenRewardsTest, AnOpenedFreeChestRebindsOnlyItsOwnPlace) {
  Open();
  client = server::BuildNetWorkUtils();
  // What the chest shop does when it stocks an emptied free place.
  server::NetWorkUtils::setFreeChestHook = [](int point) { Main().InitChests2Shop(1, point, Main().actiLevel); };
  const auto first = Main().chest1, second = Main().chest2, third = Main().chest3;
  Main().chestTotalTime2 = 0;
  RunFrames(1);
  ASSERT_EQ(second->freeType, 1);
  loopback.Answer("/Qev/FreeChest", 200, Seal(R"({"isSuccess":true})"));
  state::Form form = PubData::GetPlayerEntity2Dic();
  form["chestpoint"] = "2";
  client->FreeChest(form, nullptr, second);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Main().chest1, first);
  EXPECT_EQ(Main().chest3, third);
  ASSERT_NE(Main().chest2, second);
  EXPECT_EQ(Main().chest2, PubData::GetChestByDic(1, 1, 2));
  EXPECT_EQ(Main().GetChest2(), (std::pair<int, float>{0, 7200}));
  EXPECT_EQ(PubData::EBag->bagContent.size(), 1u);
}

TEST_F(MainScreenRewardsTest, ANewDaysNoticeRedrawsTheSignInPanelSoTodayCanBeClaimed) {
  // Signed in yesterday for the third time; the panel opens with that day claimed.
  Open([](state::PlayerEntity& p) {
    p.loginCount = 3;
    p.count.loginDoneCount = 1;
  });
  client = server::BuildNetWorkUtils();
  const auto marks = [](int day) {
    GameObject* content = engine::testing::FindPath("MainCanvas/Content/MaiPanel/RewardWeekLoop/content");
    for (GameObject* slot : content->children())
      if (auto* week = slot->GetComponent<economy::RewardWeek>(); week && week->index == day && !slot->destroyPending())
        return std::pair<bool, bool>{week->selImg->activeSelf(), week->getImg->activeSelf()};
    return std::pair<bool, bool>{false, false};
  };
  EXPECT_EQ(marks(3), (std::pair<bool, bool>{true, true}));
  loopback.Answer("/Qev/NewNotice", 200, Seal(R"({"isSuccess":true,"maxGems":"5000000","maxGlods":"100000000",
      "vipReward":{"bShopCount":1,"aLimitCount":1,"fLimitCount":1,"luck":1,"maxRawCount":1,"mLimitCount":1,
                   "pkCount":1,"rawCount":1,"wLimitCount":1},
      "user":{"isRead":0,"isWrite":0,"lastPantTime":"1710500000000","loginCount":"3"},
      "qq":"1","notice":"公告","utcTime":"1710500001000"})"));
  PubData::GetNotice();
  ASSERT_TRUE(Idle());
  RunFrames(1);
  EXPECT_EQ(marks(3), (std::pair<bool, bool>{false, true}));
  EXPECT_EQ(marks(4), (std::pair<bool, bool>{true, false})) << "today's day is claimable";
}

}  // namespace
}  // namespace shell
