// The bag screen: the first showing of a new player, store and take out of pieces and stacks with
// their refusals (the two-tooltip duplicate among them), the pager, sorting, sell mode and the
// advert offer of more slots.
#include <gtest/gtest.h>

#include "shops_fixture.h"
#include "state/pub_reward.h"

namespace economy {
namespace {

using engine::testing::Click;
using engine::testing::FindPath;
using state::PubData;

// Works the bag screen from the outside: a test shapes the player through OpenBags, taps tiles and
// tooltip buttons, and then compares the tiles, PubData and, in several tests, the saved record.
// TileOf leads from an item to its tile, and OpenLines with Button lead from the open tooltips to
// the button to press. Tests that loop over several cases end each round with NextCase, so that
// the next OpenBags starts afresh. Pages count from 0 in the data and from 1 on the buttons.
const std::string kBagTiles = kBags + "BagView/content";
const std::string kPageTiles = kBags + "IBagView";
const std::string kPages = kBags + "Pager/pageContent";

// The tile of a container showing the item with this code (unique) or id (stack).
engine::GameObject* TileOf(const std::string& container, const state::ItemPtr& item) {
  // The match is on the item object itself, so pass the pointer that the bag or page holds now; an
  // equal item built by the test would not be found.
  for (engine::GameObject* tile : ShopsTest::Live(container))
    if (auto* slot = tile->GetComponent<heroes::Slot>())
      if (slot->itemSlot == item) return tile;
  return nullptr;
}

// The button line of every open tooltip, newest last.
std::vector<heroes::EquipLevel*> OpenLines() {
  std::vector<heroes::EquipLevel*> out;
  for (engine::GameObject* window : engine::GameObject::Find("BGMain")->children()) {
    // A closed window can still be listed among the children while it waits for destruction, and
    // must not count as open.
    if (window->destroyPending()) continue;
    // Walks the window's whole tree with its own stack, because the button line may sit at any
    // depth. The newest-last order comes from the outer loop over the windows.
    std::vector<engine::GameObject*> stack{window};
    while (!stack.empty()) {
      engine::GameObject* o = stack.back();
      stack.pop_back();
      if (auto* line = o->GetComponent<heroes::EquipLevel>()) out.push_back(line);
      for (engine::GameObject* c : o->children()) stack.push_back(c);
    }
  }
  return out;
}

engine::GameObject* Button(heroes::EquipLevel* line, bool store) {
  return (store ? line->inBtn : line->outBtn)->gameObject();
}

TEST_F(ShopsTest, ANewPlayerSeesAnEmptyBagPageOneWithTwelveLockedPlacesAndFourLockedPages) {
  OpenBags();
  const auto bag = Kinds(kBagTiles);
  EXPECT_EQ(bag.size(), 18u);
  EXPECT_EQ(Count(bag, "ESlot"), 18);
  const auto page = Kinds(kPageTiles);
  ASSERT_EQ(page.size(), 30u);
  EXPECT_EQ(Count(page, "ESlot"), 18);
  EXPECT_EQ(Count(page, "LockSlot"), 12);
  // Tiles count from 0, so 17 is the last of the 18 open places and 18 the first of the 12 locked
  // ones.
  EXPECT_EQ(page[17], "ESlot");
  EXPECT_EQ(page[18], "LockSlot");
  const auto pages = Live(kPages);
  ASSERT_EQ(pages.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    auto* button = pages[static_cast<std::size_t>(i)]->GetComponent<BagPage>();
    EXPECT_EQ(button->pageNum, i + 1);
    // The flag is 1 on a page that has slots and 0 on a locked one; a new player has slots on page
    // 1 alone.
    EXPECT_EQ(button->flag, i == 0 ? 1 : 0);
    EXPECT_EQ(button->lockImg->activeSelf(), i != 0) << i;
  }
  EXPECT_EQ(Text(kBags + "ibagSlotTxt"), "0/18");
}

// Store and take out through the tooltip buttons, with the room and source checks.
TEST_F(ShopsTest, StoreAndTakeOutMoveWholeItemsAndRefuseWithoutRoom) {
  struct Row {
    const char* name;
    bool store;
    int bagFill;        // further pieces in the bag
    int pageFill;       // pieces already on page 1 (of 18 slots)
    const char* toast;  // "" when the move happens
  };
  const Row rows[] = {
      {"store into a page with room", true, 0, 0, ""},
      {"store into a full page", true, 0, 18, "仓库背包空间已满 , 无法存入"},
      {"take out into a bag with room", false, 0, 1, ""},
      {"take out into a full bag", false, 18, 1, "背包空间已满 , 无法取出"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Code 900 lies outside both filler ranges, which start at 100 and 500, so the moved piece
    // cannot be taken for a filler.
    const state::ItemPtr moved = Piece({.slot = 2, .level = 1, .code = 900});
    OpenBags([&](state::PlayerEntity& p) {
      if (row.store) PutInBag(p, moved);
      for (int i = 0; i < row.bagFill; ++i) PutInBag(p, Piece({.code = 100 + i}));
      auto& page = p.ibags->at(0);
      for (int i = 0; i < row.pageFill; ++i) page[static_cast<std::size_t>(i)] = Piece({.code = 500 + i});
      // Must follow the fill loop: it overwrites the filler in slot 0. With a pageFill of 1 the
      // moved piece is then the only one on the page.
      if (!row.store) page[0] = moved;
    });
    const std::size_t bagBefore = BagSize();
    // Read back from the live state because TileOf compares pointers. Taking the first bag entry
    // works since the store rows put no further pieces in the bag.
    const state::ItemPtr item = row.store ? PubData::EBag->bagContent.begin()->second : Page(0)[0];
    ASSERT_TRUE(Click(TileOf(row.store ? kBagTiles : kPageTiles, item)));
    RunFrames(2);
    auto lines = OpenLines();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_TRUE(Click(Button(lines[0], row.store)));
    const bool moves = std::string(row.toast).empty();
    EXPECT_EQ(ToastText(), row.toast);
    if (row.store) {
      EXPECT_EQ(BagSize(), moves ? bagBefore - 1 : bagBefore);
      // The second number of GetIBagCount is the slots in use: 1 after a store into an empty page,
      // still 18 after a refused one.
      EXPECT_EQ(PubData::GetIBagCount().second, moves ? 1 : 18);
    } else {
      EXPECT_EQ(BagSize(), moves ? bagBefore + 1 : bagBefore);
      EXPECT_EQ(PubData::GetIBagCount().second, moves ? 0 : 1);
    }
    // A move closes the tooltip; a refusal leaves it open.
    EXPECT_EQ(OpenLines().size(), moves ? 0u : 1u);
    NextCase();
  }
}

// Two tooltips of one stack are open at once (a stack's tap keeps earlier tooltips): the second
// press finds the stack gone and moves nothing.
TEST_F(ShopsTest, ASecondTooltipOfAMovedStackNeverCopiesIt) {
  for (const bool store : {true, false}) {
    SCOPED_TRACE(store ? "store" : "take out");
    OpenBags([&](state::PlayerEntity& p) {
      if (store)
        PutInBag(p, Tokens(5));
      else
        p.ibags->at(0)[0] = Tokens(5);
    });
    const state::ItemPtr stack = store ? PubData::EBag->bagContent.begin()->second : Page(0)[0];
    engine::GameObject* tile = TileOf(store ? kBagTiles : kPageTiles, stack);
    ASSERT_TRUE(Click(tile));
    RunFrames(2);
    ASSERT_TRUE(FindPath("BGMain/ShowEquip(Clone)"));
    // The second tooltip covers the tile; the screen's own tap reaches it through the slot.
    tile->GetComponent<heroes::Slot>()->OnClick();
    RunFrames(3);
    auto lines = OpenLines();
    // Both tooltips must be open before either button is pressed, or the second press would not
    // meet a stack that has already moved.
    ASSERT_EQ(lines.size(), 2u);

    // The newest tooltip goes first and does the move. The older one still refers to the stack in
    // its former place, and its press causes the toast checked below.
    ASSERT_TRUE(Click(Button(lines[1], store)));
    ASSERT_TRUE(Click(Button(lines[0], store)));
    EXPECT_EQ(ToastText(), store ? "存入物品异常,请检查" : "取出物品异常,请检查");
    // Adding up both sides catches a copy as well as a loss: a stack of 5 moved twice would give
    // 10, a lost one 0.
    std::int64_t inBag = 0, inWarehouse = 0;
    for (const auto& [key, item] : PubData::EBag->bagContent) inBag += item->itemCount;
    for (const auto& slot : Page(0))
      if (slot->itemType == 0) inWarehouse += slot->itemCount;
    EXPECT_EQ(inBag + inWarehouse, 5);
    // All 5 must also have arrived on the target side, so the first press really moved them.
    EXPECT_EQ(store ? inWarehouse : inBag, 5);
    NextCase();
  }
}

TEST_F(ShopsTest, AStackStoredOntoAPageWithTheSameStackJoinsItAndTakesNoSlot) {
  OpenBags([](state::PlayerEntity& p) {
    PutInBag(p, Tokens(4));
    p.ibags->at(0)[3] = Tokens(6);
  });
  ASSERT_TRUE(Click(TileOf(kBagTiles, PubData::EBag->bagContent.begin()->second)));
  RunFrames(2);
  auto lines = OpenLines();
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_TRUE(Click(Button(lines[0], true)));
  EXPECT_EQ(BagSize(), 0u);
  // The 4 from the bag join the 6 already in slot 3, so one slot stays in use and the text reads
  // 1/18.
  EXPECT_EQ(Page(0)[3]->itemCount, 10);
  EXPECT_EQ(PubData::GetIBagCount(), std::make_pair(18, 1));
  EXPECT_EQ(Text(kBags + "ibagSlotTxt"), "1/18");
  // Saved at once.
  EXPECT_EQ(SavedRecord().ibags->at(0)[3]->itemCount, 10);
}

TEST_F(ShopsTest, ThePagerMovesItsWindowOnlyBetweenTheTwoHalvesAndKeepsThePageShown) {
  OpenBags([](state::PlayerEntity& p) {
    // Pages 1 and 7 have slots (page 7 six of them).
    for (int i = 0; i < 6; ++i) p.ibags->at(6).push_back(EmptySlot());
    p.ibags->at(6)[0] = Piece({.code = 77});
  });
  // Reads the page numbers from the live buttons in their order, so a change of the pager window
  // shows up as a changed list.
  const auto numbers = [] {
    std::vector<int> out;
    for (engine::GameObject* b : Live(kPages)) out.push_back(b->GetComponent<BagPage>()->pageNum);
    return out;
  };
  // The window is already on the first half, so left changes nothing; the second press on right
  // further down does the same at the other end.
  ASSERT_TRUE(Click(kBags + "Pager/leftImg"));
  EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4, 5}));
  ASSERT_TRUE(Click(kBags + "Pager/rightImg"));
  EXPECT_EQ(numbers(), (std::vector<int>{6, 7, 8, 9, 10}));
  // Moving the window leaves the shown page alone: the index is still 0 and the 18 open slots of
  // page 1 are still on screen.
  EXPECT_EQ(PubData::pageIndex, 0);
  EXPECT_EQ(Count(Kinds(kPageTiles), "ESlot"), 18);
  ASSERT_TRUE(Click(kBags + "Pager/rightImg"));
  EXPECT_EQ(numbers(), (std::vector<int>{6, 7, 8, 9, 10}));

