// The state service's rules for levels, experience, stamina and team level; PubData inherits them, so they are called as PubData::Name.
#pragma once

#include <cstdint>
#include <utility>

#include "state/records_role.h"

namespace state {

struct PubLevel {
  static constexpr std::int32_t kMaxRoleLevel = 120;

  // One level-up: level and unspent points, level layer and level-up window, experience reset,
  // total, and the attribute-point dot of every roster position holding this hero's number.
  // Nothing at level 120 or above.
  static void RoleUpLevel(MeRoleEntity& me);
  // r experience with carry-over across level-ups; what is left at level 120 is dropped.
  static void AddRoleExp(MeRoleEntity& me, std::int64_t r);
  // r experience for the pet me wears; the pet keeps the reached threshold at each pet level-up.
  static void ARM002(MeRoleEntity& me, std::int64_t r);
  // True (after saving) when each of the first four heroes has at least PubData::attackPS stamina.
  static bool CheckRolePS();
  // Stamina hooks that change nothing; no rule calls them.
  static void RolePsSub(MeRoleEntity& mre, std::int32_t t);
  static void RolePsAdd(MeRoleEntity& mre, std::int32_t t);

  // The highest level of all heroes (0 with none).
  static std::int32_t GetMaxLevel();
  // (team level, level band): the highest level among the first four heroes, and that level with
  // its units digit set to 0, or 1 below 10. (0, 0) without player record or heroes.
  static std::pair<std::int32_t, std::int32_t> GetActiRoleMaxLevel();
  static std::int32_t GetActiRoleMaxLevel1();
  // The highest mrLevel + 120 x mrPowerLevel among the first four heroes.
  static std::int32_t GetActiRoleMaxPowLevel();

  // The 1-based roster position of the last hero with me's number, -1 when none.
  static std::int32_t GetRolePoint(const MeRoleEntity& me);
  // The attribute-point dot of me's roster position set to rpNum; nothing outside positions 1 to 6.
  static void ModifyRedPointAttr(const MeRoleEntity& me, std::int32_t rpNum);
  // The attribute-point dot of roster position `point` (1 to 6) set to rpNum.
  static void ModifyRedPointAttr(std::int32_t rpNum, std::int32_t point);
  // Dot 1 for every hero with unspent points; the other dots stay as they are.
  static void CheckRolesPoint();
};

}  // namespace state
