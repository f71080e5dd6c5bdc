// The message envelope.
#include "server/envelope.h"

#include <exception>

namespace server {

state::CipherResult SealForm(const state::Form& form, const std::string& key) {
  std::string json;
  // An exception from writing the form becomes a failed result, so callers meet it the same way as
  // a cipher failure.
  try {
    json = state::FormJson(form);
  } catch (const std::exception& e) {
    return state::CipherResult::Fail(std::string("the form cannot be written as JSON: ") + e.what());
  }
  return state::SecurityHelper::AESEncrypt(json, key);
}

// Only deciphers: whether the text is JSON shows when it is parsed.
state::CipherResult OpenAnswer(const std::string& body, const std::string& key) {
  return state::SecurityHelper::AESDecrypt(body, key);
}

}  // namespace server
