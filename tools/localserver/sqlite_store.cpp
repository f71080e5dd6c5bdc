// SQLite implementation of the store. Every method takes the connection's lock; every change runs
// in one IMMEDIATE transaction, so a check and its change are never split by another call.
#include "tools/localserver/sqlite_store.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "tools/localserver/sqlite_db.h"

namespace fs = std::filesystem;

namespace localserver {
namespace {

// Run once, on a database whose user_version is 0, so an edit here does not reach a store that
// already exists. Nullable day and time columns use NULL for "not yet". No table declares a
// foreign key, so the methods that replace an account's sheets delete the old rows themselves.
constexpr const char* kSchemaV1 = R"sql(
CREATE TABLE config(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE accounts(
  area TEXT NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL,
  phone TEXT, cpu_no TEXT, pid TEXT, version TEXT,
  created_ms INTEGER NOT NULL, last_seen_ms INTEGER,
  last_notice_day INTEGER, last_signin_day INTEGER, login_count INTEGER NOT NULL DEFAULT 0,
  last_online_reward_ms INTEGER, chest1_ms INTEGER, chest2_ms INTEGER, chest3_ms INTEGER,
  is_read INTEGER NOT NULL DEFAULT 0, is_write INTEGER NOT NULL DEFAULT 0,
  max_level INTEGER NOT NULL DEFAULT 0, gold INTEGER, gems INTEGER,
  summary TEXT, summary_ms INTEGER, max_sky_level INTEGER NOT NULL DEFAULT 0,
  pk_season INTEGER, pk_count INTEGER NOT NULL DEFAULT 0, pk_rank_count INTEGER NOT NULL DEFAULT 0,
  pk_win_count INTEGER NOT NULL DEFAULT 0, pk_upload_ms INTEGER,
  pending_broadcast TEXT, last_broadcast_id INTEGER NOT NULL DEFAULT 0,
  computer_made INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(area, user_id)) WITHOUT ROWID;
CREATE INDEX accounts_by_name ON accounts(area, name);
CREATE TABLE sheets(area TEXT NOT NULL, user_id TEXT NOT NULL, slot INTEGER NOT NULL, sheet TEXT NOT NULL,
  PRIMARY KEY(area, user_id, slot)) WITHOUT ROWID;
CREATE TABLE gift_codes(code TEXT PRIMARY KEY, items TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE gift_claims(area TEXT NOT NULL, user_id TEXT NOT NULL, code TEXT NOT NULL, claimed_ms INTEGER NOT NULL,
  PRIMARY KEY(area, user_id, code)) WITHOUT ROWID;
CREATE TABLE redeem_codes(code TEXT PRIMARY KEY, items TEXT NOT NULL,
  claimed_area TEXT, claimed_user TEXT, claimed_ms INTEGER) WITHOUT ROWID;
CREATE TABLE broadcasts(id INTEGER PRIMARY KEY AUTOINCREMENT, line TEXT NOT NULL);
CREATE TABLE archived_seasons(season INTEGER PRIMARY KEY);
CREATE TABLE season_archive(area TEXT NOT NULL, season INTEGER NOT NULL, bracket INTEGER NOT NULL,
  rank INTEGER NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL,
  pk_count INTEGER NOT NULL, pk_rank_count INTEGER NOT NULL, pk_win_count INTEGER NOT NULL,
  PRIMARY KEY(area, season, user_id)) WITHOUT ROWID;
CREATE TABLE season_claims(area TEXT NOT NULL, user_id TEXT NOT NULL, season INTEGER NOT NULL,
  claimed_ms INTEGER NOT NULL, PRIMARY KEY(area, user_id, season)) WITHOUT ROWID;
)sql";

// A row of the config table itself marks the seeding as done, so the mark commits or rolls back
// together with the seeded rows.
constexpr const char* kSeededKey = "store.seeded";
// About 4 MB of log (4 KiB pages) before the background checkpoint lets it start over.
constexpr int kRestartFrames = 2000;

// ReadAccount takes these columns by position. A column added, removed or moved here needs the
// same change there, or every later field reads its neighbour's value.
constexpr const char* kAccountColumns =
    "area, user_id, name, phone, cpu_no, pid, version, created_ms, last_seen_ms, last_notice_day, "
    "last_signin_day, login_count, last_online_reward_ms, chest1_ms, chest2_ms, chest3_ms, is_read, is_write, "
    "max_level, gold, gems, summary, max_sky_level, pk_season, pk_count, pk_rank_count, pk_win_count, "
    "pk_upload_ms, pending_broadcast, last_broadcast_id, computer_made";

// The aggregate gives a row even for an empty table, and COALESCE turns its NULL into 0. New
// accounts start from this id, so they receive the lines queued after their creation and not the
// whole backlog.
int64_t LastBroadcastId(Database& db) {
  Statement s = db.Prepare("SELECT COALESCE(MAX(id), 0) FROM broadcasts");
  return s.Step() ? s.Int(0) : 0;
}

// Loops because write may take fewer bytes than asked: of 10 bytes a first call may take 6, and
// the next one starts at offset 6 and asks for 4. A call interrupted by a signal before it wrote
// anything is repeated.
void WriteAll(int fd, const std::string& bytes, const fs::path& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("cannot write \"" + path.string() + "\": " + std::strerror(errno));
    }
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

// The steps depend on their order: the folder before the file, WAL mode before the schema, and the
// thread last. The thread then finds a finished database, and a throw in an earlier step leaves no
// running thread behind.
SqliteStore::SqliteStore(const fs::path& dataDir, std::function<void(const std::string&)> log)
    : dataDir_(dataDir), log_(std::move(log)) {
  fs::create_directories(dataDir_);
  db_ = std::make_unique<Database>(dataDir_ / kFileName);
  // WAL lets the checkpoint thread copy the log on a second connection while this one goes on
  // reading and writing.
  db_->Exec("PRAGMA journal_mode = WAL");
  // In WAL mode NORMAL loses no committed change when the server stops or crashes; only a power
  // cut can take the last few, and it keeps each commit free of an fsync.
  db_->Exec("PRAGMA synchronous = NORMAL");
  db_->Exec("PRAGMA foreign_keys = ON");
  db_->Exec("PRAGMA wal_autocheckpoint = 0");  // CheckpointLoop does it
  // SQLite reports 0 for a new file, which is how an empty store is told from one that already has
  // its tables.
  const int64_t version = db_->UserVersion();
  if (version > kSchemaVersion)
    throw std::runtime_error("store \"" + (dataDir_ / kFileName).string() + "\" has schema version " +
                             std::to_string(version) + ", newer than this server's " +
                             std::to_string(kSchemaVersion));
  if (version == 0) {
    // The tables and the version number commit together. A crash in between leaves version 0 and
    // no tables, so the next start creates them afresh instead of failing on a half-made schema.
    Transaction t(*db_);
    db_->Exec(kSchemaV1);
    db_->SetUserVersion(kSchemaVersion);
    t.Commit();
  }
  checkpointer_ = std::thread([this] { CheckpointLoop(); });
}

// Stops the thread before the last checkpoint, because the thread uses this object's mutexes and
// log. No other call may be running by now.
SqliteStore::~SqliteStore() {
  {
    // The flag changes under the mutex the thread waits with. Otherwise the notice could fall
    // between its test of the flag and its sleep, and the stop would wait for the next timeout.
    std::lock_guard lock(checkpointMutex_);
    stopCheckpoints_ = true;
  }
  checkpointCv_.notify_all();
  if (checkpointer_.joinable()) checkpointer_.join();
  try {
    // TRUNCATE copies the remaining frames into the database file and cuts the log to zero length.
    // An exception must not leave a destructor, so a failure is logged; the committed changes are
    // still in the log.
    db_->Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  } catch (const std::exception& e) {
    if (log_) log_(std::string("final checkpoint failed (the log is replayed on the next start): ") + e.what());
  }
}

// Runs on its own thread with its own connection, so the ordinary passes need no store lock and
// calls are not held up by the copying. If the connection cannot be opened, the thread ends and
// the store works on with a growing log.
void SqliteStore::CheckpointLoop() {
  std::unique_ptr<Database> opened;
  try {
    opened = std::make_unique<Database>(dataDir_ / kFileName);
  } catch (const std::exception& e) {
    if (log_) log_(std::string("no background checkpoints: ") + e.what());
    return;
  }
  Database& db = *opened;
  // A connection opens the log only once it has read the database.
  db.Exec("PRAGMA journal_mode = WAL");
  // One PASSIVE pass, which copies what it can without waiting for readers or writers. SQLite sets
  // logFrames to the frames in the log and copiedFrames to those already copied. Busy is not
  // logged, since a later pass tries again, but like a failure it returns false and ends this
  // round.
  auto checkpoint = [&](int& logFrames, int& copiedFrames) {
    const int rc = sqlite3_wal_checkpoint_v2(db.raw(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY && log_) log_(std::string("checkpoint failed: ") + sqlite3_errmsg(db.raw()));
    return rc == SQLITE_OK;
  };
  std::unique_lock lock(checkpointMutex_);
  // Returns the flag's value: false after 200 ms without a stop, which runs a round, and true as
  // soon as the stop is set, which ends the loop. A chance wake-up goes back to waiting.
  while (!checkpointCv_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopCheckpoints_; })) {
    // Released during the copying so that the destructor can set the flag without waiting for the
    // disk; it is taken again before the next wait.
    lock.unlock();
    // Most frames are copied and flushed here while the calls go on. Under steady writes the
    // log never ends a pass without new frames, so it would grow without end; once it is long, a
    // second pass catches up and the few frames left are copied while no call runs, after which
    // the next write starts the log over from its beginning.
    int logFrames = 0, copiedFrames = 0;
    // With 1999 frames in the log the round ends after the first pass; with 2000 a second pass
    // follows, and if that succeeds, a third under the store lock.
    if (checkpoint(logFrames, copiedFrames) && logFrames >= kRestartFrames && checkpoint(logFrames, copiedFrames)) {
      // Holding the store's lock keeps its methods from adding frames during the third pass. The
      // second pass comes first to keep this pause short.
      std::lock_guard store(mutex_);
      checkpoint(logFrames, copiedFrames);
    }
    lock.lock();
  }
}

// Fills a new store in one transaction. Returns false and changes nothing when an earlier call
// finished; a call that threw left no mark, so the next one starts again from the beginning.
bool SqliteStore::SeedOnce(const SeedData& seed) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  {
    Statement s = db_->Prepare("SELECT 1 FROM config WHERE key = ?");
    if (s.With(kSeededKey).Step()) return false;
  }
  // Seed values replace config rows of the same key, whereas the codes and accounts below leave
  // existing rows alone.
  for (const auto& [key, value] : seed.config)
    db_->Prepare("INSERT OR REPLACE INTO config(key, value) VALUES(?, ?)").With(key, value).Run();
  for (const auto& [code, items] : seed.giftCodes)
    db_->Prepare("INSERT OR IGNORE INTO gift_codes(code, items) VALUES(?, ?)").With(code, items).Run();
  // IGNORE keeps a code that is already there together with its claim, so seeding cannot make a
  // used code usable again. If the seed lists a code twice, the first entry stays.
  for (const auto& [code, items] : seed.redeemCodes)
    db_->Prepare("INSERT OR IGNORE INTO redeem_codes(code, items) VALUES(?, ?)").With(code, items).Run();
  // InsertAccount would replace the whole row, so the test is what protects an account already
  // stored.
  for (const Account& a : seed.accounts)
    if (!Exists(a.key)) InsertAccount(a);
  db_->Prepare("INSERT INTO config(key, value) VALUES(?, 'true')").With(kSeededKey).Run();
  t.Commit();
  return true;
}

std::optional<std::string> SqliteStore::Config(const std::string& key) {
  std::lock_guard lock(mutex_);
  Statement s = db_->Prepare("SELECT value FROM config WHERE key = ?");
  if (!s.With(key).Step()) return std::nullopt;
  return s.Text(0);
}

void SqliteStore::SetConfig(const std::string& key, const std::string& json) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  db_->Prepare("INSERT OR REPLACE INTO config(key, value) VALUES(?, ?)").With(key, json).Run();
  t.Commit();
}

