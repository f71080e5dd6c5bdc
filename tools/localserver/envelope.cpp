// Reading request envelopes and writing answer envelopes with the game's own cipher.
#include "tools/localserver/envelope.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "state/security_helper.h"

namespace localserver {

bool Form::Has(std::string_view key) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
}

std::optional<std::string> Form::Get(std::string_view key) const {
  for (const Entry& e : entries_)
    if (e.first == key) return e.second;
  return std::nullopt;
}

std::string Form::Text(std::string_view key) const { return Get(key).value_or(""); }

DecodedRequest DecodeRequest(std::string_view body, std::string_view key) {
  const auto plain = state::SecurityHelper::AESDecrypt(std::string(body), key);
  if (!plain.ok()) return {std::nullopt, "body does not decipher: " + plain.error};
  Json root;
  try {
    root = Json::parse(*plain.text);
  } catch (const nlohmann::json::parse_error& e) {
    return {std::nullopt, "deciphered body is not JSON (byte " + std::to_string(e.byte) + ")"};
  }
  if (!root.is_object()) return {std::nullopt, "deciphered body is not one JSON object"};
  std::vector<Form::Entry> entries;
  entries.reserve(root.size());
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it->is_null()) {
      entries.emplace_back(it.key(), std::nullopt);
    } else if (it->is_string()) {
      entries.emplace_back(it.key(), it->get<std::string>());
    } else {
      return {std::nullopt, "member \"" + it.key() + "\" is neither a string nor null"};
    }
  }
  return {Form(std::move(entries)), {}};
}

bool IsEnvelopeContentType(std::string_view value) {
  std::string compact;
  for (char c : value)
    if (c != ' ' && c != '\t') compact.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return compact == "application/json;charset=utf-8";
}

std::string CompactText(const Json& answer) {
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Encipher(std::string_view text, std::string_view key) {
  auto out = state::SecurityHelper::AESEncrypt(std::string(text), key);
  if (!out.ok()) throw std::runtime_error("answer cannot be enciphered: " + out.error);
  return *out.text;
}

}  // namespace localserver
