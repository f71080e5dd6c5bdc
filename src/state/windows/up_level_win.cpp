// The level-up and rebirth windows: their labels, the self-closing countdown, and the level
// milestones run when the first hero's level-up window closes.
#include "state/windows/up_level_win.h"

#include <charconv>

#include "engine/countdown.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "state/content.h"
#include "state/pub_data.h"
#include "state/windows/conform.h"

namespace state {
namespace {

// Fills the level-up and rebirth windows from strings set beforehand and closes them by tap or
// countdown. Start copies the strings into the labels and loads the countdown; Update ticks it and
// calls OnClick once it stands at 0 with auto battle on. Closing a level-up window leads on to
// CheckMilestones, which turns the window's level text and hero number into explanations, rewards
// and warnings through PubData. The rebirth window only closes.
constexpr const char* kUnlockTitle = "等级解锁";
constexpr const char* kImportantTitle = "重要提醒";

constexpr const char* kUnlock10 =
    "恭喜您提升到10级 , 建议给英雄更换10级的装备 , 以提升英雄的实力! \r\n\r\n10级解锁:\r\n1. 铁匠铺-><color=yellow>合成"
    "</color>\r\n2. 获取<color=yellow>招募值</color> , 请前往集市<color=yellow>招募</color>新的英雄!";
// The compiler joins adjacent literals, so the color tag split between two of these lines is whole
// in the finished text. Keep every opening tag paired with its closing one when rewording.
constexpr const char* kUnlock20 =
    "恭喜您提升到20级 , 建议给英雄更换20级的装备 , 以提升英雄的实力! \r\n\r\n20级解锁:\r\n1. 铁匠铺-><color=yellow>重铸"
    "</color>\r\n2. 获取<color=yellow>招募值</color> , 请前往集市<color=yellow>招募</color>新的英雄!\r\n3. 解锁<color="
    "yellow>无限天梯</color>\r\n4. 解锁<color=yellow>极限挑战</color>";
constexpr const char* kUnlock30 =
    "恭喜您提升到30级 , 建议给英雄更换30级的装备 , 以提升英雄的实力! \r\n\r\n30级解锁:\r\n1. 铁匠铺-><color=yellow>精炼"
    "</color>\r\n2. 解锁<color=yellow>竞技场</color>";
constexpr const char* kUnlock40 =
    "恭喜您提升到40级 , 建议给英雄更换40级的装备 , 以提升英雄的实力! \r\n\r\n40级解锁:\r\n1. 铁匠铺-><color=yellow>强化"
    "</color>";
constexpr const char* kUnlock50 =
    "恭喜您提升到50级 , 建议给英雄更换50级的装备 , 以提升英雄的实力! \r\n\r\n50级解锁:\r\n1. 铁匠铺-><color=yellow>淬炼"
    "</color>\r\n2. 获取<color=yellow>招募值</color> , 请前往集市<color=yellow>招募</color>新的英雄!";
constexpr const char* kUnlock60 =
    "恭喜您提升到60级 , 建议给英雄更换60级的装备 , 以提升英雄的实力! \r\n\r\n60级解锁:\r\n1. 铁匠铺-><color=yellow>开光"
    "</color>";

// A label that is not bound is skipped, so a window built without one of them still starts.
void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// One frame of the window's whole-second countdown; true while it stands at exactly 0, where it
// stays until the window closes.
bool TickToZero(float& seconds, float& accumulator) {
  // Countdown is a local working copy: both values are written back afterwards because the
  // window's own fields carry the state from one frame to the next.
  engine::Countdown count(seconds, accumulator);
  count.Tick(engine::Time::deltaTime);
  seconds = count.seconds();
  accumulator = count.accumulator();
  return seconds == 0;
}

// Dereferences the player record unchecked, so it has to be loaded by now; OnClick returns before
// the milestones when it is not. The new value is saved at once.
void AddRoleVal() {
  PubData::playerEntity->roleVal += 1;
  PubData::SavePlayerData();
}

}  // namespace

void UpLevelWin::Start() {
  // The static initializer runs once however many windows start, so the hook is registered a
  // single time. The hook empties addHelp3, so that no callable from before a reset is kept.
  static const bool resetHooked = [] {
    engine::Engine::AddResetHook([] { addHelp3 = nullptr; });
    return true;
  }();
  (void)resetHooked;
  // Replaces the -1 the field holds until now; the whole countdown starts from this value.
  atotalTime = static_cast<float>(Content::UPLEVEL_TIME);
  SetText(levelTxt, level);
  // The new level is the window's own level text shown a second time; only the old level has a
  // string of its own.
  SetText(newLevtxt, level);
  SetText(oldLevTxt, oldLev);
  if (roleImg) roleImg->sprite = "PlayerHeadImg/" + roleImgPath;
  SetText(oldHpTxt, oldHp);
  SetText(newHpTxt, newHp);
  SetText(oldAkTxt, oldAk);
  SetText(newAkTxt, newAk);
  SetText(oldMakTxt, oldMak);
  SetText(newMakTxt, newMak);
  SetText(oldBkTxt, oldBk);
  SetText(newBkTxt, newBk);
  SetText(oldMbkTxt, oldMbk);
  SetText(newMbkTxt, newMbk);
}

void UpLevelWin::Update() {
  // At 0 the window waits for the auto-battle switch, so turning it on later closes the window.
  if (TickToZero(atotalTime, aintervalTime) && PubData::autoAttack) OnClick();
}

void UpLevelWin::OnClick() {
  // A tap and the countdown can both close the window in one frame; the milestones run once.
  if (closed_) return;
  // Set before anything else, so that a second call finds it set even when this one returns early
  // below.
  closed_ = true;
  // level and roleImgPath are still read after this call, so OnClick depends on the component
  // staying readable until it returns.
  engine::GameObject::Destroy(gameObject());
  if (!PubData::playerEntity) {
    engine::Log::Error("UpLevelWin: no player record is loaded; the level milestones are skipped");
    return;
  }
  if (PubData::playerEntity->powerCount != 0) return;
  CheckMilestones(level, roleImgPath);
}

void UpLevelWin::CheckMilestones(const std::string& level, const std::string& heroNo) {
  int lev = 0;
  // The whole text has to be a number: "10" gives 10, while an empty text, "10a" or a value too
  // large for int ends the check without any effect.
  const auto [end, err] = std::from_chars(level.data(), level.data() + level.size(), lev);
  if (err != std::errc() || end != level.data() + level.size()) return;

  if (lev == 2 && (heroNo == "Player001" || heroNo == "Player004")) {
    // The counter is shared by the two heroes. The first level-2 window makes it 1 and the second
    // makes it 2, which starts the help sequence; a later one makes it 3 and starts nothing.
    PubData::first2Level += 1;
    if (PubData::first2Level == 2) {
      if (addHelp3) {
        // Runs a copy, because the sequence may clear or replace addHelp3 while it is running,
        // which would destroy the callable in mid-call.
        const auto help = addHelp3;
        help();
      } else {
        engine::Log::Warning("UpLevelWin: no guidance is running; its third help sequence is not started");
      }
    }
    return;
  }
  if (heroNo != "Player001") return;

  // Levels match exactly: a window closing at 11 does nothing here. Levels 10, 20 and 50 raise
  // roleVal, which also saves the record; 30, 40 and 60 save it without raising it. Each case
  // passes its own level to EquipModify.
  switch (lev) {
    case 10:
      PubData::CreateExplain(kUnlockTitle, kUnlock10);
      AddRoleVal();
      PubData::EquipModify(10, 1);
      PubData::CoreAdd(1);
      PubData::CreateConform("友情提醒",
                             "恭喜您达到10级 , 可以加入QQ群聊(获得大量钻石,金币和多件神装) , 是否需要加入?",
                             ConformType::JoinQQGroup);
      break;
    case 20:
      PubData::CreateExplain(kUnlockTitle, kUnlock20);
      AddRoleVal();
      PubData::EquipModify(20, 1);
      PubData::CoreAdd(1);
      PubData::CreateRedConform(kImportantTitle, "难度提升,请更换人物装备到20级,并重铸装备.");
      PubData::LimitAdd(1);
      PubData::InfltAdd(1);
      PubData::PKAdd(1);
      break;
    case 30:
      PubData::CreateExplain(kUnlockTitle, kUnlock30);
      PubData::SavePlayerData();
      PubData::EquipModify(30, 1);
      PubData::CreateRedConform(kImportantTitle, "难度提升,请更换人物装备到30级,并精炼装备");
      break;
    case 40:
      PubData::CreateExplain(kUnlockTitle, kUnlock40);
      PubData::SavePlayerData();
      PubData::EquipModify(40, 1);
      PubData::CreateRedConform(kImportantTitle, "难度提升,请更换人物装备到40级,并强化装备");
      break;
    case 50:
      PubData::CreateExplain(kUnlockTitle, kUnlock50);
      AddRoleVal();
      PubData::EquipModify(50, 1);
      PubData::CoreAdd(1);
      break;
    case 60:
      PubData::CreateExplain(kUnlockTitle, kUnlock60);
      PubData::SavePlayerData();
      PubData::EquipModify(60, 1);
      break;
    default:
      break;
  }
}

void UpPowerWin::Start() {
  atotalTime = static_cast<float>(Content::UPLEVEL_TIME);
  SetText(powTxt, pow);
  if (roleImg) roleImg->sprite = "PlayerHeadImg/" + roleImgPath;
  SetText(oldLevTxt, oldLev);
  // Unlike the level-up window, both levels come as separate strings here.
  SetText(newLevtxt, newLev);
  SetText(oldPowTxt, oldPow);
  SetText(newPowTxt, newPow);
  SetText(oldUcdTxt, oldUcd);
  SetText(newUcdTxt, newUcd);
}

// Same rule as in the level-up window: the count stays at 0, so switching auto battle on later
// still closes the window.
void UpPowerWin::Update() {
  if (TickToZero(atotalTime, aintervalTime) && PubData::autoAttack) OnClick();
}

void UpPowerWin::OnClick() { engine::GameObject::Destroy(gameObject()); }

}  // namespace state
