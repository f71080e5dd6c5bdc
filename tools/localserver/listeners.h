// The two HTTP listeners and the per-request log state, shared by the server's source files.
#pragma once

#include <httplib.h>

#include "tools/localserver/server.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace localserver {

struct Server::Listeners {
  httplib::Server api;
  httplib::Server files;
};

// Listening sockets take SO_REUSEADDR (a restart may bind while old connections linger) but not
// the library's default SO_REUSEPORT, which would let a second server share the port and split the
// requests between two stores.
void ExclusiveSocketOptions(socket_t sock);

// What the log line of the request a worker is serving needs; set before routing.
struct RequestNote {
  std::chrono::steady_clock::time_point start{};
  bool started = false;
  std::string account;
};
RequestNote& CurrentRequest();

// The request's headers as the client sent them (without the pseudo-headers the library adds).
std::vector<std::pair<std::string, std::string>> ClientHeaders(const httplib::Request& req);

// "api POST /Qev/NewNotice 001/2501... 200 0.4ms": never a key, a form or a value from one.
std::string RequestLine(const char* listener, const httplib::Request& req, const httplib::Response& res);

}  // namespace localserver
