// Item records: Item with its equipment and use parts EquipItem and UseItem, and ChestEntity.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "state/records_fields.h"

namespace state {

// The equipment part of equipment, pets and wings.
struct EquipItem {
  std::int32_t itemEquipRoleType = 0;
  std::int32_t isSet = 0;
  std::optional<std::string> setID;
  std::int32_t setType = 0;
  std::optional<std::string> setAttr;
  std::optional<std::string> setName;
  std::optional<std::string> setPowLev;
  bool isEquip = false;
  std::int32_t itemRedPower = 0;
  std::int32_t itemPower = 0;
  float itemPowerVal = 0;
  float itemPowerSum = 0;
  std::int32_t itemEquipType = 0;
  float itemEquipHP = 0;
  float itemEquipAk = 0;
  float itemEquipMAk = 0;
  float itemEquipBk = 0;
  float itemEquipMBk = 0;
  float itemEquipBob = 0;
  float itemEquipMBob = 0;
  float itemEquipNoBK = 0;
  float itemEquipNoMBK = 0;
  float itemEquipMiss = 0;
  float itemEquipMMiss = 0;
  float itemEquipHit = 0;
  float itemEquipMHit = 0;
  float itemEquipSubHPN = 0;
  float itemEquipWMissResHp = 0;
  float itemEquipFMissResHp = 0;
  float itemEquipAbsorbHp = 0;
  float itemEquipAbsorbMHp = 0;
  float itemEquipHpnDamage = 0;
  std::int32_t itemEquipMS = 0;
  float itemEquipDoubleAttack = 0;
  float itemEquipHPN = 0;
  float itemEquipHPNAdd = 0;
  float itemEquipSpeed = 0;
  float itemEquipDiffDamage = 0;
  float itemEquipDiffMDamage = 0;
  float itemEquipFullHPN = 0;
  float itemEquipabsorbHpN = 0;
  std::int32_t itemEquipJSHPN = 0;
  float itemEquipExp = 0;
  bool itemEquipNoLevel = false;
  std::int64_t itemResolve = 0;
  std::int64_t itemEquipPCount = 0;
  std::int32_t itemIsPower = 0;
  bool itemIsCheck = false;

  // A member-wise copy; it holds only values and texts, so the copy is independent.
  std::shared_ptr<EquipItem> clone() const { return std::make_shared<EquipItem>(*this); }

  template <class V>
  static void Fields(V& v) {
    using Self = EquipItem;
    STATE_FIELD(itemEquipRoleType);
    STATE_FIELD(isSet);
    STATE_FIELD(setID);
    STATE_FIELD(setType);
    STATE_FIELD(setAttr);
    STATE_FIELD(setName);
    STATE_FIELD(setPowLev);
    STATE_FIELD(isEquip);
    STATE_FIELD(itemRedPower);
    STATE_FIELD(itemPower);
    STATE_FIELD(itemPowerVal);
    STATE_FIELD(itemPowerSum);
    STATE_FIELD(itemEquipType);
    STATE_FIELD(itemEquipHP);
    STATE_FIELD(itemEquipAk);
    STATE_FIELD(itemEquipMAk);
    STATE_FIELD(itemEquipBk);
    STATE_FIELD(itemEquipMBk);
    STATE_FIELD(itemEquipBob);
    STATE_FIELD(itemEquipMBob);
    STATE_FIELD(itemEquipNoBK);
    STATE_FIELD(itemEquipNoMBK);
    STATE_FIELD(itemEquipMiss);
    STATE_FIELD(itemEquipMMiss);
    STATE_FIELD(itemEquipHit);
    STATE_FIELD(itemEquipMHit);
    STATE_FIELD(itemEquipSubHPN);
    STATE_FIELD(itemEquipWMissResHp);
    STATE_FIELD(itemEquipFMissResHp);
    STATE_FIELD(itemEquipAbsorbHp);
    STATE_FIELD(itemEquipAbsorbMHp);
    STATE_FIELD(itemEquipHpnDamage);
    STATE_FIELD(itemEquipMS);
    STATE_FIELD(itemEquipDoubleAttack);
    STATE_FIELD(itemEquipHPN);
    STATE_FIELD(itemEquipHPNAdd);
    STATE_FIELD(itemEquipSpeed);
    STATE_FIELD(itemEquipDiffDamage);
    STATE_FIELD(itemEquipDiffMDamage);
    STATE_FIELD(itemEquipFullHPN);
    STATE_FIELD(itemEquipabsorbHpN);
    STATE_FIELD(itemEquipJSHPN);
    STATE_FIELD(itemEquipExp);
    STATE_FIELD(itemEquipNoLevel);
    STATE_FIELD(itemResolve);
    STATE_FIELD(itemEquipPCount);
    STATE_FIELD(itemIsPower);
    STATE_FIELD(itemIsCheck);
  }
};

struct UseItem;

// An item stack, a unique item, an empty warehouse slot (itemType 2) or a catalogue entry.
// Owned items are held by shared_ptr: the bag, a hero's slot, a bench and the screens' selections
// refer to the one object.
struct Item {
  std::optional<std::string> itemID;
  std::optional<std::string> itemName;
  std::int32_t itemType = 0;
  std::int64_t itemCode = 0;
  std::optional<std::string> itemImagePath;
  std::int64_t itemCount = 0;
  std::int32_t itemLevel = 0;
  std::optional<std::string> itemDesc;
  std::int64_t itemSale = 0;
  bool itemIsUse = false;
  std::shared_ptr<UseItem> useItem;
  bool itemIsEquip = false;
  std::shared_ptr<EquipItem> equipItem;
  std::int32_t itemEquipLevel = 0;
  std::int32_t itemSeled = 0;
  std::int32_t itemPType = 0;
  std::int32_t itemPLev = 0;
  std::int64_t itemExp = 0;
  std::int64_t itemNextExp = 0;

