// The backup archive and the restore: the archive's format (one deflated entry per file, the
// format's traditional encryption, readable by a standard unzip), the autosave's archive and its
// failures, restoring a good archive and an old one, hostile archives that must leave the save as it
// was, and a game stopped after each step of a restore.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "reward_fixture.h"
#include "state/json_codec.h"
#include "state/security_helper.h"
#include "state/start_up.h"
#include "state/zip_helper.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

namespace state {
namespace {

namespace fs = std::filesystem;
using test_support::ReadText;
using test_support::WriteText;

// SetUp puts this into the settings, and the archives written by hand use it too, so ExpZip can
// open them.
const std::string kPassword = "Pa55word-For-Zip18";

// The name is stored in the archive exactly as given, which lets a test build entries with parent
// folders or a leading slash.
struct Entry {
  std::string name;
  std::string bytes;
};

// An archive as another program (or an older game) may have made it.
void WriteArchive(const fs::path& file, const std::vector<Entry>& entries, const std::string& password) {
  int err = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(za, nullptr);
  for (const Entry& e : entries) {
    // The last argument 0 means libzip neither copies nor frees the bytes. It reads them when
    // zip_close writes the archive, so entries must stay alive until then.
    zip_source_t* src = zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0);
    const zip_int64_t i = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(i, 0) << e.name;
    if (!password.empty()) {
      ASSERT_EQ(zip_file_set_encryption(za, static_cast<zip_uint64_t>(i), ZIP_EM_TRAD_PKWARE, password.c_str()), 0);
    }
  }
  // Nothing reaches the disk before this call, so a failed write is reported here and not when the
  // entries are added.
  ASSERT_EQ(zip_close(za), 0) << zip_strerror(za);
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = ReadText(e.path());
  return files;
}

// Starts a test with a saved player of 4321 gems and an archive path that has no file behind it
// yet. The archive lies beside the Player folder, not inside it, so it is never packed into
// itself.
class BackupTest : public RewardTest {
 protected:
  void SetUp() override {
    RewardTest::SetUp();
    platform::Settings s = Content::settings();
    s.archivePassword = kPassword;
    Content::ApplySettings(s);
    archive_ = data_ / "001" / ("001_" + Player().meid.value_or("") + ".zip");
    PubData::persistDataPath = archive_.string();
    Player().gem = 4321;
    PubData::SavePlayerData();
  }

  // The bytes of a save of another player, as its Player.json holds them.
  std::string OtherSave(const std::string& id, std::int64_t gems) {
    auto other = NewPlayerEntity("001", id);
    other->gem = gems;
    return SecurityHelper::AESEncrypt(ToJson(other), kKey).text.value_or("");
  }
  std::string SaveBytes() const { return ReadText(playerFile()); }
  // Gives the last text under BGMain, or an empty string if there is none. Callers run a frame
  // first so that the message window exists.
  std::string Notice() const {
    const auto texts = engine::testing::Texts("BGMain");
    return texts.empty() ? "" : texts.back();
  }

  fs::path archive_;
};

// Entry names are relative to the player folder with forward slashes, and the subfolder gets no
// entry of its own.
TEST_F(BackupTest, TheArchiveHoldsOneEncryptedDeflatedEntryPerFileThatAStandardUnzipReads) {
  fs::create_directories(data_ / "001" / "Player" / "sub");
  WriteText(data_ / "001" / "Player" / "sub" / "note.txt", std::string(5000, 'n'));
  ASSERT_TRUE(ZipHelper::Compress(FileUtils::playerPath, archive_.string(), 9, kPassword));

  int err = 0;
  zip_t* za = zip_open(archive_.c_str(), ZIP_RDONLY, &err);
  ASSERT_NE(za, nullptr);
  std::set<std::string> names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st), 0);
    names.insert(st.name);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE) << st.name;
    EXPECT_EQ(st.encryption_method, ZIP_EM_TRAD_PKWARE) << st.name;
  }
  // The archive was opened for reading, so it is closed without writing anything.
  zip_discard(za);
  EXPECT_EQ(names, (std::set<std::string>{"Player.json", "sub/note.txt"}));

  // The checks through libzip have already run at this point; a machine without the tool loses
  // just the comparison below.
  if (std::system("command -v unzip > /dev/null") != 0) GTEST_SKIP() << "no unzip on this machine";
  const fs::path out = data_ / "unzipped.json";
  const std::string command = "unzip -qq -P '" + kPassword + "' -p '" + archive_.string() + "' Player.json > '" +
                              out.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Comparing with EXPECT_TRUE keeps the enciphered bytes out of the failure message, which
  // EXPECT_EQ would print.
  EXPECT_TRUE(ReadText(out) == SaveBytes()) << "unzip gives other bytes";
  const std::string wrong = "unzip -qq -P 'not-the-password-00' -p '" + archive_.string() + "' Player.json > /dev/null 2>&1";
  EXPECT_NE(std::system(wrong.c_str()), 0);
}

