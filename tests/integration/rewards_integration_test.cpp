// The rewards, the uploads and the restore with the real client against the local server: the daily
// notice's gifts and the offline panel, the sign-in, gift and redeem codes, renames, the autosave
// with the backup a broadcast line starts, and a backup made on one machine restored on another,
// also from an old archive, while hostile archives leave the save as it was.
#include <gtest/gtest.h>
#include <httplib.h>
#include <zip.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "economy/reward_week_loop.h"
#include "game_server_fixture.h"
#include "state/zip_helper.h"
#include "tools/localserver/seed.h"

namespace integration {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using localserver::Fault;
using localserver::FaultKind;
using localserver::Json;
namespace config = localserver::config;

// Plays the game through its own buttons and input boxes, then checks the outcome on both sides:
// the player's record and windows here, the accounts and the request journal on the server. Time
// away is made by advancing the server's clock before another StartGame, and a second device by
// switching the data folder. The restore tests share one path: BackupOnFirstMachine uploads a
// save, StartSecondMachine creates a player who may restore, and RestoreFrom downloads the first
// player's archive over the second one's save. Amounts are mostly read after a start and compared
// as differences, because the daily notice may pay gifts during it.
constexpr const char* kSysPanel = "MainCanvas/Content/SysSetPanel/SysPanel/";

// Finds the slot by the day its RewardWeek holds, not by its place among the children. Slots
// waiting to be destroyed are passed over, so a tap can't land on one that is about to go. Null
// means that no live slot carries that day.
GameObject* SignInSlot(int day) {
  GameObject* content = engine::testing::FindPath("MainCanvas/Content/MaiPanel/RewardWeekLoop/content");
  for (GameObject* slot : content->children())
    if (auto* week = slot->GetComponent<economy::RewardWeek>(); week && week->index == day && !slot->destroyPending())
      return slot;
  return nullptr;
}

// Maps each file's path, relative to the folder, to its whole content. Comparing two snapshots
// therefore shows an added, removed, renamed or changed file; an empty directory doesn't show.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = test_support::ReadText(e.path());
  return files;
}