// Takes no lock and opens no transaction. Callers hold mutex_ already, and their transaction keeps
// the answer true until their change is written.
bool SqliteStore::Exists(const AccountKey& key) {
  Statement s = db_->Prepare("SELECT 1 FROM accounts WHERE area = ? AND user_id = ?");
  return s.With(key.area, key.userId).Step();
}

// Writes the full account, replacing any row with the same key, so a field left empty in the
// argument is emptied in the store too. The caller must hold the lock and an open transaction,
// since the row and its sheets take several statements. The arguments of With follow the column
// list one for one; a summary gets createdMs as its time, and no summary gets NULL.
void SqliteStore::InsertAccount(const Account& a) {
  db_->Prepare(
         "INSERT OR REPLACE INTO accounts(area, user_id, name, phone, cpu_no, pid, version, created_ms, "
         "last_seen_ms, last_notice_day, last_signin_day, login_count, last_online_reward_ms, chest1_ms, "
         "chest2_ms, chest3_ms, is_read, is_write, max_level, gold, gems, summary, summary_ms, max_sky_level, "
         "pk_season, pk_count, pk_rank_count, pk_win_count, pk_upload_ms, pending_broadcast, last_broadcast_id, "
         "computer_made) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
         "?, ?, ?, ?)")
      .With(a.key.area, a.key.userId, a.name, a.phone, a.cpuNo, a.pid, a.version, a.createdMs, a.lastSeenMs,
            a.lastNoticeDay, a.lastSignInDay, a.loginCount, a.lastOnlineRewardMs, a.chestClaimMs[0],
            a.chestClaimMs[1], a.chestClaimMs[2], a.isRead, a.isWrite, a.maxLevel, a.gold, a.gems, a.summary,
            a.summary ? std::optional<int64_t>(a.createdMs) : std::nullopt, a.maxSkyLevel, a.pkSeason,
            a.pk.count, a.pk.rankCount, a.pk.winCount, a.pkUploadMs, a.pendingBroadcast, a.lastBroadcastId,
            a.computerMade)
      .Run();
  // The old sheets go first. With three stored and two new ones, the inserts for slots 0 and 1
  // would break the primary key, and slot 2 would stay behind as a leftover.
  db_->Prepare("DELETE FROM sheets WHERE area = ? AND user_id = ?").With(a.key.area, a.key.userId).Run();
  for (std::size_t i = 0; i < a.sheets.size(); ++i)
    db_->Prepare("INSERT INTO sheets(area, user_id, slot, sheet) VALUES(?, ?, ?, ?)")
        .With(a.key.area, a.key.userId, static_cast<int64_t>(i), a.sheets[i])
        .Run();
}

