// Server life cycle, the API listener and the control API.
#include "tools/localserver/server.h"

#include <arpa/inet.h>
#include <signal.h>
#include <sys/socket.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "platform/settings.h"
#include "tools/localserver/api_calls.h"
#include "tools/localserver/listeners.h"
#include "tools/localserver/seed.h"
#include "tools/localserver/sqlite_store.h"

namespace localserver {
namespace {

constexpr const char* kAnswerType = "text/plain; charset=utf-8";

bool IsLoopback(const std::string& host) {
  if (host == "localhost" || host == "::1") return true;
  in_addr addr{};
  return ::inet_pton(AF_INET, host.c_str(), &addr) == 1 && (ntohl(addr.s_addr) >> 24) == 127;
}

// Sends half of the body after announcing all of it, then drops the connection.
void SendHalfAndClose(httplib::Response& res, std::string body) {
  // The library calls the provider after the handler has returned, and stores it in a copyable
  // std::function, so the body lives in a shared pointer that the lambda holds.
  auto shared = std::make_shared<std::string>(std::move(body));
  res.set_content_provider(shared->size(), kAnswerType,
                           [shared](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                             if (offset == 0) sink.write(shared->data(), shared->size() / 2);
                             // Returning false makes the library give up the transfer, so the
                             // client has been promised the full length and receives half: 50
                             // bytes of 101, for example.
                             return false;
                           });
}

}  // namespace

// Replaces the library's own socket options. On Linux, SO_REUSEADDR lets a restarted server bind
// while old connections linger in TIME_WAIT, yet a second listener on a port in use still fails,
// which Start turns into its error message.
void ExclusiveSocketOptions(socket_t sock) {
  int yes = 1;
  ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

RequestNote& CurrentRequest() {
  // The pre-routing handler, the call handler and the logger of one request run on the same worker
  // thread, so a note per thread carries the start time and account between them without a lock.
  thread_local RequestNote note;
  return note;
}

// The library adds these four entries itself to describe the connection; leaving them out keeps
// the journal to what the client sent.
std::vector<std::pair<std::string, std::string>> ClientHeaders(const httplib::Request& req) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [name, value] : req.headers)
    if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT")
      out.emplace_back(name, value);
  return out;
}

// Takes the note as well as reading it, so it may be called once per request. A line looks like
// "api POST /path - 404 0.3ms", with "-" when no account was set.
std::string RequestLine(const char* listener, const httplib::Request& req, const httplib::Response& res) {
  RequestNote& note = CurrentRequest();
  std::string line = std::string(listener) + " " + req.method + " " + req.path + " " +
                     (note.account.empty() ? "-" : note.account) + " " + std::to_string(res.status);
  if (note.started) {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - note.start);
    char buf[32];
    std::snprintf(buf, sizeof buf, " %.1fms", static_cast<double>(us.count()) / 1000.0);
    line += buf;
  }
  // Without this reset, the account could carry over to the worker's next request.
  note = RequestNote();
  return line;
}

ServerOptions OptionsFromSettings(const platform::Settings& settings, const std::filesystem::path& dataDir) {
  ServerOptions o;
  o.cipherKey = settings.cipherKey;
  o.archivePassword = settings.archivePassword;
  o.chatGroup = settings.chatGroupNumber;
  o.dataDir = dataDir;
  return o;
}

ServerOptions ServerOptions::ForTests(std::string cipherKey, std::filesystem::path dataDir) {
  ServerOptions o;
  o.cipherKey = std::move(cipherKey);
  o.dataDir = std::move(dataDir);
  o.apiPort = 0;
  o.filePort = 0;
  o.apiWorkers = 8;
  o.fileWorkers = 2;
  o.journalCapacity = 10000;
  o.keepAliveSeconds = 1;
  return o;
}

// Each way of failing throws with the file's name. Duplicate entries collapse in the set, and an
// empty array gives an empty set.
std::set<std::string, std::less<>> LoadBannedWords(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("banned-word list \"" + file.string() + "\" cannot be read");
  Json list;
  try {
    list = Json::parse(in);
  } catch (const nlohmann::json::parse_error&) {
    throw std::runtime_error("banned-word list \"" + file.string() + "\" is not valid JSON");
  }
  if (!list.is_array()) throw std::runtime_error("banned-word list \"" + file.string() + "\" is not a JSON array");
  std::set<std::string, std::less<>> words;
  for (const Json& w : list) {
    if (!w.is_string()) throw std::runtime_error("banned-word list \"" + file.string() + "\" holds a non-text entry");
    words.insert(w.get<std::string>());
  }
  return words;
}

