// The state service's scene instance (waking, the minute step), its save operation, the battle team
// and the reset of every shared static.
#include "state/pub_data.h"

#include <algorithm>

#include "engine/countdown.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "state/file_utils.h"
#include "state/main_screen_link.h"

namespace state {

void PubData::ResetStatics() {
  pd = nullptr;
  dm = nullptr;
  area.reset();
  persistDataPath.reset();
  bkfy.clear();
  playerJson.reset();

  playerEntity.reset();
  EBag.reset();
  IBag.reset();
  modifyItem.reset();
  chests = std::make_shared<ChestTable>();
  pageIndex = 0;

  skList.reset();
  skwList.clear();
  skfList.clear();
  edList.reset();
  edFullList.clear();
  itemList.reset();
  itemPowList.reset();
  itemsList.clear();
  petsList.clear();
  cbsList.clear();
  setEquipList = {};
  levelSetEquipList = {};
  levelNotSetEquipList = {};
  equipSetDic = {};
  enemyNames = {};
  skillPowerDic = {};
  noSendList.clear();

  currSelMREntity.reset();
  currSelRoleEquiping.reset();
  currSelItem1.reset();
  currSelItem2.reset();
  SelectEquiped = false;
  currOpenPanel = nullptr;

  attackType = 0;
  boCount = 0;
  boEnemys = 0;
  boEnemyType = 0;
  attackBG.reset();
  currAttackEnemys.reset();
  currAttackEnemyLevel.reset();
  currMapID = 0;
  currMaxEnemyLevel = 0;
  enemysLevel = 1;
  limitLev = 0;
  currAttackEnemyDatas.clear();
  currPlayerData.clear();
  restAttack.reset();
  isAttack = false;
  isAttacking = false;
  isAttackSuccess = false;
  currIsAttackPanel = false;
  currPlayerSuccess = false;
  autoAttack = true;
  attackCount = 0;
  attackPS = 10;
  isPKAttack = false;

  pkList.clear();
  pkCombos.clear();
  currPKUserName = "无名氏";
  IsPKRun.reset();
  PKRaw.reset();

  maxGlod = 100000000;
  maxGem = 5000000;
  clickType = 0;
  inClick = 0;
  clickTime = 0;
  IsOnReward = false;
  RawCount = 0;
  unLineTime = 0;
  OfflineUT = 0;
  OffLineGem = 0;
  OffLineGlod = 0;
  freeChestTime1 = 0;
  freeChestTime2 = 0;
  freeChestTime3 = 0;
  gg = 0.05f;
  gg1 = 0.15f;

  lastPantTime.reset();
  utcTime.reset();
  notice.reset();
  qq.reset();
  OnSaveFlag = false;
  isFirst = false;
  isFired = false;
  first2Level = 0;
  isPlayGame = true;
  playGameMsg.clear();
  copyCountdownsHook = nullptr;

  doGGGlodHook = nullptr;
  doGGRefreshHook = nullptr;
  doRestAttrHook = nullptr;
  doClickAddIBagSlotHook = nullptr;
  doGGGemHook = nullptr;
  blackShopDoRefreshHook = nullptr;
  restoreStepHook = nullptr;
  swapFolders = true;
  MainScreenLink::current = nullptr;
}

void PubData::Awake() {
  if (pd != nullptr && pd != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
  dm = &DataManager::GetInstance();
  InitCurrPlayerData();

  // The tables, in this order, then every hero's total from an empty temporary layer.
  InitFetterDic();
  InitEnemyNames();
  InitSkillPower();
  ClearRoleAttr();
  // The growth-table update opens the level-up window of every level gain through this hook.
  dm->showUpLevelWin = &PubData::CreateUpLevelWin;
}

void PubData::OnDestroy() {
  // A copy that destroyed itself at waking never held pd.
  if (pd == this) pd = nullptr;
}

void PubData::Update() {
  // The whole-second countdown of the game, on this service's two fields.
  engine::Countdown step(atotalTime, aintervalTime);
  const bool reachedZero = step.TickUntilZero(engine::Time::deltaTime);
  atotalTime = step.seconds();
  aintervalTime = step.accumulator();
  if (!reachedZero) return;
  SavePlayerData();
  // The accumulator keeps its remainder, so later saves come every 60 whole seconds.
  atotalTime = 60;
}

void PubData::SavePlayerData() {
  // The main screen's three free-chest countdowns (freeChest1Time..3Time) and two advert-buff
  // countdowns (ggTime, ggTime1) go into the record once the main screen has started; until then
  // the record keeps the values it has.
  if (copyCountdownsHook && playerEntity) copyCountdownsHook(*playerEntity);
  FileUtils::GetInstance().SavePlayerJson();
}

void PubData::InitCurrPlayerData() {
  currPlayerData.clear();
  if (!playerEntity) {
    engine::Log::Error("PubData: no player record is loaded; the battle team is empty");
    return;
  }
  const auto& roles = playerEntity->roles;
  const auto count = std::min<std::size_t>(roles.size(), 4);
  currPlayerData.assign(roles.begin(), roles.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace state
