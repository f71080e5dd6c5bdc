// Hero records: MeRoleEntity, its equipment slots RoleEquiping and attribute points RoleDiyAttr.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/records_attr.h"
#include "state/records_fields.h"
#include "state/records_item.h"
#include "state/records_skill.h"

namespace state {

// The nine equipment slots, in slot-number order 1 to 9; an empty slot is nullptr. A worn item is
// the very object that was in the bag.
struct RoleEquiping {
  ItemPtr headItem;
  ItemPtr chestItem;
  ItemPtr pantsItem;
  ItemPtr sloulderItem;
  ItemPtr shieldItem;
  ItemPtr swordItem;
  ItemPtr glovesItem;
  ItemPtr bootsItem;
  ItemPtr petItem;

  template <class V>
  static void Fields(V& v) {
    using Self = RoleEquiping;
    STATE_FIELD(headItem);
    STATE_FIELD(chestItem);
    STATE_FIELD(pantsItem);
    STATE_FIELD(sloulderItem);
    STATE_FIELD(shieldItem);
    STATE_FIELD(swordItem);
    STATE_FIELD(glovesItem);
    STATE_FIELD(bootsItem);
    STATE_FIELD(petItem);
  }
};

// Attribute points of one hero: unspent, then spent per stat.
struct RoleDiyAttr {
  std::int32_t sumCount = 0;
  std::int32_t tgCount = 0;
  std::int32_t llCount = 0;
  std::int32_t jsCount = 0;
  std::int32_t mjCount = 0;
  std::int32_t wxCount = 0;

  template <class V>
  static void Fields(V& v) {
    using Self = RoleDiyAttr;
    STATE_FIELD(sumCount);
    STATE_FIELD(tgCount);
    STATE_FIELD(llCount);
    STATE_FIELD(jsCount);
    STATE_FIELD(mjCount);
    STATE_FIELD(wxCount);
  }
};

// The level layer's constructor values; the save file omits them when they are 0, so a hero read
// back gets 35 and 10 again.
inline RoleAttr NewLevelLayer() {
  RoleAttr layer;
  layer.hpnAdd = 35;
  layer.hpnByDamage = 10;
  return layer;
}

// One recruited hero, held by shared_ptr: the roster, the battle team and the screens' selections
// refer to the one object. The twelve layers are the hero's own; no two heroes share one.
struct MeRoleEntity {
  std::optional<std::string> ins = std::string();
  std::optional<std::string> mrid;
  std::optional<std::string> mrNO;
  std::optional<std::string> mrName;
  std::int32_t mrLevel = 0;
  std::int32_t mrPowerLevel = 0;
  std::int32_t mrType = 0;
  std::optional<std::string> mrImage;
  std::int32_t mrISAct = 0;
  std::int64_t mrExp = 0;
  std::int64_t mrNextExp = 0;
  std::int32_t ps = 0;
  std::optional<std::string> title;
  float currspeed = 0;
  RoleAttr mrSignAttr;
  RoleAttr mrLevelAttr = NewLevelLayer();
  RoleAttr mrDiyAttr;
  RoleAttr mrEquipAttr;
  RoleAttr mrPetsAttr;
  RoleAttr mrSetEquipAttr;
  RoleAttr mrEquipPowerAttr;
  RoleAttr mrPowerAttr;
  RoleAttr mrSkillRunAttr;
  RoleAttr mrTempAttr;
  RoleAttr mrGGAttr;
  RoleAttr mrAttr;
  std::vector<SkillPro> skillPro;
  std::optional<RoleDiyAttr> mrDiyCount;
  std::int32_t diySum = 0;
  std::optional<std::vector<std::string>> skillstr;
  std::vector<SkillEntity> skills;
  std::int32_t currSkillsNo = 0;
  std::int32_t point = 0;
  bool isDeat = false;
  // Absent for a new hero; "" once the bond check found no bond for it. The two differ in the file.
  std::optional<std::string> fetterNo;
  float fetterControlTime = 0;
  float fetterSpeed = 0;
  std::int32_t fetterHitHpn = 0;
  std::int32_t fetterDamaHpn = 0;
  float fetterEffe = 0;
  RoleEquiping roleEquiping;

  template <class V>
  static void Fields(V& v) {
    using Self = MeRoleEntity;
    STATE_FIELD(ins);
    STATE_FIELD(mrid);
    STATE_FIELD(mrNO);
    STATE_FIELD(mrName);
    STATE_FIELD(mrLevel);
    STATE_FIELD(mrPowerLevel);
    STATE_FIELD(mrType);
    STATE_FIELD(mrImage);
    STATE_FIELD(mrISAct);
    STATE_FIELD(mrExp);
    STATE_FIELD(mrNextExp);
    STATE_FIELD(ps);
    STATE_FIELD(title);
    STATE_FIELD(currspeed);
    STATE_FIELD(mrSignAttr);
    STATE_FIELD(mrLevelAttr);
    STATE_FIELD(mrDiyAttr);
    STATE_FIELD(mrEquipAttr);
    STATE_FIELD(mrPetsAttr);
    STATE_FIELD(mrSetEquipAttr);
    STATE_FIELD(mrEquipPowerAttr);
    STATE_FIELD(mrPowerAttr);
    STATE_FIELD(mrSkillRunAttr);
    STATE_FIELD(mrTempAttr);
    STATE_FIELD(mrGGAttr);
    STATE_FIELD(mrAttr);
    STATE_FIELD(skillPro);
    STATE_FIELD(mrDiyCount);
    STATE_FIELD(diySum);
    STATE_FIELD(skillstr);
    STATE_FIELD(skills);
    STATE_FIELD(currSkillsNo);
    STATE_FIELD(point);
    STATE_FIELD(isDeat);
    STATE_FIELD(fetterNo);
    STATE_FIELD(fetterControlTime);
    STATE_FIELD(fetterSpeed);
    STATE_FIELD(fetterHitHpn);
    STATE_FIELD(fetterDamaHpn);
    STATE_FIELD(fetterEffe);
    STATE_FIELD(roleEquiping);
  }
};

using RolePtr = std::shared_ptr<MeRoleEntity>;

}  // namespace state
