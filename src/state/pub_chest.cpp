// Chest making, the chest table, the item inside a chest, the advert chest and the lottery prizes.
#include "state/pub_chest.h"

#include <charconv>
#include <climits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "state/content.h"
#include "state/equip_utils.h"
#include "state/pub_data.h"
#include "state/split.h"

namespace state {
namespace {

// Grade of a gold or gem chest, and the set flag of a shop or lottery chest.
const Utils::WeightList kPaidGrades{{1, 50}, {2, 50}, {3, 30}, {4, 20}, {5, 10}};
// The weights add up to 100, so a set piece comes up 35 times in 100. CreateChest still turns the
// flag off for a level-1 chest.
const Utils::WeightList kSetFlag{{0, 65}, {1, 35}};
// The advert chest's set flag and quality.
const Utils::WeightList kAdvertSetFlag{{0, 75}, {1, 25}};
const Utils::WeightList kAdvertQuality{{1, 50}, {2, 30}, {3, 17}, {4, 3}};

// Payment types as kept in chestype, where 1 is the free chest. CreateChest sets a price for these
// two alone.
constexpr std::int32_t kGoldChest = 2;
constexpr std::int32_t kGemChest = 3;

// A new player has no hero, so the level band is 0; the catalogue starts at level 1, and the chests
// of that player are made, priced and kept as band 1 (a chest of level 0 would cost nothing and
// hold nothing).
std::int32_t ChestBand(std::int32_t band) { return band < 1 ? 1 : band; }

// Creates the table on first use, so callers get a valid reference. It belongs to the player's
// record only once TableToRecordAndSave has run.
ChestTable& Table() {
  if (!PubData::chests) PubData::chests = std::make_shared<ChestTable>();
  return *PubData::chests;
}

// The table is the record's own from its first band on; every removal hands it over again.
void TableToRecordAndSave() {
  if (PubData::playerEntity) PubData::playerEntity->chests = PubData::chests;
  PubData::SavePlayerData();
}

// A chest without a set flag draws from the non-set index, any other value from the set index.
// Gives nullptr when the level or slot is not in the catalogue.
const std::vector<ItemPtr>* Candidates(const ChestEntity& ce) {
  const LevelSlotItems& index = ce.cset == 0 ? PubData::levelNotSetEquipList : PubData::levelSetEquipList;
  auto byLevel = index.find(ChestBand(ce.clevel));
  if (byLevel == index.end()) return nullptr;
  auto bySlot = byLevel->second.find(ce.cpoint);
  return bySlot == byLevel->second.end() ? nullptr : &bySlot->second;
}

// An item already stored under the same key is replaced, not stacked.
void PutInBag(const ItemPtr& item) {
  if (!PubData::EBag) {
    engine::Log::Error("chest: no equipment bag is loaded; the item is lost");
    return;
  }
  PubData::EBag->bagContent.insert_or_assign(PubData::GetItemKey(*item), item);
}

std::optional<std::int64_t> WholeNumber(std::string_view text) {
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text has to be one number: "12x" stops early, an empty text has no digits and a
  // value beyond 64 bits sets ec, so all three give nullopt. A minus sign is accepted, a plus sign
  // is not.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// Limits only the number shown in the window: 3000000000 appears as 2147483647, while the player
// is credited with the full amount.
int WindowCount(std::int64_t amount) { return amount > INT_MAX ? INT_MAX : static_cast<int>(amount); }

}  // namespace

// Each list adds up to 100, so at position 2 grade 3 comes up half the time. The later the
// position, the higher its grades.
Utils::WeightList PubChest::GetChestLevelByPoint(std::int32_t p) {
  switch (p) {
    case 1:
      return {{1, 50}, {2, 50}};
    case 2:
      return {{2, 30}, {3, 50}, {4, 20}};
    case 3:
      return {{3, 40}, {4, 50}, {5, 10}};
    default:
      return {};
  }
}

Utils::WeightList PubChest::GetChestWeightDic2() { return {{1, 65}, {2, 35}}; }
Utils::WeightList PubChest::GetChestWeightDic3() { return {{2, 65}, {3, 35}}; }
Utils::WeightList PubChest::GetChestWeightDic5() { return {{3, 90}, {4, 10}}; }

// The names cross over here: parameter clev is the grade and goes into ce->ctype, while parameter
// ctype is the payment type and goes into ce->chestype. Likewise cpoint is the equipment slot and
// point the shop position.
PubChest::ChestPtr PubChest::CreateChest(std::int32_t clev, std::int32_t level, std::int32_t free, std::int32_t point,
                                         std::int32_t ctype, std::int32_t set) {
  auto ce = std::make_shared<ChestEntity>();
  ce->clevel = ChestBand(level);
  ce->cpoint = Utils::GetRandom(1, 9);
  ce->ctype = clev;
  ce->free = free;
  ce->point = point;
  if (free == 1) {
    ce->chestype = 1;
    ce->freeType = 0;
    switch (point) {
      case 1:
        ce->freetime = 3600;
        break;
      case 2:
        ce->freetime = 7200;
        break;
      case 3:
        ce->freetime = 14400;
        break;
      default:
        break;
    }
  } else {
    ce->chestype = ctype;
    // The price grows with both level and grade: level 40 and grade 3 cost 120 times the base. It
    // uses the corrected ce->clevel, so a player without a hero pays the level-1 price instead of
    // nothing.
    if (ctype == kGoldChest) ce->csaleCount = Content::SALE_SHOP1 * ce->clevel * clev;
    if (ctype == kGemChest) ce->csaleCount = Content::SALE_SHOP2 * ce->clevel * clev;
  }
  ce->cset = ce->clevel == 1 ? 0 : set;
  ce->cimg = GetChestImgByType(clev);
  return ce;
}

// Type 1 makes a free chest, whose grade depends on the shop position; other types share one grade
// list. Grade and set flag are drawn first, then the slot inside CreateChest.
PubChest::ChestPtr PubChest::GetRandomEquip(std::int32_t type, std::int32_t point, std::int32_t maxLevel) {
  const std::int32_t grade = Utils::GetWeightRandom(type == 1 ? GetChestLevelByPoint(point) : kPaidGrades);
  const std::int32_t set = Utils::GetWeightRandom(kSetFlag);
  return CreateChest(grade, maxLevel, type == 1 ? 1 : 0, point, type, set);
}

std::string PubChest::GetChestImgByType(std::int32_t ctype) {
  switch (ctype) {
    case 2:
      return "shop_img_chest_close_m_01";
    case 3:
      return "shop_img_chest_close_m_02";
    case 4:
      return "shop_img_chest_close_m_03";
    case 5:
      return "shop_img_chest_close_m_04";
    default:
      return "shop_img_chest_close_m_00";
  }
}

void PubChest::AddChest2Dic(std::int32_t actiLevel, std::int32_t type, std::int32_t point, const ChestPtr& ce1) {
  if (!ce1) return;
  ChestTable& table = Table();
  const std::int32_t band = ChestBand(actiLevel);
  auto byBand = table.find(band);
  if (byBand == table.end()) {
    table[band][type].insert_or_assign(point, ce1);
    // Saves only when the band is new, since that is when the table may not belong to the record
    // yet. A chest added to an existing band further down changes the table without a save.
    TableToRecordAndSave();
    return;
  }
  ChestPlaces& places = byBand->second[type];
  auto at = places.find(point);
  // An empty entry (a save edited by hand) is a free place.
  if (at == places.end() || !at->second) places.insert_or_assign(point, ce1);
}

// Looks up with find at each step, so asking for a missing chest adds no empty band or type to the
// table.
PubChest::ChestPtr PubChest::GetChestByDic(std::int32_t actiLevel, std::int32_t type, std::int32_t point) {
  if (!PubData::chests) return nullptr;
  const ChestTable& table = *PubData::chests;
  auto byBand = table.find(ChestBand(actiLevel));
  if (byBand == table.end()) return nullptr;
  auto byType = byBand->second.find(type);
  if (byType == byBand->second.end()) return nullptr;
  auto at = byType->second.find(point);
  return at == byType->second.end() ? nullptr : at->second;
}

void PubChest::RemoveChest(std::int32_t level, std::int32_t type, std::int32_t point) {
  if (!PubData::chests) return;
  auto byBand = PubData::chests->find(ChestBand(level));
  if (byBand == PubData::chests->end()) return;
  auto byType = byBand->second.find(type);
  // erase returns 0 when the place was already empty, and then nothing is written.
  if (byType == byBand->second.end() || byType->second.erase(point) == 0) return;
  TableToRecordAndSave();
}

void PubChest::RemoveChest(std::int32_t level, std::int32_t type) {
  if (!PubData::chests) return;
  auto byBand = PubData::chests->find(ChestBand(level));
  if (byBand == PubData::chests->end() || byBand->second.erase(type) == 0) return;
  TableToRecordAndSave();
}

// ctype is the grade here, not the payment type. Grade 4 always gives quality 3, while grade 5
// gives quality 3 in 90 of 100 draws and quality 4 in the other 10.
std::int32_t PubChest::GetItemLevelByChestLev(const ChestEntity& ce) {
  switch (ce.ctype) {
    case 1:
      return 1;
    case 2:
      return Utils::GetWeightRandom(GetChestWeightDic2());
    case 3:
      return Utils::GetWeightRandom(GetChestWeightDic3());
    case 4:
      return 3;
    case 5:
      return Utils::GetWeightRandom(GetChestWeightDic5());
    default:
      return 0;
  }
}

ItemPtr PubChest::CreateChestItem(const ChestEntity& ce) {
  const std::vector<ItemPtr>* list = Candidates(ce);
  // With 20 pieces in the level-120 set list, only the first 14 can be drawn. The cut goes by
  // position alone and relies on InitSetEquips adding the enhanced tier last.
  std::size_t n = list ? list->size() : 0;
  // The six enhanced-tier pieces at the end of the level-120 set list are not in chests.
  if (ce.cset != 0 && ChestBand(ce.clevel) == 120) n = n > 6 ? n - 6 : 0;
  if (n == 0) {
    engine::Log::Error("chest: the catalogue has no " + std::string(ce.cset == 0 ? "non-set" : "set") +
                       " equipment of level " + std::to_string(ce.clevel) + " for slot " + std::to_string(ce.cpoint));
    return nullptr;
  }
  const ItemPtr& base = (*list)[static_cast<std::size_t>(RollDraws::Int(0, static_cast<std::int32_t>(n)))];
  if (!base) return nullptr;
  ItemPtr item = base->clone();
  item->itemCount = 1;
  // The quality has to be in place before the roll below, which is told not to draw one.
  item->itemLevel = GetItemLevelByChestLev(ce);
  if (item->itemType == 1 && item->equipItem) {
    item->itemCode = PubData::CreateEquipCode();
    // Gives the item its own part, as the cloned item still shares the catalogue's and the roll
    // writes into it.
    item->equipItem = item->equipItem->clone();
    EquipUtils::ATF001(*item->equipItem, *item, false);
  }
  return item;
}

ItemPtr PubChest::OpenChest(const ChestEntity& ce) {
  ItemPtr item = CreateChestItem(ce);
  if (!item) return nullptr;
  // Copied first: the chest may be the table's own entry, which the removal lets go.
  const ChestEntity place = ce;
  PutInBag(item);
  PubData::CreateGetItemWin(item);
  PubData::AutoSale();
  RemoveChest(place.clevel, place.chestype, place.point);
  // RemoveChest saves only if it found the chest in the table, so this save makes sure the new
  // item is stored in either case.
  PubData::SavePlayerData();
  return item;
}

// Draws the slot, the set flag and the quality in that order, and leaves the rest to GetReward.
// Neither method calls SavePlayerData itself.
void PubChest::OpenGChest(std::int32_t lev) {
  const std::int32_t slot = Utils::GetRandom(1, 9);
  const std::int32_t set = Utils::GetWeightRandom(kAdvertSetFlag);
  const std::int32_t quality = Utils::GetWeightRandom(kAdvertQuality);
  GetReward(ChestBand(lev), quality, slot, set, 0);
}

void PubChest::GetReward(std::int32_t level, std::int32_t pl, std::int32_t point, std::int32_t set,
                         std::int32_t epower) {
  ItemPtr item = PubData::CreateEquipItem(level, pl, point, set, "", epower);
  if (!item) return;
  PutInBag(item);
  PubData::CreateGetItemWin(item);
}

void PubChest::GetLuckItem(const std::string& v) {
  const std::vector<std::string_view> parts = Split(v, "_");
  // A number is read only when there are at least two parts, so parts[0] is certain to exist once
  // n holds a value.
  const std::optional<std::int64_t> n = parts.size() >= 2 ? WholeNumber(parts[1]) : std::nullopt;
  if (!n) {
    engine::Log::Error("lottery: the prize \"" + v + "\" is not a kind and a whole number");
    return;
  }
  const std::int32_t band = PubData::GetActiRoleMaxLevel().second;
  // The division drops the remainder, so the factor goes up by one every 40 levels: "Gem_10" gives
  // 10 at band 39, 20 at band 40 and 30 at band 80.
  const std::int64_t amount = *n * (band / 40 + 1);
  const std::int32_t set = Utils::GetWeightRandom(kSetFlag);
  const std::string_view kind = parts[0];
  if (kind == "Glod") {
    PubData::CreateCountItem(1, WindowCount(amount));
    PubData::GlodAdd(amount);
  } else if (kind == "Gem") {
    PubData::CreateCountItem(2, WindowCount(amount));
    PubData::GemAdd(amount);
  } else if (kind == "Exp") {
    PubData::CreateCountItem(3, WindowCount(amount));
    const auto& team = PubData::currPlayerData;
    // Without a hero in the team there is nobody to share the experience with.
    if (!team.empty()) {
      // The share is rounded down: 1000 among three heroes gives 333 each, and the last point is
      // dropped. Empty team places count in the divisor but receive nothing.
      const std::int64_t share = amount / static_cast<std::int64_t>(team.size());
      for (const RolePtr& hero : team) {
        if (!hero) continue;
        const std::int64_t needed = hero->mrNextExp;
        hero->mrExp += share;
        // One level at most, which starts again from 0: the rest of a large prize is not carried over.
        if (hero->mrExp >= needed && hero->mrLevel < PubData::kMaxRoleLevel) PubData::RoleUpLevel(*hero);
      }
    }
  } else if (kind == "Chest") {
    // The grade is the unscaled number from the prize text, and one outside 1 to 5 gives nothing.
    // The chest is opened on the spot and never enters the table, so there is no place to clear.
    if (*n >= 1 && *n <= 5) {
      ChestPtr ce = CreateChest(static_cast<std::int32_t>(*n), band, 0, 1, 1, set);
      if (ItemPtr item = CreateChestItem(*ce)) {
        PutInBag(item);
        PubData::CreateGetItemWin(item);
        PubData::AutoSale();
      }
    }
  }
  PubData::SavePlayerData();
}

}  // namespace state
