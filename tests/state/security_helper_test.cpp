// The cipher against the openssl command line in both directions, and its refusals.
#include "state/security_helper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace state {
namespace {

// Checks the cipher by comparing it with openssl on the same key and text, then checks on its own
// the output sizes, blank input, refused input, Base64 and digests. The OpensslCli tests pass each
// sample through a child process in both directions, so an error made alike in encrypting and
// decrypting would still show. The other tests need no outside program.
const std::string kKey = "K3Y9ABCDEF012345";
const std::string kOtherKey = "ZZZZ9ABCDEF01234";

std::string HexOf(const std::string& bytes) {
  static const char* d = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(d[c >> 4]);
    out.push_back(d[c & 15]);
  }
  return out;
}

// Runs `openssl enc -aes-128-ecb -K <key hex> -base64 -A [-d]` on input and returns its output with the
// final newline removed; the input goes through a file so that any bytes pass unchanged.
class OpensslCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs side by side from sharing a folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("cipher-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Run(const std::string& input, const std::string& key, bool decrypt) {
    const auto in = dir_ / "in";
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before
    // openssl opens the file.
    std::ofstream(in, std::ios::binary) << input;
    std::string cmd = "openssl enc -aes-128-ecb -K " + HexOf(key) + " -base64 -A" + (decrypt ? " -d" : "") +
                      " -in '" + in.string() + "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    EXPECT_NE(p, nullptr) << cmd;
    if (!p) return {};
    std::string out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // pclose gives the command's exit status, so a missing openssl or a failed decryption is
    // reported here, although its error text is discarded.
    EXPECT_EQ(pclose(p), 0) << cmd;
    // Only Base64 output is trimmed. When decrypting, a final newline could belong to the plain
    // text.
    if (!decrypt && !out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }

  std::filesystem::path dir_;
};

struct Sample {
  const char* name;
  std::string plain;
};

// The 16-byte sample fills a block exactly and so needs a whole block of padding; the Chinese ones
// have several bytes to a character.
const Sample kSamples[] = {
    {"ascii", "abc"},
    {"one full block", "0123456789abcdef"},
    {"json", "{\n  \"PKNO\": \"0\",\n  \"autos\": true\n}"},
    {"chinese", "文档保存失败!请联系管理员"},
    {"mixed", "{\"mrName\": \"战士\", \"title\": \"江湖令\"}"},
};

TEST_F(OpensslCli, EncryptMatchesCommandLineAndCommandLineDecryptsIt) {
  for (const auto& s : kSamples) {
    SCOPED_TRACE(s.name);
    auto ours = SecurityHelper::AESEncrypt(s.plain, kKey);
    ASSERT_TRUE(ours.ok()) << ours.error;
    EXPECT_EQ(*ours.text, Run(s.plain, kKey, false));
    EXPECT_EQ(ours.text->find('\n'), std::string::npos);
    EXPECT_EQ(Run(*ours.text, kKey, true), s.plain);
  }
}

TEST_F(OpensslCli, DecryptReadsCommandLineOutput) {
  for (const auto& s : kSamples) {
    SCOPED_TRACE(s.name);
    auto back = SecurityHelper::AESDecrypt(Run(s.plain, kKey, false), kKey);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(*back.text, s.plain);
  }
}

TEST(SecurityHelper, ThreeCharactersMakeOneBlock) {
  auto r = SecurityHelper::AESEncrypt(std::string("abc"), kKey);
  ASSERT_TRUE(r.ok());
  // Three bytes are padded to one 16-byte block, and Base64 turns 16 bytes into six groups of
  // four, 24 characters. Below, 16 bytes become 32, eleven groups, 44 characters.
  EXPECT_EQ(r.text->size(), 24u);
  // 16 bytes of plain text take a whole padding block.
  EXPECT_EQ(SecurityHelper::AESEncrypt(std::string(16, 'x'), kKey).text->size(), 44u);
}

