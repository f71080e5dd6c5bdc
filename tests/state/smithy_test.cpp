// Smithy bench storage, the smithy tab dots, enhancement steps with scripted percentages (and the
// mended floor of repeated failures), and the power score's weights.
#include "state/pub_smithy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "state/equip_utils.h"
#include "state/pub_data.h"
#include "state/red_point_const.h"
#include "state/red_point_manager.h"

#include "scripted_draws.h"

namespace state {
namespace {

// The nine main attributes an enhancement can raise.
constexpr float EquipItem::*kMains[] = {&EquipItem::itemEquipHP,   &EquipItem::itemEquipBk,
                                        &EquipItem::itemEquipMBk,  &EquipItem::itemEquipAk,
                                        &EquipItem::itemEquipMAk,  &EquipItem::itemEquipHit,
                                        &EquipItem::itemEquipMHit, &EquipItem::itemEquipMiss,
                                        &EquipItem::itemEquipMMiss};

// Gives each test an empty player record, an empty catalogue and a log kept in memory. The sink
// captures this fixture, so TearDown has to put the stderr sink back before the fixture is
// destroyed.
class SmithyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PubData::ResetStatics();
    engine::Log::SetSinks({[this](engine::LogLevel, std::string_view line) { log.emplace_back(line); }});
    PubData::playerEntity = std::make_shared<PlayerEntity>();
    // The bench map is shared with the player record, not copied, so what a test puts on a bench
    // is also visible through playerEntity->modify.
    PubData::modifyItem = PubData::playerEntity->modify;
    // OwnedItem appends through itemList, so the list has to exist, even if empty, before the
    // first item is built.
    PubData::itemList = std::vector<ItemPtr>{};
  }
  void TearDown() override {
    PubData::ResetStatics();
    engine::Log::ResetToStderr();
  }

  // A catalogue entry of the slot whose every main attribute is `catalogue`, and an owned item of
  // it whose every main attribute is `own`.
  ItemPtr OwnedItem(const std::string& id, std::int32_t slot, std::int32_t roleType, float catalogue, float own) {
    auto entry = std::make_shared<Item>();
    entry->itemID = id;
    entry->itemType = 1;
    entry->equipItem = std::make_shared<EquipItem>();
    entry->equipItem->itemEquipType = slot;
    entry->equipItem->itemEquipRoleType = roleType;
    entry->equipItem->setPowLev = "0";
    for (auto m : kMains) (*entry->equipItem).*m = catalogue;
    // The entry stays in the catalogue and the owned item carries the same itemID, which is what
    // ties the two together. Entries pile up over a test, so looping tests build a distinct id for
    // each case, such as "SW5_2".
    PubData::itemList->push_back(entry);
    auto item = entry->clone();
    // The owned item gets an equip part of its own, so writing `own` into it leaves the
    // catalogue's values as they were. The enhancement tests depend on the two differing.
    item->equipItem = entry->equipItem->clone();
    for (auto m : kMains) (*item->equipItem).*m = own;
    return item;
  }

  std::vector<std::string> log;
};

// ---- Bench storage ----

TEST_F(SmithyTest, EmptyBenchGivesNoneWithoutCreatingItsMap) {
  // Reading or clearing a slot must not insert the bench's map as a side effect, as indexing a map
  // with [] would. The map has to be still empty after all three calls.
  EXPECT_EQ(PubData::GetMergeItem("right"), nullptr);
  EXPECT_EQ(PubData::GetOpenItem("left"), nullptr);
  PubData::RemovePowerItem("left");
  EXPECT_TRUE(PubData::modifyItem->empty());
}