// The journal's capacity is read from options_ after the move, which works because options_ is
// declared before journal_ in the class.
Server::Server(ServerOptions options)
    : options_(std::move(options)), journal_(options_.journalCapacity), listeners_(std::make_unique<Listeners>()) {}

Server::~Server() { Stop(); }

// The callback runs while the mutex is held, so lines from different workers do not mix. For the
// same reason the callback must not call Log itself.
void Server::Log(const std::string& line) const {
  std::lock_guard lock(logMutex_);
  if (options_.log) {
    options_.log(line);
  } else {
    std::cerr << "localserver: " << line << "\n";
  }
}

void Server::Start() {
  if (started_) throw std::logic_error("a server object starts once; make a new one to restart");
  // Set before anything can fail, so an object whose Start threw cannot be started again either.
  started_ = true;
  // The library writes to sockets without MSG_NOSIGNAL: a client that hangs up while its answer
  // is being written (a timed-out game client during a delay fault) must not end the process.
  struct sigaction current {};
  // A handler the host process installed itself is left in place.
  if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) ::signal(SIGPIPE, SIG_IGN);
  // Checked before the store is opened, so a bad key leaves no new store behind.
  if (options_.cipherKey.size() != 16) throw std::runtime_error("the cipher key must be 16 characters");
  // The store must exist before ApiCalls, which is built on a reference to it, and both must exist
  // before the listeners accept a request.
  store_ = std::make_unique<SqliteStore>(options_.dataDir, [this](const std::string& line) { Log("store: " + line); });
  if (store_->SeedOnce(DefaultSeed(options_.chatGroup, clock_.NowMs())))
    Log("new store in \"" + options_.dataDir.string() + "\" seeded with the default configuration and " +
        "computer-made accounts");
  calls_ = std::make_unique<ApiCalls>(*store_, clock_, options_.zone, options_.bannedWords, options_.chatGroup);
  {
    std::lock_guard lock(pauseMutex_);
    stopping_ = false;
  }
  BindApi();
  BindFiles();
  // Gives the port really in use: a wanted port of 0 yields the one the system picked, any other
  // yields itself, and a failed bind yields -1 and the exception.
  auto bind = [&](httplib::Server& http, int wanted, const char* what) {
    const int port = wanted == 0 ? http.bind_to_any_port(options_.bind)
                                 : (http.bind_to_port(options_.bind, wanted) ? wanted : -1);
    if (port <= 0)
      throw std::runtime_error(std::string("cannot listen for the ") + what + " on " + options_.bind + ":" +
                               std::to_string(wanted) + " (is another server running there?)");
    return port;
  };
  apiPort_ = bind(listeners_->api, options_.apiPort, "game server");
  try {
    filePort_ = bind(listeners_->files, options_.filePort, "file server");
  } catch (...) {
    listeners_->api.stop();
    throw;
  }
  apiThread_ = std::thread([this] { listeners_->api.listen_after_bind(); });
  fileThread_ = std::thread([this] { listeners_->files.listen_after_bind(); });
  // The library's stop() does nothing before its accept loop runs; waiting for that loop here lets
  // a Stop() right after Start() end both listeners.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!listeners_->api.is_running() || !listeners_->files.is_running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      listeners_->api.stop();
      listeners_->files.stop();
      throw std::runtime_error("the listeners did not start");
    }
    std::this_thread::yield();
  }
  // Set last, once both accept loops run; Stop uses it to decide whether there are listeners to
  // end.
  running_ = true;
  Log("game server on " + apiUrl() + ", file server on " + fileUrl() + ", days in " + options_.zone.Describe());
}

void Server::Stop() {
  {
    std::lock_guard lock(pauseMutex_);
    // Changed under the mutex that Pause waits with, so a worker about to wait either sees the
    // flag or gets the notification. Waking the workers comes before the joins below, which would
    // otherwise last as long as the longest delay fault.
    stopping_ = true;
  }
  pauseCv_.notify_all();
  // A second call, or the destructor after an explicit Stop, ends here.
  if (!running_) return;
  listeners_->api.stop();
  listeners_->files.stop();
  if (apiThread_.joinable()) apiThread_.join();
  if (fileThread_.joinable()) fileThread_.join();
  running_ = false;
  Log("stopped");
}