  // A locked page button does nothing; an open one shows its page.
  ASSERT_TRUE(Click(Live(kPages)[0]));
  EXPECT_EQ(PubData::pageIndex, 0);
  ASSERT_TRUE(Click(Live(kPages)[1]));
  EXPECT_EQ(PubData::pageIndex, 6);
  const auto page7 = Kinds(kPageTiles);
  // One piece, 5 empty slots and 24 locked places make up the 30 tiles of a page.
  EXPECT_EQ(Count(page7, "Slot"), 1);
  EXPECT_EQ(Count(page7, "ESlot"), 5);
  EXPECT_EQ(Count(page7, "LockSlot"), 24);
  // The text sums over the pages, not just the one shown: 18 slots on page 1 and 6 on page 7 give
  // 24.
  EXPECT_EQ(Text(kBags + "ibagSlotTxt"), "1/24");

  // Showing the tab again starts at page 1; the pager window stays where it was.
  ASSERT_TRUE(Click("mapBtn"));
  ASSERT_TRUE(Click("bagsBtn"));
  EXPECT_EQ(PubData::pageIndex, 0);
  EXPECT_EQ(numbers(), (std::vector<int>{6, 7, 8, 9, 10}));
}

TEST_F(ShopsTest, SortingAPageOrdersByLevelThenSlotWithEmptySlotsLast) {
  OpenBags([](state::PlayerEntity& p) {
    auto& page = p.ibags->at(0);
    page[1] = Piece({.slot = 6, .level = 60, .code = 1});
    page[4] = Piece({.slot = 3, .level = 20, .code = 2});
    page[7] = Piece({.slot = 2, .level = 60, .code = 3});
  });
  ASSERT_TRUE(Click(kBags + "refIBagImg"));
  const auto& page = Page(0);
  ASSERT_EQ(page.size(), 18u);
  // Higher levels come first, and within a level the lower slot: level 60 slot 2 (code 3), level
  // 60 slot 6 (code 1), then level 20 (code 2).
  EXPECT_EQ(page[0]->itemCode, 3);
  EXPECT_EQ(page[1]->itemCode, 1);
  EXPECT_EQ(page[2]->itemCode, 2);
  // An itemType of 2 marks an empty slot. Sorting keeps all 18 entries, so the page does not
  // shrink to its 3 pieces.
  for (std::size_t i = 3; i < page.size(); ++i) EXPECT_EQ(page[i]->itemType, 2) << i;
  EXPECT_EQ(SavedRecord().ibags->at(0)[0]->itemCode, 3);
  const auto tiles = Live(kPageTiles);
  EXPECT_EQ(tiles[0]->GetComponent<heroes::Slot>()->itemSlot->itemCode, 3);
}

