// The game and its local server in one test: the server started in-process on free loopback ports
// with its clock stopped, then the game's settings pointing at it, the real definition resources and
// the real scenes. Each StartGame() is one run of the program on the same data folder, so a second
// call is a returning player.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scenes.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/testing/testing.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "server/net_work_utils.h"
#include "shell/main_panel.h"
#include "shell/main_scene_fixture.h"
#include "state/content.h"
#include "state/data_manager.h"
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

// The resources the fixture writes from data/ are enciphered with this key; game and server share it.
inline const std::string& kKey = shell::kTestKey;
inline constexpr int kZoneMinutes = 8 * 60;
inline constexpr const char* kChatGroup = "123456789";

// Milliseconds of a local time in the server's zone (UTC+8).
inline int64_t LocalMs(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return (localserver::DaysFromCivil({year, month, day}) * 86400 + hour * 3600 + minute * 60 + second -
          kZoneMinutes * 60) *
         1000;
}

// Wednesday 2024-03-06 10:00 on the server.
inline const int64_t kDayOneMs = LocalMs(2024, 3, 6, 10);
inline constexpr int64_t kDayMs = 24 * 3600 * 1000;

using FormEntries = std::vector<std::pair<std::string, std::optional<std::string>>>;

class GameAndServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    // The server first: its ports are known only once it listens.
    localserver::ServerOptions o = localserver::ServerOptions::ForTests(kKey, folder_.path() / "server");
    o.zone = localserver::TimeZone::FixedOffset(kZoneMinutes);
    o.chatGroup = kChatGroup;
    // The game keeps its connections open and sends its next request on one at once; a server
    // that closed each connection after its answer would race that request (an empty reply).
    o.log = [this](const std::string& line) {
      std::lock_guard lock(serverLogMutex_);
      serverLog_.push_back(line);
    };
    server = std::make_unique<localserver::Server>(std::move(o));
    server->clock().Set(kDayOneMs);
    server->Start();

    platform::Settings s;
    s.cipherKey = kKey;
    s.serverUrl = server->apiUrl();
    s.fileServerUrl = server->fileUrl();
    s.sdkClientId = "client-id";
    s.sdkClientToken = "client-token";
    s.sdkServerUrl = "http://127.0.0.1:1";
    state::Content::ApplySettings(s);
    UseGameFolder("player");
    engine::Resources::SetFolder(shell::TestResources().string());
    engine::Log::SetSinks({[this](engine::LogLevel level, std::string_view line) {
      log_.push_back(std::string(engine::LogLevelName(level)) + ": " + std::string(line));
    }});
  }

  void TearDown() override {
    ResetGame();
    server->Stop();
    engine::Log::ResetToStderr();
    platform::Clock::UseSystem();
    state::Content::ClearSettings();
    platform::DataFolder::Reset();
    engine::Resources::Clear();
  }

  static void ResetGame() {
    engine::Engine::Reset();
    state::PubData::ResetStatics();
    state::FileUtils::ResetForTests();
    server::NetWorkUtils::ResetStatics();
    shell::MainPanel::openingError.clear();
  }

  // The game's data folder (one per player of a test) and the local clock its player id comes from.
  void UseGameFolder(const std::string& name, platform::DateTime created = {2024, 3, 6, 10, 0, 0, 0, 0}) {
    platform::DataFolder::Set(folder_.path() / name);
    platform::Clock::SetLocal(created);
  }

  // One start of the program: the save read or created, the build list, the scene at `index`
  // (0 the title, 2 the main scene, which starts the server calls on its first frame).
  void StartGame(int index) {
    ResetGame();
    engine::Random::InitState(7);
    ASSERT_EQ(state::LoadOrCreatePlayer(), "");
    engine::Engine::Get().SetBuildList(app::GameScenes());
    engine::Engine::Get().LoadScene(index);
  }
  // Started at the main scene, run until its start-up calls have ended and their answers are shown.
  void StartAtMainScene(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) {
    StartGame(2);
    server::NetWorkUtils::timeout = timeout;
    ASSERT_TRUE(RunUntilCallsEnd());
  }
  // Frames until the main scene has run its start-up and no call is waiting, then one more so that
  // whatever an answer opened has been drawn once.
  static bool RunUntilCallsEnd() {
    engine::Engine& e = engine::Engine::Get();
    if (!test_support::RunFramesUntil([&e] { return e.activeSceneIndex() == 2; })) return false;
    // The start-up calls go out on the scene's first frame.
    const int64_t opened = e.frameCount();
    const bool ended = test_support::RunFramesUntil([&e, opened] {
      return e.frameCount() > opened + 1 && server::NetWorkUtils::pd && server::NetWorkUtils::pd->pendingCalls() == 0;
    });
    engine::testing::RunFrames(1);
    return ended;
  }

  // What the player played between runs: the change is saved, as the game saves after it.
  static void Played(const std::function<void(state::PlayerEntity&)>& change) {
    change(*state::PubData::playerEntity);
    state::FileUtils::GetInstance().SavePlayerJson();
  }

  static state::PlayerEntity& Player() { return *state::PubData::playerEntity; }
  static std::string PlayerId() { return Player().meid.value_or(""); }
  static std::int64_t Saves() { return state::FileUtils::GetInstance().writeCount(); }
  // The record as the save file holds it now.
  static state::PlayerEntity SavedRecord() {
    const std::filesystem::path file = platform::DataFolder::Get() / "001" / "Player" / "Player.json";
    const state::CipherResult plain = state::SecurityHelper::AESDecrypt(test_support::ReadText(file), kKey);
    state::PlayerEntity saved;
    if (!plain.ok()) {
      ADD_FAILURE() << "the save does not decipher: " << plain.error;
      return saved;
    }
    state::FromJson(*plain.text, saved);
    return saved;
  }

  static std::vector<std::string> Windows() { return engine::testing::WindowsUnder("BGMain"); }
  static bool Shows(const std::string& text) {
    const auto texts = engine::testing::Texts("BGMain");
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  std::vector<std::string> Paths() const {
    std::vector<std::string> out;
    for (const auto& e : server->JournalEntries()) out.push_back(e.path);
    return out;
  }
  // The requests of one account, in arrival order.
  std::vector<localserver::JournalEntry> RequestsOf(const std::string& userId) const {
    std::vector<localserver::JournalEntry> out;
    for (auto& e : server->JournalEntries())
      if (e.Value("UserID") == userId) out.push_back(e);
    return out;
  }
  static std::vector<std::string> PathsOf(const std::vector<localserver::JournalEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.path);
    return out;
  }

  bool Logged(std::string_view part) const {
    return std::any_of(log_.begin(), log_.end(), [part](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  test_support::TempFolder folder_{"jianghu-integration"};
  std::unique_ptr<localserver::Server> server;
  std::vector<std::string> log_;
  std::mutex serverLogMutex_;
  std::vector<std::string> serverLog_;
};

}  // namespace integration
