// The smithy tab: tabs opened by team level, the bag view's tile codes, sorting, the sell mode and
// the tab badges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "smithy_fixture.h"
#include "state/red_point_manager.h"

namespace economy {
namespace {

using engine::testing::Click;
using engine::testing::FindPath;
using state::PubData;

const char* const kBenches[] = {"MergePanel", "RestPanel", "UpLevelPanel", "PowerPanel", "Rest2Panel", "OpenPanel"};

// Reads the lock image of tabs p1 to p6 into indexes 0 to 5. A tab or lock image that isn't found
// reads as false, the same as an open tab.
std::vector<bool> Locks() {
  std::vector<bool> shown;
  for (int n = 1; n <= 6; ++n) {
    engine::GameObject* lock = FindPath("ModifysPanel/modifyPanel/p" + std::to_string(n));
    lock = lock ? lock->FindChild("LockImg") : nullptr;
    shown.push_back(lock && lock->activeSelf());
  }
  return shown;
}

// Joins the names of the visible benches with commas, in the order of kBenches. Comparing the
// result with one name therefore also proves that the other benches are hidden: two at once would
// read "MergePanel,RestPanel". It is empty when none is shown.
std::string ShownBench() {
  std::string shown;
  for (const char* b : kBenches)
    if (Visible(std::string("ModifysPanel/") + b)) shown += shown.empty() ? b : std::string(",") + b;
  return shown;
}

class SmithyTabs : public SmithyTest {};

TEST_F(SmithyTabs, TabsOpenByTeamLevel) {
  struct Case {
    int level;
    std::vector<bool> locks;
    const char* bench;
    const char* toast;
  };
  // Level 0 adds no hero at all, so it covers an empty team, where no toast is expected. Level 5
  // has a hero but is still below the first tab's level. Level 25 opens p1 and p2 only, and 60
  // opens all six.
  const Case cases[] = {
      {0, {true, true, true, true, true, true}, "", ""},
      {5, {true, true, true, true, true, true}, "", "等级需要达到 10 级"},
      {25, {false, false, true, true, true, true}, "MergePanel", ""},
      {60, {false, false, false, false, false, false}, "MergePanel", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("team level " + std::to_string(c.level));
    NextCase();
    OpenSmithy(c.level);
    EXPECT_EQ(Locks(), c.locks);
    EXPECT_EQ(ShownBench(), c.bench);
    EXPECT_EQ(Toast(), c.toast);
  }
}

TEST_F(SmithyTabs, ALockedTabRefusesAndAnOpenOneSwitchesBenchAndTileCode) {
  OpenSmithy(25);
  Make(20, 1, 1);
  // The piece was made after the tab had drawn its bag, so the view has to be rebuilt before its
  // tile can be found.
  Redraw();
  ASSERT_TRUE(Click("ModifysPanel/modifyPanel/p3"));
  EXPECT_EQ(Toast(), "等级需要达到 30 级");
  EXPECT_EQ(ShownBench(), "MergePanel");
  // The refused tap must leave the mode as it was, not just the visible bench.
  EXPECT_EQ(Modify::pd->currSelModel, 4);

  ASSERT_TRUE(Click("ModifysPanel/modifyPanel/p2"));
  engine::testing::RunFrames(2);
  EXPECT_EQ(ShownBench(), "RestPanel");
  // The bag holds a single piece, so the first tile is an item tile and has a Slot; the empty
  // places after it carry an ESlot instead.
  EXPECT_EQ(BagTiles().front()->GetComponent<heroes::Slot>()->point, 6);
  const auto tint = [](int n) {
    return FindPath("ModifysPanel/modifyPanel/p" + std::to_string(n))->GetComponent<engine::ui::Image>()->color.To32();
  };
  EXPECT_EQ(tint(2), (engine::Color32{255, 255, 255, 255}));
  EXPECT_EQ(tint(1), (engine::Color32{182, 182, 182, 255}));
}

TEST_F(SmithyTabs, BagViewFillsUpToEighteenPlaces) {
  for (const int entries : {3, 20}) {
    SCOPED_TRACE(std::to_string(entries) + " entries");
    NextCase();
    OpenSmithy(10);
    // Slots cycle through 1 to 8: the ninth piece is slot 1 again. Pieces that share level,
    // quality and slot must still get a tile each.
    for (int i = 0; i < entries; ++i) Make(10, 1, 1 + i % 8);
    Redraw();
    int items = 0, empty = 0;
    for (engine::GameObject* t : BagTiles()) {
      items += t->GetComponent<heroes::Slot>() ? 1 : 0;
      empty += t->GetComponent<heroes::ESlot>() ? 1 : 0;
    }
    EXPECT_EQ(items, entries);
    // 3 pieces leave 15 empty places; 20 pieces leave none, and the view grows past 18 instead of
    // dropping the extra two.
    EXPECT_EQ(empty, entries < 18 ? 18 - entries : 0);
  }
}

TEST_F(SmithyTabs, SortPutsHigherLevelsFirstThenSlotsAndTokensLast) {
  OpenSmithy(10);
  // Items go in with the tokens first and the lower slot of level 30 last, so the expected order
  // can't come from insertion order.
  heroes::PutInBag(Player(), heroes::Tokens(3));
  const auto low = Make(10, 1, 2);
  const auto high = Make(30, 1, 5);
  const auto sameLevelLowerSlot = Make(30, 1, 1);
  ASSERT_TRUE(Click("ModifysPanel/toolPanel/refBagBtn"));
  std::vector<std::string> order;
  // The order is read from the bag itself, not from the tiles, so no redraw is needed after the
  // tap.
  for (const auto& [key, item] : PubData::EBag->bagContent) order.push_back(key);
  const std::vector<std::string> expected = {PubData::GetItemKey(*sameLevelLowerSlot), PubData::GetItemKey(*high),
                                             PubData::GetItemKey(*low), "L001"};
  EXPECT_EQ(order, expected);
}

TEST_F(SmithyTabs, SellAllSellsStacksTooAndCancelClearsTheMarks) {
  OpenSmithy(10);
  heroes::PutInBag(Player(), heroes::Tokens(3));
  const auto a = Make(10, 1, 1);
  Redraw();
  // Taken before the sale, so that the later check measures only what the sale added.
  const std::int64_t gold = Player().glod;
  // The 50 is what the stack of three tokens adds to the piece's own price.
  const std::int64_t sum = a->itemSale + 50;
  ASSERT_TRUE(Click("ModifysPanel/toolPanel/buyBtn"));
  EXPECT_TRUE(PubData::SelectEquiped);
  ASSERT_TRUE(Click("ModifysPanel/buyPanel/tog"));
  EXPECT_EQ(engine::testing::ReadText("ModifysPanel/buyPanel/buyTxt"), std::to_string(sum));
  ASSERT_TRUE(Click("ModifysPanel/buyPanel/buyOkBtn"));
  EXPECT_TRUE(PubData::EBag->bagContent.empty());
  EXPECT_EQ(Player().glod, gold + sum);
  EXPECT_FALSE(PubData::SelectEquiped);
  EXPECT_FALSE(Visible("ModifysPanel/buyPanel"));
  EXPECT_TRUE(Visible("ModifysPanel/toolPanel"));

  // A mark made by a tap on a tile shows in the total at once; leaving the tab drops it.
  const auto b = Make(10, 1, 2);
  // The sale emptied the bag, so after this redraw the new piece is the first tile, which the tap
  // below relies on.
  Redraw();
  ASSERT_TRUE(Click("ModifysPanel/toolPanel/buyBtn"));
  ASSERT_TRUE(Click(BagTiles().front()));
  EXPECT_EQ(engine::testing::ReadText("ModifysPanel/buyPanel/buyTxt"), std::to_string(b->itemSale));
  // Switches to another tab without confirming the sale; both the mark on the item and the global
  // sell mode must be reset.
  ASSERT_TRUE(Click("roleBtn"));
  EXPECT_EQ(b->itemSeled, 0);
  EXPECT_FALSE(PubData::SelectEquiped);
}

TEST_F(SmithyTabs, SaleOverTheGoldCapKeepsEverything) {
  OpenSmithy(10);
  Make(10, 1, 1);
  // With gold already at the cap, a sale of any positive price goes over it. The sale must be
  // refused whole: the piece stays and the gold is unchanged.
  Player().glod = PubData::maxGlod;
  Redraw();
  ASSERT_TRUE(Click("ModifysPanel/toolPanel/buyBtn"));
  ASSERT_TRUE(Click("ModifysPanel/buyPanel/tog"));
  ASSERT_TRUE(Click("ModifysPanel/buyPanel/buyOkBtn"));
  EXPECT_EQ(Toast(), "金币存量已超上限");
  EXPECT_EQ(PubData::EBag->bagContent.size(), 1u);
  EXPECT_EQ(Player().glod, PubData::maxGlod);
}

TEST_F(SmithyTabs, ShowingABenchClearsItsTabBadge) {
  // Level 60 unlocks all tabs, so the tap on p2 below is not refused. The merge bench is shown
  // first, which leaves the badge of p2 in place until that tap.
  OpenSmithy(60);
  ASSERT_TRUE(state::RedPointManager::pd);
  PubData::EquipModify(20, 1);
  PubData::EquipModify(50, 1);
  engine::testing::RunFrames(1);
  EXPECT_TRUE(Visible("ModifysPanel/modifyPanel/p2/m2Img"));
  EXPECT_TRUE(Visible("ModifysPanel/modifyPanel/p5/m5Img"));
  ASSERT_TRUE(Click("ModifysPanel/modifyPanel/p2"));
  engine::testing::RunFrames(1);
  EXPECT_FALSE(Visible("ModifysPanel/modifyPanel/p2/m2Img"));
  // The badge of p5 is the control: opening one bench must not clear the badge of another.
  EXPECT_TRUE(Visible("ModifysPanel/modifyPanel/p5/m5Img"));
}

}  // namespace
}  // namespace economy
