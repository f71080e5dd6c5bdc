// The item catalogue: the set and level indexes, the code-built token, pets and wings, the look-ups
// and copies of catalogue entries, equipment creation, item codes and the pets' special attributes.
#include "state/pub_catalogue.h"

#include <array>
#include <cstdio>

#include "engine/log.h"
#include "engine/random.h"
#include "state/data_manager.h"
#include "state/equip_utils.h"
#include "state/pub_data.h"

namespace state {
namespace {

// Indexes the loaded catalogue by set and by level and slot, then hands out copies of its entries,
// from plain look-ups to freshly rolled equipment. InitSetEquips has to run before CreateEquipItem
// can draw by level and slot, because those draws read the two indexes it fills in PubData.
// Look-ups return clones that still share the catalogue's equipment part, so the paths that roll
// an item clone that part first and only then call EquipUtils::ATF001. An unknown id or an empty
// draw is logged and comes back as nullptr, which the overloads pass on. The pet table serves
// ARM001::ATF001 alone.
bool Empty(const std::optional<std::string>& text) { return !text || text->empty(); }

// Returns a reference, so the fallback is a static that outlives the call. Otherwise the result
// points into the optional passed in and must not be kept longer than it.
const std::string& Text(const std::optional<std::string>& text) {
  static const std::string kNone;
  return text ? *text : kNone;
}

// The entry's tier, "" when it has no equipment part.
const std::string& PowLev(const Item& item) {
  static const std::string kNone;
  return item.equipItem ? Text(item.equipItem->setPowLev) : kNone;
}

// The index is const, so a missing level or slot gives nullptr and creates no empty list. The
// pointer refers to the list inside the index, not to a copy.
const std::vector<ItemPtr>* FindIn(const LevelSlotItems& index, std::int32_t level, std::int32_t slot) {
  auto byLevel = index.find(level);
  if (byLevel == index.end()) return nullptr;
  auto bySlot = byLevel->second.find(slot);
  if (bySlot == byLevel->second.end()) return nullptr;
  return &bySlot->second;
}

// Walks itemList before itemPowList, so the first wins when an id is in both. The result is the
// catalogue's own entry, which callers must clone before changing. InitItem puts its token, pets
// and wings in other lists, which are not searched here.
ItemPtr FindEntry(const std::string& id) {
  for (const auto* list : {&PubData::itemList, &PubData::itemPowList}) {
    if (!*list) continue;
    for (const auto& entry : **list)
      if (entry->itemID == id) return entry;
  }
  return nullptr;
}

// The item must have an equipment part. The first piece of a set starts its list without a size
// check; later ones join only while IsExtSet finds room.
void AddToSet(const ItemPtr& item) {
  const std::string& setId = Text(item->equipItem->setID);
  auto found = PubData::setEquipList.find(setId);
  if (found == PubData::setEquipList.end())
    PubData::setEquipList.insert_or_assign(setId, std::vector<ItemPtr>{item});
  else if (!PubData::IsExtSet(found->second, *item))
    found->second.push_back(item);
  // Runs even for a piece the full set list turned away, so the level index can hold more pieces
  // of a set than setEquipList does.
  PubData::AddLevelSetDic(item);
}

// Missing levels and slots are created on first use, and pieces are appended without a duplicate
// check, so a list keeps the order of the calls.
void AddToIndex(LevelSlotItems& index, const ItemPtr& item) {
  index[item->itemEquipLevel][item->equipItem->itemEquipType].push_back(item);
}

ItemPtr Refuse(const std::string& why) {
  engine::Log::Error("CreateEquipItem: " + why + "; no item is made");
  return nullptr;
}

// ---- The pets' special attributes ----

struct PetValue {
  // At most one of the two member pointers is set, and it names the field that receives v. Both
  // null marks a quality without a value.
  float EquipItem::*f = nullptr;
  std::int32_t EquipItem::*i = nullptr;
  float v = 0;

