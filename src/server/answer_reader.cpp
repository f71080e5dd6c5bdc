// The answer reader: parsing with the numbers' literal texts kept, and the member rules.
#include "server/answer_reader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace server {
namespace {

using nlohmann::json;

// Builds the document like the library's own DOM parser, except that a fraction (or a number too
// large for 64 bits) is kept as the text the server wrote.
class LiteralSax : public nlohmann::json_sax<json> {
 public:
  // The tree is built in place in the caller's root, so root must outlive the parse.
  explicit LiteralSax(json& root) : root_(root) {}

  bool null() override { return Put(nullptr); }
  bool boolean(bool v) override { return Put(v); }
  bool number_integer(number_integer_t v) override { return Put(v); }
  bool number_unsigned(number_unsigned_t v) override { return Put(v); }
  // The converted double is dropped and the literal stored as a JSON string: 5.0 becomes "5.0",
  // which ParseInt32 later refuses. Integers that fit 64 bits come through the two callbacks above
  // and stay numbers.
  bool number_float(number_float_t, const string_t& literal) override { return Put(literal); }
  bool string(string_t& v) override { return Put(v); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override {
    json* at = Place(json::object());
    stack_.push_back(at);
    return true;
  }
  // One pending key is enough: Place uses it for the value that follows at once, before a nested
  // object can overwrite it.
  bool key(string_t& k) override {
    key_ = k;
    return true;
  }
  bool end_object() override {
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    json* at = Place(json::array());
    stack_.push_back(at);
    return true;
  }
  bool end_array() override {
    stack_.pop_back();
    return true;
  }
  // Returning false makes sax_parse fail; the text is kept for ParseKeepingNumberText to put in
  // its exception.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error_ = e.what();
    return false;
  }

  const std::string& error() const { return error_; }

 private:
  template <class V>
  bool Put(V&& v) {
    // Parentheses, not braces: brace initialisation of a json value can wrap it in a one-element
    // array.
    Place(json(std::forward<V>(v)));
    return true;
  }
  // Puts a value where the parser stands and returns its address, which the start callbacks push
  // as the new innermost container. Those addresses stay valid because a container only gains
  // members while it is on top of the stack, so no element that is still open gets moved by a
  // growing parent.
  json* Place(json v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    json& parent = *stack_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(v));
      return &parent.back();
    }
    // A repeated key finds its existing slot and the later value replaces the earlier:
    // {"a":1,"a":2} reads as 2.
    json& slot = parent[key_];
    slot = std::move(v);
    return &slot;
  }

  json& root_;
  // The containers still open, innermost last; empty before the root value and again once it is
  // closed.
  std::vector<json*> stack_;
  std::string key_;
  std::string error_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsWholeNumberText(std::string_view t) {
  size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
  // Refuses both an empty text and a lone "-".
  if (i >= t.size()) return false;
  for (; i < t.size(); ++i)
    if (!IsDigit(t[i])) return false;
  return true;
}

bool IsFractionText(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." does
  // not.
  size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    size_t expDigits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  // Anything left over refuses the text, so "1.5x" fails here.
  return i == t.size();
}

template <class Int>
Int ParseWhole(std::string_view text, const std::string& where, const char* kind) {
  // Testing the form first separates the two errors: "5.0" is reported as not a whole number,
  // while 2147483648 read as 32 bits gets past this and is reported as out of range.
  if (!IsWholeNumberText(text)) throw MalformedAnswer(where + ": \"" + std::string(text) + "\" is not " + kind);
  Int v{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size())
    throw MalformedAnswer(where + ": \"" + std::string(text) + "\" is out of range for " + kind);
  return v;
}

std::string TypeName(const json& v) { return v.type_name(); }

}  // namespace

json ParseKeepingNumberText(std::string_view text, const std::string& where) {
  json root;
  LiteralSax sax(root);
  if (!json::sax_parse(text.begin(), text.end(), &sax)) {
    // The parser's message is empty when a callback stopped the parse without a syntax error.
    std::string why = sax.error().empty() ? "not JSON" : sax.error();
    throw MalformedAnswer(where + ": not JSON (" + why + ")");
  }
  return root;
}

// Strings come back without quotes, while numbers and nested values are dumped as JSON.
std::string MemberText(const json& value) {
  if (value.is_null()) return "";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  return value.dump();
}

std::int32_t ParseInt32(std::string_view text, const std::string& where) {
  return ParseWhole<std::int32_t>(text, where, "a 32-bit whole number");
}

std::int64_t ParseInt64(std::string_view text, const std::string& where) {
  return ParseWhole<std::int64_t>(text, where, "a 64-bit whole number");
}

