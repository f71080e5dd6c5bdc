// The merge bench's draws and the enhancement step's odds, counted over every value a draw can
// give, and once with the seeded generator.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/smithy_bench.h"
#include "economy/smithy_merge.h"
#include "engine/random.h"
#include "state/utils.h"

namespace economy {
namespace {

using state::Item;

struct Piece {
  int level = 10;
  int quality = 1;
  int slot = 1;
  int set = 0;
  int power = 0;
  std::string id = "A";
};

Item Make(const Piece& p) {
  Item item;
  item.itemID = p.id;
  item.itemType = 1;
  item.itemLevel = p.quality;
  item.itemEquipLevel = p.level;
  item.equipItem = std::make_shared<state::EquipItem>();
  item.equipItem->itemEquipType = p.slot;
  item.equipItem->isSet = p.set;
  item.equipItem->itemPower = p.power;
  return item;
}

// The draws of one merge: every call gives the lowest value of its range except call `k`, which
// gives `value`. Records each call's range.
struct Script {
  int k = -1;
  std::int32_t value = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> calls;
  state::Utils::Draw Draw() {
    return [this](std::int32_t a, std::int32_t b) {
      calls.emplace_back(a, b);
      if (static_cast<int>(calls.size()) - 1 == k) return value;
      return a <= b ? a : b + 1;
    };
  }
};

struct Count {
  int hits = 0;
  int total = 0;
};

// Merges once for every value draw number k can give and counts the outcomes `hit` accepts.
Count CountOver(const Piece& l, const Piece& r, bool gems, int k, const std::function<bool(const MergeOutcome&)>& hit) {
  const Item left = Make(l), right = Make(r);
  Script probe;
  DrawMerge(left, right, gems, probe.Draw());
  EXPECT_LT(k, static_cast<int>(probe.calls.size()));
  if (k >= static_cast<int>(probe.calls.size())) return {};
  const auto [lo, hi] = probe.calls[static_cast<std::size_t>(k)];
  Count c;
  for (std::int32_t v = lo; v < hi; ++v) {
    Script s{k, v, {}};
    c.hits += hit(DrawMerge(left, right, gems, s.Draw())) ? 1 : 0;
    ++c.total;
  }
  return c;
}

struct OddsCase {
  const char* what;
  Piece left, right;
  bool gems;
  int draw;  // which draw of the merge is counted
  std::function<bool(const MergeOutcome&)> hit;
  int hits, total;
};

TEST(MergeDraws, OddsOfEachDraw) {
  const OddsCase cases[] = {
      {"higher quality, gems", {.quality = 1}, {.quality = 2}, true, 0, [](auto& o) { return o.quality == 2; }, 21, 102},
      {"higher quality, gold", {.quality = 3}, {.quality = 1}, false, 0, [](auto& o) { return o.quality == 3; }, 11, 102},
      {"red from two orange, gems", {.quality = 3}, {.quality = 3}, true, 0, [](auto& o) { return o.quality == 4; }, 9, 110},
      {"red from two orange, gold", {.quality = 3}, {.quality = 3}, false, 0, [](auto& o) { return o.quality == 4; }, 5, 106},
      {"level 1 to 10", {.level = 1}, {.level = 1}, true, 0, [](auto& o) { return o.level == 10; }, 11, 102},
      {"level 110 to 120", {.level = 110}, {.level = 110}, false, 0, [](auto& o) { return o.level == 120; }, 11, 102},
      {"level 120 stays", {.level = 120}, {.level = 120}, true, 0, [](auto& o) { return o.level == 120; }, 102, 102},
      {"level 50 to 60", {.level = 50}, {.level = 50}, true, 0, [](auto& o) { return o.level == 60; }, 11, 102},
      {"set from one set piece", {.set = 1}, {.set = 0}, true, 1, [](auto& o) { return o.set == 1; }, 11, 102},
      {"random slot", {.slot = 1}, {.slot = 8}, true, 1, [](auto& o) { return o.slot == 5; }, 1, 8},
      {"enhanced tier, gems", {.level = 120, .set = 1}, {.level = 120, .set = 1}, true, 2,
       [](auto& o) { return o.enhancedTier == 1; }, 4, 105},
  };
  for (const OddsCase& c : cases) {
    const Count n = CountOver(c.left, c.right, c.gems, c.draw, c.hit);
    EXPECT_EQ(n.hits, c.hits) << c.what;
    EXPECT_EQ(n.total, c.total) << c.what;
  }
}

TEST(MergeDraws, WhatIsKeptWithoutADraw) {
  Script s;
  const MergeOutcome two = DrawMerge(Make({.level = 120, .quality = 2, .slot = 6, .set = 1, .power = 3, .id = "X"}),
                                     Make({.level = 120, .quality = 2, .slot = 6, .set = 1, .power = 3, .id = "X"}),
                                     false, s.Draw());
  EXPECT_EQ(two.quality, 2);
  EXPECT_EQ(two.level, 120);
  EXPECT_EQ(two.slot, 6);
  EXPECT_EQ(two.set, 1);
  EXPECT_EQ(two.id, "X");
  EXPECT_EQ(two.power, 3);
  // Gold never asks for an enhanced-tier piece: level draw and enhancement draw only.
  EXPECT_EQ(two.enhancedTier, 0);
  ASSERT_EQ(s.calls.size(), 2u);

  Script t;
  const MergeOutcome mixed = DrawMerge(Make({.slot = 2, .power = 2, .id = "X"}), Make({.slot = 3, .power = 5, .id = "Y"}),
                                       true, t.Draw());
  EXPECT_EQ(mixed.id, "");
  EXPECT_EQ(mixed.set, 0);
  // Slot uniform over 1..8, enhancement from the left level (reachable) to the right (not).
  EXPECT_EQ(t.calls.at(1), (std::pair<std::int32_t, std::int32_t>{1, 9}));
  EXPECT_EQ(t.calls.at(2), (std::pair<std::int32_t, std::int32_t>{2, 5}));
}

TEST(MergeDraws, EnhancementWithTheLeftLevelAboveTheRight) {
  // Reversed bounds: the first (left) level is reachable, the second is not.
  std::vector<std::int32_t> seen;
  engine::Random::InitState(11);
  for (int i = 0; i < 400; ++i)
    seen.push_back(DrawMerge(Make({.power = 5}), Make({.power = 2}), true,
                             [](std::int32_t a, std::int32_t b) { return state::Utils::GetRandom(a, b); })
                       .power);
  for (std::int32_t p : seen) {
    EXPECT_GE(p, 3);
    EXPECT_LE(p, 5);
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), 5), seen.end());
}

