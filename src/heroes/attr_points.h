// What one attribute point buys: the five stats, the eight values they raise, and the gain of one
// point by stat, hero class and rebirth count.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/records_role.h"

namespace heroes {

// The stats, in the order of the screen: TG 体格, LL 力量, JS 精神, MJ 敏捷, WX 悟性.
enum class Stat { TG, LL, JS, MJ, WX };
inline constexpr std::array<Stat, 5> kStats{Stat::TG, Stat::LL, Stat::JS, Stat::MJ, Stat::WX};

// The values a point raises, in the order the pending texts are confirmed.
enum class Gained { hp, ak, bk, mak, mbk, miss, mmiss, speed };
inline constexpr int kGainedCount = 8;

struct Gain {
  Gained value;
  float amount;
};

// The gain of one point of `stat` for a hero of class `mrType` with `rebirths` rebirths; the values
// come in the table's order (MJ: miss, speed, ak). A class outside 1 to 6 gains 0 of each.
std::vector<Gain> GainOf(Stat stat, int mrType, int rebirths);

// The values whose pending gains must all be shown before a point of `stat` can be taken back
// (MJ: miss and speed only).
std::vector<Gained> TakeBackValues(Stat stat);

// The hero's confirmed points in the stat.
int& Confirmed(state::RoleDiyAttr& points, Stat stat);
int Confirmed(const state::RoleDiyAttr& points, Stat stat);

// The point layer's value that a pending gain adds to.
float& LayerValue(state::RoleAttr& layer, Gained value);

// The stat's two-letter name on the screen ("TG") and its caption ("体格").
std::string StatCode(Stat stat);
std::string StatName(Stat stat);

}  // namespace heroes
