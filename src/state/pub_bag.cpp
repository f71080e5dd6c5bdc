// Currency with its caps, the equipment bag, the warehouse pages and slots, and the sale of bag items.
#include <algorithm>
#include <string_view>

#include "engine/log.h"
#include "state/pub_data.h"

namespace state {
namespace {

constexpr std::size_t kBagFull = 18;
constexpr std::size_t kPageSlots = 30;
// A page of 24 slots is below kPageSlots, grows to exactly 30 and is then passed over. The limit
// is tested before the six are added, so a page length that is not a multiple of six would end
// above 30.
constexpr int kSlotsPerUnlock = 6;

// Written as a difference so that a huge amount cannot overflow the sum.
bool PassesCap(std::int64_t balance, std::int64_t amount, std::int64_t cap) { return amount > cap - balance; }

// The shortcuts are set whenever a player record is installed; a read record always has its bag,
// its ten pages and no null entries, so only "no record yet" remains to be told apart.
PlayerEntity* Player(std::string_view what) {
  if (!PubData::playerEntity) engine::Log::Error(std::string(what) + ": no player record is loaded");
  return PubData::playerEntity.get();
}

Bag* EquipmentBag(std::string_view what) {
  if (!PubData::EBag) engine::Log::Error(std::string(what) + ": no player record is loaded");
  return PubData::EBag.get();
}

// Null when no record is loaded (logged) or when pageIndex names no page (silent). The result
// points into PubData::IBag, so it is good only while that vector is neither resized nor replaced.
std::vector<ItemPtr>* CurrentPage() {
  if (!PubData::IBag) {
    engine::Log::Error("warehouse: no player record is loaded");
    return nullptr;
  }
  const std::int32_t index = PubData::pageIndex;
  if (index < 0 || static_cast<std::size_t>(index) >= PubData::IBag->size()) return nullptr;
  return &(*PubData::IBag)[static_cast<std::size_t>(index)];
}

bool IsEmptySlot(const ItemPtr& slot) { return slot->itemType == 2; }

ItemPtr NewEmptySlot() {
  auto slot = std::make_shared<Item>();
  slot->itemType = 2;
  return slot;
}

// With a cap of 1000 and a balance of 900, 100 is accepted, since 100 > 100 is false; 101 is
// refused whole, not trimmed to fit. The title is redrawn only after a change.
void AddCurrency(std::int64_t& balance, std::int64_t t, std::int64_t cap, const char* refusal) {
  if (PassesCap(balance, t, cap)) {
    PubData::CreateMessage(refusal, -1);
    return;
  }
  balance += t;
  PubBag::RefTitle();
}

// autos must be on for autog, autob or autoy to count; these cover item levels 1, 2 and 3. Set
// pieces and other levels are not picked.
bool AutoSells(const Item& item, const PlayerEntity& player) {
  if (!player.autos || item.itemType != 1 || !item.equipItem || item.equipItem->isSet != 0) return false;
  switch (item.itemLevel) {
    case 1: return player.autog;
    case 2: return player.autob;
    case 3: return player.autoy;
    default: return false;
  }
}

}  // namespace

void PubBag::GlodAdd(std::int64_t t) {
  if (PlayerEntity* player = Player("gold")) AddCurrency(player->glod, t, PubData::maxGlod, "金币存量已超上限");
}

void PubBag::GemAdd(std::int64_t t) {
  if (PlayerEntity* player = Player("gems")) AddCurrency(player->gem, t, PubData::maxGem, "钻石存量已超上限");
}

void PubBag::GlodSub(std::int64_t t) {
  PlayerEntity* player = Player("gold");
  if (player == nullptr) return;
  player->glod -= t;
  RefTitle();
}

void PubBag::GemSub(std::int64_t t) {
  PlayerEntity* player = Player("gems");
  if (player == nullptr) return;
  player->gem -= t;
  RefTitle();
}

void PubBag::RefTitle() {
  if (initGlodGemHook) initGlodGemHook();
}

// itemCode keeps two unique items of one itemID apart: "sword" with codes 7 and 8 gives "sword_7"
// and "sword_8". Storing and deleting must build the key the same way.
std::string PubBag::GetItemKey(const Item& it) {
  if (it.itemType == 0) return it.itemID.value_or("");
  if (it.itemType == 1) return it.itemID.value_or("") + "_" + std::to_string(it.itemCode);
  return "";
}

bool PubBag::Item2Bag(const Item& it) {
  Bag* bag = EquipmentBag("bag");
  if (bag == nullptr || (it.itemType != 0 && it.itemType != 1)) return true;
  const std::string key = GetItemKey(it);
  auto& content = bag->bagContent;
  if (it.itemType == 0) {
    auto stack = content.find(key);
    if (stack != content.end()) {
      stack->second->itemCount += it.itemCount;
      return true;
    }
  }
  // The bag keeps the clone, not `it` itself. insert_or_assign overwrites an entry that already
  // has this key.
  content.insert_or_assign(key, it.clone());
  return true;
}

bool PubBag::DeleteBagItem(const Item& it) {
  Bag* bag = EquipmentBag("bag");
  return bag != nullptr && bag->bagContent.erase(GetItemKey(it)) == 1;
}

bool PubBag::CheckBagIsFull() {
  Bag* bag = EquipmentBag("bag");
  return bag != nullptr && bag->bagContent.size() >= kBagFull;
}

std::int64_t PubBag::CheckBagItem(const std::string& key) {
  Bag* bag = EquipmentBag("bag");
  if (bag == nullptr) return 0;
  // Compares the itemID, not the map key, so a unique item stored under "sword_7" is found by
  // "sword".
  for (const auto& [bagKey, item] : bag->bagContent)
    if (item->itemID == key) return item->itemCount;
  return 0;
}

bool PubBag::UseItem(const std::string& key, std::int32_t count) {
  // A negative count would pass the comparison below and enlarge the stack.
  if (count < 1) return false;
  Bag* bag = EquipmentBag("bag");
  if (bag == nullptr) return false;
  auto& content = bag->bagContent;
  auto entry = std::find_if(content.begin(), content.end(),
                            [&](const auto& e) { return e.second->itemID == key; });
  if (entry == content.end()) return false;
  Item& item = *entry->second;
  // With 5 pieces, a count of 3 leaves 2, while 6 falls through to the refusal and changes
  // nothing.
  if (count < item.itemCount) {
    item.itemCount -= count;
    return true;
  }
  if (count > item.itemCount) return false;
  content.erase(key);
  return true;
}

bool PubBag::CheckCurrPageBagIsFull() {
  const std::vector<ItemPtr>* page = CurrentPage();
  return page == nullptr || std::none_of(page->begin(), page->end(), IsEmptySlot);
}

bool PubBag::Item2IBag(const Item& it) {
  std::vector<ItemPtr>* page = CurrentPage();
  if (page == nullptr) return false;
  // The stack is looked for on the current page only, so one itemID can have stacks on several
  // pages. Joining a stack needs no empty slot.
  if (it.itemType == 0) {
    auto same = std::find_if(page->begin(), page->end(), [&](const ItemPtr& e) { return e->itemID == it.itemID; });
    if (same != page->end()) {
      (*same)->itemCount += it.itemCount;
      return true;
    }
  }
  if (it.itemType == 0 || it.itemType == 1) AddItem2IBag(*page, it.clone());
  return true;
}

// Stores the pointer itself, not a copy; Item2IBag passes a clone, as the warehouse would
// otherwise share the caller's object.
void PubBag::AddItem2IBag(std::vector<ItemPtr>& items, const ItemPtr& it) {
  auto slot = std::find_if(items.begin(), items.end(), IsEmptySlot);
  if (slot == items.end()) {
    engine::Log::Error("warehouse: no empty slot for " + it->itemID.value_or("an item") + "; it is not stored");
    return;
  }
  *slot = it;
}

bool PubBag::DeleteIBagItem(const Item& it) {
  std::vector<ItemPtr>* page = CurrentPage();
  if (page == nullptr) return false;
  auto last = std::find_if(page->rbegin(), page->rend(), [&](const ItemPtr& e) {
    return e->itemID == it.itemID && e->itemCode == it.itemCode;
  });
  if (last == page->rend()) return false;
  // The search ran from the end, and last.base() points one past the found element, so one more
  // step gives the element itself. On a page A, B, A, empty the second A goes, leaving A, B,
  // empty, empty; the push_back below keeps the slot count.
  page->erase(std::next(last).base());
  page->push_back(NewEmptySlot());
  return true;
}

bool PubBag::OnAddIBagSlot() {
  if (!PubData::IBag) {
    engine::Log::Error("warehouse: no player record is loaded");
    return false;
  }
  constexpr std::size_t kPages = 10;
  const std::size_t pages = std::min(PubData::IBag->size(), kPages);
  for (std::size_t i = 0; i < pages; ++i) {
    auto& page = (*PubData::IBag)[i];
    if (page.size() >= kPageSlots) continue;
    AddIBagSlot(page);
    PubData::CreateMessage("成功增加存储空间", -1);
    return true;
  }
  PubData::CreateMessage("仓库已全部解锁!", -1);
  return false;
}

void PubBag::AddIBagSlot(std::vector<ItemPtr>& items) {
  for (int i = 0; i < kSlotsPerUnlock; ++i) items.push_back(NewEmptySlot());
}

std::pair<std::int32_t, std::int32_t> PubBag::GetIBagCount() {
  std::pair<std::int32_t, std::int32_t> counts{0, 0};
  if (!PubData::IBag) return counts;
  const std::size_t pages = std::min<std::size_t>(PubData::IBag->size(), 10);
  for (std::size_t i = 0; i < pages; ++i) {
    for (const auto& slot : (*PubData::IBag)[i]) {
      ++counts.first;
      if (slot->itemType == 0 || slot->itemType == 1) ++counts.second;
    }
  }
  return counts;
}

std::int64_t PubBag::CalcCurrSelEquipedSale() {
  Bag* bag = EquipmentBag("sale");
  if (bag == nullptr) return 0;
  std::int64_t sum = 0;
  // itemSale is added once per entry, whatever its itemCount.
  for (const auto& [key, item] : bag->bagContent)
    if (item->itemSeled == 1) sum += item->itemSale;
  return sum;
}

void PubBag::ClearCurrSelEquipedSale() {
  Bag* bag = EquipmentBag("sale");
  if (bag == nullptr) return;
  // The keys are collected first because erasing the current entry inside the range loop would
  // invalidate its iterator.
  std::vector<std::string> marked;
  for (const auto& [key, item] : bag->bagContent)
    if (item->itemSeled == 1) marked.push_back(key);
  for (const auto& key : marked) bag->bagContent.erase(key);
}

// Sells only what this run marks, and removes exactly those entries: an item marked by hand in an
// open sell mode is neither taken unpaid nor paid for here, and keeps its mark.
void PubBag::AutoSale() {
  PlayerEntity* player = Player("automatic sale");
  Bag* bag = EquipmentBag("automatic sale");
  if (player == nullptr || bag == nullptr) return;
  if (!player->autog && !player->autob && !player->autoy && !player->autos) return;

  // Holds what either outcome needs: the key to erase on a sale, and the earlier mark to put back
  // when the sale does not happen.
  struct Marked {
    std::string key;
    ItemPtr item;
    std::int32_t previousMark;
  };
  std::vector<Marked> marked;
  std::int64_t sum = 0;
  for (const auto& [key, item] : bag->bagContent) {
    if (!AutoSells(*item, *player)) continue;
    marked.push_back({key, item, item->itemSeled});
    item->itemSeled = 1;
    sum += item->itemSale;
  }

  // The cap is tested before anything is erased, because GlodAdd would refuse the whole sum after
  // the items were gone. Testing sum > 0 keeps the toast away when nothing was found: with a
  // balance already above the cap, even 0 would count as passing it.
  const bool refused = sum > 0 && PassesCap(player->glod, sum, PubData::maxGlod);
  if (sum <= 0 || refused) {
    if (refused) PubData::CreateMessage("金币存量已超上限", -1);
    // Nothing was sold, so nothing stays marked by this run.
    for (const auto& m : marked) m.item->itemSeled = m.previousMark;
    return;
  }
  // The cap test has passed and the balance has not changed since, so GlodAdd accepts the sum for
  // the entries erased here.
  for (const auto& m : marked) bag->bagContent.erase(m.key);
  GlodAdd(sum);
}

}  // namespace state
