// The weighted choice with scripted draws, random bounds, countdown and date texts, the player id.
#include "state/utils.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"
#include "platform/clock.h"

namespace state {
namespace {

struct WeightCase {
  const char* name;
  Utils::WeightList weights;
  int32_t r;
  int32_t expected;
};

TEST(GetWeightRandom, ScriptedDrawsOverTheEdgeCases) {
  const WeightCase cases[] = {
      // Two equal weights: the first entry takes r 0 as well, the last of the largest weight the top.
      {"7,9 r0", {{7, 1}, {9, 1}}, 0, 7},
      {"7,9 r1", {{7, 1}, {9, 1}}, 1, 7},
      {"7,9 r2", {{7, 1}, {9, 1}}, 2, 9},
      {"7,9 r3", {{7, 1}, {9, 1}}, 3, 9},
      // A zero weight first still wins r 0.
      {"3:0 r0", {{3, 0}, {5, 10}}, 0, 3},
      {"3:0 r1", {{3, 0}, {5, 10}}, 1, 5},
      {"3:0 r10", {{3, 0}, {5, 10}}, 10, 5},
      {"3:0 r11", {{3, 0}, {5, 10}}, 11, 5},
      // Key 0 is replaced by the largest weight met before it.
      {"2,0 r0", {{2, 5}, {0, 1}}, 0, 2},
      {"2,0 r5", {{2, 5}, {0, 1}}, 5, 2},
      {"2,0 r6", {{2, 5}, {0, 1}}, 6, 2},
      {"2,0 r7", {{2, 5}, {0, 1}}, 7, 2},
      // Key 0 first: nothing of the largest weight met before it.
      {"0 first r0", {{0, 3}, {4, 1}}, 0, 0},
      {"0 first r4", {{0, 3}, {4, 1}}, 4, 4},
      {"0 first r5", {{0, 3}, {4, 1}}, 5, 0},
      // Of two entries of the largest weight, the later one takes the top value.
      {"ties r12", {{1, 5}, {2, 5}, {3, 1}}, 12, 2},
      {"empty", {}, 0, 0},
      {"empty r1", {}, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    int32_t gotMin = -1;
    int32_t gotMax = -1;
    auto draw = [&](int32_t min, int32_t max) {
      ++calls;
      gotMin = min;
      gotMax = max;
      return c.r;
    };
    EXPECT_EQ(Utils::GetWeightRandom(c.weights, draw), c.expected);
    int32_t sum = 0;
    for (auto& [k, w] : c.weights) sum += w;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gotMin, 0);
    EXPECT_EQ(gotMax, sum + 2);  // r from 0 to sum + 1, both included
  }
}

TEST(GetWeightRandom, DrawsFromTheGlobalGenerator) {
  engine::Random::InitState(42);
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Utils::GetWeightRandom(Utils::WeightList{{7, 1}, {9, 1}}));
  EXPECT_EQ(seen, (std::set<int32_t>{7, 9}));

  // The same seed gives the same choices, through the map overload too.
  engine::Random::InitState(7);
  std::vector<int32_t> first;
  for (int i = 0; i < 20; ++i) first.push_back(Utils::GetWeightRandom(Utils::WeightList{{1, 3}, {2, 5}}));
  engine::Random::InitState(7);
  std::vector<std::pair<int32_t, int32_t>> asMap{{1, 3}, {2, 5}};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Utils::GetWeightRandom(asMap), first[i]);
}

TEST(GetRandom, BoundsOrderedEqualAndReversed) {
  engine::Random::InitState(1);
  std::set<int32_t> ordered, reversed;
  for (int i = 0; i < 500; ++i) {
    ordered.insert(Utils::GetRandom(3, 6));
    reversed.insert(Utils::GetRandom(6, 3));
    EXPECT_EQ(Utils::GetRandom(4, 4), 4);
    float f = Utils::GetRandom(0.5f, 1.5f);
    EXPECT_GE(f, 0.5f);
    EXPECT_LE(f, 1.5f);
  }
  EXPECT_EQ(ordered, (std::set<int32_t>{3, 4, 5}));
  // Reversed: the first bound reachable, the second not.
  EXPECT_EQ(reversed, (std::set<int32_t>{4, 5, 6}));
  EXPECT_EQ(Utils::GetRandom(5, 4), 5);
}

TEST(GetTime, CountdownTexts) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {
      {3725, "01:02:05"}, {0, "00:00:00"},     {360000, "100:00:00"},
      {59.9f, "00:00:59"}, {3599.5f, "00:59:59"}, {86399, "23:59:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::GetTime(c.seconds), c.text) << c.seconds;
}

TEST(DateTexts, SeasonDateAndShortInput) {
  EXPECT_EQ(Utils::ConvertStr2DateStr("20250102"), "2025-01-02");
  EXPECT_EQ(Utils::ConvertStr2DateStr("20250102235959"), "2025-01-02");
  EXPECT_EQ(Utils::ConvertStr2DateStr("2025010"), std::nullopt);
  EXPECT_EQ(Utils::ConvertStr2DateStr(""), std::nullopt);
}

TEST(DateTexts, DatesAndTimestampsWithoutTimeZone) {
  auto d = Utils::ConvertStr2Date("20250102");
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(Utils::GetTimestamp(*d), 1735776000000);
  const platform::DateTime back = Utils::NewDate(1735776000000 + 3723004);
  EXPECT_EQ(back.year, 2025);
  EXPECT_EQ(back.day, 2);
  EXPECT_EQ(back.hour, 1);
  EXPECT_EQ(back.minute, 2);
  EXPECT_EQ(back.second, 3);
  EXPECT_EQ(back.millisecond, 4);
  EXPECT_EQ(Utils::GetTimestamp(Utils::NewDate(0)), 0);
  for (const char* bad : {"2025010", "202501021", "2025-1-2", "20250230", "20251301", "20250100"})
    EXPECT_EQ(Utils::ConvertStr2Date(bad), std::nullopt) << bad;
}

class FixedClock : public ::testing::Test {
 protected:
  void TearDown() override { platform::Clock::UseSystem(); }
};

TEST_F(FixedClock, PlayerIdIsTheLocalDateAndTimeAsDigits) {
  platform::DateTime t;
  t.year = 2025, t.month = 1, t.day = 2, t.hour = 3, t.minute = 4, t.second = 5, t.millisecond = 678;
  platform::Clock::SetLocal(t);
  EXPECT_EQ(Utils::InitPlayerID(), 250102030405678);

  t.year = 2009, t.month = 12, t.day = 31, t.hour = 23, t.minute = 59, t.second = 59, t.millisecond = 7;
  platform::Clock::SetLocal(t);
  EXPECT_EQ(Utils::InitPlayerID(), 91231235959007);
}

}  // namespace
}  // namespace state
