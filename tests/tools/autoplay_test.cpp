// A short play-through of the committed data set: a new player from the seed's first start clears
// the first maps by taps, within the battles a map may take; the same seed plays the same game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/autoplay/autoplay.h"

namespace autoplay {
namespace {

constexpr int kMaps = 4;
constexpr int kBattlesPerMap = 150;

Result Play(std::uint32_t seed, std::ostream* out = nullptr) {
  Options o;
  o.seed = seed;
  o.maps = kMaps;
  o.maxBattlesPerMap = kBattlesPerMap;
  o.maxGameHours = 10;
  o.dataDir = AUTOPLAY_DATA_DIR;
  o.out = out;
  return Run(o);
}

TEST(AutoplayTest, ANewPlayerClearsTheFirstMapsWithTheDataSet) {
  std::ostringstream lines;
  const Result r = Play(1, &lines);
  ASSERT_EQ(r.stopped, "") << lines.str();
  ASSERT_EQ(r.maps.size(), static_cast<std::size_t>(kMaps)) << lines.str();
  for (int i = 0; i < kMaps; ++i) {
    SCOPED_TRACE("map " + std::to_string(i + 1));
    EXPECT_EQ(r.maps[i].map, i + 1);
    EXPECT_GE(r.maps[i].battles, 1);
    EXPECT_LE(r.maps[i].battles, kBattlesPerMap);
    EXPECT_GE(r.maps[i].teamLevel, 1);
  }
  EXPECT_GT(r.wins, 0);
  EXPECT_GT(r.pointsSpent, 0) << "the level-ups' attribute points are spent";
  EXPECT_TRUE(r.errors.empty()) << r.errors.front();
  // The lines a maintainer reads, and the summary last.
  EXPECT_NE(lines.str().find("map=1 battles="), std::string::npos);
  EXPECT_NE(lines.str().find("tier1_cleared=4 battles="), std::string::npos);
}

TEST(AutoplayTest, TheSameSeedPlaysTheSameGame) {
  std::ostringstream first, second;
  Play(3, &first);
  Play(3, &second);
  EXPECT_EQ(first.str(), second.str());
}

}  // namespace
}  // namespace autoplay
