// The data set checker: what the game's rules need of the definitions, one problem line per fault,
// each naming what is missing or wrong ("enemies: no definition of type 2 at level 57").
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gamedata/data_set.h"

namespace gamedata {

// The status codes a skill's seFAttr may carry (or none).
inline constexpr std::array<std::string_view, 22> kStatusCodes = {
    "bd", "xm", "pj", "tq", "zd", "bw", "zg", "tt", "pd", "qy", "zy",
    "yz", "zx", "wf", "cd", "hc", "qs", "zs", "ql", "qm", "cm", "jg"};

// Every problem of the data set; empty when the game can use it.
std::vector<std::string> CheckDataSet(const DataSet& data);

// The parts, each appending its problems.
void CheckSkills(const DataSet& data, std::vector<std::string>& problems);
void CheckEnemies(const DataSet& data, std::vector<std::string>& problems);
void CheckEquips(const DataSet& data, std::vector<std::string>& problems);
void CheckMaps(const DataSet& data, std::vector<std::string>& problems);
void CheckBannedWords(const DataSet& data, std::vector<std::string>& problems);

}  // namespace gamedata
