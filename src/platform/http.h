// The HTTP client: requests on libcurl's multi interface that never block a frame. Completions are
// handed back on the frame loop (FramePhase::Routines), in the order in which the requests ended,
// and never inside the call that started them, even when the answer is already there.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpResponse {
  // The answer's status; 0 when no answer arrived (refused, dropped, timed out).
  long status = 0;
  std::string body;
  // Why the request failed: the transport's text, or "HTTP error N" for a status of 400 or above.
  // Empty when it succeeded.
  std::string error;

  bool failed() const { return !error.empty(); }
};

using HttpRequestId = std::uint64_t;
using HttpDone = std::function<void(const HttpResponse&)>;

// One file part of a multipart form.
struct HttpFilePart {
  std::string fieldName;
  std::string fileName;
  std::string bytes;
  std::string contentType = "application/octet-stream";
};

// A total time-out for the whole request (connection, upload and answer); zero means none.
using HttpTimeout = std::chrono::milliseconds;

class Http {
 public:
  // POST of `body` as it stands, with the given headers added to the transport's own.
  static HttpRequestId Post(const std::string& url, std::string body, std::vector<HttpHeader> headers,
                            HttpTimeout timeout, HttpDone done);
  // POST of a multipart form holding one file part.
  static HttpRequestId PostMultipart(const std::string& url, HttpFilePart file, HttpTimeout timeout, HttpDone done);
  static HttpRequestId Get(const std::string& url, HttpTimeout timeout, HttpDone done);

  // True from the start until just before the request's callback runs (or it is cancelled).
  static bool Pending(HttpRequestId id);
  // Stops the request; its callback never runs.
  static void Cancel(HttpRequestId id);
  static void CancelAll();
  static std::size_t PendingCount();

  // Moves every transfer on and runs the callbacks of those that have ended, first ended first.
  // A request's callback runs at the earliest on the frame after the one that started it. The frame
  // loop calls this once per frame.
  static void Poll();
  // Blocks for at most `limit` until a transfer has something to do (headless loops and tests that
  // wait for an answer between frames instead of spinning).
  static void WaitForActivity(std::chrono::milliseconds limit);
  // Blocks, for at most `limit`, until every transfer in flight has ended, and queues their
  // callbacks for the next Poll. Headless runs call it between frames, so that an answer always
  // arrives on the frame after its request and a scripted run is the same on every machine.
  static void Settle(std::chrono::milliseconds limit);
};

}  // namespace platform