TEST_F(SmithyTest, EachBenchStoresTheItemItselfUnderItsKey) {
  using Set = void (*)(const std::string&, const ItemPtr&);
  using Get = ItemPtr (*)(const std::string&);
  using Remove = void (*)(const std::string&);
  struct Bench {
    const char* key;
    Set set;
    Get get;
    Remove remove;
  };
  // Six benches share one set of steps through plain function pointers. Each row pairs the key
  // under which the bench is stored with its own three functions, so a function wired to another
  // bench's key fails at the lookup by b.key.
  const Bench benches[] = {
      {"merge", &PubData::SetMergeItem, &PubData::GetMergeItem, &PubData::RemoveMergeItem},
      {"rest", &PubData::SetRestItem, &PubData::GetRestItem, &PubData::RemoveRestItem},
      {"uplevel", &PubData::SetUpLevelItem, &PubData::GetUpLevelItem, &PubData::RemoveUpLevelItem},
      {"power", &PubData::SetPowerItem, &PubData::GetPowerItem, &PubData::RemovePowerItem},
      {"rest2", &PubData::SetRest2Item, &PubData::GetRest2Item, &PubData::RemoveRest2Item},
      {"open", &PubData::SetOpenItem, &PubData::GetOpenItem, &PubData::RemoveOpenItem},
  };
  for (const auto& b : benches) {
    SCOPED_TRACE(b.key);
    auto first = std::make_shared<Item>();
    auto second = std::make_shared<Item>();
    b.set("left", first);
    // The record's own map holds it: it is saved with the player.
    EXPECT_EQ(PubData::playerEntity->modify->at(b.key).at("left"), first);
    // Shared pointers compare by address, so this holds only if the bench hands back the very
    // object it was given and not a copy.
    EXPECT_EQ(b.get("left"), first);
    EXPECT_EQ(b.get("right"), nullptr);
    // Setting an occupied slot replaces its item: the second pointer comes back and the bench
    // still counts one entry.
    b.set("left", second);
    EXPECT_EQ(b.get("left"), second);
    EXPECT_EQ(PubData::modifyItem->at(b.key).size(), 1u);
    b.remove("left");
    // The second removal hits a slot that is already empty and has to pass without effect.
    b.remove("left");
    EXPECT_EQ(b.get("left"), nullptr);
    // The bench's map stays once made.
    EXPECT_TRUE(PubData::modifyItem->contains(b.key));
  }
  EXPECT_EQ(PubData::modifyItem->size(), 6u);
}

TEST_F(SmithyTest, MergeBenchHoldsTwoSlots) {
  auto left = std::make_shared<Item>();
  auto right = std::make_shared<Item>();
  PubData::SetMergeItem("left", left);
  PubData::SetMergeItem("right", right);
  EXPECT_EQ(PubData::GetMergeItem("left"), left);
  EXPECT_EQ(PubData::GetMergeItem("right"), right);
  // Clearing one slot must leave the other on the same bench in place, so removal works on the
  // slot and not on the whole bench map.
  PubData::RemoveMergeItem("left");
  EXPECT_EQ(PubData::GetMergeItem("right"), right);
}

TEST_F(SmithyTest, NoPlayerRecordMeansNoBench) {
  // With no bench map at all, storing is dropped and reading gives nullptr. The last logged
  // message must contain the bench's key, here "rest".
  PubData::modifyItem.reset();
  PubData::SetRestItem("left", std::make_shared<Item>());
  EXPECT_EQ(PubData::GetRestItem("left"), nullptr);
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find("rest"), std::string::npos);
}

// ---- Enhancement ----

