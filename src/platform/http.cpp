// The HTTP client on one libcurl multi handle, driven from the frame loop.
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>

#include "engine/engine.h"
#include "engine/log.h"

namespace platform {
namespace {

// Runs requests side by side on one curl multi handle and hands results back from the frame loop.
// A starter builds a Transfer, and Start() configures it and puts it in active_; Advance() lets
// curl work and turns each finished Transfer into an Ended at the back of ended_. Poll() then
// takes entries from the front and runs their callbacks. A request that fails to start goes
// straight to ended_, so callers get errors and answers the same way. Nothing here takes a lock.
struct Transfer {
  HttpRequestId id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  curl_mime* mime = nullptr;
  // curl reads the body from here without copying it, so it must stay unchanged until the transfer
  // is over.
  std::string requestBody;
  std::string answer;
  HttpDone done;
  int64_t startFrame = 0;
  bool isPost = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // The easy handle goes first, since it still points at the form and the header list.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (mime) curl_mime_free(mime);
    if (headers) curl_slist_free_all(headers);
  }
};

// What is left of a request once curl is done with it: enough to run the callback on a later
// frame.
struct Ended {
  HttpRequestId id = 0;
  int64_t startFrame = 0;
  HttpDone done;
  HttpResponse response;
};

// curl calls this once per piece of the body as it arrives. Returning a number other than the
// bytes offered would make curl abort the transfer.
size_t CollectAnswer(char* data, size_t size, size_t count, void* user) {
  static_cast<Transfer*>(user)->answer.append(data, size * count);
  return size * count;
}

class Client {
 public:
  static Client& Get() {
    static Client client;
    return client;
  }

  // Takes over the transfer and returns an id even when the start fails; the reason then reaches
  // the callback through ended_.
  HttpRequestId Start(std::unique_ptr<Transfer> t, const std::string& url, HttpTimeout timeout) {
    InstallOnce();
    t->id = nextId_++;
    t->startFrame = engine::Time::frameCount();
    // Copied now, because t is moved into active_ before the return.
    const HttpRequestId id = t->id;
    if (std::string why = Configure(*t, url, timeout); !why.empty()) {
      // Reported like any other failure: on a later frame, never from inside the starter.
      Ended e{id, t->startFrame, std::move(t->done), {}};
      e.response.error = why;
      ended_.push_back(std::move(e));
      return id;
    }
    if (CURLMcode mc = curl_multi_add_handle(multi_, t->easy); mc != CURLM_OK) {
      Ended e{id, t->startFrame, std::move(t->done), {}};
      e.response.error = curl_multi_strerror(mc);
      ended_.push_back(std::move(e));
      return id;
    }
    active_.emplace(id, std::move(t));
    return id;
  }

  // An ended request counts as pending while its callback waits. Poll() removes the entry first,
  // so inside its own callback a request is no longer pending.
  bool Pending(HttpRequestId id) const {
    if (active_.count(id)) return true;
    return std::any_of(ended_.begin(), ended_.end(), [id](const Ended& e) { return e.id == id; });
  }

  // Looks in both places, since the request may have ended without its callback having run. An
  // unknown id changes nothing.
  void Cancel(HttpRequestId id) {
    if (auto it = active_.find(id); it != active_.end()) {
      // The handle must leave the multi handle before erase() destroys the Transfer and cleans it
      // up.
      curl_multi_remove_handle(multi_, it->second->easy);
      active_.erase(it);
    }
    std::erase_if(ended_, [id](const Ended& e) { return e.id == id; });
  }

  void CancelAll() {
    for (auto& [id, t] : active_) curl_multi_remove_handle(multi_, t->easy);
    active_.clear();
    ended_.clear();
  }

  std::size_t PendingCount() const { return active_.size() + ended_.size(); }

  void Poll() {
    Advance();
    // Strictly in the order of ending: one that ended in its own starting frame holds back the
    // ones behind it until the next frame.
    const int64_t frame = engine::Time::frameCount();
    // A request started in frame 10 is held until frame 11, even if it failed at once. This also
    // ends the loop when a callback starts a request that fails immediately: its startFrame equals
    // the current frame.
    while (!ended_.empty() && ended_.front().startFrame < frame) {
      // Moved out and popped before the call, because the callback may start or cancel requests
      // and so change ended_.
      Ended e = std::move(ended_.front());
      ended_.pop_front();
      if (e.done) e.done(e.response);
    }
  }

  // Alternates waiting and advancing, as curl_multi_poll() moves no data itself. Transfers still
  // running at the limit stay in active_ and carry on with the next Poll().
  void Settle(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    Advance();
    while (!active_.empty() && std::chrono::steady_clock::now() < until) {
      Wait(std::chrono::milliseconds(50));
      Advance();
    }
  }

  void Wait(std::chrono::milliseconds limit) {
    // With no transfers, curl_multi_poll() would sit out the whole limit for nothing.
    if (active_.empty()) return;
    int events = 0;
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(limit.count()), &events);
  }

