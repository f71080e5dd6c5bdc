// Season arithmetic and ranking orders.
#include "tools/localserver/seasons.h"

#include <algorithm>

namespace localserver {
namespace {

// C++ division truncates toward zero, so -1 / 7 gives 0; the subtracted term corrects that to -1
// when the signs differ and a remainder is left.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

SeasonDay SeasonOf(int64_t epochDay, int64_t today) {
  // Flooring puts the day before the epoch into season 0, day 7, instead of into season 1. With
  // epochDay 100 and today 115 the index is 2, so the season is 3, firstDay is 114 and day is 2.
  const int64_t index = FloorDiv(today - epochDay, kSeasonDays);
  SeasonDay d;
  d.season = index + 1;
  d.firstDay = epochDay + index * kSeasonDays;
  d.day = static_cast<int>(today - d.firstDay) + 1;
  return d;
}

int ArenaBracket(int32_t maxLevel) { return maxLevel <= 60 ? 0 : maxLevel <= 99 ? 1 : 2; }

int SkyBracket(int32_t maxLevel) { return maxLevel <= 60 ? 0 : maxLevel <= 100 ? 1 : 2; }

// ArenaOrder dereferences pkUploadMs for accounts that pass this test, so the upload check must
// stay part of it.
bool TookPart(const Standing& s, int64_t season) { return s.pkSeason && *s.pkSeason == season && s.pkUploadMs; }

std::vector<Standing> ArenaOrder(const std::vector<Standing>& all, int64_t season, int bracket) {
  std::vector<Standing> out;
  for (const Standing& s : all)
    if (ArenaBracket(s.maxLevel) == bracket) out.push_back(s);
  std::sort(out.begin(), out.end(), [season](const Standing& a, const Standing& b) {
    const bool pa = TookPart(a, season), pb = TookPart(b, season);
    if (pa != pb) return pa;
    if (pa) {
      if (a.pk.winCount != b.pk.winCount) return a.pk.winCount > b.pk.winCount;
      if (a.pk.rankCount != b.pk.rankCount) return a.pk.rankCount > b.pk.rankCount;
      if (*a.pkUploadMs != *b.pkUploadMs) return *a.pkUploadMs < *b.pkUploadMs;
    }
    // The user id settles the remaining ties; std::sort is not stable and would otherwise leave
    // their order open.
    return a.userId < b.userId;
  });
  return out;
}

std::vector<Standing> SkyOrder(const std::vector<Standing>& all, int bracket) {
  std::vector<Standing> out;
  for (const Standing& s : all)
    if (s.hasSummary && SkyBracket(s.maxLevel) == bracket) out.push_back(s);
  std::sort(out.begin(), out.end(), [](const Standing& a, const Standing& b) {
    if (a.maxSkyLevel != b.maxSkyLevel) return a.maxSkyLevel > b.maxSkyLevel;
    // A missing summary time counts as 0 and so sorts ahead of later times on the same floor.
    const int64_t ta = a.summaryMs.value_or(0), tb = b.summaryMs.value_or(0);
    if (ta != tb) return ta < tb;
    return a.userId < b.userId;
  });
  return out;
}

int32_t RankIn(const std::vector<Standing>& order, const std::string& userId) {
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i].userId == userId) return static_cast<int32_t>(i + 1);
  // An empty order gives rank 1.
  return static_cast<int32_t>(order.size() + 1);
}

}  // namespace localserver
