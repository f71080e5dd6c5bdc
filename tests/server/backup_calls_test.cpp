// The upload and restore calls against canned answers: the summary upload and the broadcast line
// that starts a backup, the multipart archive upload and its answers, the archive download with the
// restore, the report that quits whatever becomes of it, and the download's failures.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/testing/testing.h"
#include "server/net_work_utils.h"
#include "state/json_codec.h"
#include "state/zip_helper.h"
#include "support/file_text.h"

#include "server_test_fixture.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::GameObject;
using state::PubData;

// SetUp puts this in the settings and OtherArchive packs its zip with it, so the restore can open
// an archive that this game did not write.
const std::string kPassword = "Zip-Password-18chr";
// Area 001 joined to the account id the tests pass to DownLoadSave. The double slash belongs to
// the expected path, since Paths() is compared with this string as a whole.
const std::string kDownload = "/src//qev3/001/001_12345.zip";

class BackupCallsTest : public ServerTest {
 protected:
  // Leaves each test with a save on disk, an archive path for the player and the backup lock
  // released. A fatal failure in here makes gtest skip the test body, so no test runs on folders
  // or files that could not be set up.
  void SetUp() override {
    ServerTest::SetUp();
    // The current settings are copied and only the password is changed, so the rest of what was
    // applied stays in force.
    platform::Settings s = state::Content::settings();
    s.archivePassword = kPassword;
    state::Content::ApplySettings(s);
    PubData::EBag = PubData::playerEntity->bas.at("ebag");
    ASSERT_TRUE(state::FileUtils::GetInstance().InitDir().done());
    ASSERT_TRUE(state::FileUtils::GetInstance().InitJsonFiles().done());
    // Writes the save that the failed-download test later compares byte for byte.
    PubData::SavePlayerData();
    // The file name is the area and the running player's UserID, the same number the restore
    // report carries. The upload test expects it again as the name of the multipart part.
    archive = (folder_.path() / "001" / "001_240315123045123.zip").string();
    PubData::persistDataPath = archive;
    // True means a backup may start; an upload answered with OK turns it to false.
    PubData::OnSaveFlag = true;
  }

  // The bytes as they lie on disk, still enciphered. Equal results mean an untouched file; to read
  // a field, decipher them with kKey first.
  std::string SaveBytes() const { return test_support::ReadText(state::FileUtils::playerFilePath); }
  // The archive another device uploaded: the save of account 12345.
  std::string OtherArchive() {
    // Packed from a folder of its own, so building the archive leaves the running game's save
    // alone.
    const fs::path other = folder_.path() / "other";
    fs::create_directories(other);
    auto player = state::NewPlayerEntity("001", "12345");
    // A value to recognise the record by: finding 999 after a restore shows that the save came
    // from this archive.
    player->gem = 999;
    test_support::WriteText(other / "Player.json", state::SecurityHelper::AESEncrypt(state::ToJson(player), kKey).text.value_or(""));
    const std::string zip = (folder_.path() / "other.zip").string();
    // EXPECT and not ASSERT, because gtest's fatal macros need a function that returns void.
    EXPECT_TRUE(state::ZipHelper::Compress(other.string(), zip, 9, kPassword));
    return test_support::ReadText(zip);
  }
  // Matches part of a text in whichever window holds it, so a message is found even when other
  // text surrounds it.
  bool Shows(const std::string& text) const {
    const auto texts = WindowTexts();
    return std::any_of(texts.begin(), texts.end(), [&text](const std::string& t) { return t.find(text) != std::string::npos; });
  }
  // Gives an empty string when no message window is open, which is how the cases below express "no
  // toast".
  std::string Toast() const { return engine::testing::ReadText("BGMain/Message(Clone)").value_or(""); }
  // Finishes the calls under way, then gives their windows one more frame before a test reads
  // them. A failed ASSERT in here leaves only Settle; the calling test goes on with a failure
  // recorded.
  void Settle() {
    ASSERT_TRUE(RunUntilIdle());
    engine::testing::RunFrames(1);
  }

