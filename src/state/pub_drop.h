// The state service's rules for what a won map battle brings besides gold and experience: the skill,
// token, pet and equipment drops of an elite or a boss, and the unlock of the next map with its gems.
// PubData inherits them, so they are called as PubData::Name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "state/records_skill.h"
#include "state/utils.h"

namespace state {

// The draw source of the drop rolls: the weighted choices and the uniform draws, on the global
// generator unless a test scripts them.
struct DropDraws {
  static inline std::function<std::int32_t(const Utils::WeightList&)> scriptedWeight;
  static inline std::function<std::int32_t(std::int32_t, std::int32_t)> scriptedInt;
  static std::int32_t Weight(const Utils::WeightList& weights);
  // A whole number in [min, max), as Utils::GetRandom.
  static std::int32_t Int(std::int32_t min, std::int32_t max);
};

struct PubDrop {
  // Drop rank t: the enemy's type, 8 an elite and 9 a boss. Strength value v: 1 or 2.

  // The skill drop: the skill of the enemy number, unlocked for learning when the roll wins and
  // it is not unlocked yet.
  static void GetEnemyDrop(const std::string& enemyNo, std::int32_t t, std::int32_t level);
  // The token roll; AFM004 () grants one token.
  static void AFM004(std::int32_t t, std::int32_t v);
  static void AFM004();
  // The equipment roll: one top-quality piece of the team's level band.
  static void AFM005(std::int32_t t, std::int32_t v);
  // Grants one equipment piece (level, quality, slot, set flag, enhanced flag).
  static void AFM006(std::int32_t level, std::int32_t quality, std::int32_t slot, std::int32_t set,
                     std::int32_t enhanced);
  // The pet roll; AFM006 () grants one pet.
  static void AFM006(std::int32_t t, std::int32_t v);
  static void AFM006();
  // The map unlock after a won map battle (its arguments are not used).
  static void AFM003(std::int32_t t, std::int32_t r, std::int32_t level);
  // The team level reaches the level of the last map launched (the argument is not used).
  static bool IsShowMap(std::int32_t levels);

  // The equipment level of a drop: the team level with its units digit set to 0, and level 1
  // below level 10, since the catalogue has no level 0.
  static std::int32_t DropEquipLevel();

  // ---- Seam to the layer above (not installed: nothing is shown) ----
  // The skill-obtained window of a skill just unlocked by a drop.
  static inline std::function<void(const SkillEntity&)> createGetSkillHook;
};

}  // namespace state
