// The state service's rules for the chest shop and the lottery prizes; PubData inherits them, so they are called as
// PubData::Name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "state/records_item.h"
#include "state/utils.h"

namespace state {

struct PubChest {
  using ChestPtr = std::shared_ptr<ChestEntity>;

  // ---- Weight tables, (key, weight) in the order the choice walks them ----
  // Grade of a free chest by shop position 1 to 3; empty for any other position.
  static Utils::WeightList GetChestLevelByPoint(std::int32_t p);
  // Item quality of a grade-2, grade-3 and grade-5 chest.
  static Utils::WeightList GetChestWeightDic2();
  static Utils::WeightList GetChestWeightDic3();
  static Utils::WeightList GetChestWeightDic5();

  // ---- Making chests ----
  // A chest of grade clev and equipment level `level`: slot 1 to 8 drawn, free timer by shop
  // position for a free one, else payment type ctype and its price, no set at level 1, the picture
  // of its grade. A level below 1 (no hero yet) makes a level-1 chest.
  static ChestPtr CreateChest(std::int32_t clev, std::int32_t level, std::int32_t free, std::int32_t point,
                              std::int32_t ctype, std::int32_t set);
  // A new random chest for the place (payment type, shop position) of level band maxLevel.
  static ChestPtr GetRandomEquip(std::int32_t type, std::int32_t point, std::int32_t maxLevel);
  // "shop_img_chest_close_m_00" to "_04" for grades 1 to 5, "_00" for any other.
  static std::string GetChestImgByType(std::int32_t ctype);

  // ---- The chest table PubData::chests: level band -> payment type -> shop position ----
  // Band 0 (no hero yet) is kept as band 1 by all four.
  // Stores ce1 when the place is empty; a band made new joins the table to the record and saves.
  static void AddChest2Dic(std::int32_t actiLevel, std::int32_t type, std::int32_t point, const ChestPtr& ce1);
  // The chest at the place, nullptr when there is none.
  static ChestPtr GetChestByDic(std::int32_t actiLevel, std::int32_t type, std::int32_t point);
  // One place, or every place of one payment type of the band; each saves when it removed something.
  static void RemoveChest(std::int32_t level, std::int32_t type, std::int32_t point);
  static void RemoveChest(std::int32_t level, std::int32_t type);

  // ---- Opening ----
  // The item quality for the chest's grade: 1, drawn 1-2, drawn 2-3, 3, drawn 3-4; 0 for any other.
  static std::int32_t GetItemLevelByChestLev(const ChestEntity& ce);
  // The piece of equipment inside: a catalogue piece of the chest's level and slot (set or not),
  // quality by grade, its own code, part and creation roll. nullptr (logged) when the catalogue
  // has no piece for it.
  static ItemPtr CreateChestItem(const ChestEntity& ce);
  // What a purchase and the free-chest answer do once the player may have the chest: its item into
  // the equipment bag under its bag key (no capacity check), the item-obtained window, the
  // automatic sale, the chest out of the table, and the save. Returns the item (nullptr when the
  // catalogue had none; the chest is then kept).
  static ItemPtr OpenChest(const ChestEntity& ce);

  // ---- Grants ----
  // The advert chest: a piece of equipment level lev with drawn slot, set flag and quality.
  static void OpenGChest(std::int32_t lev);
  // A lottery prize "Glod_n", "Gem_n", "Exp_n" or "Chest_n", scaled by the level band, then saves.
  static void GetLuckItem(const std::string& v);
  // The equipment grant of the reward lists: a new piece (CreateEquipItem) into the equipment bag
  // under its bag key without a capacity check, and the item-obtained window.
  static void GetReward(std::int32_t level, std::int32_t pl, std::int32_t point, std::int32_t set, std::int32_t epower);
};

}  // namespace state
