// The black market: nine drawn offers with their prices, the purchase and the order of its
// refusals, and the advert refresh.
#include <gtest/gtest.h>

#include "shops_fixture.h"
#include "state/pub_reward.h"

namespace economy {
namespace {

using engine::testing::Click;
using state::PubData;

// Drives the black market page by tapping through the real shop screen, then reads the offers back
// from the live tiles. OpenBlack has to come before anything that calls Offers, because it is what
// brings the page up. Offers are told apart by the address of their BlackItem, so equal vectors
// mean the very same tiles and not merely equal goods. The expected amounts come from
// BlackShop::Price, which has its own test without a scene.
const std::string kOffers = kBlack + "bpanel";

// The result follows the order in which Live lists the tiles. The pointers belong to the tiles, so
// after a refresh old ones may be compared but not dereferenced.
std::vector<BlackItem*> Offers() {
  std::vector<BlackItem*> out;
  for (engine::GameObject* tile : ShopsTest::Live(kOffers)) out.push_back(tile->GetComponent<BlackItem>());
  return out;
}

class BlackShopTest : public ShopsTest {
 protected:
  // The ASSERT macros return from the enclosing function, which is why this helper returns void.
  void OpenBlack(const std::function<void(state::PlayerEntity&)>& shape = {}) {
    OpenTab("shopBtn", shape);
    ASSERT_TRUE(Click("MainCanvas/Content/ShopPanel/ShopPages/luckTabBtn"));
    ASSERT_TRUE(Click("MainCanvas/Content/ShopPanel/ShopPages/blackTabBtn"));
    ASSERT_NE(BlackShop::pd, nullptr);
    RunFrames(2);
  }
};

TEST(BlackShopPrice, IsLevelTimesAThousandTimesQuality) {
  struct Row {
    int level;
    int quality;
    std::int64_t price;
  };
  // 30 * 1000 * 3 gives 90000 and 120 * 1000 * 4 gives 480000; a quality of 0 makes the price 0 at
  // any level.
  for (const Row& r : {Row{30, 3, 90000}, Row{1, 1, 1000}, Row{120, 4, 480000}, Row{60, 0, 0}}) {
    state::Item item;
    item.itemEquipLevel = r.level;
    item.itemLevel = r.quality;
    EXPECT_EQ(BlackShop::Price(item), r.price) << r.level << "/" << r.quality;
  }
}

TEST_F(BlackShopTest, NineOffersOfTheCatalogueAreDrawnOnceAndShownWithTheirPrices) {
  OpenBlack([](state::PlayerEntity& p) {
    p.count.bshopCount = 3;
    p.count.bshopDoneCount = 1;
  });
  // The first number is what is left, not what was bought: 3 allowed less 1 done shows 2.
  EXPECT_EQ(Text(kBlack + "countTxt"), "购买次数:2 / 3");
  const auto offers = Offers();
  ASSERT_EQ(offers.size(), 9u);
  for (BlackItem* offer : offers) {
    ASSERT_TRUE(offer->item);
    EXPECT_EQ(offer->item->itemCount, 1);
    EXPECT_EQ(offer->saleTxt->text, std::to_string(BlackShop::Price(*offer->item)));
    // The item tile is a preview: its tooltip has no buttons.
    const auto tiles = Live(kOffers + "/" + offer->gameObject()->name + "/itemImg");
    ASSERT_FALSE(tiles.empty());
    EXPECT_EQ(tiles[0]->GetComponent<heroes::Slot>()->point, heroes::SlotCode::kBlackMarket);
  }
  // Showing the page again keeps the offers.
  ASSERT_TRUE(Click("MainCanvas/Content/ShopPanel/ShopPages/chestTabBtn"));
  ASSERT_TRUE(Click("MainCanvas/Content/ShopPanel/ShopPages/blackTabBtn"));
  EXPECT_EQ(Offers(), offers);
}

TEST_F(BlackShopTest, APurchaseIsRefusedFirstForTheCountThenTheBagThenTheGems) {
  struct Row {
    const char* name;
    int done;
    int bagPieces;
    std::int64_t gemsOverPrice;
    const char* toast;
  };
  // Each refused row also fails the checks that come later, so its toast proves which check runs
  // first. The first row fails all three, the second passes the count, the third passes the count
  // and the bag.
  const Row rows[] = {
      {"count used up, bag full, no gems", 3, 18, -1, "今日购买次数已用完 , 请明日再来!"},
      {"bag full, no gems", 2, 18, -1, "背包已满 , 无法购买!"},
      {"gems one short", 2, 0, -1, "钻石不足 , 无法购买"},
      {"gems exactly the price", 2, 0, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenBlack([&](state::PlayerEntity& p) {
      p.count.bshopCount = 3;
      p.count.bshopDoneCount = row.done;
      // Different codes keep the pieces as separate bag entries, so 18 of them fill the bag.
      for (int i = 0; i < row.bagPieces; ++i) PutInBag(p, Piece({.code = 100 + i}));
    });
    BlackItem* offer = Offers().at(4);
    const std::int64_t price = BlackShop::Price(*offer->item);
    // The gems can be set only now, since the price is known once the offers are drawn. A row
    // value of -1 leaves the player one gem short; 0 lets the purchase end at exactly 0 gems.
    Player().gem = price + row.gemsOverPrice;
    const std::size_t bag = BagSize();
    ASSERT_TRUE(Click(offer->buyBtn->gameObject()));
    const bool buys = std::string(row.toast).empty();
    EXPECT_EQ(ToastText(), row.toast);
    EXPECT_EQ(Player().gem, buys ? 0 : price + row.gemsOverPrice);
    EXPECT_EQ(Player().count.bshopDoneCount, buys ? row.done + 1 : row.done);
    EXPECT_EQ(BagSize(), buys ? bag + 1 : bag);
    EXPECT_EQ(offer->buyBtn->interactable, !buys);
    EXPECT_EQ(offer->buyTxt->text, buys ? "已售" : "购买");
    if (buys) {
      // The bag must hold the offer's own item object under its item key, not an equal copy.
      EXPECT_EQ(PubData::EBag->bagContent.find(PubData::GetItemKey(*offer->item))->second, offer->item);
      EXPECT_EQ(SavedRecord().count.bshopDoneCount, row.done + 1);
    }
    NextCase();
  }
}

TEST_F(BlackShopTest, TheAdvertRefreshDrawsNineNewOffersAndCountsNothing) {
  OpenBlack([](state::PlayerEntity& p) { p.count.bshopCount = 3; });
  const auto before = Offers();
  ASSERT_TRUE(Click(kBlack + "refreshBtn"));
  EXPECT_EQ(PubData::clickType, state::PubReward::Reason::BlackMarket);
  EXPECT_EQ(ConfirmText(), "您需要观看一次广告才可以刷新 , 确定要观看广告吗?");
  ASSERT_TRUE(Click(kConfirmOk));
  EXPECT_EQ(NoticeText(), "广告即将上线 , 广告上线后开放 , 谢谢!");
  // Confirming only brings up the notice; the redraw comes through the hook, which the test calls
  // itself below.
  EXPECT_EQ(Offers(), before);
  ASSERT_TRUE(state::PubReward::blackShopDoRefreshHook);
  state::PubReward::blackShopDoRefreshHook();
  RunFrames(1);
  const auto after = Offers();
  ASSERT_EQ(after.size(), 9u);
  // No new tile may be one of the old ones; the goods on them are not compared.
  for (BlackItem* offer : after) EXPECT_EQ(std::find(before.begin(), before.end(), offer), before.end());
  EXPECT_EQ(Player().count.bshopDoneCount, 0);
}

}  // namespace
}  // namespace economy