TEST(SecurityHelper, BlankTextGivesEmptyTextBothWays) {
  // The ideographic space U+3000 counts as blank too, and a missing value is treated like an empty
  // one.
  const std::optional<std::string> blanks[] = {std::nullopt, "", "   ", "\t\r\n", "\u3000"};
  for (const auto& b : blanks) {
    EXPECT_EQ(SecurityHelper::AESEncrypt(b, kKey).text, "");
    EXPECT_EQ(SecurityHelper::AESDecrypt(b, kKey).text, "");
  }
}

TEST(SecurityHelper, RefusesWhatDoesNotDecipher) {
  const std::string good = *SecurityHelper::AESEncrypt(std::string("{\"glod\": 12}"), kKey).text;
  std::string flipped = good;
  // Swaps one character for another of the Base64 alphabet, so the text still decodes to a whole
  // block and the refusal has to come from deciphering.
  flipped[5] = flipped[5] == 'A' ? 'B' : 'A';
  struct Case {
    const char* name;
    std::string input;
    std::string key;
  } cases[] = {
      {"not base64", "@@@@not base64!", kKey},
      {"length not a multiple of four", good.substr(0, good.size() - 1), kKey},
      {"padding inside", "QUJD=QUJD", kKey},
      {"not whole blocks", SecurityHelper::EncodeBase64("short"), kKey},
      {"wrong key", good, kOtherKey},
      {"damaged text", flipped, kKey},
      {"key too short", good, "short"},
      {"key of chinese characters", good, "江湖江湖江湖江湖江湖江湖江湖江湖"},
  };
  // A wrong key shows only through bad padding, which could come out valid by chance; the fixed
  // keys and text keep the result the same on every run. The Chinese key has 16 characters but 48
  // bytes, so a length counted in characters would let it through.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = SecurityHelper::AESDecrypt(c.input, c.key);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.error.empty());
  }
  EXPECT_FALSE(SecurityHelper::AESEncrypt(std::string("abc"), "short").ok());
}

TEST(SecurityHelper, Base64SkipsLineBreaksAndDecodesPadding) {
  const struct {
    const char* text;
    std::optional<std::string> bytes;
  } cases[] = {
      {"YW\r\nJj", "abc"},
      {" YWJj\t", "abc"},
      {"YWJj\n", "abc"},
      {"YWI=", "ab"},
      {"YQ==", "a"},
      {"YWJjZA==", "abcd"},
      {"", ""},
      {"YQ===", std::nullopt},
      {"YQ=A", std::nullopt},
      {"YQ==YWJj", std::nullopt},
      {"YW*j", std::nullopt},
      {"YWJ", std::nullopt},
      {"YW\xc3\xa9j", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SecurityHelper::DecodeBase64(c.text), c.bytes) << c.text;
  EXPECT_EQ(SecurityHelper::EncodeBase64("ab"), "YWI=");
  // Every length of the last group, through a long text.
  std::string bytes;
  // 37 shares no factor with 256, so the first 256 bytes take each byte value once.
  for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<char>(i * 37));
  // A step of 7 leaves remainders 0, 1, 2 in turn when divided by 3, which covers no padding, two
  // signs and one.
  for (std::size_t n = 0; n <= bytes.size(); n += 7)
    EXPECT_EQ(SecurityHelper::DecodeBase64(SecurityHelper::EncodeBase64(bytes.substr(0, n))), bytes.substr(0, n)) << n;
}

TEST(SecurityHelper, Digests) {
  EXPECT_EQ(SecurityHelper::ToMD5(std::string("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(SecurityHelper::ToMD5(std::string("  ")), "");
  // SHA1 gives capital hex digits, the MD5 functions small ones.
  EXPECT_EQ(SecurityHelper::SHA1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
  std::istringstream file("abc");
  EXPECT_EQ(SecurityHelper::GetMD5HashFromFile(file), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(SecurityHelper, RandomKeyIsSixteenDigitsOrCapitals) {
  const std::string key = SecurityHelper::GeyRandomAESKey();
  ASSERT_EQ(key.size(), 16u);
  for (char c : key) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) << c;
  EXPECT_TRUE(SecurityHelper::AESEncrypt(std::string("abc"), key).ok());
}

}  // namespace
}  // namespace state
