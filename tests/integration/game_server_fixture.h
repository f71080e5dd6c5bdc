// The game against the local server: the real main scene with its start-up calls and the server
// client, and the local game and file server started in-process on free loopback ports with its
// clock stopped. A "machine" is a data folder: a test can start the game on a second one, as a
// player on another device would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "server/net_work_utils.h"
#include "shell/main_scene.h"
#include "shell/main_scene_fixture.h"
#include "shell/sys_panel.h"
#include "state/file_utils.h"
#include "state/json_codec.h"
#include "state/pub_data.h"
#include "state/security_helper.h"
#include "state/start_up.h"
#include "support/file_text.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "tools/localserver/server.h"

namespace integration {

namespace fs = std::filesystem;
using state::PubData;

inline const std::string kArchivePassword = "Backup-Password-18";

class GameServerTest : public shell::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    localserver::ServerOptions o = localserver::ServerOptions::ForTests(shell::kTestKey, serverFolder_.path());
    o.archivePassword = kArchivePassword;
    o.chatGroup = "123456789";
    o.bannedWords = {"管理员", "GM"};
    o.zone = localserver::TimeZone::FixedOffset(8 * 60);
    o.log = [](const std::string&) {};
    server = std::make_unique<localserver::Server>(std::move(o));
    server->clock().Set(platform::Clock::NowMs());
    server->Start();
    platform::Settings s = state::Content::settings();
    s.serverUrl = server->apiUrl();
    s.fileServerUrl = server->fileUrl();
    s.archivePassword = kArchivePassword;
    state::Content::ApplySettings(s);
  }
  void TearDown() override {
    engine::Engine::Reset();
    server::NetWorkUtils::ResetStatics();
    if (server) server->Stop();
    MainSceneTest::TearDown();
  }

  // Starts the game on the current machine as the program does: the save read or created, then
  // the main scene with its start-up calls, run until the daily notice has been handled. `shape`
  // changes the record first, as an earlier run would have left it.
  void StartGame(const std::function<void(state::PlayerEntity&)>& shape = {}) {
    engine::Engine::Reset();
    PubData::ResetStatics();
    state::FileUtils::ResetForTests();
    server::NetWorkUtils::ResetStatics();
    shell::MainPanel::autoSaveDataHook = &PubData::AutoSaveData;
    shell::MainPanel::clearGGAttrHook = &PubData::ClearGGAttr;
    shell::MainPanel::clearGGAttr1Hook = &PubData::ClearGGAttr1;
    ASSERT_EQ(state::LoadOrCreatePlayer(), "");
    if (shape) {
      const bool first = PubData::isFirst;
      shape(*PubData::playerEntity);
      state::FileUtils::GetInstance().SavePlayerJson();
      PubData::ResetStatics();
      ASSERT_EQ(state::LoadOrCreatePlayer(), "");
      PubData::isFirst = first;
    }
    const std::size_t notices = server->JournalFor("/Qev/NewNotice").size();
    engine::Engine::Get().SetBuildList({{"Main", shell::BuildMainScene}});
    engine::Engine::Get().LoadScene(0);
    engine::Engine::Get().Step();
    ASSERT_TRUE(test_support::RunFramesUntil([this, notices] {
      return server->JournalFor("/Qev/NewNotice").size() > notices && Client().pendingCalls() == 0;
    })) << "the daily notice was not handled";
    engine::testing::RunFrames(1);
    TapAwayWindows();
  }

  // The news and the gift pop-ups cover the screen; the player taps each away, top first, until
  // the screen is clear or the offline panel (which has its own buttons) is on top.
  static void TapAwayWindows() {
    engine::GameObject* layer = engine::GameObject::Find("BGMain");
    for (int i = 0; i < 20; ++i) {
      engine::GameObject* top = nullptr;
      for (engine::GameObject* w : layer->children())
        if (!w->destroyPending()) top = w;
      if (!top || top->name == "OffLine(Clone)") return;
      EXPECT_TRUE(engine::testing::Click(top));
      engine::testing::RunFrames(1);
    }
  }

  // Another device: its own data folder, and a clock a little later so that its new player gets
  // another id.
  void UseSecondMachine() {
    platform::DataFolder::Set(secondMachine_.path());
    platform::Clock::Advance(7000);
  }

  static server::NetWorkUtils& Client() { return *server::NetWorkUtils::pd; }
  bool Idle() { return test_support::RunFramesUntil([] { return Client().pendingCalls() == 0; }); }
  static std::string Meid() { return PubData::playerEntity->meid.value_or(""); }
  static std::vector<std::string> Windows() { return engine::testing::WindowsUnder("BGMain"); }
  static bool Shows(const std::string& text) {
    for (const std::string& t : engine::testing::Texts("BGMain"))
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
  static void CloseWindows() {
    for (engine::GameObject* w : engine::GameObject::Find("BGMain")->children()) engine::GameObject::Destroy(w);
    engine::testing::RunFrames(1);
  }
  static ::testing::AssertionResult OpenSystemScreen() { return engine::testing::Click("sysBtn"); }
  // Types into one of the system screen's fields and taps the button of its row.
  static ::testing::AssertionResult Enter(engine::ui::InputField* field, const std::string& text, const std::string& button) {
    field->SetText(text);
    return engine::testing::Click(std::string("MainCanvas/Content/SysSetPanel/SysPanel/") + button);
  }
  static shell::SysPanel& Sys() { return *shell::SysPanel::pd; }

  // The save file of the current machine, as bytes and as the record it holds.
  static fs::path SaveFile() { return fs::path(state::FileUtils::playerFilePath); }
  static std::string SaveBytes() { return test_support::ReadText(SaveFile()); }
  static std::string RecordJson(const std::string& saveBytes) {
    state::PlayerEntity record;
    state::FromJson(*state::SecurityHelper::AESDecrypt(saveBytes, shell::kTestKey).text, record);
    return state::ToJson(record);
  }
  // The archive the file server keeps for an account of area 001.
  fs::path StoredArchive(const std::string& id) const {
    return serverFolder_.path() / "files" / "qev3" / "001" / ("001_" + id + ".zip");
  }

  test_support::TempFolder serverFolder_{"jianghu-localserver"};
  test_support::TempFolder secondMachine_{"jianghu-machine-b"};
  std::unique_ptr<localserver::Server> server;
};

}  // namespace integration
