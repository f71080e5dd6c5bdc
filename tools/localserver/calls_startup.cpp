// Registration, the daily notice, the summary upload and the restore report.
#include "tools/localserver/api_calls.h"
#include "tools/localserver/seed.h"
#include "tools/localserver/sheets.h"
#include "tools/localserver/validation.h"

namespace localserver {
namespace {

int32_t AsInt32(const Json& v, int32_t fallback) {
  return v.is_number_integer() ? static_cast<int32_t>(v.get<int64_t>()) : fallback;
}

}  // namespace

CallResult ApiCalls::AddUser(const Form& f) {
  CallResult r;
  Registration reg;
  reg.key = {f.Text("Area"), f.Text("UserID")};
  if (!IsValidArea(reg.key.area) || !IsValidUserId(reg.key.userId)) {
    r.answer = Refused("账号信息有误");
    return r;
  }
  r.account = reg.key.area + "/" + reg.key.userId;
  reg.name = f.Text("UserName");
  if (const std::string why = NameRefusal(CheckName(reg.name, bannedWords_)); !why.empty()) {
    r.answer = Refused(why);
    return r;
  }
  reg.phone = f.Get("UserPhone");
  reg.cpuNo = f.Get("UserCpuNo");
  reg.pid = f.Get("UserPID");
  reg.version = f.Get("RVersion");
  store_.Register(reg, clock_.NowMs(), AsInt32(Setting(config::kNewAccountIsRead), 0));
  r.answer = Accepted();
  return r;
}

CallResult ApiCalls::NewNotice(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  std::optional<int64_t> gold, gems;
  for (auto [key, out] : {std::pair{"GlodCount", &gold}, std::pair{"GemCount", &gems}}) {
    if (!f.Get(key)) continue;
    *out = ParseInteger(f.Text(key));
    if (!*out) {
      r.answer = Refused("账号信息有误");
      return r;
    }
  }
  const int64_t now = clock_.NowMs();
  const NoticeVisit visit = store_.VisitForNotice(id->key, id->maxLevel, gold, gems, now, Today(now),
                                                  AsInt32(Setting(config::kNewAccountIsRead), 0));
  Json& a = r.answer = Accepted();
  if (visit.firstNoticeToday) a["vipReward"] = Setting(config::kVipReward);
  a["maxGems"] = Setting(config::kMaxGems);
  a["maxGlods"] = Setting(config::kMaxGlods);
  if (visit.firstNoticeToday) a["items"] = Setting(config::kDailyGifts);
  a["user"] = Json{{"isRead", visit.isRead},
                   {"isWrite", visit.isWrite},
                   {"lastPantTime", visit.previousSeenMs ? std::to_string(*visit.previousSeenMs) : std::string()},
                   {"loginCount", std::to_string(visit.loginCount)}};
  a["qq"] = Setting(config::kQq);
  a["notice"] = Setting(config::kNoticeText);
  a["utcTime"] = std::to_string(now);
  return r;
}

CallResult ApiCalls::SaveUser(const Form& f) {
  CallResult r;
  Summary summary;
  std::string why;
  if (!ParseSummary(f.Text("User"), summary, why)) {
    r.answer = Refused("玩家数据有误");
    return r;
  }
  r.account = summary.area + "/" + summary.userId;
  std::vector<Json> sheets;
  if (!ParseSheets(f.Text("Roles"), summary.area, summary.userId, sheets, why)) {
    r.answer = Refused(why == "a sheet belongs to another account" ? "角色数据与账号不符" : "角色数据有误");
    return r;
  }
  std::vector<std::string> texts;
  for (const Json& s : sheets) texts.push_back(CompactText(s));
  const SummaryWrite w = store_.SaveSummary({summary.area, summary.userId}, CompactText(summary.user),
                                            summary.maxSkyLevel, texts, clock_.NowMs());
  if (w.outcome == Outcome::UnknownAccount) {
    r.answer = Refused("账号不存在");
    return r;
  }
  r.answer = Accepted();
  r.answer["movestr"] = w.broadcast;
  return r;
}

CallResult ApiCalls::UpdateLoadDone(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  r.answer = store_.SetIsRead(id->key, 0) == Outcome::Ok ? Accepted() : Refused("账号不存在");
  return r;
}

}  // namespace localserver
