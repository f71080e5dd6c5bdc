// Heroes and enemy definitions turned into combatants for one wave or one match.
#include <algorithm>
#include <charconv>

#include "battle/attack_utils.h"
#include "engine/log.h"
#include "state/content.h"
#include "state/pub_data.h"

namespace battle {
namespace {

using state::PubData;

// Only the upper end is limited: a negative value passes through unchanged. The hero conversion
// uses this; enemy definitions are copied without it.
float Capped(float v) { return std::min(v, static_cast<float>(state::Content::ATTACK_MAX_ATTR)); }

// "SKILL001_3" -> ("SKILL001", 3); nothing for a text without "_" and a whole level.
std::optional<std::pair<std::string, std::int32_t>> ParseSkillString(const std::string& text) {
  // The last "_" is the cut, so the skill number may hold underscores itself: "A_B_3" gives
  // ("A_B", 3).
  const auto cut = text.rfind('_');
  if (cut == std::string::npos) return std::nullopt;
  std::int32_t level = 0;
  const char* first = text.data() + cut + 1;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, level);
  // The whole tail must be the level: "A_3x" stops at the "x", "A_" has no digits, and a number
  // beyond 32 bits sets the error, so these give nothing.
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return std::make_pair(text.substr(0, cut), level);
}

// The hero's skills in its order, as catalogue copies with the bonuses of its equipment sets.
std::vector<SkillEntity> HeroSkills(const MeRoleEntity& hero) {
  std::vector<SkillEntity> skills;
  if (!hero.skillstr) return skills;
  for (const std::string& text : *hero.skillstr) {
    const auto parsed = ParseSkillString(text);
    if (!parsed) {
      engine::Log::Error("skill string \"" + text + "\" of " + hero.mrNO.value_or("?") +
                         " is not a number and a level; the hero fights without it");
      continue;
    }
    const SkillEntity* entry = PubData::GetSkill(parsed->first, parsed->second);
    // A well-formed skill that the catalogue lacks is dropped without a log line, unlike the
    // malformed text above.
    if (!entry) continue;
    // The bonuses below are added to this clone, so the catalogue entry keeps its own values for
    // the next hero or wave.
    SkillEntity copy = entry->clone();
    for (const state::SkillPro& pro : hero.skillPro) {
      // A bonus matches by skill number alone, whatever the level, and several matching bonuses
      // add up.
      if (pro.skillNo != parsed->first) continue;
      copy.seAttrTime += pro.skillAttrTime;
      // The type only picks which hit value receives the amount; the time bonus above is added for
      // both kinds.
      if (pro.type != 0) copy.seFHit += pro.skillAttrVal;
      else copy.seWHit += pro.skillAttrVal;
    }
    skills.push_back(std::move(copy));
  }
  return skills;
}

}  // namespace

// An arena match fights with the stored total as it is; any other battle first adds the mrGGAttr
// layer through AddGG. The choice depends on isPKAttack, so that flag must be set before the
// heroes are converted.
ComboEntity AttackUtils::ConventPlayEntity(const MeRoleEntity& hero) {
  ComboEntity ce;
  if (PubData::isPKAttack) ConventComboEntityFromPlayEntity(hero, hero.mrAttr, ce);
  else ConventComboEntityFromPlayEntity(hero, AddGG(hero), ce);
  return ce;
}

RoleAttr AttackUtils::AddGG(const MeRoleEntity& hero) {
  // Added to a copy: the stored total stays the sum of its layers, so a battle of many waves
  // carries the advert layer once, not once per wave.
  RoleAttr total = hero.mrAttr;
  // Only these five values take part, so any other value in the layer has no effect in battle. A
  // total of 1000 hp with a layer of 200 fights with 1200.
  const RoleAttr& gg = hero.mrGGAttr;
  total.ak += gg.ak;
  total.mak += gg.mak;
  total.bk += gg.bk;
  total.mbk += gg.mbk;
  total.hp += gg.hp;
  return total;
}

// This overload reads the stored total directly, so its result lacks the mrGGAttr layer even
// outside an arena match.
void AttackUtils::ConventComboEntityFromPlayEntity(const MeRoleEntity& hero, ComboEntity& ce) {
  ConventComboEntityFromPlayEntity(hero, hero.mrAttr, ce);
}

