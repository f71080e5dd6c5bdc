// SQLite connection, statements and transactions. Errors become std::runtime_error with SQLite's
// own message, which names the failed operation, never a bound value.
#include "tools/localserver/sqlite_db.h"

#include <stdexcept>

namespace localserver {
namespace {

// Pass the connection whose call has just failed: sqlite3_errmsg gives the text of its latest
// error, so no other call may come between. It throws, which is why callers need no return after
// it.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  throw std::runtime_error("store: " + what + ": " + (db ? sqlite3_errmsg(db) : "no connection"));
}

}  // namespace

// Ends a use of the shared cached statement. The reset closes a SELECT left on a row, and the
// clearing is separate because a reset keeps bound values, which the next user would inherit.
Statement::~Statement() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

Statement& Statement::Bind(int index, int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(sqlite3_db_handle(stmt_), "bind");
  return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes here, so the caller's text may be gone before
  // Step runs.
  if (sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
    Fail(sqlite3_db_handle(stmt_), "bind");
  return *this;
}

Statement& Statement::Bind(int index, std::nullopt_t) {
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) Fail(sqlite3_db_handle(stmt_), "bind");
  return *this;
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail(sqlite3_db_handle(stmt_), "step");
}

void Statement::Run() {
  while (Step()) {
  }
}

// The count belongs to the connection, not to this statement, so read it before another change
// runs.
int Statement::Changes() const { return sqlite3_changes(sqlite3_db_handle(stmt_)); }

int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::optional<int64_t> Statement::OptInt(int column) const {
  if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) return std::nullopt;
  return sqlite3_column_int64(stmt_, column);
}

std::string Statement::Text(int column) const {
  const auto* p = sqlite3_column_text(stmt_, column);
  if (!p) return {};
  // The size is asked for after sqlite3_column_text, so it counts the bytes of the UTF-8 form, and
  // text with zero bytes inside comes back whole.
  return std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::optional<std::string> Statement::OptText(int column) const {
  if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) return std::nullopt;
  return Text(column);
}

Database::Database(const std::filesystem::path& file) {
  // NOMUTEX leaves out SQLite's own lock on the connection, so whoever shares a Database between
  // threads must serialize the calls.
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle. It holds the message and must be closed here,
    // because the destructor does not run when a constructor throws.
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("store: cannot open \"" + file.string() + "\": " + why);
  }
  sqlite3_extended_result_codes(db_, 1);
  // Waits up to five seconds for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(db_, 5000);
}

Database::~Database() {
  // sqlite3_close refuses to close while prepared statements remain, so they are finalized first.
  for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

void Database::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string why = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("store: " + why);
  }
}

// Two live handles for the same text share one sqlite3_stmt, and the end of either resets both.
// Let one go out of scope before asking for the same text again.
Statement Database::Prepare(const char* sql) {
  auto it = cache_.find(std::string_view(sql));
  if (it == cache_.end()) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) Fail(db_, "prepare");
    it = cache_.emplace(sql, stmt).first;
  }
  return Statement(it->second);
}

int64_t Database::UserVersion() {
  Statement s = Prepare("PRAGMA user_version");
  return s.Step() ? s.Int(0) : 0;
}

void Database::SetUserVersion(int64_t version) {
  // PRAGMA takes no bound parameters; the value is our own constant.
  Exec(("PRAGMA user_version = " + std::to_string(version)).c_str());
}

Transaction::Transaction(Database& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  // A failed statement may have ended the transaction already. Should the rollback itself fail,
  // the next BEGIN reports it, since a destructor cannot.
  if (!done_ && !sqlite3_get_autocommit(db_.raw())) sqlite3_exec(db_.raw(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  db_.Exec("COMMIT");
  // Reached when COMMIT succeeded; if it threw, the destructor still rolls back a transaction left
  // open.
  done_ = true;
}

}  // namespace localserver
