// Summary and sheet checks. A stored sheet is served to other players, whose game rebuilds an
// opponent from it, so every number must be in the form the game reads and within the game's
// ranges; a sheet that is not is refused whole (per-mille values above the range excepted: they are
// stored at its top).
#include "tools/localserver/sheets.h"

#include <algorithm>
#include <cctype>

#include "tools/localserver/validation.h"

namespace localserver {
namespace {

enum class Kind { Text, Int, Float };

struct Key {
  const char* name;
  Kind kind;
};

// Upload order of a sheet: the identity, then the attribute totals, the bond values, the attribute
// points and the two skill lists.
constexpr Key kSheetKeys[] = {
    {"Area", Kind::Text},          {"UserID", Kind::Text},         {"RoleNo", Kind::Text},
    {"RoleLevel", Kind::Int},      {"PowerLevel", Kind::Int},      {"HP", Kind::Float},
    {"RESTHP", Kind::Float},       {"HPN", Kind::Float},           {"AK", Kind::Float},
    {"MAK", Kind::Float},          {"BK", Kind::Float},            {"MBK", Kind::Float},
    {"BOB", Kind::Float},          {"MBOB", Kind::Float},          {"HIT", Kind::Float},
    {"MHIT", Kind::Float},         {"MISS", Kind::Float},          {"MMISS", Kind::Float},
    {"NOBK", Kind::Float},         {"NOMBK", Kind::Float},         {"MMISSRESHP", Kind::Float},
    {"SUBHPN", Kind::Int},         {"MISSRESHP", Kind::Float},     {"ABSORBHP", Kind::Float},
    {"ABSORBMHP", Kind::Float},    {"HPNBYDAMAGE", Kind::Float},   {"ENEMYMS", Kind::Int},
    {"DOUBLEATTACK", Kind::Float}, {"ABSORBHPN", Kind::Int},       {"DIFFDAMAGE", Kind::Float},
    {"MDIFFDAMAGE", Kind::Float},  {"FULLHPN", Kind::Float},       {"HPNADD", Kind::Float},
    {"SPEED", Kind::Float},        {"RHPN", Kind::Float},          {"JSHPN", Kind::Int},
    {"fetterControlTime", Kind::Float}, {"fetterDamaHpn", Kind::Int}, {"fetterEffe", Kind::Float},
    {"fetterHitHpn", Kind::Int},   {"fetterSpeed", Kind::Float},   {"diySum", Kind::Int},
    {"SKILLSTR", Kind::Text},      {"SKILLPRO", Kind::Text},
};

// The per-mille values a hero's own fights cap at 600; an opponent's sheet is taken as sent.
constexpr const char* kPerMilleKeys[] = {"BOB",       "MBOB",         "NOBK",       "NOMBK",      "ABSORBHP",
                                         "ABSORBMHP", "DOUBLEATTACK", "DIFFDAMAGE", "MDIFFDAMAGE"};
// Health, speed and durations: the game refuses an opponent team with a negative one.
constexpr const char* kNonNegativeKeys[] = {"HP", "SPEED", "fetterSpeed", "fetterControlTime"};

constexpr const char* kHeroNumbers[] = {"Player001", "Player002", "Player003",
                                        "Player004", "Player005", "Player006"};

struct SummaryKey {
  const char* name;
  Kind kind;
};
constexpr SummaryKey kSummaryKeys[] = {
    {"Area", Kind::Text},       {"UserID", Kind::Text},     {"GemCount", Kind::Int},
    {"GlodCount", Kind::Int},   {"Luck", Kind::Int},        {"VIPLevel", Kind::Int},
    {"MaxSkyLevel", Kind::Int}, {"SkyExp", Kind::Float},    {"SkyGem", Kind::Float},
    {"SkyGlod", Kind::Float},
};

std::vector<std::string_view> SplitAt(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(sep, start);
    out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

bool IsSkillNumber(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// "SKILL003_2,SKILL010_1," (the closing comma and an empty list are the game's own forms).
bool CheckSkillList(std::string_view text, std::string& why) {
  for (std::string_view piece : SplitAt(text, ',')) {
    if (piece.empty()) continue;
    const auto parts = SplitAt(piece, '_');
    if (parts.size() != 2 || !IsSkillNumber(parts[0]) || !ParseInt32(parts[1])) {
      why = "SKILLSTR piece is not skill_level";
      return false;
    }
  }
  return true;
}

// "SKILL003_0_0.05_2,": skill, type, value, time.
bool CheckSkillBonusList(std::string_view text, std::string& why) {
  for (std::string_view piece : SplitAt(text, ',')) {
    if (piece.empty()) continue;
    const auto parts = SplitAt(piece, '_');
    if (parts.size() != 4 || !IsSkillNumber(parts[0]) || !ParseInt32(parts[1]) || !ParseFloat(parts[2])) {
      why = "SKILLPRO piece is not skill_type_value_time";
      return false;
    }
    const auto time = ParseInt32(parts[3]);
    if (!time || *time < 0) {
      why = "SKILLPRO time is not a whole number of seconds from 0";
      return false;
    }
  }
  return true;
}

bool CheckValue(const std::string& key, Kind kind, const std::string& value, std::string& why) {
  switch (kind) {
    case Kind::Text:
      return true;
    case Kind::Int:
      if (ParseInt32(value)) return true;
      why = key + " is not a whole number";
      return false;
    case Kind::Float:
      if (ParseFloat(value)) return true;
      why = key + " is not a finite number";
      return false;
  }
  return false;
}

// A player's own totals are not capped: the game caps these values at 600 only when its own fights
// start. Refusing a sheet above 600 would fail a strong player's autosave with a notice every time,
// so the upload stores 600 instead, and the team fights in the arena exactly as in its own fights.
// A value that is not a finite number is left for CheckSheet to refuse.
void CapPerMille(Json& sheet) {
  if (!sheet.is_object()) return;
  for (const char* key : kPerMilleKeys) {
    const auto it = sheet.find(key);
    if (it == sheet.end() || !it->is_string()) continue;
    const auto value = ParseFloat(it->get<std::string>());
    if (value && *value > kMaxPerMille) *it = "600";
  }
}

}  // namespace

const std::vector<std::string>& SheetKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const Key& key : kSheetKeys) k.emplace_back(key.name);
    return k;
  }();
  return keys;
}

