// Checks of what the server accepts from a request before it stores or looks anything up: account
// keys, names, backup file names and the number texts of the game's forms.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace localserver {

// Save areas are short letters-and-digits ("001"); user ids are decimal ("250102030405678").
bool IsValidArea(std::string_view area);
bool IsValidUserId(std::string_view id);

// "{area}_{id}.zip": the upload and download name of a backup archive.
bool IsValidBackupName(std::string_view name);
// The area part of a valid backup name (the text before the first "_").
std::string BackupArea(std::string_view name);

// Characters (code points) of UTF-8 text.
std::size_t CountCharacters(std::string_view text);

enum class NameProblem { None, Length, Banned, Control };
// 2 to 12 characters, no control characters, not one of the banned words (whole-name match).
NameProblem CheckName(std::string_view name, const std::set<std::string, std::less<>>& bannedWords);

// Decimal integer text: an optional "-" and digits, nothing else ("5.0" and " 5" are refused).
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);
// Decimal float text as the game writes it: "12", "0.05", "-3.5", "1.234568E+07", "5E-05".
// Infinity, NaN, hexadecimal and padded forms are refused; so is a value outside float range.
std::optional<double> ParseFloat(std::string_view text);

}  // namespace localserver
