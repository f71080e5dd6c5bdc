// The equipment attribute rolls: the creation roll with its four pools, the re-roll of one
// attribute, the mythic attribute of the consecrate bench and the quality bonus of a main attribute.
#include "state/equip_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "state/pub_data.h"
#include "state/utils.h"

namespace state {
namespace {

// An attribute of an equipment part and the range [lo, hi) of its pool value.
struct PoolAttr {
  float EquipItem::*f = nullptr;
  std::int32_t EquipItem::*i = nullptr;
  std::int32_t lo = 0;
  std::int32_t hi = 0;

  void Add(EquipItem& ei, std::int32_t v) const {
    if (f) ei.*f += static_cast<float>(v);
    else ei.*i += v;
  }
};

constexpr PoolAttr F(float EquipItem::*field, std::int32_t lo = 0, std::int32_t hi = 0) {
  return {field, nullptr, lo, hi};
}
constexpr PoolAttr I(std::int32_t EquipItem::*field, std::int32_t lo, std::int32_t hi) {
  return {nullptr, field, lo, hi};
}

// By code - 1. Basic and premium values depend on the equipment level; their ranges are computed.
constexpr PoolAttr kBasic[5] = {F(&EquipItem::itemEquipAk), F(&EquipItem::itemEquipMAk), F(&EquipItem::itemEquipBk),
                                F(&EquipItem::itemEquipMBk), F(&EquipItem::itemEquipHP)};
constexpr PoolAttr kPremium[8] = {F(&EquipItem::itemEquipHit),  F(&EquipItem::itemEquipMHit),
                                  F(&EquipItem::itemEquipNoBK), F(&EquipItem::itemEquipNoMBK),
                                  F(&EquipItem::itemEquipMiss), F(&EquipItem::itemEquipMMiss),
                                  F(&EquipItem::itemEquipBob),  F(&EquipItem::itemEquipMBob)};
constexpr PoolAttr kSpecial[8] = {
    F(&EquipItem::itemEquipSubHPN, 4, 8),       F(&EquipItem::itemEquipAbsorbHp, 10, 20),
    F(&EquipItem::itemEquipAbsorbMHp, 10, 20),  F(&EquipItem::itemEquipWMissResHp, 10, 20),
    F(&EquipItem::itemEquipFMissResHp, 10, 20), I(&EquipItem::itemEquipMS, 10, 30),
    F(&EquipItem::itemEquipDoubleAttack, 10, 30), F(&EquipItem::itemEquipHpnDamage, 1, 4)};
constexpr PoolAttr kMythic[8] = {
    F(&EquipItem::itemEquipFullHPN, 40, 60),   F(&EquipItem::itemEquipHPN, 1, 5),
    F(&EquipItem::itemEquipabsorbHpN, 3, 9),   F(&EquipItem::itemEquipSpeed, 12, 25),
    F(&EquipItem::itemEquipHPNAdd, 1, 5),      F(&EquipItem::itemEquipDiffDamage, 10, 20),
    F(&EquipItem::itemEquipDiffMDamage, 10, 20), I(&EquipItem::itemEquipJSHPN, 1, 6)};

// The main attributes of a slot, in the order their bonuses are drawn.
std::vector<float EquipItem::*> MainAttrs(std::int32_t slot) {
  switch (slot) {
    case 1: return {&EquipItem::itemEquipHP};
    case 2:
    case 3: return {&EquipItem::itemEquipBk};
    case 4:
    case 5: return {&EquipItem::itemEquipMBk};
    case 6: return {&EquipItem::itemEquipAk, &EquipItem::itemEquipMAk};
    case 7: return {&EquipItem::itemEquipHit, &EquipItem::itemEquipMHit};
    case 8: return {&EquipItem::itemEquipMiss, &EquipItem::itemEquipMMiss};
    default: return {};
  }
}

bool IsMain(std::int32_t slot, float EquipItem::*field) {
  const auto mains = MainAttrs(slot);
  return std::find(mains.begin(), mains.end(), field) != mains.end();
}

// Basic value range [3L, whole part of 7.2 x L).
std::int32_t BasicLow(std::int32_t level) { return 3 * level; }
std::int32_t BasicHigh(std::int32_t level) { return static_cast<std::int32_t>(7.2 * level); }
// Premium value bound k: 5 at level 1, else half the level.
std::int32_t PremiumBound(std::int32_t level) { return level == 1 ? 5 : level / 2; }

struct QualityFactor {
  float lo, hi, max;
};

const QualityFactor* FactorOf(std::int32_t lev) {
  static constexpr QualityFactor kFactors[4] = {
      {0.05f, 0.10f, 0.08f}, {0.05f, 0.10f, 0.10f}, {0.07f, 0.15f, 0.15f}, {0.10f, 0.20f, 0.20f}};
  return lev >= 1 && lev <= 4 ? &kFactors[lev - 1] : nullptr;
}

struct PoolCounts {
  std::int32_t basicMin, basicMax, premiumMin, premiumMax, special, mythic;
};

// [min, max] draws of each pool by quality.
PoolCounts CountsOf(std::int32_t lev) {
  switch (lev) {
    case 1: return {1, 1, 0, 0, 0, 0};
    case 2: return {1, 2, 1, 1, 0, 0};
    case 3: return {2, 3, 1, 2, 1, 0};
    case 4: return {3, 4, 2, 3, 1, 1};
    default: return {0, 0, 0, 0, 0, 0};
  }
}

// A count from [min, max]; a fixed count draws nothing.
std::int32_t DrawCount(std::int32_t min, std::int32_t max) {
  return min == max ? min : RollDraws::Int(min, max + 1);
}

// Whole part towards zero, kept as a float.
float Whole(float v) { return std::trunc(v); }

// A re-rolled main attribute never goes below 0: after enhancement failures itemPowerSum can be
// negative, and a negative main attribute would count as a percentage buff in the totals.
float AtLeastZero(float v) { return v < 0.0f ? 0.0f : v; }

}  // namespace

// ---- Draws ----

std::int32_t RollDraws::Int(std::int32_t min, std::int32_t max) {
  // An empty range draws nothing from the generator either.
  if (scriptedInt && min != max) return scriptedInt(min, max);
  return Utils::GetRandom(min, max);
}

float RollDraws::Float(float min, float max) {
  if (scriptedFloat) return scriptedFloat(min, max);
  return Utils::GetRandom(min, max);
}

// ---- Pools ----

const std::array<std::int32_t, 5> EquipUtils::l1 = {1, 2, 3, 4, 5};
const std::array<std::int32_t, 8> EquipUtils::l2 = {1, 2, 3, 4, 5, 6, 7, 8};
const std::array<std::int32_t, 8> EquipUtils::l3 = {1, 2, 3, 4, 5, 6, 7, 8};
const std::array<std::int32_t, 8> EquipUtils::l4 = {1, 2, 3, 4, 5, 6, 7, 8};

std::int32_t EquipUtils::GetLevel() {
  const std::int32_t r = RollDraws::Int(1, 1001);
  if (r <= 500) return 1;
  if (r <= 870) return 2;
  if (r <= 970) return 3;
  return 4;
}

void EquipUtils::GetAttrByLevel(std::vector<std::int32_t>& res, std::span<const std::int32_t> l, std::int32_t i) {
  // More codes than the pool holds could never be found.
  const auto wanted = std::min<std::size_t>(static_cast<std::size_t>(std::max(i, 0)), l.size());
  std::vector<std::int32_t> drawn;
  while (drawn.size() < wanted) {
    const std::int32_t code = l[static_cast<std::size_t>(RollDraws::Int(0, static_cast<std::int32_t>(l.size())))];
    if (std::find(drawn.begin(), drawn.end(), code) == drawn.end()) drawn.push_back(code);
  }
  res.insert(res.end(), drawn.begin(), drawn.end());
}

void EquipUtils::ATF001(EquipItem& ei, Item& item, bool flag) {
  if (flag) item.itemLevel = GetLevel();
  const std::int32_t lev = item.itemLevel;
  const PoolCounts counts = CountsOf(lev);

  // Each pool's count is drawn just before that pool's codes: basic, premium, special, mythic.
  std::vector<std::int32_t> basic, premium, special, mythic;
  GetAttrByLevel(basic, l1, DrawCount(counts.basicMin, counts.basicMax));
  GetAttrByLevel(premium, l2, DrawCount(counts.premiumMin, counts.premiumMax));
  GetAttrByLevel(special, l3, counts.special);
  GetAttrByLevel(mythic, l4, counts.mythic);

  // The bonus is taken from the catalogue value, before the pool values are added.
  SetAttrToItem(ei, lev);
  AddAttrToEquip1(basic, ei, item);
  AddAttrToEquip2(premium, ei, item);
  AddAttrToEquip3(special, ei);
  AddAttrToEquip4(mythic, ei);
  PubData::EquipPowerValCalc(ei);
}

void EquipUtils::SetAttrToItem(EquipItem& ei, std::int32_t lev) {
  // Gloves and boots (slots 7 and 8) add the bonus as an exact decimal sum, the other slots in
  // float; after the truncation the two differ only where a float sum rounds onto a whole number.
  const bool decimal = ei.itemEquipType == 7 || ei.itemEquipType == 8;
  for (float EquipItem::*x : MainAttrs(ei.itemEquipType)) {
    const float bonus = PubData::GetEquipLevelMainAttrVal(ei.*x, lev);
    ei.*x = Whole(decimal ? PubData::FloatAdd(ei.*x, bonus) : ei.*x + bonus);
  }
}

void EquipUtils::AddAttrToEquip1(const std::vector<std::int32_t>& codes, EquipItem& ei, const Item& item) {
  const std::int32_t level = item.itemEquipLevel;
  for (std::int32_t code : codes) {
    if (code < 1 || code > 5) continue;
    float EquipItem::*x = kBasic[code - 1].f;
    const std::int32_t v = RollDraws::Int(BasicLow(level), BasicHigh(level));
    ei.*x = static_cast<float>(PubData::FloatAdd2Int(ei.*x, static_cast<float>(v)));
  }
}

void EquipUtils::AddAttrToEquip2(const std::vector<std::int32_t>& codes, EquipItem& ei, const Item& item) {
  const std::int32_t k = PremiumBound(item.itemEquipLevel);
  for (std::int32_t code : codes) {
    if (code < 1 || code > 8) continue;
    kPremium[code - 1].Add(ei, RollDraws::Int(0, k));
  }
}

void EquipUtils::AddAttrToEquip3(const std::vector<std::int32_t>& codes, EquipItem& ei) {
  for (std::int32_t code : codes) {
    if (code < 1 || code > 8) continue;
    const PoolAttr& a = kSpecial[code - 1];
    a.Add(ei, RollDraws::Int(a.lo, a.hi));
  }
}

void EquipUtils::AddAttrToEquip4(const std::vector<std::int32_t>& codes, EquipItem& ei) {
  for (std::int32_t code : codes) {
    if (code < 1 || code > 8) continue;
    const PoolAttr& a = kMythic[code - 1];
    a.Add(ei, RollDraws::Int(a.lo, a.hi));
  }
}

void EquipUtils::RedEquipAddAttr(EquipItem& ei) {
  const std::int32_t code = l4[static_cast<std::size_t>(RollDraws::Int(0, static_cast<std::int32_t>(l4.size())))];
  AddAttrToEquip4({code}, ei);
}

float EquipUtils::AttrMaxVal(std::int32_t equipLevel, float xs) {
  const float top = static_cast<float>(6 * equipLevel) * xs;
  return static_cast<float>(RollDraws::Int(3 * equipLevel, static_cast<std::int32_t>(top)));
}

void EquipUtils::SetLevelAttrToItem(const EquipItem& bei, EquipItem& ei, std::int32_t lev, std::int32_t equipType,
                                    const std::string& attr, std::int32_t equipLevel) {
  enum class Kind { Basic, MainPremium, Premium };
  struct Code {
    const char* name;
    float EquipItem::*x;
    Kind kind;
  };
  static constexpr Code kCodes[] = {
      {"hp", &EquipItem::itemEquipHP, Kind::Basic},          {"ak", &EquipItem::itemEquipAk, Kind::Basic},
      {"mak", &EquipItem::itemEquipMAk, Kind::Basic},        {"bk", &EquipItem::itemEquipBk, Kind::Basic},
      {"mbk", &EquipItem::itemEquipMBk, Kind::Basic},        {"hit", &EquipItem::itemEquipHit, Kind::MainPremium},
      {"mhit", &EquipItem::itemEquipMHit, Kind::MainPremium}, {"miss", &EquipItem::itemEquipMiss, Kind::MainPremium},
      {"mmiss", &EquipItem::itemEquipMMiss, Kind::MainPremium}, {"bob", &EquipItem::itemEquipBob, Kind::Premium},
      {"mbob", &EquipItem::itemEquipMBob, Kind::Premium},    {"nobk", &EquipItem::itemEquipNoBK, Kind::Premium},
      {"nombk", &EquipItem::itemEquipNoMBK, Kind::Premium}};
  const Code* code = nullptr;
  for (const Code& c : kCodes)
    if (attr == c.name) code = &c;
  if (!code) return;

  float EquipItem::*x = code->x;
  const bool main = IsMain(equipType, x);
  // A main attribute starts again from the catalogue value with a fresh quality bonus (drawn
  // before the new pool value).
  if (main) ei.*x = Whole(bei.*x + PubData::GetEquipLevelMainAttrVal(bei.*x, lev));

  const std::int32_t k = PremiumBound(equipLevel);
  switch (code->kind) {
    case Kind::Basic: {
      const std::int32_t v = RollDraws::Int(BasicLow(equipLevel), BasicHigh(equipLevel));
      ei.*x = main ? AtLeastZero(static_cast<float>(PubData::FloatAdd2Int(ei.*x, static_cast<float>(v))) +
                                 ei.itemPowerSum)
                   : static_cast<float>(v);
      break;
    }
    case Kind::MainPremium: {
      const std::int32_t v = RollDraws::Int(1, k);
      if (!main) {
        ei.*x = static_cast<float>(v);
      } else if (x == &EquipItem::itemEquipHit) {
        // Hit takes the enhancement total inside the ceiling, the other three after it.
        ei.*x = AtLeastZero(static_cast<float>(PubData::FloatAdd2Int(ei.*x + ei.itemPowerSum, static_cast<float>(v))));
      } else {
        ei.*x = AtLeastZero(static_cast<float>(PubData::FloatAdd2Int(ei.*x, static_cast<float>(v))) +
                            ei.itemPowerSum);
      }
      break;
    }
    case Kind::Premium:
      ei.*x = static_cast<float>(RollDraws::Int(1, k));
      break;
  }
}

// ---- Quality bonus of a main attribute ----

float PubCatalogue::GetEquipLevelMainAttrVal(float basVal, std::int32_t lev) {
  const QualityFactor* q = FactorOf(lev);
  if (!q) return 0.0f;
  return basVal * RollDraws::Float(q->lo, q->hi);
}

float PubCatalogue::GetEquipLevelMaxMainAttrVal(float basVal, std::int32_t lev) {
  const QualityFactor* q = FactorOf(lev);
  return q ? basVal * q->max : 0.0f;
}

}  // namespace state
