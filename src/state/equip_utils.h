// EquipUtils: the random values of a piece of equipment: the creation roll, the re-roll of one
// attribute (reforge, temper) and the mythic attribute of the consecrate bench; RollDraws, the
// draw source of every equipment rule.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace state {

struct EquipItem;
struct Item;

// Every draw of the item rules (creation, rolls, pets, enhancement) comes through here. Unset,
// the draws are the game's generator (Utils::GetRandom); tests script them.
struct RollDraws {
  using IntDraw = std::function<std::int32_t(std::int32_t, std::int32_t)>;
  using FloatDraw = std::function<float(float, float)>;
  static inline IntDraw scriptedInt;
  static inline FloatDraw scriptedFloat;

  // A whole number in [min, max), as Utils::GetRandom.
  static std::int32_t Int(std::int32_t min, std::int32_t max);
  // A float in [min, max], both ends included.
  static float Float(float min, float max);
};

class EquipUtils {
 public:
  // The attribute pools by code (position + 1): basic, premium, special, mythic.
  static const std::array<std::int32_t, 5> l1;
  static const std::array<std::int32_t, 8> l2;
  static const std::array<std::int32_t, 8> l3;
  static const std::array<std::int32_t, 8> l4;

  // The creation roll of a new item whose own equipment part is ei; with flag, the quality is
  // drawn first and stored in item.itemLevel. Ends with the power score.
  static void ATF001(EquipItem& ei, Item& item, bool flag);
  // A quality 1 to 4 with the creation roll's odds (500, 370, 100, 30 in 1000).
  static std::int32_t GetLevel();
  // Appends i distinct codes of the pool to res, drawing positions until it has them.
  static void GetAttrByLevel(std::vector<std::int32_t>& res, std::span<const std::int32_t> l,
                             std::int32_t i);
  // Adds the quality bonus to each main attribute of ei's slot, each with its own draw.
  static void SetAttrToItem(EquipItem& ei, std::int32_t lev);
  static void AddAttrToEquip1(const std::vector<std::int32_t>& codes, EquipItem& ei, const Item& item);
  static void AddAttrToEquip2(const std::vector<std::int32_t>& codes, EquipItem& ei, const Item& item);
  static void AddAttrToEquip3(const std::vector<std::int32_t>& codes, EquipItem& ei);
  static void AddAttrToEquip4(const std::vector<std::int32_t>& codes, EquipItem& ei);
  // One mythic attribute drawn from the whole of l4, added (it may be one the item holds already).
  static void RedEquipAddAttr(EquipItem& ei);
  // A whole number in [3 x equipLevel, whole part of 6 x equipLevel x xs), as a float.
  static float AttrMaxVal(std::int32_t equipLevel, float xs);
  // Re-rolls the attribute `attr` ("hp", "ak", ... "mmiss") of ei from the catalogue part bei.
  // The caller recomputes the power score.
  static void SetLevelAttrToItem(const EquipItem& bei, EquipItem& ei, std::int32_t lev,
                                 std::int32_t equipType, const std::string& attr,
                                 std::int32_t equipLevel);
};

}  // namespace state