// Builds an account from its row and its sheets, or nullopt when there is no row. It takes no lock
// itself; the caller must hold the one that guards the connection passed in.
std::optional<Account> SqliteStore::ReadAccount(Database& db, const AccountKey& key) {
  static const std::string sql =
      std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE area = ? AND user_id = ?";
  Account a;
  {
    Statement s = db.Prepare(sql.c_str());
    if (!s.With(key.area, key.userId).Step()) return std::nullopt;
    int c = 0;
    // Columns 0 and 1 are the key; from 2 on, each read moves c one column further, so the lines
    // below must keep the order of kAccountColumns.
    a.key = {s.Text(c), s.Text(c + 1)};
    c = 2;
    a.name = s.Text(c++);
    a.phone = s.OptText(c++);
    a.cpuNo = s.OptText(c++);
    a.pid = s.OptText(c++);
    a.version = s.OptText(c++);
    a.createdMs = s.Int(c++);
    a.lastSeenMs = s.OptInt(c++);
    a.lastNoticeDay = s.OptInt(c++);
    a.lastSignInDay = s.OptInt(c++);
    a.loginCount = static_cast<int32_t>(s.Int(c++));
    a.lastOnlineRewardMs = s.OptInt(c++);
    // Takes one column per chest, 13 to 15, so that is_read is read from column 16. The array's
    // length must match the three chest columns.
    for (auto& chest : a.chestClaimMs) chest = s.OptInt(c++);
    a.isRead = static_cast<int32_t>(s.Int(c++));
    a.isWrite = static_cast<int32_t>(s.Int(c++));
    a.maxLevel = static_cast<int32_t>(s.Int(c++));
    a.gold = s.OptInt(c++);
    a.gems = s.OptInt(c++);
    a.summary = s.OptText(c++);
    a.maxSkyLevel = static_cast<int32_t>(s.Int(c++));
    a.pkSeason = s.OptInt(c++);
    a.pk.count = static_cast<int32_t>(s.Int(c++));
    a.pk.rankCount = static_cast<int32_t>(s.Int(c++));
    a.pk.winCount = static_cast<int32_t>(s.Int(c++));
    a.pkUploadMs = s.OptInt(c++);
    a.pendingBroadcast = s.OptText(c++);
    a.lastBroadcastId = s.Int(c++);
    a.computerMade = s.Int(c++) != 0;
  }
  // Slot order is the order in which the sheets were saved.
  Statement sheets = db.Prepare("SELECT sheet FROM sheets WHERE area = ? AND user_id = ? ORDER BY slot");
  sheets.With(key.area, key.userId);
  while (sheets.Step()) a.sheets.push_back(sheets.Text(0));
  return a;
}

