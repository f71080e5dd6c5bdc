// The scene of the reward and system-screen tests: the real main screen, the server client pointed
// at a loopback server with canned answers, and the settings the backup and the chat link need.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/testing.h"
#include "main_scene_fixture.h"
#include "platform/activity_bridge.h"
#include "platform/clipboard.h"
#include "server/net_work_utils.h"
#include "shell/sys_panel.h"
#include "support/loopback_server.h"

namespace shell {

// Lets a test open the system tab on the main screen, tap and type in it, and see which requests
// reached the loopback server. SetUp applies the settings before any scene is opened; OpenSys then
// builds the scene and the client and taps the tab. The helpers work on SysPanel::pd and the
// `client` pointer, so they need OpenSys first. Form and Seal are the two directions of one
// encryption with kTestKey.
inline constexpr const char* kSys = "MainCanvas/Content/SysSetPanel/SysPanel/";

class RewardsSceneTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    platform::Settings s = state::Content::settings();
    s.serverUrl = loopback.url();
    s.fileServerUrl = loopback.url();
    s.archivePassword = "Zip-Password-18chr";
    s.chatGroupNumber = "123456789";
    s.chatGroupKey = "K3yK3yK3yK3yK3yK3yK3yK3yK3yK3y12";
    // The join link is this prefix directly followed by chatGroupKey.
    s.chatJoinLinkPrefix = "chat://join?key=";
    state::Content::ApplySettings(s);
    MainPanel::autoSaveDataHook = &state::PubData::AutoSaveData;
    platform::Clipboard::UseMemory();
    platform::ActivityBridge::Reset();
  }
  // Tests install openers and clipboard backends that may capture their locals, so both are
  // replaced before the next test can call them.
  void TearDown() override {
    platform::ActivityBridge::Reset();
    platform::Clipboard::UseMemory();
    server::NetWorkUtils::ResetStatics();
    MainSceneTest::TearDown();
  }

  // Opens the main scene on a save shaped by `shape`, with the server client, and the system tab.
  void OpenSys(const std::function<void(state::PlayerEntity&)>& shape = {}) {
    Open(shape);
    client = server::BuildNetWorkUtils();
    RunFrames(1);
    ASSERT_TRUE(engine::testing::Click("sysBtn"));
    ASSERT_NE(SysPanel::pd, nullptr);
  }
  static void RunFrames(int n) { engine::Engine::Get().RunFrames(n); }
  static SysPanel& Sys() { return *SysPanel::pd; }
  static std::string Field(const char* path) { return engine::testing::ReadText(std::string(kSys) + path).value_or("<none>"); }
  static std::string Toast() { return engine::testing::ReadText("BGMain/Message(Clone)").value_or(""); }
  static std::vector<std::string> Windows() { return engine::testing::WindowsUnder("BGMain"); }
  static bool Shows(const std::string& text) {
    for (const std::string& t : engine::testing::Texts("BGMain"))
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
  // Toasts, notices and confirms all hang under BGMain, so leftovers would show up in the next
  // Windows() or Toast().
  static void CloseWindows() {
    for (engine::GameObject* w : engine::GameObject::Find("BGMain")->children()) engine::GameObject::Destroy(w);
    RunFrames(1);
  }
  // Types into a field of the screen, then taps a button of it.
  static ::testing::AssertionResult TypeAndTap(const char* field, const std::string& text, const char* button) {
    SysPanel& sys = Sys();
    // Compares contents, not pointers; a name other than the first two selects loadTxt.
    engine::ui::InputField* f = field == std::string("unameTxt") ? sys.unameTxt.get()
                                : field == std::string("helpTxt") ? sys.helpTxt.get()
                                                                   : sys.loadTxt.get();
    f->SetText(text);
    return engine::testing::Click(std::string(kSys) + button);
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> out;
    for (const auto& r : loopback.received()) out.push_back(r.path);
    return out;
  }
  // Throws when fewer than n + 1 requests arrived; a body that can't be decrypted gives an empty
  // object.
  nlohmann::json Form(std::size_t n) const {
    return nlohmann::json::parse(
        state::SecurityHelper::AESDecrypt(loopback.received().at(n).body, kTestKey).text.value_or("{}"));
  }
  bool Idle() { return test_support::RunFramesUntil([this] { return client->pendingCalls() == 0; }); }
  static std::string Seal(const std::string& text) {
    return state::SecurityHelper::AESEncrypt(text, kTestKey).text.value_or("");
  }

  test_support::LoopbackServer loopback;
  // Null until OpenSys runs, and not deleted here.
  server::NetWorkUtils* client = nullptr;
};

}  // namespace shell
