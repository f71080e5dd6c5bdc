// The message envelope of the game's API: a JSON object of strings (or nulls), compact, enciphered
// with the shared key and sent as Base64 text; answers travel the same way.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace localserver {

using Json = nlohmann::ordered_json;

// A request form in the order the client filled it; a null value is kept as nullopt.
class Form {
 public:
  using Entry = std::pair<std::string, std::optional<std::string>>;

  Form() = default;
  explicit Form(std::vector<Entry> entries) : entries_(std::move(entries)) {}

  const std::vector<Entry>& entries() const { return entries_; }
  bool Has(std::string_view key) const;
  // The value of the first entry with that key; nullopt when absent or null.
  std::optional<std::string> Get(std::string_view key) const;
  // Get(key) or "" when absent or null.
  std::string Text(std::string_view key) const;

 private:
  std::vector<Entry> entries_;
};

struct DecodedRequest {
  std::optional<Form> form;  // absent when the body is not a valid envelope
  std::string error;         // why not, for the log (never quotes the body)
};

// Body text -> Base64 -> AES -> one JSON object whose values are strings or null.
DecodedRequest DecodeRequest(std::string_view body, std::string_view key);

// The Content-Type the client sends with every envelope.
bool IsEnvelopeContentType(std::string_view value);

// Compact JSON text of an answer (UTF-8 kept as it is).
std::string CompactText(const Json& answer);

// Base64(AES(text)); throws std::runtime_error when the cipher fails (a bad key).
std::string Encipher(std::string_view text, std::string_view key);

}  // namespace localserver