  std::string archive;
};

TEST_F(BackupCallsTest, OnlyABroadcastLineOfTwoCharactersOrMoreStartsABackupUpload) {
  // The length that counts is in characters, not bytes: "服" takes three bytes in UTF-8 yet is one
  // character and must start nothing, while "ab" takes two bytes and does start a backup.
  struct Case {
    const char* line;
    bool backup;
  } cases[] = {{"", false}, {"服", false}, {"x", false}, {"全服", true}, {"ab", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    test_support::LoopbackServer server;
    server.Answer("/Qev/SaveUser", 200, Seal(std::string(R"({"isSuccess":true,"movestr":")") + c.line + "\"}"));
    server.Answer("/Home/FileUpload", 200, "OK");
    UseServer(server);
    PubData::AutoSaveData();
    // The answer to the summary is what starts the archive upload, so the wait asks for both: no
    // call pending and no UploadSave in flight.
    ASSERT_TRUE(test_support::RunFramesUntil([&] { return client->pendingCalls() == 0 && !client->InFlight(calls::UploadSave); }));
    Settle();
    const auto got = server.received();
    ASSERT_GE(got.size(), 1u);
    EXPECT_EQ(got[0].path, "/Qev/SaveUser");
    // A body that does not decipher becomes an empty object, so the check for User and Roles fails
    // in place of the parser throwing.
    const auto form = nlohmann::json::parse(state::SecurityHelper::AESDecrypt(got[0].body, kKey).text.value_or("{}"));
    EXPECT_TRUE(form.contains("User") && form.contains("Roles"));
    EXPECT_EQ(got.size(), c.backup ? 2u : 1u);
    GameObject* band = engine::testing::FindPath("MoveMsgPanel");
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->childCount(), c.backup ? 1 : 0) << "the broadcast line";
    if (c.backup) {
      const auto& upload = got[1];
      EXPECT_EQ(upload.path, "/Home/FileUpload");
      // The part is looked up by its field name, which has to equal the file name checked next.
      ASSERT_EQ(upload.files.count("001_240315123045123.zip"), 1u);
      const auto& part = upload.files.find("001_240315123045123.zip")->second;
      EXPECT_EQ(part.filename, "001_240315123045123.zip");
      EXPECT_EQ(part.content_type, "application/octet-stream");
      // Compared inside EXPECT_TRUE so that a mismatch does not print the binary content.
      EXPECT_TRUE(part.content == test_support::ReadText(archive)) << "the archive's bytes";
    }
    // All cases share one scene. Without this the line left by "全服" would still hang in the band
    // and "ab" would count two children where one is expected.
    for (GameObject* w : GameObject::Find("BGMain")->children()) GameObject::Destroy(w);
    for (GameObject* w : band->children()) GameObject::Destroy(w);
    engine::testing::RunFrames(1);
  }
}

