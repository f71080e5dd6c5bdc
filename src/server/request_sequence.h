// One started server call: it sends its request at once and, on a later frame, applies the answer or
// the call's failure reaction. Owned by NetWorkUtils until it ends.
#pragma once

#include <cstdint>
#include <functional>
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
  // An enveloped form to the game server, an archive to the file server, or an archive from it.
  enum class Kind { Envelope, Upload, Download };

  RequestSequence(const CallSpec& call, std::string url, state::Form dic);

  const CallSpec& call;
  std::string url;
  state::Form dic;
  Kind kind = Kind::Envelope;
  // The archive upload: the local archive (`pah`) and the upload name; the download: the local
  // file it writes (`fileName`).
  std::string pah;
  std::string fileName;
  Step step = Step::Sending;
  platform::HttpRequestId request = 0;
  AnswerHandler onSuccess;
  TextHandler onText;
  // The file server's answer: the plain text of an upload, the bytes of a download.
  std::function<void(const std::string& body)> onBody;
  // Runs last, whatever became of the call (also when nothing could be sent).
  std::function<void()> onEnded;

  // Sends the request; false (logged) when nothing could be sent.
  bool Send(NetWorkUtils& client, const std::shared_ptr<RequestSequence>& self);
  // The request has ended: overlay, failure reaction or answer handling.
  void Handle(NetWorkUtils& client, const platform::HttpResponse& response);

 private:
  void HandleEnvelope(const platform::HttpResponse& response);
};

// The call's reaction to a network or HTTP failure (`error` is the transport's text).
void RunNetworkFailure(const CallSpec& call, const std::string& error);
// The call's reaction to "isSuccess" false.
void RunRefusal(const CallSpec& call, const AnswerObject& answer);

}  // namespace server
