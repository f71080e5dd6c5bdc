// The state service's rules for skills and awakening; PubData inherits them, so they are called as PubData::Name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/records_role.h"
#include "state/records_skill.h"

namespace state {

struct PubSkill {
  // ---- Learning and forgetting ----
  // Fills PubData::skillPowerDic with the six awakening entries, only while it is empty.
  static void InitSkillPower();
  // The roster hero with mr's number learns currSE's skill at level 1, last in the order; the
  // catalogue entry at level 1 gets that hero as learner. Limits and doubles are the caller's.
  static void AddRoleSkill(const MeRoleEntity& mr, const SkillEntity& currSE);
  // The roster hero with mr's number forgets its last skill and skill string of se's number;
  // se (a catalogue entry or the hero's own copy) loses its learner mark.
  static void RemoveRoleSkill(const MeRoleEntity& mr, SkillEntity& se);
  // False for a skill bound to currSelMR's class (its awakened skill; SKILL042 of Player004).
  static bool DelSkillByRole(const MeRoleEntity& currSelMR, const SkillEntity& currSE);
  static bool IsExtSkill(const MeRoleEntity& mr, const std::string& sno);
  // The name of the first roster hero holding a skill of se's number, "" when none.
  static std::string CheckSkillEdu(const SkillEntity& se);
  // Each removes the last element of se's number; nothing when there is none.
  static void RemoveSkill(std::vector<SkillEntity>& ses, const SkillEntity& se);
  static void RemoveSkillStr(std::vector<std::string>& ses, const SkillEntity& se);
  static void RemoveSkillPro(std::vector<SkillPro>& ses, const SkillEntity& se);

  // ---- Rebuilding and lookups ----
  // me.skills from me.skillstr as catalogue copies, marking the learner and unlocking the numbers.
  static void InitRolesSkills(MeRoleEntity& me);
  // mr.skills from mr.skillstr as catalogue copies, without marks or unlocking.
  static void InstRoleSkills(MeRoleEntity& mr);
  // The level-1 catalogue entries themselves (pointers into PubData::skList, which is filled once
  // per run), in list order; numbers without one are skipped.
  static std::vector<SkillEntity*> GetSkillsByStrs(const std::vector<std::string>& actiWSkills);
  // The first catalogue entry of that number and level; nullptr when none.
  static SkillEntity* GetSkill(const std::string& skillNo, std::int32_t skillLevel);
  // The first skill string of tmpSe's number takes tmpSe's level.
  static void UpdateRoleSkillStrLevel(MeRoleEntity& mr, const SkillEntity& tmpSe);

  // ---- Awakening ----
  static void IsSkillPower(MeRoleEntity& me);
  // True when the hero holds exactly three skills of its awakening entry, one of them sno at level 5.
  static bool IsContansSkill(const std::string& mrNo, const std::vector<SkillEntity>& ses,
                             const std::string& sno);
  // Replaces skill se by skill nse at level 1 (last in the order) and shows the awakening window.
  static void SkillPower(MeRoleEntity& me, const std::string& se, const std::string& nse);

  // ---- Order (both save) ----
  // Swaps two skills (and their strings) of PubData::currSelMREntity.
  static void SwapSkill(std::int32_t index1, std::int32_t index2);
  // Swaps two heroes of the roster, renumbers their `point`, re-checks the bond.
  static void Swap(std::int32_t index1, std::int32_t index2);

  // ---- Texts ----
  // The skill sheet; "" for a missing skill (nullptr).
  static std::string ShowSkillTxt(const SkillEntity* se);
  // The effect text of one skill level.
  static std::string ShowOneSkillTxt(const SkillEntity& se);

  // ---- Seams to the layers above ----
  // The awakening window (old skill, new skill): the skill pop-up factory CreateSkillPower
  // installs itself here; until then an awakening shows no window.
  static inline std::function<void(const SkillEntity&, const SkillEntity&)> createSkillPowerHook;
  // The display name of a status code, from the combat rules (AttackUtils::GetStateNameByAttr),
  // which install it here; until then status names are empty.
  static inline std::function<std::string(const std::string&)> stateNameByAttrHook;
};

}  // namespace state
