// Loading the definition resources: small resources enciphered here (splits, tiers, the refusal of
// a missing, undecipherable or malformed resource by name) and the full data set written by the
// real resource tool.
#include "state/definition_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "platform/settings.h"
#include "state/pub_data.h"
#include "state/security_helper.h"
#include "support/temp_folder.h"

namespace state {
namespace {

namespace fs = std::filesystem;

// SetUp puts this same key into PubData::bkfy, so text enciphered with the default key is what the
// loader can read. The refusal test also searches every error for it, which is why it should stay
// a string that appears in no message by chance.
constexpr const char* kKey = "k3y-for-the-test";

// A private temporary folder named after these tests.
class TempDir : public test_support::TempFolder {
 public:
  TempDir() : test_support::TempFolder("jianghu-defs") {}
};

// Opening the stream truncates an existing file, so a second call replaces a resource instead of
// appending to it. Binary mode keeps the bytes as given, with no newline translation on Windows.
void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
}

// A failed encryption is recorded with ADD_FAILURE, since a fatal assertion needs a function
// returning void. The test then goes on with an empty text.
std::string Encipher(const std::string& plain, const char* key = kKey) {
  CipherResult r = SecurityHelper::AESEncrypt(plain, key);
  if (!r.ok()) ADD_FAILURE() << r.error;
  return r.text.value_or("");
}

// The split by seType is expected to give two lists of two: SKILL001 and SKILL004 (type 1) in
// skwList, SKILL002 and SKILL003 (types 2 and 3) in skfList. Type 3 is there to show that it
// shares a list with type 2.
const char* const kSkills =
    R"([{"seNO":"SKILL001","seType":1,"seLevel":1},{"seNO":"SKILL002","seType":2,"seLevel":1},)"
    R"({"seNO":"SKILL003","seType":3,"seLevel":1},{"seNO":"SKILL004","seType":1,"seLevel":2}])";
// Four entries, one more than the three that edFullList takes, so that the test can tell the last
// three from the first three.
const char* const kEnemies =
    R"([{"mrNO":"Enemy001"},{"mrNO":"Enemy002"},{"mrNO":"Enemy003"},{"mrNO":"Enemy004"}])";
// Each entry stands for one path of the sorting: A1 is tier "0" without a set, P1 tier "1" with
// set X, Q1 a tier that is neither, N1 has no equipment part, and A2 is tier "0" with set S.
const char* const kEquips =
    R"([{"itemID":"A1","itemType":1,"itemEquipLevel":1,"equipItem":{"itemEquipType":1,"setPowLev":"0"}},)"
    R"({"itemID":"P1","itemType":1,"itemEquipLevel":120,"equipItem":{"itemEquipType":2,"setPowLev":"1",)"
    R"("setName":"极","setID":"X","setType":6}},)"
    R"({"itemID":"Q1","itemType":1,"itemEquipLevel":1,"equipItem":{"itemEquipType":3,"setPowLev":"2"}},)"
    R"({"itemID":"N1","itemType":0},)"
    R"({"itemID":"A2","itemType":1,"itemEquipLevel":1,"equipItem":{"itemEquipType":1,"setPowLev":"0",)"
    R"("setName":"青锋","setID":"S","setType":2}}])";
// The doubled separator and the trailing one each produce an empty piece, so two words split into
// four entries.
const char* const kWords = "坏词\r\n\r\nbad\r\n";

// Starts each test from four valid resources in a private folder. A test then damages what it
// needs before calling LoadDefinitionResources, which reports through its returned text, the log
// and the PubData statics.
class DefinitionLoaderTest : public ::testing::Test {
 protected:
  // The refusal test calls this again for each case, so it has to restore everything a case may
  // have changed: all four files are written anew and the statics are reset. The collected log
  // lines are kept.
  void SetUp() override {
    PubData::ResetStatics();
    PubData::bkfy = kKey;
    engine::Resources::SetFolder(dir.path().string());
    // The sink holds a pointer to this fixture, so TearDown must take it out of the log before the
    // fixture is destroyed.
    engine::Log::SetSinks({[this](engine::LogLevel, std::string_view line) { log.emplace_back(line); }});
    Put("SkillsJSON", Encipher(kSkills));
    Put("EnemyDatas", Encipher(kEnemies));
    Put("Equips", Encipher(kEquips));
    Put("mNoSend", Encipher(kWords));
  }
  void TearDown() override {
    PubData::ResetStatics();
    engine::Resources::Clear();
    engine::Log::ResetToStderr();
  }
  // A resource is found by its bare name, and the file behind it is that name plus ".txt" in the
  // folder given to Resources.
  void Put(const std::string& name, const std::string& text) { WriteFile(dir.path() / (name + ".txt"), text); }

