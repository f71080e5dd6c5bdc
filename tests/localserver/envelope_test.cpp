// The envelope over real HTTP: what is refused with 400, 404, 413 and 415, and that accepted
// answers are compact enciphered JSON whose whole numbers carry no fraction.
#include <gtest/gtest.h>

#include "server_fixture.h"
#include "state/security_helper.h"

namespace localserver::testing {
namespace {

using state::SecurityHelper;

std::string Cipher(const std::string& plain, const std::string& key = kKey) {
  return *SecurityHelper::AESEncrypt(plain, key).text;
}

class EnvelopeTest : public ServerTest {};

TEST_F(EnvelopeTest, BodiesThatAreNotOneObjectOfStringsAreRefusedWith400) {
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"empty body", ""},
      {"not Base64", "%%% not base64 %%%"},
      {"Base64 that is not whole cipher blocks", SecurityHelper::EncodeBase64("short")},
      {"another key", Cipher(R"({"Area":"001"})", "OTHERKEY12345678")},
      {"cipher of text that is not JSON", Cipher("Area=001")},
      {"cipher of a JSON array", Cipher(R"(["001"])")},
      {"cipher of a JSON string", Cipher(R"("001")")},
      {"a number value", Cipher(R"({"Area":"001","MaxLevel":30})")},
      {"a boolean value", Cipher(R"({"Area":"001","isOk":true})")},
      {"a nested object value", Cipher(R"({"Area":{"x":"1"}})")},
  };
  for (const auto& c : cases) {
    const Reply r = client->PostRaw("/Qev/GetPKMsg", c.body);
    EXPECT_EQ(r.status, 400) << c.what;
    EXPECT_TRUE(r.body.empty()) << c.what;
  }
}

TEST_F(EnvelopeTest, NullValuesAndEmptyFormsAreAccepted) {
  const Reply registered = client->Call("/Qev/AddUser", {{"Area", kArea}, {"RVersion", "V1.2"}, {"UserID", "501"},
                                                         {"UserName", "无名氏"}, {"UserPhone", std::nullopt},
                                                         {"UserCpuNo", std::nullopt}, {"UserPID", ""}});
  ASSERT_EQ(registered.status, 200);
  EXPECT_EQ((*registered.answer)["isSuccess"], true);
  const auto account = server->FindAccount(kArea, "501");
  ASSERT_TRUE(account);
  EXPECT_FALSE(account->phone);
  EXPECT_FALSE(account->cpuNo);
  EXPECT_EQ(account->pid, "");

  const Reply season = client->Call("/Qev/GetPKMsg", {});
  EXPECT_EQ(season.status, 200);
  EXPECT_TRUE(season.answer);
}

TEST_F(EnvelopeTest, UnknownPathsGive404WhateverTheBody) {
  EXPECT_EQ(client->Call("/Qev/NoSuchCall", Identity(kArea, "1")).status, 404);
  EXPECT_EQ(client->PostRaw("/Qev/NoSuchCall", "garbage").status, 404);
  EXPECT_EQ(client->Call("/qev/NewNotice", Identity(kArea, "1")).status, 404);  // paths are exact
  EXPECT_EQ(client->Get("/Qev/NewNotice").status, 404);
  EXPECT_EQ(server->JournalFor("/Qev/NoSuchCall").size(), 2u);
}

TEST_F(EnvelopeTest, AnotherContentTypeIsRefused) {
  const std::string body = Cipher(R"({})");
  EXPECT_EQ(client->PostRaw("/Qev/GetPKMsg", body, "text/plain").status, 415);
  EXPECT_EQ(client->PostRaw("/Qev/GetPKMsg", body, "application/json").status, 415);
  EXPECT_EQ(client->PostRaw("/Qev/GetPKMsg", body, "application/json; charset=UTF-8").status, 200);
}

TEST_F(EnvelopeTest, BodiesOverTheLimitAreRefusedWith413) {
  EXPECT_EQ(client->PostRaw("/Qev/SaveUser", std::string(kApiBodyLimit + 1, 'A')).status, 413);
  // At the limit the body is read (and refused only for what it holds).
  EXPECT_EQ(client->PostRaw("/Qev/SaveUser", std::string(kApiBodyLimit, 'A')).status, 400);

  httplib::Client files("127.0.0.1", server->filePort());
  httplib::MultipartFormDataItems big = {{"001_7.zip", std::string(kUploadBodyLimit + 1, 'z'), "001_7.zip",
                                          "application/octet-stream"}};
  const auto refused = files.Post("/Home/FileUpload", big);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 413);
  httplib::MultipartFormDataItems fits = {{"001_7.zip", std::string(kUploadBodyLimit - 1024, 'z'), "001_7.zip",
                                           "application/octet-stream"}};
  const auto stored = files.Post("/Home/FileUpload", fits);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->status, 200);
}

TEST_F(EnvelopeTest, AnswersAreCompactCipheredJsonWithWholeNumbers) {
  NewPlayer("502");
  const Reply r = client->Call("/Qev/NewNotice", With(Identity(kArea, "502"), {{"GlodCount", "0"}, {"GemCount", "0"}}));
  ASSERT_EQ(r.status, 200);
  const auto plain = SecurityHelper::AESDecrypt(r.body, kKey);
  ASSERT_TRUE(plain.ok());
  EXPECT_EQ(plain.text->find('\n'), std::string::npos);
  EXPECT_EQ(plain.text->find(".0"), std::string::npos) << *plain.text;
  EXPECT_NE(plain.text->find(R"("maxGems":50000000)"), std::string::npos) << *plain.text;
  EXPECT_EQ(plain.text->rfind(R"({"isSuccess":true,)", 0), 0u) << *plain.text;
}

}  // namespace
}  // namespace localserver::testing