// The helpers that use ASSERT_ return void, as those macros require. A failed ASSERT_ leaves only
// the helper: the test that called it is marked as failed but runs on.
class RewardsAgainstServerTest : public GameServerTest {
 protected:
  // Uploads a file as the account's backup, as any client of the file server may.
  void UploadAsBackup(const std::string& id, const std::string& bytes) {
    httplib::Client http("127.0.0.1", server->filePort());
    // The same name StoredArchive looks for, so the bytes take the place of the backup the game
    // uploaded for this account.
    const std::string name = "001_" + id + ".zip";
    httplib::MultipartFormDataItems items{{name, bytes, name, "application/octet-stream"}};
    auto result = http.Post("/Home/FileUpload", items);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->body, "OK");
  }
  // An archive of one entry, made with `password`.
  static std::string ArchiveOf(const std::string& entry, const std::string& bytes, const std::string& password) {
    test_support::TempFolder folder("jianghu-archive");
    const fs::path file = folder.path() / "a.zip";
    int err = 0;
    zip_t* za = zip_open(file.c_str(), ZIP_CREATE, &err);
    // The last argument 0 leaves the buffer with the caller: libzip neither copies nor frees it,
    // and reads it only in zip_close. `bytes` must stay alive until then.
    zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
    const zip_int64_t i = zip_file_add(za, entry.c_str(), src, ZIP_FL_ENC_UTF_8);
    zip_file_set_encryption(za, static_cast<zip_uint64_t>(i), ZIP_EM_TRAD_PKWARE, password.c_str());
    // The archive is written to disk here, so the file can be read back only after this call.
    zip_close(za);
    return test_support::ReadText(file);
  }

  // The system screen's save button once the backup lock has run out; true on "OK".
  void BackUpThisMachine() {
    // Ends the countdown that holds the save button; the frame after it lets the panel act on the
    // zero before the tap.
    shell::MainPanel::pd->onSaveTime = 0;
    engine::testing::RunFrames(1);
    ASSERT_TRUE(OpenSystemScreen());
    ASSERT_TRUE(engine::testing::Click(std::string(kSysPanel) + "SaveRow/saveBtn"));
    ASSERT_TRUE(Idle());
    engine::testing::RunFrames(1);
    ASSERT_EQ(engine::testing::ReadText("BGMain/Message(Clone)"), "自动存档成功!");
  }

  // Types the account id into the restore box, taps load and confirms, then runs until the calls
  // have ended.
  void RestoreFrom(const std::string& id) {
    ASSERT_TRUE(OpenSystemScreen());
    // The panel shows only when the account's restore switch is on, which is why
    // StartSecondMachine sets the switch for new accounts first.
    ASSERT_TRUE(engine::testing::FindPath(std::string(kSysPanel) + "loadPanel")->activeSelf())
        << "the server allows restores for this account";
    ASSERT_TRUE(Enter(Sys().loadTxt.get(), id, "loadPanel/loadBtn"));
    ASSERT_TRUE(engine::testing::Click("BGMain/Conform(Clone)/BG/OkBtn"));
    // A restore that succeeds asks the program to quit, while a refused one leaves it running with
    // no calls pending. Either ends the wait.
    ASSERT_TRUE(test_support::RunFramesUntil(
        [] { return engine::Application::quitRequested() || (Client().pendingCalls() == 0); }));
    engine::testing::RunFrames(1);
  }

  // Machine A's player uploads a backup; returns its id and the save bytes that went up.
  std::pair<std::string, std::string> BackupOnFirstMachine() {
    // Amounts that a new player on the second machine would not have by chance. The daily gifts
    // may come on top, so the tests compare with the uploaded record and not with these numbers.
    StartGame([](state::PlayerEntity& p) {
      p.gem = 12345;
      p.glod = 67890;
    });
    BackUpThisMachine();
    return {Meid(), SaveBytes()};
  }

  // Machine B's new player, whom the server allows to restore.
  void StartSecondMachine() {
    // Must come before StartGame, which registers the new account: the setting is for accounts
    // created from then on. The data folder must be switched before it too, since StartGame loads
    // or creates the save there.
    server->SetConfig(config::kNewAccountIsRead, 1);
    UseSecondMachine();
    StartGame();
  }
};

TEST_F(RewardsAgainstServerTest, TheDailyGiftsComeOnceADayAndTheOfflinePanelOpensFromAMinuteAway) {
  // Item "0" is paid as gems and item "1" as gold, as the two checks after the start show.
  server->SetConfig(config::kDailyGifts, Json::parse(R"([{"itemID":"0","itemCount":"100"},{"itemID":"1","itemCount":"2000"}])"));
  StartGame();
  EXPECT_EQ(Player().gem, 100);
  EXPECT_EQ(Player().glod, 2000);
  const auto panels = [] {
    const auto w = Windows();
    return std::count(w.begin(), w.end(), "OffLine(Clone)");
  };
  EXPECT_EQ(panels(), 0) << "a new account has no last visit";
  // Each `away` counts from the start before it, not from the first, because every start is a new
  // visit. The first two values lie on either side of the one-minute limit.
  struct Step {
    std::int64_t away;
    bool panel;
  } steps[] = {{59999, false}, {60000, true}, {3 * 3600 * 1000, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.away) + " ms away");
    server->clock().Advance(s.away);
    StartGame();
    EXPECT_EQ(panels(), s.panel ? 1 : 0);
    // Whole seconds, rounded down: 59999 ms gives 59 and 60000 ms gives 60.
    EXPECT_EQ(PubData::unLineTime, s.away / 1000);
    EXPECT_EQ(Player().gem, 100) << "the gifts came with the day's first notice";
  }
  // The panel's claim: 180 minutes of the last unlocked map 1.
  ASSERT_TRUE(engine::testing::Click("BGMain/OffLine(Clone)/BG/OkBtn"));
  // The last step was 10800 s away, or 180 minutes. At 66 gems and 588 gold a minute that is 11880
  // gems and 105840 gold, on top of the gifts. The panel of the 60-second step went unclaimed with
  // its scene.
  EXPECT_EQ(Player().gem, 100 + 180 * 66);
  EXPECT_EQ(Player().glod, 2000 + 180 * 588);
}

