// The file service: paths, the new player's install, the key, and the save's writes: whole after a
// crash at any moment, silent without a file, reported and harmless when they fail.
#include "state/file_utils.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "state/json_codec.h"
#include "state/pub_data.h"
#include "state/security_helper.h"
#include "state/windows/message.h"
#include "state/windows/window_host.h"
#include "support/file_text.h"

#include "save_folder_fixture.h"

namespace fs = std::filesystem;

namespace state {
namespace {

using test_support::ReadText;

// Runs the file service on a real folder and checks that the record in memory, the enciphered
// Player.json and the staging folder tmp agree after each step. Most tests start with
// CreatePlayer, which writes the first file and points the PubData shortcuts into the new record;
// SavePlayerJson and ReadPlayerJson then work on that state. The failure tests break one thing
// after that and compare the file with its earlier text. The last test saves from a forked child,
// kills it and reads back what is left on disk.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  // With the error code, a folder that cannot be opened yields no entries instead of throwing, so
  // a missing folder and an empty one both give an empty list.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename().string());
  return names;
}

// The save's fixture in area "001".
class FileUtilsTest : public SaveFolderTest {
 protected:
  void SetUp() override {
    SaveFolderTest::SetUp();
    // Has to come before the first GetInstance call, which builds the save paths from the area and
    // then keeps them.
    PubData::area = "001";
  }

  std::string Decipher(const fs::path& file) const {
    auto plain = SecurityHelper::AESDecrypt(ReadText(file), kKey);
    // A failure here is recorded but does not stop the test; the caller then compares against an
    // empty text.
    EXPECT_TRUE(plain.ok()) << plain.error;
    return plain.text.value_or("");
  }

  // The texts of the toasts on the window layer.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    // Without the window layer the list is empty, so a test must build the host first for an empty
    // list to mean that no toast was shown.
    if (auto* layer = engine::GameObject::Find("BGMain"))
      for (auto* toast : layer->GetComponentsInChildren<Message>(true)) texts.push_back(toast->context);
    return texts;
  }
};

TEST_F(FileUtilsTest, PathsAreFixedAtFirstUse) {
  auto& files = FileUtils::GetInstance();
  EXPECT_EQ(FileUtils::persistDataPath, (data_ / "001").string());
  EXPECT_EQ(FileUtils::playerPath, (data_ / "001" / "Player").string());
  EXPECT_EQ(FileUtils::playerFilePath, playerFile().string());
  // Changing the area after the first use must move neither the instance nor its paths.
  PubData::area = "002";
  EXPECT_EQ(&FileUtils::GetInstance(), &files);
  EXPECT_EQ(FileUtils::playerFilePath, playerFile().string());
}

TEST_F(FileUtilsTest, NewPlayerIsWrittenAndInstalledWithItsShortcuts) {
  auto ownChests = PubData::chests;
  ASSERT_TRUE(FileUtils::GetInstance().CreatePlayer().done());
  EXPECT_TRUE(PubData::isFirst);
  EXPECT_TRUE(PubData::isFired);
  const auto& player = PubData::playerEntity;
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->meid, "240315123045123");
  EXPECT_EQ(PubData::EBag, player->bas.at("ebag"));
  EXPECT_EQ(PubData::IBag, player->ibags);
  EXPECT_EQ(PubData::modifyItem, player->modify);
  // The service keeps its own chest table for a new player.
  EXPECT_EQ(PubData::chests, ownChests);
  EXPECT_EQ(Decipher(playerFile()), ToJson(player));
}

TEST_F(FileUtilsTest, ReadingInstallsTheRecordAndAliasesItsMembers) {
  auto& files = FileUtils::GetInstance();
  ASSERT_TRUE(files.CreatePlayer().done());
  PubData::playerEntity->meName = "逍遥子";
  files.SavePlayerJson();
  // Taken before the reset drops the record, so the comparison below can only succeed with what
  // was read from disk.
  const auto saved = ToJson(PubData::playerEntity);
  PubData::ResetStatics();

  ASSERT_TRUE(files.ReadPlayerJson().done());
  const auto& player = PubData::playerEntity;
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(ToJson(player), saved);
  EXPECT_EQ(PubData::EBag, player->bas.at("ebag"));
  EXPECT_EQ(PubData::IBag, player->ibags);
  EXPECT_EQ(PubData::modifyItem, player->modify);
  // Reading takes the chest table from the record, whereas CreatePlayer leaves the service's own
  // table in place.
  EXPECT_EQ(PubData::chests, player->chests);
}

