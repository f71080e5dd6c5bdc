// The main screen: waking, the opening of the main scene, the tabs, the countdowns of the run and
// the free-chest binding.
#include "shell/main_panel.h"

#include "engine/countdown.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/data_folder.h"
#include "state/content.h"
#include "state/definition_loader.h"
#include "state/pub_data.h"
#include "state/texts.h"
#include "state/utils.h"

namespace shell {

using state::PubData;

namespace {

// One step of a whole-second countdown; true when it lost a second.
bool CountDown(float& seconds, float& accumulator) {
  engine::Countdown step(seconds, accumulator);
  const bool lost = step.Tick(engine::Time::deltaTime);
  seconds = step.seconds();
  accumulator = step.accumulator();
  return lost;
}

constexpr float kFreeChestBase[3] = {3600, 7200, 14400};

}  // namespace

std::function<void()> MainPanel::autoSaveDataHook = &PubData::AutoSaveData;
std::function<void()> MainPanel::clearGGAttrHook = &PubData::ClearGGAttr;
std::function<void()> MainPanel::clearGGAttr1Hook = &PubData::ClearGGAttr1;

struct MainPanel::FreeChestFields {
  state::PubChest::ChestPtr& chest;
  float& timer;
  float& accumulator;
  float& savedTime;
  float state::PlayerEntity::*recordTime;
  std::int64_t& offline;
  float base;
};

MainPanel::FreeChestFields MainPanel::Fields(int n) {
  switch (n) {
    case 1:
      return {chest1,
              chestTotalTime1,
              aintervalTime1,
              savedChestTime_[0],
              &state::PlayerEntity::freeChest1Time,
              PubData::freeChestTime1,
              kFreeChestBase[0]};
    case 2:
      return {chest2,
              chestTotalTime2,
              aintervalTime2,
              savedChestTime_[1],
              &state::PlayerEntity::freeChest2Time,
              PubData::freeChestTime2,
              kFreeChestBase[1]};
    default:
      return {chest3,
              chestTotalTime3,
              aintervalTime3,
              savedChestTime_[2],
              &state::PlayerEntity::freeChest3Time,
              PubData::freeChestTime3,
              kFreeChestBase[2]};
  }
}

void MainPanel::Awake() {
  if (pd != nullptr && pd != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
  // Mended: the opening's chest stocking may save before the buffs are restored and before the
  // daily notice re-bases the free chests; the saved countdowns are taken here, first.
  if (const auto& player = PubData::playerEntity) {
    savedGGTime_ = player->ggTime;
    savedGGTime1_ = player->ggTime1;
    savedChestTime_[0] = player->freeChest1Time;
    savedChestTime_[1] = player->freeChest2Time;
    savedChestTime_[2] = player->freeChest3Time;
  }
}

void MainPanel::OnEnable() {
  if (pd != this) return;
  PubData::currOpenPanel = MaiPanel;
  ShowGGTime();
  ShowGGTime1();
}

void MainPanel::Start() {
  if (pd != this) return;
  openingError.clear();
  // 1. The screen stays awake: the game's window keeps the display from sleeping while it is open.

  // 2. to 5. Skills, enemies, the equipment catalogue and the banned words, deciphered with the
  // save's key. All or nothing: a resource that cannot be read stops the opening here, and the
  // player is told why before the game closes.
  if (std::string error = state::LoadDefinitionResources(); !error.empty()) {
    openingError = error;
    engine::Log::Error("the main screen cannot open: " + error);
    PubData::CreateNoticeCloseApp("警告", error);
    return;
  }
  const auto& player = PubData::playerEntity;
  if (!player) {
    openingError = "no player record is loaded";
    engine::Log::Error("the main screen cannot open: " + openingError);
    PubData::CreateNoticeCloseApp("警告", openingError);
    return;
  }

  // 6. and 7. The chest shop of the present level band.
  actiLevel = PubData::GetActiRoleMaxLevel().second;
  for (int type = 1; type <= 3; ++type)
    for (int point = 1; point <= 3; ++point) InitChests2Shop(type, point, actiLevel);

  // 8. The free chests start with their full time; the daily notice re-bases them later.
  SetChest1(0);
  SetChest2(0);
  SetChest3(0);

  // 9. Autosave and the manual backup lock.
  autoSaveTime = onSaveTime = static_cast<float>(state::Content::AUTO_SAVE_TIME);

  // 10. After enough adverts today no battle costs stamina.
  if (player->count.ggDoneCount >= state::Content::ROLE_PS_NORM) PubData::attackPS = 0;

  // 11. The advert buffs; the strengths come back only with the attack buff.
  if (savedGGTime_ > 0) {
    ggTotalTime = savedGGTime_;
    PubData::gg = player->gg;
    PubData::gg1 = player->gg1;
  }
  if (savedGGTime1_ > 0) ggTotalTime1 = savedGGTime1_;

  // 12. Where the backup archive goes.
  const std::string area = PubData::area.value_or("");
  PubData::persistDataPath =
      platform::DataFolder::Get().string() + "/" + area + "/" + area + "_" + player->meid.value_or("") + ".zip";

  started_ = true;
  state::MainScreenLink::current = this;
  PubData::copyCountdownsHook = [](state::PlayerEntity& record) {
    if (!pd) return;
    record.freeChest1Time = pd->chestTotalTime1;
    record.freeChest2Time = pd->chestTotalTime2;
    record.freeChest3Time = pd->chestTotalTime3;
    record.ggTime = pd->ggTotalTime;
    record.ggTime1 = pd->ggTotalTime1;
  };
}

void MainPanel::OnDestroy() {
  if (pd != this) return;
  pd = nullptr;
  if (state::MainScreenLink::current == this) state::MainScreenLink::current = nullptr;
  PubData::copyCountdownsHook = nullptr;
}

void MainPanel::Update() {
  if (pd != this || !started_) return;
  // 1. Attack buff: its text empties on the frame it reaches 0, its values go on the next.
  if (ggTotalTime >= 0) {
    if (ggTotalTime > 0) {
      if (CountDown(ggTotalTime, ggaintervalTime)) ShowGGTime();
    } else {
      if (clearGGAttrHook) clearGGAttrHook();
      ggTotalTime = -1;
    }
  }
  // 2. The online-reward throttle.
  if (djTotalTime >= 0) {
    if (djTotalTime > 0) {
      if (CountDown(djTotalTime, djaintervalTime)) sdjTotalTime += 1;
    } else {
      djTotalTime = -1;
    }
  }
  // 3. Defence buff.
  if (ggTotalTime1 >= 0) {
    if (ggTotalTime1 > 0) {
      if (CountDown(ggTotalTime1, ggaintervalTime1)) ShowGGTime1();
    } else {
      if (clearGGAttr1Hook) clearGGAttr1Hook();
      ggTotalTime1 = -1;
    }
  }
  // 4. The manual backup lock stays open (also when stopped) until an upload restarts it.
  if (onSaveTime > 0) {
    if (CountDown(onSaveTime, onaintervalTime) && showSaveTimeHook) showSaveTimeHook(static_cast<int>(onSaveTime));
  } else {
    PubData::OnSaveFlag = true;
  }
  // 5. Autosave.
  if (autoSaveTime > 0) {
    CountDown(autoSaveTime, aintervalTime);
  } else {
    autoSaveTime = static_cast<float>(state::Content::AUTO_SAVE_TIME);
    if (autoSaveDataHook)
      autoSaveDataHook();
    else
      PubData::SavePlayerData();
  }
  // 6. to 8. The free chests; a ready one keeps its timer until a new chest is bound.
  for (int n = 1; n <= 3; ++n) StepFreeChest(n);
}

void MainPanel::StepFreeChest(int n) {
  FreeChestFields f = Fields(n);
  if (!f.chest || f.chest->freeType != 0) return;
  if (f.timer > 0)
    CountDown(f.timer, f.accumulator);
  else
    f.chest->freeType = 1;
}

void MainPanel::SetOnSaveTime() { onSaveTime = static_cast<float>(state::Content::AUTO_SAVE_TIME); }

void MainPanel::SetGGTime() {
  if (ggTotalTime <= 14400) ggTotalTime += 7200;
}

void MainPanel::SetGGTime1() {
  if (ggTotalTime1 <= 14400) ggTotalTime1 += 7200;
}

void MainPanel::ShowGGTime() {
  if (!ggAttTxt) return;
  ggAttTxt->text =
      ggTotalTime <= 0 ? "" : state::GeneralNumber(PubData::gg * 100) + "% " + state::Utils::GetTime(ggTotalTime);
}

void MainPanel::ShowGGTime1() {
  if (!ggAttTxt1) return;
  ggAttTxt1->text =
      ggTotalTime1 <= 0 ? "" : state::GeneralNumber(PubData::gg1 * 100) + "% " + state::Utils::GetTime(ggTotalTime1);
}

void MainPanel::SetChest1(int level) { SetChest(1, level); }
void MainPanel::SetChest2(int level) { SetChest(2, level); }
void MainPanel::SetChest3(int level) { SetChest(3, level); }

void MainPanel::SetChest(int n, int level) {
  if (level == 0) level = actiLevel;
  state::PubChest::ChestPtr ce = PubData::GetChestByDic(level, 1, n);
  if (!ce) return;
  FreeChestFields f = Fields(n);
  ce->freeType = 0;
  f.chest = ce;
  if (f.offline <= 0) {
    f.timer = static_cast<float>(ce->freetime);
  } else {
    // The countdown saved at the last run, less the seconds spent away.
    f.timer = f.savedTime - f.base + static_cast<float>(ce->freetime) - static_cast<float>(f.offline);
    f.savedTime = 0;
    if (PubData::playerEntity) PubData::playerEntity.get()->*f.recordTime = 0;
    f.offline = 0;
  }
  if (f.timer <= 0) f.timer = 1;
}

std::pair<int, float> MainPanel::GetChest1() const { return {chest1 ? chest1->freeType : 0, chestTotalTime1}; }
std::pair<int, float> MainPanel::GetChest2() const { return {chest2 ? chest2->freeType : 0, chestTotalTime2}; }
std::pair<int, float> MainPanel::GetChest3() const { return {chest3 ? chest3->freeType : 0, chestTotalTime3}; }

void MainPanel::InitChests2Shop(int type, int point, int level) {
  // The chest is drawn even when the place is taken, so the draws do not depend on the stock.
  PubData::AddChest2Dic(level, type, point, PubData::GetRandomEquip(type, point, level));
}

void MainPanel::CreateChests(int level) {
  for (int type = 1; type <= 3; ++type)
    for (int point = 1; point <= 3; ++point) InitChests2Shop(type, point, level);
}

// ---- Tabs ----

void MainPanel::OpenTab(engine::Ref<engine::GameObject> MainPanel::*panel, int spriteOrder, bool attackInFront) {
  if (PubData::isPKAttack) {
    PubData::CreateMessage("PK比赛中 , 无法退出", -1);
    return;
  }
  if (engine::GameObject* current = PubData::currOpenPanel.get()) current->SetActive(false);
  PubData::currOpenPanel = this->*panel;
  if (engine::GameObject* next = (this->*panel).get()) next->SetActive(true);
  PubData::ModifRoleLayer(spriteOrder);
  PubData::currIsAttackPanel = attackInFront;
}

// The tab table: the panel made current, the battle sprites' sorting order (1: the battle figures
// in front of the map), and whether the battle is in front.
void MainPanel::OpenMapPanel() { OpenTab(&MainPanel::MapPanel, 1, true); }
void MainPanel::OpenMainPanel() { OpenTab(&MainPanel::CorePanel, 0, false); }
void MainPanel::OpenPKPanel() { OpenTab(&MainPanel::PkPanel, 0, false); }
void MainPanel::OpenSysPanel() { OpenTab(&MainPanel::SysSetPanel, 0, false); }
void MainPanel::OpenRolePanel() { OpenTab(&MainPanel::RolePanel, 0, false); }
void MainPanel::OpenBagsPanel() { OpenTab(&MainPanel::BagsPanel, 0, false); }
void MainPanel::OpenShopPanel() { OpenTab(&MainPanel::ShopPanel, 0, false); }
void MainPanel::OpenModifyPanel() { OpenTab(&MainPanel::ModifyPanel, 0, false); }

}  // namespace shell
