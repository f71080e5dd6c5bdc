// RoleAttr: one layer of a hero's or combatant's combat attributes.
#pragma once

#include <cstdint>

#include "state/records_fields.h"

namespace state {

// The save file keys are the member names; the lower-case attribute codes of set and bond
// bonuses ("wmr", "hpnda", ...) are a different naming and never appear in it.
struct RoleAttr {
  std::int32_t raID = 0;
  float hpn = 0;
  float restHp = 0;
  float addExp = 0;
  float hp = 0;
  float ak = 0;
  float mak = 0;
  float bk = 0;
  float mbk = 0;
  float bob = 0;
  float mbob = 0;
  float nobk = 0;
  float nombk = 0;
  float miss = 0;
  float mmiss = 0;
  float hit = 0;
  float mhit = 0;
  std::int32_t subhpn = 0;
  float missResHp = 0;
  float mmissResHp = 0;
  float absorbHp = 0;
  float absorbMHp = 0;
  float hpnByDamage = 0;
  std::int32_t enemyMS = 0;
  float doubleAttack = 0;
  float rhpn = 0;
  float hpnAdd = 0;
  float speed = 0;
  float diffDamage = 0;
  float mdiffDamage = 0;
  std::int32_t absorbHpn = 0;
  float fullHPN = 0;
  std::int32_t jsHPN = 0;

  template <class V>
  static void Fields(V& v) {
    using Self = RoleAttr;
    STATE_FIELD(raID);
    STATE_FIELD(hpn);
    STATE_FIELD(restHp);
    STATE_FIELD(addExp);
    STATE_FIELD(hp);
    STATE_FIELD(ak);
    STATE_FIELD(mak);
    STATE_FIELD(bk);
    STATE_FIELD(mbk);
    STATE_FIELD(bob);
    STATE_FIELD(mbob);
    STATE_FIELD(nobk);
    STATE_FIELD(nombk);
    STATE_FIELD(miss);
    STATE_FIELD(mmiss);
    STATE_FIELD(hit);
    STATE_FIELD(mhit);
    STATE_FIELD(subhpn);
    STATE_FIELD(missResHp);
    STATE_FIELD(mmissResHp);
    STATE_FIELD(absorbHp);
    STATE_FIELD(absorbMHp);
    STATE_FIELD(hpnByDamage);
    STATE_FIELD(enemyMS);
    STATE_FIELD(doubleAttack);
    STATE_FIELD(rhpn);
    STATE_FIELD(hpnAdd);
    STATE_FIELD(speed);
    STATE_FIELD(diffDamage);
    STATE_FIELD(mdiffDamage);
    STATE_FIELD(absorbHpn);
    STATE_FIELD(fullHPN);
    STATE_FIELD(jsHPN);
  }
};

}  // namespace state