  TempDir dir;
  std::vector<std::string> log;
};

std::vector<std::string> Ids(const std::vector<ItemPtr>& items) {
  std::vector<std::string> ids;
  // An item without an ID appears as "?", so it shows up in the comparison instead of vanishing
  // from the list.
  for (const auto& i : items) ids.push_back(i->itemID.value_or("?"));
  return ids;
}

TEST_F(DefinitionLoaderTest, InstallsEveryCatalogue) {
  // The empty string means success. Any other text is the reason for the refusal, and the
  // assertion prints it.
  ASSERT_EQ(LoadDefinitionResources(), "");

  ASSERT_TRUE(PubData::skList);
  EXPECT_EQ(PubData::skList->size(), 4u);
  ASSERT_EQ(PubData::skwList.size(), 2u);
  EXPECT_EQ(PubData::skwList[1].seNO, "SKILL004");
  ASSERT_EQ(PubData::skfList.size(), 2u);
  EXPECT_EQ(PubData::skfList[0].seNO, "SKILL002");

  // The last three enemies, last first.
  ASSERT_EQ(PubData::edFullList.size(), 3u);
  EXPECT_EQ(PubData::edFullList[0].mrNO, "Enemy004");
  EXPECT_EQ(PubData::edFullList[1].mrNO, "Enemy003");
  EXPECT_EQ(PubData::edFullList[2].mrNO, "Enemy002");
  EXPECT_EQ(PubData::edList->size(), 4u);

  // By tier in resource order; an unknown tier and an item without equipment part are left out.
  EXPECT_EQ(Ids(*PubData::itemList), (std::vector<std::string>{"A1", "A2"}));
  EXPECT_EQ(Ids(*PubData::itemPowList), (std::vector<std::string>{"P1"}));
  // The outer key is itemEquipLevel and the inner one itemEquipType, so at(120).at(2) below holds
  // P1. Both tiers go into these maps. Using at() makes a missing key throw, where operator[]
  // would insert an empty entry.
  EXPECT_EQ(Ids(PubData::levelNotSetEquipList.at(1).at(1)), (std::vector<std::string>{"A1"}));
  EXPECT_EQ(Ids(PubData::levelSetEquipList.at(1).at(1)), (std::vector<std::string>{"A2"}));
  EXPECT_EQ(Ids(PubData::levelSetEquipList.at(120).at(2)), (std::vector<std::string>{"P1"}));
  // The two sets are X from P1 and S from A2; pieces without a setID open no entry. The three
  // sizes that follow do not depend on the four resources written by SetUp.
  EXPECT_EQ(PubData::setEquipList.size(), 2u);
  EXPECT_EQ(PubData::itemsList.size(), 1u);
  EXPECT_EQ(PubData::petsList.size(), 13u);
  EXPECT_EQ(PubData::cbsList.size(), 12u);

  // Split at every "\r\n", empty pieces kept.
  EXPECT_EQ(PubData::noSendList, (std::vector<std::string>{"坏词", "", "bad", ""}));
}

TEST_F(DefinitionLoaderTest, RefusesAResourceByName) {
  struct Case {
    const char* name;
    const char* resource;
    std::optional<std::string> text;  // written in its place; none: the file is removed
    const char* says;
  };
  // The texts cover the stages in turn: reading, deciphering, parsing, then checking ranges. An
  // empty text is a file that exists and is refused as malformed, while nullopt removes the file
  // and must read as missing. Paths such as "[1]" count entries from zero, so that one names the
  // second entry. 2147483647 still fits a 32-bit integer, so it has to be caught by the range
  // check and not by the parser.
  const Case cases[] = {
      {"skills missing", "SkillsJSON", std::nullopt, "is missing"},
      {"enemies missing", "EnemyDatas", std::nullopt, "is missing"},
      {"equipment missing", "Equips", std::nullopt, "is missing"},
      {"words missing", "mNoSend", std::nullopt, "is missing"},
      {"skills not Base64", "SkillsJSON", "this is no cipher text", "cannot be deciphered"},
      {"enemies of another key", "EnemyDatas", Encipher(kEnemies, "another-key-1234"), "cannot be deciphered"},
      {"equipment truncated", "Equips", Encipher(kEquips).substr(0, 40), "cannot be deciphered"},
      {"words of another key", "mNoSend", Encipher(kWords, "another-key-1234"), "cannot be deciphered"},
      {"skills not JSON", "SkillsJSON", Encipher("[{\"seNO\":"), "is malformed"},
      {"skills not a list", "SkillsJSON", Encipher(R"({"seNO":"SKILL001"})"), "is malformed"},
      {"skills empty", "SkillsJSON", "", "is malformed"},
      {"enemies of a wrong type", "EnemyDatas", Encipher(R"([{"mrLevel":"ten"}])"), "is malformed"},
      {"fewer than three enemies", "EnemyDatas", Encipher(R"([{"mrNO":"E1"},{"mrNO":"E2"}])"), "at least 3"},
      {"equipment with a null entry", "Equips", Encipher(R"([{"itemID":"A"},null])"),
       "[1]: expected an object, found null"},
      {"equipment enhanced beyond the top level", "Equips",
       Encipher(R"([{"itemID":"A","itemEquipLevel":10,"equipItem":{"setPowLev":"0","itemPower":15}}])"),
       "[0].equipItem.itemPower: 15 is outside 0 to 14"},
      {"equipment of a level no hero reaches", "Equips",
       Encipher(R"([{"itemID":"A","itemEquipLevel":2000000000,"equipItem":{"setPowLev":"0"}}])"),
       "[0].itemEquipLevel: 2000000000 is outside 1 to 120"},
      {"a skill level beyond the top one", "SkillsJSON", Encipher(R"([{"seNO":"SKILL001","seLevel":2147483647}])"),
       "[0].seLevel: 2147483647 is outside 1 to 5"},
      {"equipment part of a wrong type", "Equips", Encipher(R"([{"itemID":"A","equipItem":[1]}])"),
       "is malformed"},
  };
  // SetUp and TearDown are called by hand here on top of the framework's own calls, so both must
  // bear being run twice in a row.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const fs::path file = dir.path() / (std::string(c.resource) + ".txt");
    if (c.text) WriteFile(file, *c.text);
    else fs::remove(file);

    const std::string error = LoadDefinitionResources();
    // The name is searched for with its quotation marks, so the message has to quote the resource
    // exactly.
    EXPECT_NE(error.find(std::string("\"") + c.resource + "\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.find(kKey), std::string::npos) << "the key must not be shown";
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), error);

    // Nothing at all is installed.
    EXPECT_FALSE(PubData::skList);
    // This holds for the word list cases too, where the skills, enemies and equipment are all
    // valid. The loader therefore has to check all four resources before it installs the first of
    // them.
    EXPECT_TRUE(PubData::skwList.empty());
    EXPECT_FALSE(PubData::edList);
    EXPECT_TRUE(PubData::edFullList.empty());
    EXPECT_FALSE(PubData::itemList);
    EXPECT_TRUE(PubData::levelNotSetEquipList.empty());
    EXPECT_TRUE(PubData::petsList.empty());
    EXPECT_TRUE(PubData::noSendList.empty());
    TearDown();
  }
}

