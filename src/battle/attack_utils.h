// AttackUtils: the combat rules shared by the map battle and the arena: chance rolls, damage
// formulas, the conversion of heroes and enemy definitions into combatants, the status effects'
// names and stat changes, and the floating-text animations of the battle field. It holds no state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "state/records_attr.h"
#include "state/records_combat.h"
#include "state/records_role.h"
#include "state/records_skill.h"

namespace battle {

// Combat result kinds.
inline constexpr std::int32_t kHit = 1;
inline constexpr std::int32_t kCritical = 2;
inline constexpr std::int32_t kMiss = 3;
inline constexpr std::int32_t kInstantKill = 4;

// (kind, amount) of one hit; the amount is never negative.
struct AttackResult {
  std::int32_t kind = kHit;
  std::int32_t amount = 0;
  friend bool operator==(const AttackResult&, const AttackResult&) = default;
};

using state::ComboEntity;
using state::EnemyData;
using state::MeRoleEntity;
using state::RoleAttr;
using state::SkillData;
using state::SkillEntity;

// The draws of the combat rules: Utils::GetRandom on the one global generator, unless a test
// scripts them (integer draws in [min, max), float draws in [min, max]).
struct CombatDraws {
  static inline std::function<std::int32_t(std::int32_t, std::int32_t)> scriptedInt;
  static inline std::function<float(float, float)> scriptedFloat;
  static std::int32_t Int(std::int32_t min, std::int32_t max);
  static float Float(float min, float max);
};

struct AttackUtils {
  // ---- Chance rolls (per mille against 0..1000, hit percentage against 0..99) ----
  static bool missExec(const ComboEntity& my, const ComboEntity& target);
  static bool mmissExec(const ComboEntity& my, const ComboEntity& target);
  static bool doubleAttackExec(float pac);
  static bool initFullHpnExec(float pac);
  // Health regained from damage dealt, and on an evaded hit from the evader's current health.
  static std::int32_t absResExec(float pac, std::int32_t amount);
  static std::int32_t missResExec(float pac, float hp);

  // ---- Damage; pk is 1 in the arena (a non-critical hit does half) and 0 in the map battle ----
  static AttackResult WAttack(const ComboEntity& my, const ComboEntity& target, std::int32_t pk);
  static AttackResult MAttack(const ComboEntity& my, const ComboEntity& target, const SkillEntity& skill,
                              std::int32_t pk);
  static AttackResult WMAttack(const ComboEntity& my, const ComboEntity& target, const SkillEntity& skill,
                               std::int32_t pk);
  static AttackResult MMAttack(const ComboEntity& my, const ComboEntity& target, const SkillEntity& skill,
                               std::int32_t pk);

  // ---- Conversions ----
  // A hero as a combatant; outside the arena its advert layer counts (once, and only in the
  // combatant: the hero's stored total is left as it is).
  static ComboEntity ConventPlayEntity(const MeRoleEntity& hero);
  // The total the conversion reads: the hero's total with the advert layer's attacks, defences and
  // health added.
  static RoleAttr AddGG(const MeRoleEntity& hero);
  // Fills ce from the hero and the total `attrs` (the hero's own total when not given).
  static void ConventComboEntityFromPlayEntity(const MeRoleEntity& hero, ComboEntity& ce);
  static void ConventComboEntityFromPlayEntity(const MeRoleEntity& hero, const RoleAttr& attrs, ComboEntity& ce);
  static ComboEntity ConventEnemyEntity(const EnemyData& def);
  static void ConventComboEntityFromEnemyEntity(const EnemyData& def, ComboEntity& ce);

  // ---- Status effects ----
  // Display name of a status code; any other text, the empty one included, has an empty name.
  static std::string GetStateNameByAttr(const std::string& code);
  static std::string GetStateNameBySkill(const SkillEntity& skill);
  // The stat change of the skill's status code on the fighter it hits, and its undoing.
  static void SubActiveAttrStart(ComboEntity& ce, const SkillEntity& skill);
  static void SubActiveAttrEnd(ComboEntity& ce, const SkillEntity& skill);
  // The own-side counterparts (no battle path applies them).
  static void AddActiveAttrStart(ComboEntity& ce, const SkillEntity& skill);
  static void AddActiveAttrEnd(ComboEntity& ce, const SkillEntity& skill);
  // Hands GetStateNameByAttr to the state service's skill texts.
  static void InstallStateNames();

  // ---- Floating texts of the battle field ----
  // Banner: scale 1.1 back to its own, fading in, then out.
  static void ShowST(engine::ui::Graphic* graphic);
  // Skill name and icon: sinks 90 and then 140 units.
  static void ShowSkillTo(engine::ui::Graphic* graphic);
  // Damage, healing, miss and status texts: rises 130 and then 180 units.
  static void FlyTo(engine::ui::Graphic* graphic);
  // Critical damage: as FlyTo, growing to 1.8 times during the first rise.
  static void FlyBoBTo(engine::ui::Graphic* graphic);

  // ---- Rules that no battle path uses ----
  static void ActiveAttr();
  static std::int32_t attackAction(const ComboEntity& my, const ComboEntity& target);
  static std::int32_t attackAction(float ak, float bk);
  static bool msExec(float pac);
  static bool bobExec(float pac);
  static bool mbobExec(float pac);
  static std::int32_t zozExec(std::int32_t val, float pac);
  static bool random(float pac);
  // Adds value to the combatant's float member of that name; false when there is none.
  static bool SetModelValue(const std::string& name, float value, ComboEntity& obj);
  static SkillEntity ConvertSkillEntity(const SkillData& data);
  static std::vector<SkillEntity> ConvertSkillEntity(const std::vector<SkillData>& data);
  static SkillData ConvertSkillData(const SkillEntity& skill);
  static std::vector<SkillData> ConvertSkillData(const std::vector<SkillEntity>& skills);
};

}  // namespace battle