TEST(EnhanceStep, SuccessesOverEveryDraw) {
  // p: successes of 15 (below 4 there is no draw at all).
  const std::pair<int, int> cases[] = {{4, 15}, {6, 15}, {7, 7}, {10, 4}, {13, 1}};
  for (const auto& [p, successes] : cases) {
    int n = 0;
    for (std::int32_t r = 0; r < 15; ++r)
      n += Power::StepSucceeds(p, [&](std::int32_t a, std::int32_t b) {
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 15);
        return r;
      }) ? 1 : 0;
    EXPECT_EQ(n, successes) << "p = " << p;
  }
  int draws = 0;
  for (int p = 0; p <= 3; ++p)
    EXPECT_TRUE(Power::StepSucceeds(p, [&](std::int32_t, std::int32_t) {
      ++draws;
      return 0;
    }));
  EXPECT_EQ(draws, 0);
}

TEST(EnhanceStep, SeededRunAtSeven) {
  engine::Random::InitState(7);
  int n = 0;
  const int runs = 15000;
  for (int i = 0; i < runs; ++i)
    n += Power::StepSucceeds(7, [](std::int32_t a, std::int32_t b) { return state::Utils::GetRandom(a, b); }) ? 1 : 0;
  // 7 in 15 expected: 7000, with a margin of about four standard deviations.
  EXPECT_NEAR(n, 7000, 250);
}

}  // namespace
}  // namespace economy
