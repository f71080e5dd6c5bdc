// The arena panel, the lobby and the background choices.
#include "battle/pk_attack_manager.h"

#include <exception>

#include "engine/log.h"
#include "server/net_work_utils.h"
#include "state/pub_data.h"
#include "state/utils.h"

namespace battle {
namespace {

using engine::GameObject;
using state::PubData;

constexpr const char* kNoMatchesLeft = "今日竞技次数已用完 , 请明日再来!";
constexpr const char* kNoOpponent = "暂无可以挑战的对手 , 请稍后再试!";

// A null reference counts as not shown.
bool Shown(const engine::Ref<GameObject>& panel) { return panel && panel->activeSelf(); }

// Reads playerEntity without a test, so callers check it first. With pkCount 5, a pkDoneCount of 4
// still leaves a match and 5 does not.
bool MatchesUsedUp() {
  const state::CountManager& c = PubData::playerEntity->count;
  return c.pkDoneCount >= c.pkCount;
}

// A call to the server with the form the caller filled; a scene without client only logs.
template <class Fill>
void Call(const char* name, void (server::NetWorkUtils::*starter)(const state::Form&), Fill fill) {
  if (!server::NetWorkUtils::pd) {
    engine::Log::Error(std::string(name) + ": this scene has no server client; nothing was sent");
    return;
  }
  // Building the form, filling it and starting the call share one try block, so an exception from
  // a step ends as a log entry and does not reach the button's handler.
  try {
    state::Form form = PubData::GetPlayerEntity2Dic();
    // fill runs on the finished base form, so its entries are added to the player's fields or
    // replace them.
    fill(form);
    (server::NetWorkUtils::pd->*starter)(form);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(name) + ": nothing was sent: " + e.what());
  }
}

// Text that cannot be converted is shown as it came.
std::string Date(const std::string& text) { return state::Utils::ConvertStr2DateStr(text).value_or(text); }

// The first instance to wake keeps the static pointer. A later one destroys its component and gets
// false; the other methods compare pd with this to keep such a duplicate inactive.
template <class T>
bool TakeSingleton(T* self, T*& pd) {
  if (pd && pd != self) {
    GameObject::Destroy(self);
    return false;
  }
  pd = self;
  return true;
}

void RefuseForPvE() {
  PubData::CreateNotice("友情提示", "为确保竞技数据实时性 , 请先退出其他(冒险,极限,天梯)战斗页面!");
}

}  // namespace

// True while the map battle's flag is set or while its panel or result panel is up. Without a
// PubData service object the flag alone decides.
bool PvEBattleShown() {
  if (PubData::isAttacking) return true;
  const PubData* service = PubData::pd;
  return service && (Shown(service->attackPanel) || Shown(service->successPanel));
}

// ---- PKAttackManager --------------------------------------------------------------------------

void PKAttackManager::Awake() { TakeSingleton(this, pd); }

void PKAttackManager::OnDestroy() {
  if (pd == this) pd = nullptr;
}

void PKAttackManager::OnEnable() {
  if (pd == this) InitPKPanel();
}

void PKAttackManager::Start() {
  if (pd != this) return;
  // The default background is the first choice's picture. It is stored before the server client is
  // tested, so a scene without a client has it too.
  if (img1) PubData::attackBG = img1->sprite;
  if (!server::NetWorkUtils::pd) {
    engine::Log::Error("GetPKMsg: this scene has no server client; the season is not asked for");
    return;
  }
  server::NetWorkUtils::pd->GetPKMsg(state::Form{});
}

void PKAttackManager::ShowPKMsg(const std::string& pkNo, const std::string& sd, const std::string& ed) {
  if (pkNoTxt) pkNoTxt->text = "第" + pkNo + "赛季";
  if (pkMsgTxt) pkMsgTxt->text = Date(sd) + " - " + Date(ed);
}

// Shows what is left, not what is used: with pkCount 5 and pkDoneCount 2 the text ends in "3 / 5".
// PKAttack calls it again after a match.
void PKAttackManager::InitPKPanel() {
  if (!PubData::playerEntity) return;
  const state::PlayerEntity& p = *PubData::playerEntity;
  if (pcountTxt) pcountTxt->text = "X " + std::to_string(p.PKRankCount);
  if (countTxt)
    countTxt->text = "今日竞技次数:" + std::to_string(p.count.pkCount - p.count.pkDoneCount) + " / " +
                     std::to_string(p.count.pkCount);
}

