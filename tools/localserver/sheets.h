// The player summary ("User") and the hero sheets ("Roles") of the summary upload: what the server
// checks before storing them, and the lower-case download form it serves to other players.
#pragma once

#include <string>
#include <vector>

#include "tools/localserver/envelope.h"

namespace localserver {

inline constexpr int kMaxHeroLevel = 120;
inline constexpr double kMaxPerMille = 600;
inline constexpr std::size_t kMaxSheets = 4;

struct Summary {
  Json user;  // the members of the upload, all text, in the client's order
  std::string area, userId;
  int maxSkyLevel = 0;
};

// Parses and checks the "User" text; on failure returns false with a reason.
bool ParseSummary(const std::string& text, Summary& out, std::string& why);

// Parses and checks the "Roles" text: a JSON array of at most four sheets whose "Area" and "UserID"
// are the given account's. Each sheet is kept with its known members only, in the client's order,
// and with its per-mille values above 600 stored as 600.
bool ParseSheets(const std::string& text, const std::string& area, const std::string& userId,
                 std::vector<Json>& out, std::string& why);

// Checks one sheet as a stored sheet must be (also used for the computer-made accounts).
bool CheckSheet(const Json& sheet, std::string& why);

// The download form of a stored sheet: all-capital keys lower-cased, "RoleNo", "RoleLevel" and
// "PowerLevel" with a lower-case first letter, every other key and every value as it is.
Json ToDownloadForm(const Json& sheet);

// The upload keys of a sheet, in the order the client writes them.
const std::vector<std::string>& SheetKeys();

}  // namespace localserver