bool CheckSheet(const Json& sheet, std::string& why) {
  if (!sheet.is_object()) {
    why = "a sheet is not a JSON object";
    return false;
  }
  for (const Key& key : kSheetKeys) {
    const auto it = sheet.find(key.name);
    if (it == sheet.end() || !it->is_string()) {
      why = std::string(key.name) + " is missing or not text";
      return false;
    }
    if (!CheckValue(key.name, key.kind, it->get<std::string>(), why)) return false;
  }
  const std::string roleNo = sheet["RoleNo"].get<std::string>();
  if (std::none_of(std::begin(kHeroNumbers), std::end(kHeroNumbers), [&](const char* n) { return roleNo == n; })) {
    why = "RoleNo is not a hero number";
    return false;
  }
  const int32_t level = *ParseInt32(sheet["RoleLevel"].get<std::string>());
  if (level < 1 || level > kMaxHeroLevel) {
    why = "RoleLevel is outside 1 to 120";
    return false;
  }
  if (*ParseInt32(sheet["PowerLevel"].get<std::string>()) < 0) {
    why = "PowerLevel is negative";
    return false;
  }
  for (const char* key : kPerMilleKeys) {
    if (*ParseFloat(sheet[key].get<std::string>()) > kMaxPerMille) {
      why = std::string(key) + " is above 600";
      return false;
    }
  }
  for (const char* key : kNonNegativeKeys) {
    if (*ParseFloat(sheet[key].get<std::string>()) < 0) {
      why = std::string(key) + " is negative";
      return false;
    }
  }
  return CheckSkillList(sheet["SKILLSTR"].get<std::string>(), why) &&
         CheckSkillBonusList(sheet["SKILLPRO"].get<std::string>(), why);
}

bool ParseSummary(const std::string& text, Summary& out, std::string& why) {
  Json user;
  try {
    user = Json::parse(text);
  } catch (const nlohmann::json::parse_error&) {
    why = "User is not JSON";
    return false;
  }
  if (!user.is_object()) {
    why = "User is not a JSON object";
    return false;
  }
  Json kept = Json::object();
  for (const SummaryKey& key : kSummaryKeys) {
    const auto it = user.find(key.name);
    if (it == user.end() || !it->is_string()) {
      why = std::string("User.") + key.name + " is missing or not text";
      return false;
    }
    if (!CheckValue(key.name, key.kind, it->get<std::string>(), why)) return false;
    kept[key.name] = *it;
  }
  out.area = kept["Area"].get<std::string>();
  out.userId = kept["UserID"].get<std::string>();
  if (!IsValidArea(out.area) || !IsValidUserId(out.userId)) {
    why = "User names no valid account";
    return false;
  }
  if (!ParseInteger(kept["GemCount"].get<std::string>()) || !ParseInteger(kept["GlodCount"].get<std::string>())) {
    why = "User currency is not a whole number";
    return false;
  }
  out.maxSkyLevel = *ParseInt32(kept["MaxSkyLevel"].get<std::string>());
  if (out.maxSkyLevel < 0) {
    why = "User.MaxSkyLevel is negative";
    return false;
  }
  out.user = std::move(kept);
  return true;
}

bool ParseSheets(const std::string& text, const std::string& area, const std::string& userId,
                 std::vector<Json>& out, std::string& why) {
  Json roles;
  try {
    roles = Json::parse(text);
  } catch (const nlohmann::json::parse_error&) {
    why = "Roles is not JSON";
    return false;
  }
  if (!roles.is_array()) {
    why = "Roles is not a JSON array";
    return false;
  }
  if (roles.size() > kMaxSheets) {
    why = "Roles holds more than four sheets";
    return false;
  }
  out.clear();
  for (Json sheet : roles) {
    CapPerMille(sheet);
    if (!CheckSheet(sheet, why)) return false;
    if (sheet["Area"].get<std::string>() != area || sheet["UserID"].get<std::string>() != userId) {
      why = "a sheet belongs to another account";
      return false;
    }
    Json kept = Json::object();
    for (const Key& key : kSheetKeys) kept[key.name] = sheet[key.name];
    out.push_back(std::move(kept));
  }
  return true;
}

Json ToDownloadForm(const Json& sheet) {
  Json out = Json::object();
  for (auto it = sheet.begin(); it != sheet.end(); ++it) {
    std::string key = it.key();
    const bool allCapitals = std::all_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (allCapitals) {
      std::transform(key.begin(), key.end(), key.begin(), [](char c) { return static_cast<char>(c - 'A' + 'a'); });
    } else if (key == "RoleNo" || key == "RoleLevel" || key == "PowerLevel") {
      key[0] = static_cast<char>(key[0] - 'A' + 'a');
    }
    out[key] = it.value();
  }
  return out;
}

}  // namespace localserver
