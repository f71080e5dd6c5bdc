// The scene of the server client's tests: a new engine and state service, a player record, the window
// layer for notices, the client with its overlay, a loopback server with canned enciphered answers and
// the settings pointing at it, and a captured log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "platform/data_folder.h"
#include "platform/settings.h"
#include "server/net_work_utils.h"
#include "state/content.h"
#include "state/file_utils.h"
#include "state/pub_data.h"
#include "state/records_player.h"
#include "state/security_helper.h"
#include "state/windows/window_host.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace server {

inline const std::string kKey = "K3Y9ABCDEF012345";

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    state::PubData::ResetStatics();
    state::FileUtils::ResetForTests();
    NetWorkUtils::ResetStatics();
    platform::DataFolder::Set(folder_.path());
    platform::Settings settings;
    settings.cipherKey = kKey;
    settings.serverUrl = loopback.url();
    settings.fileServerUrl = loopback.url();
    state::Content::ApplySettings(settings);
    state::PubData::bkfy = kKey;
    state::PubData::area = "001";
    state::PubData::playerEntity = state::NewPlayerEntity("001", "240315123045123");
    state::PubData::playerEntity->meCpuSer = "device";
    state::PubData::playerEntity->glod = 1200;
    state::PubData::playerEntity->gem = 34;
    log_.clear();
    engine::Log::SetSinks({[this](engine::LogLevel level, std::string_view line) {
      log_.push_back(std::string(engine::LogLevelName(level)) + ": " + std::string(line));
    }});
    auto* canvas = engine::GameObject::Create("MainCanvas");
    canvas->AddComponent<engine::ui::Canvas>();
    state::BuildWindowHost(canvas);
    client = BuildNetWorkUtils();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Log::ResetToStderr();
    NetWorkUtils::ResetStatics();
    state::Content::ClearSettings();
    state::FileUtils::ResetForTests();
    state::PubData::ResetStatics();
    platform::DataFolder::Reset();
  }

  // Points the client at another loopback server (a table row's own canned answers).
  static void UseServer(const test_support::LoopbackServer& server) {
    platform::Settings s = state::Content::settings();
    s.serverUrl = server.url();
    s.fileServerUrl = server.url();
    state::Content::ApplySettings(s);
  }

  // An answer body as the server sends it: the text enciphered with the key.
  static std::string Seal(const std::string& text) {
    return state::SecurityHelper::AESEncrypt(text, kKey).text.value_or("");
  }
  // The deciphered request body of the n-th request the server received.
  std::string RequestText(std::size_t n) const {
    return state::SecurityHelper::AESDecrypt(loopback.received().at(n).body, kKey).text.value_or("<undecipherable>");
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> out;
    for (const auto& r : loopback.received()) out.push_back(r.path);
    return out;
  }

  bool RunUntilIdle() {
    return test_support::RunFramesUntil([this] { return client->pendingCalls() == 0; });
  }

  bool Logged(std::string_view part) const {
    return std::any_of(log_.begin(), log_.end(), [part](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  static std::vector<std::string> Windows() { return engine::testing::WindowsUnder("BGMain"); }
  static std::vector<std::string> WindowTexts() { return engine::testing::Texts("BGMain"); }

  test_support::TempFolder folder_{"jianghu-server"};
  test_support::LoopbackServer loopback;
  NetWorkUtils* client = nullptr;
  std::vector<std::string> log_;
};

}  // namespace server
