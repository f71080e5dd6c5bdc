// Equipment attribute rolls with scripted draws: the creation roll's draw order, pool ranges by
// level, quality bonuses, the re-roll of one attribute and the consecrate roll.
#include "state/equip_utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "state/pub_data.h"
#include "state/records_item.h"

#include "scripted_draws.h"

namespace state {
namespace {

Item MakeItem(std::int32_t equipLevel, std::int32_t quality, std::int32_t slot) {
  Item item;
  item.itemType = 1;
  item.itemEquipLevel = equipLevel;
  item.itemLevel = quality;
  item.equipItem = std::make_shared<EquipItem>();
  item.equipItem->itemEquipType = slot;
  return item;
}

Ranges Repeat(std::pair<std::int32_t, std::int32_t> r, int n) { return Ranges(static_cast<std::size_t>(n), r); }

Ranges Concat(std::initializer_list<Ranges> parts) {
  Ranges all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(CreationRoll, QualityOneHeadPieceTakesOneBasicValueOnTopOfItsTruncatedBonus) {
  Item item = MakeItem(1, 1, 1);
  EquipItem& ei = *item.equipItem;
  ei.itemEquipHP = 105;
  // Position 4 is code 5, health; bonus factor 0.1; basic value 6.
  ScriptedDraws draws({4, 6}, {0.1f});
  EquipUtils::ATF001(ei, item, false);

  EXPECT_EQ(draws.intRanges, (Ranges{{0, 5}, {3, 7}}));
  EXPECT_EQ(draws.floatRanges, (FloatRanges{{0.05f, 0.10f}}));
  // 105 + 10.5 truncates to 115, then the ceiling of 115 + 6.
  EXPECT_FLOAT_EQ(ei.itemEquipHP, 121);
  EXPECT_EQ(item.itemLevel, 1);
  EXPECT_EQ(ei.itemEquipPCount, 121);
}

TEST(CreationRoll, QualityFourDrawsEveryPoolInOrderWithDistinctCodes) {
  Item item = MakeItem(120, 4, 6);
  EquipItem& ei = *item.equipItem;
  ei.itemEquipAk = 50;
  ei.itemEquipMAk = 40;
  ei.itemEquipBob = 2;
  ScriptedDraws draws(
      {
          4, 0, 0, 1, 2, 3,  // four basic codes; the repeated position 0 is drawn again
          3, 7, 7, 6, 0,     // three premium codes: MBob, Bob, Hit
          5,                 // special: MS
          3,                 // mythic: Speed
          400, 500, 600, 700,  // basic values, in the order the codes were drawn
          10, 20, 30,          // premium values
          15,                  // MS
          24,                  // Speed
      },
      {0.2f, 0.1f});
  EquipUtils::ATF001(ei, item, false);

  EXPECT_EQ(draws.intRanges, Concat({{{3, 5}}, Repeat({0, 5}, 5), {{2, 4}}, Repeat({0, 8}, 4), {{0, 8}}, {{0, 8}},
                                     Repeat({360, 864}, 4), Repeat({0, 60}, 3), {{10, 30}}, {{12, 25}}}));
  // A sword raises both attacks, each with its own factor.
  EXPECT_EQ(draws.floatRanges, (FloatRanges{{0.10f, 0.20f}, {0.10f, 0.20f}}));
  EXPECT_EQ(draws.left(), 0u);

  EXPECT_FLOAT_EQ(ei.itemEquipAk, 460);   // 50 + 10, then + 400
  EXPECT_FLOAT_EQ(ei.itemEquipMAk, 544);  // 40 + 4, then + 500
  EXPECT_FLOAT_EQ(ei.itemEquipBk, 600);
  EXPECT_FLOAT_EQ(ei.itemEquipMBk, 700);
  EXPECT_FLOAT_EQ(ei.itemEquipHP, 0);
  EXPECT_FLOAT_EQ(ei.itemEquipMBob, 10);
  EXPECT_FLOAT_EQ(ei.itemEquipBob, 22);  // added to the catalogue value
  EXPECT_FLOAT_EQ(ei.itemEquipHit, 30);
  EXPECT_EQ(ei.itemEquipMS, 15);
  EXPECT_FLOAT_EQ(ei.itemEquipSpeed, 24);
  EXPECT_EQ(ei.itemEquipPCount, 460 * 3 + 544 * 3 + 600 * 4 + 700 * 4 + 10 * 3 + 22 * 3 + 30 * 3 + 15 * 10 + 24 * 8);
}

TEST(CreationRoll, PoolCountsByQuality) {
  struct Case {
    std::int32_t quality;
    Ranges countRanges;  // the count draws, each asked just before its pool's codes
    std::size_t basic, premium, special, mythic;
  };
  const Case cases[] = {
      {1, {}, 1, 0, 0, 0},
      {2, {{1, 3}}, 2, 1, 0, 0},
      {3, {{2, 4}, {1, 3}}, 3, 2, 1, 0},
      {4, {{3, 5}, {2, 4}}, 4, 3, 1, 1},
      {5, {}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quality);
    // Slot 0 has no main attribute; the largest count is asked for each range, and the codes
    // come from positions 0, 1, 2, ... in turn.
    Item item = MakeItem(10, c.quality, 0);
    std::vector<std::int32_t> script;
    std::size_t countIndex = 0;
    auto pool = [&](std::size_t n) {
      for (std::size_t k = 0; k < n; ++k) script.push_back(static_cast<std::int32_t>(k));
    };
    if (c.countRanges.size() > countIndex) script.push_back(c.countRanges[countIndex++].second - 1);
    pool(c.basic);
    if (c.countRanges.size() > countIndex) script.push_back(c.countRanges[countIndex++].second - 1);
    pool(c.premium);
    pool(c.special);
    pool(c.mythic);
    ScriptedDraws draws(script);
    EquipUtils::ATF001(*item.equipItem, item, false);

    const std::size_t codes = c.basic + c.premium + c.special + c.mythic;
    const std::size_t values = codes;
    ASSERT_EQ(draws.intRanges.size(), c.countRanges.size() + codes + values);
    if (!c.countRanges.empty()) {
      EXPECT_EQ(draws.intRanges[0], c.countRanges[0]);
    }
    if (c.countRanges.size() > 1) {
      EXPECT_EQ(draws.intRanges[1 + c.basic], c.countRanges[1]);
    }
    EXPECT_EQ(draws.left(), 0u);
    EXPECT_TRUE(draws.floatRanges.empty());
    // The basic values are [3L, 7.2L) at L = 10; the premium ones [0, 5).
    const auto valuesBegin = draws.intRanges.begin() + static_cast<std::ptrdiff_t>(c.countRanges.size() + codes);
    EXPECT_EQ(Ranges(valuesBegin, valuesBegin + static_cast<std::ptrdiff_t>(c.basic)), Repeat({30, 72}, int(c.basic)));
    EXPECT_EQ(Ranges(valuesBegin + static_cast<std::ptrdiff_t>(c.basic),
                     valuesBegin + static_cast<std::ptrdiff_t>(c.basic + c.premium)),
              Repeat({0, 5}, int(c.premium)));
  }
}

TEST(CreationRoll, FlagDrawsTheQualityFirst) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 1},   {500, 1}, {501, 2}, {870, 2},
                                                         {871, 3}, {970, 3}, {971, 4}, {1000, 4}};
  for (const auto& [r, quality] : cases) {
    SCOPED_TRACE(r);
    {
      ScriptedDraws draws({r});
      EXPECT_EQ(EquipUtils::GetLevel(), quality);
      EXPECT_EQ(draws.intRanges, (Ranges{{1, 1001}}));
    }
    // After the quality, the smallest counts with distinct positions for the pools.
    const std::vector<std::int32_t> pools[] = {{0}, {1, 0, 0}, {2, 0, 1, 1, 0, 0}, {3, 0, 1, 2, 2, 0, 1, 0, 0}};
    std::vector<std::int32_t> script{r};
    script.insert(script.end(), pools[quality - 1].begin(), pools[quality - 1].end());
    Item item = MakeItem(1, 0, 0);
    ScriptedDraws draws(script);
    EquipUtils::ATF001(*item.equipItem, item, true);
    EXPECT_EQ(item.itemLevel, quality);
    EXPECT_EQ(draws.intRanges.front(), (std::pair<std::int32_t, std::int32_t>{1, 1001}));
  }
}

