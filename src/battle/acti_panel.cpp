// The activities hub's entries, the limit difficulty and the four limit challenge launchers.
#include "battle/acti_panel.h"

#include <string>

#include "battle/attack_manager.h"
#include "battle/main_attack.h"
#include "engine/log.h"
#include "state/content.h"
#include "state/pub_data.h"

namespace battle {
namespace {

using engine::GameObject;
using state::CountManager;
using state::PubData;

// Opens the hub's panels behind a team level check and launches the limit battles. A challenge
// button's Launch goes through its refusals first, taking the difficulty from the one live
// LimitLev, then clears away a running battle or result, writes the battle's set-up into PubData's
// statics and calls OpenBattle. The set-up must be complete before that call, because showing the
// battle panel is what starts the fight. The day's count rises and is saved only once the battle
// is known to run.
bool Inside(const GameObject* o, const GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// An entry's panel inside the current panel opens over it; one outside it (the arena's tab panel)
// becomes the current panel in its place, as a tab would.
void ShowEntry(GameObject* panel) {
  if (!panel) return;
  GameObject* current = PubData::currOpenPanel.get();
  if (current && !Inside(panel, current)) {
    current->SetActive(false);
    PubData::currOpenPanel = panel;
  }
  panel->SetActive(true);
}

bool Gate(std::int32_t gate) {
  if (PubData::GetActiRoleMaxLevel().first >= gate) return true;
  PubData::CreateMessage("上阵英雄最高等级需要达到" + std::to_string(gate) + "级后才可以挑战!", 6);
  return false;
}

// LimitButton keeps a reference to its row, so the rows must outlive the buttons; static storage
// sees to that. The member pointers let the one Launch read and raise a different pair of counters
// for each button.
const LimitButton::Challenge kAk{2, "Enemy901", &CountManager::wlimitCount, &CountManager::wlimitDoneCount, false};
const LimitButton::Challenge kMak{3, "Enemy902", &CountManager::mlimitCount, &CountManager::mlimitDoneCount, true};
const LimitButton::Challenge kBk{4, "Enemy903", &CountManager::flimitCount, &CountManager::flimitDoneCount, true};
const LimitButton::Challenge kBoss{5, "Enemy904", &CountManager::alimitCount, &CountManager::alimitDoneCount, true};

}  // namespace

// ---- Shared launcher steps --------------------------------------------------------------------

bool RefusedForArena() {
  if (!PubData::isPKAttack) return false;
  PubData::CreateMessage("PK比赛中 , 无法退出", -1);
  return true;
}

void LeaveBattleAndResult() {
  if (PubData::isAttacking && AttackManager::pd) AttackManager::pd->ExitAttack();
  if (PubData::isAttackSuccess) {
    if (PubData::pd)
      if (GameObject* result = PubData::pd->successPanel.get()) result->SetActive(false);
    // Cleared even when there is no result panel to hide, so a finished win does not stay pending
    // into the next battle.
    PubData::isAttackSuccess = false;
  }
}

bool OpenBattle() {
  if (GameObject* open = PubData::currOpenPanel.get()) open->SetActive(false);
  GameObject* panel = PubData::pd ? PubData::pd->attackPanel.get() : nullptr;
  // A panel that is already active would not be enabled again by showing it, so it is switched off
  // first to make the next showing a fresh start.
  if (panel && panel->activeSelf()) panel->SetActive(false);
  PubData::OpenAttackPanel();
  // Showing the panel starts the battle; a scene without battle panel or battle starts none.
  const bool started = panel && panel->activeInHierarchy() && MainAttack::pd && PubData::isAttacking;
  if (!started) engine::Log::Error("the battle did not start; nothing is counted");
  return started;
}

// ---- ActiPanel --------------------------------------------------------------------------------

void ActiPanel::OnClickLimitPanel() {
  if (!Gate(state::Content::LIMIT_MAX_LEVEL)) return;
  // Runs before the panel is shown, so whatever it changes in the counts is in place when the
  // buttons' OnEnable writes their texts.
  PubData::LimitAdd(0);
  ShowEntry(limitPanel.get());
}

void ActiPanel::OnClickSkyPanel() {
  if (!Gate(state::Content::LIMIT_SKY_LEVEL)) return;
  PubData::InfltAdd(0);
  ShowEntry(skyPanel.get());
}

void ActiPanel::OnClickPKPanel() {
  if (!Gate(state::Content::LIMIT_PK_LEVEL)) return;
  PubData::PKAdd(0);
  ShowEntry(pkPanel.get());
}

// ---- LimitLev ---------------------------------------------------------------------------------

void LimitLev::Awake() {
  // The first instance stays registered. A later one removes only its own component, and the
  // comparison in OnDestroy keeps that removal from clearing the pointer to the first.
  if (pd && pd != this) {
    GameObject::Destroy(this);
    return;
  }
  pd = this;
}

void LimitLev::OnDestroy() {
  if (pd == this) pd = nullptr;
}

bool LimitLev::CheckLimitLev() {
  int on = 0, level = 0;
  const engine::Ref<engine::ui::Toggle>* toggles[] = {&tog1, &tog2, &tog3};
  // A missing toggle counts as off. With only tog2 on, the loop ends with on = 1 and level = 2;
  // with tog1 and tog3 on, on = 2 and the choice is refused, leaving PubData::limitLev as it was.
  for (int i = 0; i < 3; ++i)
    if (const engine::ui::Toggle* t = toggles[i]->get(); t && t->isOn()) {
      ++on;
      level = i + 1;
    }
  if (on == 0) {
    PubData::CreateMessage("请选择1个难度", -1);
    return false;
  }
  if (on > 1) {
    PubData::CreateMessage("只能同时选择1个难度", -1);
    return false;
  }
  PubData::limitLev = level;
  return true;
}

// ---- The four challenge buttons ---------------------------------------------------------------

AkLimit::AkLimit() : LimitButton(kAk) {}
MAKLimit::MAKLimit() : LimitButton(kMak) {}
BKLimit::BKLimit() : LimitButton(kBk) {}
BossLimit::BossLimit() : LimitButton(kBoss) {}

void LimitButton::OnEnable() { ShowCount(); }

void LimitButton::ShowCount() {
  engine::ui::Text* text = CountText();
  if (!text || !PubData::playerEntity) return;
  const CountManager& c = PubData::playerEntity->count;
  // Remaining tries come first, then the allowance: an allowance of 3 with 1 used shows "2 / 3".
  text->text = "今日次数:" + std::to_string(c.*challenge_.allowance - c.*challenge_.used) + " / " +
               std::to_string(c.*challenge_.allowance);
}

void LimitButton::Launch() {
  if (!PubData::playerEntity || RefusedForArena()) return;
  CountManager& c = PubData::playerEntity->count;
  if (c.*challenge_.used >= c.*challenge_.allowance) {
    PubData::CreateMessage("今日挑战次数已用完 , 请明日再来!", -1);
    return;
  }
  if (!LimitLev::pd) {
    engine::Log::Error("the limit challenge has no difficulty choice in this scene");
    return;
  }
  if (!LimitLev::pd->CheckLimitLev()) return;
  if (!PubData::CheckRolePS()) {
    if (challenge_.staminaStopsAuto) PubData::autoAttack = false;
    PubData::CreateNotice(state::kStaminaNoticeTitle, state::kStaminaNoticeText);
    return;
  }
  LeaveBattleAndResult();
  // A button without an Image leaves the previous battle's background in place.
  if (auto* image = go().GetComponent<engine::ui::Image>()) PubData::attackBG = image->sprite;
  PubData::currAttackEnemys = std::vector<std::string>(4, challenge_.enemy);
  // A list with a single entry: the same highest team level that Gate compares with its limit.
  PubData::currAttackEnemyLevel = std::vector<std::int32_t>{PubData::GetActiRoleMaxLevel().first};
  PubData::attackType = challenge_.mode;
  PubData::boCount = 2;
  PubData::boEnemys = 4;
  PubData::boEnemyType = 0;
  // Leaving here before the count is raised means that a battle which failed to start costs no
  // try.
  if (!OpenBattle()) return;
  c.*challenge_.used += 1;
  PubData::SavePlayerData();
}

}  // namespace battle