TEST_F(BackupCallsTest, OnlyAnExactOkRestartsTheBackupLock) {
  // "ok" and "OK " arrive with status 200 and still do not count as a stored backup: the text is
  // compared exactly, no toast appears and the lock stays released. Only the HTTP error gives its
  // reason to the player.
  struct Case {
    int status;
    const char* answer;
    const char* toast;
    bool locked;
  } cases[] = {
      {200, "OK", "自动存档成功!", true},
      {200, "ok", "", false},
      {200, "OK ", "", false},
      {500, "", "自动存档失败!原因:HTTP error 500", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // The first case ends with the flag at false, so each case has to set it again or the later
    // ones would start out locked.
    PubData::OnSaveFlag = true;
    test_support::LoopbackServer server;
    server.Answer("/Home/FileUpload", c.status, c.answer);
    UseServer(server);
    PubData::AutoSave();
    // A backup runs in the background, without the busy overlay.
    EXPECT_FALSE(client->busyShown());
    Settle();
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(PubData::OnSaveFlag, !c.locked);
    for (GameObject* w : GameObject::Find("BGMain")->children()) GameObject::Destroy(w);
    engine::testing::RunFrames(1);
  }
}

TEST_F(BackupCallsTest, ASecondSaveWhileTheUploadIsOnItsWayUploadsNothing) {
  // The gate holds back the answer, which keeps the first upload in flight while the second save
  // is tried.
  auto gate = loopback.NewGate();
  loopback.AnswerAfter("/Home/FileUpload", gate, 200, "OK");
  PubData::AutoSave();
  // Once the request has reached the server the archive is complete on disk, so the copy read next
  // is the one being sent.
  ASSERT_TRUE(test_support::RunFramesUntil([this] { return loopback.received().size() == 1; }));
  const std::string first = test_support::ReadText(archive);
  // Changes the record, so an archive written again would hold different data from the first.
  PubData::playerEntity->gem = 5;
  PubData::AutoSave();
  EXPECT_TRUE(test_support::ReadText(archive) == first) << "the archive on its way is not rewritten";
  gate->Open();
  Settle();
  EXPECT_EQ(loopback.received().size(), 1u);
}

TEST_F(BackupCallsTest, ARestoreFetchesTheAccountsArchiveReplacesTheSaveReportsAndQuits) {
  loopback.Answer(kDownload, 200, OtherArchive(), "application/zip");
  loopback.Answer("/Qev/UpdateLoadDone", 200, Seal(R"({"isSuccess":true})"));
  client->DownLoadSave(archive, "12345");
  EXPECT_FALSE(client->busyShown()) << "shown from the next frame on";
  // Waits for the quit itself, the last step of download, restore and report.
  ASSERT_TRUE(test_support::RunFramesUntil([] { return engine::Application::quitRequested(); }));
  EXPECT_EQ(Paths(), (std::vector<std::string>{kDownload, "/Qev/UpdateLoadDone"}));
  EXPECT_EQ(loopback.received()[0].method, "GET");
  // Compared as a whole, so the order of the keys counts too. UserID is that of the player who was
  // running, not the restored 12345.
  EXPECT_EQ(RequestText(1), R"({"Area":"001","RVersion":"BuildV1.1Final","UserID":"240315123045123","UserCpuNo":"device","MaxLevel":"0"})")
      << "the report carries the running game's identity";
  EXPECT_TRUE(Shows("读档成功 , 即将关闭游戏!"));
  EXPECT_FALSE(client->busyShown());
  // The downloaded zip is removed once its content has replaced the save.
  EXPECT_FALSE(fs::exists(archive));
  // The restored save is what the next start reads, and the old record never reaches it.
  PubData::SavePlayerData();
  state::PlayerEntity restored;
  state::FromJson(*state::SecurityHelper::AESDecrypt(SaveBytes(), kKey).text, restored);
  EXPECT_EQ(restored.meid, "12345");
  EXPECT_EQ(restored.gem, 999);
}

TEST_F(BackupCallsTest, TheReportQuitsTheGameWhateverBecomesOfIt) {
  struct Case {
    const char* what;
    int status;
    std::string body;
  } cases[] = {
      {"refused", 200, Seal(R"({"isSuccess":false})")},
      {"not deciphered", 200, "garbage"},
      {"an HTTP error", 500, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the quit request of the case before; otherwise the check ahead of the call would
    // already find it set. The client is then built anew for the fresh engine.
    engine::Engine::Reset();
    test_support::LoopbackServer server;
    server.Answer("/Qev/UpdateLoadDone", c.status, c.body);
    UseServer(server);
    client = BuildNetWorkUtils();
    EXPECT_FALSE(engine::Application::quitRequested());
    // Called directly, with no download before it, so the quit can only come from the report.
    client->UpdateLoadDone(PubData::GetPlayerEntity2Dic());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(engine::Application::quitRequested());
  }
  // Nothing listens: the connection is refused.
  engine::Engine::Reset();
  platform::Settings s = state::Content::settings();
  s.serverUrl = "http://127.0.0.1:1";
  state::Content::ApplySettings(s);
  client = BuildNetWorkUtils();
  client->UpdateLoadDone(PubData::GetPlayerEntity2Dic());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(BackupCallsTest, AFailedOrRefusedDownloadLeavesTheSaveAndTheGameRunning) {
  const std::string before = SaveBytes();
  // The 404 ends in the download's own failure text. The other two arrive with status 200 and fail
  // only when the archive is opened: one is no zip, the other is cut to its first 100 bytes and
  // lacks the directory a zip keeps at its end.
  struct Case {
    const char* what;
    int status;
    std::string body;
    const char* text;
  } cases[] = {
      {"no archive for the account", 404, "", "读取文档失败 , 请联系管理员!"},
      {"an HTML page", 200, "<html>maintenance</html>", "读档失败 , 原存档保持不变!"},
      {"a truncated archive", 200, OtherArchive().substr(0, 100), "读档失败 , 原存档保持不变!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::LoopbackServer server;
    server.Answer(kDownload, c.status, c.body);
    UseServer(server);
    client->DownLoadSave(archive, "12345");
    Settle();
    EXPECT_TRUE(Shows(c.text));
    EXPECT_FALSE(client->busyShown());
    EXPECT_TRUE(SaveBytes() == before) << "the save changed";
    // The one request is the download itself; a restore that failed must not be reported as done.
    EXPECT_EQ(server.received().size(), 1u) << "no report";
    EXPECT_FALSE(engine::Application::quitRequested());
    for (GameObject* w : GameObject::Find("BGMain")->children()) GameObject::Destroy(w);
    engine::testing::RunFrames(1);
  }
  // In contrast to a successful restore, after which SavePlayerData no longer writes, a failed one
  // must leave saving switched on. One more write proves it.
  const auto saves = state::FileUtils::GetInstance().writeCount();
  PubData::SavePlayerData();
  EXPECT_EQ(state::FileUtils::GetInstance().writeCount(), saves + 1) << "saving goes on";
}

TEST_F(BackupCallsTest, TheDownloadKeepsTheOverlayUpUntilItEndsAndGivesUpAfterItsLimit) {
  // Shortened so that the limit runs out while the gate still holds the answer.
  NetWorkUtils::downloadTimeout = 300ms;
  auto gate = loopback.NewGate();
  loopback.AnswerAfter(kDownload, gate, 200, "late");
  client->DownLoadSave(archive, "12345");
  client->DownLoadSave(archive, "12345");
  EXPECT_EQ(client->pendingCalls(), 1u) << "a second tap fetches nothing";
  for (int i = 0; i < 3; ++i) {
    engine::testing::RunFrames(1);
    EXPECT_TRUE(client->busyShown()) << "frame " << i;
    // Does what the answer of another call would do. The overlay has to be back at the check in
    // the next frame, as long as the download runs.
    client->HideBusy();
  }
  Settle();
  EXPECT_FALSE(client->busyShown());
  EXPECT_TRUE(Shows("读取文档失败 , 请联系管理员!"));
  EXPECT_TRUE(Logged("DownLoadSave: Timeout"));
  // Lets go of the held answer after the client has already given up on it.
  gate->Open();
}

TEST_F(BackupCallsTest, AnAccountIdThatIsNotAllDigitsFetchesNothing) {
  // The id becomes part of the download path, so it must consist of ASCII digits. The last one
  // looks like a number but is made of full-width digits, which take several bytes each; the empty
  // id is refused as well.
  for (const char* id : {"", "12a45", "../12345", "123/45", "１２３"}) {
    client->DownLoadSave(archive, id);
    EXPECT_EQ(client->pendingCalls(), 0u) << id;
  }
  EXPECT_TRUE(loopback.received().empty());
}

TEST_F(BackupCallsTest, TheLongDownloadLimitIsTheDefault) {
  // Drops the shortened limit another test may have set, so the value read is the built-in one, a
  // full minute.
  NetWorkUtils::ResetStatics();
  EXPECT_EQ(NetWorkUtils::downloadTimeout, 60000ms);
}

}  // namespace
}  // namespace server