// The row and the sheets are read under one lock, so they come from the same save.
std::optional<Account> SqliteStore::FindAccount(const AccountKey& key) {
  std::lock_guard lock(mutex_);
  return ReadAccount(*db_, key);
}

void SqliteStore::PutAccount(const Account& account) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  InsertAccount(account);
  t.Commit();
}

// An existing account gets the new name and device fields, and everything else, such as
// created_ms, is_read and the counters, stays. nowMs and defaultIsRead therefore matter for a new
// account alone.
void SqliteStore::Register(const Registration& r, int64_t nowMs, int32_t defaultIsRead) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  if (Exists(r.key)) {
    db_->Prepare("UPDATE accounts SET name = ?, phone = ?, cpu_no = ?, pid = ?, version = ? "
                 "WHERE area = ? AND user_id = ?")
        .With(r.name, r.phone, r.cpuNo, r.pid, r.version, r.key.area, r.key.userId)
        .Run();
  } else {
    // Columns not named here take the schema's defaults: 0 for the counters, NULL for the days and
    // times.
    db_->Prepare("INSERT INTO accounts(area, user_id, name, phone, cpu_no, pid, version, created_ms, is_read, "
                 "last_broadcast_id) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .With(r.key.area, r.key.userId, r.name, r.phone, r.cpuNo, r.pid, r.version, nowMs, defaultIsRead,
              LastBroadcastId(*db_))
        .Run();
  }
  t.Commit();
}

// Creates the account if needed, reports how it stood before this visit, then records the visit.
// The order matters: with the update first, previousSeenMs would be nowMs and no notice would
// count as the day's first.
NoticeVisit SqliteStore::VisitForNotice(const AccountKey& key, int32_t maxLevel, std::optional<int64_t> gold,
                                        std::optional<int64_t> gems, int64_t nowMs, int64_t today,
                                        int32_t defaultIsRead) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  NoticeVisit v;
  if (!Exists(key)) {
    // Seen first by its daily notice (the registration may have failed): a default name.
    db_->Prepare("INSERT INTO accounts(area, user_id, name, created_ms, is_read, last_broadcast_id) "
                 "VALUES(?, ?, ?, ?, ?, ?)")
        .With(key.area, key.userId, "无名氏", nowMs, defaultIsRead, LastBroadcastId(*db_))
        .Run();
    v.created = true;
  }
  {
    Statement s = db_->Prepare("SELECT last_seen_ms, last_notice_day, is_read, is_write, login_count "
                               "FROM accounts WHERE area = ? AND user_id = ?");
    // The result can go unchecked, because the row was found or inserted above in this same
    // transaction.
    s.With(key.area, key.userId).Step();
    v.previousSeenMs = s.OptInt(0);
    const auto lastDay = s.OptInt(1);
    // With day 19000 stored and today 19001 this is true; a second visit on 19001 finds 19001 and
    // gives false. An account without a notice day counts as first, and so does a different day
    // that lies earlier, as after the clock was set back.
    v.firstNoticeToday = !lastDay || *lastDay != today;
    v.isRead = static_cast<int32_t>(s.Int(2));
    v.isWrite = static_cast<int32_t>(s.Int(3));
    v.loginCount = static_cast<int32_t>(s.Int(4));
  }
  // COALESCE keeps the stored gold or gems when the argument is absent, while a given 0 is
  // written. max_level is stored as sent, even if it is lower than before.
  db_->Prepare("UPDATE accounts SET last_seen_ms = ?, last_notice_day = ?, max_level = ?, "
               "gold = COALESCE(?, gold), gems = COALESCE(?, gems) WHERE area = ? AND user_id = ?")
      .With(nowMs, today, maxLevel, gold, gems, key.area, key.userId)
      .Run();
  t.Commit();
  return v;
}

// An unknown account matches no row, and the call ends without telling the caller.
void SqliteStore::NoteLevel(const AccountKey& key, int32_t maxLevel) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  db_->Prepare("UPDATE accounts SET max_level = ? WHERE area = ? AND user_id = ?")
      .With(maxLevel, key.area, key.userId)
      .Run();
  t.Commit();
}