float ParseFloat(std::string_view text, const std::string& where) {
  if (!IsFractionText(text)) throw MalformedAnswer(where + ": \"" + std::string(text) + "\" is not a number");
  std::string_view t = text;
  // from_chars takes a leading "-" but not a "+", which IsFractionText lets through.
  if (t[0] == '+') t.remove_prefix(1);
  float f = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), f);
  if (ec == std::errc::result_out_of_range) {
    // Beyond the float range: an infinity when too large, zero when too small, as a float parse gives.
    double d = 0;
    std::from_chars(t.data(), t.data() + t.size(), d);
    return static_cast<float>(std::isfinite(d) ? d : (d < 0 ? -std::numeric_limits<double>::infinity()
                                                            : std::numeric_limits<double>::infinity()));
  }
  if (ec != std::errc() || end != t.data() + t.size())
    throw MalformedAnswer(where + ": \"" + std::string(text) + "\" is not a number");
  return f;
}

AnswerObject AnswerObject::Parse(std::string_view text, const std::string& where) {
  json v = ParseKeepingNumberText(text, where);
  if (!v.is_object()) throw MalformedAnswer(where + ": a JSON object was expected, not " + TypeName(v));
  return AnswerObject(std::move(v), where);
}

AnswerObject::AnswerObject(json value, std::string where) : value_(std::move(value)), where_(std::move(where)) {}

// Tests the text, not the value: 0, false and {} give "0", "false" and "{}" and so count as
// present.
bool AnswerObject::Has(const std::string& name) const {
  auto it = value_.find(name);
  return it != value_.end() && !MemberText(*it).empty();
}

bool AnswerObject::Exists(const std::string& name) const { return value_.contains(name); }

// The reference points into value_, so it must not outlive this object.
const json& AnswerObject::Member(const std::string& name) const {
  auto it = value_.find(name);
  if (it == value_.end()) throw MalformedAnswer(Where(name) + ": missing");
  return *it;
}

// A nested value is returned as a copy, its number texts already kept by the first parse. A string
// such as "[1.5]" goes through the same parser now, so its 1.5 also ends up as text. Null or ""
// fails here as not JSON, which is why the optional readers ask Has first.
json AnswerObject::Reparse(const std::string& name) const {
  const json& m = Member(name);
  // A nested value is read from its text like any other member; a string holding JSON reads the same.
  if (m.is_object() || m.is_array()) return m;
  return ParseKeepingNumberText(MemberText(m), Where(name));
}

// Only an absent or empty member gives nothing; one that is present but not an object still
// throws.
std::optional<AnswerObject> AnswerObject::OptionalObject(const std::string& name) const {
  if (!Has(name)) return std::nullopt;
  return Object(name);
}

std::optional<AnswerArray> AnswerObject::OptionalArray(const std::string& name) const {
  if (!Has(name)) return std::nullopt;
  return Array(name);
}

// A null member yields "" without an error; the number readers below then refuse that empty text.
std::string AnswerObject::Text(const std::string& name) const { return MemberText(Member(name)); }

std::int32_t AnswerObject::Int32(const std::string& name) const { return ParseInt32(Text(name), Where(name)); }
std::int64_t AnswerObject::Int64(const std::string& name) const { return ParseInt64(Text(name), Where(name)); }
float AnswerObject::Float(const std::string& name) const { return ParseFloat(Text(name), Where(name)); }

// The result carries the longer path, so "user" read from "answer" reports its own faults under
// "answer.user".
AnswerObject AnswerObject::Object(const std::string& name) const {
  json v = Reparse(name);
  if (!v.is_object()) throw MalformedAnswer(Where(name) + ": a JSON object was expected, not " + TypeName(v));
  return AnswerObject(std::move(v), Where(name));
}

AnswerArray AnswerObject::Array(const std::string& name) const {
  json v = Reparse(name);
  if (!v.is_array()) throw MalformedAnswer(Where(name) + ": a JSON list was expected, not " + TypeName(v));
  return AnswerArray(std::move(v), Where(name));
}

// A JSON true arrives as "true" and a string "True" is folded to it. A missing, null or different
// value throws instead of counting as a refusal.
bool AnswerObject::IsSuccess() const {
  std::string t = Text("isSuccess");
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (t == "true") return true;
  if (t == "false") return false;
  throw MalformedAnswer(Where("isSuccess") + ": \"" + Text("isSuccess") + "\" is neither true nor false");
}

AnswerArray::AnswerArray(json value, std::string where) : value_(std::move(value)), where_(std::move(where)) {}

AnswerObject AnswerArray::Object(std::size_t index) const {
  const std::string at = where_ + "[" + std::to_string(index) + "]";
  // Must come before the indexing below, which does no bounds check of its own on a const array.
  if (index >= value_.size()) throw MalformedAnswer(at + ": missing");
  json v = value_[index];
  // An element sent as a string holding JSON is parsed here; a nested list skips this and is
  // refused by the next test.
  if (!v.is_object() && !v.is_array()) v = ParseKeepingNumberText(MemberText(v), at);
  if (!v.is_object()) throw MalformedAnswer(at + ": a JSON object was expected, not " + TypeName(v));
  return AnswerObject(std::move(v), at);
}

}  // namespace server
