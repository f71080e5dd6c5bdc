// A tiny HTTP server on 127.0.0.1 for the client's tests: canned answers set per path, the requests it
// received, and gates that hold an answer back until the test opens them. Plus the loop that runs
// frames until an answer has been handled.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "platform/http.h"

namespace test_support {

// Holds a handler until the test opens it (or the server goes away).
class Gate {
 public:
  void Open() {
    std::lock_guard lock(m_);
    open_ = true;
    cv_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(m_);
    cv_.wait(lock, [this] { return open_; });
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool open_ = false;
};

struct ReceivedRequest {
  std::string method;
  std::string path;
  std::string body;
  httplib::Headers headers;
  httplib::MultipartFormDataMap files;

  std::string Header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? "" : it->second;
  }
};

class LoopbackServer {
 public:
  LoopbackServer() {
    // One request per connection, so that stopping never waits for an idle keep-alive connection.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) ADD_FAILURE() << "the loopback server cannot bind 127.0.0.1";
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only works on a running server.
    while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() {
    {
      std::lock_guard lock(m_);
      for (auto& gate : gates_) gate->Open();
    }
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  httplib::Server& server() { return server_; }

  // A POST or GET on `path` answered with status and body.
  void Answer(const std::string& path, int status, std::string body, std::string type = "text/plain") {
    auto handler = [this, status, body, type](const httplib::Request& req, httplib::Response& res) {
      Record(req);
      res.status = status;
      res.set_content(body, type);
    };
    server_.Post(path, handler);
    server_.Get(path, handler);
  }

  // A new gate, opened at the latest when the server goes away.
  std::shared_ptr<Gate> NewGate() {
    auto gate = std::make_shared<Gate>();
    std::lock_guard lock(m_);
    gates_.push_back(gate);
    return gate;
  }

  // A POST or GET on `path` answered only once the gate is open.
  void AnswerAfter(const std::string& path, std::shared_ptr<Gate> gate, int status, std::string body) {
    auto handler = [this, gate, status, body](const httplib::Request& req, httplib::Response& res) {
      Record(req);
      gate->Wait();
      res.status = status;
      res.set_content(body, "text/plain");
    };
    server_.Post(path, handler);
    server_.Get(path, handler);
  }

  // Sends the status line, headers and the start of a longer body, then closes the connection.
  void DropMidAnswer(const std::string& path) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      Record(req);
      res.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("partial", 7);
        return false;
      });
    };
    server_.Post(path, handler);
    server_.Get(path, handler);
  }

  // The requests that reached one of the canned handlers, recorded before they were answered.
  std::vector<ReceivedRequest> received() const {
    std::lock_guard lock(m_);
    return received_;
  }

 private:
  void Record(const httplib::Request& req) {
    std::lock_guard lock(m_);
    received_.push_back({req.method, req.path, req.body, req.headers, req.files});
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex m_;
  std::vector<ReceivedRequest> received_;
  std::vector<std::shared_ptr<Gate>> gates_;
};

// Runs frames until `done` holds, waiting for the transfers between frames; false when `limit` of
// real time passes first.
inline bool RunFramesUntil(const std::function<bool()>& done,
                           std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine::Engine::Get().Step();
    platform::Http::WaitForActivity(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace test_support
