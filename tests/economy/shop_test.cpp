// The chest shop: stocking the nine places of the level band, the level arrows, the paid and the
// advert refresh, purchases with their refusals, the free chests on the main screen's timers (with
// the offline re-base) and the free-chest call, and the two advert offers.
#include <gtest/gtest.h>

#include "shops_fixture.h"
#include "state/pub_reward.h"
#include "state/utils.h"

namespace economy {
namespace {

using engine::testing::Click;
using engine::testing::FindPath;
using state::PubData;

// The entries stand in the order of the chest type numbers, which start at 1: type 1 is free, 2
// costs gold, 3 costs gems. Look-ups therefore use type - 1.
const char* const kKinds[3] = {"free", "gold", "gem"};

// Builds the path of one place's holder: type 2 and point 3 give "goldPanel3" under the shop page.
// The type must be 1 to 3, since it indexes the array above unchecked.
std::string HolderPath(int type, int point) { return kShop + kKinds[type - 1] + "Panel" + std::to_string(point); }

// Gives null unless the holder has exactly one live child, so a non-null result also proves that
// no second tile was left behind. Tiles already marked for destruction are not counted, because
// Live leaves them out.
Chest* TileAt(int type, int point) {
  const auto tiles = ShopsTest::Live(HolderPath(type, point));
  return tiles.size() == 1 ? tiles[0]->GetComponent<Chest>() : nullptr;
}

// A chest for a fixed place of the saved table, with a price of our choosing.
state::PubChest::ChestPtr PricedChest(int band, int type, int point, int price) {
  // The chest is only created here, not placed in the saved table. The caller inserts it under the
  // same band, type and point.
  auto ce = PubData::CreateChest(1, band, 0, point, type, 0);
  ce->csaleCount = price;
  return ce;
}

// The hero's level decides which band the shop opens on: the tests below get band 10 from level
// 15, 20 from 25, 30 from 35 and 50 from 55.
void AddHero(state::PlayerEntity& p, int level) { p.roles.push_back(heroes::Hero(1, level)); }

TEST_F(ShopsTest, TheShopShowsTheNineChestsOfTheBandAndKeepsThemAcrossShowings) {
  OpenShop([](state::PlayerEntity& p) { AddHero(p, 25); });
  EXPECT_EQ(Text(kShop + "chestLevelTxt"), "20级宝箱");
  std::vector<state::ChestEntity*> shown;
  for (int type = 1; type <= 3; ++type) {
    for (int point = 1; point <= 3; ++point) {
      SCOPED_TRACE(HolderPath(type, point));
      Chest* tile = TileAt(type, point);
      ASSERT_NE(tile, nullptr);
      // Compares pointers, not contents: the tile must show the very entity kept in the table
      // under band 20, not a copy of it.
      ASSERT_EQ(tile->chest, PubData::GetChestByDic(20, type, point));
      const state::ChestEntity& ce = *tile->chest;
      // The addresses are collected type by type and point by point. The loop at the end of the
      // test walks in the same order, so index 5 is type 2, point 3.
      shown.push_back(tile->chest.get());
      EXPECT_EQ(ce.clevel, 20);
      EXPECT_EQ(ce.point, point);
      EXPECT_EQ(ce.chestype, type);
      // The tile's pictures and texts are read only after a frame has run, when the tile has had
      // its chance to fill them in.
      RunFrames(1);
      EXPECT_EQ(tile->freeImg->gameObject()->activeSelf(), type == 1);
      EXPECT_EQ(tile->saleObj->activeSelf(), type != 1);
      EXPECT_EQ(tile->chestTypeImg->sprite, "Chest/" + PubData::GetChestImgByType(ce.ctype));
      EXPECT_EQ(tile->titleTxt->text, PubData::GetEquipPoint(ce.cpoint));
      if (type == 2) {
        // The price grows with the band and with ctype: at band 20 a gold chest of ctype 2 costs
        // 300 * 20 * 2 = 12000, and a gem chest of the same ctype 80 * 20 * 2 = 3200.
        EXPECT_EQ(ce.csaleCount, 300 * 20 * ce.ctype);
      }
      if (type == 3) {
        EXPECT_EQ(ce.csaleCount, 80 * 20 * ce.ctype);
      }
      if (type != 1) {
        EXPECT_EQ(tile->chestSaleTxt->text, std::to_string(ce.csaleCount));
        EXPECT_EQ(tile->chestSaleImg->sprite, type == 3 ? "Chest/status_icon_gem" : "Chest/status_icon_gold");
      }
    }
  }
  // Leaving for the map and coming back shows the shop a second time. Chests stocked anew on each
  // showing would have other addresses than those collected above.
  ASSERT_TRUE(Click("mapBtn"));
  ASSERT_TRUE(Click("shopBtn"));
  for (int type = 1, i = 0; type <= 3; ++type)
    for (int point = 1; point <= 3; ++point, ++i) EXPECT_EQ(TileAt(type, point)->chest.get(), shown[static_cast<std::size_t>(i)]);
}

TEST_F(ShopsTest, TheLevelArrowsStepByTenDownToOneAndStopAtTheBand) {
  OpenShop([](state::PlayerEntity& p) { AddHero(p, 35); });
  struct Step {
    const char* button;
    const char* level;
    const char* toast;
  };
  // The hero of level 35 puts the start at 30, so the first step right is refused with a toast.
  // Below 10 the next level is 1, not 0; a further step left stays there silently, and a step
  // right from 1 leads to 10, not 11.
  const Step steps[] = {
      {"rightBtn", "30级宝箱", "当前出战英雄的等级不足!"},
      {"leftBtn", "20级宝箱", ""},
      {"leftBtn", "10级宝箱", ""},
      {"leftBtn", "1级宝箱", ""},
      {"leftBtn", "1级宝箱", ""},
      {"rightBtn", "10级宝箱", ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.button) + " to " + s.level);
    // The refused first step leaves a toast. It is closed before the next click, so that the rows
    // expecting an empty text do not read the old one.
    CloseWindows();
    ASSERT_TRUE(Click(kShop + s.button));
    EXPECT_EQ(Text(kShop + "chestLevelTxt"), s.level);
    EXPECT_EQ(ToastText(), s.toast);
  }
  // Level 1 was stocked when it was shown: no set pieces at band 1.
  for (int type = 1; type <= 3; ++type)
    for (int point = 1; point <= 3; ++point) {
      // Reads the table directly, because the arrows have moved on to level 10 by now and the
      // tiles of level 1 are gone.
      auto ce = PubData::GetChestByDic(1, type, point);
      ASSERT_NE(ce, nullptr);
      EXPECT_EQ(ce->cset, 0);
      EXPECT_EQ(ce->clevel, 1);
    }
  // Each holder holds exactly one tile, of level 10 now.
  RunFrames(1);
  for (int type = 1; type <= 3; ++type)
    for (int point = 1; point <= 3; ++point) EXPECT_EQ(TileAt(type, point)->chest->clevel, 10);
}

// The price must be exceeded: the balance equal to it is refused.
TEST_F(ShopsTest, APaidRefreshNeedsMoreThanItsPriceAndRenewsOnlyThePaidChests) {
  struct Row {
    const char* button;
    bool gems;
    std::int64_t balance;
    bool refreshes;
  };
  // Each price is tried at its exact amount and one above. With 5000 gems nothing happens; with
  // 5001 the refresh goes through and 1 gem is left. Gold does the same around 15000.
  const Row rows[] = {
      {"gemRefreshBtn", true, 5000, false},
      {"gemRefreshBtn", true, 5001, true},
      {"glodRefreshBtn", false, 15000, false},
      {"glodRefreshBtn", false, 15001, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.button) + " with " + std::to_string(row.balance));
    OpenShop([&](state::PlayerEntity& p) {
      AddHero(p, 55);
      (row.gems ? p.gem : p.glod) = row.balance;
    });
    ASSERT_EQ(Shop::pd->actiLevel, 50);
    // Taken before the click, so that each place can be compared afterwards with the chest it
    // held.
    std::vector<state::ChestEntity*> before;
    for (int type = 1; type <= 3; ++type)
      for (int point = 1; point <= 3; ++point) before.push_back(PubData::GetChestByDic(50, type, point).get());
    ASSERT_TRUE(Click(kShop + row.button));
    // The question appears even when the balance is too low. The price is checked only once OK is
    // pressed, so the refusal toast is looked for after that.
    EXPECT_EQ(ConfirmText(), row.gems ? "本次刷新需要消耗5000钻石, 所有钻石宝箱均会被刷新.确认要刷新吗?"
                                      : "本次刷新需要消耗15000金币, 所有钻石宝箱均会被刷新.确认要刷新吗?");
    ASSERT_TRUE(Click(kConfirmOk));
    const std::int64_t balance = row.gems ? Player().gem : Player().glod;
    EXPECT_EQ(balance, row.refreshes ? row.balance - (row.gems ? 5000 : 15000) : row.balance);
    if (!row.refreshes) {
      EXPECT_EQ(ToastText(), row.gems ? "钻石不足 , 刷新失败!" : "金币不足 , 刷新失败!");
    }
    RunFrames(1);
    for (int type = 1, i = 0; type <= 3; ++type)
      for (int point = 1; point <= 3; ++point, ++i) {
        state::ChestEntity* now = PubData::GetChestByDic(50, type, point).get();
        ASSERT_NE(now, nullptr);
        // A free chest must stay in every row, and a paid one only when the refresh was refused.
        // Either button renews both the gold and the gem chests, so the condition does not ask
        // which currency paid.
        EXPECT_EQ(now == before[static_cast<std::size_t>(i)], type == 1 || !row.refreshes) << type << "/" << point;
        EXPECT_EQ(TileAt(type, point)->chest.get(), now);
      }
    if (row.refreshes) {
      // The renewed chests must already be in the saved record: band 50, type 2, all three places.
      EXPECT_EQ(SavedRecord().chests->at(50).at(2).size(), 3u);
    }
    // Tears down the scene and empties the data folder, so the next row's hero and balance start
    // from a new save.
    NextCase();
  }
}