// Stores the summary with its sheets and hands back at most one broadcast line. Both happen in one
// transaction, so a save that fails marks no line as delivered.
SummaryWrite SqliteStore::SaveSummary(const AccountKey& key, const std::string& summary, int32_t maxSkyLevel,
                                      const std::vector<std::string>& sheets, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  SummaryWrite out;
  std::optional<std::string> pending;
  int64_t lastId = 0;
  {
    Statement s = db_->Prepare("SELECT pending_broadcast, last_broadcast_id FROM accounts WHERE area = ? AND user_id = ?");
    if (!s.With(key.area, key.userId).Step()) return {Outcome::UnknownAccount, {}};
    pending = s.OptText(0);
    lastId = s.Int(1);
  }
  // The account's own line goes before the shared ones. lastId stays as it was, so the shared line
  // that was due comes with a later save.
  if (pending) {
    out.broadcast = *pending;
  } else {
    Statement next = db_->Prepare("SELECT id, line FROM broadcasts WHERE id > ? ORDER BY id LIMIT 1");
    if (next.With(lastId).Step()) {
      lastId = next.Int(0);
      out.broadcast = next.Text(1);
    }
  }
  // Clears the pending line and moves the broadcast id along with the save; after the commit the
  // line counts as delivered and is not returned again.
  db_->Prepare("UPDATE accounts SET summary = ?, summary_ms = ?, max_sky_level = ?, last_seen_ms = ?, "
               "pending_broadcast = NULL, last_broadcast_id = ? WHERE area = ? AND user_id = ?")
      .With(summary, nowMs, maxSkyLevel, nowMs, lastId, key.area, key.userId)
      .Run();
  // The new set replaces the old one entirely, so an empty vector leaves the account without
  // sheets.
  db_->Prepare("DELETE FROM sheets WHERE area = ? AND user_id = ?").With(key.area, key.userId).Run();
  for (std::size_t i = 0; i < sheets.size(); ++i)
    db_->Prepare("INSERT INTO sheets(area, user_id, slot, sheet) VALUES(?, ?, ?, ?)")
        .With(key.area, key.userId, static_cast<int64_t>(i), sheets[i])
        .Run();
  t.Commit();
  return out;
}

Outcome SqliteStore::SetIsRead(const AccountKey& key, int32_t isRead) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  Statement s = db_->Prepare("UPDATE accounts SET is_read = ? WHERE area = ? AND user_id = ?");
  s.With(isRead, key.area, key.userId).Run();
  // SQLite counts the rows matched by the WHERE, even if the value was the same before, so 0 means
  // that the account does not exist.
  const bool changed = s.Changes() > 0;
  t.Commit();
  return changed ? Outcome::Ok : Outcome::UnknownAccount;
}

// Accepts a sign-in when the client's count is the next one and the day has not been used. Each
// early return leaves the transaction to roll back with nothing changed.
Outcome SqliteStore::SignIn(const AccountKey& key, int32_t loginCount, int64_t today) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  {
    Statement s = db_->Prepare("SELECT login_count, last_signin_day FROM accounts WHERE area = ? AND user_id = ?");
    if (!s.With(key.area, key.userId).Step()) return Outcome::UnknownAccount;
    // With 6 stored, 7 is the one count accepted. This test precedes the day test, so 7 sent again
    // after a success is Refused, while 8 on the same day is AlreadyClaimed.
    if (loginCount != s.Int(0) + 1) return Outcome::Refused;
    const auto last = s.OptInt(1);
    if (last && *last == today) return Outcome::AlreadyClaimed;
  }
  db_->Prepare("UPDATE accounts SET login_count = ?, last_signin_day = ? WHERE area = ? AND user_id = ?")
      .With(loginCount, today, key.area, key.userId)
      .Run();
  t.Commit();
  return Outcome::Ok;
}

Outcome SqliteStore::Rename(const AccountKey& key, const std::string& name) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  if (!Exists(key)) return Outcome::UnknownAccount;
  {
    // Leaving out the account itself lets it keep its present name. The index on area and name is
    // not a unique one, so this query is what refuses a taken name; the same name in another area
    // is no obstacle.
    Statement s = db_->Prepare("SELECT 1 FROM accounts WHERE area = ? AND name = ? AND user_id <> ?");
    if (s.With(key.area, name, key.userId).Step()) return Outcome::Taken;
  }
  db_->Prepare("UPDATE accounts SET name = ? WHERE area = ? AND user_id = ?").With(name, key.area, key.userId).Run();
  t.Commit();
  return Outcome::Ok;
}