 private:
  // Moves every transfer on and queues those that have ended; runs no callback.
  void Advance() {
    if (!active_.empty()) {
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        // The pointer stored by Configure() leads from curl's handle back to our id, and through
        // it to the owner in active_.
        auto it = raw ? active_.find(raw->id) : active_.end();
        if (it == active_.end()) continue;
        std::unique_ptr<Transfer> t = std::move(it->second);
        active_.erase(it);
        curl_multi_remove_handle(multi_, t->easy);
        ended_.push_back(Finish(*t, msg->data.result));
      }
    }
  }

  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  // curl wants this order: easy handles removed and freed, then the multi handle, then the global
  // state.
  ~Client() {
    CancelAll();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  // Runs at the first request, so a program that makes none adds no work to the frame loop. The
  // flag keeps Poll() from being registered twice.
  static void InstallOnce() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Engine::AddSystem(engine::FramePhase::Routines, [] { Client::Get().Poll(); });
    // A test's new engine starts with no request of an old one in flight.
    engine::Engine::AddResetHook([] { Client::Get().CancelAll(); });
  }

  // Returns "" on success, else the reason. The options hold pointers into t, so t must stay at
  // this address; the unique_ptr in active_ sees to that.
  static std::string Configure(Transfer& t, const std::string& url, HttpTimeout timeout) {
    if (!t.easy) return "cannot create an HTTP request";
    CURL* e = t.easy;
    // Each result is folded into ok, so a single refused option is enough to fail the request.
    // curl copies the URL, so the caller's string may go away.
    bool ok = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CollectAnswer) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK;
    // Keeps curl from using signals for its time-outs, which would affect the whole process.
    ok &= curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count())) == CURLE_OK;
    // The game's servers are plain web servers; nothing else may be reached through a setting.
    ok &= curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // A proxy from the environment must never sit between the game and a server on this machine.
    ok &= curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1") == CURLE_OK;
    if (t.mime) ok &= curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime) == CURLE_OK;
    // A form supplies its own body through CURLOPT_MIMEPOST, so the raw body is set only without
    // one. The explicit size lets it contain zero bytes.
    if (t.isPost && !t.mime) {
      ok &= curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.requestBody.data()) == CURLE_OK;
      ok &= curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.requestBody.size())) == CURLE_OK;
    }
    if (t.headers) ok &= curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers) == CURLE_OK;
    if (!ok) return "cannot set up the HTTP request to " + url;
    return "";
  }

  // Moves the callback and the answer out of t, so it can run once per transfer. A 404 keeps its
  // body and gets the error "HTTP error 404"; a broken transfer keeps whatever part of the body
  // arrived.
  static Ended Finish(Transfer& t, CURLcode result) {
    Ended e{t.id, t.startFrame, std::move(t.done), {}};
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    e.response.status = status;
    e.response.body = std::move(t.answer);
    if (result != CURLE_OK) {
      e.response.error = curl_easy_strerror(result);
      // The buffer often says more than the general text, such as which host failed; it is added
      // unless empty or identical.
      if (t.errorBuffer[0] != '\0' && e.response.error != t.errorBuffer)
        e.response.error += std::string(": ") + t.errorBuffer;
    } else if (status >= 400) {
      e.response.error = "HTTP error " + std::to_string(status);
    }
    return e;
  }

  CURLM* multi_ = nullptr;
  // Counting starts at 1, so 0 is never handed out by the first request and can be told from its
  // id.
  HttpRequestId nextId_ = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> active_;
  std::deque<Ended> ended_;
};

// curl_slist_append() copies the text, so the temporary strings may die at once. The list belongs
// to the Transfer, which frees it.
curl_slist* HeaderList(const std::vector<HttpHeader>& headers) {
  curl_slist* list = nullptr;
  for (const auto& h : headers) list = curl_slist_append(list, (h.name + ": " + h.value).c_str());
  // Without this curl asks the server to confirm large bodies first and waits for it.
  return curl_slist_append(list, "Expect:");
}

std::unique_ptr<Transfer> NewTransfer(HttpDone done, std::vector<HttpHeader> headers) {
  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  t->done = std::move(done);
  t->headers = HeaderList(headers);
  return t;
}

}  // namespace

HttpRequestId Http::Post(const std::string& url, std::string body, std::vector<HttpHeader> headers,
                         HttpTimeout timeout, HttpDone done) {
  auto t = NewTransfer(std::move(done), std::move(headers));
  t->isPost = true;
  t->requestBody = std::move(body);
  return Client::Get().Start(std::move(t), url, timeout);
}

HttpRequestId Http::PostMultipart(const std::string& url, HttpFilePart file, HttpTimeout timeout, HttpDone done) {
  auto t = NewTransfer(std::move(done), {});
  t->isPost = true;
  // Without an easy handle no form is built; Configure() then reports the failure.
  if (t->easy) {
    t->mime = curl_mime_init(t->easy);
    curl_mimepart* part = t->mime ? curl_mime_addpart(t->mime) : nullptr;
    if (part) {
      curl_mime_name(part, file.fieldName.c_str());
      curl_mime_filename(part, file.fileName.c_str());
      curl_mime_type(part, file.contentType.c_str());
      // curl copies the bytes into the form, so `file` need not outlive this call.
      curl_mime_data(part, file.bytes.data(), file.bytes.size());
    }
  }
  return Client::Get().Start(std::move(t), url, timeout);
}

HttpRequestId Http::Get(const std::string& url, HttpTimeout timeout, HttpDone done) {
  // With isPost and mime left unset, Configure() adds no body and curl sends its default method,
  // GET.
  return Client::Get().Start(NewTransfer(std::move(done), {}), url, timeout);
}

bool Http::Pending(HttpRequestId id) { return Client::Get().Pending(id); }
void Http::Cancel(HttpRequestId id) { Client::Get().Cancel(id); }
void Http::CancelAll() { Client::Get().CancelAll(); }
std::size_t Http::PendingCount() { return Client::Get().PendingCount(); }
void Http::Poll() { Client::Get().Poll(); }
void Http::WaitForActivity(std::chrono::milliseconds limit) { Client::Get().Wait(limit); }
void Http::Settle(std::chrono::milliseconds limit) { Client::Get().Settle(limit); }

}  // namespace platform
