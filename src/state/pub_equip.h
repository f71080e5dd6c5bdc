// The state service's rules for equipping; PubData inherits them, so they are called as PubData::Name.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "state/records_item.h"
#include "state/records_role.h"

namespace state {

struct PubEquip {
  // The item into the slot of its slot type (1 to 9) on PubData::currSelMREntity, replacing what
  // the slot held. The caller takes it out of the bag and puts a replaced item back.
  static void EquipActi(const ItemPtr& item);
  // Every slot of the selected hero holding an item of the same itemCode emptied. The caller puts
  // the item back into the bag.
  static void EquipUnActi(const ItemPtr& item);
  // Slot types 1 to 9: (true, the worn item) when taken, (false, nullptr) when free; any other
  // slot type: (true, nullptr).
  static std::pair<bool, ItemPtr> IsActiEquip(const RoleEquiping& re, const Item& item);
  // True when any of the nine slots holds an item.
  static bool RoleIsEquip(const RoleEquiping& re);
  // Worn pieces of slots 1 to 8 (never the pet) of that set: their number and their names in the
  // order boots, chest, gloves, head, legs, shield, shoulders, weapon; (0, empty) for no hero.
  static std::pair<std::int32_t, std::vector<std::string>> GetEquipingCountBySetID(const RolePtr& mr,
                                                                                     const std::string& setID);
  // The item of slot type `type`, nullptr for an empty slot or a type outside 1 to 9.
  static ItemPtr GetRoleEquipingItemByType(std::int32_t type, const RoleEquiping& req);
  // Rebuilds mr's equipment, pet and set layers and set skill bonuses from what mr wears, then the
  // total. It empties the equipment and pet layers itself, so callers need not.
  static void RoleEquipChangeCalc(MeRoleEntity& mr);
};

}  // namespace state
