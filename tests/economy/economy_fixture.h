// The scene of the economy panels' tests: a saved new player, the window layer, a content-sized
// panel to build a screen into, and the server client pointed at a loopback server.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "server/net_work_utils.h"
#include "state/content.h"
#include "state/data_manager.h"
#include "state/file_utils.h"
#include "state/pub_data.h"
#include "state/security_helper.h"
#include "state/windows/window_host.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace economy {

// Gives each test a fresh world and undoes it afterwards. SetUp clears the static state first,
// then applies folder, settings and clock, creates the player, and last builds the scene and the
// client. The key goes into the settings and is also used by Seal and RequestText, so a test can
// write answers the client can read and can read what the client sent.
inline const std::string kKey = "EC0N0MYK3Y123456";

class EconomyTest : public ::testing::Test {
 protected:
  // The data folder and settings must be in place before CreatePlayer, and the canvas must exist
  // before the window host is built on it.
  void SetUp() override {
    engine::Engine::Reset();
    state::PubData::ResetStatics();
    state::FileUtils::ResetForTests();
    server::NetWorkUtils::ResetStatics();
    platform::DataFolder::Set(folder_.path());
    platform::Settings settings;
    settings.cipherKey = kKey;
    settings.serverUrl = loopback.url();
    settings.fileServerUrl = loopback.url();
    state::Content::ApplySettings(settings);
    platform::Clock::SetLocal({2024, 3, 15, 12, 30, 45, 123, 0});
    state::PubData::area = "001";
    ASSERT_TRUE(state::FileUtils::GetInstance().CreatePlayer().done());
    state::DataManager::GetInstance().showUpLevelWin = nullptr;
    // The sink captures this fixture, so TearDown has to replace it before the fixture is
    // destroyed.
    engine::Log::SetSinks({[this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); }});
    canvas = engine::GameObject::Create("MainCanvas");
    canvas->AddComponent<engine::ui::Canvas>();
    panel = engine::GameObject::Create("Panel", canvas);
    panel->sizeDelta = {720, 1060};
    state::BuildWindowHost(canvas);
    client = server::BuildNetWorkUtils();
  }
  // Runs while folder_ and loopback still exist, as members are destroyed only after it; the
  // statics that refer to them are reset here.
  void TearDown() override {
    engine::Engine::Reset();
    engine::Log::ResetToStderr();
    server::NetWorkUtils::ResetStatics();
    state::Content::ClearSettings();
    platform::Clock::UseSystem();
    platform::DataFolder::Reset();
    state::FileUtils::ResetForTests();
    state::PubData::ResetStatics();
  }

  static state::PlayerEntity& Player() { return *state::PubData::playerEntity; }
  static std::string Toast() { return engine::testing::ReadText("BGMain/Message(Clone)").value_or(""); }
  // A failed encryption gives an empty string and no error.
  static std::string Seal(const std::string& text) { return state::SecurityHelper::AESEncrypt(text, kKey).text.value_or(""); }
  // A body that cannot be decrypted yields a marker text, which then shows up in the message of
  // the failing check.
  std::string RequestText(std::size_t n) const {
    return state::SecurityHelper::AESDecrypt(loopback.received().at(n).body, kKey).text.value_or("<undecipherable>");
  }
  // Wrap the call in an ASSERT, since its result tells whether the pending calls reached zero.
  bool RunUntilIdle() {
    return test_support::RunFramesUntil([this] { return client->pendingCalls() == 0; });
  }

  test_support::TempFolder folder_{"jianghu-economy"};
  test_support::LoopbackServer loopback;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* panel = nullptr;
  server::NetWorkUtils* client = nullptr;
  std::vector<std::string> log_;
};

}  // namespace economy
