// Test client.
#include "test_client.h"

#include "state/security_helper.h"

namespace localserver::testing {

// Sends form entries as an enciphered JSON object and turns the reply back into JSON with the same
// key. Call builds the body and hands it to PostRaw, while PostRaw and Get both end in Finish,
// which sorts out transport failures and deciphers what it can. One HTTP client with keep-alive
// serves all the calls of a TestClient.
TestClient::TestClient(int port, std::string key) : http_("127.0.0.1", port), key_(std::move(key)) {
  http_.set_read_timeout(30, 0);
  http_.set_keep_alive(true);
  http_.set_tcp_nodelay(true);
}

Reply TestClient::Finish(httplib::Result result) {
  Reply r;
  // Without a response there is no status to copy, so status stays 0 and the error text tells why.
  if (!result) {
    r.transportError = httplib::to_string(result.error());
    return r;
  }
  r.status = result->status;
  r.body = result->body;
  const auto plain = state::SecurityHelper::AESDecrypt(r.body, key_);
  // Plain or undecipherable bodies are no failure here: answer stays empty, and status and body
  // are still filled in.
  if (plain.ok() && !plain.text->empty()) {
    try {
      Json j = Json::parse(*plain.text);
      if (j.is_object()) r.answer = std::move(j);
    } catch (const nlohmann::json::parse_error&) {
      r.answer.reset();  // a body that is not an answer object stays visible as body text only
    }
  }
  return r;
}

Reply TestClient::Call(const std::string& path, const FormEntries& form) {
  Json body = Json::object();
  // An entry without a value is sent as JSON null, not left out. A key that occurs twice keeps its
  // last value.
  for (const auto& [k, v] : form) body[k] = v ? Json(*v) : Json(nullptr);
  const auto cipher = state::SecurityHelper::AESEncrypt(body.dump(), key_);
  return PostRaw(path, *cipher.text);
}

Reply TestClient::PostRaw(const std::string& path, const std::string& body, const std::string& contentType) {
  return Finish(http_.Post(path.c_str(), body, contentType.c_str()));
}

Reply TestClient::Get(const std::string& path) { return Finish(http_.Get(path.c_str())); }

FormEntries Identity(const std::string& area, const std::string& userId, int maxLevel) {
  return {{"Area", area},
          {"RVersion", "BuildV1.1Final"},
          {"UserID", userId},
          {"UserCpuNo", "cpu-" + userId},
          {"MaxLevel", std::to_string(maxLevel)}};
}

// The extra entries go behind the form's own, so in Call they win: adding {"MaxLevel", "50"} to an
// Identity form sends 50 instead of 30.
FormEntries With(FormEntries form, const FormEntries& more) {
  form.insert(form.end(), more.begin(), more.end());
  return form;
}

}  // namespace localserver::testing