TEST_F(ShopsTest, BuyingAPaidChestTakesItsPriceAndRestocksThePlace) {
  struct Row {
    const char* name;
    int type;
    std::int64_t balance;
    int bagPieces;
    const char* toast;
  };
  // Unlike the paid refresh, a purchase accepts a balance equal to the price: 4000 buys and 3999
  // does not. The full-bag row has gems to spare, so only the bag can be the cause of its refusal.
  const Row rows[] = {
      {"gems exactly the price", 3, 4000, 0, ""},
      {"gems short by one", 3, 3999, 0, "钻石不足 , 无法购买!"},
      {"gold exactly the price", 2, 4000, 0, ""},
      {"gold short by one", 2, 3999, 0, "金币不足 , 无法购买!"},
      {"a full bag", 3, 9999, 18, "背包已满 , 无法打开宝箱!"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenShop([&](state::PlayerEntity& p) {
      // The chest goes into place 2 of band 10 before the scene opens, so the shop finds the place
      // taken and shows this chest at its fixed price. The key 10 must match the band of the level
      // 15 hero, otherwise the tile would hold another chest.
      AddHero(p, 15);
      (*p.chests)[10][row.type].insert_or_assign(2, PricedChest(10, row.type, 2, 4000));
      (row.type == 3 ? p.gem : p.glod) = row.balance;
      // Eighteen pieces fill the bag; they get the codes 100 to 117, so no two are alike.
      for (int i = 0; i < row.bagPieces; ++i) PutInBag(p, Piece({.code = 100 + i}));
    });
    RunFrames(1);
    Chest* tile = TileAt(row.type, 2);
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->chest->csaleCount, 4000);
    // Remembered before the click, because a purchase replaces the chest of this place and its
    // tile.
    const state::ChestEntity* bought = tile->chest.get();
    const std::size_t bag = BagSize();
    ASSERT_TRUE(Click(tile->gameObject()));
    // An empty toast in the row stands for a successful purchase, and the checks below all branch
    // on it.
    const bool buys = std::string(row.toast).empty();
    EXPECT_EQ(ToastText(), row.toast);
    EXPECT_EQ(row.type == 3 ? Player().gem : Player().glod, buys ? row.balance - 4000 : row.balance);
    EXPECT_EQ(BagSize(), buys ? bag + 1 : bag);
    RunFrames(1);
    Chest* now = TileAt(row.type, 2);
    ASSERT_NE(now, nullptr);
    // After a purchase the place holds a different chest. After a refusal it must still be the
    // same one, so that a failed attempt cannot be used to change the offer.
    EXPECT_EQ(now->chest.get() == bought, !buys);
    EXPECT_EQ(now->chest, PubData::GetChestByDic(10, row.type, 2));
    if (buys) {
      EXPECT_TRUE(FindPath("BGMain/GetItem(Clone)"));
      // The price is already written to the save when the purchase ends, so the gems do not come
      // back when the record is loaded again.
      EXPECT_EQ(SavedRecord().gem, Player().gem);
    }
    NextCase();
  }
}

