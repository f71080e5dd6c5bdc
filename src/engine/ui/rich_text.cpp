// Rich-text parsing: tokens, tag matching, then runs.
#include "engine/ui/rich_text.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine::ui {
namespace {

struct NamedColor {
  std::string_view name;
  Color32 value;
};

// The names the usual toolkit accepts, with its values.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", {0, 255, 255, 255}},      {"black", {0, 0, 0, 255}},         {"blue", {0, 0, 255, 255}},
    {"brown", {165, 42, 42, 255}},     {"cyan", {0, 255, 255, 255}},      {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}},   {"green", {0, 128, 0, 255}},       {"grey", {128, 128, 128, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},      {"magenta", {255, 0, 255, 255}},
    {"maroon", {128, 0, 0, 255}},      {"navy", {0, 0, 128, 255}},        {"olive", {128, 128, 0, 255}},
    {"orange", {255, 165, 0, 255}},    {"purple", {128, 0, 128, 255}},    {"red", {255, 0, 0, 255}},
    {"silver", {192, 192, 192, 255}},  {"teal", {0, 128, 128, 255}},      {"white", {255, 255, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
}};

// Gives -1 for a character that is no hex digit, so callers need only test the sign.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum class TokenKind { Literal, Open, Close };
enum class Tag { None, Bold, Italic, Color, Size };

// A piece of the source text. The raw view points into the string being parsed, so tokens must not
// outlive it. MatchTags sets matched on both ends of a pair; a tag without it is printed from raw.
struct Token {
  TokenKind kind = TokenKind::Literal;
  Tag tag = Tag::None;
  std::string_view raw;  // the source text, shown when the tag does not count
  Color color{};         // <color=...>
  int size = 0;          // <size=...>
  bool matched = false;
};

// Strips one pair of equal quotes. Mixed quotes are left alone, and the size check keeps a lone
// quote from counting as both ends.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
    return v.substr(1, v.size() - 2);
  return v;
}

// Reads the inside of "<...>"; a Literal token when it is no tag we know.
Token ReadTag(std::string_view raw) {
  // The token starts as a Literal, so each early return below leaves the tag as plain text.
  Token t;
  t.raw = raw;
  // Drops both angle brackets; Tokenize passes them in, so raw has at least two characters.
  std::string_view body = raw.substr(1, raw.size() - 2);
  bool closing = !body.empty() && body.front() == '/';
  if (closing) body.remove_prefix(1);
  std::string_view name = body, value;
  bool hasValue = false;
  if (auto eq = body.find('='); eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = Unquote(body.substr(eq + 1));
    hasValue = true;
  }
  Tag tag = Tag::None;
  if (name == "b") tag = Tag::Bold;
  else if (name == "i") tag = Tag::Italic;
  else if (name == "color") tag = Tag::Color;
  else if (name == "size") tag = Tag::Size;
  if (tag == Tag::None) return t;
  if (closing) {
    // A closing tag takes no value, so one written with "=" stays text.
    if (hasValue) return t;
    t.kind = TokenKind::Close;
    t.tag = tag;
    return t;
  }
  switch (tag) {
    case Tag::Bold:
    case Tag::Italic:
      if (hasValue) return t;
      break;
    case Tag::Color: {
      auto c = ParseColorValue(value);
      if (!hasValue || !c) return t;
      t.color = *c;
      break;
    }
    case Tag::Size: {
      int n = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      // The whole value must be a positive number that fits an int: "20" passes, while "20px"
      // stops at the "p" and is refused, as are an empty value, an overflow and 0.
      if (!hasValue || value.empty() || ec != std::errc() || end != value.data() + value.size() || n <= 0) return t;
      t.size = n;
      break;
    }
    case Tag::None: break;
  }
  t.kind = TokenKind::Open;
  t.tag = tag;
  return t;
}

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

// Scans once from left to right. literalStart marks the beginning of text not yet emitted, which
// is flushed only when a recognized tag or a verbatim stretch is reached.
std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  size_t literalStart = 0;
  auto flushLiteral = [&](size_t end) {
    if (end > literalStart) tokens.push_back({.kind = TokenKind::Literal, .raw = text.substr(literalStart, end - literalStart)});
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    if (text.substr(i, kNoParseOpen.size()) == kNoParseOpen) {
      size_t end = text.find(kNoParseClose, i + kNoParseOpen.size());
      // Without a closing counterpart the opening marker falls through to ReadTag, which does not
      // know the name, so it shows as text.
      if (end != std::string_view::npos) {
        flushLiteral(i);
        const size_t from = i + kNoParseOpen.size();
        if (end > from) tokens.push_back({.kind = TokenKind::Literal, .raw = text.substr(from, end - from)});
        // Jumps past the whole stretch, so nothing inside it is examined for tags.
        i = literalStart = end + kNoParseClose.size();
        continue;
      }
    }
    size_t close = text.find('>', i + 1);
    size_t nextOpen = text.find('<', i + 1);
    // A "<" that meets another "<" before any ">" cannot start a tag. Only that character is
    // skipped, so in "a < b" followed by a real tag, the tag is still found.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
      ++i;
      continue;
    }
    Token t = ReadTag(text.substr(i, close - i + 1));
    // For an unknown tag literalStart stays put, so the tag becomes part of the surrounding
    // literal.
    if (t.kind != TokenKind::Literal) {
      flushLiteral(i);
      tokens.push_back(t);
      literalStart = close + 1;
    }
    i = close + 1;
  }
  flushLiteral(text.size());
  return tokens;
}

