// OrderedMap keeps insertion order through inserts, assignments and erases, small or indexed, and
// finds keys in constant time once large.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "state/records_ordered_map.h"

// A key that counts how often two keys are compared.
struct CountedKey {
  int value = 0;
  static inline std::size_t comparisons = 0;
  friend bool operator==(const CountedKey& a, const CountedKey& b) {
    ++comparisons;
    return a.value == b.value;
  }
};

template <>
struct std::hash<CountedKey> {
  std::size_t operator()(const CountedKey& k) const { return std::hash<int>()(k.value); }
};

namespace state {
namespace {

std::vector<std::string> Keys(const OrderedMap<std::string, int>& m) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : m) keys.push_back(key);
  return keys;
}

TEST(OrderedMapTest, OrderFollowsFirstInsertionThroughAssignAndErase) {
  OrderedMap<std::string, int> m;
  m.insert_or_assign("z", 1);
  m["a"] = 2;
  m.try_emplace("m", 3);
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"z", "a", "m"}));

  // Assigning an existing key keeps its place; try_emplace leaves it alone.
  m.insert_or_assign("z", 10);
  EXPECT_FALSE(m.try_emplace("a", 20).second);
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"z", "a", "m"}));
  EXPECT_EQ(m.at("z"), 10);
  EXPECT_EQ(m.at("a"), 2);

  // Erasing keeps the order of the rest; a key inserted again goes to the end.
  EXPECT_EQ(m.erase("a"), 1u);
  EXPECT_EQ(m.erase("a"), 0u);
  m["b"] = 4;
  m["a"] = 5;
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"z", "m", "b", "a"}));
  EXPECT_EQ(m.size(), 4u);
}

TEST(OrderedMapTest, LookupsAndEquality) {
  OrderedMap<int, std::string> m{{10, "ten"}, {2, "two"}};
  EXPECT_TRUE(m.contains(10));
  EXPECT_EQ(m.count(3), 0u);
  EXPECT_EQ(m.find(3), m.end());
  EXPECT_THROW(m.at(3), std::out_of_range);

  auto it = m.erase(m.find(10));
  EXPECT_EQ(it->first, 2);

  // Order is part of the value: the same entries in another order are another map.
  OrderedMap<int, std::string> ab{{1, "a"}, {2, "b"}};
  OrderedMap<int, std::string> ba{{2, "b"}, {1, "a"}};
  EXPECT_FALSE(ab == ba);
  EXPECT_TRUE(ab == (OrderedMap<int, std::string>{{1, "a"}, {2, "b"}}));
}

TEST(OrderedMapTest, LargeMapsKeepOrderAndFindEveryKeyAfterErases) {
  // Sizes around the point where the index is built, and far above it.
  for (int n : {3, 15, 16, 17, 40, 2000}) {
    SCOPED_TRACE(n);
    OrderedMap<std::string, int> m;
    for (int i = 0; i < n; ++i) m.insert_or_assign("k" + std::to_string(i), i);
    // Erase every third key, the first and the last among them, through both forms of erase.
    std::vector<int> kept;
    for (int i = 0; i < n; ++i) {
      if (i % 3 != 0 && i != n - 1) {
        kept.push_back(i);
      } else if (i % 2 == 0) {
        EXPECT_EQ(m.erase("k" + std::to_string(i)), 1u);
      } else {
        m.erase(m.find("k" + std::to_string(i)));
      }
    }
    m["again"] = -1;
    kept.push_back(-1);
    ASSERT_EQ(m.size(), kept.size());
    std::size_t at = 0;
    for (const auto& [key, value] : m) EXPECT_EQ(value, kept[at++]) << key;
    for (int value : kept) {
      const std::string key = value < 0 ? "again" : "k" + std::to_string(value);
      ASSERT_TRUE(m.contains(key)) << key;
      EXPECT_EQ(m.at(key), value);
    }
    EXPECT_FALSE(m.contains("k0"));
    EXPECT_FALSE(m.contains("k" + std::to_string(n - 1)));
    // A copy finds its own entries.
    const OrderedMap<std::string, int> copy = m;
    EXPECT_TRUE(copy == m);
    EXPECT_EQ(copy.find("again")->second, -1);
  }
}

TEST(OrderedMapTest, FillingALargeMapComparesKeysAFewTimesPerInsertNotOncePerEntry) {
  constexpr int kEntries = 20000;
  OrderedMap<CountedKey, int> m;
  CountedKey::comparisons = 0;
  for (int i = 0; i < kEntries; ++i) m.insert_or_assign(CountedKey{i}, i);
  for (int i = 0; i < kEntries; ++i) m.insert_or_assign(CountedKey{i}, -i);
  EXPECT_EQ(m.size(), static_cast<std::size_t>(kEntries));
  EXPECT_EQ(m.at(CountedKey{kEntries - 1}), -(kEntries - 1));
  // A linear search makes about kEntries * kEntries comparisons here.
  EXPECT_LT(CountedKey::comparisons, std::size_t{8} * kEntries);
}

}  // namespace
}  // namespace state
