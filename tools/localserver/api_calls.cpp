// The call table, the identity form and the configuration look-up shared by every call.
#include "tools/localserver/api_calls.h"

#include <cstdio>
#include <stdexcept>

#include "tools/localserver/seed.h"
#include "tools/localserver/validation.h"

namespace localserver {

Json Accepted() { return Json{{"isSuccess", true}}; }

Json Refused(const std::string& message) { return Json{{"isSuccess", false}, {"message", message}}; }

std::string NameRefusal(NameProblem problem) {
  switch (problem) {
    case NameProblem::None:
      return "";
    case NameProblem::Length:
      return "昵称长度在2-12个字符之间";
    case NameProblem::Banned:
      return "不能使用禁用词";
    case NameProblem::Control:
      return "昵称含有无效字符";
  }
  return "昵称有误";
}

ApiCalls::ApiCalls(Store& store, ServerClock& clock, TimeZone zone, std::set<std::string, std::less<>> bannedWords,
                   std::string chatGroup)
    : store_(store), clock_(clock), zone_(zone), bannedWords_(std::move(bannedWords)) {
  for (auto& [key, value] : DefaultConfig(chatGroup)) defaults_.emplace(key, std::move(value));
  calls_ = {
      {"/Qev/AddUser", &ApiCalls::AddUser},
      {"/Qev/NewNotice", &ApiCalls::NewNotice},
      {"/Qev/SaveUser", &ApiCalls::SaveUser},
      {"/Qev/UpdateLoadDone", &ApiCalls::UpdateLoadDone},
      {"/Qev/RewardWeek", &ApiCalls::RewardWeek},
      {"/Qev/GetRawByNo", &ApiCalls::GetRawByNo},
      {"/Qev/GetRawByCode", &ApiCalls::GetRawByCode},
      {"/Qev/FreeChest", &ApiCalls::FreeChest},
      {"/Qev/GetAFM002", &ApiCalls::GetAFM002},
      {"/Qev/ReName", &ApiCalls::ReName},
      {"/Qev/GetPKMsg", &ApiCalls::GetPKMsg},
      {"/Qev/GetMyPKRank", &ApiCalls::GetMyPKRank},
      {"/Qev/GetSortRank10", &ApiCalls::GetSortRank10},
      {"/Qev/GetRolesByUser", &ApiCalls::GetRolesByUser},
      {"/Qev/UploadPKMsg", &ApiCalls::UploadPKMsg},
      {"/Qev/GetPKRank", &ApiCalls::GetPKRank},
      {"/Qev/GetSkyRank", &ApiCalls::GetSkyRank},
      {"/Qev/GetPKRankRaw", &ApiCalls::GetPKRankRaw},
  };
}

CallResult ApiCalls::Handle(const std::string& path, const Form& form) {
  const auto it = calls_.find(path);
  if (it == calls_.end()) throw std::logic_error("no call at " + path);
  return (this->*(it->second))(form);
}

Json ApiCalls::Setting(const char* key) {
  if (const auto text = store_.Config(key)) {
    try {
      return Json::parse(*text);
    } catch (const nlohmann::json::parse_error&) {
      // Only the control API writes configuration; a value it could not have written falls back.
    }
  }
  const auto it = defaults_.find(key);
  return it == defaults_.end() ? Json() : it->second;
}

std::optional<ApiCalls::Identity> ApiCalls::ReadIdentity(const Form& f, CallResult& refusal) {
  Identity id;
  id.key = {f.Text("Area"), f.Text("UserID")};
  if (IsValidArea(id.key.area) && IsValidUserId(id.key.userId)) refusal.account = id.Describe();
  const auto level = ParseInt32(f.Text("MaxLevel"));
  if (!IsValidArea(id.key.area) || !IsValidUserId(id.key.userId) || !level || *level < 0 || *level > 120) {
    refusal.answer = Refused("账号信息有误");
    return std::nullopt;
  }
  id.maxLevel = *level;
  return id;
}

SeasonDay ApiCalls::SeasonAt(int64_t epochMs) {
  int64_t epoch = 0;
  const Json text = Setting(config::kSeasonEpoch);
  if (!text.is_string() || !ParseYyyymmdd(text.get<std::string>(), epoch))
    ParseYyyymmdd(defaults_.at(config::kSeasonEpoch).get<std::string>(), epoch);
  return SeasonOf(epoch, Today(epochMs));
}

void ApiCalls::ArchiveEndedSeasons(int64_t nowMs) {
  const SeasonDay today = SeasonAt(nowMs);
  // On the settlement day no upload is accepted any more, so the season's standings are final.
  const int64_t last = today.settlement() ? today.season : today.season - 1;
  store_.ArchiveSeasons(last, [](const std::string& area, int64_t season, std::vector<Standing> participants) {
    std::vector<ArchiveRow> rows;
    for (int bracket = 0; bracket < 3; ++bracket) {
      const auto order = ArenaOrder(participants, season, bracket);
      for (std::size_t i = 0; i < order.size(); ++i)
        rows.push_back({area, season, bracket, static_cast<int32_t>(i + 1), order[i].userId, order[i].name, order[i].pk});
    }
    return rows;
  });
}

std::string ApiCalls::RankTime(int64_t nowMs) const {
  // The game shows this text without its last two characters, so the seconds come last, bare.
  const LocalTime t = zone_.Local(nowMs);
  const CivilDate d = CivilFromDays(t.day);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d%02d", d.year, d.month, d.day, t.hour, t.minute, t.second);
  return buf;
}

int ApiCalls::RankListSize() {
  const Json n = Setting(config::kRankListSize);
  return n.is_number_integer() && n.get<int64_t>() > 0 ? static_cast<int>(std::min<int64_t>(n.get<int64_t>(), 1000)) : 50;
}

}  // namespace localserver
