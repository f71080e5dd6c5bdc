// The request journal (exact forms, order, headers, answers) and the log lines, which name the
// path, the account and the status but never the key, a form or a value from one.
#include <gtest/gtest.h>

#include <thread>

#include "server_fixture.h"
#include "sheet_forms.h"

namespace localserver::testing {
namespace {

class JournalTest : public ServerTest {};

TEST_F(JournalTest, KeepsEveryRequestInOrderWithItsExactForm) {
  const FormEntries reg = {{"Area", kArea},       {"RVersion", "V1.2"},    {"UserID", "951"}, {"UserName", "无名氏"},
                           {"UserPhone", std::nullopt}, {"UserCpuNo", "dev-1"}, {"UserPID", ""}};
  ASSERT_TRUE(Succeeds("/Qev/AddUser", reg));
  const FormEntries notice = With(Identity(kArea, "951", 0), {{"GlodCount", "0"}, {"GemCount", "0"}});
  ASSERT_TRUE(Succeeds("/Qev/NewNotice", notice));
  client->PostRaw("/Qev/NewNotice", "not an envelope");

  const auto entries = server->JournalEntries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].path, "/Qev/AddUser");
  EXPECT_EQ(entries[1].path, "/Qev/NewNotice");
  EXPECT_LT(entries[0].sequence, entries[1].sequence);
  EXPECT_EQ(entries[0].form, reg);
  EXPECT_EQ(entries[1].Keys(), (std::vector<std::string>{"Area", "RVersion", "UserID", "UserCpuNo", "MaxLevel",
                                                         "GlodCount", "GemCount"}));
  EXPECT_EQ(entries[1].Value("MaxLevel"), "0");
  EXPECT_EQ(entries[1].status, 200);
  EXPECT_EQ(Json::parse(entries[1].answer)["isSuccess"], true);
  EXPECT_EQ(entries[1].timeMs, kStartMs);
  const auto type = std::find_if(entries[1].headers.begin(), entries[1].headers.end(),
                                 [](const auto& h) { return h.first == "Content-Type"; });
  ASSERT_NE(type, entries[1].headers.end());
  EXPECT_EQ(type->second, "application/json;charset=utf-8");
  EXPECT_FALSE(entries[2].envelopeOk);
  EXPECT_EQ(entries[2].status, 400);

  EXPECT_EQ(server->JournalFor("/Qev/NewNotice").size(), 2u);
  server->ClearJournal();
  EXPECT_TRUE(server->JournalEntries().empty());
}

TEST_F(JournalTest, RecordsUploadParts) {
  httplib::Client files("127.0.0.1", server->filePort());
  ASSERT_TRUE(files.Post("/Home/FileUpload", httplib::MultipartFormDataItems{{"001_9.zip", "abc", "001_9.zip", "application/octet-stream"}}));
  const auto entries = server->JournalFor("/Home/FileUpload");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].listener, "file");
  ASSERT_EQ(entries[0].parts.size(), 1u);
  EXPECT_EQ(entries[0].parts[0].name, "001_9.zip");
  EXPECT_EQ(entries[0].parts[0].fileName, "001_9.zip");
  EXPECT_EQ(entries[0].parts[0].size, 3u);
  EXPECT_EQ(entries[0].answer, "OK");
}

TEST(JournalCapacity, KeepsTheNewestEntriesUpToItsCapacity) {
  Journal journal(2);
  for (const char* path : {"/a", "/b", "/c"}) {
    JournalEntry e;
    e.path = path;
    journal.Add(e);
  }
  const auto entries = journal.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].path, "/b");
  EXPECT_EQ(entries[1].sequence, 3);
  Journal off(0);
  EXPECT_EQ(off.Add(JournalEntry()), 0);
  EXPECT_TRUE(off.Entries().empty());
}

TEST_F(JournalTest, LogsOneLinePerRequestWithoutSecretsOrForms) {
  NewPlayer("952");
  ASSERT_TRUE(Succeeds("/Qev/ReName", With(Identity(kArea, "952"), {{"UserName", "秘密的名字"}})));
  ASSERT_TRUE(Succeeds("/Qev/SaveUser", SaveUserForm(kArea, "952")));
  client->PostRaw("/Qev/GetPKMsg", "garbage");
  // A request's line is written just after its answer has gone out.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto logged = [&](const std::string& needle) {
    const auto lines = Logged();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(needle) != std::string::npos; });
  };
  while (!logged("api POST /Qev/GetPKMsg - 400") && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  const auto lines = Logged();
  auto count = [&](const std::string& needle) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(needle) != std::string::npos; });
  };
  EXPECT_EQ(count("api POST /Qev/NewNotice T01/952 200"), 1);
  EXPECT_EQ(count("api POST /Qev/ReName T01/952 200"), 1);
  EXPECT_EQ(count("api POST /Qev/SaveUser T01/952 200"), 1);
  EXPECT_EQ(count("api POST /Qev/GetPKMsg - 400"), 1);
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find(kKey), std::string::npos) << l;
    EXPECT_EQ(l.find("秘密的名字"), std::string::npos) << l;
    EXPECT_EQ(l.find("SKILL"), std::string::npos) << l;
    EXPECT_EQ(l.find("garbage"), std::string::npos) << l;
  }
}

}  // namespace
}  // namespace localserver::testing