  // Assigns instead of adding, so setting the same value twice does not build it up. A
  // whole-number field gets v with its fraction cut off.
  void SetInto(EquipItem& ei) const {
    if (f) ei.*f = v;
    else if (i) ei.*i = static_cast<std::int32_t>(v);
  }
  bool present() const { return f || i; }
};

constexpr PetValue F(float EquipItem::*field, float v) { return {field, nullptr, v}; }
constexpr PetValue I(std::int32_t EquipItem::*field, float v) { return {nullptr, field, v}; }

// By pet PT1..PT13: the value of quality 1, then what qualities 2, 3 and 4 add.
using PetRow = std::array<PetValue, 4>;
// The fields within one row all differ, so a higher quality fills further fields and leaves the
// lower ones' values standing. Rows follow the pet number, PT1 at index 0.
const std::array<PetRow, 13> kPetTable = {{
    {F(&EquipItem::itemEquipBob, 1), F(&EquipItem::itemEquipHit, 5), F(&EquipItem::itemEquipDiffDamage, 1), {}},
    {F(&EquipItem::itemEquipHP, -0.2f), F(&EquipItem::itemEquipBk, -0.2f), F(&EquipItem::itemEquipMBk, -0.2f), {}},
    {F(&EquipItem::itemEquipAk, -0.2f), F(&EquipItem::itemEquipBk, -0.2f), F(&EquipItem::itemEquipAbsorbHp, 1), {}},
    {F(&EquipItem::itemEquipHit, 5), I(&EquipItem::itemEquipMS, 1), F(&EquipItem::itemEquipFullHPN, 1), {}},
    {F(&EquipItem::itemEquipNoBK, 1), F(&EquipItem::itemEquipWMissResHp, 1), F(&EquipItem::itemEquipabsorbHpN, 0.1f),
     {}},
    {F(&EquipItem::itemEquipMBob, 1), F(&EquipItem::itemEquipMHit, 5), F(&EquipItem::itemEquipDiffDamage, 1), {}},
    {F(&EquipItem::itemEquipMAk, -0.2f), F(&EquipItem::itemEquipMBk, -0.2f), F(&EquipItem::itemEquipFMissResHp, 1),
     {}},
    {F(&EquipItem::itemEquipNoMBK, 1), F(&EquipItem::itemEquipFMissResHp, 1), F(&EquipItem::itemEquipDiffMDamage, 1),
     {}},
    {F(&EquipItem::itemEquipMBob, 1), F(&EquipItem::itemEquipAbsorbMHp, 1), F(&EquipItem::itemEquipFullHPN, 1), {}},
    {F(&EquipItem::itemEquipMHit, 5), F(&EquipItem::itemEquipDoubleAttack, 1),
     F(&EquipItem::itemEquipDiffMDamage, 1), {}},
    {F(&EquipItem::itemEquipHP, -0.2f), F(&EquipItem::itemEquipMAk, -0.2f), F(&EquipItem::itemEquipNoMBK, 1), {}},
    {F(&EquipItem::itemEquipAk, -0.2f), F(&EquipItem::itemEquipHit, 5), F(&EquipItem::itemEquipNoBK, 1),
     F(&EquipItem::itemEquipAbsorbHp, 1)},
    {F(&EquipItem::itemEquipMAk, -0.2f), F(&EquipItem::itemEquipMHit, 5), F(&EquipItem::itemEquipNoMBK, 1),
     F(&EquipItem::itemEquipAbsorbMHp, 1)},
}};

// 1..13 for "PT1".."PT13", else 0.
int PetNumber(const std::string& id) {
  // The length limit allows one or two digits, which also keeps n from overflowing.
  if (id.size() < 3 || id.size() > 4 || id.compare(0, 2, "PT") != 0) return 0;
  int n = 0;
  for (std::size_t k = 2; k < id.size(); ++k) {
    if (id[k] < '0' || id[k] > '9') return 0;
    n = n * 10 + (id[k] - '0');
  }
  // "PT13" gives 1, then 1 * 10 + 3 = 13. "PT14" is out of range, and "PT01" is refused for its
  // leading zero although n is 1, so each pet has exactly one spelling.
  return (n >= 1 && n <= 13 && id[2] != '0') ? n : 0;
}

// Entry n - 1 is the name of PTn, so the order has to match the rows of kPetTable.
constexpr std::array<const char*, 13> kPetNames = {"老鼠",     "神龟",     "鳄鱼",     "黑猩猩",   "雪狼",
                                                   "沙漠狼",   "帽子雪人", "嘻哈雪人", "圣诞雪人", "骷髅水手",
                                                   "海盗骷髅", "泰坦",     "圣诞老人"};
constexpr std::array<const char*, 12> kWingNames = {
    "普通的蓝色翅膀", "成型的蓝色翅膀", "完美的蓝色翅膀", "普通的黄色翅膀", "成型的黄色翅膀", "完美的黄色翅膀",
    "普通的红色翅膀", "成型的红色翅膀", "完美的红色翅膀", "传奇的蓝色翅膀", "传奇的黄色翅膀", "传奇的红色翅膀"};

}  // namespace

// ---- Indexes ----

void PubCatalogue::InitSetEquips() {
  // Appends to the indexes without clearing them; running it twice would list each piece twice and
  // shift the draws.
  if (PubData::itemList) {
    for (const auto& item : *PubData::itemList) {
      if (!item->equipItem) continue;
      if (Empty(item->equipItem->setName)) AddLevelNotSetDic(item);
      else AddToSet(item);
    }
  }
  // Enhanced-tier pieces without a set name take part in no draw.
  if (PubData::itemPowList) {
    // Must come after the itemList pass: enhanced-tier pieces then stand at the end of their level
    // and slot lists, where the level-120 draws cut off the last six.
    for (const auto& item : *PubData::itemPowList)
      if (item->equipItem && !Empty(item->equipItem->setName)) AddToSet(item);
  }
  engine::Log::Info("套装数量:" + std::to_string(PubData::setEquipList.size()));
}

// With setType 4, a list of 3 still takes a piece and a list of 4 does not. The size is widened to
// a signed type so that a negative setType is not compared as a huge unsigned number.
bool PubCatalogue::IsExtSet(const std::vector<ItemPtr>& list, const Item& it) {
  const std::int32_t setType = it.equipItem ? it.equipItem->setType : 0;
  return static_cast<std::int64_t>(list.size()) >= setType;
}

void PubCatalogue::AddLevelSetDic(const ItemPtr& item) { AddToIndex(PubData::levelSetEquipList, item); }

void PubCatalogue::AddLevelNotSetDic(const ItemPtr& item) { AddToIndex(PubData::levelNotSetEquipList, item); }

// ---- Code-built entries ----

void PubCatalogue::InitItem() {
  // Every call appends new entries to the three lists, so a second call would double them.
  auto token = std::make_shared<Item>();
  token->itemID = "L001";
  token->itemType = 0;
  token->itemName = "江湖令";
  token->itemLevel = 4;
  token->itemSale = 300000;
  token->itemImagePath = "Bonus_r_5";
  token->itemDesc = "最近江湖盛传的江湖令 , 据说每一块江湖令都拥有巨大的能量 , 能辅助拥有着变得更强";
  PubData::itemsList.push_back(token);

  // Asked once, since all thirteen pets start at pet level 1; ARM001::ATF001 later sets the value
  // again from the pet's own level.
  const std::int64_t firstPetExp = DataManager::GetInstance().AFM001(1);
  for (int n = 1; n <= 13; ++n) {
    auto pet = std::make_shared<Item>();
    pet->itemID = "PT" + std::to_string(n);
    pet->itemImagePath = pet->itemID;
    pet->itemName = kPetNames[n - 1];
    pet->itemType = 1;
    pet->itemLevel = 1;
    pet->itemPType = 1;
    pet->itemPLev = 1;
    pet->itemSale = 50000;
    pet->itemEquipLevel = 1;
    pet->itemExp = 0;
    pet->itemDesc = "";
    pet->itemNextExp = firstPetExp;
    pet->equipItem = std::make_shared<EquipItem>();
    pet->equipItem->itemEquipType = 9;
    PubData::petsList.push_back(pet);
  }

  for (int n = 1; n <= 12; ++n) {
    auto wing = std::make_shared<Item>();
    wing->itemID = "CB" + std::to_string(n);
    wing->itemImagePath = wing->itemID;
    wing->itemName = kWingNames[n - 1];
    wing->itemType = 1;
    wing->itemLevel = 1;
    wing->itemPType = 1;
    wing->itemSale = 100000;
    wing->itemEquipLevel = 1;
    wing->itemDesc = "拥有各种神秘力量的翅膀!";
    wing->equipItem = std::make_shared<EquipItem>();
    wing->equipItem->itemEquipType = 0;
    // Only CB1 gets an attribute here; the parts of the other wings keep their defaults.
    if (n == 1) wing->equipItem->itemEquipHP = 0.1f;
    PubData::cbsList.push_back(wing);
  }
}

// ---- Look-ups and copies ----

ItemPtr PubCatalogue::GetItemByID(const std::string& id) {
  ItemPtr entry = FindEntry(id);
  if (!entry) {
    engine::Log::Warning("no equipment catalogue entry has the id " + id);
    return nullptr;
  }
  return entry->clone();
}

ItemPtr PubCatalogue::GetBaseItemByID(const std::string& id) { return GetItemByID(id); }

template <std::same_as<bool> Flag>
ItemPtr PubCatalogue::GetItemByID(const ItemPtr& it, Flag flag) {
  // Null and non-unique items pass through untouched, without a code or a roll.
  if (!it || it->itemType != 1) return it;
  if (!it->equipItem) {
    engine::Log::Error("the unique item " + Text(it->itemID) + " has no equipment part; it is not rolled");
    return it;
  }
  it->itemCode = CreateEquipCode();
  // The clone has to come before the roll, which writes into the part; without it the roll would
  // change the part shared with the catalogue entry and all its other copies.
  it->equipItem = it->equipItem->clone();
  EquipUtils::ATF001(*it->equipItem, *it, flag);
  return it;
}

template <std::same_as<bool> Flag>
ItemPtr PubCatalogue::GetItemByID(const std::string& id, Flag flag) {
  ItemPtr item = GetItemByID(id);
  if (!item) return nullptr;
  item->itemCount = 1;
  return GetItemByID(item, flag);
}

template <std::same_as<std::int32_t> Level>
ItemPtr PubCatalogue::GetItemByID(const std::string& id, Level level) {
  ItemPtr item = GetItemByID(id);
  if (!item) return nullptr;
  // Set before the roll, which receives the whole item and, with the flag false, does not draw a
  // quality itself.
  item->itemLevel = level;
  item->itemCount = 1;
  return GetItemByID(item, false);
}

// The template bodies are in this source file, so other files can link only to the forms
// instantiated here. Removing one breaks the callers of that form at link time.
template ItemPtr PubCatalogue::GetItemByID<bool>(const ItemPtr& it, bool flag);
template ItemPtr PubCatalogue::GetItemByID<bool>(const std::string& id, bool flag);
template ItemPtr PubCatalogue::GetItemByID<std::int32_t>(const std::string& id, std::int32_t level);

ItemPtr PubCatalogue::GetItemByID(const std::string& id, std::int32_t level, std::int32_t count) {
  ItemPtr item = GetItemByID(id, level);
  if (item) item->itemCount = count;
  return item;
}

// ---- Equipment creation ----

ItemPtr PubCatalogue::CreateEquipItem(std::int32_t level, std::int32_t plev, std::int32_t point, std::int32_t set,
                                      const std::string& eid, std::int32_t epower) {
  // The draws come in the order the steps make them: the candidate position, then the enhanced-tier
  // position (epower 1), then the roll of an eid item, then the creation roll. The candidate
  // position is drawn even when eid or epower decides the base, so the sequence does not depend on
  // which of them is given.
  const std::vector<ItemPtr>* candidates = FindIn(
      set == 0 ? PubData::levelNotSetEquipList : PubData::levelSetEquipList, level, point);
  std::size_t n = candidates ? candidates->size() : 0;
  // The six enhanced-tier pieces at the end of a level-120 set list take no part in the draw.
  if (level == 120 && n > 0 && PowLev(*candidates->back()) != "0") n = n >= 6 ? n - 6 : 0;
  const std::int32_t r = RollDraws::Int(0, static_cast<std::int32_t>(n));

  ItemPtr base;
  // The enhanced-tier position is drawn even when eid is given, although base then goes unused. An
  // empty tier is therefore an error only without an eid.
  if (epower == 1) {
    const auto& pow = PubData::itemPowList;
    if (pow && !pow->empty())
      base = (*pow)[static_cast<std::size_t>(RollDraws::Int(0, static_cast<std::int32_t>(pow->size())))];
    else if (eid.empty())
      return Refuse("the enhanced tier is empty");
  } else if (eid.empty()) {
    // Mended: a level or slot the catalogue lacks, or a list with nothing to draw, used to index
    // past the end of the list.
    if (r < 0 || static_cast<std::size_t>(r) >= n)
      return Refuse("no " + std::string(set == 0 ? "non-set" : "set") + " equipment of level " +
                    std::to_string(level) + " for slot " + std::to_string(point));
    base = (*candidates)[static_cast<std::size_t>(r)];
  }

  ItemPtr item;
  if (!eid.empty()) {
    // Already coded, with its own part and one roll; the creation roll below comes on top.
    ItemPtr made = GetItemByID(eid, plev);
    if (!made) return Refuse("the id " + eid + " is not in the catalogue");
    item = made->clone();
    item->itemLevel = plev;
    item->itemCount = 1;
  } else {
    item = base->clone();
    // An enhanced-tier piece may come from any level, so it takes the requested one here. An eid
    // item keeps the equipment level of its entry.
    item->itemEquipLevel = level;
    item->itemCount = 1;
    item->itemLevel = plev;
  }

  if (item->itemType == 1) {
    if (!item->equipItem) return Refuse("the entry " + Text(item->itemID) + " has no equipment part");
    // For an eid item this replaces the code GetItemByID already gave it.
    item->itemCode = CreateEquipCode();
    item->equipItem = item->equipItem->clone();
    EquipUtils::ATF001(*item->equipItem, *item, false);
  }
  return item;
}

std::shared_ptr<EquipItem> PubCatalogue::CreateEquipItem(const std::string& itemID, std::int32_t level) {
  ItemPtr item = GetItemByID(itemID);
  if (!item) return nullptr;
  if (!item->equipItem) {
    engine::Log::Error("CreateEquipItem: the entry " + itemID + " has no equipment part");
    return nullptr;
  }
  item->itemCount = 1;
  item->itemLevel = level;
  // Only the part is handed back; the item around it exists to carry the quality into the roll and
  // is then dropped. Cloning keeps the roll out of the catalogue's part, and a non-unique entry
  // returns its part unrolled.
  auto part = item->equipItem->clone();
  if (item->itemType == 1) EquipUtils::ATF001(*part, *item, false);
  return part;
}

std::int64_t PubCatalogue::CreateEquipCode() {
  // The GUID's byte form starts with its first three groups in little-endian order, so its first
  // eight bytes read as a little-endian integer are group3 << 48 | group2 << 32 | group1.
  const std::string guid = engine::Guid::NewGuid();
  unsigned long g1 = 0;
  unsigned g2 = 0;
  unsigned g3 = 0;
  if (std::sscanf(guid.c_str(), "%8lx-%4x-%4x", &g1, &g2, &g3) != 3) {
    engine::Log::Error("CreateEquipCode: a GUID of unexpected form: " + guid);
  }
  // A GUID starting 00112233-4455-6677 gives 0x6677445500112233. Bit 63 comes from the third
  // group, so the signed result can be negative.
  const std::uint64_t bits = (static_cast<std::uint64_t>(g3) << 48) | (static_cast<std::uint64_t>(g2) << 32) |
                             static_cast<std::uint64_t>(g1 & 0xffffffffUL);
  return static_cast<std::int64_t>(bits);
}

// ---- Pets ----

void ARM001::ATF001(EquipItem& ei, Item& item) {
  const int pet = PetNumber(Text(item.itemID));
  const std::int32_t q = item.itemLevel;
  // PT12 at quality 3 gets itemEquipAk -0.2, itemEquipHit 5 and itemEquipNoBK 1. PT1 at quality 4
  // gets nothing, as its fourth entry is empty. An unknown id or quality skips the table, but the
  // two steps after it still run.
  if (pet != 0 && q >= 1 && q <= 4) {
    const PetRow& row = kPetTable[static_cast<std::size_t>(pet - 1)];
    // A quality without a value of its own sets nothing at all, not even the lower qualities'.
    if (row[static_cast<std::size_t>(q - 1)].present())
      for (std::int32_t k = 0; k < q; ++k) row[static_cast<std::size_t>(k)].SetInto(ei);
  }
  item.itemNextExp = DataManager::GetInstance().AFM001(item.itemPLev);
  // Comes last so that the score is worked out from the values just set.
  PubData::EquipPowerValCalc(ei);
}

}  // namespace state