TEST_F(RewardsAgainstServerTest, EachDaysSignInIsClaimedOnceThroughThePanel) {
  StartGame();
  const std::int64_t gold = Player().glod;
  ASSERT_TRUE(engine::testing::Click(SignInSlot(1)));
  ASSERT_TRUE(Idle());
  engine::testing::RunFrames(1);
  EXPECT_EQ(Player().loginCount, 1);
  EXPECT_EQ(Player().glod, gold + 300000);
  EXPECT_EQ(server->FindAccount("001", Meid())->loginCount, 1);
  // Clears the first claim's windows, so that the message read next can only come from the second
  // tap.
  CloseWindows();
  ASSERT_TRUE(engine::testing::Click(SignInSlot(1)));
  EXPECT_EQ(engine::testing::ReadText("BGMain/Message(Clone)"), "无法领取!");
  // Still one request: the second tap was refused by the game itself, without asking the server.
  EXPECT_EQ(server->JournalFor("/Qev/RewardWeek").size(), 1u);

  // The next day the server's notice clears today's mark and day 2 can be claimed.
  server->clock().Advance(24 * 3600 * 1000);
  StartGame();
  // TapAwayWindows stops at the offline panel, so StartGame leaves it open. It has to be claimed
  // by its button before the windows under it can be tapped away.
  ASSERT_TRUE(engine::testing::Click("BGMain/OffLine(Clone)/BG/OkBtn")) << "a day away";
  TapAwayWindows();
  // Read after the offline claim, which pays gems too; read earlier, the difference would be more
  // than the 10000 of day 2.
  const std::int64_t gems = Player().gem;
  ASSERT_TRUE(engine::testing::Click(SignInSlot(2)));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Player().loginCount, 2);
  EXPECT_EQ(Player().gem, gems + 10000);
  EXPECT_EQ(server->FindAccount("001", Meid())->loginCount, 2);
}

TEST_F(RewardsAgainstServerTest, AGiftCodeIsGrantedOnceAndRefusedByTheServerWhenTheDeviceForgot) {
  server->AddGiftCode("qevWELCOME", Json::parse(R"([{"itemCode":"0","itemCount":"500"}])"));
  StartGame();
  ASSERT_TRUE(OpenSystemScreen());
  const std::int64_t gems = Player().gem;
  ASSERT_TRUE(Enter(Sys().helpTxt.get(), "qevWELCOME", "HelpRow/helpBtn"));
  ASSERT_TRUE(Idle());
  engine::testing::RunFrames(1);
  EXPECT_EQ(Player().gem, gems + 500);
  // Claimed codes are kept in one string with a comma on both sides of each, so an empty list is a
  // single ",".
  EXPECT_EQ(Player().rawNos, ",qevWELCOME,");
  CloseWindows();
  ASSERT_TRUE(Enter(Sys().helpTxt.get(), "qevWELCOME", "HelpRow/helpBtn"));
  EXPECT_EQ(engine::testing::ReadText("BGMain/Message(Clone)"), "已获取");
  EXPECT_EQ(server->JournalFor("/Qev/GetRawByNo").size(), 1u);
  CloseWindows();

  // Empties the device's own list of claimed codes, so the request gets past the game's check and
  // the refusal has to come from the server. The gems already paid stay in the record.
  StartGame([](state::PlayerEntity& p) { p.rawNos = ","; });
  ASSERT_TRUE(OpenSystemScreen());
  ASSERT_TRUE(Enter(Sys().helpTxt.get(), "qevWELCOME", "HelpRow/helpBtn"));
  ASSERT_TRUE(Idle());
  engine::testing::RunFrames(1);
  EXPECT_TRUE(Shows("该礼包码已领取"));
  EXPECT_EQ(Player().gem, gems + 500);
}

