// The leaderboards' bracket labels by the best hero's level and the ranking date cut from the
// server's time text.
#include <gtest/gtest.h>

#include <string>

#include "battle/pk_rank.h"

namespace battle {
namespace {

TEST(LeaderBoard, BracketsByTheBestHerosLevel) {
  struct Case {
    int level;
    const char* arena;
    const char* ladder;
  };
  for (const Case c : {Case{1, "新手榜", "新手榜"}, Case{60, "新手榜", "新手榜"}, Case{61, "高手榜", "高手榜"},
                       Case{99, "高手榜", "高手榜"}, Case{100, "巅峰榜", "高手榜"}, Case{101, "巅峰榜", "巅峰榜"},
                       Case{120, "巅峰榜", "巅峰榜"}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(RankBracket(c.level, 60, 99), c.arena);
    EXPECT_EQ(RankBracket(c.level, 60, 100), c.ladder);
  }
}

TEST(LeaderBoard, TheDateDropsTheTimesLastTwoCharacters) {
  struct Case {
    const char* time;
    const char* date;
  };
  for (const Case c : {Case{"2024-03-15 12:00:00", "2024-03-15 12:00:"}, Case{"20240315.0", "20240315"},
                       Case{"ab", ""}, Case{"a", "a"}, Case{"", ""}}) {
    SCOPED_TRACE(c.time);
    EXPECT_EQ(RankDate(c.time), c.date) << "shorter than two characters: shown whole";
  }
}

}  // namespace
}  // namespace battle
