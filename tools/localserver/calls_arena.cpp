// Seasons, ranks, opponents and their teams, the season counters, both leaderboards and the
// season reward.
#include <algorithm>
#include <cstdlib>

#include "tools/localserver/api_calls.h"
#include "tools/localserver/seed.h"
#include "tools/localserver/sheets.h"
#include "tools/localserver/validation.h"

namespace localserver {
namespace {

// One match after the stored counters: a win adds a star, a loss takes one while there is one.
bool FollowsByOneMatch(const PkCounters& stored, const PkCounters& next) {
  if (next.count != stored.count + 1) return false;
  const bool win = next.winCount == stored.winCount + 1 && next.rankCount == stored.rankCount + 1;
  const bool loss = next.winCount == stored.winCount && next.rankCount == std::max(0, stored.rankCount - 1);
  return win || loss;
}

Json RewardFor(const Json& table, int32_t rank) {
  if (table.is_array())
    for (const Json& range : table)
      if (range.is_object() && range.value("from", 0) <= rank && rank <= range.value("to", 0) &&
          range.contains("items"))
        return range["items"];
  return Json::array();
}

}  // namespace

CallResult ApiCalls::GetPKMsg(const Form&) {
  CallResult r;
  const SeasonDay d = SeasonAt(clock_.NowMs());
  r.answer = Accepted();
  r.answer["pkmsg"] = Json{{"pkNo", std::to_string(d.season)},
                           {"pkgDate", Yyyymmdd(d.settlementDay())},
                           {"pksDate", Yyyymmdd(d.firstDay)},
                           {"pkeDate", Yyyymmdd(d.lastPlayDay())}};
  r.answer["israw"] = d.settlement() ? "1" : "0";
  return r;
}

CallResult ApiCalls::GetMyPKRank(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  store_.NoteLevel(id->key, id->maxLevel);
  const SeasonDay d = SeasonAt(clock_.NowMs());
  const auto order = ArenaOrder(store_.Standings(id->key.area), d.season, ArenaBracket(id->maxLevel));
  r.answer = Accepted();
  r.answer["myRank"] = Json{{"rid", RankIn(order, id->key.userId)}};
  return r;
}

CallResult ApiCalls::GetSortRank10(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  const auto myRank = ParseInt32(f.Text("myRank"));
  if (!myRank) {
    r.answer = Refused("排名有误");
    return r;
  }
  store_.NoteLevel(id->key, id->maxLevel);
  const SeasonDay d = SeasonAt(clock_.NowMs());
  const auto order = ArenaOrder(store_.Standings(id->key.area), d.season, ArenaBracket(id->maxLevel));
  struct Candidate {
    int32_t rank;
    const Standing* s;
  };
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i].hasSheets) candidates.push_back({static_cast<int32_t>(i + 1), &order[i]});
  auto distance = [&](const Candidate& c) { return std::llabs(int64_t{c.rank} - *myRank); };
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](const Candidate& a, const Candidate& b) { return distance(a) < distance(b); });
  if (candidates.size() > 10) candidates.resize(10);
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
  Json list = Json::array();
  for (const Candidate& c : candidates) list.push_back(Json{{"userID", c.s->userId}, {"userName", c.s->name}});
  r.answer = Accepted();
  r.answer["rankList"] = std::move(list);
  return r;
}

CallResult ApiCalls::GetRolesByUser(const Form& f) {
  CallResult r;
  // "UserID" names the opponent here, not the sender.
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  r.answer = Accepted();
  const auto sheets = store_.Sheets(id->key);
  if (sheets.empty()) return r;
  Json roles = Json::array();
  for (const std::string& text : sheets) roles.push_back(ToDownloadForm(Json::parse(text)));
  r.answer["userRoles"] = std::move(roles);
  return r;
}

