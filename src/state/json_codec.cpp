// The JSON codec: a direct writer and a streaming reader, both driven by the records' field lists.
#include "state/json_codec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "state/records_attr.h"
#include "state/records_combat.h"
#include "state/records_item.h"
#include "state/records_ordered_map.h"
#include "state/records_player.h"
#include "state/records_role.h"
#include "state/records_skill.h"

namespace state {

JsonError::JsonError(std::string path, std::string reason)
    : std::runtime_error(reason), path_(std::move(path)), reason_(std::move(reason)) {
  message_ = path_.empty() ? reason_ : path_ + ": " + reason_;
}

JsonError JsonError::InText(std::string reason) {
  JsonError e("", std::move(reason));
  e.inText_ = true;
  return e;
}

// A member name is joined to the path after it with ".", an index or key binds directly:
// "roles" + "[0]" + "mrLevelAttr" + "hpnAdd" reads roles[0].mrLevelAttr.hpnAdd.
void JsonError::Prepend(std::string segment) {
  if (inText_) return;
  if (!path_.empty() && path_.front() != '[') segment.push_back('.');
  path_.insert(0, segment);
  message_ = path_ + ": " + reason_;
}

void JsonError::PrependMember(std::string_view name) { Prepend(std::string(name)); }

void JsonError::PrependIndex(std::size_t index) {
  Prepend("[" + std::to_string(index) + "]");
}

void JsonError::PrependKey(std::string_view key) {
  std::string segment = "[\"";
  segment += key;
  segment += "\"]";
  Prepend(std::move(segment));
}

namespace {

// Writes into a buffer it grows itself: std::string's per-call capacity checks were most of the
// time of a full save.
class Writer {
 public:
  explicit Writer(std::size_t sizeHint) { buf_.resize(sizeHint); }

  int depth = 0;

  void Put(char c) {
    *Room(1) = c;
    ++pos_;
  }
  void Put(std::string_view s) {
    std::memcpy(Room(s.size()), s.data(), s.size());
    pos_ += s.size();
  }

  void NewLine() {
    const std::size_t n = 1 + static_cast<std::size_t>(depth) * 2;
    char* d = Room(n);
    d[0] = '\n';
    std::memset(d + 1, ' ', n - 1);
    pos_ += n;
  }

  // `,` when not the first, the line break and indentation, then "name": .
  void Key(std::string_view name, bool first) {
    const std::size_t indent = static_cast<std::size_t>(depth) * 2;
    char* d = Room(name.size() + indent + 6);
    char* start = d;
    if (!first) *d++ = ',';
    *d++ = '\n';
    std::memset(d, ' ', indent);
    d += indent;
    *d++ = '"';
    std::memcpy(d, name.data(), name.size());
    d += name.size();
    *d++ = '"';
    *d++ = ':';
    *d++ = ' ';
    pos_ += static_cast<std::size_t>(d - start);
  }

  void Int(std::int64_t value) {
    char* d = Room(24);
    pos_ += static_cast<std::size_t>(std::to_chars(d, d + 24, value).ptr - d);
  }

  void Float(float value) {
    if (!std::isfinite(value)) throw JsonError("", "not a finite number");
    // Whole values below 100000 in size: to_chars gives exactly their integer text (it turns to
    // the exponent form only when that is shorter), and the integer path is several times quicker.
    if (value != 0 && std::fabs(value) < 1e5f) {
      const auto whole = static_cast<std::int32_t>(value);
      if (static_cast<float>(whole) == value) {
        Int(whole);
        return;
      }
    }
    char* d = Room(32);
    // Without a format argument to_chars gives the shortest text that reads back to `value`.
    pos_ += static_cast<std::size_t>(std::to_chars(d, d + 32, value).ptr - d);
  }

  void String(std::string_view s);

  std::size_t size() const { return pos_; }
  std::string Take() {
    buf_.resize(pos_);
    return std::move(buf_);
  }

 private:
  char* Room(std::size_t n) {
    if (buf_.size() - pos_ < n) buf_.resize(std::max(buf_.size() * 2, pos_ + n));
    return buf_.data() + pos_;
  }

