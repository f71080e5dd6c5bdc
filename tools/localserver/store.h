// The one narrow interface between the call handlers and wherever the server keeps its data
// (accounts, sheets, seasons, codes, configuration, backup files). Every method is one atomic step:
// a check and the change it guards happen together, so concurrent calls cannot both pass a check.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

struct AccountKey {
  std::string area;
  std::string userId;
};

// What the registration call sends.
struct Registration {
  AccountKey key;
  std::string name;
  std::optional<std::string> phone, cpuNo, pid, version;
};

struct PkCounters {
  int32_t count = 0;      // matches this season
  int32_t rankCount = 0;  // glory stars
  int32_t winCount = 0;   // wins
  friend bool operator==(const PkCounters&, const PkCounters&) = default;
};

// One account as the store holds it (the control API shows it to tests as it is).
struct Account {
  AccountKey key;
  std::string name;
  std::optional<std::string> phone, cpuNo, pid, version;
  int64_t createdMs = 0;
  std::optional<int64_t> lastSeenMs;
  std::optional<int64_t> lastNoticeDay, lastSignInDay;
  int32_t loginCount = 0;
  std::optional<int64_t> lastOnlineRewardMs;
  std::optional<int64_t> chestClaimMs[3];
  int32_t isRead = 0, isWrite = 0;
  int32_t maxLevel = 0;
  std::optional<int64_t> gold, gems;  // as last reported with the daily notice
  std::optional<std::string> summary;  // the latest "User" JSON
  int32_t maxSkyLevel = 0;
  std::optional<int64_t> pkSeason;  // the season the counters belong to
  PkCounters pk;
  std::optional<int64_t> pkUploadMs;
  std::optional<std::string> pendingBroadcast;
  int64_t lastBroadcastId = 0;
  bool computerMade = false;
  std::vector<std::string> sheets;  // stored sheet JSON texts, in upload order
};

// One account's line in the standings of an area.
struct Standing {
  std::string userId, name;
  int32_t maxLevel = 0;
  std::optional<int64_t> pkSeason;
  PkCounters pk;
  std::optional<int64_t> pkUploadMs;
  bool hasSheets = false;
  bool hasSummary = false;
  int32_t maxSkyLevel = 0;
  std::optional<int64_t> summaryMs;
};

// One frozen line of a season's final standings.
struct ArchiveRow {
  std::string area;
  int64_t season = 0;
  int32_t bracket = 0;
  int32_t rank = 0;
  std::string userId, name;
  PkCounters pk;
};

struct NoticeVisit {
  bool created = false;
  std::optional<int64_t> previousSeenMs;
  bool firstNoticeToday = false;
  int32_t isRead = 0, isWrite = 0, loginCount = 0;
};

enum class Outcome { Ok, UnknownAccount, Refused, UnknownCode, AlreadyClaimed, TooEarly, Taken };

struct CodeClaim {
  Outcome outcome = Outcome::Ok;
  std::string items;  // the reward list JSON of an accepted code
};

struct SummaryWrite {
  Outcome outcome = Outcome::Ok;
  std::string broadcast;  // the next line for this account, "" when none
};

// The defaults written once into a new store.
struct SeedData {
  std::vector<std::pair<std::string, std::string>> config;        // key -> JSON text
  std::vector<std::pair<std::string, std::string>> giftCodes;     // code -> reward list JSON
  std::vector<std::pair<std::string, std::string>> redeemCodes;   // code -> reward list JSON
  std::vector<Account> accounts;                                  // computer-made accounts with sheets
};

class Store {
 public:
  virtual ~Store() = default;

  // Writes the seed unless a seed was written before; true when it wrote it.
  virtual bool SeedOnce(const SeedData& seed) = 0;

  virtual std::optional<std::string> Config(const std::string& key) = 0;
  virtual void SetConfig(const std::string& key, const std::string& json) = 0;

  virtual std::optional<Account> FindAccount(const AccountKey& key) = 0;
  // Adds or replaces a whole account with its sheets (fixtures and computer-made accounts).
  virtual void PutAccount(const Account& account) = 0;
  virtual void Register(const Registration& r, int64_t nowMs, int32_t defaultIsRead) = 0;
  // The daily notice: creates an unknown account, tells whether this is its first notice of
  // `today`, then marks it seen now with the reported level and currencies.
  virtual NoticeVisit VisitForNotice(const AccountKey& key, int32_t maxLevel, std::optional<int64_t> gold,
                                     std::optional<int64_t> gems, int64_t nowMs, int64_t today,
                                     int32_t defaultIsRead) = 0;
  virtual void NoteLevel(const AccountKey& key, int32_t maxLevel) = 0;
  // Stores the summary and the sheets (replacing the old ones), marks the account seen now and
  // hands out its next broadcast line.
  virtual SummaryWrite SaveSummary(const AccountKey& key, const std::string& summary, int32_t maxSkyLevel,
                                   const std::vector<std::string>& sheets, int64_t nowMs) = 0;
  virtual Outcome SetIsRead(const AccountKey& key, int32_t isRead) = 0;
  // Sign-in: only the next count, once a day.
  virtual Outcome SignIn(const AccountKey& key, int32_t loginCount, int64_t today) = 0;
  // Renames unless another account of the area has the name.
  virtual Outcome Rename(const AccountKey& key, const std::string& name) = 0;
  // Free chest at position 1-3: accepted when `minGapMs` has passed since the last accepted claim.
  virtual Outcome ClaimFreeChest(const AccountKey& key, int position, int64_t nowMs, int64_t minGapMs) = 0;
  virtual Outcome ClaimOnlineReward(const AccountKey& key, int64_t nowMs, int64_t minIntervalMs) = 0;

  virtual CodeClaim ClaimGiftCode(const AccountKey& key, const std::string& code, int64_t nowMs) = 0;
  virtual CodeClaim ClaimRedeemCode(const AccountKey& key, const std::string& code, int64_t nowMs) = 0;
  virtual void PutGiftCode(const std::string& code, const std::string& items) = 0;
  virtual void PutRedeemCode(const std::string& code, const std::string& items) = 0;

  virtual std::vector<std::string> Sheets(const AccountKey& key) = 0;
  virtual std::vector<Standing> Standings(const std::string& area) = 0;
  // Accepts the season counters when `follows` agrees with the stored ones (taken as zero when
  // they belong to another season).
  virtual Outcome UploadPk(const AccountKey& key, int64_t season, const PkCounters& next, int64_t nowMs,
                           const std::function<bool(const PkCounters& stored)>& follows) = 0;
  // Freezes every season up to `lastSeason` that has standings and is not archived yet; `rank`
  // orders one area's participants of one season into archive rows.
  virtual void ArchiveSeasons(
      int64_t lastSeason,
      const std::function<std::vector<ArchiveRow>(const std::string& area, int64_t season,
                                                  std::vector<Standing> participants)>& rank) = 0;
  virtual std::vector<ArchiveRow> Archive(const std::string& area, int64_t season) = 0;
  // Records the season reward as claimed; Refused when it was claimed before.
  virtual Outcome ClaimSeasonReward(const AccountKey& key, int64_t season, int64_t nowMs) = 0;

  virtual void QueueBroadcast(const std::string& line) = 0;
  virtual void QueueAccountBroadcast(const AccountKey& key, const std::string& line) = 0;

  // Backup files: written through a temporary file and renamed into place.
  virtual void WriteBackup(const std::string& area, const std::string& fileName, const std::string& bytes) = 0;
  virtual std::optional<std::filesystem::path> BackupPath(const std::string& area, const std::string& fileName) = 0;
};

}  // namespace localserver
