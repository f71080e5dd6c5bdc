// The hero screen's equipping: equip from the tooltip, unequip, and one-key equip.
#include <vector>

#include "engine/log.h"
#include "heroes/me_roles.h"
#include "state/pub_data.h"

namespace heroes {
namespace {

using engine::GameObject;
using state::Item;
using state::ItemPtr;
using state::PubData;

constexpr const char* kLevelTooLow = "角色等级不足,无法穿戴该装备";
constexpr const char* kNeedsRebirths = "角色需要2次重生后才能穿戴";
constexpr const char* kBagFullUnequip = "无法卸载装备 , 背包空间已满";
constexpr const char* kBagFullOneKey = "背包已满,无法一键装备!";

bool NeedsRebirths(const Item& item, const state::MeRoleEntity& hero) {
  return item.equipItem && item.equipItem->setPowLev == "1" && hero.mrPowerLevel < 2;
}

std::int64_t Score(const ItemPtr& item) { return item && item->equipItem ? item->equipItem->itemEquipPCount : 0; }

bool IsEquipment(const ItemPtr& item) { return item && item->itemType == 1 && item->equipItem; }

// True when the hero wears this very item (by item code) in any slot.
bool Wears(const state::MeRoleEntity& hero, const Item& item) {
  for (int type = 1; type <= 9; ++type)
    if (const ItemPtr worn = PubData::GetRoleEquipingItemByType(type, hero.roleEquiping);
        worn && worn->itemCode == item.itemCode)
      return true;
  return false;
}

void Hide(GameObject* panel) {
  if (panel) panel->SetActive(false);
}

}  // namespace

void MeRoles::OnActiEquip(GameObject* parentPanel) {
  const ItemPtr item = PubData::currSelItem2;
  if (!currMRE || !item || !item->equipItem) return;
  if (!item->equipItem->isEquip) {
    PubData::CreateMessage(kLevelTooLow, 0);
    return;
  }
  if (NeedsRebirths(*item, *currMRE)) {
    PubData::CreateMessage(kNeedsRebirths, -1);
    return;
  }
  GameObject* panel = parentPanel;
  const auto [taken, worn] = PubData::IsActiEquip(currMRE->roleEquiping, *item);
  if (taken) {
    if (PubData::CheckBagIsFull()) {
      PubData::CreateMessage(kBagFullUnequip, 0);
      return;
    }
    // What the hero wears now, not the item a comparison window was opened with.
    if (worn) UnEquip(nullptr, worn);
    if (panel) panel = panel->parent();
  }
  OnActiEquiping(item, panel);
}

bool MeRoles::OnActiEquiping(const ItemPtr& item, GameObject* panel) {
  if (!currMRE || !item || !PubData::EBag) return false;
  const std::string key = PubData::GetItemKey(*item);
  auto& bag = PubData::EBag->bagContent;
  const auto entry = bag.find(key);
  const int type = item->equipItem ? item->equipItem->itemEquipType : 0;
  if (entry == bag.end() || type < 1 || type > 9) return false;
  // The bag's own object is the one that is worn.
  const ItemPtr piece = entry->second ? entry->second : item;
  bag.erase(key);
  // A worn item never carries a sale mark.
  piece->itemSeled = 0;
  PubData::EquipActi(piece);
  PubData::RoleEquipChangeCalc(*currMRE);
  Refresh();
  PubData::SavePlayerData();
  Hide(panel);
  return true;
}

void MeRoles::OnUnActiEquip(GameObject* parentPanel, const ItemPtr& item) { UnEquip(parentPanel, item); }

bool MeRoles::UnEquip(GameObject* panel, const ItemPtr& item) {
  if (!currMRE || !item) return false;
  if (PubData::CheckBagIsFull()) {
    PubData::CreateMessage(kBagFullUnequip, 0);
    return false;
  }
  // An item the hero does not wear (a tooltip left over from another hero) would otherwise be
  // copied into the bag while it stays where it is.
  if (!Wears(*currMRE, *item)) {
    engine::Log::Warning("OnUnActiEquip: " + currMRE->mrName.value_or("the hero") + " does not wear " +
                         item->itemName.value_or("the item"));
    return false;
  }
  PubData::EquipUnActi(item);
  item->itemSeled = 0;
  PubData::Item2Bag(*item);
  if (!panel) return true;
  PubData::RoleEquipChangeCalc(*currMRE);
  Refresh();
  PubData::SavePlayerData();
  Hide(panel);
  return true;
}

void MeRoles::OneKeyActi() {
  if (!currMRE || !PubData::EBag) return;
  if (PubData::CheckBagIsFull()) {
    PubData::CreateMessage(kBagFullOneKey, 0);
    return;
  }
  // The bag as it is now: items taken off during the pass come back into the bag but are not
  // visited.
  std::vector<ItemPtr> snapshot;
  for (const auto& [key, item] : PubData::EBag->bagContent) snapshot.push_back(item);

  // The best wearable piece per slot type, from the flags the bag tiles wrote when drawn.
  for (const ItemPtr& x : snapshot) {
    if (!IsEquipment(x)) continue;
    const int type = x->equipItem->itemEquipType;
    const std::int64_t reference = Score(x);
    ItemPtr pick;
    for (const ItemPtr& y : snapshot) {
      if (!IsEquipment(y) || y->equipItem->itemEquipType != type) continue;
      if (!y->equipItem->isEquip || y->equipItem->itemIsCheck) continue;
      y->equipItem->itemIsCheck = true;
      if (Score(y) >= reference && (!pick || Score(y) >= Score(pick))) pick = y;
    }
    if (!pick) continue;
    for (const ItemPtr& y : snapshot)
      if (IsEquipment(y) && y->equipItem->itemEquipType == type) y->equipItem->itemIsPower = y == pick ? 1 : 0;
  }

  bool any = false;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    const ItemPtr& piece = *it;
    if (!IsEquipment(piece)) continue;
    piece->equipItem->itemIsCheck = false;
    if (piece->equipItem->itemIsPower < 1 || !piece->equipItem->isEquip) continue;
    if (NeedsRebirths(*piece, *currMRE)) continue;
    any = true;
    const auto [taken, worn] = PubData::IsActiEquip(currMRE->roleEquiping, *piece);
    if (!taken) {
      OnActiEquiping(piece, nullptr);
    } else if (worn && Score(worn) < Score(piece)) {
      if (UnEquip(nullptr, worn)) OnActiEquiping(piece, nullptr);
    }
  }
  if (!any) return;
  PubData::RoleEquipChangeCalc(*currMRE);
  Refresh();
  PubData::SavePlayerData();
}

}  // namespace heroes
