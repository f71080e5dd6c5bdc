// Checks of the enemy definitions and the stored default definition.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "state/data_manager.h"
#include "tools/gamedata/checker.h"

namespace gamedata {
namespace {

// Judges the enemy list on three levels and appends one message per problem to out: each
// definition by itself (CheckValues), each one but the first against the heroes' class tables
// (CheckAgainstHeroes), and the list as a whole for its fixed positions, its cover of the levels
// the maps use and its growth with the level. The class tables come from the DataManager singleton
// and not from the data set passed in, so the result depends on both.
std::string EnemyNumber(int level) {
  char text[16];
  std::snprintf(text, sizeof text, "Enemy%03d", level);
  return text;
}

std::string Num(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

// The columns read here are 0 attack, 1 magic attack, 2 defence and 3 magic defence. The level
// goes straight into the table lookup, so callers bound it to 1 to 120 first.
float TableValue(int heroClass, int level, int column) {
  return state::DataManager::GetInstance().TableOf("Player00" + std::to_string(heroClass))->at(level)[column];
}

// The values the rules read, in ranges where a fight goes on: positive health and attacks,
// reductions below 1000 per mille (else damage is 0), no magic penetration (it raises the
// defence in the magic formula), a positive speed like the heroes' (500 to 650).
void CheckValues(const state::EnemyData& e, const std::string& where, std::vector<std::string>& out) {
  const auto bad = [&](const std::string& what) { out.push_back(where + what); };
  // A level out of range ends the check with this one message, because the mrNO expected below is
  // built from the level.
  if (e.mrLevel < 1 || e.mrLevel > 120) {
    bad("mrLevel must be 1 to 120");
    return;
  }
  if (e.mrNO.value_or("") != EnemyNumber(e.mrLevel))
    bad("mrNO must be " + EnemyNumber(e.mrLevel) + " (the drop table reads the level from it)");
  for (auto [value, name] : {std::pair{e.hp, "hp"}, {e.ak, "ak"}, {e.mak, "mak"}, {e.bk, "bk"}, {e.mbk, "mbk"},
                             {e.hit, "hit"}, {e.mhit, "mhit"}, {e.hpnAdd, "hpnAdd"}}) {
    // Written as a negated condition so that a NaN, which fails every ordering comparison, is
    // reported too; the range tests below follow the same form.
    if (!(value > 0)) bad(std::string(name) + " must be above 0");
  }
  if (!(e.speed >= 500 && e.speed <= 650)) bad("speed " + Num(e.speed) + " must be 500 to 650");
  if (!(e.diffDamage >= 0 && e.diffDamage < 1000)) bad("diffDamage must be 0 to 999");
  if (!(e.mdiffDamage >= 0 && e.mdiffDamage < 1000)) bad("mdiffDamage must be 0 to 999");
  if (e.nombk != 0) bad("nombk must be 0: magic penetration raises the defence in the magic formula");
  if (!(e.nobk >= 0 && e.nobk < 1000)) bad("nobk must be 0 to 999");
  for (auto [value, name] : {std::pair{e.bob, "bob"}, {e.mbob, "mbob"}}) {
    if (!(value >= 0 && value <= 1000)) bad(std::string(name) + " must be 0 to 1000 per mille");
  }
  if (e.miss < 0 || e.mmiss < 0) bad("miss and mmiss must not be negative");
}

// Damage is the attack less the defence, or only the level roll when the defence is higher:
// sized against the class tables, neither side may be stuck at the roll.
void CheckAgainstHeroes(const state::EnemyData& e, const std::string& where, std::vector<std::string>& out) {
  // CheckValues has already reported such a level; returning here keeps it out of the table
  // lookups.
  if (e.mrLevel < 1 || e.mrLevel > 120) return;
  const int L = e.mrLevel;
  const float warriorAk = TableValue(1, L, 0), mageMak = TableValue(3, L, 1);
  // The highest defence among the six classes is the bar, so an enemy attack that passes it gets
  // through to each class. With class defences of 10 to 15, an ak of 15 is still reported and 16
  // passes.
  float bestBk = 0, bestMbk = 0;
  for (int c = 1; c <= 6; ++c) {
    bestBk = std::max(bestBk, TableValue(c, L, 2));
    bestMbk = std::max(bestMbk, TableValue(c, L, 3));
  }
  if (!(e.bk < warriorAk))
    out.push_back(where + "bk " + Num(e.bk) + " must be below the warrior's table attack " + Num(warriorAk));
  if (!(e.mbk < mageMak))
    out.push_back(where + "mbk " + Num(e.mbk) + " must be below the mage's table magic attack " + Num(mageMak));
  if (!(e.ak > bestBk))
    out.push_back(where + "ak " + Num(e.ak) + " must be above every class's table defence " + Num(bestBk));
  if (e.type == 3 && !(e.mak > bestMbk))
    out.push_back(where + "mak " + Num(e.mak) + " must be above every class's table magic defence " + Num(bestMbk));
}

}  // namespace

void CheckEnemies(const DataSet& data, std::vector<std::string>& out) {
  const auto& list = data.enemies;
  const auto where = [&](std::size_t i) {
    const auto& e = list[i];
    return "enemies: [" + std::to_string(i) + "] (type " + std::to_string(e.type) + ", level " +
           std::to_string(e.mrLevel) + "): ";
  };

  if (list.size() < 3) {
    out.push_back("enemies: at least three definitions are needed (the level-120 ones of types 1, 2 and 3)");
  } else {
    const std::size_t n = list.size();
    for (int type = 1; type <= 3; ++type) {
      // Types 1, 2 and 3 sit in the last three places in that order: with ten entries they are at
      // 7, 8 and 9. The size test above keeps the index from falling below 0, since three entries
      // give 0, 1 and 2.
      const auto& e = list[n - 4 + type];
      if (e.type != type || e.mrLevel != 120)
        out.push_back("enemies: entry " + std::to_string(n - 4 + type) + " must be the level-120 definition of type " +
                      std::to_string(type) + ": the last three grow enemies of the higher difficulty tiers");
    }
    if (list[0].mrLevel != 20 || (list[0].type >= 1 && list[0].type <= 3))
      out.push_back("enemies: the first entry, which the limit challenges copy, must be a level-20 definition of "
                    "class type 0 (so that map battles never draw it)");
  }

  // (type, level) -> first definition, as the map battles look them up.
  std::map<std::pair<int, int>, std::size_t> first;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& e = list[i];
    CheckValues(e, where(i), out);
    // The first entry must have a type outside 1 to 3, so it skips the type test and the hero
    // comparison and stays out of the lookup index.
    if (i == 0) continue;
    if (e.type < 1 || e.type > 3) out.push_back(where(i) + "type must be 1 to 3");
    CheckAgainstHeroes(e, where(i), out);
    // try_emplace keeps the earliest entry of a (type, level) pair; a later duplicate still has
    // its values checked but takes no part in the growth comparison below.
    first.try_emplace({e.type, e.mrLevel}, i);
  }