TEST_F(BackupTest, UnpackingIntoAnEmptyFolderGivesBackTheIdenticalFiles) {
  fs::create_directories(data_ / "001" / "Player" / "a" / "b");
  // The explicit length is needed because the text begins with a zero byte; built from the bare
  // literal, the string would be empty.
  WriteText(data_ / "001" / "Player" / "a" / "b" / "deep.bin", std::string("\0\1\2\3", 4));
  ASSERT_TRUE(ZipHelper::Compress(FileUtils::playerPath, archive_.string(), 9, kPassword));
  const fs::path target = data_ / "unpacked";
  const ZipResult unpacked = ZipHelper::Extract(archive_.string(), target.string(), kPassword);
  ASSERT_TRUE(unpacked) << unpacked.error;
  EXPECT_TRUE(Snapshot(target) == Snapshot(FileUtils::playerPath)) << "the files differ";
  // A wrong password and a missing archive both come back as a false result, not as an exception.
  EXPECT_FALSE(ZipHelper::Extract(archive_.string(), (data_ / "other").string(), "wrong-password-1234"));
  EXPECT_FALSE(ZipHelper::Extract((data_ / "none.zip").string(), target.string(), kPassword));
}

// The name is cut after its first backslash, then leading slashes go, and what remains is checked.
// So a\b\c becomes b\c, with the second backslash kept as part of the name. Any .. part is
// refused, even in a/.. which would stay inside the target, and so is a name with nothing left.
// The order matters: \/../x looks harmless until the cut leaves ../x.
TEST_F(BackupTest, EntryNamesAreTrimmedAndNeverLeaveTheTargetFolder) {
  struct Case {
    const char* name;
    const char* path;  // "" when refused
  } cases[] = {
      {"Player.json", "T/Player.json"},   {"/Player.json", "T/Player.json"}, {"//x/y", "T/x/y"},
      {"dir\\Player.json", "T/Player.json"}, {"a\\b\\c", "T/b\\c"},         {"../x", ""},
      {"sub/../../x", ""},                {"a/..", ""},                      {"x\\..\\..\\y", ""},
      {"/", ""},                          {"", ""},                          {"\\/../x", ""},
  };
  for (const auto& c : cases) {
    const auto path = ZipHelper::CreateExtractPath("T", c.name);
    if (*c.path)
      EXPECT_EQ(path, std::optional<std::string>(c.path)) << c.name;
    else
      EXPECT_FALSE(path) << c.name << " -> " << path.value_or("");
  }
}

// The second archive takes the place of the first. Unpacking it must give the same bytes as the
// save file on disk.
TEST_F(BackupTest, AutoSaveTwiceLeavesOneArchiveOfTheNewerSave) {
  PubData::AutoSave();
  ASSERT_TRUE(fs::exists(archive_));
  Player().gem = 999;
  PubData::AutoSave();
  const fs::path target = data_ / "check";
  ASSERT_TRUE(ZipHelper::Extract(archive_.string(), target.string(), kPassword));
  EXPECT_TRUE(ReadText(target / "Player.json") == SaveBytes()) << "not the newer save";
  std::size_t archives = 0;
  for (const auto& e : fs::directory_iterator(data_ / "001")) archives += e.path().extension() == ".zip" ? 1 : 0;
  EXPECT_EQ(archives, 1u);
  // This line is logged when the upload finds no client, so it marks that AutoSave got past the
  // packing step.
  EXPECT_TRUE(Logged("no server client"));
}

