// Reading the members of a server answer. Every member is read from its text: a string's content, a
// number's literal text as the server wrote it, a nested object's or list's JSON text. So a list sent
// as nested JSON and the same list sent as a string holding JSON read alike, and 5.0 is not a whole
// number whether it came as a number or as text.
//
// Optional members count only when they exist and their text is not empty (null and "" are absent).
// Required members are read without a test: a missing or malformed one throws MalformedAnswer, which
// ends the handling of that answer where it stands.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace server {

// An answer that cannot be read as its call needs; what() names the member and the fault.
class MalformedAnswer : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses JSON text keeping every number's literal text (as a string value), so that the readers
// below see exactly what was sent. Throws MalformedAnswer naming `where` when it is not JSON.
nlohmann::json ParseKeepingNumberText(std::string_view text, const std::string& where);

// A member's text as the reading rules define it ("" for null).
std::string MemberText(const nlohmann::json& value);

// Number texts: a whole number is an optional "-" and digits only; a fraction is decimal with "." and
// an optional exponent ("1.234568E+07", "5E-05"). Anything else, or a whole number out of range,
// throws MalformedAnswer naming `where`. A fraction beyond the float range becomes an infinity.
std::int32_t ParseInt32(std::string_view text, const std::string& where);
std::int64_t ParseInt64(std::string_view text, const std::string& where);
float ParseFloat(std::string_view text, const std::string& where);

class AnswerArray;

// One JSON object of an answer, with the path it was reached by ("answer", "answer.user") for the
// error messages.
class AnswerObject {
 public:
  // The whole answer text; MalformedAnswer when it is not one JSON object.
  static AnswerObject Parse(std::string_view text, const std::string& where = "answer");
  AnswerObject(nlohmann::json value, std::string where);

  // Optional members.
  bool Has(const std::string& name) const;
  // The member is there at all, whatever its text (null and "" included).
  bool Exists(const std::string& name) const;
  std::optional<AnswerObject> OptionalObject(const std::string& name) const;
  std::optional<AnswerArray> OptionalArray(const std::string& name) const;

  // Required members.
  std::string Text(const std::string& name) const;
  std::int32_t Int32(const std::string& name) const;
  std::int64_t Int64(const std::string& name) const;
  float Float(const std::string& name) const;
  AnswerObject Object(const std::string& name) const;
  AnswerArray Array(const std::string& name) const;
  // "isSuccess": true or false in any letter case, as a JSON boolean or as text.
  bool IsSuccess() const;

  const std::string& where() const { return where_; }
  std::string Where(const std::string& name) const { return where_ + "." + name; }

 private:
  const nlohmann::json& Member(const std::string& name) const;
  nlohmann::json Reparse(const std::string& name) const;

  nlohmann::json value_;
  std::string where_;
};

class AnswerArray {
 public:
  AnswerArray(nlohmann::json value, std::string where);

  std::size_t size() const { return value_.size(); }
  // The element as an object (its text parsed again, like a member); MalformedAnswer otherwise.
  AnswerObject Object(std::size_t index) const;
  const std::string& where() const { return where_; }

 private:
  nlohmann::json value_;
  std::string where_;
};

}  // namespace server
