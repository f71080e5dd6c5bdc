// The state service's rules for hero attribute totals and decimal sums; PubData inherits them, so they are called as PubData::Name.
#pragma once

#include <cstdint>
#include <string>

#include "state/records_attr.h"
#include "state/records_item.h"
#include "state/records_role.h"

namespace state {

struct PubAttr {
  // Each float rounded to 7 significant digits (ties to even), summed exactly, back to the nearest
  // float. A sum beyond the 128-bit decimal range saturates at its end (logged) instead of failing.
  static float FloatAdd(float a, float b);
  static float FloatSub(float a, float b);
  // The ceiling of FloatAdd / FloatSub; beyond the int range it saturates (logged).
  static std::int32_t FloatAdd2Int(float a, float b);
  static std::int32_t FloatSub2Int(float a, float b);

  // A new layer, the value-wise sum of a and b (raID 0); AFM016 also truncates hp, ak, mak, bk and
  // mbk toward zero.
  static RoleAttr AFM007(const RoleAttr& a, const RoleAttr& b);
  static RoleAttr AFM016(const RoleAttr& a, const RoleAttr& b);

  // mr.mrAttr = the total of the ten layers (all but the advert layer), in their fixed pairing.
  static void CalcRoleAttrs(MeRoleEntity& mr);
  // Adds one worn item's values into the layer ra. A negative ak, bk, mak, mbk or hp is a
  // percentage of mr's present total. Nothing for a missing item, one without equipment part or
  // one whose itemType is not 1.
  static void CalcEquip2Attr(RoleAttr& ra, const ItemPtr& it, const MeRoleEntity& mr);
  // Counts one worn set piece in PubData::equipSetDic.
  static void EquipSetInfo(const ItemPtr& item);
  // Applies the first v - 1 entries of a set bonus string to mr's set layer and skill bonuses.
  static void AddRoleAttr(const std::string& setAttr, std::int32_t v, MeRoleEntity& mr);
  // One pet level-up of the pet `item` worn by `me`: level, gains, next threshold, and me's
  // equipment recalculated.
  static void ARM003(Item& item, MeRoleEntity& me);
  // Every hero's temporary layer emptied and its total recomputed, in roster order.
  static void ClearRoleAttr();
  // The sprite sorting order of every "Finish" figure but the status icons.
  static void ModifRoleLayer(std::int32_t sortOrder);
};

}  // namespace state