TEST_F(ShopsTest, FreeTilesFollowTheMainScreenTimersAlsoAfterAnOfflineRebase) {
  OpenShop([](state::PlayerEntity& p) {
    AddHero(p, 25);
    // 3000 s were left on timer 1 when the last run ended.
    p.freeChest1Time = 3000;
  });
  RunFrames(1);
  Chest* tile = TileAt(1, 1);
  ASSERT_NE(tile, nullptr);
  // The first check ties the tile to the main screen's timer and the second fixes the value.
  // Without the second, a wrong timer shown faithfully would pass.
  EXPECT_EQ(tile->freeTxt->text, state::Utils::GetTime(Main().chestTotalTime1));
  EXPECT_EQ(tile->freeTxt->text, "01:00:00");

  // The daily notice reports 1000 s away: the rebound timer is the saved 3000 less those.
  PubData::freeChestTime1 = 1000;
  // Binds timer 1 again now that the time away is known. The saved 3000 s less the 1000 s away
  // leave 2000 s, which the tile writes as 33 minutes and 20 seconds.
  Main().SetChest1(0);
  RunFrames(1);
  EXPECT_FLOAT_EQ(Main().chestTotalTime1, 2000);
  EXPECT_EQ(tile->freeTxt->text, "00:33:20");

  // Not ready: a notice, nothing is sent.
  ASSERT_TRUE(Click(tile->gameObject()));
  EXPECT_EQ(NoticeText(), "免费宝箱倒计时还未结束!");
  // The refusal is made on the client alone: the loopback server must not have seen any request.
  EXPECT_EQ(loopback.received().size(), 0u);
  CloseWindows();

  // The level shown is not the band: the tile still follows timer 1 of its position.
  ASSERT_TRUE(Click(kShop + "leftBtn"));
  RunFrames(1);
  Chest* lower = TileAt(1, 1);
  ASSERT_NE(lower, nullptr);
  ASSERT_EQ(lower->chest->clevel, 10);
  // The timer is ended by hand instead of waiting. Two frames follow, so that the zero reaches the
  // tile whichever of the main screen and the tile updates first.
  Main().chestTotalTime1 = 0;
  RunFrames(2);
  EXPECT_EQ(lower->chest->freeType, 1);
  EXPECT_EQ(lower->freeTxt->text, "免费领取");
  // Compared as 32-bit colours, so small differences in the float channels do not matter.
  EXPECT_EQ(lower->freeTxt->color.To32(), PubData::GetColorByLevel(0, 255));
}