std::string Server::apiUrl() const { return "http://" + options_.bind + ":" + std::to_string(apiPort_); }
std::string Server::fileUrl() const { return "http://" + options_.bind + ":" + std::to_string(filePort_); }

void Server::Pause(std::chrono::milliseconds ms) {
  std::unique_lock lock(pauseMutex_);
  // The predicate covers spurious wake-ups, and makes a pause that begins during shutdown return
  // at once.
  pauseCv_.wait_for(lock, ms, [this] { return stopping_; });
}

void Server::BindApi() {
  httplib::Server& api = listeners_->api;
  // The library answers a larger body with 413 and does not pass it to HandleApi.
  api.set_payload_max_length(kApiBodyLimit);
  api.set_tcp_nodelay(true);
  api.set_socket_options(ExclusiveSocketOptions);
  // Every request of a client's connection goes to the worker that holds the connection.
  api.set_keep_alive_max_count(1000000);
  api.set_keep_alive_timeout(options_.keepAliveSeconds);
  const std::size_t workers = options_.apiWorkers;
  // The library takes ownership of the pool returned here. The worker count is copied into the
  // lambda, which runs later, when listening starts.
  api.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  api.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    CurrentRequest() = {std::chrono::steady_clock::now(), true, {}};
    // Unhandled lets the request go on to the routes below.
    return httplib::Server::HandlerResponse::Unhandled;
  });
  api.set_logger([this](const httplib::Request& req, const httplib::Response& res) { Log(RequestLine("api", req, res)); });
  api.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { HandleApi(req, res); });
  // No call is answered over GET, but the attempt is journaled so that a test can see it.
  api.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
    JournalEntry e;
    e.timeMs = clock_.NowMs();
    e.listener = "api";
    e.method = req.method;
    e.path = req.path;
    e.headers = ClientHeaders(req);
    const int64_t seq = journal_.Add(std::move(e));
    res.status = 404;
    journal_.Finish(seq, 404, "");
  });
}

// Journals the request, checks it, applies a fault if one is queued, runs the call and enciphers
// the answer. The entry is added before the checks, so refused requests appear in the journal too,
// with the status they got.
void Server::HandleApi(const httplib::Request& req, httplib::Response& res) {
  JournalEntry entry;
  entry.timeMs = clock_.NowMs();
  entry.listener = "api";
  entry.method = req.method;
  entry.path = req.path;
  entry.headers = ClientHeaders(req);
  // Decoded ahead of the checks so that the journal entry can hold the form; a failure is not
  // reported until the path and Content-Type have passed.
  const DecodedRequest decoded = DecodeRequest(req.body, options_.cipherKey);
  if (decoded.form) {
    entry.envelopeOk = true;
    entry.form = decoded.form->entries();
  }
  const int64_t seq = journal_.Add(std::move(entry));
  // Completes the journal entry opened above; each way out of this function from here on goes
  // through it once.
  auto finish = [&](int status, const std::string& answer) {
    res.status = status;
    journal_.Finish(seq, status, answer);
  };

  if (!calls_->Knows(req.path)) return finish(404, "");
  if (!IsEnvelopeContentType(req.get_header_value("Content-Type"))) {
    Log("api " + req.path + ": refused a body without the envelope's Content-Type");
    return finish(415, "");
  }
  if (!decoded.form) {
    Log("api " + req.path + ": malformed envelope: " + decoded.error);
    return finish(400, "");
  }

  // Faults are taken after the checks, so a request refused with 404, 415 or 400 does not use one
  // up.
  const std::optional<Fault> fault = faults_.Take(req.path);
  // A delayed call is still carried out and answered afterwards.
  if (fault && fault->kind == FaultKind::Delay) Pause(fault->delay);
  // Returns before the call is handled, so a status fault leaves the store as it was. The body
  // faults further down come after Handle, so there the call has taken effect although the client
  // gets a damaged answer.
  if (fault && fault->kind == FaultKind::Status) return finish(fault->status, "");

  CallResult result;
  try {
    result = calls_->Handle(req.path, *decoded.form);
  } catch (const std::exception& e) {
    Log("api " + req.path + ": failed: " + e.what());
    return finish(500, "");
  }
  CurrentRequest().account = result.account;
  const std::string plain = CompactText(result.answer);
  // The journal keeps the answer as the call produced it, even when a fault changes what is sent.
  finish(200, plain);

  if (!fault) return res.set_content(Encipher(plain, options_.cipherKey), kAnswerType);
  // Alters a copy, because the cases below that damage the envelope start from the unaltered text.
  Json altered = result.answer;
  AlterAnswer(*fault, altered);
  switch (fault->kind) {
    case FaultKind::EmptyBody:
      return res.set_content("", kAnswerType);
    case FaultKind::NotBase64:
      return res.set_content("<html>this is not an envelope</html>", kAnswerType);
    case FaultKind::CipherNotJson:
      // Deciphers properly but is not JSON, which separates a parsing failure from an envelope
      // failure.
      return res.set_content(Encipher("isSuccess=true", options_.cipherKey), kAnswerType);
    case FaultKind::CipherJsonArray:
      // Valid JSON whose top level is an array with the real answer as its one element.
      return res.set_content(Encipher("[" + plain + "]", options_.cipherKey), kAnswerType);
    case FaultKind::CloseMidAnswer:
      return SendHalfAndClose(res, Encipher(plain, options_.cipherKey));
    // Takes in the faults that AlterAnswer applies to the JSON, and the delay, whose waiting is
    // already over.
    default:
      return res.set_content(Encipher(CompactText(altered), options_.cipherKey), kAnswerType);
  }
}

