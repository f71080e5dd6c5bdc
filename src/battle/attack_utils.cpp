// The chance rolls and damage formulas of every hit, and the rules no battle path uses.
#include "battle/attack_utils.h"

#include <algorithm>
#include <string_view>

#include "state/utils.h"

namespace battle {
namespace {

using state::Utils;

// Resolves a hit as a fixed chain: evasion, instant kill, base damage, the skill's factor, the
// target's reduction, then the critical roll. WAttack runs it for plain attacks, while MAttack
// picks the physical or the magic variant for a skill. The random numbers of these rolls all come
// from CombatDraws, so a test that scripts them depends on the order and number of draws, and
// moving a step changes its results. Nothing here alters the fighters except SetModelValue; the
// attack functions only return a kind and an amount for the caller to apply.
std::int32_t R1000() { return CombatDraws::Int(0, 1001); }
std::int32_t R100() { return CombatDraws::Int(0, 100); }

// The whole percentage of hit over hit plus evasion, 0 when both are 0.
bool Misses(float hit, float miss) {
  // With hit 300 and miss 100 the percentage is 75, and the attack misses on a draw of 76 to 99.
  // The sum is tested because 0 over 0 has no value that could be cast to an integer. At 100 per
  // cent no draw can miss.
  const float sum = hit + miss;
  const std::int32_t p = sum == 0 ? 0 : static_cast<std::int32_t>(hit / sum * 100);
  return p < R100();
}

// Drawn first, as the rule reads: the roll happens whether or not the target could be killed.
bool InstantKill(const ComboEntity& my, const ComboEntity& target) {
  // The health test is strict: with maxhp 100 a target at 50 cannot be killed this way, one at 49
  // can. Targets whose eneType is not 0 are exempt.
  return static_cast<float>(my.enemyMS) > static_cast<float>(R1000()) && target.eneType == 0 &&
         static_cast<double>(target.maxhp) * 0.5 > static_cast<double>(target.hp);
}

// A reduction of 1000 per mille or more would turn a hit into healing; the amount stops at 0.
std::int32_t Reduced(std::int32_t a, float reduction) {
  // A reduction of 250 turns 200 into 150. Zero and negative reductions leave the amount as it is,
  // so this step can never raise damage.
  if (reduction > 0)
    a = static_cast<std::int32_t>(static_cast<float>(a) + reduction / -1000.0f * static_cast<float>(a));
  return std::max(a, 0);
}

// The physical base of a hit: the level roll, or attack over the defence lowered by nobk per mille.
std::int32_t PhysicalBase(const ComboEntity& my, const ComboEntity& target) {
  // A level 10 fighter rolls 10 to 19. The roll is made even when attack beats defence and its
  // result is then replaced, so every call with a nonzero level uses up one draw.
  std::int32_t a = CombatDraws::Int(my.mrLevel, 2 * my.mrLevel);
  const float atk = my.ak + my.tmpak;
  const float def = target.bk + target.tmpbk;
  if (atk > def) {
    const double d = def;
    // With attack 1000, defence 500 and nobk 200 the defence counts as 400 and the base is 600.
    a = static_cast<std::int32_t>(atk - (d + d * (static_cast<double>(my.nobk) * -0.001)));
  }
  return std::max(a, 0);
}

// A critical hit is multiplied by 1.8 and truncated, so 101 becomes 181, and it escapes the
// arena's halving. The same 101 as a normal arena hit becomes 50. The critical roll is made even
// for an amount of 0.
AttackResult Finish(std::int32_t v, float critChance, std::int32_t pk) {
  v = std::max(v, 0);
  if (critChance > static_cast<float>(R1000())) return {kCritical, static_cast<std::int32_t>(v * 1.8)};
  return {kHit, pk == 1 ? v / 2 : v};
}

}  // namespace

std::int32_t CombatDraws::Int(std::int32_t min, std::int32_t max) {
  // An empty range draws nothing (a level-0 fighter's level roll).
  if (min == max) return min;
  // A scripted function replaces the global generator completely and must keep to the same
  // half-open range.
  return scriptedInt ? scriptedInt(min, max) : Utils::GetRandom(min, max);
}

float CombatDraws::Float(float min, float max) {
  return scriptedFloat ? scriptedFloat(min, max) : Utils::GetRandom(min, max);
}

bool AttackUtils::missExec(const ComboEntity& my, const ComboEntity& target) { return Misses(my.hit, target.miss); }

bool AttackUtils::mmissExec(const ComboEntity& my, const ComboEntity& target) { return Misses(my.mhit, target.mmiss); }

// The draw reaches from 0 to 1000 and equality counts as success, so a pac of 1000 always succeeds
// and a pac of 0 still does on a draw of 0.
bool AttackUtils::doubleAttackExec(float pac) { return pac >= static_cast<float>(R1000()); }

bool AttackUtils::initFullHpnExec(float pac) { return pac >= static_cast<float>(R1000()); }

// The result is truncated: 150 per mille of 333 gives 49.
std::int32_t AttackUtils::absResExec(float pac, std::int32_t amount) {
  return static_cast<std::int32_t>(pac / 1000 * static_cast<float>(amount));
}

std::int32_t AttackUtils::missResExec(float pac, float hp) { return static_cast<std::int32_t>(pac / 1000 * hp); }

AttackResult AttackUtils::WAttack(const ComboEntity& my, const ComboEntity& target, std::int32_t pk) {
  if (missExec(my, target)) return {kMiss, 0};
  // The amount is one more than the target's remaining health, so it is enough to kill. It skips
  // the reduction, the critical roll and the arena's halving.
  if (InstantKill(my, target)) return {kInstantKill, static_cast<std::int32_t>(target.hp + 1)};
  const std::int32_t a = Reduced(PhysicalBase(my, target), target.diffDamage);
  return Finish(a, my.bob, pk);
}

AttackResult AttackUtils::MAttack(const ComboEntity& my, const ComboEntity& target, const SkillEntity& skill,
                                  std::int32_t pk) {
  // A seAttr of 1 makes the skill physical, whatever its seIsMain is. Among the others, only those
  // with seIsMain 2 go through the magic chain; the rest return mak times seFHit at once, with no
  // draw, no defence and no temporary magic attack.
  if (skill.seAttr == 1) return WMAttack(my, target, skill, pk);
  if (skill.seIsMain != 2) return {kHit, std::max(static_cast<std::int32_t>(my.mak * skill.seFHit), 0)};
  return MMAttack(my, target, skill, pk);
}

AttackResult AttackUtils::WMAttack(const ComboEntity& my, const ComboEntity& target, const SkillEntity& skill,
                                   std::int32_t pk) {
  if (missExec(my, target)) return {kMiss, 0};
  if (InstantKill(my, target)) return {kInstantKill, static_cast<std::int32_t>(target.hp + 1)};
  const std::int32_t a = PhysicalBase(my, target);
  // The skill's factor is applied before the reduction, and each step truncates. A base of 101
  // with factor 1.5 gives 151, and a reduction of 500 then leaves 75.
  const std::int32_t v = Reduced(static_cast<std::int32_t>(skill.seWHit * static_cast<float>(a)), target.diffDamage);
  return Finish(v, my.bob, pk);
}

AttackResult AttackUtils::MMAttack(const ComboEntity& my, const ComboEntity& target, const SkillEntity& skill,
                                   std::int32_t pk) {
  if (mmissExec(my, target)) return {kMiss, 0};
  if (InstantKill(my, target)) return {kInstantKill, static_cast<std::int32_t>(target.hp + 1)};
  std::int32_t a = CombatDraws::Int(my.mrLevel, 2 * my.mrLevel);
  const float matk = my.mak + my.tmpmak;
  const float mdef = target.mbk + target.tmpmbk;
  // Magic penetration raises the defence here (the physical rule lowers it), so a large nombk
  // can push the base below 0.
  if (matk > mdef)
    a = static_cast<std::int32_t>(static_cast<double>(matk - mdef) +
                                  static_cast<double>(my.nombk) * -0.001 * static_cast<double>(mdef));
  a = std::max(a, 0);
  // Magic hits are lowered by mdiffDamage and roll their critical on mbob, where the physical ones
  // use diffDamage and bob.
  const std::int32_t v = Reduced(static_cast<std::int32_t>(skill.seFHit * static_cast<float>(a)), target.mdiffDamage);
  return Finish(v, my.mbob, pk);
}

// ---- Rules that no battle path uses ---------------------------------------------------------

void AttackUtils::ActiveAttr() {}

std::int32_t AttackUtils::attackAction(const ComboEntity& my, const ComboEntity& target) {
  const float r = CombatDraws::Float(0.9f, 1.1f);
  const float bk = my.nobk > 0 ? target.bk - target.bk * my.nobk : target.bk;
  const float d = my.ak - bk;
  // A surplus of 0 or less counts as 1, and the level is added after the random factor, so it is
  // not scaled.
  return static_cast<std::int32_t>(r * (d > 0 ? d : 1) + static_cast<float>(my.mrLevel));
}

std::int32_t AttackUtils::attackAction(float ak, float bk) {
  // The difference is truncated before the test, so 10.9 against 10.2 becomes 0 and returns 1.
  const std::int32_t d = static_cast<std::int32_t>(ak - bk);
  return d > 0 ? d : 1;
}

// These three succeed only on a draw strictly below pac, so a pac of 0 never succeeds, unlike in
// doubleAttackExec.
bool AttackUtils::msExec(float pac) { return static_cast<float>(R1000()) < pac; }
bool AttackUtils::bobExec(float pac) { return static_cast<float>(R1000()) < pac; }
bool AttackUtils::mbobExec(float pac) { return static_cast<float>(R1000()) < pac; }

std::int32_t AttackUtils::zozExec(std::int32_t val, float pac) {
  return pac >= CombatDraws::Float(0.0f, 1.0f) ? val * 3 : val;
}

bool AttackUtils::random(float pac) { return pac >= CombatDraws::Float(0.0f, 1.0f); }

bool AttackUtils::SetModelValue(const std::string& name, float value, ComboEntity& obj) {
  bool found = false;
  auto visit = [&](std::string_view field, auto member) {
    using Member = std::remove_reference_t<decltype(obj.*member)>;
    // Fields hands over members of different types, and the compile-time test drops the addition
    // for those that are not float. Naming such a member therefore returns false, just as an
    // unknown name does.
    if constexpr (std::is_same_v<Member, float>) {
      if (!found && field == name) {
        obj.*member += value;
        found = true;
      }
    }
  };
  ComboEntity::Fields(visit);
  return found;
}

// The copy goes field by field, and ConvertSkillData lists the same fields in the other direction.
// A field added to both records has to be added to both functions, or it is lost in conversion.
SkillEntity AttackUtils::ConvertSkillEntity(const SkillData& d) {
  SkillEntity s;
  s.seid = d.seid;
  s.seNO = d.seNO;
  s.seName = d.seName;
  s.seType = d.seType;
  s.seIsMain = d.seIsMain;
  s.seAttr = d.seAttr;
  s.seLevel = d.seLevel;
  s.seRang = d.seRang;
  s.seCurrExp = d.seCurrExp;
  s.seExp = d.seExp;
  s.seWHit = d.seWHit;
  s.seFHit = d.seFHit;
  s.seFAttr = d.seFAttr;
  s.seAttrTime = d.seAttrTime;
  s.seAttrXHit = d.seAttrXHit;
  s.seAttrXVal = d.seAttrXVal;
  return s;
}

std::vector<SkillEntity> AttackUtils::ConvertSkillEntity(const std::vector<SkillData>& data) {
  std::vector<SkillEntity> out;
  out.reserve(data.size());
  for (const SkillData& d : data) out.push_back(ConvertSkillEntity(d));
  return out;
}

SkillData AttackUtils::ConvertSkillData(const SkillEntity& s) {
  SkillData d;
  d.seid = s.seid;
  d.seNO = s.seNO;
  d.seName = s.seName;
  d.seType = s.seType;
  d.seIsMain = s.seIsMain;
  d.seAttr = s.seAttr;
  d.seLevel = s.seLevel;
  d.seRang = s.seRang;
  d.seCurrExp = s.seCurrExp;
  d.seExp = s.seExp;
  d.seWHit = s.seWHit;
  d.seFHit = s.seFHit;
  d.seFAttr = s.seFAttr;
  d.seAttrTime = s.seAttrTime;
  d.seAttrXHit = s.seAttrXHit;
  d.seAttrXVal = s.seAttrXVal;
  return d;
}

std::vector<SkillData> AttackUtils::ConvertSkillData(const std::vector<SkillEntity>& skills) {
  std::vector<SkillData> out;
  out.reserve(skills.size());
  for (const SkillEntity& s : skills) out.push_back(ConvertSkillData(s));
  return out;
}

}  // namespace battle