// The checks repeat those of DoPKRun because time passes between the button and the team's
// arrival. Nothing is changed until the last check has passed, so a refused match costs nothing.
void PKAttackManager::AutoPKAttack() {
  if (!PubData::playerEntity) return;
  // The team may arrive after a map battle was started; the two never run together.
  if (PvEBattleShown()) {
    RefuseForPvE();
    return;
  }
  if (MatchesUsedUp()) {
    PubData::CreateMessage(kNoMatchesLeft, -1);
    return;
  }
  // "1" closes the matches and "0" closes the reward claim in GetPKRaw, so the two buttons exclude
  // each other for these values.
  if (PubData::IsPKRun == "1") {
    PubData::CreateNotice("友情提示", "今天是结算领奖日期 , 系统未开放竞技!");
    return;
  }
  if (PubData::pkCombos.empty()) {
    engine::Log::Warning("AutoPKAttack: no opponent team; no match is started");
    return;
  }
  // The match is counted and saved before the fight begins, so one that is left unfinished has
  // been used up all the same.
  PubData::playerEntity->count.pkDoneCount += 1;
  PubData::SavePlayerData();
  if (attackPanel) attackPanel->SetActive(false);
  PubData::currIsAttackPanel = false;
  PubData::ModifRoleLayer(0);
  if (successPanel) successPanel->SetActive(false);
  // Comes last because showing the panel runs PKAttack::OnEnable, which starts the match from the
  // state prepared above.
  if (pkPanel) pkPanel->SetActive(true);
}

void PKAttackManager::GetPKRaw() {
  if (!PubData::playerEntity) return;
  const state::PlayerEntity& p = *PubData::playerEntity;
  if (PubData::IsPKRun == "0") {
    PubData::CreateNotice("友情提示", "结算领奖日期是 " + PubData::PKRaw.value_or(""));
    return;
  }
  const std::string season = p.PKNO.value_or("");
  // The claimed seasons are kept by number; a season found in the list is refused here and no
  // request goes out.
  for (const std::string& claimed : p.pkraws)
    if (claimed == season) {
      PubData::CreateNotice("友情提示", "第 " + season + " 赛季的奖励已领取");
      return;
    }
  Call("GetPKRankRaw", &server::NetWorkUtils::GetPKRankRaw, [](state::Form&) {});
}

void PKAttackManager::ShowPKInfo() { PubData::PKRawExplain(); }

// ---- PKManager --------------------------------------------------------------------------------

void PKManager::Awake() { TakeSingleton(this, pd); }

void PKManager::OnDestroy() {
  if (pd == this) pd = nullptr;
}

void PKManager::OnEnable() {
  if (pd != this) return;
  // A new showing of the lobby allows one more request for the rank.
  rankAsked_ = false;
  InitPKMsg();
}

// Works in two stages. With rank 0 it asks for the rank and returns; a later call with a rank
// above or below 0 asks for the candidates. A list that is already filled ends it at once.
void PKManager::InitPKMsg() {
  if (!PubData::pkList.empty() || !PubData::playerEntity) return;
  const std::int32_t rank = PubData::playerEntity->meRank;
  if (rank == 0) {
    if (rankAsked_) {
      engine::Log::Warning("InitPKMsg: the server gave no rank; it is asked again when the lobby is shown again");
      return;
    }
    rankAsked_ = true;
    Call("GetMyPKRank", &server::NetWorkUtils::GetMyPKRank, [](state::Form&) {});
    return;
  }
  Call("GetPKRankUsers", &server::NetWorkUtils::GetPKRankUsers,
       [rank](state::Form& form) { form["myRank"] = std::to_string(rank); });
}

void PKManager::DoPKRun() {
  if (!PubData::playerEntity) return;
  if (Shown(attackPanel) || Shown(attacksuPanel) || PubData::isAttacking) {
    RefuseForPvE();
    return;
  }
  if (MatchesUsedUp()) {
    PubData::CreateMessage(kNoMatchesLeft, -1);
    return;
  }
  const std::optional<std::string> opponent = PubData::GetPKUserData();
  if (!opponent) {
    PubData::CreateMessage(kNoOpponent, -1);
    // A list without anyone else is dropped; an empty one is asked for again.
    const bool empty = PubData::pkList.empty();
    PubData::pkList.clear();
    if (empty) InitPKMsg();
    return;
  }
  // This asks for the opponent's team and starts nothing itself; AutoPKAttack begins the match
  // when the team is there. The id is copied into the lambda, so it does not depend on the local
  // variable.
  Call("GetPKUserRoles", &server::NetWorkUtils::GetPKUserRoles,
       [id = *opponent](state::Form& form) { form["UserID"] = id; });
}

// ---- PKBGImg ----------------------------------------------------------------------------------

void PKBGImg::OnClickBGImg() {
  // Takes effect at the next match, when PKAttack::OnEnable copies attackBG to the fight panel's
  // image.
  if (auto* image = go().GetComponent<engine::ui::Image>()) PubData::attackBG = image->sprite;
}

}  // namespace battle