TEST_F(DefinitionLoaderTest, WithoutTheSaveKeyNothingDeciphers) {
  // Cleared only after SetUp has enciphered the files, so the resources are sound and just the key
  // is gone. All four are then unreadable, and the error is expected to name SkillsJSON, which
  // fixes it as the first one refused.
  PubData::bkfy.clear();
  const std::string error = LoadDefinitionResources();
  EXPECT_NE(error.find("\"SkillsJSON\" cannot be deciphered"), std::string::npos) << error;
}

#ifdef JIANGHU_GAMEDATA_EXE
// The resources exactly as the build writes them from data/, with a key of the test's own.
TEST(DefinitionLoaderFullData, LoadsWhatTheResourceToolWrites) {
  // This test has no fixture, so it resets the statics itself at the start and again at the end.
  PubData::ResetStatics();
  TempDir dir;
  const fs::path settingsFile = dir.path() / "settings.json";
  const fs::path out = dir.path() / "resources";
  // The folder is new, so this call creates the settings file. It must come before the command,
  // because the tool gets the same file through --settings and both sides need the same cipherKey.
  const platform::Settings settings = platform::LoadOrCreateSettings(settingsFile);
  // Every path is quoted so that folders with spaces work. The tool's output and errors go to
  // gamedata.log in the temporary folder, away from the test output.
  const std::string command = std::string("\"") + JIANGHU_GAMEDATA_EXE + "\" --data \"" + JIANGHU_DATA_DIR +
                              "\" --settings \"" + settingsFile.string() + "\" --out \"" + out.string() +
                              "\" > \"" + (dir.path() / "gamedata.log").string() + "\" 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  PubData::bkfy = settings.cipherKey;
  engine::Resources::SetFolder(out.string());
  ASSERT_EQ(LoadDefinitionResources(), "");

  ASSERT_TRUE(PubData::skList && PubData::edList && PubData::itemList && PubData::itemPowList);
  EXPECT_FALSE(PubData::skList->empty());
  // No skill may be lost or listed twice: the two partial lists together are as long as the full
  // one.
  EXPECT_EQ(PubData::skwList.size() + PubData::skfList.size(), PubData::skList->size());
  const auto& ed = *PubData::edList;
  // Fatal, because the subtractions below are unsigned and would wrap around on a shorter list.
  ASSERT_GE(ed.size(), 3u);
  EXPECT_EQ(PubData::edFullList[0].mrid, ed[ed.size() - 1].mrid);
  EXPECT_EQ(PubData::edFullList[2].mrid, ed[ed.size() - 3].mrid);
  EXPECT_FALSE(PubData::noSendList.empty());
  EXPECT_EQ(PubData::petsList.size(), 13u);

  // Every level and slot the game hands out can be made, and a level-120 set draw without the
  // enhanced flag never gives an enhanced-tier piece.
  engine::Random::InitState(3);
  // The step visits 1, 10, 20 and so on up to 120, which makes 13 levels and, with eight slots,
  // 104 pieces.
  for (std::int32_t level = 1; level <= 120; level = level == 1 ? 10 : level + 10) {
    for (std::int32_t slot = 1; slot <= 8; ++slot) {
      SCOPED_TRACE("level " + std::to_string(level) + " slot " + std::to_string(slot));
      const ItemPtr item = PubData::CreateEquipItem(level, 4, slot, 0, "", 0);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->equipItem->itemEquipType, slot);
      EXPECT_GT(item->equipItem->itemEquipPCount, 0);
    }
  }
  for (std::int32_t slot = 1; slot <= 8; ++slot) {
    // The choice of piece is random, so a single draw could pass by luck; each slot is drawn
    // twenty times.
    for (int k = 0; k < 20; ++k) {
      const ItemPtr item = PubData::CreateEquipItem(120, 4, slot, 1, "", 0);
      ASSERT_NE(item, nullptr) << slot;
      EXPECT_EQ(item->equipItem->setPowLev, "0") << item->itemID.value_or("");
    }
  }
  PubData::ResetStatics();
  engine::Resources::Clear();
}
#endif

}  // namespace
}  // namespace state
