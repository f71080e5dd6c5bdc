// The equipment catalogue: basic pieces for every level band and slot in a physical and a magic
// line, a physical and a magic set at every level from 10, and the six enhanced sets at 120.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/gamedata/generator.h"
#include "tools/gamedata/knobs.h"
#include "tools/gamedata/reference_hero.h"

namespace gamedata {
namespace {

constexpr int kLevels[] = {1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
constexpr const char* kLevelNames[] = {"新手", "青铜", "精铁", "寒铁", "玄铁", "秘银", "赤金",
                                       "紫晶", "龙鳞", "星辰", "天罡", "混元", "太虚"};
constexpr const char* kPhysicalSlots[] = {"头盔", "铠甲", "护腿", "护肩", "盾牌", "长剑", "护手", "战靴"};
constexpr const char* kMagicSlots[] = {"道冠", "道袍", "道裤", "云肩", "法印", "法杖", "手套", "云靴"};

// Bonus strings: label (the pieces that switch the entry on), attribute code, value. The codes are
// ones that act: fractions of the hero's level layer, per mille values, flat speed, skill bonuses.
constexpr const char* kPhysicalSetBonus = "2_ak_0.04|3_hp_0.04|4_bk_0.04|5_bob_0.02|6_ak_0.06|7_speed_10|8_da_0.03";
constexpr const char* kMagicSetBonus = "2_mak_0.04|3_hp_0.04|4_mbk_0.04|5_mbob_0.02|6_mak_0.06|7_speed_10|8_dmd_0.03";

struct EnhancedSet {
  const char* name;
  bool physical;
  const char* bonus;
};
// One per class, each carrying its class's awakened skill bonus.
constexpr EnhancedSet kEnhancedSets[] = {
    {"轩辕神装", true, "2_ak_0.08|3_hp_0.08|4_skill-s-skill037_0.3|5_bob_0.04|6_da_0.05|7_speed_20|8_dd_0.05"},
    {"后羿神装", true, "2_ak_0.08|3_hit_0.3|4_skill-s-skill038_0.3|5_bob_0.05|6_ak_0.08|7_speed_20|8_da_0.04"},
    {"玄武神装", true, "2_hp_0.1|3_bk_0.1|4_skill-t-skill041_1|5_mbk_0.1|6_dd_0.05|7_hpnda_0.5|8_dmd_0.05"},
    {"祝融神装", false, "2_mak_0.08|3_mbk_0.06|4_skill-s-skill039_0.3|5_mbob_0.05|6_mak_0.08|7_speed_20|8_dmd_0.04"},
    {"蚩尤神装", false, "2_mak_0.08|3_hp_0.08|4_skill-s-skill040_0.3|5_mbob_0.04|6_mak_0.06|7_speed_20|8_dd_0.04"},
    {"女娲神装", false, "2_mak_0.08|3_hp_0.1|4_skill-s-skill010_0.3|5_hpnadd_0.2|6_mbk_0.08|7_speed_20|8_dmd_0.05"},
};

constexpr int kSetPieces = 8;

float Whole(double value) { return static_cast<float>(std::max(1.0, std::round(value))); }

std::string Format(const char* pattern, auto... args) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

// Writes the slot's main attributes: every one of them is a whole number above 0.
void SetMainValues(state::EquipItem& e, int level, int slot, bool physical, double factor) {
  const StatLine s = BasicPiece(level, slot, physical);
  switch (slot) {
    case 1: e.itemEquipHP = Whole(s.hp * factor); break;
    case 2:
    case 3: e.itemEquipBk = Whole(s.bk * factor); break;
    case 4:
    case 5: e.itemEquipMBk = Whole(s.mbk * factor); break;
    case 6:
      e.itemEquipAk = Whole(s.ak * factor);
      e.itemEquipMAk = Whole(s.mak * factor);
      break;
    case 7:
      e.itemEquipHit = Whole(s.hit * factor);
      e.itemEquipMHit = Whole(s.mhit * factor);
      break;
    case 8:
      e.itemEquipMiss = Whole(s.miss * factor);
      e.itemEquipMMiss = Whole(s.mmiss * factor);
      break;
    default: break;
  }
}

enum class Tier { Basic, Set, Enhanced };

state::Item MakePiece(Tier tier, int levelIndex, int slot, bool physical, double factor) {
  using namespace knobs;
  const int level = tier == Tier::Enhanced ? 120 : kLevels[levelIndex];
  state::Item item;
  item.itemType = 1;
  item.itemCount = 1;
  item.itemLevel = 1;
  item.itemEquipLevel = level;
  const double saleFactor = tier == Tier::Basic ? 1 : tier == Tier::Set ? kSaleSetFactor : kSaleEnhancedFactor;
  item.itemSale = std::llround((kSaleBase + kSalePerLevel * level) * saleFactor);

  auto e = std::make_shared<state::EquipItem>();
  e->itemEquipRoleType = physical ? 1 : 2;
  e->itemEquipType = slot;
  e->setPowLev = tier == Tier::Enhanced ? "1" : "0";
  SetMainValues(*e, level, slot, physical, factor);
  item.equipItem = e;
  return item;
}

state::Item MakeBasicPiece(int levelIndex, int slot, bool physical) {
  state::Item item = MakePiece(Tier::Basic, levelIndex, slot, physical, 1.0);
  const int level = kLevels[levelIndex];
  const char role = physical ? 'F' : 'Z';
  // The starting pieces TF001-TF008 (physical) and TZ001-TZ008 (magic) are the level-1 line.
  item.itemID = level == 1 ? Format("T%c%03d", role, slot) : Format("E%c%03d%d", role, level, slot);
  item.itemName = std::string(kLevelNames[levelIndex]) + (physical ? kPhysicalSlots : kMagicSlots)[slot - 1];
  item.itemImagePath = Format("equip_%c%d_%02d", physical ? 'f' : 'z', slot, levelIndex);
  item.itemDesc = level == 1 ? "初入江湖时的随身装备" : "江湖中常见的装备";
  return item;
}

state::Item MakeSetPiece(int levelIndex, int slot, bool physical) {
  state::Item item = MakePiece(Tier::Set, levelIndex, slot, physical, knobs::kSetFactor);
  const int level = kLevels[levelIndex];
  const char role = physical ? 'F' : 'Z';
  const std::string setName = std::string(kLevelNames[levelIndex]) + (physical ? "战魂" : "灵虚");
  item.itemID = Format("S%c%03d%d", role, level, slot);
  item.itemName = setName + "·" + (physical ? kPhysicalSlots : kMagicSlots)[slot - 1];
  item.itemImagePath = Format("set_%c%d_%02d", physical ? 'f' : 'z', slot, levelIndex);
  item.itemDesc = "集齐同套装备可激发套装效果";
  auto& e = *item.equipItem;
  e.isSet = 1;
  e.setID = Format("SET%c%03d", role, level);
  e.setType = kSetPieces;
  e.setName = setName;
  e.setAttr = physical ? kPhysicalSetBonus : kMagicSetBonus;
  return item;
}

state::Item MakeEnhancedPiece(int setIndex, int slot) {
  const EnhancedSet& set = kEnhancedSets[setIndex];
  state::Item item = MakePiece(Tier::Enhanced, 12, slot, set.physical, knobs::kEnhancedFactor);
  item.itemID = Format("SX%d%d", setIndex + 1, slot);
  item.itemName = std::string(set.name) + "·" + (set.physical ? kPhysicalSlots : kMagicSlots)[slot - 1];
  item.itemImagePath = Format("god_%d_%d", setIndex + 1, slot);
  item.itemDesc = "上古神兵 , 重生2次后方可穿戴";
  auto& e = *item.equipItem;
  e.isSet = 1;
  e.setID = Format("SETX%d", setIndex + 1);
  e.setType = kSetPieces;
  e.setName = set.name;
  e.setAttr = set.bonus;
  return item;
}

}  // namespace

std::vector<state::Item> GenerateEquips() {
  std::vector<state::Item> items;
  for (int i = 0; i < static_cast<int>(std::size(kLevels)); ++i) {
    for (bool physical : {true, false}) {
      for (int slot = 1; slot <= 8; ++slot) items.push_back(MakeBasicPiece(i, slot, physical));
    }
    if (kLevels[i] == 1) continue;  // no sets at level 1
    for (bool physical : {true, false}) {
      for (int slot = 1; slot <= 8; ++slot) items.push_back(MakeSetPiece(i, slot, physical));
    }
  }
  // The enhanced tier last; the loader puts it in its own list, whose level-120 set pieces end
  // every level-120 set list.
  for (int s = 0; s < static_cast<int>(std::size(kEnhancedSets)); ++s) {
    for (int slot = 1; slot <= 8; ++slot) items.push_back(MakeEnhancedPiece(s, slot));
  }
  return items;
}

}  // namespace gamedata
