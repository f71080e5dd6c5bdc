// Equipping: the nine slots of a hero, what a hero wears of one set, and the equipment
// recalculation that rebuilds the equipment, pet and set layers.
#include "engine/log.h"
#include "state/pub_data.h"

namespace state {
namespace {

// Turns slot type numbers into members of RoleEquiping, and on that basis equips, queries and
// recalculates a hero. EquipActi and EquipUnActi change just the slots of
// PubData::currSelMREntity; the attributes follow when RoleEquipChangeCalc is run for that hero.
// That recalculation empties the layers, adds the worn items, counts set pieces through the shared
// equipSetDic, applies set bonuses and finally has the total computed. A slot type outside 1 to 9
// yields a null pointer, which callers have to handle.
ItemPtr* SlotOf(RoleEquiping& re, std::int32_t type) {
  switch (type) {
    case 1: return &re.headItem;
    case 2: return &re.chestItem;
    case 3: return &re.pantsItem;
    case 4: return &re.sloulderItem;
    case 5: return &re.shieldItem;
    case 6: return &re.swordItem;
    case 7: return &re.glovesItem;
    case 8: return &re.bootsItem;
    case 9: return &re.petItem;
    default: return nullptr;
  }
}

// Casting const away selects the other overload, so the mapping exists once and this one does not
// call itself. The result points to const again, so callers cannot write through it.
const ItemPtr* SlotOf(const RoleEquiping& re, std::int32_t type) {
  return SlotOf(const_cast<RoleEquiping&>(re), type);
}

// The order in which unequipping and the set count walk the slots.
constexpr ItemPtr RoleEquiping::*kSlotsByName[] = {
    &RoleEquiping::bootsItem, &RoleEquiping::chestItem,  &RoleEquiping::glovesItem,
    &RoleEquiping::headItem,  &RoleEquiping::pantsItem,  &RoleEquiping::shieldItem,
    &RoleEquiping::sloulderItem, &RoleEquiping::swordItem,
};

}  // namespace

void PubEquip::EquipActi(const ItemPtr& item) {
  const RolePtr& hero = PubData::currSelMREntity;
  if (!hero || !item) {
    engine::Log::Warning("EquipActi: no selected hero or no item");
    return;
  }
  if (!item->equipItem) {
    engine::Log::Warning("EquipActi: the item has no equipment part");
    return;
  }
  // An unknown slot type leaves the hero unchanged and logs nothing. A replaced item is
  // overwritten, so the caller must fetch it beforehand.
  if (ItemPtr* slot = SlotOf(hero->roleEquiping, item->equipItem->itemEquipType)) *slot = item;
}

void PubEquip::EquipUnActi(const ItemPtr& item) {
  const RolePtr& hero = PubData::currSelMREntity;
  if (!hero || !item) {
    engine::Log::Warning("EquipUnActi: no selected hero or no item");
    return;
  }
  RoleEquiping& re = hero->roleEquiping;
  for (ItemPtr RoleEquiping::*slot : kSlotsByName)
    if (re.*slot && (re.*slot)->itemCode == item->itemCode) (re.*slot).reset();
  // The pet is handled apart because kSlotsByName leaves it out; adding it there would make the
  // set count include pets.
  if (re.petItem && re.petItem->itemCode == item->itemCode) re.petItem.reset();
}

std::pair<bool, ItemPtr> PubEquip::IsActiEquip(const RoleEquiping& re, const Item& item) {
  // An item without an equipment part counts as type 0 and gives (true, nullptr). The flag alone
  // therefore does not prove that something is worn; the pointer does.
  const std::int32_t type = item.equipItem ? item.equipItem->itemEquipType : 0;
  const ItemPtr* slot = SlotOf(re, type);
  if (!slot) return {true, nullptr};
  if (*slot) return {true, *slot};
  return {false, nullptr};
}

bool PubEquip::RoleIsEquip(const RoleEquiping& re) {
  // The pointer is dereferenced unchecked, which holds because SlotOf knows every type from 1 to
  // 9.
  for (std::int32_t type = 1; type <= 9; ++type)
    if (*SlotOf(re, type)) return true;
  return false;
}

std::pair<std::int32_t, std::vector<std::string>> PubEquip::GetEquipingCountBySetID(const RolePtr& mr,
                                                                                      const std::string& setID) {
  if (!mr) return {0, {}};
  std::pair<std::int32_t, std::vector<std::string>> found{0, {}};
  for (ItemPtr RoleEquiping::*slot : kSlotsByName) {
    const ItemPtr& it = mr->roleEquiping.*slot;
    if (!it || !it->equipItem || it->equipItem->isSet <= 0 || it->equipItem->setID != setID) continue;
    ++found.first;
    // A nameless piece adds an empty string, so the number and the list's length stay equal.
    found.second.push_back(it->itemName.value_or(""));
  }
  return found;
}

ItemPtr PubEquip::GetRoleEquipingItemByType(std::int32_t type, const RoleEquiping& req) {
  const ItemPtr* slot = SlotOf(req, type);
  return slot ? *slot : nullptr;
}

void PubEquip::RoleEquipChangeCalc(MeRoleEntity& mr) {
  // The layers are rebuilt from nothing here, so that no caller can add a second copy of the
  // worn items by forgetting to empty them first.
  mr.mrEquipAttr = RoleAttr{};
  mr.mrPetsAttr = RoleAttr{};
  // The set counts are shared by all heroes, so leftovers from the previous calculation would
  // count towards this hero's sets.
  PubData::equipSetDic = {};

  RoleEquiping& re = mr.roleEquiping;
  for (const ItemPtr* item : {&re.headItem, &re.chestItem, &re.glovesItem, &re.bootsItem, &re.pantsItem,
                              &re.shieldItem, &re.sloulderItem, &re.swordItem}) {
    if (!*item) continue;
    PubData::CalcEquip2Attr(mr.mrEquipAttr, *item, mr);
    PubData::EquipSetInfo(*item);
  }
  if (re.petItem) {
    // The pet goes into its own layer, yet it is handed to EquipSetInfo like the other worn items.
    PubData::CalcEquip2Attr(mr.mrPetsAttr, re.petItem, mr);
    PubData::EquipSetInfo(re.petItem);
  }

  // Emptied before the loop, so a hero who no longer wears two pieces of any set keeps no earlier
  // bonus.
  mr.mrSetEquipAttr = RoleAttr{};
  mr.skillPro.clear();
  for (const auto& [setID, count] : PubData::equipSetDic) {
    // A single piece earns nothing; from two on, the count is passed along with the bonus string.
    if (count < 2) continue;
    const auto list = PubData::setEquipList.find(setID);
    if (list == PubData::setEquipList.end() || list->second.empty()) continue;
    // The first listed item speaks for the whole set: its bonus string is used, whichever pieces
    // are worn.
    const ItemPtr& first = list->second.front();
    if (!first->equipItem->setAttr) {
      engine::Log::Warning("RoleEquipChangeCalc: set " + setID + " has no bonus string");
      continue;
    }
    PubData::AddRoleAttr(*first->equipItem->setAttr, count, mr);
  }
  // Must come last, when the equipment, pet and set layers are all rebuilt.
  PubData::CalcRoleAttrs(mr);
}

}  // namespace state
