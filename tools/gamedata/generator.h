// The parametric generator of the data set: formulas over the heroes' growth tables and the
// knobs of knobs.h. Its output is what the data folder holds.
#pragma once

#include <string>
#include <vector>

#include "tools/gamedata/data_set.h"

namespace gamedata {

DataSet GenerateDataSet();

std::vector<state::SkillEntity> GenerateSkills();
std::vector<state::EnemyData> GenerateEnemies();
state::EnemyData GenerateDefaultEnemy();
std::vector<state::Item> GenerateEquips();
std::vector<std::string> GenerateBannedWords();
MapSet GenerateMaps();

// A table of the reference hero against the enemies of sample levels (hits each side needs), for
// whoever tunes the knobs.
std::string BalanceReport();

}  // namespace gamedata
