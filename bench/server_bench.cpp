// The local server under load: 32 clients, each over its own kept-alive connection, repeat a
// summary upload with four hero sheets and a download of those sheets for 10 seconds. The last
// line printed is the figure: requests per second and the 99th-percentile latency.
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "state/security_helper.h"
#include "tools/localserver/bots.h"
#include "tools/localserver/server.h"

namespace {

using Clock = std::chrono::steady_clock;
using localserver::Json;

// Prepares a temporary server in-process, then starts one thread per client, and each thread
// builds its encrypted request bodies before the run. An atomic counter and an atomic flag hold
// the threads at a common start, after which each one posts in a loop until its own deadline.
// Every thread writes to its own result slot, and main merges the slots after joining, so the
// samples need no lock.
constexpr const char* kKey = "BENCHKEY12345678";
int kClients = 32;

std::string Envelope(const Json& form) { return *state::SecurityHelper::AESEncrypt(form.dump(), kKey).text; }

// A 200 status is not enough: the decrypted body must contain the flag as compact JSON, without a
// space after the colon.
bool Succeeded(const httplib::Result& r) {
  if (!r || r->status != 200) return false;
  const auto plain = state::SecurityHelper::AESDecrypt(r->body, kKey);
  return plain.ok() && plain.text->find(R"("isSuccess":true)") != std::string::npos;
}

// One slot per thread, written by that thread alone and read by main after the join.
struct ClientResult {
  std::vector<double> latenciesMs;
  int failures = 0;
};

void RunClient(int port, int index, std::chrono::seconds duration, std::atomic<int>& ready, std::atomic<bool>& go,
               ClientResult& out) {
  // With 32 clients the ids run from 100000 to 100031, so no two clients save over the same user.
  const std::string id = std::to_string(100000 + index);
  httplib::Client http("127.0.0.1", port);
  http.set_keep_alive(true);
  // Turns off Nagle's algorithm, which could hold back small writes and show up as latency.
  http.set_tcp_nodelay(true);
  constexpr const char* kType = "application/json;charset=utf-8";
  Json identity = Json::object();
  identity["Area"] = "B01";
  identity["RVersion"] = "BuildV1.1Final";
  identity["UserID"] = id;
  identity["UserCpuNo"] = "bench";
  identity["MaxLevel"] = "40";
  // Connections opened all at once can overflow the listen queue; a refused first call is retried.
  bool registered = false;
  for (int attempt = 0; attempt < 5 && !registered; ++attempt)
    registered = Succeeded(http.Post("/Qev/NewNotice", Envelope(identity), kType));
  // A client that fails all five attempts still goes on to raise the ready count; otherwise main
  // would wait for it forever.
  if (!registered) ++out.failures;

  Json user = Json::object();
  for (const char* k : {"Area", "UserID"}) user[k] = identity[k];
  user["GemCount"] = "1000";
  user["GlodCount"] = "50000";
  user["Luck"] = "50";
  user["VIPLevel"] = "0";
  user["MaxSkyLevel"] = "12";
  user["SkyExp"] = "0";
  user["SkyGem"] = "0";
  user["SkyGlod"] = "0";
  Json roles = Json::array();
  for (int c = 1; c <= 4; ++c) roles.push_back(localserver::BotSheet("B01", id, c, 40));
  Json save = Json::object();
  // User and Roles travel as strings that themselves hold JSON, so each is dumped here and escaped
  // again when the outer object is dumped.
  save["User"] = user.dump(2);
  save["Roles"] = roles.dump(2);
  // Both bodies are encrypted once, ahead of the start, which keeps that cost out of the measured
  // loop.
  const std::string saveBody = Envelope(save);
  const std::string rolesBody = Envelope(identity);

  ++ready;
  while (!go) std::this_thread::yield();
  const auto end = Clock::now() + duration;
  out.latenciesMs.reserve(200000);
  // The deadline is checked between pairs, so a pair begun just before it still finishes and is
  // counted.
  while (Clock::now() < end) {
    for (const std::string* body : {&saveBody, &rolesBody}) {
      const auto start = Clock::now();
      const auto r = http.Post(body == &saveBody ? "/Qev/SaveUser" : "/Qev/GetRolesByUser", *body, kType);
      // The sample is taken before the reply is decrypted. That work stays out of the latency but
      // still uses the client's time, and so lowers the request rate. Failed requests are sampled
      // too.
      out.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      if (!Succeeded(r)) ++out.failures;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 10;
  // Arguments are read as flag and value pairs; a last flag without a value is ignored, as are
  // unknown pairs.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    // atoi gives 0 for text that is not a number, which max raises to 1.
    if (a == "--seconds") seconds = std::max(1, std::atoi(argv[i + 1]));
    if (a == "--clients") kClients = std::max(1, std::atoi(argv[i + 1]));
  }

  // mkdtemp writes the chosen name over the X characters, so it needs this modifiable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "server-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::filesystem::path dir = pattern;
  localserver::ServerOptions options;
  options.cipherKey = kKey;
  options.dataDir = dir;
  options.apiPort = 0;
  options.filePort = 0;
  options.log = [](const std::string&) {};  // a line per request would measure the terminal
  int result = 0;
  {
    // The inner scope destroys the server before its data folder is removed below.
    localserver::Server server(options);
    server.Start();
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    // Sized once: the threads hold references into this vector, and growing it would invalidate
    // them.
    std::vector<ClientResult> results(kClients);
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i)
      threads.emplace_back(RunClient, server.apiPort(), i, std::chrono::seconds(seconds), std::ref(ready),
                           std::ref(go), std::ref(results[i]));
    // Every client has registered over its own connection before the clock starts.
    while (ready < kClients) std::this_thread::yield();
    const auto start = Clock::now();
    go = true;
    for (auto& t : threads) t.join();
    // Measured rather than taken from the option, because the last pairs run past the deadline.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    server.Stop();

    std::vector<double> all;
    int failures = 0;
    for (const auto& r : results) {
      all.insert(all.end(), r.latenciesMs.begin(), r.latenciesMs.end());
      failures += r.failures;
    }
    std::sort(all.begin(), all.end());
    // Picks a sorted sample by position: with 200 samples, 0.99 gives index 198. The min keeps the
    // index inside the vector, and an empty run gives 0.
    const auto at = [&](double q) { return all.empty() ? 0.0 : all[std::min(all.size() - 1, static_cast<std::size_t>(q * all.size()))]; };
    std::printf("requests=%zu failures=%d seconds=%.2f p50_ms=%.2f p90_ms=%.2f max_ms=%.2f\n", all.size(), failures,
                elapsed, at(0.5), at(0.9), all.empty() ? 0.0 : all.back());
    std::printf("rps=%.0f p99_ms=%.2f clients=%d\n", static_cast<double>(all.size()) / elapsed, at(0.99), kClients);
    result = failures == 0 ? 0 : 1;
  }
  // With an error code, a failed cleanup neither throws nor changes the exit code.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return result;
}
