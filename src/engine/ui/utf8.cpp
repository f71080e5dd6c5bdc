// UTF-8 decoding and encoding for the UI's texts and input fields.
#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

// Converts between UTF-8 bytes and code points. Decoding, counting, cutting and popping all step
// through DecodeOne, so they agree on what one character is, even in malformed text.
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one code point at `i`, advancing `i`; invalid sequences take one byte.
char32_t DecodeOne(std::string_view s, size_t& i) {
  auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((c & 0xE0) == 0xC0) {
    // `min` is the smallest value that needs this length; it exposes overlong forms such as C0 80,
    // which would decode to 0.
    extra = 1, cp = c & 0x1F, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2, cp = c & 0x0F, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3, cp = c & 0x07, min = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  // The sequence would run past the end: a three-byte lead at index 1 of a 3-byte string needs
  // index 3.
  if (i + static_cast<size_t>(extra) >= s.size()) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if (!IsContinuation(cc)) {
      // Only the lead byte is consumed, so the byte that broke the sequence is decoded afresh.
      ++i;
      return kReplacement;
    }
    // For E4 BD A0, cp goes 0x4, 0x13D, 0x4F60.
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // Each code point takes at least one byte, so the byte count is an upper bound.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) out.push_back(DecodeOne(text, i));
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // U+00E9 becomes C3 A9: the top bits 3 go in the lead, the low six bits 0x29 in the
    // continuation byte.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) AppendUtf8(out, cp);
  return out;
}

size_t CodePointCount(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size();) {
    DecodeOne(text, i);
    ++n;
  }
  return n;
}

std::string FirstCodePoints(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t n = 0; n < count && i < text.size(); ++n) DecodeOne(text, i);
  // The original bytes are copied, so malformed ones stay as they were instead of becoming U+FFFD.
  // A count beyond the end returns the whole text.
  return std::string(text.substr(0, i));
}

bool PopLastCodePoint(std::string& text) {
  if (text.empty()) return false;
  // Walk from the front so that a malformed tail drops exactly what decoding counted as one.
  size_t last = 0;
  for (size_t i = 0; i < text.size();) {
    last = i;
    DecodeOne(text, i);
  }
  // For "a" followed by the cut-off sequence E4 BD, only BD goes, since the two stray bytes count
  // as two characters.
  text.erase(last);
  return true;
}

}  // namespace engine::ui
