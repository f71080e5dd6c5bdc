// The store across restarts: data kept, the seed written once, the schema versioned, WAL on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "server_fixture.h"
#include "tools/localserver/sqlite_store.h"

namespace localserver::testing {
namespace {

// Starts a server over a data folder and checks its store both through the server and by opening
// the SQLite file beside it. Query reads the file through a connection of its own, so a value it
// returns was really written and is not just held in the server's memory. The tests restart the
// server over the same folder, read the file's settings, and alter the file before another server
// opens it.
class StoreTest : public ServerTest {
 protected:
  // Gives the first column of the first row, or -1 when the statement yields no row. The checks
  // are EXPECT because ASSERT cannot be used in a function that returns a value.
  int64_t Query(const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open((dataDir() / SqliteStore::kFileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
    int64_t value = -1;
    if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
  }
};

TEST_F(StoreTest, DataSurvivesARestartAndTheSeedIsWrittenOnce) {
  NewPlayer("961");
  ASSERT_TRUE(Succeeds("/Qev/GetRawByCode", With(Identity(kArea, "961"), {{"rawno", "JHLOCAL0003"}})));
  server->SetConfig("notice.maxGems", 77);
  // Counted after the player is made and before the restart, so a seed written again would show as
  // extra rows.
  const int64_t accounts = Query("SELECT COUNT(*) FROM accounts");
  RestartServer();
  EXPECT_TRUE(server->FindAccount(kArea, "961"));
  EXPECT_EQ(Query("SELECT COUNT(*) FROM accounts"), accounts);
  EXPECT_EQ(server->Config("notice.maxGems"), 77) << "a changed default is not seeded over";
  NewPlayer("962");
  // Player 961 already used this code before the restart, so its use must have been stored too.
  EXPECT_FALSE(Succeeds("/Qev/GetRawByCode", With(Identity(kArea, "962"), {{"rawno", "JHLOCAL0003"}})));
}

TEST_F(StoreTest, UsesWriteAheadLoggingAndRecordsItsSchemaVersion) {
  EXPECT_EQ(Query("PRAGMA user_version"), SqliteStore::kSchemaVersion);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dataDir() / SqliteStore::kFileName).c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  // WAL mode is recorded in the database file, so this separate connection reports it as well.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST_F(StoreTest, AStoreOfANewerServerIsRefused) {
  server->Stop();
  Query("PRAGMA user_version = 99");
  ServerOptions o = TestOptions(dataDir());
  Server newer(std::move(o));
  try {
    newer.Start();
    ADD_FAILURE() << "started on a newer store";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("schema version 99"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace localserver::testing
