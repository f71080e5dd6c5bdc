// The store in one SQLite file (WAL) under the data folder, and the backups beside it in
// DIR/files/qev3/{area}/. One connection serves every worker thread in turn.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "tools/localserver/store.h"

namespace localserver {

class Database;

class SqliteStore final : public Store {
 public:
  static constexpr int64_t kSchemaVersion = 1;
  static constexpr const char* kFileName = "localserver.db";

  // Opens DIR/localserver.db (creating the folder, the file and the schema on first start).
  // Throws std::runtime_error when the file cannot be used or was made by a newer server.
  // `log` receives the background checkpoint's failures.
  explicit SqliteStore(const std::filesystem::path& dataDir, std::function<void(const std::string&)> log = {});
  ~SqliteStore() override;

  bool SeedOnce(const SeedData& seed) override;
  std::optional<std::string> Config(const std::string& key) override;
  void SetConfig(const std::string& key, const std::string& json) override;

  std::optional<Account> FindAccount(const AccountKey& key) override;
  void PutAccount(const Account& account) override;
  void Register(const Registration& r, int64_t nowMs, int32_t defaultIsRead) override;
  NoticeVisit VisitForNotice(const AccountKey& key, int32_t maxLevel, std::optional<int64_t> gold,
                             std::optional<int64_t> gems, int64_t nowMs, int64_t today,
                             int32_t defaultIsRead) override;
  void NoteLevel(const AccountKey& key, int32_t maxLevel) override;
  SummaryWrite SaveSummary(const AccountKey& key, const std::string& summary, int32_t maxSkyLevel,
                           const std::vector<std::string>& sheets, int64_t nowMs) override;
  Outcome SetIsRead(const AccountKey& key, int32_t isRead) override;
  Outcome SignIn(const AccountKey& key, int32_t loginCount, int64_t today) override;
  Outcome Rename(const AccountKey& key, const std::string& name) override;
  Outcome ClaimFreeChest(const AccountKey& key, int position, int64_t nowMs, int64_t minGapMs) override;
  Outcome ClaimOnlineReward(const AccountKey& key, int64_t nowMs, int64_t minIntervalMs) override;

  CodeClaim ClaimGiftCode(const AccountKey& key, const std::string& code, int64_t nowMs) override;
  CodeClaim ClaimRedeemCode(const AccountKey& key, const std::string& code, int64_t nowMs) override;
  void PutGiftCode(const std::string& code, const std::string& items) override;
  void PutRedeemCode(const std::string& code, const std::string& items) override;

  std::vector<std::string> Sheets(const AccountKey& key) override;
  std::vector<Standing> Standings(const std::string& area) override;
  Outcome UploadPk(const AccountKey& key, int64_t season, const PkCounters& next, int64_t nowMs,
                   const std::function<bool(const PkCounters& stored)>& follows) override;
  void ArchiveSeasons(int64_t lastSeason,
                      const std::function<std::vector<ArchiveRow>(const std::string& area, int64_t season,
                                                                  std::vector<Standing> participants)>& rank) override;
  std::vector<ArchiveRow> Archive(const std::string& area, int64_t season) override;
  Outcome ClaimSeasonReward(const AccountKey& key, int64_t season, int64_t nowMs) override;

  void QueueBroadcast(const std::string& line) override;
  void QueueAccountBroadcast(const AccountKey& key, const std::string& line) override;

  void WriteBackup(const std::string& area, const std::string& fileName, const std::string& bytes) override;
  std::optional<std::filesystem::path> BackupPath(const std::string& area, const std::string& fileName) override;

 private:
  bool Exists(const AccountKey& key);
  void InsertAccount(const Account& a);
  static std::optional<Account> ReadAccount(Database& db, const AccountKey& key);

  void CheckpointLoop();

  std::filesystem::path dataDir_;
  std::function<void(const std::string&)> log_;
  std::mutex mutex_;
  std::unique_ptr<Database> db_;
  // Checkpoints copy the log into the database file and flush it to disk; they run on their own
  // connection and thread, so calls wait for a flush only in a short catch-up step (see
  // CheckpointLoop) instead of inside a commit.
  std::mutex checkpointMutex_;
  std::condition_variable checkpointCv_;
  bool stopCheckpoints_ = false;
  std::thread checkpointer_;
};

}  // namespace localserver
