// OrderedMap keeps insertion order through inserts, assignments and erases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/records_ordered_map.h"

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

}  // namespace
}  // namespace state
