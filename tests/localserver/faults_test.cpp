// Every kind of injected fault, its bound, and that faults are refused off loopback.
#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>

#include "server_fixture.h"
#include "state/security_helper.h"

namespace localserver::testing {
namespace {

using namespace std::chrono_literals;

class FaultsTest : public ServerTest {
 protected:
  static constexpr const char* kNotice = "/Qev/NewNotice";
  FormEntries NoticeForm() { return With(Identity(kArea, "901"), {{"GlodCount", "0"}, {"GemCount", "0"}}); }
  std::string Plain(const Reply& r) {
    const auto p = state::SecurityHelper::AESDecrypt(r.body, kKey);
    return p.ok() ? *p.text : "<" + p.error + ">";
  }
};

TEST_F(FaultsTest, EnvelopeFaultsBreakTheAnswerButTheCallIsHandled) {
  const struct {
    FaultKind kind;
    const char* what;
  } cases[] = {
      {FaultKind::EmptyBody, "empty"},
      {FaultKind::NotBase64, "not base64"},
      {FaultKind::CipherNotJson, "cipher of non-JSON"},
      {FaultKind::CipherJsonArray, "cipher of an array"},
  };
  for (const auto& c : cases) {
    server->InjectFault(kNotice, Fault::Of(c.kind));
    const Reply r = client->Call(kNotice, NoticeForm());
    EXPECT_EQ(r.status, 200) << c.what;
    EXPECT_FALSE(r.answer) << c.what << ": " << r.body;
  }
  const Reply empty = [&] {
    server->InjectFault(kNotice, Fault::Of(FaultKind::EmptyBody));
    return client->Call(kNotice, NoticeForm());
  }();
  EXPECT_TRUE(empty.body.empty());
  server->InjectFault(kNotice, Fault::Of(FaultKind::NotBase64));
  EXPECT_FALSE(state::SecurityHelper::DecodeBase64(client->Call(kNotice, NoticeForm()).body));
  server->InjectFault(kNotice, Fault::Of(FaultKind::CipherJsonArray));
  const Reply array = client->Call(kNotice, NoticeForm());
  EXPECT_TRUE(Json::parse(Plain(array)).is_array());
  EXPECT_TRUE(server->FindAccount(kArea, "901")) << "the call itself ran";
}

TEST_F(FaultsTest, StatusFaultsAnswerWithoutHandlingTheCall) {
  for (int status : {400, 500}) {
    server->InjectFault(kNotice, Fault::Status(status));
    const Reply r = client->Call(kNotice, NoticeForm());
    EXPECT_EQ(r.status, status);
    EXPECT_TRUE(r.body.empty());
  }
  EXPECT_FALSE(server->FindAccount(kArea, "901"));
}

TEST_F(FaultsTest, ConnectionClosedMidAnswerIsATransportFailure) {
  server->InjectFault(kNotice, Fault::Of(FaultKind::CloseMidAnswer));
  const Reply r = client->Call(kNotice, NoticeForm());
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.transportError.empty());
  EXPECT_EQ(client->Call(kNotice, NoticeForm()).status, 200) << "the next request gets a whole answer";
}

TEST_F(FaultsTest, AnswerMembersCanBeAlteredOneByOne) {
  const struct {
    Fault fault;
    std::function<void(const Json&)> check;
  } cases[] = {
      {Fault::IsSuccessAs(true), [](const Json& a) { EXPECT_EQ(a["isSuccess"], true); }},
      {Fault::IsSuccessAs("True"), [](const Json& a) { EXPECT_EQ(a["isSuccess"], "True"); }},
      {Fault::IsSuccessAs("yes"), [](const Json& a) { EXPECT_EQ(a["isSuccess"], "yes"); }},
      {Fault::Member(FaultKind::DropMember, "maxGems"), [](const Json& a) { EXPECT_FALSE(a.contains("maxGems")); }},
      {Fault::Member(FaultKind::DropMember, "user.lastPantTime"),
       [](const Json& a) {
         EXPECT_FALSE(a["user"].contains("lastPantTime"));
         EXPECT_TRUE(a["user"].contains("loginCount"));
       }},
      {Fault::Member(FaultKind::MemberAsString, "user"),
       [](const Json& a) {
         ASSERT_TRUE(a["user"].is_string());
         EXPECT_EQ(Json::parse(a["user"].get<std::string>())["isRead"], 1);
       }},
      {Fault::Member(FaultKind::MemberAsString, "items"),
       [](const Json& a) { EXPECT_TRUE(Json::parse(a["items"].get<std::string>()).is_array()); }},
      {Fault::Member(FaultKind::NumberAsFloatText, "maxGlods"), [](const Json& a) { EXPECT_EQ(a["maxGlods"], "5.0"); }},
      {Fault::Member(FaultKind::NumberAsFloatText, "items.0.itemCount"),
       [](const Json& a) { EXPECT_EQ(a["items"][0]["itemCount"], "5.0"); }},
      {Fault::Member(FaultKind::DropMember, "no.such.member"), [](const Json& a) { EXPECT_TRUE(a.contains("user")); }},
  };
  int n = 0;
  for (const auto& c : cases) {
    server->InjectFault(kNotice, c.fault);
    // A new account each time, so "items" is in every answer.
    const Reply r = client->Call(kNotice, With(Identity(kArea, std::to_string(910 + n++)), {}));
    ASSERT_TRUE(r.answer) << r.body;
    c.check(*r.answer);
  }
}

TEST_F(FaultsTest, ADelayHoldsTheAnswer) {
  server->InjectFault(kNotice, Fault::Delay(300ms));
  const auto start = std::chrono::steady_clock::now();
  const Reply r = client->Call(kNotice, NoticeForm());
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  EXPECT_EQ(r.status, 200);
  EXPECT_TRUE(r.answer);
}

TEST_F(FaultsTest, StoppingTheServerEndsAPendingDelay) {
  server->InjectFault(kNotice, Fault::Delay(60s));
  std::thread caller([&] {
    TestClient c(server->apiPort(), kKey);
    c.Call(kNotice, NoticeForm());
  });
  while (server->PendingFaults(kNotice) > 0) std::this_thread::yield();
  const auto start = std::chrono::steady_clock::now();
  server->Stop();
  caller.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(FaultsTest, FaultsApplyToTheirCountOfRequestsOnTheirPathOnly) {
  server->InjectFault(kNotice, Fault::Status(500, 2));
  EXPECT_EQ(server->PendingFaults(kNotice), 2);
  EXPECT_EQ(client->Call("/Qev/GetPKMsg", {}).status, 200);
  EXPECT_EQ(client->Call(kNotice, NoticeForm()).status, 500);
  EXPECT_EQ(client->Call(kNotice, NoticeForm()).status, 500);
  EXPECT_EQ(client->Call(kNotice, NoticeForm()).status, 200);
  EXPECT_EQ(server->PendingFaults(kNotice), 0);

  server->InjectFault(kNotice, Fault::Status(500, 5));
  server->ClearFaults();
  EXPECT_EQ(client->Call(kNotice, NoticeForm()).status, 200);
}

TEST_F(FaultsTest, FaultsAreOnlyForLoopbackServers) {
  ServerOptions o = TestOptions(folder.path() / "lan");
  o.bind = "0.0.0.0";
  Server lan(std::move(o));
  EXPECT_THROW(lan.InjectFault(kNotice, Fault::Status(500)), std::logic_error);
  for (const char* host : {"127.0.0.1", "127.1.2.3", "localhost", "::1"}) {
    ServerOptions local = TestOptions(folder.path() / "lo");
    local.bind = host;
    Server s(std::move(local));
    EXPECT_NO_THROW(s.InjectFault(kNotice, Fault::Status(500))) << host;
  }
}

class FileFaultsTest : public FaultsTest {
 protected:
  // A real backup: one entry "Player.json" under the archive password.
  std::string Archive(const std::string& content) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* z = zip_open_from_source(src, ZIP_TRUNCATE, &error);
    zip_source_keep(src);
    const zip_int64_t i = zip_file_add(z, "Player.json", zip_source_buffer(z, content.data(), content.size(), 0), 0);
    zip_file_set_encryption(z, static_cast<zip_uint64_t>(i), ZIP_EM_TRAD_PKWARE, kArchivePassword);
    EXPECT_EQ(zip_close(z), 0);
    zip_source_open(src);
    std::string bytes;
    char buf[4096];
    zip_int64_t n;
    while ((n = zip_source_read(src, buf, sizeof buf)) > 0) bytes.append(buf, static_cast<std::size_t>(n));
    zip_source_close(src);
    zip_source_free(src);
    return bytes;
  }
  httplib::Result Upload(const std::string& bytes) {
    httplib::Client files("127.0.0.1", server->filePort());
    return files.Post("/Home/FileUpload",
                      httplib::MultipartFormDataItems{{"001_42.zip", bytes, "001_42.zip", "application/octet-stream"}});
  }
  httplib::Result Download() {
    httplib::Client files("127.0.0.1", server->filePort());
    return files.Get("/src//qev3/001/001_42.zip");
  }
};

TEST_F(FileFaultsTest, UploadAnswersCanBeReplaced) {
  for (const char* text : {"ok", "OK "}) {
    server->InjectFault("/Home/FileUpload", Fault::UploadAnswer(text));
    const auto r = Upload("bytes");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, text);
  }
  server->InjectFault("/Home/FileUpload", Fault::Status(404));
  EXPECT_EQ(Upload("new")->status, 404);
  EXPECT_EQ(Download()->body, "bytes") << "a refused upload stores nothing";
}

