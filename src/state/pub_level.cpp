// Levels and experience of heroes and pets, the stamina check, the battle team's level measures and
// the attribute-point dots of the hero list.
#include <algorithm>
#include <span>

#include "engine/log.h"
#include "state/data_manager.h"
#include "state/pub_data.h"
#include "state/red_point_manager.h"

namespace state {
namespace {

DataManager& Tables() { return PubData::dm ? *PubData::dm : DataManager::GetInstance(); }

const std::vector<RolePtr>* Roster() { return PubData::playerEntity ? &PubData::playerEntity->roles : nullptr; }

// The battle team: the first four heroes of the roster, fewer when fewer are recruited.
std::span<const RolePtr> Team() {
  const auto* roles = Roster();
  if (!roles) return {};
  return std::span<const RolePtr>(roles->data(), std::min<std::size_t>(roles->size(), 4));
}

}  // namespace

void PubLevel::RoleUpLevel(MeRoleEntity& me) {
  if (me.mrLevel >= kMaxRoleLevel) return;
  me.mrLevel += 1;
  if (!me.mrDiyCount) {
    // Recruiting creates the points record; a hero read from an edited save may lack it.
    engine::Log::Warning("RoleUpLevel: hero without attribute points record; a new one is made");
    me.mrDiyCount = RoleDiyAttr{};
  }
  me.mrDiyCount->sumCount += me.mrPowerLevel + 5;
  // The level layer, the level-up window (old and new row) and the experience reset.
  Tables().GetRoleDataByLevel(me);
  PubData::CalcRoleAttrs(me);

  if (const auto* roles = Roster()) {
    for (std::size_t i = 0; i < roles->size() && i < 6; ++i)
      if ((*roles)[i]->mrNO == me.mrNO) ModifyRedPointAttr(1, static_cast<std::int32_t>(i) + 1);
  }
}

void PubLevel::AddRoleExp(MeRoleEntity& me, std::int64_t r) {
  while (me.mrLevel < kMaxRoleLevel) {
    const std::int64_t need = me.mrNextExp - me.mrExp;
    if (r < need) {
      me.mrExp += r;
      return;
    }
    me.mrExp = me.mrNextExp;
    RoleUpLevel(me);
    r -= need;
  }
}

void PubLevel::ARM002(MeRoleEntity& me, std::int64_t r) {
  // Held here: the recalculation inside the level-up must not be the pet's last owner.
  const ItemPtr pet = me.roleEquiping.petItem;
  if (!pet) {
    engine::Log::Warning("ARM002: the hero wears no pet; the experience is dropped");
    return;
  }
  while (pet->itemPLev < kMaxRoleLevel) {
    const std::int64_t need = pet->itemNextExp - pet->itemExp;
    if (r < need) {
      pet->itemExp += r;
      return;
    }
    // Unlike a hero's, the pet's experience keeps the threshold it reached.
    pet->itemExp = pet->itemNextExp;
    PubData::ARM003(*pet, me);
    r -= need;
  }
}

bool PubLevel::CheckRolePS() {
  for (const RolePtr& hero : Team())
    if (hero->ps < PubData::attackPS) return false;
  PubData::SavePlayerData();
  return true;
}

void PubLevel::RolePsSub(MeRoleEntity&, std::int32_t) {}

void PubLevel::RolePsAdd(MeRoleEntity&, std::int32_t) {}

std::int32_t PubLevel::GetMaxLevel() {
  std::int32_t best = 0;
  if (const auto* roles = Roster())
    for (const RolePtr& hero : *roles) best = std::max(best, hero->mrLevel);
  return best;
}

std::pair<std::int32_t, std::int32_t> PubLevel::GetActiRoleMaxLevel() {
  const auto team = Team();
  if (team.empty()) return {0, 0};
  std::int32_t t = team.front()->mrLevel;
  for (const RolePtr& hero : team) t = std::max(t, hero->mrLevel);
  const std::int32_t band = t / 10 * 10;
  return {t, band == 0 ? 1 : band};
}

std::int32_t PubLevel::GetActiRoleMaxLevel1() { return GetActiRoleMaxLevel().first; }

std::int32_t PubLevel::GetActiRoleMaxPowLevel() {
  const auto team = Team();
  if (team.empty()) return 0;
  auto powLevel = [](const RolePtr& hero) { return hero->mrLevel + hero->mrPowerLevel * kMaxRoleLevel; };
  std::int32_t best = powLevel(team.front());
  for (const RolePtr& hero : team) best = std::max(best, powLevel(hero));
  return best;
}

std::int32_t PubLevel::GetRolePoint(const MeRoleEntity& me) {
  std::int32_t point = -1;
  if (const auto* roles = Roster())
    for (std::size_t i = 0; i < roles->size(); ++i)
      if ((*roles)[i]->mrNO == me.mrNO) point = static_cast<std::int32_t>(i) + 1;
  return point;
}

void PubLevel::ModifyRedPointAttr(const MeRoleEntity& me, std::int32_t rpNum) {
  ModifyRedPointAttr(rpNum, GetRolePoint(me));
}

void PubLevel::ModifyRedPointAttr(std::int32_t rpNum, std::int32_t point) {
  // Without the dot manager (outside the main scene) the count is dropped, as the tree itself
  // drops counts set before it is built.
  RedPointManager* dots = RedPointManager::pd;
  if (!dots) return;
  switch (point) {
    case 1: dots->Role1AddAttr(rpNum); break;
    case 2: dots->Role2AddAttr(rpNum); break;
    case 3: dots->Role3AddAttr(rpNum); break;
    case 4: dots->Role4AddAttr(rpNum); break;
    case 5: dots->Role5AddAttr(rpNum); break;
    case 6: dots->Role6AddAttr(rpNum); break;
    default: break;
  }
}

void PubLevel::CheckRolesPoint() {
  const auto* roles = Roster();
  if (!roles) return;
  for (std::size_t i = 0; i < roles->size(); ++i) {
    const RolePtr& hero = (*roles)[i];
    if (hero->mrDiyCount && hero->mrDiyCount->sumCount > 0)
      ModifyRedPointAttr(1, static_cast<std::int32_t>(i) + 1);
  }
}

}  // namespace state