// Identity and fetter values come from the hero, the fighting values from the given attributes, so
// a caller can pass an adjusted copy. Fields not assigned here, such as type and the tmp twins,
// keep what ce already held.
void AttackUtils::ConventComboEntityFromPlayEntity(const MeRoleEntity& hero, const RoleAttr& a, ComboEntity& ce) {
  ce.mrPowerLevel = hero.mrPowerLevel;
  ce.mrid = hero.mrid;
  ce.mrNO = hero.mrNO;
  ce.mrName = hero.mrName;
  ce.mrLevel = hero.mrLevel;
  ce.maxhp = a.hp;
  // Current and maximum hp come from the same value, so the hero enters with full health, any
  // layer included.
  ce.hp = a.hp;
  ce.restHp = a.restHp / 1000;
  ce.hpn = a.hpn;
  ce.currspeed = 0;
  ce.ak = a.ak;
  ce.mak = a.mak;
  ce.bk = a.bk;
  ce.mbk = a.mbk;
  // The values from here to mdiffDamage are held to the attribute maximum; the hit and miss values
  // after them are not.
  ce.bob = Capped(a.bob);
  ce.mbob = Capped(a.mbob);
  ce.nobk = Capped(a.nobk);
  ce.nombk = Capped(a.nombk);
  ce.absorbHp = Capped(a.absorbHp);
  ce.absorbMHp = Capped(a.absorbMHp);
  ce.doubleAttack = Capped(a.doubleAttack);
  ce.diffDamage = Capped(a.diffDamage);
  ce.mdiffDamage = Capped(a.mdiffDamage);
  ce.hit = a.hit;
  ce.mhit = a.mhit;
  ce.miss = a.miss;
  ce.mmiss = a.mmiss;
  ce.mmissResHp = a.mmissResHp;
  ce.missResHp = a.missResHp;
  ce.subhpn = a.subhpn;
  ce.enemyMS = a.enemyMS;
  ce.absorbHpn = a.absorbHpn;
  ce.fullHPN = a.fullHPN;
  ce.rhpn = a.rhpn;
  ce.jsHPN = a.jsHPN;
  // The fetter bonuses are already inside hpnByDamage, hpnAdd and speed. The raw copies further
  // down are separate fields, and adding them to these three again would count them twice.
  ce.hpnByDamage = a.hpnByDamage + static_cast<float>(hero.fetterDamaHpn);
  ce.hpnAdd = a.hpnAdd + static_cast<float>(hero.fetterHitHpn);
  // The bonus is added before the division, so both are in the same stored unit: 1500 with a bonus
  // of 500 gives 2.
  ce.speed = (a.speed + hero.fetterSpeed) / 1000;
  ce.fetterControlTime = hero.fetterControlTime;
  ce.fetterDamaHpn = hero.fetterDamaHpn;
  ce.fetterEffe = hero.fetterEffe;
  ce.fetterHitHpn = hero.fetterHitHpn;
  ce.fetterSpeed = hero.fetterSpeed;
  ce.skills = HeroSkills(hero);
}

ComboEntity AttackUtils::ConventEnemyEntity(const EnemyData& def) {
  ComboEntity ce;
  ConventComboEntityFromEnemyEntity(def, ce);
  return ce;
}

// Unlike a hero's, these values are taken without the attribute cap, and restHp is not divided;
// only speed is scaled by 1000.
void AttackUtils::ConventComboEntityFromEnemyEntity(const EnemyData& def, ComboEntity& ce) {
  ce.mrid = def.mrid;
  ce.mrNO = def.mrNO;
  ce.mrName = def.mrName;
  ce.mrLevel = def.mrLevel;
  ce.type = def.type;
  ce.eneType = def.eneType;
  ce.ak = def.ak;
  ce.mak = def.mak;
  ce.absorbHp = def.absorbHp;
  ce.absorbMHp = def.absorbMHp;
  ce.absorbHpn = def.absorbHpn;
  ce.bk = def.bk;
  ce.mbk = def.mbk;
  ce.bob = def.bob;
  ce.mbob = def.mbob;
  ce.diffDamage = def.diffDamage;
  ce.mdiffDamage = def.mdiffDamage;
  ce.fullHPN = def.fullHPN;
  ce.hp = def.hp;
  ce.hpnAdd = def.hpnAdd;
  ce.hpnByDamage = def.hpnByDamage;
  ce.miss = def.miss;
  ce.mmiss = def.mmiss;
  ce.nobk = def.nobk;
  ce.nombk = def.nombk;
  ce.restHp = def.restHp;
  ce.hit = def.hit;
  ce.mhit = def.mhit;
  ce.maxhp = def.hp;
  ce.hpn = 0;
  ce.currspeed = 0;
  ce.speed = def.speed / 1000;
  // A combatant that is reused for another enemy would otherwise keep its earlier skills beside
  // the new one.
  ce.skills.clear();
  // With no skill of its kind in the catalogue the enemy only attacks; an empty skill would be
  // cast as nothing and hold the action lock.
  SkillEntity skill = PubData::GetEnemySkillLevel(def.mrLevel, def.type == 3 ? 1 : 0);
  if (skill.seNO && !skill.seNO->empty()) ce.skills.push_back(std::move(skill));
}

}  // namespace battle