  std::string buf_;
  std::size_t pos_ = 0;
};

// Length of the UTF-8 sequence at s[i] (which is not ASCII), or 0 when it is not well formed.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  auto byte = [&](std::size_t k) -> unsigned {
    return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u;
  };
  auto cont = [&](std::size_t k) { return (byte(k) & 0xC0u) == 0x80u; };
  const unsigned c = byte(0);
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    const unsigned c1 = byte(1);
    if (c == 0xE0 && c1 < 0xA0) return 0;  // overlong
    if (c == 0xED && c1 > 0x9F) return 0;  // surrogate halves
    return cont(1) && cont(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    const unsigned c1 = byte(1);
    if (c == 0xF0 && c1 < 0x90) return 0;  // overlong
    if (c == 0xF4 && c1 > 0x8F) return 0;  // above U+10FFFF
    return cont(1) && cont(2) && cont(3) ? 4 : 0;
  }
  return 0;
}

void Writer::String(std::string_view s) {
  Put('"');
  std::size_t run = 0;  // start of the stretch that needs no escaping
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      const std::size_t n = Utf8Length(s, i);
      if (n == 0) throw JsonError("", "text is not valid UTF-8");
      i += n;
      continue;
    }
    if (c != '"' && c != '\\' && c >= 0x20) {
      ++i;
      continue;
    }
    Put(s.substr(run, i - run));
    switch (c) {
      case '"': Put("\\\""); break;
      case '\\': Put("\\\\"); break;
      case '\b': Put("\\b"); break;
      case '\f': Put("\\f"); break;
      case '\n': Put("\\n"); break;
      case '\r': Put("\\r"); break;
      case '\t': Put("\\t"); break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        Put("\\u00");
        Put(kHex[c >> 4]);
        Put(kHex[c & 0xF]);
      }
    }
    run = ++i;
  }
  Put(s.substr(run));
  Put('"');
}

// ---- Reading ----

