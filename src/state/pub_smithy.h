// The state service's rules for smithy bench storage and enhancement; PubData inherits them, so they are called as PubData::Name.
#pragma once

#include <cstdint>
#include <string>

#include "state/records_item.h"

namespace state {

struct PubSmithy {
  // Bench storage in PubData::modifyItem (the record's `modify`): set replaces the slot's item
  // and creates the bench's map on first use; get gives nullptr for an empty bench or slot without
  // creating anything; remove drops the slot if present. None of them saves: the benches do.
  static void SetMergeItem(const std::string& v, const ItemPtr& item);
  static ItemPtr GetMergeItem(const std::string& v);
  static void RemoveMergeItem(const std::string& key);
  static void SetRestItem(const std::string& v, const ItemPtr& item);
  static ItemPtr GetRestItem(const std::string& v);
  static void RemoveRestItem(const std::string& key);
  static void SetUpLevelItem(const std::string& v, const ItemPtr& item);
  static ItemPtr GetUpLevelItem(const std::string& v);
  static void RemoveUpLevelItem(const std::string& key);
  static void SetPowerItem(const std::string& v, const ItemPtr& item);
  static ItemPtr GetPowerItem(const std::string& v);
  static void RemovePowerItem(const std::string& key);
  static void SetRest2Item(const std::string& v, const ItemPtr& item);
  static ItemPtr GetRest2Item(const std::string& v);
  static void RemoveRest2Item(const std::string& key);
  static void SetOpenItem(const std::string& v, const ItemPtr& item);
  static ItemPtr GetOpenItem(const std::string& v);
  static void RemoveOpenItem(const std::string& key);

  // Sets the dot of the smithy tab that opens at team level 10, 20 ... 60 ("Main.Modifys.m1" to
  // "m6") to rpNum through RedPointManager; any other level does nothing.
  static void EquipModify(std::int32_t level, std::int32_t rpNum);

  // One successful enhancement step: bas 2 for gems, 0 for gold.
  static void EquipPowerSuccess(const ItemPtr& mleft, std::int32_t bas);
  // One failed step: takes the last step's value off the main attribute again (never below 0).
  static void EquipPowerFail(const ItemPtr& mleft);
  // Successful steps with bas 0 until the enhancement level is `level`; the power score is not
  // recomputed.
  static void EquipPowerSuccess2Level(const ItemPtr& mleft, std::int32_t level);
  // The power score itemEquipPCount from the part's values.
  static void EquipPowerValCalc(EquipItem& ei);
};

}  // namespace state
