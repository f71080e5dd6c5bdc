// The arena's integration scene: the local server in-process on free loopback ports (days counted
// in UTC+8, its clock stopped where the test wants it), and runs of the real main scene for players
// whose saves live in data folders of their own, so that one player uploads a team and another
// fights it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/main_attack.h"
#include "battle/pk_attack.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/testing/testing.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/settings.h"
#include "server/calls.h"
#include "server/net_work_utils.h"
#include "shell/main_scene.h"
#include "shell/main_scene_fixture.h"
#include "state/content.h"
#include "state/data_manager.h"
#include "state/file_utils.h"
#include "state/pub_data.h"
#include "state/start_up.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "tools/localserver/bots.h"
#include "tools/localserver/server.h"

namespace arena_online {

using state::PubData;

inline constexpr int kZoneMinutes = 8 * 60;

// Milliseconds of a local date and time in UTC+8, the zone of the server and of the client's clock.
inline int64_t LocalMs(int year, int month, int day, int hour = 10) {
  return (localserver::DaysFromCivil({year, month, day}) * 86400 + hour * 3600 - kZoneMinutes * 60) * 1000;
}

// Heroes as recruiting and levelling leave them: the class table's level row and the total.
inline std::vector<state::RolePtr> Team(std::int32_t level, int n = 4) {
  const char* numbers[] = {"Player001", "Player002", "Player003", "Player004"};
  const char* names[] = {"战士", "射手", "法师", "辅助"};
  std::vector<state::RolePtr> team;
  state::DataManager& dm = state::DataManager::GetInstance();
  auto window = std::move(dm.showUpLevelWin);
  dm.showUpLevelWin = nullptr;
  for (int i = 0; i < n; ++i) {
    auto hero = std::make_shared<state::MeRoleEntity>();
    hero->mrNO = numbers[i];
    hero->mrName = names[i];
    hero->mrType = i + 1;
    hero->mrLevel = level;
    hero->ps = state::Content::ROLE_INIT_PS;
    hero->mrDiyCount = state::RoleDiyAttr{};
    dm.GetRoleDataByLevel(*hero);
    PubData::InstRoleSkills(*hero);
    PubData::CalcRoleAttrs(*hero);
    team.push_back(hero);
  }
  dm.showUpLevelWin = std::move(window);
  return team;
}

class ArenaOnline : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    localserver::ServerOptions o = localserver::ServerOptions::ForTests(shell::kTestKey, folder.path() / "server");
    o.zone = localserver::TimeZone::FixedOffset(kZoneMinutes);
    o.log = [](const std::string&) {};
    server = std::make_unique<localserver::Server>(std::move(o));
    server->clock().Set(LocalMs(2024, 3, 6));
    server->Start();
    platform::Settings settings;
    settings.cipherKey = shell::kTestKey;
    settings.serverUrl = server->apiUrl();
    settings.fileServerUrl = server->fileUrl();
    state::Content::ApplySettings(settings);
    engine::Log::SetSinks({[this](engine::LogLevel level, std::string_view line) {
      log.push_back(std::string(engine::LogLevelName(level)) + ": " + std::string(line));
    }});
  }
  void TearDown() override {
    ResetGame();
    state::Content::ClearSettings();
    platform::DataFolder::Reset();
    platform::Clock::UseSystem();
    engine::Resources::Clear();
    engine::Log::ResetToStderr();
    if (server) server->Stop();
  }

  static void ResetGame() {
    engine::Engine::Reset();
    PubData::ResetStatics();
    state::FileUtils::ResetForTests();
    server::NetWorkUtils::ResetStatics();
    battle::MainAttack::attackSuccessHook = nullptr;
  }

  // One run of the game on the day the server's clock shows: the save in `dir` read (or made, then
  // shaped by `shape` as an earlier run would have left it), the main scene opened and its start-up
  // calls answered, the windows they opened closed.
  void StartRun(const std::string& player, const std::function<void(state::PlayerEntity&)>& shape = {}) {
    ResetGame();
    const std::filesystem::path dir = folder.path() / player;
    const bool exists = std::filesystem::exists(dir);
    platform::DataFolder::Set(dir);
    // Player ids are made from the local clock: a different moment for each player.
    const int64_t now = server->clock().NowMs() + static_cast<int64_t>(player.size()) * 1000 + player.back();
    platform::Clock::Set(now);
    engine::Random::InitState(static_cast<std::uint32_t>(now % 100000));
    engine::Resources::SetFolder(shell::TestResources().string());
    state::DataManager::GetInstance().showUpLevelWin = nullptr;
    ASSERT_EQ(state::LoadOrCreatePlayer(), "");
    if (!exists && shape) {
      shape(*PubData::playerEntity);
      state::FileUtils::GetInstance().SavePlayerJson();
    }
    engine::Engine::Get().SetBuildList({{"Main", shell::BuildMainScene}});
    engine::Engine::Get().LoadScene(0);
    engine::Engine::Get().Step();
    ASSERT_TRUE(Idle());
    CloseWindows();
  }

  static bool Idle() {
    return test_support::RunFramesUntil([] {
      return server::NetWorkUtils::pd && server::NetWorkUtils::pd->pendingCalls() == 0;
    });
  }
  static std::vector<std::string> WindowTexts() {
    engine::testing::RunFrames(1);
    return engine::testing::Texts("MainCanvas/BGMain");
  }
  static bool Shows(const std::string& text) {
    const std::vector<std::string> texts = WindowTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  static void CloseWindows() {
    for (const std::string& name : engine::testing::WindowsUnder("BGMain")) PubData::OnFadeComplete(name);
    engine::testing::RunFrames(1);
  }
  static std::string Text(const std::string& path) { return engine::testing::ReadText(path).value_or("<none>"); }

  // The player's summary and first four heroes' sheets sent as the autosave sends them.
  static void UploadTeam() {
    server::NetWorkUtils::pd->Send(server::calls::UploadRoles, PubData::GetPlayerMess2Dic(),
                                   [](const server::AnswerObject&) {});
    ASSERT_TRUE(Idle());
  }
  // The computer-made accounts keep their names but lose their teams, so the only candidate with a
  // team is the one the test made.
  void BenchTheComputerMadeAccounts() {
    for (const localserver::Account& bot : localserver::ComputerMadeAccounts(0)) {
      std::optional<localserver::Account> a = server->FindAccount(bot.key.area, bot.key.userId);
      ASSERT_TRUE(a.has_value());
      a->sheets.clear();
      server->PutAccount(*a);
    }
  }
  std::optional<localserver::Account> Account() const {
    return server->FindAccount("001", PubData::playerEntity->meid.value_or(""));
  }
  std::size_t Calls(const std::string& path) const { return server->JournalFor(path).size(); }

  // The arena tab, then the match button; the opponent's team is fetched.
  void OpenArena() {
    ASSERT_TRUE(engine::testing::Click("MainCanvas/TabBar/pkBtn"));
    ASSERT_TRUE(Idle());
  }
  void TapMatch() {
    ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/PkPanel/PKMainPanel/PKManager/matchBtn"));
    ASSERT_TRUE(Idle());
  }
  static battle::PKAttack& Match() { return *battle::PKAttack::pd; }
  // Frames until the arena result shows (the match lasts at most 180 seconds and its pause 2).
  static bool RunMatchToResult() {
    for (int f = 0; f < 50 * 200; ++f) {
      engine::Engine::Get().Step();
      if (battle::PKAttack::pd && battle::PKAttack::pd->isAttackEnd) return Idle();
    }
    return false;
  }

  test_support::TempFolder folder{"jianghu-arena-online"};
  std::unique_ptr<localserver::Server> server;
  std::vector<std::string> log;
};

}  // namespace arena_online