TEST_F(BackupTest, AnArchiveThatCannotBeWrittenSaysSoAndUploadsNothing) {
  struct Case {
    // Names the case in failure messages; spoil then breaks one thing the packing depends on. A
    // folder with something in it blocks the archive's path because a file cannot take its place.
    const char* what;
    std::function<void(const fs::path&)> spoil;
  } cases[] = {
      {"no player folder", [](const fs::path& data) { fs::remove_all(data / "001" / "Player"); }},
      {"the archive's place is a folder", [this](const fs::path&) { fs::create_directories(archive_ / "x"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil(data_);
    log_.clear();
    PubData::AutoSave();
    engine::testing::RunFrames(1);
    EXPECT_EQ(engine::testing::ReadText("BGMain/Message(Clone)"), "压缩文件异常,存档失败");
    EXPECT_FALSE(Logged("no server client")) << "nothing goes on to the upload";
    EXPECT_FALSE(fs::is_regular_file(archive_));
    // Clears the folder that stood in the archive's place, so the path is free again.
    fs::remove_all(archive_);
  }
}

// After a restore the record in memory still belongs to the old player, so any save would
// overwrite the restored file. Saves are therefore held until the next start, which the end of the
// loop imitates by resetting FileUtils and loading again.
TEST_F(BackupTest, ARestoreReplacesTheSaveAndHoldsEverySaveUntilTheGameQuits) {
  const std::string restored = OtherSave("555", 77);
  for (const char* name : {"Player.json", "/Player.json"}) {
    SCOPED_TRACE(name);
    PubData::SavePlayerData();
    WriteArchive(archive_, {{name, restored}}, kPassword);
    ASSERT_TRUE(PubData::ExpZip());
    EXPECT_TRUE(SaveBytes() == restored) << "not the restored save";
    EXPECT_FALSE(fs::exists(archive_));
    EXPECT_EQ(Snapshot(data_ / "001" / "Player").size(), 1u);
    for (const auto& e : fs::directory_iterator(data_ / "001"))
      EXPECT_NE(e.path().filename().string().rfind("restore-", 0), 0u) << e.path();
    // The old record in memory never reaches the restored file.
    Player().gem = 1;
    // Both ways of saving are tried with a changed record. Neither may alter the file, and
    // AutoSave may not create a new archive either.
    PubData::SavePlayerData();
    PubData::AutoSave();
    EXPECT_TRUE(SaveBytes() == restored) << "not the restored save";
    EXPECT_FALSE(fs::exists(archive_));
    // Another game start, another restore.
    FileUtils::ResetForTests();
    ASSERT_EQ(LoadOrCreatePlayer(), "");
    EXPECT_EQ(Player().meid, "555");
    EXPECT_EQ(Player().gem, 77);
    PubData::persistDataPath = archive_.string();
  }
}

TEST_F(BackupTest, AFileSystemThatCannotSwapFoldersGetsTheFilesMovedWithTheSaveLast) {
  // Turns off the exchange of whole folders, so ExpZip has to move the files one at a time. The
  // second entry checks that a file in a subfolder arrives as well.
  PubData::swapFolders = false;
  const std::string restored = OtherSave("556", 78);
  WriteArchive(archive_, {{"Player.json", restored}, {"extra/a.txt", "a"}}, kPassword);
  ASSERT_TRUE(PubData::ExpZip());
  EXPECT_TRUE(SaveBytes() == restored) << "not the restored save";
  EXPECT_EQ(ReadText(data_ / "001" / "Player" / "extra" / "a.txt"), "a");
}

TEST_F(BackupTest, AHostileOrBrokenArchiveLeavesTheSaveAsItWasAndSavingGoesOn) {
  // A valid save of a different player, so an archive that got through by mistake would visibly
  // change the save file.
  const std::string good = OtherSave("777", 1);
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  // Returns a function that writes the archive when the loop calls it. Entries and password are
  // captured by value because the parameters are gone by then.
  const auto archive = [](std::vector<Entry> entries, std::string password = kPassword) {
    return [entries, password](const fs::path& file) { WriteArchive(file, entries, password); };
  };
  // The rows fail at different depths: the name check, the password, the archive's structure, a
  // missing or empty save, deciphering, and finally JSON whose gem is text. The name check is
  // tried with the bad entry both after and before a good one, so unpacking part of an archive is
  // not enough to replace the save.
  const Case cases[] = {
      {"an entry \"../x\"", archive({{"Player.json", good}, {"../x", "evil"}})},
      {"an entry \"sub/../../x\"", archive({{"sub/../../x", "evil"}, {"Player.json", good}})},
      {"an absolute entry only", archive({{"/etc/evil", "evil"}})},
      {"a wrong password", archive({{"Player.json", good}}, "not-the-password-1")},
      {"truncated",
       [&good](const fs::path& file) {
         WriteArchive(file, {{"Player.json", good}}, kPassword);
         const std::string bytes = ReadText(file);
         // A zip file keeps its directory at the end, so the first half has entry data but no
         // directory to find it by.
         WriteText(file, bytes.substr(0, bytes.size() / 2));
       }},
      {"an HTML page", [](const fs::path& file) { WriteText(file, "<html><body>404 Not Found</body></html>"); }},
      {"no Player.json", archive({{"other.json", good}})},
      {"an empty Player.json", archive({{"Player.json", ""}})},
      {"a Player.json that does not decipher", archive({{"Player.json", "not a save at all"}})},
      {"a Player.json that is not a player",
       archive({{"Player.json", SecurityHelper::AESEncrypt(R"({"gem":"lots"})", kKey).text.value_or("")}})},
  };
  const std::string before = SaveBytes();
  // Looks at the whole data folder, not just the player's, to catch files written elsewhere or a
  // working folder left behind. The archive is taken out because each case writes a different one.
  const auto outside = [this] {
    std::map<std::string, std::string> all = Snapshot(data_);
    all.erase(fs::relative(archive_, data_).string());
    return all;
  };
  const auto filesBefore = outside();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make(archive_);
    log_.clear();
    EXPECT_FALSE(PubData::ExpZip());
    engine::testing::RunFrames(1);
    EXPECT_TRUE(SaveBytes() == before) << "the save changed";
    EXPECT_TRUE(outside() == filesBefore) << "nothing else is written, nothing is left behind";
    EXPECT_EQ(Notice(), "读档失败 , 原存档保持不变!");
    EXPECT_TRUE(Logged("restore refused, the save is unchanged"));
    const auto saves = Saves();
    PubData::SavePlayerData();
    // A refused restore must not leave saves held as a successful one does. The player is
    // unchanged, so this save has to produce the same bytes that the next round compares with.
    EXPECT_EQ(Saves(), saves + 1) << "saving goes on";
    // Removes this round's message, so that Notice() cannot pass on an old text in the next round.
    for (auto* w : engine::GameObject::Find("BGMain")->children()) engine::GameObject::Destroy(w);
    engine::testing::RunFrames(1);
  }
}

TEST_F(BackupTest, WithoutAnArchiveOrDuringABattleNothingIsRestored) {
  const std::string before = SaveBytes();
  EXPECT_FALSE(PubData::ExpZip());
  engine::testing::RunFrames(1);
  EXPECT_EQ(Notice(), "解压文件失败,请联系管理员!");

  // The archive is a good one, so the battle flag is the sole reason for the refusal. It stays on
  // disk and can be restored after the battle.
  WriteArchive(archive_, {{"Player.json", OtherSave("1", 1)}}, kPassword);
  PubData::isPKAttack = true;
  EXPECT_FALSE(PubData::ExpZip());
  engine::testing::RunFrames(1);
  EXPECT_EQ(Notice(), "请退出战斗页面,再点击读取!");
  EXPECT_TRUE(SaveBytes() == before) << "the save changed";
  EXPECT_TRUE(fs::exists(archive_));
}

// The game stopped (killed) right after each step of a restore: the next start finds exactly one
// readable player, the old one before the swap and the restored one from it on.
TEST_F(BackupTest, AGameStoppedAfterAnyStepOfARestoreStartsWithOneReadablePlayer) {
  const std::string restored = OtherSave("888", 5);
  const std::string old = SaveBytes();
  // Taken before the loop, because every round loads a player again and Player() may then be the
  // restored one.
  const std::string oldId = Player().meid.value_or("");
  struct Case {
    const char* step;
    bool replaced;
  } cases[] = {{"extracted", false}, {"checked", false}, {"replaced", true}, {"cleaned", true},
               {"archive removed", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // An earlier round may have replaced the save or removed the archive, so both are written
    // again before the next kill.
    WriteText(playerFile(), old);
    WriteArchive(archive_, {{"Player.json", restored}}, kPassword);
    // The restore runs in a child process that shares the files but has its own copy of memory.
    // SIGKILL cannot be caught and runs no destructors, so the disk is left just as it was at that
    // step.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PubData::restoreStepHook = [stop = std::string(c.step)](const char* step) {
        if (stop == step) ::raise(SIGKILL);
      };
      PubData::ExpZip();
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // If the named step is never reported, the child ends through _exit instead of a signal and
    // this check fails, so a renamed step cannot pass unnoticed.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game was not stopped there";

    EXPECT_TRUE(SaveBytes() == (c.replaced ? restored : old)) << "not the expected save";
    // Together with the next line this clears what a new process would not have, so the load below
    // acts as a real game start.
    PubData::ResetStatics();
    FileUtils::ResetForTests();
    ASSERT_EQ(LoadOrCreatePlayer(), "");
    EXPECT_EQ(Player().meid, c.replaced ? std::string("888") : oldId);
    EXPECT_EQ(Player().gem, c.replaced ? 5 : 4321);
    // Checked after the start and not straight after the kill, since a stopped restore may leave a
    // working folder that is to be gone once the game has started again.
    EXPECT_TRUE(Snapshot(data_ / "001" / "Player") == (std::map<std::string, std::string>{{"Player.json", SaveBytes()}}))
        << "the player folder holds more than the save";
    for (const auto& e : fs::directory_iterator(data_ / "001"))
      EXPECT_NE(e.path().filename().string().rfind("restore-", 0), 0u) << "left behind: " << e.path();
    PubData::persistDataPath = archive_.string();
    // The statics were reset above, so the next round needs its archive path and window host set
    // up anew.
    BuildWindowHost(CreateMainCanvas());
  }
}

}  // namespace
}  // namespace state
