// The enemy definitions: every class type at every level 1 to 120, sized against the reference
// hero of the level, with the limit-challenge definition first and the stored default beside them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "tools/gamedata/generator.h"
#include "tools/gamedata/knobs.h"
#include "tools/gamedata/reference_hero.h"

namespace gamedata {
namespace {

float Whole(double value) { return static_cast<float>(std::round(value)); }

std::string EnemyNumber(int level) {
  char text[16];
  std::snprintf(text, sizeof text, "Enemy%03d", level);
  return text;
}

state::EnemyData MakeEnemy(int level, int type) {
  using namespace knobs;
  const EnemyShape& shape = kEnemyShapes[type - 1];
  const ReferenceTeam ref = Reference(level);

  state::EnemyData e;
  char id[16];
  std::snprintf(id, sizeof id, "E%d%03d", type, level);
  e.mrid = id;
  // The enemy number follows the level, so that the skill an elite or boss can drop follows the
  // level too; the figure and the shown name come from the map node's numbers.
  e.mrNO = EnemyNumber(level);
  e.mrName = shape.name;
  e.type = type;
  e.mrLevel = level;

  const double bk = shape.defShare * ref.physicalAttack;
  e.bk = Whole(bk);
  e.mbk = Whole(shape.mdefShare * ref.magicAttack);
  e.hp = Whole(shape.heroHitsToFall * (ref.physicalAttack - bk));
  e.ak = Whole(ref.bk + ref.hp / shape.hitsToKillHero);
  e.mak = Whole(shape.skillHitsToKillHero > 0 ? ref.mbk + ref.hp / shape.skillHitsToKillHero : ref.mbk / 2);
  e.speed = Whole(shape.speed + kEnemySpeedPerLevel * level);
  e.hpnAdd = static_cast<float>(kEnemyRagePerAction);
  e.hpnByDamage = static_cast<float>(kEnemyRageWhenHit);
  e.bob = e.mbob = Whole(kEnemyCritBase + kEnemyCritPerLevel * level);
  e.hit = e.mhit = Whole(kEnemyHitBase + kEnemyHitPerLevel * level);
  e.miss = Whole(kEnemyMissBase + kEnemyMissPerLevel * level);
  e.mmiss = Whole(kEnemyMMissBase + kEnemyMMissPerLevel * level);
  if (type == 2) e.diffDamage = Whole(kGuardReductionPerLevel * level);
  return e;
}

}  // namespace

std::vector<state::EnemyData> GenerateEnemies() {
  using namespace knobs;
  std::vector<state::EnemyData> list;

  // First: the limit challenges copy it. Its class type 0 keeps map battles (which look up types
  // 1 to 3) from ever drawing it; the limit builder sets the type itself.
  state::EnemyData limit = MakeEnemy(kLimitLevel, 1);
  limit.mrid = "ELIMIT";
  limit.mrName = "擂主";
  limit.type = 0;
  for (float* v : {&limit.hp, &limit.ak, &limit.mak, &limit.bk, &limit.mbk}) *v = Whole(*v * kLimitStrength);
  list.push_back(limit);

  // Then level by level, types 1 to 3: the last three are the level-120 definitions of types 1,
  // 2 and 3, which the difficulty tiers add to every map enemy.
  for (int level = 1; level <= 120; ++level) {
    for (int type = 1; type <= 3; ++type) list.push_back(MakeEnemy(level, type));
  }
  return list;
}

state::EnemyData GenerateDefaultEnemy() {
  state::EnemyData e = MakeEnemy(1, 1);
  e.mrid = "EDEFAULT";
  return e;
}

std::string BalanceReport() {
  std::ostringstream out;
  out << "Reference hero against the enemies of a level (hits needed, 100% accuracy assumed).\n"
      << "level | hero phys/mag attack, bk, mbk, hp | per type: hp bk ak -> hero hits to fell, "
         "enemy hits to kill\n";
  for (int level : {1, 2, 3, 5, 7, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}) {
    const ReferenceTeam ref = Reference(level);
    char line[256];
    std::snprintf(line, sizeof line, "%3d | %6.0f %6.0f %6.0f %6.0f %7.0f |", level, ref.physicalAttack,
                  ref.magicAttack, ref.bk, ref.mbk, ref.hp);
    out << line;
    for (int type = 1; type <= 3; ++type) {
      const state::EnemyData e = MakeEnemy(level, type);
      const double heroHit = std::max(ref.physicalAttack - e.bk, double(level));
      const double enemyHit = std::max(e.ak - ref.bk, double(level));
      std::snprintf(line, sizeof line, " T%d %6.0f %5.0f %5.0f -> %4.1f %4.1f |", type, e.hp, e.bk, e.ak,
                    e.hp / heroHit, ref.hp / enemyHit);
      out << line;
    }
    out << "\n";
  }
  return out.str();
}

}  // namespace gamedata