  // A shallow copy: it shares `equipItem` and `useItem` with this item until the caller replaces
  // them (item creation replaces `equipItem` by `equipItem->clone()` before writing into it).
  std::shared_ptr<Item> clone() const { return std::make_shared<Item>(*this); }

  template <class V>
  static void Fields(V& v) {
    using Self = Item;
    STATE_FIELD(itemID);
    STATE_FIELD(itemName);
    STATE_FIELD(itemType);
    STATE_FIELD(itemCode);
    STATE_FIELD(itemImagePath);
    STATE_FIELD(itemCount);
    STATE_FIELD(itemLevel);
    STATE_FIELD(itemDesc);
    STATE_FIELD(itemSale);
    STATE_FIELD(itemIsUse);
    STATE_FIELD(useItem);
    STATE_FIELD(itemIsEquip);
    STATE_FIELD(equipItem);
    STATE_FIELD(itemEquipLevel);
    STATE_FIELD(itemSeled);
    STATE_FIELD(itemPType);
    STATE_FIELD(itemPLev);
    STATE_FIELD(itemExp);
    STATE_FIELD(itemNextExp);
  }
};

using ItemPtr = std::shared_ptr<Item>;

// An Item with a use effect; no rule makes one, but the save form can carry it.
struct UseItem : Item {
  std::optional<std::string> itemUseAttr;
  float itemUseAttrVal = 0;
  std::int32_t itemUseTime = 0;
  float itemUseAttrPer = 0;

  template <class V>
  static void Fields(V& v) {
    Item::Fields(v);
    using Self = UseItem;
    STATE_FIELD(itemUseAttr);
    STATE_FIELD(itemUseAttrVal);
    STATE_FIELD(itemUseTime);
    STATE_FIELD(itemUseAttrPer);
  }
};

// One chest of the chest shop, held by shared_ptr: the chest table and a chest tile share it.
struct ChestEntity {
  std::int32_t ctype = 0;
  std::int32_t cset = 0;
  std::int32_t cpoint = 0;
  std::int32_t clevel = 0;
  std::int32_t chestype = 0;
  std::int32_t csaleCount = 0;
  std::optional<std::string> cimg;
  std::int32_t free = 0;
  std::int32_t freetime = 0;
  std::int32_t freeType = 0;
  std::int32_t point = 0;

  template <class V>
  static void Fields(V& v) {
    using Self = ChestEntity;
    STATE_FIELD(ctype);
    STATE_FIELD(cset);
    STATE_FIELD(cpoint);
    STATE_FIELD(clevel);
    STATE_FIELD(chestype);
    STATE_FIELD(csaleCount);
    STATE_FIELD(cimg);
    STATE_FIELD(free);
    STATE_FIELD(freetime);
    STATE_FIELD(freeType);
    STATE_FIELD(point);
  }
};

}  // namespace state
