// The system screen and the components of its settings.
#include "shell/sys_panel.h"

#include <algorithm>
#include <string>

#include "engine/countdown.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/utf8.h"
#include "platform/activity_bridge.h"
#include "platform/clipboard.h"
#include "server/net_work_utils.h"
#include "shell/main_panel.h"
#include "state/content.h"
#include "state/pub_data.h"
#include "state/texts.h"
#include "state/windows/conform.h"

namespace shell {
namespace {

using state::PubData;

// Takes the taps of the settings screen, checks what was typed and passes the work on to the
// server client or the state service. Rename and restore go in two steps: the tap stores the
// checked value and opens a confirm window, whose OK comes back through state::ConformActions to
// DoReName or OnLoadUserInfo. The handlers share PubData::playerEntity; BGMusic flips isMusic
// there and MusicManager then follows it. Hooks and confirm actions can outlive a component, so
// SysPanel and InJoinCommunicationGroup clear theirs on destruction, but only while they are still
// pd.
constexpr std::int64_t kRenameGems = 50000;

std::string FieldText(const engine::Ref<engine::ui::InputField>& field) {
  auto* f = field.get();
  return f ? f->text() : std::string();
}

void SetField(const engine::Ref<engine::ui::InputField>& field, const std::string& text) {
  if (auto* f = field.get()) f->SetTextWithoutNotify(text);
}

// An empty text fails too, so an account id that was never set is refused. Only ASCII digits pass:
// "12a" and full-width digits do not.
bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The gift codes already claimed are kept as ",code1,code2,": a code is claimed only when it is one
// of them exactly, never because it is part of a longer one.
bool GiftCodeClaimed(const std::string& code) {
  // A player with no list yet gets ",", in which no code can be found. With ",qev12," stored, the
  // search for ",qev1," fails, so qev1 can still be claimed.
  const std::string list = PubData::playerEntity->rawNos.value_or(",");
  return list.find("," + code + ",") != std::string::npos;
}

// The rename's cost, taken when the server has accepted the name.
void ChargeRename() {
  // This runs after the server's answer, so the player is read anew; the balance may have changed
  // since DoReName checked it. A free rename is used up first and leaves the gems alone.
  state::PlayerEntity& player = *PubData::playerEntity;
  if (player.reNameCount > 0) {
    player.reNameCount -= 1;
    return;
  }
  if (player.gem < kRenameGems)
    engine::Log::Warning("rename: the gems fell below the price while the server answered; what is left is taken");
  // With 80000 gems GemSub gets 50000; with 30000 it gets 30000, so the charge never exceeds the
  // balance.
  PubData::GemSub(std::min(player.gem, kRenameGems));
}

}  // namespace

// ---- SysPanel ----

void SysPanel::Awake() {
  // A second instance removes itself before it can replace the hooks of the first.
  if (pd && pd != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  pd = this;
  // The closures are kept in statics and may be called after this component is gone, so each tests
  // its Ref first.
  engine::Ref<SysPanel> self(this);
  MainPanel::showSaveTimeHook = [self](int seconds) {
    if (self) self->ShowSaveTime(seconds);
  };
  state::ConformActions::Set(state::ConformType::ReName, [self] {
    if (self) self->DoReName();
  });
  state::ConformActions::Set(state::ConformType::LoadUserInfo, [self] {
    if (self) self->OnLoadUserInfo();
  });
}

void SysPanel::OnDestroy() {
  // A duplicate that destroys itself must not clear the hooks of the instance still in use.
  if (pd != this) return;
  pd = nullptr;
  MainPanel::showSaveTimeHook = nullptr;
  state::ConformActions::Clear(state::ConformType::ReName);
  state::ConformActions::Clear(state::ConformType::LoadUserInfo);
}

void SysPanel::OnEnable() {
  // InitUserMsg reads the player unchecked, so this guard must come before it.
  if (pd != this || !PubData::playerEntity) return;
  if (auto* panel = loadPanel.get()) panel->SetActive(PubData::playerEntity->IsRead == 1);
  InitUserMsg();
}

void SysPanel::Start() { RedrawAutoSaveSeconds(); }

void SysPanel::Update() {
  // This class's autoSaveTime only paces the redraw; the seconds shown come from MainPanel's field
  // of the same name. The countdown is rebuilt each frame from two fields, so both must be written
  // back before the early return or its progress is lost.
  engine::Countdown step(autoSaveTime, aintervalTime);
  const bool due = step.TickUntilZero(engine::Time::deltaTime);
  autoSaveTime = step.seconds();
  aintervalTime = step.accumulator();
  if (!due) return;
  autoSaveTime = 1;
  RedrawAutoSaveSeconds();
}

void SysPanel::RedrawAutoSaveSeconds() {
  if (auto* t = mtTxt.get(); t && MainPanel::pd) t->text = state::GeneralNumber(MainPanel::pd->autoSaveTime);
}

void SysPanel::ShowSaveTime(int time) {
  if (auto* t = timeTxt.get()) t->text = "存档(" + std::to_string(std::max(time, 0)) + ")";
}

void SysPanel::InitUserMsg() {
  const state::PlayerEntity& player = *PubData::playerEntity;
  SetField(uidTxt, player.meid.value_or(""));
  // Refilled at each showing, so a name typed but not sent is replaced by the current one.
  SetField(unameTxt, player.meName.value_or(""));
  if (auto* t = ggTxt.get())
    t->text = "当天广告:" + std::to_string(player.count.ggDoneCount) + " / " + std::to_string(player.count.ggCount);
}

bool SysPanel::ExpZip() { return PubData::ExpZip(); }

bool SysPanel::InBattle() const {
  // A missing battle panel counts as no battle, which leaves the arena flag alone to decide.
  const engine::GameObject* battle = attackPanel.get();
  return PubData::isPKAttack || (battle && battle->activeSelf());
}

void SysPanel::OnSave() {
  if (!PubData::OnSaveFlag) {
    PubData::CreateMessage("倒计时结束才可以存档!", -1);
    return;
  }
  PubData::AutoSave();
}

void SysPanel::OnLoad() {
  const std::string id = FieldText(loadTxt);
  if (id.empty()) {
    PubData::CreateNotice("友情提醒", "请输入用户账户,再点击读取!");
    return;
  }
  if (!AllDigits(id)) {
    PubData::CreateNotice("友情提醒", "用户账户只能由数字组成,请重新输入!");
    return;
  }
  if (InBattle()) {
    PubData::CreateNotice("友情提醒", "请退出战斗页面,再点击读取!");
    return;
  }
  // Stored before the window opens, since its OK calls OnLoadUserInfo with no argument.
  pendingLoadId_ = id;
  PubData::CreateConform("友情提醒",
                         "您正在进行读档作业 , 将完全取代当前账户信息. 读档完成后将自动退出游戏! \r\n"
                         "请确保当前已退出战斗或PK ,确定要读档吗?",
                         state::ConformType::LoadUserInfo);
}

void SysPanel::OnLoadUserInfo() {
  // A battle may have started behind the confirm window.
  if (InBattle()) {
    PubData::CreateNotice("友情提醒", "请退出战斗页面,再点击读取!");
    return;
  }
  server::NetWorkUtils* client = server::NetWorkUtils::pd;
  // pendingLoadId_ starts empty and AllDigits refuses that, so nothing is downloaded unless OnLoad
  // has accepted an id.
  if (!client || !PubData::persistDataPath || !AllDigits(pendingLoadId_)) {
    engine::Log::Error("restore: no server client, archive path or account id; nothing is fetched");
    return;
  }
  client->DownLoadSave(*PubData::persistDataPath, pendingLoadId_);
}

void SysPanel::OnHelp() {
  const std::string t = FieldText(helpTxt);
  const std::size_t length = engine::ui::CodePointCount(t);
  if (t.empty()) {
    PubData::CreateNotice("友情提醒",
                          "输入数字编号可以查询帮助信息.\r\n1=装备合成介绍;2=装备重铸介绍;3=技能效果;4=技能说明;5=抽奖说明;"
                          "\r\n更多帮助信息制作中!");
    return;
  }
  // The length picks the meaning: up to 4 characters is a help number, 5 does nothing, and longer
  // text is tried as a code. So "qev1" gets the help answer and never reaches the gift branch
  // below.
  if (length <= 4) {
    if (t == "1")
      PubData::ShowMergeExplain();
    else if (t == "2")
      PubData::ShowRestExplain();
    else if (t == "3")
      PubData::ShowEffExplain();
    else if (t == "4")
      PubData::ShowSkillExplain();
    else if (t == "5")
      PubData::ShowLuckExplain();
    else
      PubData::CreateNotice("友情提示", "更多帮助信息制作中!");
    return;
  }
  if (length == 5) return;
  server::NetWorkUtils* client = server::NetWorkUtils::pd;
  // t is captured by reference, so send must be called before OnHelp returns. The try covers both
  // building the form and the call, so a standard exception from either ends in the log and not in
  // the button's handler.
  const auto send = [client, &t](void (server::NetWorkUtils::*call)(const state::Form&)) {
    if (!client) {
      engine::Log::Error("code box: this scene has no server client");
      return;
    }
    try {
      state::Form form = PubData::GetPlayerEntity2Dic();
      form["rawno"] = t;
      (client->*call)(form);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("code box: the code was not sent: ") + e.what());
    }
  };
  // The prefix is tested before the length, so a code of 11 characters starting with qev goes to
  // GetRawByNo, not to GetCodeRaw.
  if (t.rfind("qev", 0) == 0) {
    if (GiftCodeClaimed(t)) {
      PubData::CreateMessage("已获取", -1);
    } else if (PubData::EBag && PubData::EBag->bagContent.size() > 10) {
      // Reached from 11 entries on; 10 still pass, and so does a missing EBag.
      PubData::CreateMessage("背包请预留足够的空间(8个格子)", -1);
    } else {
      send(&server::NetWorkUtils::GetRawByNo);
    }
    return;
  }
  if (length == 11) send(&server::NetWorkUtils::GetCodeRaw);
}

void SysPanel::OnReName() {
  const std::string name = FieldText(unameTxt);
  const std::size_t length = engine::ui::CodePointCount(name);
  if (length < 2 || length > 12) {
    PubData::CreateMessage("昵称长度在2-12个字符之间", -1);
    return;
  }
  if (std::find(PubData::noSendList.begin(), PubData::noSendList.end(), name) != PubData::noSendList.end()) {
    PubData::CreateMessage("不能使用禁用词", -1);
    return;
  }
  pendingName_ = name;
  // The price is written out in this text, so it must be changed together with kRenameGems.
  PubData::CreateConform("改名提醒", "是否将昵称修改为:" + name + ",改名需花费 50000 钻石(首次改名免费) , 确定吗?",
                         state::ConformType::ReName);
}

void SysPanel::DoReName() {
  state::PlayerEntity& player = *PubData::playerEntity;
  // OnReName does not look at the cost, so this is the first check of it. One free rename is
  // enough without gems; otherwise exactly 50000 passes.
  if (player.reNameCount <= 0 && player.gem < kRenameGems) {
    PubData::CreateMessage("钻石不足 , 无法修改!", -1);
    return;
  }
  server::NetWorkUtils* client = server::NetWorkUtils::pd;
  if (!client) {
    engine::Log::Error("rename: this scene has no server client");
    return;
  }
  try {
    state::Form form = PubData::GetPlayerEntity2Dic();
    form["UserName"] = pendingName_;
    // Nothing is charged here: ChargeRename goes along as the callback, so a form that cannot be
    // built costs nothing.
    client->ReName(form, ChargeRename);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("rename: nothing was sent: ") + e.what());
  }
}

