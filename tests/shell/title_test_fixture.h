// The fixture of the start-up scenes' tests: a data folder and settings of their own, the build list
// title -> story -> a main scene holding the start-up components, a loopback server for the calls of
// the main scene, and a captured log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "platform/account_sdk.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/settings.h"
#include "server/net_work_utils.h"
#include "shell/main_scene_start_up.h"
#include "shell/scene_control.h"
#include "shell/story_scene.h"
#include "state/content.h"
#include "state/file_utils.h"
#include "state/pub_data.h"
#include "state/security_helper.h"
#include "state/windows/window_host.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace shell {

// Sets up a private world for each test and offers helpers to open the title, restart, tap through
// the story and read the screen. Most of what it sets is static and would leak into the next test,
// so SetUp and TearDown both clear it. Restart clears only the run's state and leaves the folder,
// settings, clock, log and loopback server as they were. The key below has to serve both the
// settings and Seal, or the client could not read the sealed replies.
inline const std::string kKey = "K3Y9ABCDEF012345";

class StartUpScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAll();
    platform::DataFolder::Set(folder_.path());
    platform::Settings s;
    s.cipherKey = kKey;
    s.serverUrl = loopback.url();
    s.fileServerUrl = loopback.url();
    s.sdkClientId = "client-id";
    s.sdkClientToken = "client-token";
    s.sdkServerUrl = "http://127.0.0.1:1";
    s.adAppId = "ad-app";
    state::Content::ApplySettings(s);
    platform::Clock::SetLocal({2024, 3, 15, 12, 30, 45, 123, 0});
    log_.clear();
    engine::Log::SetSinks({[this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); }});
    InstallScenes();
  }
  void InstallScenes() {
    // Tests name scenes by their place in this list: 0 title, 1 story, 2 main. The main scene's
    // builder makes the window host on the canvas and the PubData service first, since
    // AttachWindows needs both.
    engine::Engine::Get().SetBuildList({{"Start", BuildTitleScene}, {"Story", BuildStoryScene}, {"Main", [this] {
                                          ++mainBuilt;
                                          auto* canvas = engine::GameObject::Create("MainCanvas");
                                          canvas->AddComponent<engine::ui::Canvas>();
                                          state::WindowHost* host = state::BuildWindowHost(canvas);
                                          auto* service = engine::GameObject::Create("PubData")->AddComponent<state::PubData>();
                                          state::AttachWindows(*service, *host);
                                          BuildMainSceneStartUp(canvas);
                                        }}});
  }
  // The log sink captures this fixture, so it is replaced before the fixture goes; otherwise a
  // later log line would be written into a destroyed log_.
  void TearDown() override {
    ResetAll();
    engine::Log::ResetToStderr();
    state::Content::ClearSettings();
    platform::Clock::UseSystem();
    platform::DataFolder::Reset();
  }
  // Static, because it touches no member: mainBuilt and log_ keep their contents over a Restart.
  static void ResetAll() {
    engine::Engine::Reset();
    state::PubData::ResetStatics();
    state::FileUtils::ResetForTests();
    server::NetWorkUtils::ResetStatics();
  }

  // A new run of the program on the same data folder and settings.
  void Restart() {
    ResetAll();
    InstallScenes();
  }

  void OpenTitle() {
    // The frame after the load lets the scene's start-up code run before a test looks at it.
    engine::Engine::Get().LoadScene(0);
    engine::testing::RunFrames(1);
  }

  // A new player reads the story through: a tap on each complete line, until the main scene is up.
  static void ReadTheStory() {
    // An index up to 1 also covers a title that is still loading; its canvas has no DlalogSystem,
    // so the loop just steps frames. The limit of 5000 ends the loop if the main scene never
    // comes, and callers check the scene index or its effects.
    for (int i = 0; i < 5000 && engine::Engine::Get().activeSceneIndex() <= 1; ++i) {
      // Looked up afresh on each turn, as a scene change destroys the objects found before.
      engine::GameObject* canvas = engine::testing::FindPath("Canvas");
      auto* story = canvas ? canvas->GetComponent<DlalogSystem>() : nullptr;
      engine::GameObject* tap = engine::testing::FindPath("Canvas/dpanel/dlalogPanel");
      if (story && story->textFinished && tap && tap->activeInHierarchy()) {
        ASSERT_TRUE(engine::testing::Click(tap));
      } else {
        engine::testing::RunFrames(1);
      }
    }
  }

  static SceneControl* Control() { return SceneControl::pd; }
  // An object that does not exist counts as not shown, the same as one hidden by itself or by a
  // parent.
  static bool Shown(const char* name) {
    auto* o = engine::testing::FindPath(std::string("Canvas/") + name);
    return o && o->activeInHierarchy();
  }
  static std::string Toast() { return engine::testing::ReadText("BGMain/Message(Clone)").value_or("<none>"); }

  // Matches a whole line, not a part of one.
  bool Logged(std::string_view line) const { return std::find(log_.begin(), log_.end(), line) != log_.end(); }

  std::filesystem::path PlayerFile() const { return folder_.path() / "001" / "Player" / "Player.json"; }

  // A failed encryption gives an empty string.
  static std::string Seal(const std::string& text) { return state::SecurityHelper::AESEncrypt(text, kKey).text.value_or(""); }
  std::vector<std::string> Paths() const {
    std::vector<std::string> out;
    for (const auto& r : loopback.received()) out.push_back(r.path);
    return out;
  }

  test_support::TempFolder folder_{"jianghu-shell"};
  test_support::LoopbackServer loopback;
  std::vector<std::string> log_;
  int mainBuilt = 0;
};

}  // namespace shell