TEST_F(SmithyTest, StepPercentByEnhancementLevel) {
  // p is the level before the step and bas the second argument of EquipPowerSuccess. The drawn
  // range moves up by 1 for every three levels, and bas 2 starts 2 higher than bas 0: level 0
  // draws {5, 8} against {3, 6}, and level 9 with bas 0 draws {6, 9}. At level 12 nothing is drawn
  // and the step is a flat 10 per cent.
  struct Case {
    std::int32_t p, bas;
    Ranges ranges;  // the percentage draw, none at 12 and above
    std::int32_t a;
    float added;  // of a catalogue value of 200
  };
  const Case cases[] = {
      {0, 2, {{5, 8}}, 7, 14},  {0, 0, {{3, 6}}, 3, 6},    {2, 2, {{5, 8}}, 5, 10},  {3, 0, {{4, 7}}, 6, 12},
      {5, 2, {{6, 9}}, 8, 16},  {6, 0, {{5, 8}}, 5, 10},   {8, 2, {{7, 10}}, 9, 18}, {9, 0, {{6, 9}}, 8, 16},
      {11, 2, {{8, 11}}, 10, 20}, {12, 2, {}, 0, 20},      {12, 0, {}, 0, 20},
      // Nothing of the catalogue value is left above 12: the step adds 1.
      {13, 2, {}, 0, 1},        {14, 0, {}, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("p " + std::to_string(c.p) + " bas " + std::to_string(c.bas));
    ItemPtr sword = OwnedItem("SW" + std::to_string(c.p) + "_" + std::to_string(c.bas), 6, 1, 200, 250);
    EquipItem& ei = *sword->equipItem;
    ei.itemPower = c.p;
    ei.itemPowerSum = 5;
    // From level 12 on the script is empty, and the recorded ranges must be empty too, so a step
    // that still drew a percentage there would fail.
    ScriptedDraws draws(c.ranges.empty() ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{c.a});
    PubData::EquipPowerSuccess(sword, c.bas);
    EXPECT_EQ(draws.intRanges, c.ranges);
    // The percentage is taken of the catalogue's 200, not of the item's own 250: 7 per cent gives
    // 14, so 250 becomes 264.
    EXPECT_FLOAT_EQ(ei.itemEquipAk, 250 + c.added);
    EXPECT_FLOAT_EQ(ei.itemEquipMAk, 250);
    EXPECT_FLOAT_EQ(ei.itemPowerVal, c.added);
    // itemPowerVal holds the latest step alone, while itemPowerSum adds it to what was there: a
    // step of 14 makes 5 into 19.
    EXPECT_FLOAT_EQ(ei.itemPowerSum, 5 + c.added);
    EXPECT_EQ(ei.itemPower, c.p + 1);
  }
}

TEST_F(SmithyTest, MainAttributeBySlotAndRoleType) {
  struct Case {
    std::int32_t slot, roleType;
    float EquipItem::*raised;  // nullptr: the slot has none
  };
  // Slots 6, 7 and 8 are listed with two role types because the role type picks between two
  // attributes there. Slots 9 and 0 have no main attribute, so a success must leave the level and
  // the total at 0.
  const Case cases[] = {
      {1, 1, &EquipItem::itemEquipHP},  {2, 1, &EquipItem::itemEquipBk},   {3, 2, &EquipItem::itemEquipBk},
      {4, 1, &EquipItem::itemEquipMBk}, {5, 2, &EquipItem::itemEquipMBk},  {6, 1, &EquipItem::itemEquipAk},
      {6, 2, &EquipItem::itemEquipMAk}, {7, 1, &EquipItem::itemEquipHit},  {7, 0, &EquipItem::itemEquipMHit},
      {8, 1, &EquipItem::itemEquipMiss}, {8, 2, &EquipItem::itemEquipMMiss}, {9, 1, nullptr},
      {0, 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " role " + std::to_string(c.roleType));
    ItemPtr item = OwnedItem("M" + std::to_string(c.slot) + "_" + std::to_string(c.roleType), c.slot, c.roleType, 50, 60);
    ScriptedDraws draws({4});  // 4 per cent of 50
    PubData::EquipPowerSuccess(item, 0);
    // 4 per cent of 50 is 2, so the raised attribute goes from 60 to 62. Checking all nine shows
    // that the other eight stay at 60.
    for (auto m : kMains) EXPECT_FLOAT_EQ((*item->equipItem).*m, m == c.raised ? 62.0f : 60.0f);
    EXPECT_EQ(item->equipItem->itemPower, c.raised ? 1 : 0);
    EXPECT_FLOAT_EQ(item->equipItem->itemPowerSum, c.raised ? 2.0f : 0.0f);

    // A failure takes the last step's 2 off again, 62 back to 60. For a slot without a main
    // attribute there is nothing to take off and all nine stay as they are.
    PubData::EquipPowerFail(item);
    for (auto m : kMains) EXPECT_FLOAT_EQ((*item->equipItem).*m, 60.0f);
  }
}

TEST_F(SmithyTest, CatalogueValueZeroAddsOne) {
  // 7 per cent of a catalogue value of 0 would be 0, so the step falls back to adding 1: the
  // item's 7 becomes 8, and itemPowerVal records 1.
  ItemPtr boots = OwnedItem("B0", 8, 1, 0, 7);
  ScriptedDraws draws({7});
  PubData::EquipPowerSuccess(boots, 2);
  EXPECT_FLOAT_EQ(boots->equipItem->itemEquipMiss, 8);
  EXPECT_FLOAT_EQ(boots->equipItem->itemPowerVal, 1);
}

TEST_F(SmithyTest, TwoFailuresTakeTheLastStepOffTwice) {
  ItemPtr sword = OwnedItem("SW", 6, 1, 400, 1000);
  EquipItem& ei = *sword->equipItem;
  ei.itemPower = 12;
  ei.itemPowerSum = 100;
  // No draws are scripted since level 12 uses the fixed percentage.
  PubData::EquipPowerSuccess(sword, 0);  // 10 per cent of 400
  EXPECT_FLOAT_EQ(ei.itemEquipAk, 1040);
  PubData::EquipPowerFail(sword);
  PubData::EquipPowerFail(sword);
  // A failure subtracts itemPowerVal but keeps it, so the second failure takes the same 40 again:
  // 1040, then 1000, then 960. The total goes 100, 140, 100, 60 and the level 12, 13, 12, 11.
  EXPECT_FLOAT_EQ(ei.itemEquipAk, 960);
  EXPECT_FLOAT_EQ(ei.itemPowerVal, 40);
  EXPECT_FLOAT_EQ(ei.itemPowerSum, 60);
  EXPECT_EQ(ei.itemPower, 11);
}

TEST_F(SmithyTest, RepeatedFailuresNeverDriveTheMainAttributeBelowZero) {
  ItemPtr head = OwnedItem("H", 1, 1, 400, 30);
  EquipItem& ei = *head->equipItem;
  ei.itemPower = 5;
  ei.itemPowerVal = 40;
  ei.itemPowerSum = 40;
  PubData::EquipPowerFail(head);
  // 30 minus the step of 40 would be -10, so the attribute stops at 0, and the second failure
  // leaves it there.
  EXPECT_FLOAT_EQ(ei.itemEquipHP, 0);
  PubData::EquipPowerFail(head);
  EXPECT_FLOAT_EQ(ei.itemEquipHP, 0);
  // The level and the enhancement total still fall by the step's value.
  EXPECT_EQ(ei.itemPower, 3);
  // The total has no such floor: 40 - 40 - 40 gives -40. After failures like these it no longer
  // matches what the attribute really lost.
  EXPECT_FLOAT_EQ(ei.itemPowerSum, -40);
}

TEST_F(SmithyTest, SuccessToLevelTakesGoldStepsAndLeavesThePowerScore) {
  ItemPtr gloves = OwnedItem("G", 7, 1, 100, 100);
  EquipItem& ei = *gloves->equipItem;
  ei.itemPower = 2;
  ei.itemEquipPCount = 77;
  {
    // Going from level 2 to 5 takes three steps, each drawing by the level reached so far: {3, 6}
    // at level 2, then {4, 7} at levels 3 and 4, the same ranges as with bas 0. The braces around
    // this part end the script before the next ScriptedDraws is made.
    ScriptedDraws draws({5, 6, 4});
    PubData::EquipPowerSuccess2Level(gloves, 5);
    EXPECT_EQ(draws.intRanges, (Ranges{{3, 6}, {4, 7}, {4, 7}}));
  }
  EXPECT_EQ(ei.itemPower, 5);
  // 5, 6 and 4 per cent of 100 add 15 to the item's 100. itemPowerVal keeps only the last step, 4.
  EXPECT_FLOAT_EQ(ei.itemEquipHit, 115);
  EXPECT_FLOAT_EQ(ei.itemPowerVal, 4);
  // The power score is not recomputed by the steps: the 77 set beforehand is still there.
  EXPECT_EQ(ei.itemEquipPCount, 77);

  // A target equal to the present level or below it takes no step and draws nothing, and it does
  // not lower the item.
  for (std::int32_t level : {5, 3}) {
    ScriptedDraws draws;
    PubData::EquipPowerSuccess2Level(gloves, level);
    EXPECT_TRUE(draws.intRanges.empty());
    EXPECT_EQ(ei.itemPower, 5);
  }

  // A slot without a main attribute never rises, and the steps still end.
  ItemPtr pet = OwnedItem("PETLIKE", 9, 1, 100, 100);
  ScriptedDraws draws;
  PubData::EquipPowerSuccess2Level(pet, 3);
  // Each of the three steps draws a percentage although none raises the level. The number of steps
  // has to come from the starting distance, 3 - 0: a loop waiting for the level to reach 3 would
  // not end.
  EXPECT_EQ(draws.intRanges.size(), 3u);
  EXPECT_EQ(pet->equipItem->itemPower, 0);
}

TEST_F(SmithyTest, NoCatalogueEntryLeavesTheItemAsItIs) {
  ItemPtr item = OwnedItem("GONE", 1, 1, 100, 100);
  // The catalogue is emptied after the item is built, so the lookup by itemID finds nothing. The
  // step must stop before drawing, as the percentage has no catalogue value to apply to.
  PubData::itemList->clear();
  ScriptedDraws draws;
  PubData::EquipPowerSuccess(item, 2);
  EXPECT_FLOAT_EQ(item->equipItem->itemEquipHP, 100);
  EXPECT_EQ(item->equipItem->itemPower, 0);
  EXPECT_TRUE(draws.intRanges.empty());
}

// ---- Power score ----

TEST(PowerScore, WeightsOfEveryAttribute) {
  struct Case {
    float EquipItem::*field;
    std::int64_t weight;
  };
  // One attribute at a time is set to 2 on a fresh EquipItem, so the score is twice its weight:
  // itemEquipBk gives 8. itemEquipExp counts nothing.
  const Case cases[] = {
      {&EquipItem::itemEquipHP, 1},          {&EquipItem::itemEquipAk, 3},          {&EquipItem::itemEquipMAk, 3},
      {&EquipItem::itemEquipBob, 3},         {&EquipItem::itemEquipMBob, 3},        {&EquipItem::itemEquipNoBK, 3},
      {&EquipItem::itemEquipNoMBK, 3},       {&EquipItem::itemEquipHit, 3},         {&EquipItem::itemEquipMHit, 3},
      {&EquipItem::itemEquipBk, 4},          {&EquipItem::itemEquipMBk, 4},         {&EquipItem::itemEquipMiss, 4},
      {&EquipItem::itemEquipMMiss, 4},       {&EquipItem::itemEquipSubHPN, 4},      {&EquipItem::itemEquipWMissResHp, 4},
      {&EquipItem::itemEquipFMissResHp, 4},  {&EquipItem::itemEquipAbsorbHp, 5},    {&EquipItem::itemEquipAbsorbMHp, 5},
      {&EquipItem::itemEquipHPN, 5},         {&EquipItem::itemEquipHpnDamage, 6},   {&EquipItem::itemEquipHPNAdd, 6},
      {&EquipItem::itemEquipDiffDamage, 6},  {&EquipItem::itemEquipDiffMDamage, 6}, {&EquipItem::itemEquipSpeed, 8},
      {&EquipItem::itemEquipabsorbHpN, 8},   {&EquipItem::itemEquipFullHPN, 9},     {&EquipItem::itemEquipDoubleAttack, 10},
      {&EquipItem::itemEquipExp, 0},
  };
  for (const auto& c : cases) {
    EquipItem ei;
    ei.*c.field = 2;
    PubData::EquipPowerValCalc(ei);
    EXPECT_EQ(ei.itemEquipPCount, 2 * c.weight) << c.weight;
  }
  EquipItem whole;
  whole.itemEquipMS = 3;
  whole.itemEquipJSHPN = 2;
  PubData::EquipPowerValCalc(whole);
  // These two are checked apart from the table of float members: 30 + 12 = 42.
  EXPECT_EQ(whole.itemEquipPCount, 3 * 10 + 2 * 6);
}

TEST(PowerScore, EachTermIsRoundedUp) {
  EquipItem ei;
  ei.itemEquipHP = -0.2f;      // a pet's negative value counts 0
  ei.itemEquipAk = 0.1f;       // 0.3 counts 1
  ei.itemEquipabsorbHpN = 0.1f;  // 0.8 counts 1
  ei.itemEquipBk = -1.5f;      // -6 counts -6
  // A leftover score that has to be replaced: adding to it would give 995.
  ei.itemEquipPCount = 999;
  PubData::EquipPowerValCalc(ei);
  // Rounding each term gives 0 + 1 + 1 - 6 = -4. Rounding only the sum, -0.2 + 0.3 + 0.8 - 6 =
  // -5.1, would give -5, so this tells the two apart.
  EXPECT_EQ(ei.itemEquipPCount, 0 + 1 + 1 - 6);
}

// ---- Smithy tab dots ----

TEST(SmithyDots, EquipModifySetsTheTabOfThatLevel) {
  engine::Engine::Reset();
  auto* root = engine::GameObject::Create("RedPoints");
  auto* dots = root->AddComponent<RedPointManager>();
  // One engine step lets the new component come up; the assertion then confirms it has registered
  // itself as RedPointManager::pd before any dot is set.
  engine::Engine::Get().Step();
  ASSERT_EQ(RedPointManager::pd, dots);

  const std::pair<std::int32_t, const char*> tabs[] = {
      {10, RedPointConst::modify1}, {20, RedPointConst::modify2}, {30, RedPointConst::modify3},
      {40, RedPointConst::modify4}, {50, RedPointConst::modify5}, {60, RedPointConst::modify6}};
  for (const auto& [level, path] : tabs) {
    SCOPED_TRACE(level);
    PubData::EquipModify(level, 1);
    EXPECT_EQ(dots->dotTree->FindNode(path)->pointNum, 1);
    // Each dot is cleared again, so the next tab starts clean and the parent node can be expected
    // at 0 after the loop.
    PubData::EquipModify(level, 0);
    EXPECT_EQ(dots->dotTree->FindNode(path)->pointNum, 0);
  }
  // Levels without a tab of their own are ignored: 15 is not rounded to a neighbouring tab, and 70
  // and 100 do not fall to the last one.
  for (std::int32_t other : {0, 15, 70, 100}) PubData::EquipModify(other, 1);
  EXPECT_EQ(dots->dotTree->FindNode(RedPointConst::modifys)->pointNum, 0);
  engine::Engine::Reset();

  // Before the manager exists nothing is set and nothing breaks.
  std::vector<std::string> log;
  engine::Log::SetSinks({[&](engine::LogLevel, std::string_view line) { log.emplace_back(line); }});
  // After the reset there is no manager to hold the dots, so the call may only log, exactly once,
  // and the message gives the level it was asked for.
  PubData::EquipModify(30, 1);
  engine::Log::ResetToStderr();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("level 30"), std::string::npos);
}

}  // namespace
}  // namespace state
