// The state service's rules for currency, bag and warehouse; PubData inherits them, so they are called as PubData::Name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/records_item.h"

namespace state {

struct PubBag {
  // ---- Currency (amounts are never negative) ----
  // Adds unless the total would pass the cap; then a toast and no change. A total equal to the
  // cap is accepted.
  static void GlodAdd(std::int64_t t);
  static void GemAdd(std::int64_t t);
  // No balance check: callers check first.
  static void GlodSub(std::int64_t t);
  static void GemSub(std::int64_t t);
  static void RefTitle();

  // ---- Equipment bag PubData::EBag ----
  // itemID for a stackable, itemID + "_" + itemCode for a unique item, "" for anything else.
  static std::string GetItemKey(const Item& it);
  // A stackable joins the stack of its key, anything else of kind 0 or 1 is stored as a copy;
  // no capacity check.
  static bool Item2Bag(const Item& it);
  static bool DeleteBagItem(const Item& it);
  // 18 entries or more.
  static bool CheckBagIsFull();
  // The count of the first entry whose itemID is key, 0 when none.
  static std::int64_t CheckBagItem(const std::string& key);
  // Consumes count pieces of the first entry whose itemID is key; false (no change) when there are
  // fewer or count is below 1. Inside PubData this name hides the record type UseItem.
  static bool UseItem(const std::string& key, std::int32_t count);

  // ---- Warehouse PubData::IBag, page PubData::pageIndex ----
  static bool CheckCurrPageBagIsFull();
  // False only when the page does not exist; the caller checks for room first.
  static bool Item2IBag(const Item& it);
  // it takes the place of the page's first empty slot.
  static void AddItem2IBag(std::vector<ItemPtr>& items, const ItemPtr& it);
  static bool DeleteIBagItem(const Item& it);
  // Six more slots on the first page below 30, with a toast; false once all are unlocked.
  static bool OnAddIBagSlot();
  static void AddIBagSlot(std::vector<ItemPtr>& items);
  // (slots, slots holding an item) over the ten pages.
  static std::pair<std::int32_t, std::int32_t> GetIBagCount();

  // ---- Sale ----
  static std::int64_t CalcCurrSelEquipedSale();
  static void ClearCurrSelEquipedSale();
  static void AutoSale();

  // The title bar's balance redraw (TitlePanel::InitGlodGem), which the title bar installs here;
  // until then RefTitle redraws nothing.
  static inline std::function<void()> initGlodGemHook;
};

}  // namespace state
