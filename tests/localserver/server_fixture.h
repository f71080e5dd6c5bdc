// A server started in-process on free loopback ports in a fresh data folder, with its clock stopped
// at a known moment and days counted in UTC+8, and a client for it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "test_client.h"
#include "tools/localserver/server.h"
#include "tools/localserver/server_clock.h"

namespace localserver::testing {

inline constexpr const char* kKey = "TESTKEY123456789";
inline constexpr const char* kArchivePassword = "archive-password-1";
inline constexpr int kZoneMinutes = 8 * 60;
// An area of its own for the tests that count accounts: the computer-made ones live in "001".
inline constexpr const char* kArea = "T01";

// Milliseconds of a local date and time in the tests' zone (UTC+8).
inline int64_t LocalMs(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return (DaysFromCivil({year, month, day}) * 86400 + hour * 3600 + minute * 60 + second - kZoneMinutes * 60) * 1000;
}

// Wednesday 2024-03-06 10:00: day 3 of season 10 counted from the default epoch 2024-01-01.
inline const int64_t kStartMs = LocalMs(2024, 3, 6, 10);

inline ServerOptions TestOptions(const std::filesystem::path& dir) {
  ServerOptions o = ServerOptions::ForTests(kKey, dir);
  o.archivePassword = kArchivePassword;
  o.chatGroup = "123456789";
  o.bannedWords = {"管理员", "admin", "GM"};
  o.zone = TimeZone::FixedOffset(kZoneMinutes);
  return o;
}

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override { StartServer(); }
  void TearDown() override {
    client.reset();  // its kept-alive connection would hold a worker until it times out
    if (server) server->Stop();
  }

  void StartServer() {
    ServerOptions o = TestOptions(dataDir());
    o.log = [this](const std::string& line) {
      std::lock_guard lock(logMutex);
      logLines.push_back(line);
    };
    server = std::make_unique<Server>(std::move(o));
    server->clock().Set(kStartMs);
    server->Start();
    client = std::make_unique<TestClient>(server->apiPort(), kKey);
  }

  void RestartServer() {
    client.reset();
    server->Stop();
    server.reset();
    StartServer();
  }

  // Calls and expects an answer object (any "isSuccess").
  Json Answer(const std::string& path, const FormEntries& form) {
    Reply r = client->Call(path, form);
    EXPECT_EQ(r.status, 200) << path;
    EXPECT_TRUE(r.answer) << path << " body: " << r.body;
    return r.answer.value_or(Json::object());
  }
  bool Succeeds(const std::string& path, const FormEntries& form) {
    const Json a = Answer(path, form);
    return a.value("isSuccess", false);
  }
  // Registers and fetches the first notice, so the account exists.
  void NewPlayer(const std::string& userId, const std::string& area = kArea, int maxLevel = 30) {
    ASSERT_TRUE(Succeeds("/Qev/AddUser", {{"Area", area}, {"RVersion", "V1.2"}, {"UserID", userId},
                                          {"UserName", "无名氏"}, {"UserPhone", std::nullopt},
                                          {"UserCpuNo", "cpu"}, {"UserPID", ""}}));
    ASSERT_TRUE(Succeeds("/Qev/NewNotice", With(Identity(area, userId, maxLevel), {{"GlodCount", "0"}, {"GemCount", "0"}})));
  }

  // The server's data folder, one below the test's own folder so that a path leaving it stays
  // visible to the test.
  std::filesystem::path dataDir() const { return folder.path() / "data"; }

  std::vector<std::string> Logged() {
    std::lock_guard lock(logMutex);
    return logLines;
  }

  test_support::TempFolder folder{"localserver-test"};
  std::unique_ptr<Server> server;
  std::unique_ptr<TestClient> client;
  std::mutex logMutex;
  std::vector<std::string> logLines;
};

}  // namespace localserver::testing
