// The smithy's benches in the main scene: putting items on and taking them off through the
// tooltips, the merge, reforge, temper, refine, enhance and consecrate operations with their
// prices and refusals, and the mends (an item never in the bag and on a bench at once, a merge
// without a result loses nothing, the score taken again after re-enhancing).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <cmath>

#include "engine/random.h"
#include "heroes/slot_codes.h"
#include "heroes/tooltips.h"
#include "smithy_fixture.h"
#include "state/equip_utils.h"

namespace economy {
namespace {

using engine::testing::Click;
using engine::testing::FindPath;
using engine::testing::ReadText;
using state::ItemPtr;
using state::PubData;

// One row for each bench with a single place. The merge has two places and its own tests, so it is
// not in the table.
struct OneBench {
  int tab;
  const char* panel;
  // The code a slot carries while its item lies on the bench: 2 * tab + 3, so tab 2 has 7 and tab
  // 6 has 15. The code of the matching put-in is one lower, 6 for tab 2.
  int benchCode;
  // Called with "left", the name of the place that the single-place benches use too.
  ItemPtr (*get)(const std::string&);
  const char* takenNotice;
};

// Tabs 3 and 4 share the same notice text, so the notice alone does not tell these two apart. The
// test also checks what lies on the bench.
const OneBench kOneBenches[] = {
    {2, "RestPanel", 7, &PubData::GetRestItem, "待重铸装备已放入"},
    {3, "UpLevelPanel", 9, &PubData::GetUpLevelItem, "待精炼装备已放入"},
    {4, "PowerPanel", 11, &PubData::GetPowerItem, "待精炼装备已放入"},
    {5, "Rest2Panel", 13, &PubData::GetRest2Item, "待淬炼装备已放入"},
    {6, "OpenPanel", 15, &PubData::GetOpenItem, "待开光装备已放入"},
};

class SmithyBenches : public SmithyTest {
 protected:
  void SelectTab(int n) {
    ASSERT_TRUE(Click("ModifysPanel/modifyPanel/p" + std::to_string(n)));
    engine::testing::RunFrames(2);
  }
  static std::string Path(const char* panel, const std::string& child) {
    return std::string("ModifysPanel/") + panel + "/" + child;
  }
  // Returns the result of the click itself, but only after two frames, so the caller can read
  // toasts and texts at once.
  static ::testing::AssertionResult Press(const char* panel, const char* button) {
    auto pressed = Click(Path(panel, button));
    engine::testing::RunFrames(2);
    return pressed;
  }
  // Lays `item` on the bench of tab `n` straight from the bag, as a put-in does.
  void OnBench(int n, const ItemPtr& item) {
    // The tab is chosen first, so the put-in is aimed at this bench. The item has to be in the
    // bag, because a put-in of any other item is refused.
    SelectTab(n);
    Redraw();
    ASSERT_TRUE(PutIn(item));
  }
  static std::int64_t ScoreOf(const state::EquipItem& part) {
    // The calculation writes the score into its argument. Working on a copy leaves the item as it
    // is, so a stale score on the item still differs from the result and the comparison can fail.
    state::EquipItem copy = part;
    PubData::EquipPowerValCalc(copy);
    return copy.itemEquipPCount;
  }
};

TEST_F(SmithyBenches, EachOnePlaceBenchTakesAnItemOutOfTheBagAndGivesItBack) {
  OpenSmithy(60);
  for (const OneBench& b : kOneBenches) {
    SCOPED_TRACE(b.panel);
    const ItemPtr item = Make(30, 2, 1);
    // A second piece of another slot, used to try the bench while it is taken.
    const ItemPtr other = Make(30, 2, 2);
    OnBench(b.tab, item);
    EXPECT_FALSE(InBag(item));
    EXPECT_EQ(b.get("left"), item);
    engine::GameObject* tile = FindPath(Path(b.panel, "equipPanel1/Slot(Clone)"));
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->GetComponent<heroes::Slot>()->point, b.benchCode);
    EXPECT_EQ(ReadText(Path(b.panel, "equipName1")), item->itemName.value_or(""));
    EXPECT_EQ(ReadText(Path(b.panel, "equipLevel1")), "装备等级:30");
    // Both prices follow the equipment level: 30 * 100 = 3000 gems and 30 * 458 = 13740 gold.
    // Every bench in the table shows the same two.
    EXPECT_EQ(ReadText(Path(b.panel, "money")), "3000");
    EXPECT_EQ(ReadText(Path(b.panel, "money1")), "13740");
    EXPECT_FALSE(FindPath("BGMain/ShowEquip(Clone)"));

    // A taken bench refuses with its notice and leaves the other item in the bag.
    ASSERT_TRUE(PutIn(other));
    EXPECT_EQ(NoticeText(), b.takenNotice);
    EXPECT_TRUE(InBag(other));
    EXPECT_EQ(b.get("left"), item);
    ASSERT_TRUE(Click("BGMain/Notice(Clone)"));
    engine::testing::RunFrames(2);

    ASSERT_TRUE(TakeOut(Path(b.panel, "equipPanel1")));
    EXPECT_TRUE(InBag(item));
    EXPECT_FALSE(b.get("left"));
    EXPECT_EQ(ReadText(Path(b.panel, "money")), "0");
    EXPECT_EQ(ReadText(Path(b.panel, "equipName1")), "");
    // Both pieces are removed again, so they do not pile up in the bag while the loop goes through
    // the benches.
    PubData::DeleteBagItem(*item);
    PubData::DeleteBagItem(*other);
  }
  // The bench survives in the save: it is read back with the record.
  const ItemPtr kept = Make(40, 1, 3);
  OnBench(4, kept);
  const state::PlayerEntity saved = SavedRecord();
  ASSERT_TRUE(saved.modify);
  // The codes are compared, not the pointers, because reading the record back creates new objects.
  EXPECT_EQ(saved.modify->at("power").at("left")->itemCode, kept->itemCode);
}

// A put-in of an item that is no longer in the bag (a second tooltip of it, or an item already on
// another bench) changes nothing: it is never on two benches or in the bag and on a bench.
TEST_F(SmithyBenches, AnItemNotInTheBagIsNeverPutOnABench) {
  OpenSmithy(60);
  struct Row {
    int firstTab;
    int secondCode;
    // A function, so that the target place is read after the second put-in and not when the table
    // is built.
    std::function<ItemPtr()> second;
  };
  const Row rows[] = {
      {1, 4, [] { return PubData::GetMergeItem("right"); }},  // the same item onto the merge's free place
      {2, 8, [] { return PubData::GetUpLevelItem("left"); }},
      {3, 10, [] { return PubData::GetPowerItem("left"); }},
      {4, 14, [] { return PubData::GetOpenItem("left"); }},
      {6, 6, [] { return PubData::GetRestItem("left"); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("tab " + std::to_string(r.firstTab) + " then code " + std::to_string(r.secondCode));
    NextCase();
    OpenSmithy(60);
    const ItemPtr item = Make(60, 4, 1);
    OnBench(r.firstTab, item);
    // Turns a put-in code back into its tab: 4 gives 1, 8 gives 3 and 14 gives 6. The tab of the
    // second bench is thus open when its action runs.
    SelectTab((r.secondCode - 2) / 2);
    const std::size_t bag = PubData::EBag->bagContent.size();
    // Runs the put-in action directly with an item that already lies on a bench, as a tooltip left
    // open from earlier would.
    ASSERT_TRUE(heroes::SlotActions::Run(r.secondCode, nullptr, item));
    engine::testing::RunFrames(2);
    EXPECT_EQ(Toast(), "放入物品异常,请检查");
    EXPECT_FALSE(r.second());
    // The count is the same as after the first put-in, so the item was neither taken out a second
    // time nor put back.
    EXPECT_EQ(PubData::EBag->bagContent.size(), bag);
  }
}

TEST_F(SmithyBenches, MergeRefusalsTakeNothingAndKeepBothPieces) {
  struct Row {
    const char* what;
    std::function<void(state::Item&, state::Item&)> shape;
    std::int64_t gems, gold;
    const char* button;
    const char* toast;
  };
  // At level 10 a merge costs 1000 gems or 4580 gold, so 999 and 4579 are each short by one. The
  // other rows have plenty of both, which leaves the pieces themselves as the only cause of
  // refusal.
  const Row rows[] = {
      {"a pet", [](auto& l, auto&) { l.itemPLev = 1; }, 100000, 100000, "gemBtn", "宠物暂时不能合成!"},
      {"two levels", [](auto&, auto& r) { r.itemEquipLevel = 20; }, 100000, 100000, "goldBtn",
       "需要放入两件同等级装备才能合成"},
      {"few gems", [](auto&, auto&) {}, 999, 100000, "gemBtn", "钻石不足 , 无法合成"},
      {"few gold", [](auto&, auto&) {}, 100000, 4579, "goldBtn", "金币不足 , 无法合成"},
      // No piece of equipment level 5 or 15 exists to be made.
      {"no result", [](auto& l, auto& r) { l.itemEquipLevel = r.itemEquipLevel = 5; }, 100000, 100000, "gemBtn",
       "出现异常,请稍后再试或联系管理员!"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    NextCase();
    OpenSmithy(10);
    const ItemPtr left = Make(10, 1, 1);
    const ItemPtr right = Make(10, 1, 2);
    OnBench(1, left);
    ASSERT_TRUE(PutIn(right));
    // The pieces are changed only after both lie on the bench, so that the merge button meets the
    // bad values and not the put-in.
    r.shape(*left, *right);
    Currency(r.gems, r.gold);
    const std::size_t bag = PubData::EBag->bagContent.size();
    ASSERT_TRUE(Press("MergePanel", r.button));
    EXPECT_EQ(Toast(), r.toast);
    EXPECT_EQ(Player().gem, r.gems);
    EXPECT_EQ(Player().glod, r.gold);
    // The same two objects must still lie in their places, even in the last row, where the merge
    // gets as far as looking for a result and finds none.
    EXPECT_EQ(PubData::GetMergeItem("left"), left);
    EXPECT_EQ(PubData::GetMergeItem("right"), right);
    EXPECT_EQ(PubData::EBag->bagContent.size(), bag);
  }
}

TEST_F(SmithyBenches, MergeMakesOneScoredPieceIntoAFullBag) {
  OpenSmithy(10);
  const ItemPtr left = Make(10, 1, 1);
  const ItemPtr right = Make(10, 1, 1);
  // Both pieces are at +3, and the merged piece is expected to come out at +3 as well.
  for (const ItemPtr& p : {left, right}) PubData::EquipPowerSuccess2Level(p, 3);
  // Eighteen level 1 pieces, with slots running from 1 to 8 and round again. They still fill the
  // bag after the two level 10 pieces have moved to the bench.
  for (int i = 0; i < 18; ++i) Make(1, 1, 1 + i % 8);
  OnBench(1, left);
  ASSERT_TRUE(PutIn(right));
  EXPECT_EQ(ReadText("ModifysPanel/MergePanel/money"), "1000");
  EXPECT_EQ(ReadText("ModifysPanel/MergePanel/money1"), "4580");
  Currency(1500, 0);
  ASSERT_EQ(PubData::EBag->bagContent.size(), 18u);
  ASSERT_TRUE(Press("MergePanel", "gemBtn"));
  EXPECT_EQ(Player().gem, 500);
  EXPECT_FALSE(PubData::GetMergeItem("left"));
  EXPECT_FALSE(PubData::GetMergeItem("right"));
  // A full bag does not stop the merge: the result becomes the nineteenth item, since both pieces
  // are already used up.
  ASSERT_EQ(PubData::EBag->bagContent.size(), 19u);
  EXPECT_TRUE(PubData::CheckBagIsFull());
  ItemPtr made;
  // All the filler is level 1, so the one item of another level is the merged piece.
  for (const auto& [key, item] : PubData::EBag->bagContent)
    if (item->itemEquipLevel != 1) made = item;
  ASSERT_TRUE(made);
  EXPECT_EQ(made->equipItem->itemEquipType, 1);
  EXPECT_EQ(made->equipItem->itemPower, 3);
  EXPECT_EQ(made->equipItem->itemEquipPCount, ScoreOf(*made->equipItem));
  DismissItemWindow();
  EXPECT_EQ(ReadText("ModifysPanel/MergePanel/money"), "0");
}

TEST_F(SmithyBenches, RefineRaisesQualityKeepsEnhancementAndScoresAgain) {
  OpenSmithy(30);
  const ItemPtr item = Make(30, 2, 6);
  PubData::EquipPowerSuccess2Level(item, 5);
  const std::int64_t code = item->itemCode;
  OnBench(3, item);
  EXPECT_TRUE(Visible("ModifysPanel/UpLevelPanel/upImg"));
  // Exactly the price of a level 30 piece, 30 * 100, so the balance must end at zero.
  Currency(3000, 0);
  ASSERT_TRUE(Press("UpLevelPanel", "gemBtn"));
  EXPECT_EQ(Player().gem, 0);
  EXPECT_EQ(item->itemLevel, 3);
  // Refining works on the item in place: it keeps its code and its +5 while the quality goes from
  // 2 to 3.
  EXPECT_EQ(item->itemCode, code);
  EXPECT_EQ(item->equipItem->itemPower, 5);
  EXPECT_GT(item->equipItem->itemPowerSum, 0);
  // The stored score must equal one worked out afresh from the new attributes, otherwise the old
  // quality's score would stay on the piece.
  EXPECT_EQ(item->equipItem->itemEquipPCount, ScoreOf(*item->equipItem));
  EXPECT_FALSE(Visible("ModifysPanel/UpLevelPanel/upImg"));
  DismissItemWindow();

  // Orange is as far as refining goes: refused before any price.
  Currency(100000, 100000);
  ASSERT_TRUE(Press("UpLevelPanel", "goldBtn"));
  EXPECT_EQ(Toast(), "装备最高精炼到橙色");
  EXPECT_EQ(Player().glod, 100000);
  EXPECT_EQ(item->itemLevel, 3);
}

TEST_F(SmithyBenches, EnhanceCapsAndItsFailureStep) {
  OpenSmithy(40);
  const ItemPtr item = Make(40, 1, 1);
  PubData::EquipPowerSuccess2Level(item, 4);
  OnBench(4, item);
  const std::int64_t price = 40 * 458;
  // Gold for two steps, 2 * 18320. The first step takes one half; the second is refused with the
  // other half still there, so the refusal comes from the limit at +5 and not from a lack of gold.
  Currency(0, 2 * price);
  ASSERT_TRUE(Press("PowerPanel", "goldBtn"));
  EXPECT_EQ(Toast(), "强化成功!");
  EXPECT_EQ(ToastLevel(), 0);
  EXPECT_EQ(item->equipItem->itemPower, 5);
  EXPECT_EQ(Player().glod, price);
  EXPECT_EQ(item->equipItem->itemEquipPCount, ScoreOf(*item->equipItem));
  ASSERT_TRUE(Press("PowerPanel", "goldBtn"));
  EXPECT_EQ(Toast(), "强化达到5级后 , 高级精炼需使用钻石强化");
  EXPECT_EQ(Player().glod, price);

  // Gems from +7 on until a step fails: the failure takes the last step's value off again.
  Currency(1000000, 0);
  PubData::EquipPowerSuccess2Level(item, 7);
  bool failed = false;
  // Ends at the first failed step or at +14, with 60 tries at most. At 40 * 100 = 4000 gems a try,
  // that is no more than 240000 of the million, so the gems cannot run out first.
  for (int i = 0; i < 60 && !failed && item->equipItem->itemPower < 14; ++i) {
    // These values are read before each press, because a failed step lowers the level and the
    // attributes at once.
    const int p = item->equipItem->itemPower;
    const float hp = item->equipItem->itemEquipHP;
    const float last = item->equipItem->itemPowerVal;
    ASSERT_TRUE(Press("PowerPanel", "gemBtn"));
    if (Toast() != "强化失败!") continue;
    failed = true;
    EXPECT_EQ(ToastLevel(), 4);
    EXPECT_EQ(item->equipItem->itemPower, p - 1);
    // The loss is exactly the value the last successful step had added, kept in itemPowerVal.
    EXPECT_FLOAT_EQ(item->equipItem->itemEquipHP, hp - last);
    EXPECT_EQ(item->equipItem->itemEquipPCount, ScoreOf(*item->equipItem));
  }
  EXPECT_TRUE(failed);

  // Sets the top level directly. Here the next press must be refused without taking gems.
  PubData::EquipPowerSuccess2Level(item, 14);
  const std::int64_t gems = Player().gem;
  ASSERT_TRUE(Press("PowerPanel", "gemBtn"));
  EXPECT_EQ(Toast(), "装备已达到最高强化等级");
  EXPECT_EQ(Player().gem, gems);
}

TEST_F(SmithyBenches, ConsecrateOnlyMythicAndOnlyOnce) {
  OpenSmithy(60);
  const ItemPtr orange = Make(60, 3, 2);
  OnBench(6, orange);
  Currency(100000, 100000);
  ASSERT_TRUE(Press("OpenPanel", "gemBtn"));
  EXPECT_EQ(Toast(), "只有神话装备才能开光");
  EXPECT_EQ(Player().gem, 100000);
  // The bench has one place, so the refused piece has to come off before the mythic one can go on.
  ASSERT_TRUE(TakeOut("ModifysPanel/OpenPanel/equipPanel1"));

  const ItemPtr red = Make(60, 4, 2);
  OnBench(6, red);
  ASSERT_TRUE(Press("OpenPanel", "goldBtn"));
  EXPECT_EQ(red->equipItem->itemRedPower, 1);
  // 60 * 458 = 27480 gold is taken, which leaves 72520. The gems stay whole through both refusals.
  EXPECT_EQ(Player().glod, 100000 - 60 * 458);
  EXPECT_EQ(red->equipItem->itemEquipPCount, ScoreOf(*red->equipItem));
  DismissItemWindow();
  ASSERT_TRUE(Press("OpenPanel", "gemBtn"));
  EXPECT_EQ(Toast(), "神话装备已经开过光");
  EXPECT_EQ(Player().gem, 100000);
}

TEST_F(SmithyBenches, ReforgeRerollsOnlyTheAttributesTheItemHas) {
  OpenSmithy(60);
  const ItemPtr head = Make(50, 2, 1);
  // A reference to the piece's own attributes, so the checks further down read what the reforge
  // has written.
  state::EquipItem& e = *head->equipItem;
  e.itemEquipHP = 500;
  e.itemEquipAk = 40;
  e.itemEquipBk = 30;
  e.itemEquipMAk = e.itemEquipMBk = 0;
  OnBench(2, head);
  // Attributes at zero get no bar: with hp, ak and bk set and the two magic ones cleared, three
  // bars are left.
  EXPECT_EQ(Tiles("ModifysPanel/RestPanel/eaiPanel").size(), 3u);
  Currency(5000, 0);
  // A fixed seed makes the roll the same on each run, which the check that hp moves away from 500
  // relies on.
  engine::Random::InitState(3);
  ASSERT_TRUE(Press("RestPanel", "gemBtn"));
  EXPECT_EQ(Player().gem, 0);
  EXPECT_EQ(e.itemEquipMAk, 0);
  EXPECT_EQ(e.itemEquipMBk, 0);
  EXPECT_GT(e.itemEquipAk, 0);
  EXPECT_NE(e.itemEquipHP, 500);
  EXPECT_EQ(e.itemEquipPCount, ScoreOf(e));
  ASSERT_EQ(Tiles("ModifysPanel/RestPanel/eaiPanel").size(), 3u);
  auto* bar = Tiles("ModifysPanel/RestPanel/eaiPanel").front()->GetComponent<heroes::EquipAttrItem>();
  EXPECT_EQ(bar->attr, "气血");
  // The bar shows the whole part of the value only, cut off and not rounded.
  EXPECT_FLOAT_EQ(bar->currVal, std::trunc(e.itemEquipHP));

  // A bar of a basic attribute with catalogue value 0 on a level-1 piece of quality 1 reaches 7.
  state::Item small;
  small.itemEquipLevel = 1;
  small.itemLevel = 1;
  small.equipItem = std::make_shared<state::EquipItem>();
  ASSERT_TRUE(Rest::pd);
  EXPECT_FLOAT_EQ(Rest::pd->BarMax(small, state::EquipItem{}, "mak"), 7);
}

TEST_F(SmithyBenches, BarMaximaOfReforgeAndTemper) {
  OpenSmithy(60);
  // Rest::pd and Rest2::pd are needed below, so both tabs are opened once before the pointers are
  // checked.
  SelectTab(2);
  SelectTab(5);
  ASSERT_TRUE(Rest::pd && Rest2::pd);
  const auto M = [](float b, int q) { return PubData::GetEquipLevelMaxMainAttrVal(b, q); };
  struct Row {
    const char* what;
    bool temper;
    int level, quality;
    float base, sum;
    const char* attr;
    float expected;
  };
  // For level 30 and quality 2 the reforge part is 6 * 30 * 1.2 = 216 plus M. With a catalogue
  // value, 55.7 and 12.5 are each cut first and add 55 and 12; without one, the sum is left out.
  // Temper adds half the level, 20 for level 40, and cuts only the total. Level 1 counts as 10
  // there and so adds 5.
  const Row rows[] = {
      {"reforge, catalogue 0", false, 30, 2, 0, 12.5f, "bk", std::trunc(6.0f * 30 * 1.2f + M(0, 2))},
      {"reforge, catalogue 55.7", false, 30, 2, 55.7f, 12.5f, "hp",
       55 + std::trunc(6.0f * 30 * 1.2f + M(55, 2)) + 12},
      {"temper, catalogue 0, level 1 counts 10", true, 1, 1, 0, 3.5f, "bob", std::trunc(M(0, 1) + 5.0f)},
      {"temper, catalogue 20", true, 40, 3, 20, 3.5f, "mmiss", std::trunc(3.5f + 20 + M(20, 3) + 20.0f)},
  };
  for (const Row& r : rows) {
    state::Item item;
    item.itemEquipLevel = r.level;
    item.itemLevel = r.quality;
    item.equipItem = std::make_shared<state::EquipItem>();
    item.equipItem->itemPowerSum = r.sum;
    state::EquipItem base;
    // The same value goes into all four attributes the rows ask for, so one base serves whichever
    // name is looked up.
    base.itemEquipBk = base.itemEquipHP = base.itemEquipBob = base.itemEquipMMiss = r.base;
    const float got = r.temper ? Rest2::pd->BarMax(item, base, r.attr) : Rest::pd->BarMax(item, base, r.attr);
    EXPECT_FLOAT_EQ(got, r.expected) << r.what;
  }
}

TEST_F(SmithyBenches, MergeTakesBackTheRightPieceByItsCode) {
  OpenSmithy(10);
  const ItemPtr left = Make(10, 1, 1);
  const ItemPtr right = Make(10, 2, 2);
  const ItemPtr third = Make(10, 1, 3);
  OnBench(1, left);
  ASSERT_TRUE(PutIn(right));
  // With both places taken, the third piece is turned away with a notice and stays in the bag.
  ASSERT_TRUE(PutIn(third));
  EXPECT_EQ(NoticeText(), "待合并装备均已放入");
  EXPECT_TRUE(InBag(third));
  ASSERT_TRUE(Click("BGMain/Notice(Clone)"));
  engine::testing::RunFrames(2);
  ASSERT_TRUE(TakeOut("ModifysPanel/MergePanel/equipPanel2"));
  EXPECT_TRUE(InBag(right));
  // Only the right piece leaves. The price falls to zero because one piece alone cannot be merged.
  EXPECT_EQ(PubData::GetMergeItem("left"), left);
  EXPECT_FALSE(PubData::GetMergeItem("right"));
  EXPECT_EQ(ReadText("ModifysPanel/MergePanel/money"), "0");
  EXPECT_EQ(ReadText("ModifysPanel/MergePanel/equipName2"), "");
}

TEST_F(SmithyBenches, TemperWithoutPremiumAttributesOnlyTakesThePrice) {
  OpenSmithy(60);
  const ItemPtr item = Make(50, 1, 1);
  state::EquipItem& e = *item->equipItem;
  // Clears the eight attributes that temper works on, leaving it nothing to roll; the bars of the
  // bench are then empty too.
  e.itemEquipBob = e.itemEquipMBob = e.itemEquipNoBK = e.itemEquipNoMBK = 0;
  e.itemEquipHit = e.itemEquipMHit = e.itemEquipMiss = e.itemEquipMMiss = 0;
  const state::EquipItem before = e;
  OnBench(5, item);
  EXPECT_TRUE(Tiles("ModifysPanel/Rest2Panel/eaiPanel").empty());
  // Gold for exactly one temper, 22900. The first press spends it although nothing is rolled, so
  // the second is refused for lack of gold.
  Currency(0, 50 * 458);
  ASSERT_TRUE(Press("Rest2Panel", "goldBtn"));
  EXPECT_EQ(Player().glod, 0);
  EXPECT_EQ(e.itemEquipHP, before.itemEquipHP);
  EXPECT_EQ(e.itemEquipBob, 0);
  ASSERT_TRUE(Press("Rest2Panel", "goldBtn"));
  EXPECT_EQ(Toast(), "金币不足 , 无法合成");
}

TEST_F(SmithyBenches, APetCanLieOnABenchButIsNotWorkedOn) {
  OpenSmithy(60);
  for (const OneBench& b : kOneBenches) {
    SCOPED_TRACE(b.panel);
    const ItemPtr pet = Make(20, 4, 1);
    // A value of 1 here makes the piece count as a pet. At quality 4 it would meet the consecrate
    // bench's own condition, so the toast there can come only from the pet check.
    pet->itemPLev = 1;
    OnBench(b.tab, pet);
    Currency(100000, 100000);
    ASSERT_TRUE(Press(b.panel, "gemBtn"));
    EXPECT_EQ(Toast(), "宠物暂时不能进铁匠铺!");
    EXPECT_EQ(Player().gem, 100000);
    ASSERT_TRUE(TakeOut(Path(b.panel, "equipPanel1")));
    EXPECT_TRUE(InBag(pet));
    PubData::DeleteBagItem(*pet);
  }
}

TEST_F(SmithyBenches, ButtonsOfAnEmptyBenchDoNothing) {
  OpenSmithy(60);
  Currency(100000, 100000);
  // Listed in tab order, so that panels[n - 1] is the panel of tab n.
  const char* const panels[] = {"MergePanel", "RestPanel", "UpLevelPanel", "PowerPanel", "Rest2Panel", "OpenPanel"};
  for (int n = 1; n <= 6; ++n) {
    SelectTab(n);
    for (const char* button : {"gemBtn", "goldBtn"}) ASSERT_TRUE(Press(panels[n - 1], button));
  }
  // With money for any operation, an empty bench must neither charge nor complain: the buttons
  // stay silent.
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(Player().gem, 100000);
  EXPECT_EQ(Player().glod, 100000);
}

}  // namespace
}  // namespace economy