TEST_F(ShopsTest, SortingTheBagOrdersByLevelThenSlotKeepingTheOrderOfTies) {
  OpenBags([](state::PlayerEntity& p) {
    PutInBag(p, Tokens(3));
    PutInBag(p, Piece({.slot = 5, .level = 10, .code = 1}));
    PutInBag(p, Piece({.slot = 1, .level = 30, .code = 2}));
    PutInBag(p, Piece({.slot = 5, .level = 10, .code = 3}));
    PutInBag(p, Piece({.slot = 4, .level = 10, .code = 4}));
  });
  ASSERT_TRUE(Click(kBags + "toolPanel/refBagImg"));
  std::vector<std::string> keys;
  for (const auto& [key, item] : PubData::EBag->bagContent) keys.push_back(key);
  // The keys read slot, level, code. Level 30 leads, then slot 4 of level 10, then the two slot 5
  // pieces with code 1 before 3 as they were added; the stack comes last although it went in
  // first.
  EXPECT_EQ(keys, (std::vector<std::string>{"E1_30_2", "E4_10_4", "E5_10_1", "E5_10_3", "L001"}));
}

TEST_F(ShopsTest, SellModeSellsTheMarkedPiecesAndRefusesPastTheGoldCap) {
  for (const bool nearCap : {false, true}) {
    SCOPED_TRACE(nearCap ? "near the cap" : "room for the gold");
    OpenBags([&](state::PlayerEntity& p) {
      PutInBag(p, Piece({.code = 1}));  // sells for 100
      PutInBag(p, Piece({.code = 2}));  // 200
      // With 150 to go before the cap, a sale of 300 would overshoot, so the whole sale is refused
      // and not cut down to what fits.
      p.glod = nearCap ? PubData::maxGlod - 150 : 1000;
    });
    const std::int64_t before = Player().glod;
    ASSERT_TRUE(Click(kBags + "toolPanel/buyBtn"));
    EXPECT_TRUE(PubData::SelectEquiped);
    ASSERT_TRUE(Click(Live(kBagTiles)[0]));
    ASSERT_TRUE(Click(Live(kBagTiles)[1]));
    // The total follows the marks before anything is sold: 100 and 200 make 300.
    EXPECT_EQ(Text(kBags + "buyPanel/buyTxt"), "300");
    ASSERT_TRUE(Click(kBags + "buyPanel/buyOkBtn"));
    EXPECT_EQ(Player().glod, nearCap ? before : before + 300);
    EXPECT_EQ(BagSize(), nearCap ? 2u : 0u);
    if (nearCap) {
      EXPECT_EQ(ToastText(), "金币存量已超上限");
    }
    // Pressing OK ends sell mode after a refusal too, with the tool panel back and the total at 0.
    EXPECT_FALSE(PubData::SelectEquiped);
    EXPECT_TRUE(FindPath(kBags + "toolPanel")->activeSelf());
    EXPECT_EQ(Text(kBags + "buyPanel/buyTxt"), "0");
    NextCase();
  }
}