Outcome SqliteStore::ClaimFreeChest(const AccountKey& key, int position, int64_t nowMs, int64_t minGapMs) {
  // A column name cannot be a bound parameter, so each chest has its own fixed SQL text, which
  // also gives each its own cached statement.
  static constexpr const char* kSelect[] = {
      "SELECT chest1_ms FROM accounts WHERE area = ? AND user_id = ?",
      "SELECT chest2_ms FROM accounts WHERE area = ? AND user_id = ?",
      "SELECT chest3_ms FROM accounts WHERE area = ? AND user_id = ?"};
  static constexpr const char* kUpdate[] = {"UPDATE accounts SET chest1_ms = ? WHERE area = ? AND user_id = ?",
                                            "UPDATE accounts SET chest2_ms = ? WHERE area = ? AND user_id = ?",
                                            "UPDATE accounts SET chest3_ms = ? WHERE area = ? AND user_id = ?"};
  // Must come before the arrays are indexed with position - 1.
  if (position < 1 || position > 3) return Outcome::Refused;
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  {
    Statement s = db_->Prepare(kSelect[position - 1]);
    if (!s.With(key.area, key.userId).Step()) return Outcome::UnknownAccount;
    const auto last = s.OptInt(0);
    // With a gap of 60000 and a last claim at 100000, a claim at 159999 is too early and one at
    // 160000 passes. A chest not yet claimed passes at once, and a gap of 0 or less turns the rule
    // off. If the clock was set back, the difference is negative and the claim waits.
    if (minGapMs > 0 && last && nowMs - *last < minGapMs) return Outcome::TooEarly;
  }
  db_->Prepare(kUpdate[position - 1]).With(nowMs, key.area, key.userId).Run();
  t.Commit();
  return Outcome::Ok;
}

// Follows the gap rule of ClaimFreeChest with a single time per account. A refused claim does not
// touch the stored time, so asking too early does not restart the wait.
Outcome SqliteStore::ClaimOnlineReward(const AccountKey& key, int64_t nowMs, int64_t minIntervalMs) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  {
    Statement s = db_->Prepare("SELECT last_online_reward_ms FROM accounts WHERE area = ? AND user_id = ?");
    if (!s.With(key.area, key.userId).Step()) return Outcome::UnknownAccount;
    const auto last = s.OptInt(0);
    if (minIntervalMs > 0 && last && nowMs - *last < minIntervalMs) return Outcome::TooEarly;
  }
  db_->Prepare("UPDATE accounts SET last_online_reward_ms = ? WHERE area = ? AND user_id = ?")
      .With(nowMs, key.area, key.userId)
      .Run();
  t.Commit();
  return Outcome::Ok;
}

// A gift code can be claimed by many accounts, once by each. The tests run in a fixed order, so an
// unknown account is reported before an unknown code, and items are returned with a successful
// claim alone.
CodeClaim SqliteStore::ClaimGiftCode(const AccountKey& key, const std::string& code, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  if (!Exists(key)) return {Outcome::UnknownAccount, {}};
  CodeClaim out;
  {
    Statement s = db_->Prepare("SELECT items FROM gift_codes WHERE code = ?");
    if (!s.With(code).Step()) return {Outcome::UnknownCode, {}};
    out.items = s.Text(0);
  }
  {
    // The claim is looked up by account and code together; the table's primary key over the same
    // three columns backs this up.
    Statement s = db_->Prepare("SELECT 1 FROM gift_claims WHERE area = ? AND user_id = ? AND code = ?");
    if (s.With(key.area, key.userId, code).Step()) return {Outcome::AlreadyClaimed, {}};
  }
  db_->Prepare("INSERT INTO gift_claims(area, user_id, code, claimed_ms) VALUES(?, ?, ?, ?)")
      .With(key.area, key.userId, code, nowMs)
      .Run();
  t.Commit();
  return out;
}

// A redeem code serves one claim in total, so the claim is recorded on the code's own row instead
// of in a table per account.
CodeClaim SqliteStore::ClaimRedeemCode(const AccountKey& key, const std::string& code, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  if (!Exists(key)) return {Outcome::UnknownAccount, {}};
  CodeClaim out;
  {
    Statement s = db_->Prepare("SELECT items, claimed_user FROM redeem_codes WHERE code = ?");
    if (!s.With(code).Step()) return {Outcome::UnknownCode, {}};
    // Any recorded user means used, so a second try by the same account is also AlreadyClaimed.
    if (s.OptText(1)) return {Outcome::AlreadyClaimed, {}};
    out.items = s.Text(0);
  }
  db_->Prepare("UPDATE redeem_codes SET claimed_area = ?, claimed_user = ?, claimed_ms = ? WHERE code = ?")
      .With(key.area, key.userId, nowMs, code)
      .Run();
  t.Commit();
  return out;
}

// Replaces the items of an existing code but leaves gift_claims alone, so accounts that have
// claimed it stay refused.
void SqliteStore::PutGiftCode(const std::string& code, const std::string& items) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  db_->Prepare("INSERT OR REPLACE INTO gift_codes(code, items) VALUES(?, ?)").With(code, items).Run();
  t.Commit();
}

// REPLACE removes the old row with its claim columns, and the new row starts with them NULL, so
// putting a used code again makes it claimable once more.
void SqliteStore::PutRedeemCode(const std::string& code, const std::string& items) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  db_->Prepare("INSERT OR REPLACE INTO redeem_codes(code, items) VALUES(?, ?)").With(code, items).Run();
  t.Commit();
}

// Gives an empty list both for an account without sheets and for one that does not exist.
std::vector<std::string> SqliteStore::Sheets(const AccountKey& key) {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  Statement s = db_->Prepare("SELECT sheet FROM sheets WHERE area = ? AND user_id = ? ORDER BY slot");
  s.With(key.area, key.userId);
  while (s.Step()) out.push_back(s.Text(0));
  return out;
}