// A streaming reader over the whole text: the codecs below pull values from it in the order the
// text holds them, so no tree of the document is built. Numbers are kept as their text until the
// member they go into is known: an unknown member is skipped whatever number it holds, and a float
// member gets the text's nearest 32-bit value directly (going through double could round twice).
class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  // The next character after white space, or 0 at the end of the text.
  char Peek() {
    SkipSpace();
    return pos_ < s_.size() ? s_[pos_] : '\0';
  }

  // Consumes a null when one comes next.
  bool TakeNull() {
    if (Peek() != 'n') return false;
    Literal("null");
    return true;
  }

  bool ReadBool() {
    if (Peek() == 't') {
      Literal("true");
      return true;
    }
    Literal("false");
    return false;
  }

  // The text of a number; `whole` tells whether it has neither fraction nor exponent.
  std::string_view ReadNumber(bool& whole) {
    SkipSpace();
    const std::size_t start = pos_;
    whole = ScanNumber();
    return s_.substr(start, pos_ - start);
  }

  // A string value, escapes decoded, into `out`.
  void ReadString(std::string& out) {
    out.clear();
    SkipSpace();
    Expect('"');
    const std::size_t run = pos_;
    if (ScanPlainString()) {
      out.assign(s_.data() + run, pos_ - run);
      ++pos_;
      return;
    }
    out.assign(s_.data() + run, pos_ - run);
    DecodeRest(out);
  }

  // Object members and array elements. Enter consumes the opening bracket; More is called before
  // each member or element (first = true the first time) and consumes the separator, or the
  // closing bracket when it returns false. A member's key views the text or, when it holds
  // escapes, `scratch`.
  void EnterObject() { Enter('{'); }
  bool MoreMembers(bool& first, std::string& scratch, std::string_view& key) {
    if (!More(first, '}')) return false;
    SkipSpace();
    Expect('"');
    const std::size_t run = pos_;
    if (ScanPlainString()) {
      key = s_.substr(run, pos_ - run);
      ++pos_;
    } else {
      scratch.assign(s_.data() + run, pos_ - run);
      DecodeRest(scratch);
      key = scratch;
    }
    SkipSpace();
    Expect(':');
    return true;
  }
  void EnterArray() { Enter('['); }
  bool MoreElements(bool& first) { return More(first, ']'); }

  // Skips one value of any kind, checking that it is well formed. Iterative: the nesting it may
  // meet is bounded by kJsonMaxDepth only, never by the stack.
  void SkipValue();

  // What the next value is, for messages: "an object", "the number 12", ... A next value that is
  // not JSON at all is reported as such instead.
  std::string DescribeNext() {
    const char c = Peek();
    switch (c) {
      case '{': return "an object";
      case '[': return "an array";
      case '"': return "a text";
      case '\0': Fail("the text ends where a value was expected");
      default: break;
    }
    const std::size_t start = pos_;
    std::string what;
    if (c == 't' || c == 'f') {
      ReadBool();
      what = "true or false";
    } else if (c == 'n') {
      Literal("null");
      what = "null";
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      ScanNumber();
      what = "the number " + std::string(s_.substr(start, std::min<std::size_t>(pos_ - start, 40)));
    } else {
      Fail("a value expected");
    }
    pos_ = start;
    return what;
  }

  // Only white space may follow the root value.
  void Finish() {
    if (Peek() != '\0' || pos_ < s_.size()) Fail("more text after the end of the value");
  }

  [[noreturn]] void Fail(const std::string& what) const {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i) {
      if (s_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    throw JsonError::InText("not valid JSON: " + what + " at line " + std::to_string(line) + ", column " +
                            std::to_string(column));
  }

 private:
  // Most of a save's white space is indentation; anything above ' ' ends it at one comparison.
  void SkipSpace() {
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (static_cast<unsigned char>(c) > ' ' || (c != ' ' && c != '\n' && c != '\r' && c != '\t')) return;
      ++pos_;
    }
  }

  void Expect(char c) {
    if (pos_ >= s_.size()) Fail(std::string("the text ends where '") + c + "' was expected");
    if (s_[pos_] != c) Fail(std::string("'") + c + "' expected");
    ++pos_;
  }

  void Literal(std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) Fail("unknown word");
    pos_ += word.size();
  }

  void Enter(char open) {
    SkipSpace();
    Expect(open);
    if (++depth_ > kJsonMaxDepth)
      throw JsonError("", "objects and arrays nested deeper than " + std::to_string(kJsonMaxDepth) + " levels");
  }

  // A ',' before a closing bracket is refused by the value or key that must follow it.
  bool More(bool& first, char close) {
    SkipSpace();
    if (pos_ < s_.size() && s_[pos_] == close) {
      ++pos_;
      --depth_;
      return false;
    }
    if (!first) Expect(',');
    first = false;
    return true;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  bool ScanNumber() {
    auto digit = [&] { return pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9'; };
    auto digits = [&] {
      if (!digit()) Fail("a digit expected");
      while (digit()) ++pos_;
    };
    bool whole = true;
    if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
    if (pos_ < s_.size() && s_[pos_] == '0') {
      ++pos_;
    } else {
      digits();
    }
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      digits();
      whole = false;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      digits();
      whole = false;
    }
    return whole;
  }

  // Moves over string characters up to the closing quote (true, left on it) or the first escape
  // (false, left on the backslash), checking the UTF-8 and refusing raw control characters.
  bool ScanPlainString() {
    // Printable ASCII other than '"' and '\\' needs no look at all; texts are mostly that.
    static constexpr auto kPlain = [] {
      std::array<bool, 256> plain{};
      for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
      return plain;
    }();
    while (true) {
      while (pos_ < s_.size() && kPlain[static_cast<unsigned char>(s_[pos_])]) ++pos_;
      if (pos_ >= s_.size()) Fail("the text ends inside a string");
      const auto c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') return true;
      if (c == '\\') return false;
      if (c < 0x20) Fail("a control character inside a string");
      if (c < 0x80) {
        ++pos_;
        continue;
      }
      const std::size_t n = Utf8Length(s_, pos_);
      if (n == 0) Fail("a string that is not valid UTF-8");
      pos_ += n;
    }
  }

  unsigned Hex4() {
    unsigned v = 0;
    for (int k = 0; k < 4; ++k) {
      if (pos_ >= s_.size()) Fail("the text ends inside a \\u escape");
      const char c = s_[pos_++];
      v <<= 4;
      if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
      else Fail("a \\u escape needs four hexadecimal digits");
    }
    return v;
  }

  static void PutUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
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

  // From a backslash to the closing quote, appending the decoded characters.
  void DecodeRest(std::string& out) {
    while (true) {
      const std::size_t run = pos_;
      if (ScanPlainString()) {
        out.append(s_.data() + run, pos_ - run);
        ++pos_;
        return;
      }
      out.append(s_.data() + run, pos_ - run);
      ++pos_;  // the backslash
      if (pos_ >= s_.size()) Fail("the text ends inside an escape");
      const char c = s_[pos_++];
      switch (c) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
          unsigned cp = Hex4();
          if (cp >= 0xDC00 && cp <= 0xDFFF) Fail("a \\u escape of a lone low surrogate");
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (s_.substr(pos_, 2) != "\\u") Fail("a high surrogate without its low half");
            pos_ += 2;
            const unsigned low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail("a high surrogate without its low half");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          PutUtf8(out, cp);
          break;
        }
        default: Fail("an unknown escape");
      }
    }
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