TEST_F(ShopsTest, AReadyFreeChestIsClaimedThroughTheServerOnceAndItsTileWaitsMeanwhile) {
  // The gate holds the answer back until it is opened, which gives the test time to look at the
  // tile while its request is still under way.
  auto gate = loopback.NewGate();
  loopback.AnswerAfter("/Qev/FreeChest", gate, 200, Seal(R"({"isSuccess":true})"));
  OpenShop([](state::PlayerEntity& p) { AddHero(p, 25); });
  // Moves from the band, 20, to level 10. The claim must then restock the place of the level
  // shown, which the last checks look up under 10.
  ASSERT_TRUE(Click(kShop + "leftBtn"));
  RunFrames(1);
  Main().chestTotalTime1 = 0;
  RunFrames(2);
  Chest* tile = TileAt(1, 1);
  ASSERT_EQ(tile->chest->freeType, 1);
  const std::size_t bag = BagSize();
  ASSERT_TRUE(Click(tile->gameObject()));
  RunFrames(1);
  EXPECT_FALSE(tile->button->interactable);
  // A second tap while the request waits sends nothing.
  tile->OnClick();
  // Waits until the request has reached the server before its form is read. The exact count is
  // checked only after the client is idle, when a second request would have arrived too.
  ASSERT_TRUE(test_support::RunFramesUntil([&] { return loopback.received().size() >= 1; }));
  EXPECT_EQ(Form(0).value("chestpoint", ""), "1");
  gate->Open();
  ASSERT_TRUE(Idle());
  RunFrames(1);
  EXPECT_EQ(loopback.received().size(), 1u);
  EXPECT_EQ(BagSize(), bag + 1);
  // The place of the level shown holds one new chest; the main screen's timer 1 starts again.
  Chest* fresh = TileAt(1, 1);
  ASSERT_NE(fresh, nullptr);
  // The claimed tile is replaced, not reused, so the state of its waiting button does not carry
  // over to the new chest.
  EXPECT_NE(fresh, tile);
  EXPECT_EQ(fresh->chest, PubData::GetChestByDic(10, 1, 1));
  EXPECT_FLOAT_EQ(Main().chestTotalTime1, 3600);
  EXPECT_TRUE(fresh->button->interactable);
}