// Returns a row for every account of the area, including those without a summary, sheets or a
// season. The query sets no order, so the caller must sort. The counters belong to pkSeason, which
// may be an earlier season than the current one.
std::vector<Standing> SqliteStore::Standings(const std::string& area) {
  std::lock_guard lock(mutex_);
  std::vector<Standing> out;
  // EXISTS and IS NOT NULL come back as 0 or 1, so the large sheet and summary texts are not
  // loaded just to learn that they are there.
  Statement s = db_->Prepare(
      "SELECT a.user_id, a.name, a.max_level, a.pk_season, a.pk_count, a.pk_rank_count, a.pk_win_count, "
      "a.pk_upload_ms, EXISTS(SELECT 1 FROM sheets h WHERE h.area = a.area AND h.user_id = a.user_id), "
      "a.summary IS NOT NULL, a.max_sky_level, a.summary_ms FROM accounts a WHERE a.area = ?");
  s.With(area);
  while (s.Step()) {
    Standing st;
    st.userId = s.Text(0);
    st.name = s.Text(1);
    st.maxLevel = static_cast<int32_t>(s.Int(2));
    st.pkSeason = s.OptInt(3);
    st.pk = {static_cast<int32_t>(s.Int(4)), static_cast<int32_t>(s.Int(5)), static_cast<int32_t>(s.Int(6))};
    st.pkUploadMs = s.OptInt(7);
    st.hasSheets = s.Int(8) != 0;
    st.hasSummary = s.Int(9) != 0;
    st.maxSkyLevel = static_cast<int32_t>(s.Int(10));
    st.summaryMs = s.OptInt(11);
    out.push_back(std::move(st));
  }
  return out;
}

// Replaces the account's season counters if follows accepts the step from the stored ones to the
// new ones. The stored season is overwritten as well, so counters of an earlier season are gone
// afterwards unless ArchiveSeasons has kept them.
Outcome SqliteStore::UploadPk(const AccountKey& key, int64_t season, const PkCounters& next, int64_t nowMs,
                              const std::function<bool(const PkCounters& stored)>& follows) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  PkCounters stored;
  {
    Statement s = db_->Prepare("SELECT pk_season, pk_count, pk_rank_count, pk_win_count FROM accounts "
                               "WHERE area = ? AND user_id = ?");
    if (!s.With(key.area, key.userId).Step()) return Outcome::UnknownAccount;
    const auto storedSeason = s.OptInt(0);
    // Counters of another season are not passed on: with season 7 stored and an upload for 8,
    // follows sees a fresh PkCounters.
    if (storedSeason && *storedSeason == season)
      stored = {static_cast<int32_t>(s.Int(1)), static_cast<int32_t>(s.Int(2)), static_cast<int32_t>(s.Int(3))};
  }
  // Runs with the lock held and the transaction open, so it should be quick and must not call back
  // into the store. Refusing, or throwing, leaves the stored counters as they were.
  if (!follows(stored)) return Outcome::Refused;
  db_->Prepare("UPDATE accounts SET pk_season = ?, pk_count = ?, pk_rank_count = ?, pk_win_count = ?, "
               "pk_upload_ms = ? WHERE area = ? AND user_id = ?")
      .With(season, next.count, next.rankCount, next.winCount, nowMs, key.area, key.userId)
      .Run();
  t.Commit();
  return Outcome::Ok;
}

// Archives each finished season up to lastSeason that has not been archived yet. It must run
// before accounts upload for a newer season, because an account holds a single season and its old
// counters would be lost. Each season has its own transaction: if the second of three fails, the
// first stays archived and a later call takes up the other two.
void SqliteStore::ArchiveSeasons(
    int64_t lastSeason,
    const std::function<std::vector<ArchiveRow>(const std::string& area, int64_t season,
                                                std::vector<Standing> participants)>& rank) {
  std::lock_guard lock(mutex_);
  std::vector<int64_t> seasons;
  {
    // The list is read to its end and the statement released before the transactions begin. Oldest
    // first, so that a failure does not leave an older season behind a newer one.
    Statement s = db_->Prepare(
        "SELECT DISTINCT pk_season FROM accounts WHERE pk_season IS NOT NULL AND pk_season <= ? "
        "AND pk_season NOT IN (SELECT season FROM archived_seasons) ORDER BY pk_season");
    s.With(lastSeason);
    while (s.Step()) seasons.push_back(s.Int(0));
  }
  for (int64_t season : seasons) {
    Transaction t(*db_);
    std::vector<std::string> areas;
    {
      Statement s = db_->Prepare("SELECT DISTINCT area FROM accounts WHERE pk_season = ? ORDER BY area");
      s.With(season);
      while (s.Step()) areas.push_back(s.Text(0));
    }
    for (const std::string& area : areas) {
      std::vector<Standing> participants;
      {
        Statement s = db_->Prepare(
            "SELECT user_id, name, max_level, pk_count, pk_rank_count, pk_win_count, pk_upload_ms FROM accounts "
            "WHERE area = ? AND pk_season = ?");
        s.With(area, season);
        while (s.Step()) {
          Standing st;
          st.userId = s.Text(0);
          st.name = s.Text(1);
          st.maxLevel = static_cast<int32_t>(s.Int(2));
          st.pkSeason = season;
          st.pk = {static_cast<int32_t>(s.Int(3)), static_cast<int32_t>(s.Int(4)), static_cast<int32_t>(s.Int(5))};
          st.pkUploadMs = s.OptInt(6);
          participants.push_back(std::move(st));
        }
      }
      // rank decides which rows are kept and with what bracket and place; it runs under the lock
      // and must not call the store. The rows are written with their own area and season, and
      // since the key is area, season and user, a user returned twice keeps the last row.
      for (const ArchiveRow& row : rank(area, season, std::move(participants)))
        db_->Prepare("INSERT OR REPLACE INTO season_archive(area, season, bracket, rank, user_id, name, pk_count, "
                     "pk_rank_count, pk_win_count) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .With(row.area, row.season, row.bracket, row.rank, row.userId, row.name, row.pk.count,
                  row.pk.rankCount, row.pk.winCount)
            .Run();
    }
    // Committed together with the rows, this mark takes the season out of the query above, so a
    // later call does not rank it again.
    db_->Prepare("INSERT INTO archived_seasons(season) VALUES(?)").With(season).Run();
    t.Commit();
  }
}

