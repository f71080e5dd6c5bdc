// The smithy benches' storage in the player record, the smithy tabs' dots, the enhancement step and
// its undo, and the power score of an equipment part.
#include "state/pub_smithy.h"

#include <cmath>

#include "engine/log.h"
#include "state/equip_utils.h"
#include "state/pub_data.h"
#include "state/red_point_manager.h"

namespace state {
namespace {

// ---- Bench storage ----

void SetOn(const char* bench, const std::string& slot, const ItemPtr& item) {
  if (!PubData::modifyItem) {
    engine::Log::Error(std::string("no player record holds the smithy benches; the item is not put on ") + bench);
    return;
  }
  (*PubData::modifyItem)[bench].insert_or_assign(slot, item);
}

ItemPtr GetFrom(const char* bench, const std::string& slot) {
  if (!PubData::modifyItem) return nullptr;
  auto b = PubData::modifyItem->find(bench);
  if (b == PubData::modifyItem->end()) return nullptr;
  auto s = b->second.find(slot);
  return s == b->second.end() ? nullptr : s->second;
}

void RemoveFrom(const char* bench, const std::string& slot) {
  if (!PubData::modifyItem) return;
  auto b = PubData::modifyItem->find(bench);
  if (b != PubData::modifyItem->end()) b->second.erase(slot);
}

// ---- Enhancement ----

EquipItem* PartOf(const ItemPtr& item, const char* rule) {
  if (!item || !item->equipItem) {
    engine::Log::Error(std::string(rule) + ": no item with an equipment part; nothing is changed");
    return nullptr;
  }
  return item->equipItem.get();
}

// The attribute an enhancement step raises: by slot, and for slots 6 to 8 by physical (1) or magic.
float EquipItem::*MainAttr(const EquipItem& ei) {
  const bool physical = ei.itemEquipRoleType == 1;
  switch (ei.itemEquipType) {
    case 1: return &EquipItem::itemEquipHP;
    case 2:
    case 3: return &EquipItem::itemEquipBk;
    case 4:
    case 5: return &EquipItem::itemEquipMBk;
    case 6: return physical ? &EquipItem::itemEquipAk : &EquipItem::itemEquipMAk;
    case 7: return physical ? &EquipItem::itemEquipHit : &EquipItem::itemEquipMHit;
    case 8: return physical ? &EquipItem::itemEquipMiss : &EquipItem::itemEquipMMiss;
    default: return nullptr;
  }
}

// The percentage of the catalogue value that a step at enhancement level p adds.
std::int32_t StepPercent(std::int32_t p, std::int32_t bas) {
  if (p <= 2) return RollDraws::Int(bas + 3, bas + 6);
  if (p <= 5) return RollDraws::Int(bas + 4, bas + 7);
  if (p <= 8) return RollDraws::Int(bas + 5, bas + 8);
  if (p <= 11) return RollDraws::Int(bas + 6, bas + 9);
  if (p == 12) return 10;
  return 0;
}

// ---- Power score ----

// The whole number that is the ceiling of value x weight, in float as the values are.
std::int64_t Weighted(float value, float weight) {
  const float w = std::ceil(value * weight);
  constexpr float kLimit = 9.0e18f;
  if (std::isnan(w)) return 0;
  if (w >= kLimit) return static_cast<std::int64_t>(kLimit);
  if (w <= -kLimit) return -static_cast<std::int64_t>(kLimit);
  return static_cast<std::int64_t>(w);
}

}  // namespace

void PubSmithy::SetMergeItem(const std::string& v, const ItemPtr& item) { SetOn("merge", v, item); }
ItemPtr PubSmithy::GetMergeItem(const std::string& v) { return GetFrom("merge", v); }
void PubSmithy::RemoveMergeItem(const std::string& key) { RemoveFrom("merge", key); }
void PubSmithy::SetRestItem(const std::string& v, const ItemPtr& item) { SetOn("rest", v, item); }
ItemPtr PubSmithy::GetRestItem(const std::string& v) { return GetFrom("rest", v); }
void PubSmithy::RemoveRestItem(const std::string& key) { RemoveFrom("rest", key); }
void PubSmithy::SetUpLevelItem(const std::string& v, const ItemPtr& item) { SetOn("uplevel", v, item); }
ItemPtr PubSmithy::GetUpLevelItem(const std::string& v) { return GetFrom("uplevel", v); }
void PubSmithy::RemoveUpLevelItem(const std::string& key) { RemoveFrom("uplevel", key); }
void PubSmithy::SetPowerItem(const std::string& v, const ItemPtr& item) { SetOn("power", v, item); }
ItemPtr PubSmithy::GetPowerItem(const std::string& v) { return GetFrom("power", v); }
void PubSmithy::RemovePowerItem(const std::string& key) { RemoveFrom("power", key); }
void PubSmithy::SetRest2Item(const std::string& v, const ItemPtr& item) { SetOn("rest2", v, item); }
ItemPtr PubSmithy::GetRest2Item(const std::string& v) { return GetFrom("rest2", v); }
void PubSmithy::RemoveRest2Item(const std::string& key) { RemoveFrom("rest2", key); }
void PubSmithy::SetOpenItem(const std::string& v, const ItemPtr& item) { SetOn("open", v, item); }
ItemPtr PubSmithy::GetOpenItem(const std::string& v) { return GetFrom("open", v); }
void PubSmithy::RemoveOpenItem(const std::string& key) { RemoveFrom("open", key); }

void PubSmithy::EquipModify(std::int32_t level, std::int32_t rpNum) {
  if (level != 10 && level != 20 && level != 30 && level != 40 && level != 50 && level != 60) return;
  RedPointManager* dots = RedPointManager::pd;
  if (!dots) {
    engine::Log::Warning("no notification-dot manager yet; the smithy tab dot of level " + std::to_string(level) +
                         " is not set");
    return;
  }
  switch (level) {
    case 10: dots->Modify1Add(rpNum); break;
    case 20: dots->Modify2Add(rpNum); break;
    case 30: dots->Modify3Add(rpNum); break;
    case 40: dots->Modify4Add(rpNum); break;
    case 50: dots->Modify5Add(rpNum); break;
    default: dots->Modify6Add(rpNum); break;
  }
}

void PubSmithy::EquipPowerSuccess(const ItemPtr& mleft, std::int32_t bas) {
  if (!PartOf(mleft, "EquipPowerSuccess")) return;
  const ItemPtr base = PubData::GetBaseItemByID(mleft->itemID.value_or(""));
  if (!base || !base->equipItem) {
    engine::Log::Error("EquipPowerSuccess: no catalogue entry for " + mleft->itemID.value_or("") +
                       "; the item is not enhanced");
    return;
  }
  EquipItem& ei = *mleft->equipItem;
  const std::int32_t p = ei.itemPower;
  const std::int32_t a = StepPercent(p, bas);
  float EquipItem::*main = MainAttr(ei);
  if (!main) return;
  float b = static_cast<float>(a) / 100.0f * (*base->equipItem).*main;
  if (b == 0.0f) b = 1.0f;
  ei.*main += b;
  ei.itemPowerVal = b;
  ei.itemPower = p + 1;
  ei.itemPowerSum += b;
}

void PubSmithy::EquipPowerFail(const ItemPtr& mleft) {
  if (!PartOf(mleft, "EquipPowerFail")) return;
  EquipItem& ei = *mleft->equipItem;
  float EquipItem::*main = MainAttr(ei);
  if (!main) return;
  // Changed from a plain subtraction: the main attribute stops at 0. itemPowerVal is kept after a
  // failure, so failures in a row take the same value off again and again and would drive the
  // attribute below 0, where the attribute totals read a negative equipment value as a percentage
  // buff of the hero's total. The enhancement total and level still fall by the whole step.
  const float lowered = ei.*main - ei.itemPowerVal;
  ei.*main = lowered < 0.0f ? 0.0f : lowered;
  ei.itemPowerSum -= ei.itemPowerVal;
  ei.itemPower -= 1;
}

void PubSmithy::EquipPowerSuccess2Level(const ItemPtr& mleft, std::int32_t level) {
  if (!PartOf(mleft, "EquipPowerSuccess2Level")) return;
  // The number of steps is fixed first: a slot without a main attribute never raises itemPower.
  const std::int32_t steps = level - mleft->equipItem->itemPower;
  for (std::int32_t k = 0; k < steps; ++k) EquipPowerSuccess(mleft, 0);
}

void PubSmithy::EquipPowerValCalc(EquipItem& ei) {
  std::int64_t sum = 0;
  sum += Weighted(ei.itemEquipHP, 1);
  for (float v : {ei.itemEquipAk, ei.itemEquipMAk, ei.itemEquipBob, ei.itemEquipMBob, ei.itemEquipNoBK,
                  ei.itemEquipNoMBK, ei.itemEquipHit, ei.itemEquipMHit})
    sum += Weighted(v, 3);
  for (float v : {ei.itemEquipBk, ei.itemEquipMBk, ei.itemEquipMiss, ei.itemEquipMMiss, ei.itemEquipSubHPN,
                  ei.itemEquipWMissResHp, ei.itemEquipFMissResHp})
    sum += Weighted(v, 4);
  for (float v : {ei.itemEquipAbsorbHp, ei.itemEquipAbsorbMHp, ei.itemEquipHPN}) sum += Weighted(v, 5);
  for (float v : {ei.itemEquipHpnDamage, ei.itemEquipHPNAdd, ei.itemEquipDiffDamage, ei.itemEquipDiffMDamage})
    sum += Weighted(v, 6);
  sum += static_cast<std::int64_t>(ei.itemEquipJSHPN) * 6;
  for (float v : {ei.itemEquipSpeed, ei.itemEquipabsorbHpN}) sum += Weighted(v, 8);
  sum += Weighted(ei.itemEquipFullHPN, 9);
  sum += Weighted(ei.itemEquipDoubleAttack, 10);
  sum += static_cast<std::int64_t>(ei.itemEquipMS) * 10;
  ei.itemEquipPCount = sum;
}

}  // namespace state
