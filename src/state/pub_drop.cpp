// The victory drops of an elite or a boss and the map unlock.
#include "state/pub_drop.h"

#include <algorithm>

#include "engine/log.h"
#include "state/pub_data.h"

namespace state {
namespace {

// Drop ranks: 8 an elite, 9 a boss; every roll tells them apart by the boss.
constexpr std::int32_t kBoss = 9;

// Weight of the drop outcome 2 against "nothing" (outcome 1).
bool Rolls(std::int32_t nothing, std::int32_t drop) {
  return DropDraws::Weight({{1, nothing}, {2, drop}}) == 2;
}

// A rank other than 9 takes the elite factor, so no rank gives a zero weight by itself.
std::int32_t ByRank(std::int32_t t, std::int32_t v, std::int32_t boss, std::int32_t elite) {
  return v * (t == kBoss ? boss : elite);
}

// A full bag refuses every item grant, with its toast.
bool BagRefuses() {
  // The rolling forms reach this only after a won roll, so a lost roll never shows the toast.
  if (!PubData::CheckBagIsFull()) return false;
  PubData::CreateMessage("背包已满!", -1);
  return true;
}

// Call it after the item is in the bag: EBag is part of the player record, so the save then
// includes the new item.
void Granted(const ItemPtr& item) {
  PubData::CreateGetItemWin(item);
  PubData::SavePlayerData();
}

bool Holds(const std::vector<std::string>& list, const std::string& no) {
  return std::find(list.begin(), list.end(), no) != list.end();
}

}  // namespace

std::int32_t DropDraws::Weight(const Utils::WeightList& weights) {
  return scriptedWeight ? scriptedWeight(weights) : Utils::GetWeightRandom(weights);
}

std::int32_t DropDraws::Int(std::int32_t min, std::int32_t max) {
  return scriptedInt ? scriptedInt(min, max) : Utils::GetRandom(min, max);
}

void PubDrop::GetEnemyDrop(const std::string& enemyNo, std::int32_t t, std::int32_t level) {
  // The drop weight shrinks as the level grows while the weight of nothing rises in steps. A boss
  // at level 30 rolls 190 against 300, an elite at level 100 rolls 70 against 1200.
  const std::int32_t x = t == kBoss ? 220 : 170;
  const std::int32_t nothing = level < 35 ? 300 : level < 70 ? 950 : 1200;
  if (!Rolls(nothing, x - level)) return;
  if (!PubData::playerEntity) return;
  const std::string no = DataManager::GetInstance().GetSkillStrByEneNo(enemyNo);
  if (no.empty()) return;
  const SkillEntity* skill = PubData::GetSkill(no, 1);
  if (!skill) return;
  PlayerEntity& p = *PubData::playerEntity;
  // A reference into the record, so the push below unlocks the skill there. A skill already listed
  // ends the method without a second entry or window.
  std::vector<std::string>& list = skill->seType == 1 ? p.actiWSkills : p.actiFSkills;
  if (Holds(list, no)) return;
  list.push_back(no);
  if (createGetSkillHook) createGetSkillHook(*skill);
}

void PubDrop::AFM004(std::int32_t t, std::int32_t v) {
  // With v = 2 a boss weighs 8 and an elite 4, against 1000 for nothing.
  if (Rolls(1000, ByRank(t, v, 4, 2))) AFM004();
}

void PubDrop::AFM004() {
  if (BagRefuses() || !PubData::EBag) return;
  if (PubData::itemsList.empty()) {
    engine::Log::Error("token drop: the catalogue has no token");
    return;
  }
  // The clone keeps the count set below away from the shared catalogue entry.
  ItemPtr token = PubData::itemsList.front()->clone();
  token->itemCount = 1;
  auto& content = PubData::EBag->bagContent;
  const std::string key = token->itemID.value_or("");
  // Tokens stack under their item id: a held count of 3 becomes 4, and an empty pointer under the
  // key is replaced. The window still gets the clone, with count 1.
  if (auto held = content.find(key); held != content.end() && held->second) held->second->itemCount += 1;
  else content.insert_or_assign(key, token);
  Granted(token);
}

void PubDrop::AFM005(std::int32_t t, std::int32_t v) {
  if (!Rolls(500, ByRank(t, v, 5, 3))) return;
  const std::int32_t level = DropEquipLevel();
  // The upper bound is exclusive, so slots 1 to 8 can drop.
  const std::int32_t slot = DropDraws::Int(1, 9);
  // The set flag comes up with weight 20 of 120, one piece in six.
  const std::int32_t set = DropDraws::Weight({{0, 100}, {1, 20}});
  AFM006(level, 4, slot, set, 0);
}

// Integer division drops the units: team level 47 gives 40, and level 7 gives 0, which is raised
// to 1.
std::int32_t PubDrop::DropEquipLevel() { return std::max(PubData::GetActiRoleMaxLevel1() / 10 * 10, 1); }

void PubDrop::AFM006(std::int32_t level, std::int32_t quality, std::int32_t slot, std::int32_t set,
                     std::int32_t enhanced) {
  if (BagRefuses() || !PubData::EBag) return;
  ItemPtr item = PubData::CreateEquipItem(level, quality, slot, set, "", enhanced);
  // No piece made means no bag entry, no window and no save.
  if (!item) return;
  PubData::EBag->bagContent.insert_or_assign(PubData::GetItemKey(*item), item);
  Granted(item);
}

void PubDrop::AFM006(std::int32_t t, std::int32_t v) {
  if (Rolls(600, ByRank(t, v, 5, 3))) AFM006();
}

void PubDrop::AFM006() {
  if (BagRefuses() || !PubData::EBag) return;
  const auto& pets = PubData::petsList;
  // With three pets the draw below is over [0, 1), so index 0 is the one choice; two would leave
  // the range empty.
  if (pets.size() < 3) {
    engine::Log::Error("pet drop: the catalogue holds too few pets");
    return;
  }
  // The last two pets of the catalogue never drop.
  const auto index = DropDraws::Int(0, static_cast<std::int32_t>(pets.size()) - 2);
  ItemPtr pet = pets[static_cast<std::size_t>(index)]->clone();
  pet->itemCount = 1;
  pet->itemLevel = DropDraws::Weight({{1, 800}, {2, 100}, {3, 30}});
  if (pet->itemType == 1) {
    pet->itemCode = PubData::CreateEquipCode();
    // The pet gets its own equipment object before ATF001 receives it, a default one when the
    // catalogue pet has none.
    pet->equipItem = pet->equipItem ? pet->equipItem->clone() : std::make_shared<EquipItem>();
    ARM001::ATF001(*pet->equipItem, *pet);
  }
  PubData::EBag->bagContent.insert_or_assign(PubData::GetItemKey(*pet), pet);
  Granted(pet);
}

void PubDrop::AFM003(std::int32_t /*t*/, std::int32_t /*r*/, std::int32_t /*level*/) {
  if (PubData::attackType != 1 || PubData::boEnemyType < 0 || PubData::boEnemyType > 2) return;
  if (!IsShowMap(0) || !PubData::playerEntity) return;
  std::vector<std::int32_t>& maps = PubData::playerEntity->maps;
  const std::int32_t next = PubData::currMapID + 1;
  // A map already unlocked stops here, so its gems are paid once.
  if (std::find(maps.begin(), maps.end(), next) != maps.end()) return;
  maps.push_back(next);
  PubData::CreateNotice("地图解锁", "恭喜您解锁新的地图!");
  // Map 39 pays 64974 gems; from map 40 on the amount stays at 66640, which is 40 * 1666.
  const std::int64_t gems = next < 40 ? static_cast<std::int64_t>(next) * 1666 : 66640;
  PubData::CreateCountItem(2, static_cast<int>(gems));
  PubData::GemAdd(gems);
}

bool PubDrop::IsShowMap(std::int32_t /*levels*/) { return PubData::GetActiRoleMaxLevel1() >= PubData::currMaxEnemyLevel; }

}  // namespace state
