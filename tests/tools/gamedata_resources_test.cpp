// The built resources, made by the gamedata tool as the build runs it: they decipher with the
// openssl command line and the settings' key, and parse back into the records of the data set.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/settings.h"
#include "state/json_codec.h"
#include "tests/tools/gamedata_test_support.h"
#include "tools/gamedata/checker.h"
#include "tools/gamedata/resources.h"

namespace {

using gamedata_test::Committed;
using gamedata_test::TempFolder;

// An exit code of -1 means that the command could not be started or did not end by a normal exit.
struct Ran {
  int exitCode = -1;
  std::string output;  // standard output and standard error
};

// Runs the command through the shell, so paths inside it must be quoted by the caller. Output is
// read to its end before pclose, since closing the pipe early could break a command that is still
// writing.
Ran RunCommand(const std::string& command) {
  Ran ran;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return ran;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) ran.output.append(buffer, n);
  const int status = ::pclose(pipe);
  // pclose gives a wait status, not the exit code: an exit with 1 typically arrives as 256, and
  // WEXITSTATUS turns it back into 1.
  ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

// Single quotes keep spaces and dollar signs literal in the shell; the path itself must hold no
// single quote.
std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

std::string Hex(const std::string& bytes) {
  std::string hex;
  char two[3];
  // Unsigned matters: where char is signed, byte e7 would widen to ffffffe7 and be cut to "ff" by
  // the three-byte buffer. Byte 0a gives "0a", keeping its leading zero.
  for (unsigned char c : bytes) {
    std::snprintf(two, sizeof two, "%02x", c);
    hex += two;
  }
  return hex;
}

// GoogleTest builds a new fixture for each test, so each one gets its own folder and its own run
// of the tool.
class GamedataResources : public ::testing::Test {
 protected:
  void SetUp() override {
    const Ran ran = RunCommand(std::string(Quote(GAMEDATA_TOOL)) + " --data " + Quote(gamedata_test::kDataDir) +
                        " --settings " + Quote(settings()) + " --out " + Quote(out()));
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to read
    // resources that were not made.
    ASSERT_EQ(ran.exitCode, 0) << ran.output;
    // Read after the run and from the path the tool was given, so the tests decipher with the key
    // in those settings.
    key_ = platform::LoadSettings(settings()).cipherKey;
  }

  std::filesystem::path settings() const { return folder_.path() / "config" / "settings.json"; }
  std::filesystem::path out() const { return folder_.path() / "resources"; }

  // The resource deciphered by the openssl command line, as anyone holding the key could.
  std::string Decipher(const char* name) {
    // -K takes the key as hex digits, two for each byte, and -A reads the base64 as one unbroken
    // line.
    const Ran ran = RunCommand("openssl enc -d -aes-128-ecb -K " + Hex(key_) + " -base64 -A -in " + Quote(out() / name));
    // ASSERT_EQ cannot be used here, as it returns without a value and this function returns a
    // string.
    EXPECT_EQ(ran.exitCode, 0) << ran.output;
    return ran.output;
  }

  TempFolder folder_;
  std::string key_;
};

TEST_F(GamedataResources, DecipherAndParseIntoTheRecords) {
  std::vector<state::SkillEntity> skills;
  state::FromJson(Decipher(gamedata::kSkillsResource), skills);
  // Both sides are written back to JSON, so one text comparison covers every member the codec
  // writes.
  EXPECT_EQ(state::ToJson(skills), state::ToJson(Committed().skills));

  std::vector<state::EnemyData> enemies;
  state::FromJson(Decipher(gamedata::kEnemiesResource), enemies);
  EXPECT_EQ(state::ToJson(enemies), state::ToJson(Committed().enemies));

  // Read as the loader keeps catalogue entries: shared items.
  std::vector<std::shared_ptr<state::Item>> equips;
  state::FromJson(Decipher(gamedata::kEquipsResource), equips);
  // Stops on a different count, before the first and last entries are looked at.
  ASSERT_EQ(equips.size(), Committed().equips.size());
  EXPECT_EQ(equips.front()->itemID, "TF001");
  EXPECT_EQ(equips.back()->equipItem->setPowLev, "1");
}

TEST_F(GamedataResources, BannedWordsAreOneTextSplitAtLineBreaks) {
  const std::string text = Decipher(gamedata::kNoSendResource);
  std::vector<std::string> words;
  std::size_t start = 0;
  // For "a\r\nb" the break is found at 1, "a" is stored and start moves to 3; no further break is
  // found, and the line after the loop stores "b". A break at the very end would therefore add an
  // empty last word and show up in the comparison.
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    words.push_back(text.substr(start, at - start));
  words.push_back(text.substr(start));
  EXPECT_EQ(words, Committed().bannedWords);
}

// Parsed straight from the file, without Decipher, so an enciphered default enemy would fail here.
TEST_F(GamedataResources, DefaultEnemyIsPlainJson) {
  std::ifstream in(out() / gamedata::kDefaultEnemyResource);
  std::ostringstream text;
  text << in.rdbuf();
  state::EnemyData enemy;
  state::FromJson(text.str(), enemy);
  EXPECT_EQ(enemy.mrNO, "Enemy001");
  EXPECT_GT(enemy.hp, 0);
}

TEST_F(GamedataResources, AnotherRunLeavesUnchangedFilesAlone) {
  // Every build runs the tool; an unchanged resource must keep its time so nothing downstream redoes work.
  const auto file = out() / gamedata::kEquipsResource;
  // A full day back, so that a rewrite during the second run could not be mistaken for the old
  // time.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(file, old);
  const Ran ran = RunCommand(std::string(Quote(GAMEDATA_TOOL)) + " --data " + Quote(gamedata_test::kDataDir) +
                      " --settings " + Quote(settings()) + " --out " + Quote(out()));
  ASSERT_EQ(ran.exitCode, 0) << ran.output;
  EXPECT_EQ(std::filesystem::last_write_time(file), old);
}

// Drops one starting piece from a deep copy, as Committed() is shared by the other tests, and
// renders the rest as a well-formed data folder. The tool must then exit with 1, name the piece
// and leave no equipment resource behind.
TEST(GamedataTool, RefusesBrokenDataAndNamesTheFault) {
  TempFolder folder;
  gamedata::DataSet data = gamedata::DeepCopy(Committed());
  std::erase_if(data.equips, [](const auto& i) { return i.itemID == "TZ004"; });
  for (const auto& [name, text] : gamedata::RenderDataFiles(data)) {
    std::ofstream(folder.path() / name, std::ios::binary) << text;
  }
  const auto out = folder.path() / "resources";
  const Ran ran = RunCommand(std::string(Quote(GAMEDATA_TOOL)) + " --data " + Quote(folder.path()) + " --settings " +
                      Quote(folder.path() / "settings.json") + " --out " + Quote(out));
  EXPECT_EQ(ran.exitCode, 1);
  EXPECT_NE(ran.output.find("equipment: starting piece TZ004 is missing"), std::string::npos) << ran.output;
  EXPECT_FALSE(std::filesystem::exists(out / gamedata::kEquipsResource));
}

TEST(GamedataTool, WrongArgumentsShowTheUsage) {
  const Ran ran = RunCommand(std::string(Quote(GAMEDATA_TOOL)) + " --out /nowhere");
  // Wrong arguments exit with 2, which a caller can tell from the 1 given for broken data.
  EXPECT_EQ(ran.exitCode, 2);
  EXPECT_NE(ran.output.find("usage: gamedata"), std::string::npos);
}

}  // namespace
