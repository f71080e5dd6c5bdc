// A small client for the server's tests: forms enciphered with the game's cipher, sent over real
// HTTP to 127.0.0.1, answers deciphered back into JSON.
#pragma once

#include <httplib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/localserver/envelope.h"

namespace localserver::testing {

using FormEntries = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct Reply {
  int status = 0;          // 0 when the transport failed
  std::string body;        // raw body text
  std::optional<Json> answer;  // the deciphered answer object
  std::string transportError;
};

class TestClient {
 public:
  TestClient(int port, std::string key);

  // Posts the form as an envelope and deciphers the answer.
  Reply Call(const std::string& path, const FormEntries& form);
  // Posts raw body text with a content type.
  Reply PostRaw(const std::string& path, const std::string& body,
                const std::string& contentType = "application/json;charset=utf-8");
  Reply Get(const std::string& path);

  const std::string& key() const { return key_; }

 private:
  Reply Finish(httplib::Result result);
  httplib::Client http_;
  std::string key_;
};

// The identity form the game sends before each call's own keys.
FormEntries Identity(const std::string& area, const std::string& userId, int maxLevel = 30);
// Identity plus more keys.
FormEntries With(FormEntries form, const FormEntries& more);

}  // namespace localserver::testing
