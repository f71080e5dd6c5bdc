// One started server call: it sends its request at once and, on a later frame, applies the answer or
// the call's failure reaction. Owned by NetWorkUtils until it ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/http.h"
#include "server/calls.h"
#include "server/net_work_utils.h"
#include "state/pub_forms.h"

namespace server {

class RequestSequence {
 public:
  enum class Step { Sending, Waiting, Finished };

  RequestSequence(const CallSpec& call, std::string url, state::Form dic);

  const CallSpec& call;
  std::string url;
  state::Form dic;
  Step step = Step::Sending;
  platform::HttpRequestId request = 0;
  AnswerHandler onSuccess;
  TextHandler onText;

  // Envelopes the form and posts it; false (logged) when nothing could be sent.
  bool Send(NetWorkUtils& client, const std::shared_ptr<RequestSequence>& self);
  // The request has ended: overlay, failure reaction or answer handling.
  void Handle(NetWorkUtils& client, const platform::HttpResponse& response);
};

// The call's reaction to a network or HTTP failure (`error` is the transport's text).
void RunNetworkFailure(const CallSpec& call, const std::string& error);
// The call's reaction to "isSuccess" false.
void RunRefusal(const CallSpec& call, const AnswerObject& answer);

}  // namespace server
