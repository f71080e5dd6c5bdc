// The arena's seven-day seasons and the orders of the two rankings. Standings are kept per level
// bracket, the brackets of the leaderboards, so a player meets and is ranked among players of a
// similar level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/localserver/store.h"

namespace localserver {

inline constexpr int kSeasonDays = 7;

struct SeasonDay {
  int64_t season = 0;    // 1 for the week that starts on the epoch day
  int day = 1;           // 1 to 6 play days, 7 the settlement day
  int64_t firstDay = 0;  // day number of the season's day 1
  bool settlement() const { return day == kSeasonDays; }
  int64_t lastPlayDay() const { return firstDay + kSeasonDays - 2; }
  int64_t settlementDay() const { return firstDay + kSeasonDays - 1; }
};

SeasonDay SeasonOf(int64_t epochDay, int64_t today);

// Arena brackets: up to level 60, 61 to 99, 100 and above; ladder: up to 60, 61 to 100, 101 up.
int ArenaBracket(int32_t maxLevel);
int SkyBracket(int32_t maxLevel);

bool TookPart(const Standing& s, int64_t season);

// The accounts of one arena bracket in rank order: those with an upload in `season` by wins, then
// glory stars, then the earlier last upload; after them every other account, by user id.
std::vector<Standing> ArenaOrder(const std::vector<Standing>& all, int64_t season, int bracket);
// The accounts of one ladder bracket with a summary, by highest floor, then the earlier summary.
std::vector<Standing> SkyOrder(const std::vector<Standing>& all, int bracket);

// 1-based position of the account in an order; one past the end when it is not in it.
int32_t RankIn(const std::vector<Standing>& order, const std::string& userId);

}  // namespace localserver