TEST(CreationRoll, PoolValueRangesFollowTheEquipmentLevel) {
  struct Case {
    std::int32_t level;
    std::pair<std::int32_t, std::int32_t> basic, premium;
  };
  const Case cases[] = {
      {1, {3, 7}, {0, 5}}, {10, {30, 72}, {0, 5}}, {11, {33, 79}, {0, 5}}, {60, {180, 432}, {0, 30}},
      {120, {360, 864}, {0, 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Item item = MakeItem(c.level, 1, 0);
    EquipItem& ei = *item.equipItem;
    ScriptedDraws draws;
    EquipUtils::AddAttrToEquip1({1}, ei, item);
    EquipUtils::AddAttrToEquip2({1}, ei, item);
    EXPECT_EQ(draws.intRanges, (Ranges{c.basic, c.premium}));
    // The lower ends were drawn: the basic value lands whole, the premium one adds 0.
    EXPECT_FLOAT_EQ(ei.itemEquipAk, float(c.basic.first));
    EXPECT_FLOAT_EQ(ei.itemEquipHit, 0);
  }
}

TEST(CreationRoll, BasicValueIsTheCeilingOfTheDecimalSum) {
  Item item = MakeItem(1, 1, 0);
  EquipItem& ei = *item.equipItem;
  ei.itemEquipHP = 0.1f;
  ScriptedDraws draws({5});
  EquipUtils::AddAttrToEquip1({5}, ei, item);
  EXPECT_FLOAT_EQ(ei.itemEquipHP, 6);  // 0.1 + 5 rounds up
}

TEST(CreationRoll, MainAttributeZeroInTheCatalogueGetsNoBonus) {
  Item item = MakeItem(1, 1, 1);
  EquipItem& ei = *item.equipItem;
  ScriptedDraws draws({0, 3}, {0.1f});  // the basic code is attack, not health
  EquipUtils::ATF001(ei, item, false);
  EXPECT_FLOAT_EQ(ei.itemEquipHP, 0);
  EXPECT_FLOAT_EQ(ei.itemEquipAk, 3);
}

TEST(QualityBonus, FactorRangesAndLargestFactors) {
  struct Case {
    std::int32_t quality;
    float lo, hi, largest;
  };
  const Case cases[] = {{1, 0.05f, 0.10f, 0.08f}, {2, 0.05f, 0.10f, 0.10f}, {3, 0.07f, 0.15f, 0.15f},
                        {4, 0.10f, 0.20f, 0.20f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quality);
    ScriptedDraws draws({}, {c.hi});
    EXPECT_FLOAT_EQ(PubData::GetEquipLevelMainAttrVal(200, c.quality), 200 * c.hi);
    EXPECT_EQ(draws.floatRanges, (FloatRanges{{c.lo, c.hi}}));
    EXPECT_FLOAT_EQ(PubData::GetEquipLevelMaxMainAttrVal(200, c.quality), 200 * c.largest);
  }
  // Quality 1 can draw 0.10 while its bar's maximum uses 0.08: a bar may show more than its top.
  EXPECT_GT(0.10f, 0.08f);
  for (std::int32_t other : {0, 5, -1}) {
    ScriptedDraws draws;
    EXPECT_EQ(PubData::GetEquipLevelMainAttrVal(200, other), 0);
    EXPECT_EQ(PubData::GetEquipLevelMaxMainAttrVal(200, other), 0);
    EXPECT_TRUE(draws.floatRanges.empty());
  }
}

TEST(ReRoll, OneAttributeByCodeAndSlot) {
  struct Case {
    const char* name;
    const char* attr;
    std::int32_t slot;
    float catalogue;  // the attribute's catalogue value (bei)
    float current;    // its value on the item (ei)
    float powerSum;
    std::vector<std::int32_t> ints;
    std::vector<float> floats;
    float EquipItem::*field;
    float expected;
    Ranges ranges;
  };
  // Equipment level 120: basic values [360, 864), premium [1, 60).
  const Case cases[] = {
      // A main attribute: catalogue value + fresh bonus, + a fresh basic roll, + the enhancement total.
      {"hp on a head piece", "hp", 1, 100, 900, 12, {400}, {0.1f}, &EquipItem::itemEquipHP, 522, {{360, 864}}},
      // Not a main attribute of the slot: only the new roll is left.
      {"hp on a chest piece", "hp", 2, 100, 900, 12, {400}, {}, &EquipItem::itemEquipHP, 400, {{360, 864}}},
      {"mak on a sword", "mak", 6, 50, 300, 0, {361}, {0.2f}, &EquipItem::itemEquipMAk, 421, {{360, 864}}},
      // Hit takes the enhancement total inside the ceiling, mhit after it.
      {"hit on gloves", "hit", 7, 20, 70, 0.5f, {9}, {0.1f}, &EquipItem::itemEquipHit, 32, {{1, 60}}},
      {"mhit on gloves", "mhit", 7, 20, 70, 0.5f, {9}, {0.1f}, &EquipItem::itemEquipMHit, 31.5f, {{1, 60}}},
      {"miss on a chest piece", "miss", 2, 20, 70, 5, {9}, {}, &EquipItem::itemEquipMiss, 9, {{1, 60}}},
      // Bob is no slot's main attribute: its catalogue value is replaced.
      {"bob", "bob", 1, 30, 70, 5, {7}, {}, &EquipItem::itemEquipBob, 7, {{1, 60}}},
      {"nombk", "nombk", 6, 30, 70, 5, {59}, {}, &EquipItem::itemEquipNoMBK, 59, {{1, 60}}},
      // An unknown code changes nothing and draws nothing.
      {"speed", "speed", 1, 30, 70, 5, {}, {}, &EquipItem::itemEquipSpeed, 70, {}},
      // Mended: a negative enhancement total (failures in a row) leaves the main attribute at 0.
      {"hp after many failures", "hp", 1, 100, 50, -900, {400}, {0.1f}, &EquipItem::itemEquipHP, 0, {{360, 864}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EquipItem bei;
    bei.*c.field = c.catalogue;
    EquipItem ei;
    ei.*c.field = c.current;
    ei.itemPowerSum = c.powerSum;
    ScriptedDraws draws(c.ints, c.floats);
    EquipUtils::SetLevelAttrToItem(bei, ei, 4, c.slot, c.attr, 120);
    EXPECT_FLOAT_EQ(ei.*c.field, c.expected);
    EXPECT_EQ(draws.intRanges, c.ranges);
    EXPECT_EQ(draws.floatRanges.size(), c.floats.size());
    EXPECT_EQ(draws.left(), 0u);
    EXPECT_FLOAT_EQ(bei.*c.field, c.catalogue);
  }
}

TEST(ReRoll, PremiumBoundAtLevelOne) {
  EquipItem bei, ei;
  ScriptedDraws draws({4});
  EquipUtils::SetLevelAttrToItem(bei, ei, 1, 1, "mbob", 1);
  EXPECT_EQ(draws.intRanges, (Ranges{{1, 5}}));
  EXPECT_FLOAT_EQ(ei.itemEquipMBob, 4);
}

TEST(ConsecrateRoll, MayGrowAMythicAttributeTheItemHolds) {
  EquipItem ei;
  ei.itemEquipSpeed = 5;
  ScriptedDraws draws({3, 20, 3, 12});
  EquipUtils::RedEquipAddAttr(ei);
  EquipUtils::RedEquipAddAttr(ei);
  EXPECT_EQ(draws.intRanges, (Ranges{{0, 8}, {12, 25}, {0, 8}, {12, 25}}));
  EXPECT_FLOAT_EQ(ei.itemEquipSpeed, 37);
}

TEST(ConsecrateRoll, EveryMythicCodeAndItsRange) {
  struct Case {
    std::int32_t position;
    std::pair<std::int32_t, std::int32_t> range;
  };
  const Case cases[] = {{0, {40, 60}}, {1, {1, 5}},   {2, {3, 9}},   {3, {12, 25}},
                        {4, {1, 5}},   {5, {10, 20}}, {6, {10, 20}}, {7, {1, 6}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    EquipItem ei;
    ScriptedDraws draws({c.position, c.range.second - 1});
    EquipUtils::RedEquipAddAttr(ei);
    EXPECT_EQ(draws.intRanges, (Ranges{{0, 8}, c.range}));
    const float top = float(c.range.second - 1);
    const float got[] = {ei.itemEquipFullHPN, ei.itemEquipHPN,         ei.itemEquipabsorbHpN,
                         ei.itemEquipSpeed,   ei.itemEquipHPNAdd,      ei.itemEquipDiffDamage,
                         ei.itemEquipDiffMDamage, float(ei.itemEquipJSHPN)};
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(got[k], k == c.position ? top : 0) << k;
  }
}

TEST(SpecialPool, EveryCodeAndItsRange) {
  struct Case {
    std::int32_t code;
    std::pair<std::int32_t, std::int32_t> range;
  };
  const Case cases[] = {{1, {4, 8}},   {2, {10, 20}}, {3, {10, 20}}, {4, {10, 20}},
                        {5, {10, 20}}, {6, {10, 30}}, {7, {10, 30}}, {8, {1, 4}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EquipItem ei;
    ScriptedDraws draws({c.range.first});
    EquipUtils::AddAttrToEquip3({c.code}, ei);
    EXPECT_EQ(draws.intRanges, (Ranges{c.range}));
    const float got[] = {ei.itemEquipSubHPN,     ei.itemEquipAbsorbHp,   ei.itemEquipAbsorbMHp,
                         ei.itemEquipWMissResHp, ei.itemEquipFMissResHp, float(ei.itemEquipMS),
                         ei.itemEquipDoubleAttack, ei.itemEquipHpnDamage};
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(got[k], k == c.code - 1 ? float(c.range.first) : 0) << k;
  }
}

TEST(AttrPools, DrawsAreDistinctAndNeverMoreThanThePoolHolds) {
  std::vector<std::int32_t> res{9};
  {
    ScriptedDraws draws({2, 2, 2, 4});
    EquipUtils::GetAttrByLevel(res, EquipUtils::l1, 2);
    EXPECT_EQ(draws.intRanges.size(), 4u);
  }
  EXPECT_EQ(res, (std::vector<std::int32_t>{9, 3, 5}));

  // Asking for more codes than the pool has gives the whole pool instead of drawing for ever.
  std::vector<std::int32_t> all;
  ScriptedDraws draws({0, 1, 2, 3, 4});
  EquipUtils::GetAttrByLevel(all, EquipUtils::l1, 7);
  EXPECT_EQ(all, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
}

TEST(AttrMaxVal, RangeFromThreeToSixTimesTheLevel) {
  ScriptedDraws draws({479});
  EXPECT_FLOAT_EQ(EquipUtils::AttrMaxVal(40, 2.0f), 479);
  EXPECT_EQ(draws.intRanges, (Ranges{{120, 480}}));
}

TEST(RollDraws, UnscriptedDrawsComeFromTheSeededGenerator) {
  Item a = MakeItem(120, 4, 6);
  a.equipItem->itemEquipAk = 80;
  Item b = a;
  b.equipItem = a.equipItem->clone();
  engine::Random::InitState(99);
  EquipUtils::ATF001(*a.equipItem, a, true);
  engine::Random::InitState(99);
  EquipUtils::ATF001(*b.equipItem, b, true);
  EXPECT_EQ(a.itemLevel, b.itemLevel);
  EXPECT_EQ(a.equipItem->itemEquipPCount, b.equipItem->itemEquipPCount);
  EXPECT_GT(a.equipItem->itemEquipPCount, 0);
}

}  // namespace
}  // namespace state