void SysPanel::OnCopyID() {
  if (platform::Clipboard::Set(FieldText(uidTxt)))
    PubData::CreateMessage("账号复制成功!", -1);
  else
    PubData::CreateMessage("账号复制失败!", -1);
}

// ---- MusicManager, BGMusic ----

void MusicManager::Start() {
  pd = this;
  if (!audio) audio = gameObject()->GetComponent<engine::AudioSource>();
  if (PubData::playerEntity && PubData::playerEntity->isMusic == 1)
    if (auto* a = audio.get()) a->Play();
}

void MusicManager::OnDestroy() {
  if (pd == this) pd = nullptr;
}

void MusicManager::OnMusicClick() {
  auto* a = audio.get();
  if (!a || !PubData::playerEntity) return;
  if (PubData::playerEntity->isMusic == 1) {
    // A paused track is resumed; if the switch was off when the scene started, nothing has played
    // yet and Play starts it.
    if (a->isPaused())
      a->UnPause();
    else
      a->Play();
  } else {
    a->Pause();
  }
}

void BGMusic::OnEnable() { ShowState(); }

void BGMusic::ShowState() {
  const bool on = PubData::playerEntity && PubData::playerEntity->isMusic != 0;
  if (auto* o = onPanel.get()) o->SetActive(on);
  if (auto* o = offPanel.get()) o->SetActive(!on);
}

