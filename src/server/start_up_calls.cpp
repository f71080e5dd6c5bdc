// The two calls of the main scene's start: registration of a new player and the daily notice.
#include "economy/reward_week_loop.h"
#include "engine/log.h"
#include "server/net_work_utils.h"
#include "state/content.h"
#include "state/pub_data.h"

namespace server {
namespace {

using state::PubData;

// The day's allowances; every used count starts again at 0.
state::CountManager ReadAllowances(const AnswerObject& vip) {
  state::CountManager c;
  c.bshopCount = vip.Int32("bShopCount");
  c.alimitCount = vip.Int32("aLimitCount");
  c.flimitCount = vip.Int32("fLimitCount");
  c.luck = vip.Int32("luck");
  c.ggChestCount = vip.Int32("maxRawCount");
  c.mlimitCount = vip.Int32("mLimitCount");
  c.pkCount = vip.Int32("pkCount");
  c.rawCount = vip.Int32("rawCount");
  c.wlimitCount = vip.Int32("wLimitCount");
  c.ggCount = 60;
  c.lookCount = 20;
  return c;
}

void ApplyDailyNotice(NetWorkUtils& client, const AnswerObject& a) {
  if (auto vip = a.OptionalObject("vipReward")) {
    state::CountManager allowances = ReadAllowances(*vip);
    if (PubData::playerEntity) PubData::playerEntity->count = allowances;
    PubData::attackPS = state::Content::ROLE_ATTACK_PS;
  }
  PubData::maxGem = a.Int64("maxGems");
  PubData::maxGlod = a.Int64("maxGlods");
  if (auto items = a.OptionalArray("items")) {
    if (NetWorkUtils::parseRawByDay) NetWorkUtils::parseRawByDay(*items);
  }
  if (auto user = a.OptionalObject("user")) {
    const std::int32_t isRead = user->Int32("isRead");
    const std::int32_t isWrite = user->Int32("isWrite");
    PubData::lastPantTime = user->Text("lastPantTime");
    const std::string loginCount = user->Text("loginCount");
    // An empty count is a sign-in count of 0.
    const std::int32_t count =
        ParseInt32(loginCount.empty() ? std::string_view("0") : std::string_view(loginCount), user->Where("loginCount"));
    if (PubData::playerEntity) {
      PubData::playerEntity->IsRead = isRead;
      PubData::playerEntity->IsWrite = isWrite;
      PubData::playerEntity->loginCount = count;
    }
  }
  PubData::qq = a.Text("qq");
  client.HideBusy();
  const std::string notice = a.Text("notice");
  PubData::CreateExplain("游戏公告", notice);
  PubData::notice = notice;
  PubData::utcTime = a.Text("utcTime");
  if (NetWorkUtils::unLineRaw) NetWorkUtils::unLineRaw();
  PubData::SavePlayerData();
  // The sign-in panel is on screen from the start, drawn from the count and today's mark the save
  // held; the server's count and a new day's cleared mark must show, or today could not be claimed.
  if (economy::RewardWeekLoop::pd) economy::RewardWeekLoop::pd->InitLoginReward();
}

}  // namespace

void NetWorkUtils::Register(const state::Form& dic) {
  // The answer is not examined: any answer that deciphers asks for the daily notice.
  SendUnchecked(calls::Register, dic, [](const std::string&) { PubData::GetNotice(); });
}

void NetWorkUtils::NewNotice(const state::Form& dic) {
  engine::Ref<NetWorkUtils> self(this);
  Send(calls::NewNotice, dic, [self](const AnswerObject& answer) {
    if (NetWorkUtils* client = self.get()) ApplyDailyNotice(*client, answer);
  });
}

}  // namespace server