  // Starting with 120 makes that level required of each type even when no map lists it.
  std::set<int> levels = {120};
  for (const auto& place : data.maps.places) levels.insert(place.enemyLevs.begin(), place.enemyLevs.end());
  for (int type = 1; type <= 3; ++type) {
    for (int level : levels) {
      if (level >= 1 && level <= 120 && !first.contains({type, level}))
        out.push_back("enemies: no definition of type " + std::to_string(type) + " at level " + std::to_string(level));
    }
    // Stronger with the level, never weaker.
    const state::EnemyData* previous = nullptr;
    // The map is ordered by type, then level, so previous is the next lower level present for this
    // type. Equal values pass. It moves on after a drop as well: hp of 100, 90, 95 gives one
    // message, for the 90.
    for (const auto& [key, index] : first) {
      if (key.first != type) continue;
      const auto& e = list[index];
      if (previous && (e.hp < previous->hp || e.ak < previous->ak || e.bk < previous->bk || e.mbk < previous->mbk))
        out.push_back(where(index) + "is weaker than the type's level " + std::to_string(previous->mrLevel));
      previous = &e;
    }
  }

  const auto& d = data.defaultEnemy;
  CheckValues(d, "enemies: the stored default definition: ", out);
  if (d.type < 1 || d.type > 3) out.push_back("enemies: the stored default definition: type must be 1 to 3");
}

}  // namespace gamedata