void Reader::SkipValue() {
  // The kind of each container entered here, innermost last.
  char open[kJsonMaxDepth + 1];
  int n = 0;
  std::string scratch;
  std::string_view key;
  bool first = true;
  while (true) {
    // A value.
    const char c = Peek();
    if (c == '{' || c == '[') {
      c == '{' ? EnterObject() : EnterArray();
      open[n++] = c;
      first = true;
    } else {
      if (c == '"') {
        Expect('"');
        if (ScanPlainString()) {
          ++pos_;
        } else {
          scratch.clear();
          DecodeRest(scratch);
        }
      } else if (c == 't' || c == 'f') {
        ReadBool();
      } else if (c == 'n') {
        Literal("null");
      } else if (c == '-' || (c >= '0' && c <= '9')) {
        ScanNumber();
      } else {
        Fail(c == '\0' ? "the text ends where a value was expected" : "a value expected");
      }
      if (n == 0) return;
      first = false;
    }
    // What follows it: the next member or element, or the end of containers.
    while (true) {
      const bool more = open[n - 1] == '{' ? MoreMembers(first, scratch, key) : MoreElements(first);
      if (more) break;
      if (--n == 0) return;
      first = false;
    }
  }
}

template <class T>
struct Codec;

struct FieldProbe {
  template <class N, class M>
  void operator()(const N&, const M&) {}
};

template <class T>
concept Record = requires(FieldProbe& probe) { T::Fields(probe); };

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

[[noreturn]] void TypeError(const char* expected, Reader& r) {
  throw JsonError("", std::string("expected ") + expected + ", found " + r.DescribeNext());
}

template <class I>
I ReadInteger(Reader& r, const char* expected) {
  const char c = r.Peek();
  if (c != '-' && (c < '0' || c > '9')) TypeError(expected, r);
  bool whole = false;
  const std::string_view text = r.ReadNumber(whole);
  I v = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (!whole || res.ec != std::errc() || res.ptr != text.data() + text.size())
    throw JsonError("", std::string("expected ") + expected + ", found the number " + std::string(text));
  return v;
}

// Whether a number text that float cannot hold is too large (true) or too close to 0 (false): by
// the place of its first significant digit.
bool TooLarge(std::string_view text) {
  std::size_t i = text[0] == '-' ? 1 : 0;
  long place = 0;  // digits before the point, once leading zeros are dropped
  bool seen = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    seen = seen || text[i] != '0';
    if (seen) ++place;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (seen) continue;
      if (text[i] == '0') --place;
      else seen = true;
    }
  }
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    for (; i < text.size(); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
    if (negative) exponent = -exponent;
  }
  return place + exponent > 0;
}

template <>
struct Codec<bool> {
  static constexpr const char* kExpected = "true or false";
  static bool Omit(bool v) { return !v; }
  static void Write(Writer& w, bool v) {
    w.Put(v ? std::string_view("true") : std::string_view("false"));
  }
  static void Read(Reader& r, bool& v) {
    const char c = r.Peek();
    if (c != 't' && c != 'f') TypeError(kExpected, r);
    v = r.ReadBool();
  }
};

template <>
struct Codec<std::int32_t> {
  static constexpr const char* kExpected = "a 32-bit integer";
  static bool Omit(std::int32_t v) { return v == 0; }
  static void Write(Writer& w, std::int32_t v) { w.Int(v); }
  static void Read(Reader& r, std::int32_t& v) { v = ReadInteger<std::int32_t>(r, kExpected); }
};

template <>
struct Codec<std::int64_t> {
  static constexpr const char* kExpected = "a 64-bit integer";
  static bool Omit(std::int64_t v) { return v == 0; }
  static void Write(Writer& w, std::int64_t v) { w.Int(v); }
  static void Read(Reader& r, std::int64_t& v) { v = ReadInteger<std::int64_t>(r, kExpected); }
};

