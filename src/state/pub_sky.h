// The state service's ladder floor rules: the record of the next floor (its level, modifier and
// reward), their texts, and the claim of a floor's reward into the three ladder bonuses; PubData
// inherits them, so they are called as PubData::Name.
#pragma once

#include <string>

namespace state {

struct PubSky {
  // The record of floor meMaxSkyLevel: a modifier on every third floor, a reward on every tenth.
  // Replaces playerEntity->skyEntity; does not save.
  static void CreateSkyEntity();
  // "法术攻击增加 25%" for mak_25; callers call it only when the floor has a modifier.
  static std::string ParseSkyPower();
  // "经验增加 5%" for exp_5%; callers call it only when the floor has a reward.
  static std::string ParseRes();
  // The floor's reward claimed: its bonus rises by 0.05 while below 2.0. Does not save.
  static void GetSkyRes();
};

}  // namespace state
