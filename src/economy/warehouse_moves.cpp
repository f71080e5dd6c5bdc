// The warehouse moves of the bag screen.
#include "economy/warehouse_moves.h"

#include <algorithm>

#include "state/pub_data.h"

namespace economy {
namespace {

using state::PubData;

std::vector<state::ItemPtr>* CurrentPage() {
  if (!PubData::IBag || PubData::pageIndex < 0 || static_cast<std::size_t>(PubData::pageIndex) >= PubData::IBag->size())
    return nullptr;
  return &(*PubData::IBag)[static_cast<std::size_t>(PubData::pageIndex)];
}

bool InBag(const state::ItemPtr& item) {
  if (!item || !PubData::EBag) return false;
  auto& content = PubData::EBag->bagContent;
  auto at = content.find(PubData::GetItemKey(*item));
  return at != content.end() && at->second == item;
}

bool OnCurrentPage(const state::ItemPtr& item) {
  const std::vector<state::ItemPtr>* page = CurrentPage();
  if (!item || !page || (item->itemType != 0 && item->itemType != 1)) return false;
  return std::find(page->begin(), page->end(), item) != page->end();
}

}  // namespace

MoveResult StoreInWarehouse(const state::ItemPtr& item) {
  if (PubData::CheckCurrPageBagIsFull()) return MoveResult::NoRoom;
  if (!InBag(item)) return MoveResult::NotThere;
  // Both sides were checked: the page exists and has an empty slot, the entry is the bag's own.
  const state::ItemPtr keep = item;
  PubData::DeleteBagItem(*keep);
  PubData::Item2IBag(*keep);
  return MoveResult::Moved;
}

MoveResult TakeOutOfWarehouse(const state::ItemPtr& item) {
  if (PubData::CheckBagIsFull()) return MoveResult::NoRoom;
  if (!OnCurrentPage(item)) return MoveResult::NotThere;
  std::vector<state::ItemPtr>& page = *CurrentPage();
  const state::ItemPtr keep = item;
  // This very entry leaves its slot (DeleteIBagItem would take the last one of the same id and code).
  auto at = std::find(page.begin(), page.end(), keep);
  page.erase(at);
  auto empty = std::make_shared<state::Item>();
  empty->itemType = 2;
  page.push_back(empty);
  PubData::Item2Bag(*keep);
  return MoveResult::Moved;
}

}  // namespace economy
