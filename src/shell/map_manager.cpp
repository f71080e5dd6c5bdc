// The map screen's rules: node ids by tier, locks and ticks, the launch of a map battle, tiers and
// areas.
#include "shell/map_manager.h"

#include <algorithm>

#include "battle/attack_manager.h"
#include "engine/log.h"
#include "state/data_manager.h"
#include "state/pub_data.h"

namespace shell {

using engine::GameObject;
using state::PubData;

namespace {

// Map ids run on from tier to tier in steps of this size: tier 1 has 1 to 39, tier 2 has 40 to 78.
constexpr std::int32_t kPlacesPerTier = 39;

// A missing image counts as not shown, so a node without a lock icon is treated as open.
bool Shown(const engine::Ref<engine::ui::Image>& image) { return image && image->go().activeSelf(); }

void Show(const engine::Ref<engine::ui::Image>& image, bool shown) {
  if (image) image->go().SetActive(shown);
}

// Without a player record every map counts as locked.
bool Unlocked(std::int32_t mapId) {
  if (!PubData::playerEntity) return false;
  const auto& maps = PubData::playerEntity->maps;
  return std::find(maps.begin(), maps.end(), mapId) != maps.end();
}

bool Holds(const std::vector<std::string>& list, const std::string& no) {
  return std::find(list.begin(), list.end(), no) != list.end();
}

// Mended: no map battle starts while an arena match runs, whose fight shares the action lock.
bool ArenaRuns() {
  if (!PubData::isPKAttack) return false;
  PubData::CreateMessage("PK比赛中 , 无法退出", -1);
  return true;
}

// Steps shared by both nodes: leave a running battle, close a pending result.
void LeaveBattleAndResult() {
  if (PubData::isAttacking) {
    // ExitAttack belongs to the battle manager, so without one the battle flag is left as it is
    // and the launch goes on after the log entry.
    if (battle::AttackManager::pd) battle::AttackManager::pd->ExitAttack();
    else engine::Log::Error("map launch: a battle runs but there is no battle manager to leave it");
  }
  if (PubData::isAttackSuccess) {
    if (PubData::pd && PubData::pd->successPanel) PubData::pd->successPanel->SetActive(false);
    // The flag is cleared even when there is no result panel to hide, so a pending result cannot
    // outlive the launch of the next battle.
    PubData::isAttackSuccess = false;
  }
}

// Call this last: the battle set-up in PubData has to be complete before the attack panel opens.
void ShowBattle() {
  if (GameObject* open = PubData::currOpenPanel.get()) open->SetActive(false);
  PubData::OpenAttackPanel();
}

// A selected tab or tier button is light with dark text, the others dark with white text.
void Select(engine::ui::Image* image, bool selected) {
  if (!image) return;
  image->color = engine::Color::From32(PubData::GetColorByLevel(selected ? 11 : 10, 255));
  // The caption is found by its object name "Text", which TabButton in map_screen.cpp gives it; a
  // button without that child changes only its background.
  if (GameObject* label = image->go().FindChild("Text"))
    if (auto* text = label->GetComponent<engine::ui::Text>())
      text->color = selected ? engine::Color{0.12f, 0.12f, 0.12f, 1} : engine::Color{1, 1, 1, 1};
}

}  // namespace

// ---- Map node ----

void MapBase::Awake() { tmpID = mapID; }

void MapBase::OnEnable() {
  // Always computed from the place kept in tmpID, never from mapID itself, so repeated enabling
  // does not add up. Place 5 on tier 2 gives 5 + 39 * 2 - 39 = 44; on tier 1 it stays 5.
  mapID = tmpID + kPlacesPerTier * PubData::enemysLevel - kPlacesPerTier;
  Show(lockImg, !Unlocked(mapID));
  if (typeTxt) {
    // Type 0 hides the label. Types 1 and 2 set both text and colour; another value would show the
    // label with the text it already has.
    typeTxt->go().SetActive(eneType != 0);
    if (eneType == 1) {
      typeTxt->text = "精英";
      typeTxt->color = engine::Color::From32(PubData::GetColorByLevel(0, 255));
    } else if (eneType == 2) {
      typeTxt->text = "头目";
      typeTxt->color = engine::Color::From32(PubData::GetColorByLevel(4, 255));
    }
  }
  if (skillImg && PubData::playerEntity) {
    // The lookup takes the id of the current tier, so it must follow the mapID calculation above.
    // Either of the player's two skill lists is enough for the tick, and an empty skill number is
    // not searched for.
    const std::string no = state::DataManager::GetInstance().GetSkillStrByMapID(mapID);
    const auto& p = *PubData::playerEntity;
    if (!no.empty() && (Holds(p.actiWSkills, no) || Holds(p.actiFSkills, no))) Show(skillImg, true);
  }
}

// The checks run from arena to hero count, and each refusal returns before the running battle is
// left or any battle value is written. A refused click therefore leaves the current battle
// untouched.
void MapBase::OnClickMap() {
  if (ArenaRuns()) return;
  // The icon itself is the lock state here, as set by the last OnEnable. A map unlocked while the
  // node stays enabled opens only after the node is enabled again.
  if (Shown(lockImg)) {
    PubData::CreateMessage("地图未解锁", -1);
    return;
  }
  if (!PubData::CheckRolePS()) {
    PubData::autoAttack = false;
    PubData::CreateNotice("友情提醒", "出战角色体力不足 , 无法进行战斗!");
    return;
  }
  // This hint is shown once, until isFired is cleared, and does not return: the battle on map 2
  // still starts.
  if (mapID == 2 && PubData::isFired) {
    PubData::CreateNotice("友情提示",
                          "在各地图中遇到<color=yellow>精英</color>或<color=yellow>头目</color> , 有机会获取技能. "
                          "已经掉落技能的地图右上角会打勾!");
    PubData::isFired = false;
  }
  const std::size_t heroes = PubData::playerEntity ? PubData::playerEntity->roles.size() : 0;
  // The ids are full map ids, so this applies to tier 1 only; place 4 of tier 2 is map 43. With
  // two heroes map 4 is refused, with three map 4 opens and map 7 is refused. A missing player
  // record counts as no heroes.
  if ((mapID == 4 && heroes < 3) || (mapID == 7 && heroes < 4)) {
    PubData::CreateExplain("友情提示",
                           "获得新的招募机会 , 请前往集市<color=yellow>招募</color>新的英雄!\r\n\r\n前往<color=yellow>商店</"
                           "color>领取免费装备 , 英雄可以得到全面提升!");
    return;
  }
  // The old battle is left before the set-up is written, so nothing its exit changes can overwrite
  // the new values.
  LeaveBattleAndResult();
  PubData::attackBG = attackBG ? attackBG->sprite : std::string();
  PubData::currAttackEnemys = EnemyIDS;
  PubData::currAttackEnemyLevel = enemyLevs;
  // The last entry is taken as the highest, so enemyLevs must be in ascending order: 3, 4, 5 gives
  // 5. An empty list gives 0.
  PubData::currMaxEnemyLevel = enemyLevs.empty() ? 0 : enemyLevs.back();
  PubData::currMapID = mapID;
  PubData::attackType = 1;
  // The count comes from the tier, not from the node's own boCount: tier 3 gives 3.
  PubData::boCount = PubData::enemysLevel;
  // Only tier 1 uses the node's own number of enemies. Place 5 keeps its value as map 5, but as
  // map 44 on tier 2 it gets 4.
  PubData::boEnemys = mapID <= kPlacesPerTier ? boEnemys : 4;
  PubData::boEnemyType = eneType;
  ShowBattle();
}

// ---- Simple node ----

void NewMapBas::OnClickMap() {
  if (ArenaRuns()) return;
  if (!PubData::CheckRolePS()) {
    PubData::autoAttack = false;
    PubData::CreateNotice(state::kStaminaNoticeTitle, state::kStaminaNoticeText);
    return;
  }
  LeaveBattleAndResult();
  // The background name is read from the child called "Image"; without that child or its image
  // component the background is an empty string.
  const GameObject* picture = go().FindChild("Image");
  const auto* image = picture ? picture->GetComponent<engine::ui::Image>() : nullptr;
  PubData::attackBG = image ? image->sprite : std::string();
  PubData::currAttackEnemys = EnemyIDS;
  PubData::currAttackEnemyLevel = enemyLevs;
  PubData::attackType = 1;
  PubData::boCount = boCount;
  PubData::boEnemys = boEnemys;
  PubData::boEnemyType = eneType;
  // currMapID and currMaxEnemyLevel keep the last map node's values: a win here can unlock that
  // map's successor.
  ShowBattle();
}

// ---- Map screen ----

void MapManager::OnEnable() {
  CheckMapLock();
  OnClickImgMap();
  // A battle or result that is still open takes the screen back from the map. The battle is tested
  // first, so it wins if both panels are active. Locks and area have been brought up to date by
  // then.
  if (attackPanel && attackPanel->activeSelf()) {
    go().SetActive(false);
    PubData::OpenAttackPanel();
    return;
  }
  if (successPanel && successPanel->activeSelf()) {
    go().SetActive(false);
    successPanel->SetActive(true);
  }
}

// Areas count from 1 while the table counts from 0. An area outside 1 to 5 gives null, as can an
// unset field, so callers have to test the result.
engine::ui::Image* MapManager::AreaTab(std::int32_t area) const {
  const engine::Ref<engine::ui::Image>* tabs[] = {&img1, &img2, &img3, &img4, &img5};
  return area >= 1 && area <= 5 ? tabs[area - 1]->get() : nullptr;
}

GameObject* MapManager::AreaPanel(std::int32_t area) const {
  const engine::Ref<GameObject>* panels[] = {&p1, &p2, &p3, &p4, &p5};
  return area >= 1 && area <= 5 ? panels[area - 1]->get() : nullptr;
}

engine::ui::Image* MapManager::TierButton(std::int32_t tier) const {
  const engine::Ref<engine::ui::Image>* buttons[] = {&elevImg1, &elevImg2, &elevImg3, &elevImg4, &elevImg5};
  return tier >= 1 && tier <= 5 ? buttons[tier - 1]->get() : nullptr;
}

void MapManager::CheckMapLock() {
  const std::int32_t t = PubData::enemysLevel;
  // First map of areas 2 to 5 on tier t, places 9, 17, 25 and 33: tier 1 gives those numbers, tier
  // 2 gives 48, 56, 64 and 72. They must agree with kAreaFirstPlace in map_screen.cpp.
  const std::int32_t firstMaps[] = {39 * t - 30, 39 * t - 22, 39 * t - 14, 39 * t - 6};
  for (std::int32_t area = 2; area <= 5; ++area) {
    engine::ui::Image* tab = AreaTab(area);
    // An area opens as soon as its first map is in the player's list; its other maps keep their
    // own locks.
    if (!tab || !Unlocked(firstMaps[area - 2])) continue;
    if (GameObject* lock = tab->go().FindChild("Image")) lock->SetActive(false);
  }
}

void MapManager::OnClickImgMap() {
  const std::int32_t area = index == 0 ? 1 : index;
  if (area < 1 || area > 5) return;
  // All five tabs and panels are set on each call, so one area is left selected whatever was shown
  // before.
  for (std::int32_t k = 1; k <= 5; ++k) Select(AreaTab(k), k == area);
  for (std::int32_t k = 1; k <= 5; ++k)
    if (GameObject* panel = AreaPanel(k)) panel->SetActive(k == area);
}

void MapManager::OnClickELev(std::int32_t tier) {
  // The tier is stored first because CheckMapLock and MapBase::OnEnable both derive their map ids
  // from it.
  PubData::enemysLevel = tier;
  for (std::int32_t k = 1; k <= 5; ++k) Select(TierButton(k), k == tier);
  CheckMapLock();
  // Area 1 may already be open. Hiding it makes the call below a real change from hidden to shown,
  // so its nodes run OnEnable and take the ids of the new tier. The other areas are hidden by that
  // call and update when they are next opened.
  if (p1) p1->SetActive(false);
  index = 1;
  OnClickImgMap();
}

void MapManager::OnClickELev1() { OnClickELev(1); }
void MapManager::OnClickELev2() { OnClickELev(2); }
void MapManager::OnClickELev3() { OnClickELev(3); }
void MapManager::OnClickELev4() { OnClickELev(4); }
void MapManager::OnClickELev5() { OnClickELev(5); }

void MapManager::OnClickMap1() {
  index = 1;
  OnClickImgMap();
}

void MapManager::OnClickLockedArea(std::int32_t area) {
  engine::ui::Image* tab = AreaTab(area);
  // The tab's lock icon, which CheckMapLock hides, decides whether the area opens; a tab without
  // an icon counts as open.
  const GameObject* lock = tab ? tab->go().FindChild("Image") : nullptr;
  if (lock && lock->activeSelf()) {
    PubData::CreateMessage("地图未解锁", -1);
    return;
  }
  index = area;
  OnClickImgMap();
}

void MapManager::OnClickMap2() { OnClickLockedArea(2); }
void MapManager::OnClickMap3() { OnClickLockedArea(3); }
void MapManager::OnClickMap4() { OnClickLockedArea(4); }
void MapManager::OnClickMap5() { OnClickLockedArea(5); }

void MapManager::ShowMapInfo() { PubData::ShowMapExplain(); }

}  // namespace shell