template <>
struct Codec<float> {
  static constexpr const char* kExpected = "a number";
  // -0.0 equals 0 and is left out too; it reads back as 0.
  static bool Omit(float v) { return v == 0.0f; }
  static void Write(Writer& w, float v) { w.Float(v); }
  static void Read(Reader& r, float& v) {
    const char c = r.Peek();
    if (c != '-' && (c < '0' || c > '9')) TypeError(kExpected, r);
    bool whole = false;
    const std::string_view text = r.ReadNumber(whole);
    float value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
      if (TooLarge(text))
        throw JsonError("", "the number " + std::string(text.substr(0, 40)) + " is beyond the range of a float");
      // Closer to 0 than the smallest float: it reads as 0, as it would have been written.
      value = text[0] == '-' ? -0.0f : 0.0f;
    }
    v = value;
  }
};

template <>
struct Codec<std::string> {
  static constexpr const char* kExpected = "a text";
  static bool Omit(const std::string&) { return false; }
  static void Write(Writer& w, const std::string& v) { w.String(v); }
  static void Read(Reader& r, std::string& v) {
    if (r.Peek() != '"') TypeError(kExpected, r);
    r.ReadString(v);
  }
};

// An optional text or record: null makes it absent.
template <class T>
struct Codec<std::optional<T>> {
  static constexpr const char* kExpected = Codec<T>::kExpected;
  static bool Omit(const std::optional<T>& v) { return !v.has_value(); }
  static void Write(Writer& w, const std::optional<T>& v) {
    if (v) {
      Codec<T>::Write(w, *v);
    } else {
      w.Put("null");
    }
  }
  static void Read(Reader& r, std::optional<T>& v) {
    if (r.TakeNull()) {
      v.reset();
      return;
    }
    if (!v) v.emplace();
    Codec<T>::Read(r, *v);
  }
};

// A shared record: null keeps what is there (the constructor's object, or none).
template <class T>
struct Codec<std::shared_ptr<T>> {
  static constexpr const char* kExpected = Codec<T>::kExpected;
  static bool Omit(const std::shared_ptr<T>& v) { return v == nullptr; }
  static void Write(Writer& w, const std::shared_ptr<T>& v) {
    if (v) {
      Codec<T>::Write(w, *v);
    } else {
      w.Put("null");
    }
  }
  static void Read(Reader& r, std::shared_ptr<T>& v) {
    if (r.TakeNull()) return;
    if (!v) v = std::make_shared<T>();
    Codec<T>::Read(r, *v);
  }
};

// An entry of a list or map: never null, whatever its type.
template <class T>
void ReadEntry(Reader& r, T& value) {
  if (r.Peek() == 'n') TypeError(Codec<T>::kExpected, r);
  Codec<T>::Read(r, value);
}

template <class T>
void WriteEntry(Writer& w, const T& value) {
  if constexpr (IsSharedPtr<T>::value) {
    if (!value) throw JsonError("", "an entry of a list or map is null");
  }
  Codec<T>::Write(w, value);
}

template <class T>
struct Codec<std::vector<T>> {
  static constexpr const char* kExpected = "an array";
  static bool Omit(const std::vector<T>&) { return false; }
  static void Write(Writer& w, const std::vector<T>& v) {
    if (v.empty()) {
      w.Put("[]");
      return;
    }
    w.Put('[');
    ++w.depth;
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i > 0) w.Put(',');
      w.NewLine();
      try {
        WriteEntry(w, v[i]);
      } catch (JsonError& e) {
        e.PrependIndex(i);
        throw;
      }
    }
    --w.depth;
    w.NewLine();
    w.Put(']');
  }
  // null keeps the list the constructor made.
  static void Read(Reader& r, std::vector<T>& v) {
    if (r.TakeNull()) return;
    if (r.Peek() != '[') TypeError(kExpected, r);
    r.EnterArray();
    v.clear();
    std::size_t i = 0;
    for (bool first = true; r.MoreElements(first); ++i) {
      T value{};
      try {
        ReadEntry(r, value);
      } catch (JsonError& e) {
        e.PrependIndex(i);
        throw;
      }
      v.push_back(std::move(value));
    }
  }
};

// Map keys: texts as they are, integers as decimal text.
template <class K>
struct KeyCodec;

template <>
struct KeyCodec<std::string> {
  static void Write(Writer& w, const std::string& key) { w.String(key); }
  static std::string Read(std::string_view text) { return std::string(text); }
};

