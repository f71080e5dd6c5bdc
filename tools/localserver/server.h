// The local game server: the API listener (enciphered calls) and the file listener (backup upload
// and download) over one store, plus the control API that tests use in-process: ports, clock,
// fixtures, faults, journal and account snapshots.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tools/localserver/envelope.h"
#include "tools/localserver/faults.h"
#include "tools/localserver/journal.h"
#include "tools/localserver/server_clock.h"
#include "tools/localserver/store.h"

namespace platform {
struct Settings;
}

namespace httplib {
struct Request;
struct Response;
}

namespace localserver {

inline constexpr std::size_t kApiBodyLimit = std::size_t{1} << 20;    // 1 MiB
inline constexpr std::size_t kUploadBodyLimit = std::size_t{16} << 20;  // 16 MiB

struct ServerOptions {
  std::string cipherKey;        // the settings' key: 16 characters
  std::string archivePassword;  // the settings' backup password (for the archive faults)
  std::string chatGroup;        // the settings' chat-group number: the notice's "qq" default
  std::filesystem::path dataDir;
  std::string bind = "127.0.0.1";
  int apiPort = 9530;  // 0 picks a free port
  int filePort = 9532;
  std::set<std::string, std::less<>> bannedWords;
  TimeZone zone = TimeZone::Machine();
  std::size_t apiWorkers = 40;  // a worker serves one connection at a time, kept-alive ones too
  std::size_t fileWorkers = 8;
  // An idle kept-alive connection is closed after this; Stop() waits for such connections too.
  int keepAliveSeconds = 5;
  std::size_t journalCapacity = 0;  // entries kept in memory; 0 keeps no journal
  // One line per request and the server's own messages; stderr when unset.
  std::function<void(const std::string& line)> log;

  // What an in-process test wants: free ports on 127.0.0.1, a journal, few workers, short-lived
  // idle connections (Stop() waits for those), no banned words unless the test adds them.
  static ServerOptions ForTests(std::string cipherKey, std::filesystem::path dataDir);
};

// Options from the game's settings file values.
ServerOptions OptionsFromSettings(const platform::Settings& settings, const std::filesystem::path& dataDir);

// The banned-word list of the data set (a JSON array of texts). Throws std::runtime_error naming
// the file when it cannot be read or is not such a list.
std::set<std::string, std::less<>> LoadBannedWords(const std::filesystem::path& file);

class ApiCalls;

class Server {
 public:
  explicit Server(ServerOptions options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Opens the store (creating and seeding it on first start), binds both listeners and serves in
  // background threads. Throws std::runtime_error when the store or a port cannot be used. A
  // server object starts once; a restart is a new object on the same data folder. Sets SIGPIPE
  // to be ignored when it has its default action.
  void Start();
  // Stops both listeners, ends pending fault delays and waits for the workers. Idempotent.
  void Stop();
  bool running() const { return running_; }

  int apiPort() const { return apiPort_; }
  int filePort() const { return filePort_; }
  std::string apiUrl() const;   // "http://127.0.0.1:PORT"
  std::string fileUrl() const;

  ServerClock& clock() { return clock_; }
  const ServerOptions& options() const { return options_; }

  // Fixtures (after Start).
  Store& store();
  void SetConfig(const std::string& key, const Json& value);
  Json Config(const std::string& key);
  void SetSeasonEpoch(const std::string& yyyymmdd);
  void PutAccount(const Account& account);
  std::optional<Account> FindAccount(const std::string& area, const std::string& userId);
  void AddGiftCode(const std::string& code, const Json& items);
  void AddRedeemCode(const std::string& code, const Json& items);
  void QueueBroadcast(const std::string& line);
  void QueueAccountBroadcast(const std::string& area, const std::string& userId, const std::string& line);
  std::vector<ArchiveRow> SeasonArchive(const std::string& area, int64_t season);

  // Faults: only on a server bound to loopback (throws std::logic_error otherwise).
  void InjectFault(const std::string& path, const Fault& fault);
  void ClearFaults();
  int PendingFaults(const std::string& path) const;

  std::vector<JournalEntry> JournalEntries() const;
  std::vector<JournalEntry> JournalFor(const std::string& path) const;
  void ClearJournal();

  // Waits up to `ms` or until the server stops; used by delay faults.
  void Pause(std::chrono::milliseconds ms);
  void Log(const std::string& line) const;

 private:
  void BindApi();
  void BindFiles();
  void HandleApi(const httplib::Request& req, httplib::Response& res);
  void HandleUpload(const httplib::Request& req, httplib::Response& res);
  void HandleDownload(const httplib::Request& req, httplib::Response& res);
  void RequireStarted() const;

  ServerOptions options_;
  ServerClock clock_;
  FaultTable faults_;
  Journal journal_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<ApiCalls> calls_;
  struct Listeners;
  std::unique_ptr<Listeners> listeners_;
  std::thread apiThread_, fileThread_;
  int apiPort_ = 0, filePort_ = 0;
  bool running_ = false;
  bool started_ = false;
  mutable std::mutex logMutex_;
  std::mutex pauseMutex_;
  std::condition_variable pauseCv_;
  bool stopping_ = false;
};

}  // namespace localserver
