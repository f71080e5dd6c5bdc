// Validation helpers; every check is a whole-text match, so nothing is trimmed or guessed.
#include "tools/localserver/validation.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace localserver {
namespace {

// Explicit ranges keep the result independent of the C locale and refuse every byte of a
// multi-byte UTF-8 character.
bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True for empty text, so callers must test for emptiness themselves.
bool AllOf(std::string_view s, bool (*pred)(char)) {
  for (char c : s)
    if (!pred(c)) return false;
  return true;
}

}  // namespace

bool IsValidArea(std::string_view area) { return !area.empty() && area.size() <= 16 && AllOf(area, IsAsciiAlnum); }

// Twenty digits can exceed int64_t, so an id that passes here may still be refused by
// ParseInteger.
bool IsValidUserId(std::string_view id) { return !id.empty() && id.size() <= 20 && AllOf(id, IsDigit); }

bool IsValidBackupName(std::string_view name) {
  constexpr std::string_view kExt = ".zip";
  if (name.size() <= kExt.size() || name.substr(name.size() - kExt.size()) != kExt) return false;
  const std::string_view stem = name.substr(0, name.size() - kExt.size());
  // Splits at the first "_"; a second one lands in the digits and fails there, as "001_2_3.zip"
  // does with "2_3".
  const auto underscore = stem.find('_');
  if (underscore == std::string_view::npos) return false;
  const std::string_view prefix = stem.substr(0, underscore);
  const std::string_view digits = stem.substr(underscore + 1);
  return !prefix.empty() && AllOf(prefix, IsAsciiAlnum) && !digits.empty() && AllOf(digits, IsDigit);
}

// Without a "_", find gives npos and the whole name comes back, so check the name with
// IsValidBackupName first.
std::string BackupArea(std::string_view name) { return std::string(name.substr(0, name.find('_'))); }

std::size_t CountCharacters(std::string_view text) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes C3 A9 count
  // as one character.
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

NameProblem CheckName(std::string_view name, const std::set<std::string, std::less<>>& bannedWords) {
  const std::size_t n = CountCharacters(name);
  // The limit counts characters, not bytes: twelve three-byte characters pass with 36 bytes.
  if (n < 2 || n > 12) return NameProblem::Length;
  for (char c : name) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control characters
    // without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return NameProblem::Control;
  }
  if (bannedWords.find(name) != bannedWords.end()) return NameProblem::Banned;
  return NameProblem::None;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::size_t start = text[0] == '-' ? 1 : 0;
  // A lone "-" needs its own test, because AllOf accepts the empty rest.
  if (start == text.size() || !AllOf(text.substr(start), IsDigit)) return std::nullopt;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone don't ensure a fit: "9223372036854775808" is one past the maximum and sets ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int32_t> ParseInt32(std::string_view text) {
  auto v = ParseInteger(text);
  // The range is tested before the cast, so "2147483648" is refused rather than wrapped.
  if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::optional<double> ParseFloat(std::string_view text) {
  // -? digits (. digits)? ([eE] [+-]? digits)?
  std::size_t i = 0;
  // Moves the shared index i past a run of digits and fails if there were none, which refuses
  // ".5", "5." and "1E".
  auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i > from;
  };
  if (i < text.size() && text[i] == '-') ++i;
  if (!digits()) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return std::nullopt;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Parsing as double lets "1E39" through from_chars, so the float limit is applied here; the
  // result keeps double precision.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  return value;
}

}  // namespace localserver
