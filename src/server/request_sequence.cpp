// The request sequence of an envelope call and the common failure reactions.
#include "server/request_sequence.h"

#include <exception>

#include "engine/log.h"
#include "platform/files.h"
#include "server/envelope.h"
#include "state/pub_data.h"

namespace server {
namespace {

// Carries one call from request to reaction. Send picks the transport by kind, moves the step to
// Waiting and leaves a callback that leads to Handle. Handle marks the call finished, hides the
// overlay, and then runs the failure reaction, the envelope handling or onBody; the client lets go
// of the sequence before onEnded runs. kind, the file fields and the handlers must therefore be
// set before Send. What the player sees on a failure or refusal is chosen by the call's row, not
// by the code that started it.
void Log(const CallSpec& call, const std::string& what) { engine::Log::Info(std::string(call.starter) + ": " + what); }
void LogError(const CallSpec& call, const std::string& what) { engine::Log::Error(std::string(call.starter) + ": " + what); }

}  // namespace

RequestSequence::RequestSequence(const CallSpec& c, std::string u, state::Form d)
    : call(c), url(std::move(u)), dic(std::move(d)) {}

bool RequestSequence::Send(NetWorkUtils& client, const std::shared_ptr<RequestSequence>& self) {
  engine::Ref<NetWorkUtils> owner(&client);
  std::weak_ptr<RequestSequence> weak = self;
  // Captures no strong pointer, so a pending request cannot keep a sequence alive after its client
  // has dropped it. If either the client or the sequence is gone, the response is ignored.
  auto done = [owner, weak](const platform::HttpResponse& r) {
    NetWorkUtils* c = owner.get();
    std::shared_ptr<RequestSequence> sequence = weak.lock();
    if (c && sequence) sequence->Handle(*c, r);
  };
  switch (kind) {
    case Kind::Envelope: {
      state::CipherResult body = SealForm(dic, state::PubData::bkfy);
      if (!body.ok()) {
        LogError(call, "nothing was sent: " + body.error);
        // Returning false makes the client's Start do the clean-up and run onEnded, since Handle
        // will not be reached.
        step = Step::Finished;
        return false;
      }
      step = Step::Waiting;
      request = platform::Http::Post(url, std::move(*body.text), {{"Content-Type", kEnvelopeContentType}},
                                     NetWorkUtils::timeout, std::move(done));
      return true;
    }
    case Kind::Upload: {
      std::string error;
      // The whole archive is held in memory and then moved into the request part.
      std::optional<std::string> bytes = platform::ReadWholeFile(pah, error);
      if (!bytes) {
        LogError(call, "nothing was sent: the archive " + pah + " cannot be read: " + error);
        step = Step::Finished;
        return false;
      }
      step = Step::Waiting;
      platform::HttpFilePart part{fileName, fileName, std::move(*bytes)};
      request = platform::Http::PostMultipart(url, std::move(part), NetWorkUtils::timeout, std::move(done));
      return true;
    }
    case Kind::Download:
      step = Step::Waiting;
      request = platform::Http::Get(url, NetWorkUtils::downloadTimeout, std::move(done));
      return true;
  }
  return false;
}

void RequestSequence::Handle(NetWorkUtils& client, const platform::HttpResponse& response) {
  // Set before any handler runs, so InFlight no longer counts this call and a handler may start
  // the same one again.
  step = Step::Finished;
  // Hidden before the handlers: a call started by one of them shows the overlay anew, and hiding
  // it later would take that away.
  client.HideBusy();
  try {
    if (response.failed()) {
      LogError(call, response.error);
      RunNetworkFailure(call, response.error);
    } else if (kind == Kind::Envelope) {
      HandleEnvelope(response);
    } else {
      if (call.logsAnswer) Log(call, response.body);
      if (onBody) onBody(response.body);
    }
  } catch (const MalformedAnswer& e) {
    // What was applied before stays; nothing after this point is.
    LogError(call, std::string("malformed answer, handling stopped: ") + e.what());
  } catch (const std::exception& e) {
    LogError(call, std::string("handling the answer failed: ") + e.what());
  }
  // The sequence may end the client's life (the restore report quits): it is let go first.
  std::function<void()> ended = std::move(onEnded);
  client.Ended(this);
  if (ended) ended();
}

void RequestSequence::HandleEnvelope(const platform::HttpResponse& response) {
  state::CipherResult text = OpenAnswer(response.body, state::PubData::bkfy);
  // Thrown to Handle, which only logs it; the player gets no notice, unlike after a network
  // failure.
  if (!text.ok()) throw MalformedAnswer("the answer does not decipher: " + text.error);
  if (call.logsAnswer) Log(call, *text.text);
  // The text goes to the handler unparsed, so even one that is no valid answer object is accepted
  // here.
  if (call.onRefusal == Refusal::NotTested) {
    if (onText) onText(*text.text);
    return;
  }
  AnswerObject answer = AnswerObject::Parse(*text.text);
  if (answer.IsSuccess()) {
    if (onSuccess) onSuccess(answer);
  } else {
    RunRefusal(call, answer);
  }
}

// Only the upload toast shows the transport's text: an error "timeout" is appended after "原因:".
// The other notices are fixed, and Handle has already logged the error.
void RunNetworkFailure(const CallSpec& call, const std::string& error) {
  using state::PubData;
  switch (call.onFailure) {
    case NetworkFailure::LoggedOnly: break;
    case NetworkFailure::NetworkException:
      PubData::CreateNotice("网络预警", "连接到服务器异常 , 请检查您的网络是否正常!");
      break;
    case NetworkFailure::NoConnection:
      PubData::CreateNotice("网络预警", "无法连接到服务器 , 请检查您的网络是否正常!");
      break;
    case NetworkFailure::ServerFailure: PubData::CreateNotice("警告", "连接服务器失败 , 请联系管理员!"); break;
    case NetworkFailure::CloseGame:
      PubData::CreateNoticeCloseApp("警告", "您已处于离线状态 , 请连接网络后再试!");
      // The hook is empty until the loading label installs it; the notice above appears either
      // way.
      if (NetWorkUtils::loadingOnError) NetWorkUtils::loadingOnError("出现异常,请稍后再试或联系管理员!");
      break;
    case NetworkFailure::UploadToast: PubData::CreateMessage("自动存档失败!原因:" + error, -1); break;
    case NetworkFailure::DownloadNotice: PubData::CreateNotice("警告", "读取文档失败 , 请联系管理员!"); break;
  }
}

// Runs inside Handle's try block, so an exception raised while reading "message" is logged there
// and onEnded still runs.
void RunRefusal(const CallSpec& call, const AnswerObject& answer) {
  using state::PubData;
  switch (call.onRefusal) {
    case Refusal::NotTested:
    case Refusal::Nothing:
    case Refusal::NoEnvelope: break;
    case Refusal::AnswerMessage: PubData::CreateNotice("警告", answer.Text("message")); break;
    case Refusal::FixedNotice: PubData::CreateNotice("警告", call.refusalText); break;
  }
}

}  // namespace server