// Stop keeps the store, so fixtures and snapshots still work on a stopped server.
void Server::RequireStarted() const {
  if (!store_) throw std::logic_error("the server has not been started");
}

Store& Server::store() {
  RequireStarted();
  return *store_;
}

void Server::SetConfig(const std::string& key, const Json& value) { store().SetConfig(key, CompactText(value)); }

Json Server::Config(const std::string& key) {
  RequireStarted();
  return calls_->Setting(key.c_str());
}

// The date is checked here but stored as text. Season numbers are counted from the epoch, so
// moving it renumbers the current season.
void Server::SetSeasonEpoch(const std::string& yyyymmdd) {
  int64_t day = 0;
  if (!ParseYyyymmdd(yyyymmdd, day)) throw std::invalid_argument("season epoch must be a yyyyMMdd date");
  SetConfig(config::kSeasonEpoch, yyyymmdd);
}

void Server::PutAccount(const Account& account) { store().PutAccount(account); }

std::optional<Account> Server::FindAccount(const std::string& area, const std::string& userId) {
  return store().FindAccount({area, userId});
}

void Server::AddGiftCode(const std::string& code, const Json& items) { store().PutGiftCode(code, CompactText(items)); }

void Server::AddRedeemCode(const std::string& code, const Json& items) {
  store().PutRedeemCode(code, CompactText(items));
}

void Server::QueueBroadcast(const std::string& line) { store().QueueBroadcast(line); }

void Server::QueueAccountBroadcast(const std::string& area, const std::string& userId, const std::string& line) {
  store().QueueAccountBroadcast({area, userId}, line);
}

std::vector<ArchiveRow> Server::SeasonArchive(const std::string& area, int64_t season) {
  RequireStarted();
  // Archives by the server's clock first, so a test that has advanced the clock past a season's
  // end can read its archive without sending a call.
  calls_->ArchiveEndedSeasons(clock_.NowMs());
  return store_->Archive(area, season);
}

// The check looks at the configured bind address, so it gives the same result before and after
// Start.
void Server::InjectFault(const std::string& path, const Fault& fault) {
  if (!IsLoopback(options_.bind))
    throw std::logic_error("faults are for tests on a loopback server; this one listens on " + options_.bind);
  faults_.Add(path, fault);
}

void Server::ClearFaults() { faults_.Clear(); }
int Server::PendingFaults(const std::string& path) const { return faults_.Pending(path); }

std::vector<JournalEntry> Server::JournalEntries() const { return journal_.Entries(); }
std::vector<JournalEntry> Server::JournalFor(const std::string& path) const { return journal_.EntriesFor(path); }
void Server::ClearJournal() { journal_.Clear(); }

}  // namespace localserver
