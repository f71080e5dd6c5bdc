// The message envelope of the game server: a form as one compact JSON object, enciphered with the
// save's key (AES-128-ECB, PKCS#7, Base64) and posted as the raw body; the answer the same cipher
// around one JSON object.
#pragma once

#include <string>

#include "state/pub_forms.h"
#include "state/security_helper.h"

namespace server {

inline constexpr const char* kEnvelopeContentType = "application/json;charset=utf-8";

// The request body of a form; fails when the key or the form's text cannot be enciphered.
state::CipherResult SealForm(const state::Form& form, const std::string& key);
// The deciphered text of an answer body (a blank body gives "").
state::CipherResult OpenAnswer(const std::string& body, const std::string& key);

}  // namespace server
