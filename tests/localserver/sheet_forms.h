// Summary-upload forms for the tests: a player summary and hero sheets as the game writes them
// (indented JSON text of string values).
#pragma once

#include <string>
#include <vector>

#include "test_client.h"
#include "tools/localserver/bots.h"

namespace localserver::testing {

// Builds the two JSON texts of a summary upload, the player's summary and the list of hero sheets.
// The second SaveUserForm makes valid parts and hands them to the first, which tests also call
// directly with parts they have altered.
inline Json Sheet(const std::string& area, const std::string& userId, int heroClass = 1, int level = 30) {
  return BotSheet(area, userId, heroClass, level);
}

inline Json UserSummary(const std::string& area, const std::string& userId, int maxSkyLevel = 5) {
  Json u = Json::object();
  u["Area"] = area;
  u["UserID"] = userId;
  u["GemCount"] = "1200";
  u["GlodCount"] = "345000";
  u["Luck"] = "50";
  u["VIPLevel"] = "0";
  u["MaxSkyLevel"] = std::to_string(maxSkyLevel);
  u["SkyExp"] = "0.05";
  u["SkyGem"] = "0";
  // Written with an exponent on purpose, so every upload carries that number form too.
  u["SkyGlod"] = "1.234568E+07";
  return u;
}

inline FormEntries SaveUserForm(const Json& user, const std::vector<Json>& sheets) {
  Json roles = Json::array();
  for (const Json& s : sheets) roles.push_back(s);
  return {{"User", user.dump(2)}, {"Roles", roles.dump(2)}};
}

inline FormEntries SaveUserForm(const std::string& area, const std::string& userId, int sheets = 4,
                                int maxSkyLevel = 5) {
  std::vector<Json> list;
  // Classes run from 1 upward, so the default of four sheets gives one hero of each class 1 to 4.
  for (int i = 0; i < sheets; ++i) list.push_back(Sheet(area, userId, i + 1, 30));
  return SaveUserForm(UserSummary(area, userId, maxSkyLevel), list);
}

}  // namespace localserver::testing
