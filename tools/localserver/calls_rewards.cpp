// Sign-in, gift and redeem codes, the free chest, the online reward and renaming.
#include "tools/localserver/api_calls.h"
#include "tools/localserver/seed.h"
#include "tools/localserver/validation.h"

namespace localserver {
namespace {

Json ItemsAnswer(const std::string& itemsJson) {
  Json a = Accepted();
  a["items"] = Json::parse(itemsJson);
  return a;
}

}  // namespace

CallResult ApiCalls::RewardWeek(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  const auto count = ParseInt32(f.Text("LoginCount"));
  if (!count) {
    r.answer = Refused("签到次数有误");
    return r;
  }
  switch (store_.SignIn(id->key, *count, Today(clock_.NowMs()))) {
    case Outcome::Ok:
      r.answer = Accepted();
      break;
    case Outcome::AlreadyClaimed:
      r.answer = Refused("今日已签到");
      break;
    case Outcome::UnknownAccount:
      r.answer = Refused("账号不存在");
      break;
    default:
      r.answer = Refused("签到次数有误");
      break;
  }
  return r;
}

CallResult ApiCalls::GetRawByNo(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  const CodeClaim claim = store_.ClaimGiftCode(id->key, f.Text("rawno"), clock_.NowMs());
  switch (claim.outcome) {
    case Outcome::Ok:
      r.answer = ItemsAnswer(claim.items);
      break;
    case Outcome::AlreadyClaimed:
      r.answer = Refused("该礼包码已领取");
      break;
    case Outcome::UnknownAccount:
      r.answer = Refused("账号不存在");
      break;
    default:
      r.answer = Refused("礼包码不存在");
      break;
  }
  return r;
}

CallResult ApiCalls::GetRawByCode(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  const std::string code = f.Text("rawno");
  if (CountCharacters(code) != 11) {
    r.answer = Refused("兑换码不存在");
    return r;
  }
  const CodeClaim claim = store_.ClaimRedeemCode(id->key, code, clock_.NowMs());
  switch (claim.outcome) {
    case Outcome::Ok:
      r.answer = ItemsAnswer(claim.items);
      break;
    case Outcome::AlreadyClaimed:
      r.answer = Refused("该兑换码已被使用");
      break;
    case Outcome::UnknownAccount:
      r.answer = Refused("账号不存在");
      break;
    default:
      r.answer = Refused("兑换码不存在");
      break;
  }
  return r;
}

CallResult ApiCalls::FreeChest(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  const auto position = ParseInt32(f.Text("chestpoint"));
  if (!position || *position < 1 || *position > 3) {
    r.answer = Refused("宝箱位置有误");
    return r;
  }
  int64_t gapMs = 0;
  const Json strict = Setting(config::kFreeChestStrict);
  if (strict.is_boolean() && strict.get<bool>()) {
    const Json gaps = Setting(config::kFreeChestGaps);
    if (gaps.is_array() && gaps.size() == 3 && gaps[*position - 1].is_number_integer())
      gapMs = gaps[*position - 1].get<int64_t>() * 1000;
  }
  switch (store_.ClaimFreeChest(id->key, *position, clock_.NowMs(), gapMs)) {
    case Outcome::Ok:
      r.answer = Accepted();
      break;
    case Outcome::UnknownAccount:
      r.answer = Refused("账号不存在");
      break;
    default:
      r.answer = Refused("免费宝箱尚未就绪");
      break;
  }
  return r;
}

CallResult ApiCalls::GetAFM002(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  const Json minSeconds = Setting(config::kOnlineRewardMinSeconds);
  const int64_t gapMs = minSeconds.is_number_integer() ? minSeconds.get<int64_t>() * 1000 : 0;
  switch (store_.ClaimOnlineReward(id->key, clock_.NowMs(), gapMs)) {
    case Outcome::Ok:
      r.answer = Accepted();
      r.answer["items"] = Setting(config::kOnlineReward);
      break;
    case Outcome::UnknownAccount:
      r.answer = Refused("账号不存在");
      break;
    default:
      r.answer = Refused("在线奖励尚未就绪");
      break;
  }
  return r;
}

CallResult ApiCalls::ReName(const Form& f) {
  CallResult r;
  const auto id = ReadIdentity(f, r);
  if (!id) return r;
  const std::string name = f.Text("UserName");
  if (const std::string why = NameRefusal(CheckName(name, bannedWords_)); !why.empty()) {
    r.answer = Refused(why);
    return r;
  }
  switch (store_.Rename(id->key, name)) {
    case Outcome::Ok:
      r.answer = Accepted();
      break;
    case Outcome::Taken:
      r.answer = Refused("该昵称已被使用");
      break;
    default:
      r.answer = Refused("账号不存在");
      break;
  }
  return r;
}

}  // namespace localserver
