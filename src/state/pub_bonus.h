// The state service's rules of the battle bonus: one of ten team boosts that the player's luck may
// grant for one PvE battle, held in every hero's temporary attribute layer. PubData inherits them,
// so they are called as PubData::Name.
#pragma once

#include <cstdint>
#include <string>

namespace state {

struct PubBonus {
  // Number of bonuses; their indexes are 0 to kBonusCount - 1.
  static constexpr std::int32_t kBonusCount = 10;

  // Applies bonus `index` to every hero of the roster and returns its text (empty outside 0 to 9).
  static std::string GetAttackAddAttr(std::int32_t index);
  // Every hero of the roster gets a new temporary layer holding bonus `index` (only the empty
  // layer for an index outside 0 to 9), then a recomputed total. PubData also has the set-bonus
  // AddRoleAttr (setAttr, v, hero); both are named alike in the rules.
  static void AddRoleAttr(std::int32_t index);
};

}  // namespace state
