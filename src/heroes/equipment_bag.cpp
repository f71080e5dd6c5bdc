// Drawing and sorting the equipment bag.
#include "heroes/equipment_bag.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "state/pub_data.h"

namespace heroes {
namespace {

// The value 99 puts items without an equipment part behind the lower-numbered slots of their own
// level; it never moves them across levels.
int SlotForSort(const state::Item& item) { return item.equipItem ? item.equipItem->itemEquipType : 99; }

}  // namespace

// The null test keeps this a valid ordering for std::stable_sort: two empty entries compare as
// equal, and an empty one never precedes an item. Among items, level 30 in slot 7 precedes level
// 20 in slot 1, because the slot only breaks ties of level.
bool SortsBefore(const state::ItemPtr& a, const state::ItemPtr& b) {
  if (!a || !b) return static_cast<bool>(a) && !b;
  if (a->itemEquipLevel != b->itemEquipLevel) return a->itemEquipLevel > b->itemEquipLevel;
  return SlotForSort(*a) < SlotForSort(*b);
}

void SortEquipmentBag() {
  if (!state::PubData::EBag) return;
  auto& bag = state::PubData::EBag->bagContent;
  // The pairs are copied out first because the bag is emptied before it is refilled; each key
  // stays with its item.
  std::vector<std::pair<std::string, state::ItemPtr>> entries(bag.begin(), bag.end());
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return SortsBefore(a.second, b.second); });
  bag.clear();
  for (auto& [key, item] : entries) bag.insert_or_assign(key, item);
}

void DrawEquipmentBag(engine::GameObject* content, const engine::Template& itemTemplate,
                      const engine::Template& emptyTemplate, int code, int places) {
  if (!content) return;
  state::PubData::ClearItem(content);
  int shown = 0;
  if (state::PubData::EBag) {
    for (const auto& [key, item] : state::PubData::EBag->bagContent) {
      if (!item) continue;
      state::PubData::CreateItem(itemTemplate, content, item, code);
      ++shown;
    }
  }
  // The count goes on from the items drawn: 3 items with 5 places add 2 empty tiles, while 6 items
  // add none and are all still shown.
  for (; shown < places; ++shown) state::PubData::CreateEItem(emptyTemplate, content);
}

}  // namespace heroes
