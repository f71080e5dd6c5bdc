// Skill records: SkillEntity (catalogue entry, learnt or combatant copy) and SkillPro.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/records_fields.h"

namespace state {

struct SkillEntity {
  std::optional<std::string> seid;
  std::optional<std::string> seNO;
  std::optional<std::string> seName;
  std::int32_t seType = 0;
  std::int32_t seIsMain = 0;
  std::int32_t seAttr = 0;
  std::int32_t seLevel = 0;
  std::int32_t seRang = 0;
  std::int32_t seCurrExp = 0;
  std::int32_t seExp = 0;
  std::int32_t upRolePowerLevel = 0;
  float seWHit = 0;
  float seFHit = 0;
  std::optional<std::string> seFAttr;
  std::int32_t seAttrTime = 0;
  float seAttrXHit = 0;
  float seAttrXVal = 0;
  std::optional<std::string> eduPlayer;

  // A member-wise copy; it holds only values and texts, so the copy is independent.
  SkillEntity clone() const { return *this; }

  template <class V>
  static void Fields(V& v) {
    using Self = SkillEntity;
    STATE_FIELD(seid);
    STATE_FIELD(seNO);
    STATE_FIELD(seName);
    STATE_FIELD(seType);
    STATE_FIELD(seIsMain);
    STATE_FIELD(seAttr);
    STATE_FIELD(seLevel);
    STATE_FIELD(seRang);
    STATE_FIELD(seCurrExp);
    STATE_FIELD(seExp);
    STATE_FIELD(upRolePowerLevel);
    STATE_FIELD(seWHit);
    STATE_FIELD(seFHit);
    STATE_FIELD(seFAttr);
    STATE_FIELD(seAttrTime);
    STATE_FIELD(seAttrXHit);
    STATE_FIELD(seAttrXVal);
    STATE_FIELD(eduPlayer);
  }
};

// A bonus to one skill from an equipment set: `skillAttrVal` goes to seWHit when `type` is 0,
// to seFHit otherwise.
struct SkillPro {
  std::optional<std::string> skillNo;
  float skillAttrVal = 0;
  std::int32_t skillAttrTime = 0;
  std::int32_t type = 0;

  template <class V>
  static void Fields(V& v) {
    using Self = SkillPro;
    STATE_FIELD(skillNo);
    STATE_FIELD(skillAttrVal);
    STATE_FIELD(skillAttrTime);
    STATE_FIELD(type);
  }
};

}  // namespace state