TEST_F(FileFaultsTest, DownloadFaults) {
  const std::string archive = Archive(R"({"meid":"42"})");
  ASSERT_EQ(Upload(archive)->status, 200);

  server->InjectFault("/src/", Fault::Status(404));
  EXPECT_EQ(Download()->status, 404);

  server->InjectFault("/src/", Fault::Of(FaultKind::TruncateDownload));
  EXPECT_FALSE(Download()) << "a truncated answer is a transport failure";

  server->InjectFault("/src/", Fault::StallDownload(300ms));
  const auto start = std::chrono::steady_clock::now();
  const auto stalled = Download();
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  ASSERT_TRUE(stalled);
  EXPECT_EQ(stalled->body, archive);

  for (const char* name : {"/Player.json", "../x"}) {
    server->InjectFault("/src/", Fault::ArchiveEntry(name));
    const auto r = Download();
    ASSERT_TRUE(r);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(r->body.data(), r->body.size(), 0, &error);
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &error);
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(zip_get_num_entries(z, 0), 1);
    EXPECT_STREQ(zip_get_name(z, 0, 0), name);
    zip_file_t* f = zip_fopen_index_encrypted(z, 0, 0, kArchivePassword);
    ASSERT_NE(f, nullptr) << "the entry is enciphered with the archive password";
    char buf[64] = {};
    const auto n = zip_fread(f, buf, sizeof buf);
    zip_fclose(f);
    EXPECT_EQ(std::string(buf, static_cast<std::size_t>(n)), R"({"meid":"42"})");
    zip_discard(z);
  }
  EXPECT_EQ(Download()->body, archive) << "faults spent, the stored archive again";
}

}  // namespace
}  // namespace localserver::testing