TEST_F(FileUtilsTest, KeyComesFromTheSettingsOnlyWhenNoneIsSet) {
  auto& files = FileUtils::GetInstance();
  ASSERT_TRUE(files.CreatePlayer().done());
  EXPECT_EQ(PubData::bkfy, kKey);

  const std::string otherKey = "ZZZZ9ABCDEF01234";
  // With a key already set, the next save must use it and not fetch the one from the settings
  // again.
  PubData::bkfy = otherKey;
  files.SavePlayerJson();
  // Decipher always uses kKey, so the file is opened here with the other key directly.
  auto plain = SecurityHelper::AESDecrypt(ReadText(playerFile()), otherKey);
  ASSERT_TRUE(plain.ok()) << plain.error;
  EXPECT_EQ(*plain.text, ToJson(PubData::playerEntity));
}

TEST_F(FileUtilsTest, SavesAfterTheFileWasDeletedAreSilentNoOps) {
  BuildWindowHost(nullptr);
  auto& files = FileUtils::GetInstance();
  ASSERT_TRUE(files.CreatePlayer().done());
  // Counted after CreatePlayer, so that only the saves below could change it.
  const auto writes = files.writeCount();
  fs::remove(playerFile());
  log_.clear();

  files.SavePlayerJson();
  files.SavePlayerJson();
  EXPECT_FALSE(files.WriteAll(playerFile().string(), "{\"glod\": 5}"));

  EXPECT_FALSE(fs::exists(playerFile()));
  EXPECT_EQ(files.writeCount(), writes);
  EXPECT_TRUE(log_.empty()) << log_.front();
  EXPECT_TRUE(Toasts().empty());
  EXPECT_TRUE(Names(data_ / "001" / "tmp").empty());
  // The game goes on with its state in memory.
  EXPECT_NE(PubData::playerEntity, nullptr);
}

TEST_F(FileUtilsTest, AFailedWriteIsLoggedAndKeepsTheOldFile) {
  auto& files = FileUtils::GetInstance();
  ASSERT_TRUE(files.CreatePlayer().done());
  const auto before = ReadText(playerFile());
  // The staging folder cannot be made: a file stands in its place.
  fs::remove_all(data_ / "001" / "tmp");
  std::ofstream(data_ / "001" / "tmp") << "x";
  log_.clear();

  // WriteAll also returns false when the target file is missing; the log line is what sets a real
  // failure apart.
  EXPECT_FALSE(files.WriteAll(playerFile().string(), "{\"glod\": 5}"));
  EXPECT_EQ(ReadText(playerFile()), before);
  ASSERT_EQ(log_.size(), 1u);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(log_[0].rfind("error: ", 0), 0u) << log_[0];
  EXPECT_NE(log_[0].find((data_ / "001" / "tmp").string()), std::string::npos) << log_[0];
  EXPECT_EQ(Names(data_ / "001" / "Player"), std::vector<std::string>{"Player.json"});
}

TEST_F(FileUtilsTest, ASaveThatCannotBeMadeShowsTheToastAndKeepsTheOldFile) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas cannot capture; the area folder is passed in for
    // the case that needs it.
    void (*breakIt)(const fs::path& area);
    // Whether a log line is expected as well: a missing record shows the toast alone.
    bool logged;
  };
  const Case cases[] = {
      {"no record", [](const fs::path&) { PubData::playerEntity.reset(); }, false},
      {"the write fails", [](const fs::path& area) {
         fs::remove_all(area / "tmp");
         std::ofstream(area / "tmp") << "x";
       }, true},
      // The reader would refuse it at the next start.
      {"an enhancement level beyond the top one", [](const fs::path&) {
         auto item = std::make_shared<Item>();
         item->itemType = 1;
         item->itemEquipLevel = 10;
         item->equipItem = std::make_shared<EquipItem>();
         item->equipItem->itemPower = 15;
         // EBag is the record's own bag after CreatePlayer, so the item becomes part of the next
         // save.
         PubData::EBag->bagContent.insert_or_assign("TF001_1", item);
       }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh engine, fresh statics and an empty area folder, so exactly one
    // toast is expected every time.
    engine::Engine::Reset();
    PubData::ResetStatics();
    PubData::area = "001";
    fs::remove_all(data_ / "001");
    BuildWindowHost(nullptr);
    auto& files = FileUtils::GetInstance();
    ASSERT_TRUE(files.CreatePlayer().done());
    const auto before = ReadText(playerFile());
    // Guards the comparison below, which would also hold between two unreadable files.
    ASSERT_FALSE(before.empty());
    c.breakIt(data_ / "001");
    log_.clear();

    files.SavePlayerJson();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"文档保存失败!请联系管理员"});
    EXPECT_EQ(ReadText(playerFile()), before);
    EXPECT_EQ(!log_.empty(), c.logged);
  }
}