// The answer of a free chest arrives after its tile went (the level was changed), or the call fails.
class FreeChestAnswerTest : public ShopsTest {
 protected:
  // Plays one claim up to its answer. With fails set the server answers 500 and the level stays at
  // 20; otherwise the level is changed to 10 while the answer is held back, so the answer finds
  // its tile gone.
  void Claim(bool fails) {
    auto gate = loopback.NewGate();
    loopback.AnswerAfter("/Qev/FreeChest", gate, fails ? 500 : 200, Seal(R"({"isSuccess":true})"));
    OpenShop([](state::PlayerEntity& p) { AddHero(p, 25); });
    Main().chestTotalTime1 = 0;
    RunFrames(2);
    tile = TileAt(1, 1);
    // Must be read before the click, while the tile still holds the chest.
    claimed = tile->chest;
    ASSERT_TRUE(Click(tile->gameObject()));
    if (!fails) {
      ASSERT_TRUE(Click(kShop + "leftBtn"));
    }
    ASSERT_TRUE(test_support::RunFramesUntil([&] { return loopback.received().size() >= 1; }));
    gate->Open();
    ASSERT_TRUE(Idle());
    RunFrames(2);
  }
  // A plain pointer that does not keep the tile alive. After Claim(false) that tile's level has
  // been left, so only the failing case looks at it again.
  Chest* tile = nullptr;
  // Shares ownership of the chest, so the later comparison is with an object that surely still
  // exists.
  state::PubChest::ChestPtr claimed;
};

TEST_F(FreeChestAnswerTest, AnAnswerAfterItsTileWentOpensTheChestAndLeavesOneTileInTheHolder) {
  Claim(false);
  EXPECT_EQ(BagSize(), 1u);
  // The claimed chest has left its place at band 20, and that place stays empty while level 10 is
  // on show.
  EXPECT_EQ(PubData::GetChestByDic(20, 1, 1), nullptr);
  Chest* shown = TileAt(1, 1);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->chest->clevel, 10);
}

TEST_F(FreeChestAnswerTest, AFailedCallKeepsTheChestAndFreesTheTileForAnotherTry) {
  Claim(true);
  // The tile must be the same object as before the call: a failure neither rebuilds the holder nor
  // restocks the place.
  EXPECT_EQ(TileAt(1, 1), tile);
  EXPECT_TRUE(tile->button->interactable);
  EXPECT_EQ(PubData::GetChestByDic(20, 1, 1), claimed);
  EXPECT_EQ(BagSize(), 0u);
}