void BGMusic::OnClick() {
  if (!PubData::playerEntity) return;
  int& music = PubData::playerEntity->isMusic;
  // Any value but 0 becomes 0, and 0 becomes 1. music refers to the player's own field, so the
  // flip must come before ShowState and OnMusicClick, which both read it, and before the save.
  music = music != 0 ? 0 : 1;
  ShowState();
  if (MusicManager::pd) MusicManager::pd->OnMusicClick();
  PubData::SavePlayerData();
}

// ---- InJoinCommunicationGroup ----

void InJoinCommunicationGroup::Start() {
  pd = this;
  engine::Ref<InJoinCommunicationGroup> self(this);
  if (auto* button = btnInJoin.get()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
      if (self) self->joinQQGroup(self->Key);
    });
  }
  state::ConformActions::Set(state::ConformType::JoinQQGroup, [self] {
    // Reads the key when the confirm is answered, while the button uses the stored Key.
    if (self) self->joinQQGroup(state::Content::QQ_GROUP_KEY());
  });
}

void InJoinCommunicationGroup::OnDestroy() {
  if (pd != this) return;
  pd = nullptr;
  state::ConformActions::Clear(state::ConformType::JoinQQGroup);
}

bool InJoinCommunicationGroup::joinQQGroup(const std::string& key) {
  // The link holds the group's join key, a secret: it is never logged.
  const std::string& prefix = state::Content::settings().chatJoinLinkPrefix;
  const std::optional<std::string> failed =
      prefix.empty() ? std::optional<std::string>("no chat link prefix is set") : platform::ActivityBridge::StartView(prefix + key);
  // An empty optional means success. Otherwise it holds the reason, which goes to the log, while
  // the player is shown the group number.
  if (!failed) {
    engine::Log::Info("QQ群添加成功");
    return true;
  }
  engine::Log::Warning("QQ群添加失败 , 失败原因:" + *failed);
  PubData::CreateExplain("错误", "QQ群添加失败 , 请到集市人工加群!群号:" + state::Content::QQ_GROUP());
  return false;
}

}  // namespace shell