TEST_F(ShopsTest, LeavingTheTabInSellModeLeavesSellModeAndClearsTheMarks) {
  OpenBags([](state::PlayerEntity& p) { PutInBag(p, Piece({.code = 1})); });
  ASSERT_TRUE(Click(kBags + "toolPanel/buyBtn"));
  ASSERT_TRUE(Click(Live(kBagTiles)[0]));
  // Makes sure the tap really set the mark; otherwise the check for 0 at the end would prove
  // nothing.
  ASSERT_EQ(PubData::EBag->bagContent.begin()->second->itemSeled, 1);
  ASSERT_TRUE(Click("roleBtn"));
  EXPECT_FALSE(PubData::SelectEquiped);
  EXPECT_EQ(PubData::EBag->bagContent.begin()->second->itemSeled, 0);
}

TEST_F(ShopsTest, MoreSlotsAsksForAnAdvertAndTheRewardUnlocksSixSlots) {
  OpenBags();
  ASSERT_TRUE(Click(kBags + "addSlotBtn"));
  EXPECT_EQ(PubData::clickType, state::PubReward::Reason::WarehouseSlot);
  EXPECT_EQ(ConfirmText(), "您需要观看一次广告才可以扩充包裹 , 确定要观看广告吗?");
  ASSERT_TRUE(Click(kConfirmOk));
  EXPECT_EQ(NoticeText(), "广告即将上线 , 广告上线后开放 , 谢谢!");
  // Confirming the question unlocks nothing by itself; the slots come from the hook called below.
  EXPECT_EQ(PubData::GetIBagCount().first, 18);
  // The dispatcher's reason 4 reaches the screen.
  ASSERT_TRUE(state::PubReward::doClickAddIBagSlotHook);
  state::PubReward::doClickAddIBagSlotHook();
  // 18 slots and 6 more give 24, and the open page shows them at once without being opened again.
  EXPECT_EQ(PubData::GetIBagCount().first, 24);
  EXPECT_EQ(Text(kBags + "ibagSlotTxt"), "0/24");
  EXPECT_EQ(Count(Kinds(kPageTiles), "ESlot"), 24);
}

}  // namespace
}  // namespace economy
