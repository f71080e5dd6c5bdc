// Hero attribute totals: the decimal sums, the layer sums and their pairing, one worn item's
// contribution, set bonus strings, pet growth per pet level, and the battle figures' sorting order.
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "state/data_manager.h"
#include "state/decimal.h"
#include "state/pub_data.h"
#include "state/split.h"

namespace state {
namespace {

// Rounds up, towards positive infinity: 2.1 gives 3 and -2.5 gives -2. The range is checked on the
// rounded float before the cast, because converting an out-of-range float to an integer is
// undefined in C++.
std::int32_t CeilToInt(float v, std::string_view what) {
  const float c = std::ceil(v);
  // 2^31 is the first float beyond the int range; every float below it converts.
  if (c >= 0x1p31f) {
    engine::Log::Warning(std::string(what) + ": result beyond the int range; saturated");
    return std::numeric_limits<std::int32_t>::max();
  }
  // The test is strict because -2^31 is itself a valid int and converts exactly.
  if (c < -0x1p31f) {
    engine::Log::Warning(std::string(what) + ": result beyond the int range; saturated");
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(c);
}

// Adds in double, which holds every 32-bit integer exactly, so the comparison with the limits is
// exact. The final cast cuts the sum towards zero: 3 plus 2.9 gives 5. A caller that wants the
// addend cut instead must do so first, as scaledInt in AddRoleAttr does.
std::int32_t AddInt(std::int32_t base, double add, std::string_view what) {
  const double sum = static_cast<double>(base) + add;
  if (sum > std::numeric_limits<std::int32_t>::max()) {
    engine::Log::Warning(std::string(what) + ": beyond the int range; saturated");
    return std::numeric_limits<std::int32_t>::max();
  }
  if (sum < std::numeric_limits<std::int32_t>::min()) {
    engine::Log::Warning(std::string(what) + ": beyond the int range; saturated");
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(sum);
}

// The set layer takes plain float products, which a save edited to huge values can push to
// infinity; a non-finite layer value would poison every later total and the save file.
float Finite(float v, std::string_view what) {
  if (std::isfinite(v)) return v;
  engine::Log::Warning(std::string(what) + ": non-finite value; saturated");
  // Not-a-number has no direction to saturate in, so it becomes 0. It can arise here when an
  // infinite factor meets a level value of 0.
  if (std::isnan(v)) return 0.0f;
  return Decimal::Max(v < 0).ToFloat();
}

// Visitor for RoleAttr::Fields: called with a pointer to member, it picks the float or the integer
// sum by the member's type and writes the result to the same member of out. A field that Fields
// does not pass on is not summed.
struct LayerSum {
  const RoleAttr& a;
  const RoleAttr& b;
  RoleAttr& out;
  void operator()(std::string_view, float RoleAttr::*m) const { out.*m = PubData::FloatAdd(a.*m, b.*m); }
  void operator()(std::string_view, std::int32_t RoleAttr::*m) const {
    // raID is not an amount to add; the result keeps the value a new RoleAttr has.
    if (m == &RoleAttr::raID) return;
    out.*m = PubData::FloatAdd2Int(static_cast<float>(a.*m), static_cast<float>(b.*m));
  }
};

// Strips the blanks first and then a single plus sign, since std::from_chars does not accept a
// leading plus. Blanks after the sign stay, so "+ 5" fails to parse while " +5 " gives 5.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  return s;
}

// True only if the whole trimmed text is one number: "12x" fails, and so does "1.5" read into an
// integer. On failure out may already hold the part that was read, so callers must drop it.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
  text = Trim(text);
  if (text.empty()) return false;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// One gain of a pet level-up: a float or an int value of the pet's equipment part.
struct PetGain {
  // Just one of the two pointers is set in a table row; ARM003 tests value first and otherwise
  // follows whole without a check.
  float EquipItem::*value = nullptr;
  std::int32_t EquipItem::*whole = nullptr;
  float gain = 0;
};

struct PetGrowth {
  const char* id;
  std::vector<PetGain> byQuality;  // column q - 1 is what quality q adds to the lower ones
};

const std::vector<PetGrowth>& PetGrowthTable() {
  using E = EquipItem;
  auto f = [](float E::*m, float g) { return PetGain{m, nullptr, g}; };
  auto i = [](std::int32_t E::*m, float g) { return PetGain{nullptr, m, g}; };
  // The gains of -0.2 fit CalcEquip2Attr, which reads a negative value as a percentage: a part at
  // -5 goes to -5.2, so 5 percent becomes 5.2. On a part holding a positive flat value the same
  // gain would lower it.
  static const std::vector<PetGrowth> table = {
      {"PT1", {f(&E::itemEquipBob, 1), f(&E::itemEquipHit, 5), f(&E::itemEquipDiffDamage, 1)}},
      {"PT2", {f(&E::itemEquipHP, -0.2f), f(&E::itemEquipBk, -0.2f), f(&E::itemEquipMBk, -0.2f)}},
      {"PT3", {f(&E::itemEquipAk, -0.2f), f(&E::itemEquipBk, -0.2f), f(&E::itemEquipAbsorbHp, 1)}},
      {"PT4", {f(&E::itemEquipHit, 5), i(&E::itemEquipMS, 1), f(&E::itemEquipFullHPN, 1)}},
      {"PT5", {f(&E::itemEquipNoBK, 1), f(&E::itemEquipWMissResHp, 1), f(&E::itemEquipabsorbHpN, 0.1f)}},
      {"PT6", {f(&E::itemEquipMBob, 1), f(&E::itemEquipMHit, 5), f(&E::itemEquipDiffDamage, 1)}},
      {"PT7", {f(&E::itemEquipMAk, -0.2f), f(&E::itemEquipMBk, -0.2f), f(&E::itemEquipFMissResHp, 1)}},
      {"PT8", {f(&E::itemEquipNoMBK, 1), f(&E::itemEquipFMissResHp, 1), f(&E::itemEquipDiffMDamage, 1)}},
      {"PT9", {f(&E::itemEquipMBob, 1), f(&E::itemEquipAbsorbMHp, 1), f(&E::itemEquipFullHPN, 1)}},
      {"PT10", {f(&E::itemEquipMHit, 5), f(&E::itemEquipDoubleAttack, 1), f(&E::itemEquipDiffMDamage, 1)}},
      {"PT11", {f(&E::itemEquipHP, -0.2f), f(&E::itemEquipMAk, -0.2f), f(&E::itemEquipNoMBK, 1)}},
      {"PT12",
       {f(&E::itemEquipAk, -0.2f), f(&E::itemEquipHit, 5), f(&E::itemEquipNoBK, 1), f(&E::itemEquipAbsorbHp, 1)}},
      {"PT13",
       {f(&E::itemEquipMAk, -0.2f), f(&E::itemEquipMHit, 5), f(&E::itemEquipNoMBK, 1),
        f(&E::itemEquipAbsorbMHp, 1)}},
  };
  return table;
}

// Prefers the tables set in PubData::dm and falls back to the shared instance when none are set.
DataManager& Tables() { return PubData::dm ? *PubData::dm : DataManager::GetInstance(); }

}  // namespace

// Adds in decimal so that binary fractions leave no residue: 0.1 and 0.2 give the float nearest
// 0.3. The price is the 7-digit rounding of each input: 12345678 enters the sum as 12345680.
float PubAttr::FloatAdd(float a, float b) { return (Decimal::FromFloat(a) + Decimal::FromFloat(b)).ToFloat(); }

float PubAttr::FloatSub(float a, float b) { return (Decimal::FromFloat(a) - Decimal::FromFloat(b)).ToFloat(); }

// The sum is rounded up, so even a small fraction costs or gives a whole unit: 3 and 0.1 make 4,
// and adding 0.1 again makes 5. Adding fractions one by one therefore differs from adding their
// total.
std::int32_t PubAttr::FloatAdd2Int(float a, float b) { return CeilToInt(FloatAdd(a, b), "FloatAdd2Int"); }

// Also rounds up, so subtracting less than one from a whole number changes nothing: 5 minus 0.5 is
// 4.5, which becomes 5.
std::int32_t PubAttr::FloatSub2Int(float a, float b) { return CeilToInt(FloatSub(a, b), "FloatSub2Int"); }

RoleAttr PubAttr::AFM007(const RoleAttr& a, const RoleAttr& b) {
  RoleAttr out;
  LayerSum sum{a, b, out};
  RoleAttr::Fields(sum);
  return out;
}

// The same sum as AFM007, but hp and the four attack and defence values lose their fraction
// towards zero, 12.9 becoming 12. The other fields keep theirs.
RoleAttr PubAttr::AFM016(const RoleAttr& a, const RoleAttr& b) {
  RoleAttr out = AFM007(a, b);
  out.hp = std::trunc(out.hp);
  out.ak = std::trunc(out.ak);
  out.mak = std::trunc(out.mak);
  out.bk = std::trunc(out.bk);
  out.mbk = std::trunc(out.mbk);
  return out;
}

// Rebuilds mrAttr from the ten layers and leaves the layers as they are. Whoever changes a layer
// must call this afterwards, or the total stays stale.
void PubAttr::CalcRoleAttrs(MeRoleEntity& mr) {
  // Every sum rounds its inputs to 7 digits again, so this pairing decides which small values
  // survive beside large ones; it is part of the rule, not an implementation detail.
  const RoleAttr A = AFM007(mr.mrLevelAttr, mr.mrPowerAttr);
  const RoleAttr B = AFM007(mr.mrEquipPowerAttr, mr.mrEquipAttr);
  const RoleAttr C = AFM007(mr.mrSkillRunAttr, mr.mrTempAttr);
  const RoleAttr D = AFM007(mr.mrDiyAttr, mr.mrSetEquipAttr);
  const RoleAttr E = AFM007(mr.mrPetsAttr, mr.mrSignAttr);
  // With a level value of 1000000, 0.4 in both equipment layers first joins to 0.8 and lifts the
  // total to 1000001. The same 0.4 in the power layer and one equipment layer meets the large
  // value singly, is rounded away each time, and the total stays 1000000.
  const RoleAttr AB = AFM007(A, B);
  const RoleAttr CD = AFM007(C, D);
  // Only this last sum cuts fractions; cutting in an inner sum would lose parts that together make
  // a whole unit.
  mr.mrAttr = AFM016(AFM007(E, AB), CD);
}

// Adds one item's values onto ra, so the caller must start from an emptied layer when
// recalculating. An absent item, one without equipment part or one whose itemType is not 1 leaves
// ra unchanged. mr is only read, for its mrAttr.
void PubAttr::CalcEquip2Attr(RoleAttr& ra, const ItemPtr& it, const MeRoleEntity& mr) {
  if (!it || !it->equipItem || it->itemType != 1) return;
  const EquipItem& e = *it->equipItem;
  // A negative value is a percentage of the total from before this recalculation, which already
  // holds earlier percentage amounts, so repeated recalculations compound: the rule takes the
  // total as it stands, not the total without equipment.
  auto scaled = [](float v, float total) { return v < 0 ? std::fabs(v) * total / 100.0f : v; };

  ra.addExp = FloatAdd(ra.addExp, e.itemEquipExp);
  // With itemEquipAk at -5 and a previous total of 200 this adds 10; with itemEquipAk at 5 it adds
  // 5. While the total is still 0, a percentage adds nothing.
  ra.ak = FloatAdd(ra.ak, scaled(e.itemEquipAk, mr.mrAttr.ak));
  ra.bk = FloatAdd(ra.bk, scaled(e.itemEquipBk, mr.mrAttr.bk));
  ra.mak = FloatAdd(ra.mak, scaled(e.itemEquipMAk, mr.mrAttr.mak));
  ra.mbk = FloatAdd(ra.mbk, scaled(e.itemEquipMBk, mr.mrAttr.mbk));
  ra.hp = FloatAdd(ra.hp, scaled(e.itemEquipHP, mr.mrAttr.hp));
  // From here on a negative value is no percentage: it is added as it stands and lowers the
  // attribute.
  ra.bob = FloatAdd(ra.bob, e.itemEquipBob);
  ra.mbob = FloatAdd(ra.mbob, e.itemEquipMBob);
  ra.hit = FloatAdd(ra.hit, e.itemEquipHit);
  ra.mhit = FloatAdd(ra.mhit, e.itemEquipMHit);
  ra.miss = FloatAdd(ra.miss, e.itemEquipMiss);
  ra.mmiss = FloatAdd(ra.mmiss, e.itemEquipMMiss);
  ra.nobk = FloatAdd(ra.nobk, e.itemEquipNoBK);
  ra.nombk = FloatAdd(ra.nombk, e.itemEquipNoMBK);
  ra.absorbHp = FloatAdd(ra.absorbHp, e.itemEquipAbsorbHp);
  ra.absorbMHp = FloatAdd(ra.absorbMHp, e.itemEquipAbsorbMHp);
  ra.subhpn = FloatAdd2Int(static_cast<float>(ra.subhpn), e.itemEquipSubHPN);
  ra.missResHp = FloatAdd(ra.missResHp, e.itemEquipWMissResHp);
  ra.mmissResHp = FloatAdd(ra.mmissResHp, e.itemEquipFMissResHp);
  ra.enemyMS = FloatAdd2Int(static_cast<float>(ra.enemyMS), static_cast<float>(e.itemEquipMS));
  ra.doubleAttack = FloatAdd(ra.doubleAttack, e.itemEquipDoubleAttack);
  ra.hpnByDamage = FloatAdd(ra.hpnByDamage, e.itemEquipHpnDamage);
  ra.diffDamage = FloatAdd(ra.diffDamage, e.itemEquipDiffDamage);
  ra.mdiffDamage = FloatAdd(ra.mdiffDamage, e.itemEquipDiffMDamage);
  ra.fullHPN = FloatAdd(ra.fullHPN, e.itemEquipFullHPN);
  // An integer field fed by a float, rounded up for each item: the 0.1 that a PT5 pet gains at
  // quality 3 already counts as 1. It is a different value from itemEquipAbsorbHp, which feeds
  // absorbHp.
  ra.absorbHpn = FloatAdd2Int(static_cast<float>(ra.absorbHpn), e.itemEquipabsorbHpN);
  ra.hpnAdd = FloatAdd(ra.hpnAdd, e.itemEquipHPNAdd);
  ra.rhpn = FloatAdd(ra.rhpn, e.itemEquipHPN);
  ra.speed = FloatAdd(ra.speed, e.itemEquipSpeed);
  // Goes through AddInt rather than the decimal sum, so large integers are not rounded to 7
  // digits.
  ra.jsHPN = AddInt(ra.jsHPN, e.itemEquipJSHPN, "jsHPN");
}

// Counts one piece towards its set in PubData::equipSetDic. Nothing here resets the counts, so
// they must be emptied before the pieces are counted anew, or each piece counts twice.
void PubAttr::EquipSetInfo(const ItemPtr& item) {
  if (!item || !item->equipItem || item->equipItem->isSet <= 0) return;
  if (!item->equipItem->setID) {
    engine::Log::Warning("EquipSetInfo: a set piece without set id is not counted");
    return;
  }
  PubData::equipSetDic[*item->equipItem->setID] += 1;
}

// setAttr is a list of entries separated by "|", each with fields separated by "_": the second is
// the code, the third the value, and the first is not read. Bonuses are added to mrSetEquipAttr
// and skillPro, so a second call without emptying them doubles the effect.
void PubAttr::AddRoleAttr(const std::string& setAttr, std::int32_t v, MeRoleEntity& mr) {
  if (v < 2) return;
  const std::vector<std::string_view> entries = Split(setAttr, "|");
  const RoleAttr& L = mr.mrLevelAttr;
  RoleAttr& S = mr.mrSetEquipAttr;
  // The first entry needs v = 2, the second v = 3, and so on: v = 3 with four entries applies two.
  // The early return for v below 2 keeps v - 1 from going negative before the unsigned cast.
  const std::size_t count = std::min<std::size_t>(entries.size(), static_cast<std::size_t>(v - 1));
  for (std::size_t n = 0; n < count; ++n) {
    const std::vector<std::string_view> fields = Split(entries[n], "_");
    if (fields.size() < 3) {
      engine::Log::Warning("set bonus entry without code and value skipped: " + std::string(entries[n]));
      // A skipped entry still uses up its place; no later entry moves up to replace it.
      continue;
    }
    const std::string_view code = fields[1];
    const std::string_view text = fields[2];

    auto skill = [&](const char* no, float val, std::int32_t time, std::int32_t type) {
      SkillPro pro;
      pro.skillNo = no;
      pro.skillAttrVal = val;
      pro.skillAttrTime = time;
      pro.type = type;
      mr.skillPro.push_back(pro);
    };
    // Handled before the float parse because its value is a whole number stored as the skill's
    // time, not its strength; "1.5" is rejected here.
    if (code == "skill-t-skill041") {
      std::int32_t t = 0;
      if (!ParseWhole(text, t)) {
        engine::Log::Warning("set bonus entry with a bad value skipped: " + std::string(entries[n]));
        continue;
      }
      skill("SKILL041", 0, t, 0);
      continue;
    }
    float x = 0;
    // std::from_chars also accepts "inf" and "nan" for a float, which is one reason the results
    // below pass through Finite.
    if (!ParseWhole(text, x)) {
      engine::Log::Warning("set bonus entry with a bad value skipped: " + std::string(entries[n]));
      continue;
    }

    // The share is taken from the level layer, not from the total, so set bonuses do not build on
    // each other: level ak 200 with x = 0.25 adds 50, whatever the equipment gives.
    auto scaled = [&](float RoleAttr::*m) { S.*m = Finite(S.*m + L.*m * x, code); };
    auto scaledInt = [&](std::int32_t RoleAttr::*m) {
      // The product is cut before the addition, since AddInt would cut the sum instead: 5 with a
      // product of -2.5 gives 3 this way, but 2 if the fraction were kept.
      S.*m = AddInt(S.*m, std::trunc(Finite(static_cast<float>(L.*m) * x, code)), code);
    };
    // Independent of the level layer. Except for speed, the calls below pass x times 1000, so a
    // text of 0.05 adds about 50.
    auto flat = [&](float RoleAttr::*m, float by) { S.*m = Finite(S.*m + by, code); };

    // A code that matches no branch of this chain changes nothing and is not logged.
    if (code == "ak") scaled(&RoleAttr::ak);
    else if (code == "mak") scaled(&RoleAttr::mak);
    else if (code == "bk") scaled(&RoleAttr::bk);
    else if (code == "mbk") scaled(&RoleAttr::mbk);
    else if (code == "hp") scaled(&RoleAttr::hp);
    else if (code == "hit") scaled(&RoleAttr::hit);
    else if (code == "mhit") scaled(&RoleAttr::mhit);
    else if (code == "nobk") scaled(&RoleAttr::nobk);
    else if (code == "nombk") scaled(&RoleAttr::nombk);
    else if (code == "abs" || code == "absm") {
      // Either code raises both absorb values, each from its own level value.
      scaled(&RoleAttr::absorbHp);
      scaled(&RoleAttr::absorbMHp);
    } else if (code == "wmr" || code == "fmr") {
      scaled(&RoleAttr::missResHp);
      scaled(&RoleAttr::mmissResHp);
    } else if (code == "hpnda") scaled(&RoleAttr::hpnByDamage);
    else if (code == "hpnadd") scaled(&RoleAttr::hpnAdd);
    else if (code == "hpn") scaled(&RoleAttr::hpn);
    else if (code == "full") scaled(&RoleAttr::fullHPN);
    else if (code == "subhpn") scaledInt(&RoleAttr::subhpn);
    else if (code == "ms") scaledInt(&RoleAttr::enemyMS);
    else if (code == "addhpn") scaledInt(&RoleAttr::absorbHpn);
    else if (code == "jshpn") scaledInt(&RoleAttr::jsHPN);
    else if (code == "bob") flat(&RoleAttr::bob, x * 1000);
    else if (code == "mbob") flat(&RoleAttr::mbob, x * 1000);
    else if (code == "miss") flat(&RoleAttr::miss, x * 1000);
    else if (code == "mmiss") flat(&RoleAttr::mmiss, x * 1000);
    else if (code == "da" || code == "mda") flat(&RoleAttr::doubleAttack, x * 1000);
    else if (code == "dd") flat(&RoleAttr::diffDamage, x * 1000);
    else if (code == "dmd") flat(&RoleAttr::mdiffDamage, x * 1000);
    else if (code == "speed") flat(&RoleAttr::speed, x);
    else if (code == "skill-s-skill037") skill("SKILL037", x, 0, 0);
    else if (code == "skill-s-skill038") skill("SKILL038", x, 0, 0);
    else if (code == "skill-s-skill039") skill("SKILL039", x, 0, 1);
    else if (code == "skill-s-skill040") skill("SKILL040", x, 0, 1);
    else if (code == "skill-s-skill010") skill("SKILL010", x, 0, 1);
  }
}

// Raises a pet by one level, adds that level's gains to its equipment part for good, and then has
// the hero's equipment recalculated. The gains are added to the stored values, not derived from
// the level, so each call must stand for one level.
void PubAttr::ARM003(Item& item, MeRoleEntity& me) {
  item.itemPLev += 1;
  if (item.equipItem && item.itemID) {
    for (const PetGrowth& pet : PetGrowthTable()) {
      if (*item.itemID != pet.id) continue;
      // Qualities are cumulative, and a quality without a column of its own gains nothing.
      if (item.itemLevel < 1 || static_cast<std::size_t>(item.itemLevel) > pet.byQuality.size()) break;
      EquipItem& e = *item.equipItem;
      // A PT1 pet of quality 2 takes the first two columns: itemEquipBob grows by 1 and
      // itemEquipHit by 5.
      for (std::int32_t q = 0; q < item.itemLevel; ++q) {
        const PetGain& g = pet.byQuality[static_cast<std::size_t>(q)];
        if (g.value) e.*g.value += g.gain;
        else e.*g.whole = AddInt(e.*g.whole, g.gain, "pet gain");
      }
      break;
    }
  } else if (!item.equipItem) {
    engine::Log::Warning("ARM003: a pet without equipment part gains only the level");
  }
  // Looked up with the level already raised above.
  item.itemNextExp = Tables().AFM001(item.itemPLev);
  // Emptied first because CalcEquip2Attr adds to whatever a layer holds. mrAttr is left alone
  // here, as percentage values need the earlier total.
  me.mrEquipAttr = RoleAttr{};
  me.mrPetsAttr = RoleAttr{};
  PubData::RoleEquipChangeCalc(me);
}

void PubAttr::ClearRoleAttr() {
  if (!PubData::playerEntity) {
    engine::Log::Error("ClearRoleAttr: no player record is loaded");
    return;
  }
  for (const RolePtr& hero : PubData::playerEntity->roles) {
    // The temporary layer must be emptied before the sum, which includes it. Equipment layers are
    // not recalculated, so percentage amounts stay as last worked out.
    hero->mrTempAttr = RoleAttr{};
    CalcRoleAttrs(*hero);
  }
}

void PubAttr::ModifRoleLayer(std::int32_t sortOrder) {
  const std::vector<engine::GameObject*> figures = engine::GameObject::FindGameObjectsWithTag("Finish");
  // Every figure gets the same order, so the direction of the walk does not affect the result.
  for (auto it = figures.rbegin(); it != figures.rend(); ++it) {
    // Objects with this name keep their own sorting order.
    if ((*it)->name == "StateImg(Clone)") continue;
    if (auto* sprite = (*it)->GetComponent<engine::ui::SpriteRenderer>()) sprite->sortingOrder = sortOrder;
  }
}

}  // namespace state