// A close tag counts only when it closes the innermost open tag; the rest stay plain text.
void MatchTags(std::vector<Token>& tokens) {
  // Indexes of the open tags still waiting, innermost last. For b opened, i opened, b closed, i
  // closed, the b close does not fit the innermost i and is left unmatched; the i pair then
  // matches, and the b open is never closed, so both b tags show as text.
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.kind == TokenKind::Open) {
      open.push_back(i);
    } else if (t.kind == TokenKind::Close && !open.empty() && tokens[open.back()].tag == t.tag) {
      t.matched = tokens[open.back()].matched = true;
      open.pop_back();
    }
  }
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& s) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().style() == s) {
    runs.back().text.append(text);
    return;
  }
  runs.push_back({std::string(text), s.color, s.size, s.bold, s.italic});
}

}  // namespace

std::optional<Color> ParseColorValue(std::string_view value) {
  if (!value.empty() && value.front() == '#') {
    std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255 and is overwritten only by the eight-digit form: "#FF8000" gives 255,
    // 128, 0, 255.
    uint8_t ch[4] = {0, 0, 0, 255};
    for (size_t k = 0; k < hex.size() / 2; ++k) {
      int hi = HexDigit(hex[2 * k]), lo = HexDigit(hex[2 * k + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      ch[k] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::From32({ch[0], ch[1], ch[2], ch[3]});
  }
  // Names are compared exactly, so "Red" is not found.
  for (const auto& named : kNamedColors)
    if (named.name == value) return Color::From32(named.value);
  return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
  std::vector<Token> tokens = Tokenize(text);
  MatchTags(tokens);
  std::vector<TextRun> runs;
  // The bottom entry is the base style and is never popped: only matched closing tags pop, and
  // each has a matched opening tag before it that pushed.
  std::vector<TextStyle> styles{base};
  for (const Token& t : tokens) {
    if (t.kind == TokenKind::Literal || !t.matched) {
      Append(runs, t.raw, styles.back());
      continue;
    }
    if (t.kind == TokenKind::Close) {
      styles.pop_back();
      continue;
    }
    // Copied from the enclosing style, so nested tags add up: bold inside a colour keeps the
    // colour.
    TextStyle s = styles.back();
    switch (t.tag) {
      case Tag::Bold: s.bold = true; break;
      case Tag::Italic: s.italic = true; break;
      // The factor is the base alpha, not that of the enclosing style, so nesting does not fade
      // text further. With a base alpha of 0.5, an opaque colour inside another opaque colour
      // still ends at 0.5.
      case Tag::Color: s.color = {t.color.r, t.color.g, t.color.b, t.color.a * base.color.a}; break;
      case Tag::Size: s.size = t.size; break;
      case Tag::None: break;
    }
    styles.push_back(s);
  }
  return runs;
}

std::string EscapeRichText(std::string_view text) {
  // Every tag begins with "<", so text without one needs no wrapping.
  if (text.find('<') == std::string_view::npos) return std::string(text);
  // A closing tag inside the text would end the verbatim stretch early: close there, show the ">"
  // outside, and open a new stretch.
  std::string out(kNoParseOpen);
  for (size_t at = 0;;) {
    size_t hit = text.find(kNoParseClose, at);
    if (hit == std::string_view::npos) {
      out.append(text.substr(at));
      break;
    }
    // Copies up to and including the closing marker but without its last character. The verbatim
    // stretch then holds no complete marker, and the parser ends it at the one appended next.
    out.append(text.substr(at, hit + kNoParseClose.size() - 1 - at));
    out.append(kNoParseClose);
    // A ">" on its own starts no tag, so it is shown as it is between the two stretches.
    out.append(">");
    out.append(kNoParseOpen);
    // Continues after the marker, whose characters have all been written by now, so several
    // markers in a row are handled the same way.
    at = hit + kNoParseClose.size();
  }
  out.append(kNoParseClose);
  return out;
}

// Goes through Append, so empty text gives an empty list and not one empty run.
std::vector<TextRun> PlainRuns(std::string_view text, const TextStyle& base) {
  std::vector<TextRun> runs;
  Append(runs, text, base);
  return runs;
}

// Tags that did not count are part of the runs' text, so they appear here too.
std::string RunsText(const std::vector<TextRun>& runs) {
  std::string out;
  for (const auto& r : runs) out += r.text;
  return out;
}

}  // namespace engine::ui