TEST_F(ShopsTest, TheAdvertOffersCheckTheirDailyCountsAndTheirRewardsArrive) {
  struct Row {
    const char* button;
    int done;
    int bagPieces;
    const char* toast;
    const char* confirm;
  };
  // The daily limit of both offers is 3. A full bag of 18 stops only the gold chest: the gem
  // advert with the same full bag still reaches its question, and at 3 done it names the limit,
  // not the bag.
  const Row rows[] = {
      {"gChestBtn", 3, 0, "今日免费广告宝箱已达上限", ""},
      {"gChestBtn", 0, 18, "背包已满 , 无法打开宝箱!", ""},
      {"gChestBtn", 2, 0, "", "您需要观看一次广告才可以获得10000-100000金币 , 确定要观看广告吗?"},
      {"gemBtn", 3, 18, "今日钻石广告已达上限", ""},
      {"gemBtn", 2, 18, "", "您需要观看一次广告才可以获得2000-8000钻石 , 确定要观看广告吗?"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.button) + " " + row.toast + row.confirm);
    const bool gold = std::string(row.button) == "gChestBtn";
    OpenShop([&](state::PlayerEntity& p) {
      p.count.ggChestCount = 3;
      p.count.lookCount = 3;
      (gold ? p.count.ggChestDoneCount : p.count.lookDoneCount) = row.done;
      for (int i = 0; i < row.bagPieces; ++i) PutInBag(p, Piece({.code = 100 + i}));
    });
    // The button shows what is left of the day: 3 allowed and 2 done give "X1".
    EXPECT_EQ(Text(kShop + (gold ? "gChestBtn/gcTxt" : "gemBtn/gmTxt")), "X" + std::to_string(3 - row.done));
    ASSERT_TRUE(Click(kShop + row.button));
    EXPECT_EQ(ToastText(), row.toast);
    EXPECT_EQ(ConfirmText(), row.confirm);
    if (std::string(row.confirm).empty()) {
      NextCase();
      continue;
    }
    // Pressing the button records which offer was chosen, before the question is confirmed.
    EXPECT_EQ(PubData::clickType, gold ? state::PubReward::Reason::AdvertGold : state::PubReward::Reason::AdvertGem);
    ASSERT_TRUE(Click(kConfirmOk));
    EXPECT_EQ(NoticeText(), "广告即将上线 , 广告上线后开放 , 谢谢!");
    // The reward dispatcher's reason reaches the shop.
    const std::int64_t before = gold ? Player().glod : Player().gem;
    (gold ? Player().count.ggChestDoneCount : Player().count.lookDoneCount) += 1;
    // The done count was raised by hand just above, from 2 to 3, so the hook has to pay the reward
    // and redraw the button but not count again. Only then does the text below come to "X0".
    auto& hook = gold ? state::PubReward::doGGGlodHook : state::PubReward::doGGGemHook;
    ASSERT_TRUE(hook);
    hook();
    const std::int64_t gained = (gold ? Player().glod : Player().gem) - before;
    EXPECT_GE(gained, gold ? 10000 : 2000);
    // These upper bounds are tighter than the ranges quoted in the question, 100000 gold and 8000
    // gems.
    EXPECT_LE(gained, gold ? 88887 : 6665);
    EXPECT_EQ(Text(kShop + (gold ? "gChestBtn/gcTxt" : "gemBtn/gmTxt")), "X0");
    NextCase();
  }
}

TEST_F(ShopsTest, TheAdvertRefreshRenewsThePaidChestsForFree) {
  OpenShop([](state::PlayerEntity& p) {
    AddHero(p, 25);
    // Far less than the 5000 gems of the paid refresh, so a price charged by mistake would show in
    // the balance.
    p.gem = 7;
  });
  // Holding the old chests by shared pointer keeps them alive, so a renewed chest cannot turn up
  // at the same address and pass for the old one.
  const auto gem1 = PubData::GetChestByDic(20, 3, 1);
  const auto free1 = PubData::GetChestByDic(20, 1, 1);
  ASSERT_TRUE(state::PubReward::doGGRefreshHook);
  state::PubReward::doGGRefreshHook();
  EXPECT_NE(PubData::GetChestByDic(20, 3, 1), gem1);
  EXPECT_EQ(PubData::GetChestByDic(20, 1, 1), free1);
  EXPECT_EQ(Player().gem, 7);
  RunFrames(1);
  EXPECT_EQ(TileAt(3, 1)->chest, PubData::GetChestByDic(20, 3, 1));
}

}  // namespace
}  // namespace economy
