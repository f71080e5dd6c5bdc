// The state service's rules for the item catalogue and equipment creation; PubData inherits them, so they are called as PubData::Name.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/records_item.h"

namespace state {

struct PubCatalogue {
  // Builds levelNotSetEquipList, levelSetEquipList and setEquipList from itemList and itemPowList.
  static void InitSetEquips();
  // True when the list already holds it.equipItem->setType pieces or more.
  static bool IsExtSet(const std::vector<ItemPtr>& list, const Item& it);
  static void AddLevelSetDic(const ItemPtr& item);
  static void AddLevelNotSetDic(const ItemPtr& item);
  // Appends the rebirth token to itemsList, the pets PT1-PT13 to petsList, the wings CB1-CB12 to
  // cbsList.
  static void InitItem();

  // Item look-ups and copies. An id in neither itemList nor itemPowList gives nullptr (logged).
  // A shallow copy of the entry (it shares the catalogue's equipment part): read values only.
  static ItemPtr GetItemByID(const std::string& id);
  static ItemPtr GetBaseItemByID(const std::string& id);
  // The flag and the level forms below differ only in the type of their second argument, and bool
  // and int convert into each other without a word: each form takes exactly its own type, so a
  // call with any other type does not compile instead of running the other rule.
  //
  // A copy with count 1; a unique one gets a new code, its own equipment part and the creation
  // roll, with the quality drawn too when flag is true.
  template <std::same_as<bool> Flag>
  static ItemPtr GetItemByID(const std::string& id, Flag flag);
  // The same in place on it (which is returned).
  template <std::same_as<bool> Flag>
  static ItemPtr GetItemByID(const ItemPtr& it, Flag flag);
  // A copy of quality level and count 1, rolled without drawing the quality.
  template <std::same_as<std::int32_t> Level>
  static ItemPtr GetItemByID(const std::string& id, Level level);
  static ItemPtr GetItemByID(const std::string& id, std::int32_t level, std::int32_t count);

  // A new owned equipment item of equipment level `level`, quality plev, slot point, set piece or
  // not, from entry eid when it is not empty, an enhanced-tier piece of any level and slot when
  // epower is 1. nullptr (logged) when the catalogue has nothing to draw from: callers treat it
  // as no item.
  static ItemPtr CreateEquipItem(std::int32_t level, std::int32_t plev, std::int32_t point,
                                 std::int32_t set, const std::string& eid, std::int32_t epower);
  // A freshly rolled equipment part of entry itemID at quality level (nullptr for an unknown id).
  static std::shared_ptr<EquipItem> CreateEquipItem(const std::string& itemID, std::int32_t level);
  // A new item code: the first eight bytes of a new GUID's byte form, little-endian.
  static std::int64_t CreateEquipCode();

  // The quality bonus of a main attribute (basVal x a factor drawn for the quality), and the
  // largest one, which only the reforge and temper bars show. Defined with the rolls in
  // equip_utils.cpp.
  static float GetEquipLevelMainAttrVal(float basVal, std::int32_t lev);
  static float GetEquipLevelMaxMainAttrVal(float basVal, std::int32_t lev);
};

// The pets' special attributes.
struct ARM001 {
  // Sets the values of the pet table for item's id and quality into ei (a new pet's own part),
  // then item.itemNextExp for its pet level and ei's power score.
  static void ATF001(EquipItem& ei, Item& item);
};

}  // namespace state
