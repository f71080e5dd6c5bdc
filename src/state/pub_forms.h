// The state service's server forms (identity, player summary, hero sheets, daily notice) and the
// arena opponents rebuilt from the sheets the server sends; PubData inherits them, so they are
// called as PubData::Name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/records_ordered_map.h"
#include "state/records_role.h"

namespace server {
class AnswerArray;
}

namespace state {

// A form sent to the server: text keys to text values in the order they were filled; an absent
// value is sent as null.
using Form = OrderedMap<std::string, std::optional<std::string>>;

// The form as one JSON object (compact, or indented by `indent` spaces per level).
std::string FormJson(const Form& form, int indent = -1);

// Number texts of the forms: whole numbers in decimal; floats with at most 7 significant digits,
// "." as the decimal point, no trailing zeros, exponent form ("1.234568E+07") from 10000000 up and
// below 0.0001.
std::string IntText(std::int64_t value);
std::string FloatText(float value);

struct PubForms {
  // "Area", "RVersion", "UserID", "UserCpuNo", "MaxLevel"; each call adds its own keys behind.
  static Form GetPlayerEntity2Dic();
  static Form GetUserDic();
  // The upload sheet of one hero (upper-case keys).
  static Form Role2Dic(const MeRoleEntity& me);
  // The sheets of the heroes at positions 0 to 3.
  static std::vector<Form> GeRolesDic();
  // "User" and "Roles", each as indented JSON text.
  static Form GetPlayerMess2Dic();
  // The class name of a hero number, "" for any other text.
  static std::string GetRoleNameByNo(const std::string& no);
  // Rebuilds pkCombos from the server's "userRoles" list. A missing or malformed member throws
  // server::MalformedAnswer and keeps the combatants appended before it; a sheet that is not one of
  // the six heroes or holds a value outside what the server stores (a number that is not finite, a
  // level outside 1 to 120, a negative rebirth count, health, speed or duration, one of the nine
  // capped per-mille values above 600) empties the team first (no match may start with it).
  static void CreateComboEntitys(const server::AnswerArray& jarry);
  // Replaces pkList with "userID" + "_" + "userName" of each "rankList" entry.
  static void SetPKList(const server::AnswerArray& jarry);
  // Draws a candidate other than the player, sets currPKUserName and returns its id; nothing when
  // the list holds no one else.
  static std::optional<std::string> GetPKUserData();

  // The daily notice: builds the form and hands it to the server client; any failure is logged and
  // nothing is sent.
  static void GetNotice();
  static void GetEveryDayReward();
};

}  // namespace state
