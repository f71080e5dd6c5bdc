// The read-or-create sequence at start: a newcomer's save as the openssl command line reads it, an
// existing save read and kept, an empty file taken as no save, and unreadable saves refused and
// left untouched.
#include "state/start_up.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "state/file_utils.h"
#include "state/json_codec.h"
#include "state/pub_data.h"
#include "state/records_player.h"
#include "state/security_helper.h"
#include "support/file_text.h"

#include "save_folder_fixture.h"

namespace fs = std::filesystem;

namespace state {
namespace {

using test_support::ReadText;

std::string HexOf(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

std::string Encipher(const std::string& plain, const std::string& key = kKey) {
  auto cipher = SecurityHelper::AESEncrypt(plain, key);
  EXPECT_TRUE(cipher.ok()) << cipher.error;
  return cipher.text.value_or("");
}

class StartUpTest : public SaveFolderTest {
 protected:
  void PutSave(const std::string& bytes) const {
    fs::create_directories(playerFile().parent_path());
    std::ofstream(playerFile(), std::ios::binary) << bytes;
  }
};

TEST_F(StartUpTest, NewcomersSaveDeciphersWithOpensslIntoTheNewPlayer) {
  ASSERT_EQ(LoadOrCreatePlayer(), "");
  ASSERT_TRUE(fs::is_regular_file(playerFile()));
  EXPECT_EQ(PubData::area, "001");
  EXPECT_TRUE(PubData::isFirst);
  EXPECT_TRUE(PubData::isFired);

  const std::string cmd = "openssl enc -d -aes-128-ecb -K " + HexOf(kKey) + " -base64 -A -in '" +
                          playerFile().string() + "' 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string plain;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) plain.append(buf, n);
  ASSERT_EQ(::pclose(p), 0) << plain;

  // The id is the fixed clock's yyMMddHHmmssfff.
  EXPECT_EQ(plain, ToJson(NewPlayerEntity("001", "240315123045123")));
  PlayerEntity read;
  FromJson(plain, read);
  EXPECT_EQ(read.meid, "240315123045123");
  EXPECT_EQ(read.roleVal, 2);
  EXPECT_EQ(read.luck, 50);
  EXPECT_EQ(read.maps, std::vector<std::int32_t>{1});
  ASSERT_TRUE(read.bas.contains("ebag"));
  EXPECT_EQ(read.bas.at("ebag")->bagName, "装备背包");
  ASSERT_EQ(read.ibags->size(), 10u);
  EXPECT_EQ(read.ibags->front().size(), 18u);
  EXPECT_TRUE(read.roles.empty());
  // Installed as the record of the run.
  ASSERT_NE(PubData::playerEntity, nullptr);
  EXPECT_EQ(ToJson(PubData::playerEntity), plain);
}

TEST_F(StartUpTest, AnExistingSaveIsReadAndKept) {
  auto player = NewPlayerEntity("001", "230101000000001");
  player->meName = "逍遥子";
  player->glod = 12345;
  PutSave(Encipher(ToJson(player)));
  const auto before = ReadText(playerFile());

  ASSERT_EQ(LoadOrCreatePlayer(), "");
  ASSERT_NE(PubData::playerEntity, nullptr);
  EXPECT_EQ(PubData::playerEntity->meName, "逍遥子");
  EXPECT_EQ(PubData::playerEntity->glod, 12345);
  EXPECT_FALSE(PubData::isFirst);
  EXPECT_EQ(ReadText(playerFile()), before);
}

TEST_F(StartUpTest, AZeroLengthSaveGetsTheNewPlayer) {
  PutSave("");
  ASSERT_EQ(LoadOrCreatePlayer(), "");
  EXPECT_TRUE(PubData::isFirst);
  auto plain = SecurityHelper::AESDecrypt(ReadText(playerFile()), kKey);
  ASSERT_TRUE(plain.ok()) << plain.error;
  EXPECT_EQ(*plain.text, ToJson(NewPlayerEntity("001", "240315123045123")));
}

TEST_F(StartUpTest, AnUnreadableSaveStopsTheGameNamesTheFileAndIsLeftAsItWas) {
  const std::string whole = Encipher(ToJson(NewPlayerEntity("001", "230101000000001")));
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"not Base64", "this is not a save file!"},
      {"blank", "   \n"},
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"another key", Encipher(ToJson(NewPlayerEntity("001", "1")), "ZZZZ9ABCDEF01234")},
      {"not JSON", Encipher("hello, world")},
      {"wrong member type", Encipher("{\"roles\": 5}")},
      {"not a record", Encipher("[1, 2, 3]")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PubData::ResetStatics();
    FileUtils::ResetForTests();
    PutSave(c.bytes);

    const std::string message = LoadOrCreatePlayer();
    EXPECT_NE(message.find(playerFile().string()), std::string::npos) << message;
    EXPECT_EQ(ReadText(playerFile()), c.bytes);
    EXPECT_EQ(PubData::playerEntity, nullptr);
    EXPECT_FALSE(PubData::isFirst);
    EXPECT_FALSE(log_.empty());
  }
}

TEST_F(StartUpTest, StagedSavesLeftByACrashAreRemoved) {
  PutSave(Encipher(ToJson(NewPlayerEntity("001", "230101000000001"))));
  fs::create_directories(data_ / "001" / "tmp");
  std::ofstream(data_ / "001" / "tmp" / "Player.json.AbC123") << "half a save";
  ASSERT_EQ(LoadOrCreatePlayer(), "");
  EXPECT_TRUE(fs::is_empty(data_ / "001" / "tmp"));
}

}  // namespace
}  // namespace state