template <>
struct KeyCodec<std::int32_t> {
  static void Write(Writer& w, std::int32_t key) {
    w.Put('"');
    w.Int(key);
    w.Put('"');
  }
  static std::int32_t Read(std::string_view text) {
    std::int32_t key = 0;
    const char* end = text.data() + text.size();
    auto res = std::from_chars(text.data(), end, key);
    if (text.empty() || res.ec != std::errc() || res.ptr != end) {
      throw JsonError("", "map key \"" + std::string(text.substr(0, 40)) + "\" is not a 32-bit integer");
    }
    return key;
  }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>> {
  static constexpr const char* kExpected = "an object";
  static bool Omit(const OrderedMap<K, V>&) { return false; }
  static void Write(Writer& w, const OrderedMap<K, V>& m) {
    if (m.empty()) {
      w.Put("{}");
      return;
    }
    w.Put('{');
    ++w.depth;
    bool first = true;
    for (const auto& [key, value] : m) {
      if (!first) w.Put(',');
      first = false;
      w.NewLine();
      try {
        KeyCodec<K>::Write(w, key);
        w.Put(": ");
        WriteEntry(w, value);
      } catch (JsonError& e) {
        if constexpr (std::is_same_v<K, std::string>) {
          e.PrependKey(key);
        } else {
          e.PrependKey(std::to_string(key));
        }
        throw;
      }
    }
    --w.depth;
    w.NewLine();
    w.Put('}');
  }
  // null keeps the map the constructor made.
  static void Read(Reader& r, OrderedMap<K, V>& m) {
    if (r.TakeNull()) return;
    if (r.Peek() != '{') TypeError(kExpected, r);
    r.EnterObject();
    m.clear();
    std::string scratch;
    std::string_view text;
    for (bool first = true; r.MoreMembers(first, scratch, text);) {
      try {
        K key = KeyCodec<K>::Read(text);
        V value{};
        ReadEntry(r, value);
        m.insert_or_assign(std::move(key), std::move(value));
      } catch (JsonError& e) {
        e.PrependKey(text.substr(0, 80));
        throw;
      }
    }
  }
};

// Writes the members of one record that do not hold their type's default. The visitor is
// instantiated per member type, not per member, which keeps the codec quick to compile.
template <class T>
struct MemberWriter {
  Writer& w;
  const T& record;
  bool any = false;

  template <class C, class M>
  void operator()(std::string_view name, M C::*member) {
    const M& value = record.*member;
    if (Codec<M>::Omit(value)) return;
    w.Key(name, !any);
    any = true;
    try {
      Codec<M>::Write(w, value);
    } catch (JsonError& e) {
      e.PrependMember(name);
      throw;
    }
  }
};

// Name to reader for one record type, built once from its field list. An entry holds a reader
// for the member's type and the member pointer itself, copied into a small buffer (member
// pointers are trivially copyable), so no code is generated per member.
template <class T>
class MemberReaders {
 public:
  struct Entry {
    void (*read)(T& record, Reader& r, const Entry& self);
    alignas(std::max_align_t) unsigned char member[2 * sizeof(void*)];
  };

  static const MemberReaders& Get() {
    static const MemberReaders table;
    return table;
  }

  // The entry of a member, searched from `next`, which is left just after the entry found.
  // Records are written in field-list order with the defaults left out, so the member looked for
  // is most often one of the next few; others are found through the hash index.
  const Entry* Find(std::string_view name, std::size_t& next) const {
    const std::size_t end = std::min(next + 8, ordered_.size());
    for (std::size_t k = next; k < end; ++k) {
      if (ordered_[k].name == name) {
        next = k + 1;
        return &ordered_[k].entry;
      }
    }
    auto it = index_.find(name);
    if (it == index_.end()) return nullptr;
    next = it->second + 1;
    return &ordered_[it->second].entry;
  }

 private:
  template <class M>
  static void ReadMember(T& record, Reader& r, const Entry& self) {
    M T::*member;
    std::memcpy(&member, self.member, sizeof member);
    Codec<M>::Read(r, record.*member);
  }

  struct Named {
    std::string_view name;
    Entry entry;
  };