TEST_F(FileUtilsTest, WritesStageOutsideThePlayerFolderAndLeaveNothingBehind) {
  auto& files = FileUtils::GetInstance();
  ASSERT_TRUE(files.CreatePlayer().done());
  for (int i = 0; i < 5; ++i) {
    // A different value for each save, so the last check fails unless the fifth save, with 4, is
    // the one on disk.
    PubData::playerEntity->glod = i;
    files.SavePlayerJson();
  }
  EXPECT_EQ(Names(data_ / "001" / "Player"), std::vector<std::string>{"Player.json"});
  EXPECT_TRUE(Names(data_ / "001" / "tmp").empty());
  EXPECT_EQ(Decipher(playerFile()), ToJson(PubData::playerEntity));
}

// A child saves in a loop and is killed at random moments; each time the save on disk must still
// decipher and parse, and the Player folder must hold nothing but Player.json.
TEST_F(FileUtilsTest, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
  auto& files = FileUtils::GetInstance();
  ASSERT_TRUE(files.CreatePlayer().done());
  // A bag of a few hundred items makes a save large enough to be caught in the middle.
  for (int i = 0; i < 300; ++i) {
    auto item = std::make_shared<Item>();
    item->itemID = "TF00" + std::to_string(i % 8 + 1);
    item->itemName = "青锋剑";
    // The codes 1000 to 1299 serve as bag keys. They must be distinct, or insert_or_assign would
    // replace items and the count of 300 below would fail.
    item->itemCode = 1000 + i;
    item->itemEquipLevel = 10;
    item->equipItem = std::make_shared<EquipItem>();
    item->equipItem->itemEquipAk = 12.5f + static_cast<float>(i);
    PubData::EBag->bagContent.insert_or_assign(std::to_string(item->itemCode), item);
  }
  files.SavePlayerJson();

  // The fixed seed repeats the same save counts and delays in each run, though where the kill
  // lands still depends on scheduling.
  std::mt19937 draw(20240315);
  int killedMidWrite = 0;
  for (int round = 0; round < 12; ++round) {
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must never fall through into the rest of the test: its loop has no end, and it
    // leaves only by _exit or by the kill.
    if (child == 0) {
      ::close(pipefd[0]);
      for (std::int64_t i = 1;; ++i) {
        PubData::playerEntity->glod = i;
        files.SavePlayerJson();
        // Sent only after the save has returned, so each byte the parent reads stands for one
        // finished save.
        if (::write(pipefd[1], "s", 1) != 1) ::_exit(3);
      }
    }
    ::close(pipefd[1]);
    // Let a few saves complete, then strike somewhere inside the next ones.
    const int saves = std::uniform_int_distribution<int>(1, 4)(draw);
    char c;
    // The parent has closed its own write end, so if the child dies early the read returns 0
    // instead of blocking for ever.
    for (int i = 0; i < saves; ++i) ASSERT_EQ(::read(pipefd[0], &c, 1), 1) << "the saving child stopped";
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(draw));
    // Spins for at most 3 ms, since a sleep could overrun so short a delay.
    while (std::chrono::steady_clock::now() < until) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipefd[0]);
    // Only a death by signal counts. The status is printed raw, so on Linux an _exit(3) would show
    // as 768.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with status " << status;

    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_EQ(Names(data_ / "001" / "Player"), std::vector<std::string>{"Player.json"});
    // A file left in tmp means that the kill landed between staging and the final move.
    killedMidWrite += Names(data_ / "001" / "tmp").empty() ? 0 : 1;
    PubData::ResetStatics();
    auto read = files.ReadPlayerJson();
    // The read also puts the record back after the reset; the next round's child needs it to have
    // something to save.
    ASSERT_TRUE(read.done()) << read.error;
    EXPECT_EQ(PubData::EBag->bagContent.size(), 300u);
    // Leftovers are removed so that a later round does not count them again.
    for (const auto& name : Names(data_ / "001" / "tmp")) fs::remove(data_ / "001" / "tmp" / name);
  }
  // Reported and not asserted, because no run is sure to hit the middle of a write.
  RecordProperty("killed_mid_write", killedMidWrite);
}

}  // namespace
}  // namespace state
