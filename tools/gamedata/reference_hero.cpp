// The reference hero: the class tables of the state library, the attribute-point gains and the
// basic equipment.
#include "tools/gamedata/reference_hero.h"

#include <algorithm>
#include <array>
#include <string>

#include "state/data_manager.h"
#include "tools/gamedata/knobs.h"

namespace gamedata {
namespace {

// Builds a hero's stats in layers: the class table row, then attribute points, then eight basic
// pieces and their rolls. Reference averages the finished heroes into the figures for one level.
// The class tables enter twice, directly as the first layer and through Growth, which scales most
// of the equipment.
const state::RoleRow& Row(int heroClass, int level) {
  const std::string number = "Player00" + std::to_string(heroClass);
  return state::DataManager::GetInstance().TableOf(number)->at(level);
}

// Gains of one attribute point without rebirths: the stat the class puts its main share into,
// and 体格 (health and physical defence) for the rest.
struct PointGains {
  double ak, mak, bk, mbk, miss;  // of the main stat
  double tgHp, tgBk;              // of 体格
};
constexpr std::array<PointGains, 6> kPointGains = {{
    {7, 0, 3, 0, 0, 13, 4},       // warrior: 力量
    {7, 0, 0, 0, 0.1, 6, 2},      // archer: 敏捷
    {0, 10, 0, 5, 0, 6, 2},       // mage: 精神
    {0, 7.5, 0, 6, 0, 9, 2.5},    // support: 精神
    {0, 5, 0, 6, 0, 18, 6},       // warlock: 精神
    {0, 0, 0, 0, 0, 9, 2.5},      // tank: 体格 only
}};

bool PhysicalClass(int heroClass) { return heroClass == 1 || heroClass == 2 || heroClass == 6; }

}  // namespace

double Growth(int level) { return Row(1, level)[4] / Row(1, 1)[4]; }


// Fills only the stats of the given slot; a slot outside 1 to 8 gives all zeros. From slot 6 on,
// the physical flag decides which of a pair gets the larger value: gloves of level 10 give 55 hit
// and 15 mhit when physical, the reverse otherwise.
StatLine BasicPiece(int equipLevel, int slot, bool physical) {
  using namespace knobs;
  const double g = Growth(equipLevel);
  const double l = equipLevel;
  StatLine s;
  switch (slot) {
    case 1: s.hp = kHeadHp * g; break;
    case 2: s.bk = kChestBk * g; break;
    case 3: s.bk = kPantsBk * g; break;
    case 4: s.mbk = kShoulderMbk * g; break;
    case 5: s.mbk = kShieldMbk * g; break;
    case 6:
      (physical ? s.ak : s.mak) = kWeaponMain * g;
      (physical ? s.mak : s.ak) = kWeaponOff * g;
      break;
    case 7:
      (physical ? s.hit : s.mhit) = kGlovesMainBase + kGlovesMainPerLevel * l;
      (physical ? s.mhit : s.hit) = kGlovesOffBase + kGlovesOffPerLevel * l;
      break;
    case 8:
      (physical ? s.miss : s.mmiss) = kBootsMainBase + kBootsMainPerLevel * l;
      (physical ? s.mmiss : s.miss) = kBootsOffBase + kBootsOffPerLevel * l;
      break;
    default: break;
  }
  return s;
}

StatLine ReferenceHero(int heroClass, int level) {
  using namespace knobs;
  const auto& row = Row(heroClass, level);
  StatLine s;
  // The indices are the table's columns. mhit and mmiss take nothing from it and start at 0, so
  // they come from gloves and boots alone.
  s.ak = row[0];
  s.mak = row[1];
  s.bk = row[2];
  s.mbk = row[3];
  s.hp = row[4];
  s.miss = row[9];
  s.hit = row[10];

  // Five points per level after the first. A level 11 warrior has 50, split 30 and 20: ak gains
  // 210, bk 90 + 80 = 170 and hp 260.
  const double points = 5.0 * (level - 1);
  const double main = points * kPointShareMain, tg = points - main;
  const PointGains& p = kPointGains[heroClass - 1];
  s.ak += main * p.ak;
  s.mak += main * p.mak;
  s.bk += main * p.bk + tg * p.tgBk;
  s.mbk += main * p.mbk;
  s.miss += main * p.miss;
  s.hp += tg * p.tgHp;

  // The clamp keeps gear at level 1 for heroes up to level 6. At level 20 the gear is level 15 and
  // each rolled stat gains 180.
  const int gear = std::max(1, level - kRefGearLag);
  const double quality = 1 + kRefQualityBonus, rolls = kRefRollsPerStat * gear;
  for (int slot = 1; slot <= 8; ++slot) {
    const StatLine e = BasicPiece(gear, slot, PhysicalClass(heroClass));
    s.hp += e.hp * quality;
    s.ak += e.ak * quality;
    s.mak += e.mak * quality;
    s.bk += e.bk * quality;
    s.mbk += e.mbk * quality;
    // Accuracy and evasion are added without the quality factor, which covers only the five stats
    // above.
    s.hit += e.hit;
    s.mhit += e.mhit;
    s.miss += e.miss;
    s.mmiss += e.mmiss;
  }
  // Added once, after the loop, because the rolls are a total per stat and not per piece.
  s.hp += rolls;
  s.ak += rolls;
  s.mak += rolls;
  s.bk += rolls;
  s.mbk += rolls;
  return s;
}

ReferenceTeam Reference(int level) {
  ReferenceTeam t;
  t.physicalAttack = (ReferenceHero(1, level).ak + ReferenceHero(2, level).ak) / 2;
  t.magicAttack = (ReferenceHero(3, level).mak + ReferenceHero(5, level).mak) / 2;
  // Adding a sixth of each class gives the mean directly.
  for (int c = 1; c <= 6; ++c) {
    const StatLine h = ReferenceHero(c, level);
    t.bk += h.bk / 6;
    t.mbk += h.mbk / 6;
    t.hp += h.hp / 6;
    t.miss += h.miss / 6;
    t.mmiss += h.mmiss / 6;
  }
  return t;
}

}  // namespace gamedata
