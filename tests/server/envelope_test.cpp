// The envelope: a request enciphered by the client deciphers with the openssl command line into the
// compact JSON of the form, in form order; the answer side refuses what does not decipher.
#include "server/envelope.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace server {
namespace {

// Sixteen bytes, the key length of AES-128, which the openssl command below names explicitly.
const std::string kKey = "K3Y9ABCDEF012345";

// Two lower-case digits per byte, as openssl's -K option takes the key: 'K' is 0x4b and gives
// "4b". The loop variable is unsigned so that bytes from 0x80 up cannot index before the table.
std::string Hex(const std::string& bytes) {
  static const char* d = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(d[c >> 4]);
    out.push_back(d[c & 15]);
  }
  return out;
}

// What anyone holding the key reads from a request body.
std::string OpensslDecipher(const std::string& body, const std::filesystem::path& folder) {
  const auto in = folder / "body";
  // The stream is a temporary, closed at the end of this statement, so the body is complete on
  // disk before openssl opens it.
  std::ofstream(in, std::ios::binary) << body;
  // With -A openssl reads the Base64 as a single line, however long it is.
  const std::string cmd = "openssl enc -d -aes-128-ecb -K " + Hex(kKey) + " -base64 -A -in '" + in.string() + "'";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return "<openssl did not start>";
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // A nonzero exit, as with a wrong key or bad padding, returns a marker that no expected JSON
  // equals.
  if (pclose(p) != 0) return "<openssl failed>";
  return out;
}

TEST(EnvelopeTest, RequestDeciphersWithOpensslToTheCompactFormInItsOrder) {
  test_support::TempFolder folder("jianghu-envelope");
  state::Form form;
  form["Area"] = "001";
  form["RVersion"] = "V1.2";
  form["UserID"] = "240315123045123";
  form["UserName"] = "无名氏";
  // A field without a value must appear as null, while the empty string after it stays "". Neither
  // may be dropped from the form.
  form["UserPhone"] = std::nullopt;
  form["UserPID"] = "";
  form["Quote"] = "a\"b\\c";
  const state::CipherResult body = SealForm(form, kKey);
  // Stops here on failure, because the next line dereferences the text.
  ASSERT_TRUE(body.ok()) << body.error;
  EXPECT_EQ(OpensslDecipher(*body.text, folder.path()),
            R"({"Area":"001","RVersion":"V1.2","UserID":"240315123045123","UserName":"无名氏","UserPhone":null,)"
            R"("UserPID":"","Quote":"a\"b\\c"})");
}

TEST(EnvelopeTest, FormThatCannotBeWrittenSendsNothing) {
  state::Form form;
  // The length is passed along with two bytes that UTF-8 never uses, so the form fails while being
  // written as JSON, before any enciphering.
  form["UserName"] = std::string("\xff\xfe", 2);  // not UTF-8
  const state::CipherResult body = SealForm(form, kKey);
  EXPECT_FALSE(body.ok());
  EXPECT_NE(body.error.find("JSON"), std::string::npos) << body.error;
}

TEST(EnvelopeTest, AnswerSide) {
  struct Case {
    const char* name;
    std::string body;
    bool ok;
    std::string text;
  };
  const std::string sealed = state::SecurityHelper::AESEncrypt(std::string(R"({"isSuccess":true})"), kKey).text.value();
  // A blank body counts as success with empty text, so rejecting it is left to the caller. "AAAA"
  // is valid Base64 but yields three bytes, which is no multiple of the 16-byte block.
  const Case cases[] = {
      {"an enciphered object", sealed, true, R"({"isSuccess":true})"},
      {"a blank body", "", true, ""},
      {"not Base64", "%%not base64%%", false, ""},
      {"Base64 of bytes that are not whole blocks", "AAAA", false, ""},
      {"another key's cipher", state::SecurityHelper::AESEncrypt(std::string("{}"), "ZZZZZZZZZZZZZZZZ").text.value(),
       false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const state::CipherResult r = OpenAnswer(c.body, kKey);
    EXPECT_EQ(r.ok(), c.ok) << r.error;
    if (c.ok) {
      EXPECT_EQ(*r.text, c.text);
    }
  }
}

}  // namespace
}  // namespace server