// An empty result can mean that the season is not archived yet or that it has no rows for this
// area.
std::vector<ArchiveRow> SqliteStore::Archive(const std::string& area, int64_t season) {
  std::lock_guard lock(mutex_);
  std::vector<ArchiveRow> out;
  Statement s = db_->Prepare(
      "SELECT bracket, rank, user_id, name, pk_count, pk_rank_count, pk_win_count FROM season_archive "
      "WHERE area = ? AND season = ? ORDER BY bracket, rank");
  s.With(area, season);
  while (s.Step()) {
    ArchiveRow r;
    r.area = area;
    r.season = season;
    r.bracket = static_cast<int32_t>(s.Int(0));
    r.rank = static_cast<int32_t>(s.Int(1));
    r.userId = s.Text(2);
    r.name = s.Text(3);
    r.pk = {static_cast<int32_t>(s.Int(4)), static_cast<int32_t>(s.Int(5)), static_cast<int32_t>(s.Int(6))};
    out.push_back(std::move(r));
  }
  return out;
}

// The insert is the check: the primary key admits one row per account and season, and IGNORE turns
// a second try into no change. Whether the account exists or has earned a reward is not examined
// here, so the caller must have settled that.
Outcome SqliteStore::ClaimSeasonReward(const AccountKey& key, int64_t season, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  Statement s = db_->Prepare("INSERT OR IGNORE INTO season_claims(area, user_id, season, claimed_ms) VALUES(?, ?, ?, ?)");
  s.With(key.area, key.userId, season, nowMs).Run();
  // An ignored insert counts 0 changes, which means that the reward was claimed before.
  const bool first = s.Changes() > 0;
  t.Commit();
  return first ? Outcome::Ok : Outcome::AlreadyClaimed;
}

// AUTOINCREMENT hands out growing ids and does not reuse them, which the accounts'
// last_broadcast_id relies on to find the next line.
void SqliteStore::QueueBroadcast(const std::string& line) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  db_->Prepare("INSERT INTO broadcasts(line) VALUES(?)").With(line).Run();
  t.Commit();
}

// An account has room for one waiting line, so a second one queued before the next summary save
// replaces the first. An unknown account is passed over silently.
void SqliteStore::QueueAccountBroadcast(const AccountKey& key, const std::string& line) {
  std::lock_guard lock(mutex_);
  Transaction t(*db_);
  db_->Prepare("UPDATE accounts SET pending_broadcast = ? WHERE area = ? AND user_id = ?")
      .With(line, key.area, key.userId)
      .Run();
  t.Commit();
}

// Writes a temporary file and renames it into place, so a reader finds the old backup or the new
// one, but no half-written file. It does not use the database and takes no lock; with two writers
// of one name, each has its own temporary file and the last rename wins.
void SqliteStore::WriteBackup(const std::string& area, const std::string& fileName, const std::string& bytes) {
  const fs::path folder = dataDir_ / "files" / "qev3" / area;
  // Kept under the same data folder as the target, because a rename does not work across file
  // systems.
  const fs::path tmpFolder = dataDir_ / "files" / "tmp";
  fs::create_directories(folder);
  fs::create_directories(tmpFolder);
  std::string pattern = (tmpFolder / (fileName + ".XXXXXX")).string();
  // mkstemp creates the file and writes its real name over the X characters, so pattern holds the
  // usable path from here on.
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("cannot create a temporary file in \"" + tmpFolder.string() + "\": " +
                                       std::strerror(errno));
  const fs::path tmp = pattern;
  bool open = true;
  try {
    WriteAll(fd, bytes, tmp);
    // Flushed before the rename, so that after a power cut the final name does not stand for a
    // file whose bytes had not reached the disk.
    if (::fsync(fd) != 0) throw std::runtime_error("cannot flush \"" + tmp.string() + "\": " + std::strerror(errno));
    // Cleared before the close, since the descriptor must not be closed twice even if close
    // reports an error: another thread may have been given the same number by then.
    open = false;
    if (::close(fd) != 0) throw std::runtime_error("cannot close \"" + tmp.string() + "\": " + std::strerror(errno));
    fs::rename(tmp, folder / fileName);
  } catch (...) {
    if (open) ::close(fd);
    std::error_code ec;
    // Uses the error code form so that a failed removal does not replace the exception being
    // passed on.
    fs::remove(tmp, ec);
    throw;
  }
}

// Returns nullopt for a missing file, for anything that is not a regular file, and when the path
// cannot be examined, instead of throwing.
std::optional<fs::path> SqliteStore::BackupPath(const std::string& area, const std::string& fileName) {
  fs::path path = dataDir_ / "files" / "qev3" / area / fileName;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

}  // namespace localserver
