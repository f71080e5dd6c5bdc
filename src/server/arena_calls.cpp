// The eight calls of the arena and the two leaderboards: the season, the player's own arena rank,
// the candidates near it, an opponent's stored team, the upload of the season counters, both
// rankings and the season reward. Their answers write the arena state and call back into the
// arena and leaderboard screens, each of which must exist when its answer arrives.
#include <stdexcept>

#include "battle/pk_attack_manager.h"
#include "battle/pk_rank.h"
#include "engine/log.h"
#include "server/net_work_utils.h"
#include "state/pub_data.h"
#include "state/utils.h"

namespace server {
namespace {

using state::PubData;

state::PlayerEntity& Player() {
  if (!PubData::playerEntity) throw std::runtime_error("no player record is loaded");
  return *PubData::playerEntity;
}

// A season date "yyyyMMdd" shown as "yyyy-MM-dd".
std::string ShownDate(const AnswerObject& pkmsg, const std::string& name) {
  const std::string text = pkmsg.Text(name);
  const std::optional<std::string> date = state::Utils::ConvertStr2DateStr(text);
  if (!date) throw MalformedAnswer(pkmsg.Where(name) + ": \"" + text + "\" is not a yyyyMMdd date");
  return *date;
}

void NoScreen(const char* call, const char* screen) {
  engine::Log::Warning(std::string(call) + ": the answer arrived without the " + screen + " screen; it is not shown");
}

void ApplySeason(const AnswerObject& a) {
  if (!a.Exists("pkmsg")) return;
  const AnswerObject pkmsg = a.Object("pkmsg");
  PubData::IsPKRun = a.Text("israw");
  PubData::PKRaw = ShownDate(pkmsg, "pkgDate");
  const std::string pkNo = pkmsg.Text("pkNo");
  const std::string sd = pkmsg.Text("pksDate");
  const std::string ed = pkmsg.Text("pkeDate");
  // Both dates must read before the panel shows either.
  ShownDate(pkmsg, "pksDate");
  ShownDate(pkmsg, "pkeDate");
  if (battle::PKAttackManager::pd) battle::PKAttackManager::pd->ShowPKMsg(pkNo, sd, ed);
  else NoScreen("GetPKMsg", "arena");
  state::PlayerEntity& p = Player();
  if (p.PKNO != pkNo || PubData::IsPKRun == "1") {
    p.PKCount = p.PKRankCount = p.PKWinCount = 0;
    p.PKNO = pkNo;
    if (battle::PKAttackManager::pd) battle::PKAttackManager::pd->InitPKPanel();
    PubData::SavePlayerData();
  }
}

// The opponent's team is rebuilt and, when it holds anyone, the match starts. A team that cannot
// be fought (none sent, none left, or refused by the reader) empties the candidate list, so the next
// tap of the match button asks the server for candidates again.
void ApplyOpponent(NetWorkUtils& client, const AnswerObject& a) {
  const std::optional<AnswerArray> roles = a.OptionalArray("userRoles");
  if (!roles) {
    PubData::pkList.clear();
    engine::Log::Info("GetPKUserRoles: the opponent has no stored team");
    return;
  }
  client.HideBusy();
  try {
    PubData::CreateComboEntitys(*roles);
  } catch (const MalformedAnswer&) {
    PubData::pkCombos.clear();
    PubData::pkList.clear();
    throw;
  }
  if (PubData::pkCombos.empty()) {
    PubData::pkList.clear();
    return;
  }
  if (battle::PKAttackManager::pd) battle::PKAttackManager::pd->AutoPKAttack();
  else NoScreen("GetPKUserRoles", "arena");
}

template <class Board>
void ApplyRanking(NetWorkUtils& client, const AnswerObject& a, const char* call, bool keepsOwnRank) {
  const std::optional<AnswerArray> rank = a.OptionalArray("rank");
  if (!rank) return;
  const AnswerObject myRank = a.Object("myRank");
  const std::string rid = myRank.Text("rid");
  const std::string time = a.Text("time");
  client.HideBusy();
  if (keepsOwnRank) Player().meRank = ParseInt32(rid, myRank.Where("rid"));
  if (Board::pd) Board::pd->ShowRank(*rank, rid, time);
  else NoScreen(call, "leaderboard");
}

}  // namespace

void NetWorkUtils::GetPKMsg(const state::Form& dic) {
  Send(calls::GetPKMsg, dic, [](const AnswerObject& a) { ApplySeason(a); });
}

void NetWorkUtils::GetMyPKRank(const state::Form& dic) {
  engine::Ref<NetWorkUtils> self(this);
  Send(calls::GetMyPKRank, dic, [self](const AnswerObject& a) {
    const std::optional<AnswerObject> myRank = a.OptionalObject("myRank");
    if (!myRank) return;
    if (NetWorkUtils* client = self.get()) client->HideBusy();
    Player().meRank = myRank->Int32("rid");
    PubData::SavePlayerData();
    if (battle::PKManager::pd) battle::PKManager::pd->InitPKMsg();
    else NoScreen("GetMyPKRank", "arena lobby");
  });
}

void NetWorkUtils::GetPKRankUsers(const state::Form& dic) {
  engine::Ref<NetWorkUtils> self(this);
  Send(calls::GetPKRankUsers, dic, [self](const AnswerObject& a) {
    const std::optional<AnswerArray> list = a.OptionalArray("rankList");
    if (!list) return;
    if (NetWorkUtils* client = self.get()) client->HideBusy();
    PubData::SetPKList(*list);
  });
}

void NetWorkUtils::GetPKUserRoles(const state::Form& dic) {
  engine::Ref<NetWorkUtils> self(this);
  Send(calls::GetPKUserRoles, dic, [self](const AnswerObject& a) {
    if (NetWorkUtils* client = self.get()) ApplyOpponent(*client, a);
  });
}

void NetWorkUtils::UploadPKMsg(const state::Form& dic) {
  Send(calls::UploadPKMsg, dic, [](const AnswerObject&) {});
}

void NetWorkUtils::GetPKRank(const state::Form& dic) {
  engine::Ref<NetWorkUtils> self(this);
  Send(calls::GetPKRank, dic, [self](const AnswerObject& a) {
    if (NetWorkUtils* client = self.get()) ApplyRanking<battle::PKRank>(*client, a, "GetPKRank", true);
  });
}

void NetWorkUtils::GetSkyRank(const state::Form& dic) {
  engine::Ref<NetWorkUtils> self(this);
  Send(calls::GetSkyRank, dic, [self](const AnswerObject& a) {
    if (NetWorkUtils* client = self.get()) ApplyRanking<battle::SkyRank>(*client, a, "GetSkyRank", false);
  });
}

void NetWorkUtils::GetPKRankRaw(const state::Form& dic) {
  Send(calls::GetPKRankRaw, dic, [](const AnswerObject& a) {
    if (const std::optional<AnswerArray> items = a.OptionalArray("items")) {
      const std::string pkNo = a.Text("pkNo");
      PubData::ParseRawByNo(*items);
      Player().pkraws.push_back(pkNo);
    }
    PubData::SavePlayerData();
  });
}

}  // namespace server