TEST_F(RewardsAgainstServerTest, ARedeemCodeClaimedByAnotherAccountIsRefused) {
  server->AddRedeemCode("ABCDEFGHIJK", Json::parse(R"([{"itemCode":"1","itemCount":"888"}])"));
  StartGame();
  ASSERT_TRUE(OpenSystemScreen());
  const std::int64_t gold = Player().glod;
  ASSERT_TRUE(Enter(Sys().helpTxt.get(), "ABCDEFGHIJK", "HelpRow/helpBtn"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Player().glod, gold + 888);

  // The server keeps running, so it still knows the first account's claim when the second account
  // enters the code.
  UseSecondMachine();
  StartGame();
  ASSERT_TRUE(OpenSystemScreen());
  const std::int64_t other = Player().glod;
  ASSERT_TRUE(Enter(Sys().helpTxt.get(), "ABCDEFGHIJK", "HelpRow/helpBtn"));
  ASSERT_TRUE(Idle());
  engine::testing::RunFrames(1);
  EXPECT_TRUE(Shows("该兑换码已被使用"));
  EXPECT_EQ(Player().glod, other);
}

TEST_F(RewardsAgainstServerTest, AnAcceptedRenameIsStoredAndARefusedOneKeepsTheNameAndTheGems) {
  StartGame();
  const std::string first = Meid();
  ASSERT_TRUE(OpenSystemScreen());
  ASSERT_TRUE(Enter(Sys().unameTxt.get(), "侠客甲", "NameRow/reNameBtn"));
  ASSERT_TRUE(engine::testing::Click("BGMain/Conform(Clone)/BG/OkBtn"));
  ASSERT_TRUE(Idle());
  engine::testing::RunFrames(1);
  EXPECT_TRUE(Shows("昵称修改成功!"));
  EXPECT_EQ(Player().meName, "侠客甲");
  EXPECT_EQ(Player().reNameCount, 0);
  EXPECT_EQ(server->FindAccount("001", first)->name, "侠客甲");

  // Another account asks for the same name and pays for it only if the server agrees.
  UseSecondMachine();
  // With no renames left the change has to be paid in gems, and 60000 is enough for it. A shortage
  // therefore can't be what stops the request, and an unchanged amount shows that the refusal cost
  // nothing.
  StartGame([](state::PlayerEntity& p) {
    p.reNameCount = 0;
    p.gem = 60000;
  });
  const std::int64_t gems = Player().gem;
  ASSERT_GE(gems, 50000);
  const std::string before = Player().meName.value_or("");
  ASSERT_TRUE(OpenSystemScreen());
  ASSERT_TRUE(Enter(Sys().unameTxt.get(), "侠客甲", "NameRow/reNameBtn"));
  ASSERT_TRUE(engine::testing::Click("BGMain/Conform(Clone)/BG/OkBtn"));
  ASSERT_TRUE(Idle());
  engine::testing::RunFrames(1);
  EXPECT_TRUE(Shows("修改昵称失败,请联系管理员处理!"));
  EXPECT_EQ(Player().meName, before);
  EXPECT_EQ(Player().gem, gems);
  EXPECT_EQ(server->FindAccount("001", Meid())->name, before);
}

TEST_F(RewardsAgainstServerTest, TheAutosaveUploadsTheSummaryEvery1200SecondsAndABroadcastLineStartsTheBackup) {
  StartGame([](state::PlayerEntity& p) { p.gem = 4242; });
  const std::int64_t gems = Player().gem;
  server->QueueBroadcast("今晚八点服务器维护");
  // 50 frames make one second: 59950 frames stop a second short of the autosave, and the 100 that
  // follow carry it past 1200 seconds.
  engine::Engine::Get().RunFrames(1199 * 50);
  EXPECT_TRUE(server->JournalFor("/Qev/SaveUser").empty());
  engine::Engine::Get().RunFrames(2 * 50);
  // The upload starts only after the autosave's answer has brought the broadcast line. Waiting for
  // idle calls alone could end before it, so the journal must show the upload as well.
  ASSERT_TRUE(test_support::RunFramesUntil([this] {
    return !server->JournalFor("/Home/FileUpload").empty() && Client().pendingCalls() == 0;
  }));
  engine::testing::RunFrames(1);
  const auto account = server->FindAccount("001", Meid());
  ASSERT_TRUE(account && account->summary);
  EXPECT_NE(account->summary->find(Meid()), std::string::npos);
  EXPECT_EQ(engine::testing::ReadText("MoveMsgPanel/MoveMessage(Clone)/MsgTxt"), "今晚八点服务器维护");
  EXPECT_EQ(engine::testing::ReadText("BGMain/Message(Clone)"), "自动存档成功!");
  ASSERT_TRUE(fs::exists(StoredArchive(Meid())));
  test_support::TempFolder out("jianghu-unpacked");
  // Two layers are opened in turn: the zip with the archive password, then the save inside it with
  // the game's key.
  ASSERT_TRUE(state::ZipHelper::Extract(StoredArchive(Meid()).string(), out.path().string(), kArchivePassword));
  state::PlayerEntity uploaded;
  state::FromJson(*state::SecurityHelper::AESDecrypt(test_support::ReadText(out.path() / "Player.json"),
                                                     shell::kTestKey).text,
                  uploaded);
  EXPECT_EQ(uploaded.meid, Meid());
  EXPECT_EQ(uploaded.gem, gems);
  EXPECT_GT(shell::MainPanel::pd->onSaveTime, 1100) << "the upload restarted the backup lock";
}

TEST_F(RewardsAgainstServerTest, ABackupMadeOnOneMachineRestoresOnAnother) {
  const auto [id, uploaded] = BackupOnFirstMachine();
  StartSecondMachine();
  const std::string mine = Meid();
  // With equal ids the restore would prove nothing.
  ASSERT_NE(mine, id);
  RestoreFrom(id);
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_TRUE(Shows("读档成功 , 即将关闭游戏!"));
  EXPECT_EQ(server->JournalFor("/Qev/UpdateLoadDone").size(), 1u);
  EXPECT_EQ(server->JournalFor("/Qev/UpdateLoadDone")[0].Value("UserID"), mine);
  EXPECT_EQ(server->FindAccount("001", mine)->isRead, 0) << "the report closes the restore switch";
  // Both sides are deciphered first, so the records are compared and not the enciphered bytes.
  EXPECT_EQ(RecordJson(SaveBytes()), RecordJson(uploaded));

  // The next start on this machine plays the restored player.
  state::PlayerEntity record;
  state::FromJson(*state::SecurityHelper::AESDecrypt(uploaded, shell::kTestKey).text, record);
  StartGame();
  EXPECT_EQ(Meid(), id);
  EXPECT_EQ(Player().meName, record.meName);
  EXPECT_EQ(Player().gem, record.gem);
  EXPECT_EQ(Player().glod, record.glod);
}

TEST_F(RewardsAgainstServerTest, AnOldArchiveWhoseEntryIsSlashPlayerJsonRestores) {
  const auto [id, uploaded] = BackupOnFirstMachine();
  StartSecondMachine();
  // The fault renames the entry in the download, while the stored archive stays as it was
  // uploaded. This one name with a leading slash is accepted; the next test expects another
  // absolute path to be refused.
  server->InjectFault("/src/", Fault::ArchiveEntry("/Player.json"));
  RestoreFrom(id);
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_EQ(RecordJson(SaveBytes()), RecordJson(uploaded));
}

TEST_F(RewardsAgainstServerTest, HostileArchivesFromTheFileServerLeaveTheSaveAsItWas) {
  const auto [id, uploaded] = BackupOnFirstMachine();
  StartSecondMachine();
  // Enciphered with the right key, so it deciphers well and is refused only when it is read as a
  // player record.
  const std::string encipheredJunk = state::SecurityHelper::AESEncrypt(R"({"maps":"none"})", shell::kTestKey).text.value_or("");
  // The first four cases spoil the download of the genuine backup; the last four replace the
  // stored file for good. The order matters: after the first upload there is no genuine archive
  // left to spoil.
  struct Case {
    const char* what;
    std::function<void()> arrange;
  } cases[] = {
      {"an entry \"../x\"", [this] { server->InjectFault("/src/", Fault::ArchiveEntry("../x")); }},
      {"an entry \"sub/../../x\"", [this] { server->InjectFault("/src/", Fault::ArchiveEntry("sub/../../x")); }},
      {"an absolute entry", [this] { server->InjectFault("/src/", Fault::ArchiveEntry("/tmp/x")); }},
      {"a truncated download", [this] { server->InjectFault("/src/", Fault::Of(FaultKind::TruncateDownload)); }},
      {"a wrong password",
       [this, id = id, uploaded = uploaded] { UploadAsBackup(id, ArchiveOf("Player.json", uploaded, "another-password-1")); }},
      {"an HTML page", [this, id = id] { UploadAsBackup(id, "<html><body>维护中</body></html>"); }},
      {"a Player.json that is not a save",
       [this, id = id] { UploadAsBackup(id, ArchiveOf("Player.json", "just text", kArchivePassword)); }},
      {"a Player.json that is not a player record",
       [this, id = id, encipheredJunk] { UploadAsBackup(id, ArchiveOf("Player.json", encipheredJunk, kArchivePassword)); }},
  };
  std::string before = SaveBytes();
  const fs::path archive = *PubData::persistDataPath;
  // Leaves out the file at persistDataPath and the log, which a restore may touch. Whatever else
  // appears or changes in the machine's folder counts as a difference.
  const auto outside = [&] {
    auto files = Snapshot(secondMachine_.path());
    files.erase(fs::relative(archive, secondMachine_.path()).string());
    files.erase("jianghu.log");
    return files;
  };
  auto filesBefore = outside();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    RestoreFrom(id);
    EXPECT_FALSE(engine::Application::quitRequested());
    // Comparing inside EXPECT_TRUE keeps the enciphered bytes out of the failure message.
    EXPECT_TRUE(SaveBytes() == before) << "the save changed";
    EXPECT_TRUE(outside() == filesBefore) << "a file was written or left behind";
    EXPECT_FALSE(fs::exists(secondMachine_.path() / "x") || fs::exists(secondMachine_.path() / "001" / "x") ||
                 fs::exists(serverFolder_.path() / "x"));
    EXPECT_TRUE(Shows("读档失败 , 原存档保持不变!") || Shows("读取文档失败 , 请联系管理员!"));
    EXPECT_TRUE(server->JournalFor("/Qev/UpdateLoadDone").empty()) << "no report";
    const auto saves = state::FileUtils::GetInstance().writeCount();
    // A refused restore must not leave saving switched off: one more save has to mean exactly one
    // more write.
    PubData::SavePlayerData();
    EXPECT_EQ(state::FileUtils::GetInstance().writeCount(), saves + 1) << "saving goes on";
    // That save may have changed the file, so the next case is measured against the new state.
    before = SaveBytes();
    filesBefore = outside();
    CloseWindows();
    server->ClearFaults();
  }
}

TEST_F(RewardsAgainstServerTest, AStalledDownloadGivesUpAtItsLimitAndKeepsTheSave) {
  const auto [id, uploaded] = BackupOnFirstMachine();
  StartSecondMachine();
  // Set after StartSecondMachine, because StartGame resets the client's statics. The limit of 400
  // ms runs out well before the 2000 ms stall ends.
  server::NetWorkUtils::downloadTimeout = 400ms;
  server->InjectFault("/src/", Fault::StallDownload(2000ms));
  const std::string before = SaveBytes();
  RestoreFrom(id);
  EXPECT_TRUE(Shows("读取文档失败 , 请联系管理员!"));
  EXPECT_FALSE(Client().busyShown());
  EXPECT_TRUE(SaveBytes() == before);
  EXPECT_FALSE(engine::Application::quitRequested());
}

}  // namespace
}  // namespace integration