  struct Collector {
    std::vector<Named>& ordered;
    template <class C, class M>
    void operator()(std::string_view name, M C::*base) {
      M T::*member = base;  // a base class's member (UseItem's Item part) as one of T
      static_assert(sizeof member <= sizeof(Entry::member));
      Entry entry{&ReadMember<M>, {}};
      std::memcpy(entry.member, &member, sizeof member);
      ordered.push_back({name, entry});
    }
  };

  MemberReaders() {
    Collector collector{ordered_};
    T::Fields(collector);
    for (std::size_t k = 0; k < ordered_.size(); ++k) index_.emplace(ordered_[k].name, k);
  }

  std::vector<Named> ordered_;
  std::unordered_map<std::string_view, std::size_t> index_;
};

template <Record T>
struct Codec<T> {
  static constexpr const char* kExpected = "an object";
  static bool Omit(const T&) { return false; }
  static void Write(Writer& w, const T& record) {
    w.Put('{');
    ++w.depth;
    MemberWriter<T> members{w, record};
    T::Fields(members);
    --w.depth;
    if (members.any) w.NewLine();
    w.Put('}');
  }
  // null keeps the record as the constructor made it.
  static void Read(Reader& r, T& record) {
    if (r.TakeNull()) return;
    if (r.Peek() != '{') TypeError(kExpected, r);
    r.EnterObject();
    const auto& readers = MemberReaders<T>::Get();
    std::string scratch;
    std::string_view name;
    std::size_t next = 0;
    for (bool first = true; r.MoreMembers(first, scratch, name);) {
      const auto* entry = readers.Find(name, next);
      if (entry == nullptr) {
        r.SkipValue();  // members of other versions are skipped, whatever they hold
        continue;
      }
      try {
        entry->read(record, r, *entry);
      } catch (JsonError& e) {
        e.PrependMember(name);
        throw;
      }
    }
  }
};

}  // namespace

template <class T>
std::string ToJson(const T& value) {
  // A save is written many times a session; starting at the last size of this type's text spares
  // the regrowth (the hint is per instantiation, so small records keep small buffers).
  thread_local std::size_t sizeHint = 1024;
  Writer w(sizeHint);
  Codec<T>::Write(w, value);
  if (w.size() > sizeHint) sizeHint = w.size();
  return w.Take();
}

template <class T>
void FromJson(std::string_view text, T& out) {
  Reader r(text);
  // The root itself is never null: a record, list or map is needed there.
  if (r.Peek() == 'n') TypeError(Codec<T>::kExpected, r);
  Codec<T>::Read(r, out);
  r.Finish();
}

#define STATE_JSON_INSTANTIATE(T)                 \
  template std::string ToJson<T>(const T& value); \
  template void FromJson<T>(std::string_view text, T & out);

#define STATE_JSON_RECORD(R) \
  STATE_JSON_INSTANTIATE(R)  \
  STATE_JSON_INSTANTIATE(std::shared_ptr<R>)

// The definition resources are lists of these.
#define STATE_JSON_LIST(R)                   \
  STATE_JSON_INSTANTIATE(std::vector<R>) \
  STATE_JSON_INSTANTIATE(std::vector<std::shared_ptr<R>>)

STATE_JSON_RECORD(RoleAttr)
STATE_JSON_RECORD(EquipItem)
STATE_JSON_RECORD(Item)
STATE_JSON_RECORD(UseItem)
STATE_JSON_RECORD(ChestEntity)
STATE_JSON_RECORD(SkillEntity)
STATE_JSON_RECORD(SkillPro)
STATE_JSON_RECORD(RoleEquiping)
STATE_JSON_RECORD(RoleDiyAttr)
STATE_JSON_RECORD(MeRoleEntity)
STATE_JSON_RECORD(SkyEntity)
STATE_JSON_RECORD(Bag)
STATE_JSON_RECORD(CountManager)
STATE_JSON_RECORD(Fetter)
STATE_JSON_RECORD(MeAddAttr)
STATE_JSON_RECORD(PlayerEntity)
STATE_JSON_RECORD(ComboEntity)
STATE_JSON_RECORD(SuccessEntity)
STATE_JSON_RECORD(SkillData)
STATE_JSON_RECORD(EnemyData)
STATE_JSON_RECORD(PlayerData)
STATE_JSON_LIST(SkillEntity)
STATE_JSON_LIST(EnemyData)
STATE_JSON_LIST(Item)

#undef STATE_JSON_LIST
#undef STATE_JSON_RECORD
#undef STATE_JSON_INSTANTIATE

}  // namespace state