CallResult ApiCalls::UploadPKMsg(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  const auto count = ParseInt32(f.Text("PKCount"));
  const auto stars = ParseInt32(f.Text("PKRankCount"));
  const auto wins = ParseInt32(f.Text("PKWinCount"));
  if (!count || !stars || !wins) {
    r.answer = Refused("竞技数据有误");
    return r;
  }
  const int64_t now = clock_.NowMs();
  const SeasonDay d = SeasonAt(now);
  if (d.settlement()) {
    r.answer = Refused("今天是结算领奖日期,系统未开放竞技");
    return r;
  }
  // The first upload of a season replaces the counters of the last one, so that one is frozen first.
  ArchiveEndedSeasons(now);
  store_.NoteLevel(id->key, id->maxLevel);
  const PkCounters next{*count, *stars, *wins};
  switch (store_.UploadPk(id->key, d.season, next, now,
                          [&](const PkCounters& stored) { return FollowsByOneMatch(stored, next); })) {
    case Outcome::Ok:
      r.answer = Accepted();
      break;
    case Outcome::UnknownAccount:
      r.answer = Refused("账号不存在");
      break;
    default:
      r.answer = Refused("竞技数据有误");
      break;
  }
  return r;
}

CallResult ApiCalls::GetPKRank(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  store_.NoteLevel(id->key, id->maxLevel);
  const int64_t now = clock_.NowMs();
  const SeasonDay d = SeasonAt(now);
  const auto order = ArenaOrder(store_.Standings(id->key.area), d.season, ArenaBracket(id->maxLevel));
  Json rank = Json::array();
  const std::size_t n = std::min<std::size_t>(order.size(), static_cast<std::size_t>(RankListSize()));
  for (std::size_t i = 0; i < n; ++i) {
    const Standing& s = order[i];
    rank.push_back(Json{{"rid", std::to_string(i + 1)},
                        {"userID", s.userId},
                        {"userName", s.name},
                        {"pkWinCount", std::to_string(TookPart(s, d.season) ? s.pk.winCount : 0)}});
  }
  r.answer = Accepted();
  r.answer["rank"] = std::move(rank);
  r.answer["myRank"] = Json{{"rid", std::to_string(RankIn(order, id->key.userId))}};
  r.answer["time"] = RankTime(now);
  return r;
}

CallResult ApiCalls::GetSkyRank(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  store_.NoteLevel(id->key, id->maxLevel);
  const int64_t now = clock_.NowMs();
  const auto order = SkyOrder(store_.Standings(id->key.area), SkyBracket(id->maxLevel));
  Json rank = Json::array();
  const std::size_t n = std::min<std::size_t>(order.size(), static_cast<std::size_t>(RankListSize()));
  for (std::size_t i = 0; i < n; ++i) {
    const Standing& s = order[i];
    rank.push_back(Json{{"rid", std::to_string(i + 1)},
                        {"userID", s.userId},
                        {"userName", s.name},
                        {"maxSkyLevel", std::to_string(s.maxSkyLevel)}});
  }
  r.answer = Accepted();
  r.answer["rank"] = std::move(rank);
  r.answer["myRank"] = Json{{"rid", std::to_string(RankIn(order, id->key.userId))}};
  r.answer["time"] = RankTime(now);
  return r;
}

CallResult ApiCalls::GetPKRankRaw(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  const int64_t now = clock_.NowMs();
  const SeasonDay d = SeasonAt(now);
  if (!d.settlement()) {
    r.answer = Refused("结算领奖日期是 " + Yyyymmdd(d.settlementDay()));
    return r;
  }
  ArchiveEndedSeasons(now);
  const auto archive = store_.Archive(id->key.area, d.season);
  const auto row = std::find_if(archive.begin(), archive.end(), [&](const ArchiveRow& a) { return a.userId == id->key.userId; });
  if (row == archive.end()) {
    r.answer = Refused("本赛季没有您的竞技成绩");
    return r;
  }
  const Json items = RewardFor(Setting(config::kSeasonRewards), row->rank);
  if (store_.ClaimSeasonReward(id->key, d.season, now) != Outcome::Ok) {
    r.answer = Refused("第 " + std::to_string(d.season) + " 赛季的奖励已领取");
    return r;
  }
  r.answer = Accepted();
  r.answer["items"] = items;
  r.answer["pkNo"] = std::to_string(d.season);
  return r;
}

}  // namespace localserver
