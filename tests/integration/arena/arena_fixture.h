// The arena's integration scene on the game-and-server fixture: players whose saves live in data
// folders of their own, so that one uploads a team and another fights it, and the steps of the
// arena tab (the arena panel, the match button, a match run to its result).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/pk_attack.h"
#include "integration/game_and_server_fixture.h"
#include "server/calls.h"
#include "state/content.h"
#include "tools/localserver/bots.h"

namespace arena_online {

using integration::LocalMs;
using state::PubData;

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

class ArenaOnline : public integration::GameAndServerTest {
 protected:
  // One run of the game for `player` on the day the server's clock shows: the main scene after its
  // start-up calls, the windows they opened closed. A new player first plays `shape` (its team).
  void StartRun(const std::string& player, const std::function<void(state::PlayerEntity&)>& shape = {}) {
    const bool exists = std::filesystem::exists(folder_.path() / player);
    // Player ids come from the local clock: a moment of its own for each player.
    const int minute = static_cast<int>(std::hash<std::string>{}(player) % 60);
    UseGameFolder(player, {2024, 3, 6, 9, minute, 0, 0, 0});
    StartAtMainScene();
    if (!exists && shape) Played(shape);
    CloseWindows();
  }

  static bool Idle() {
    return test_support::RunFramesUntil([] {
      return server::NetWorkUtils::pd && server::NetWorkUtils::pd->pendingCalls() == 0;
    });
  }
  // The windows' texts once they have drawn a frame.
  static bool ShowsAfterAFrame(const std::string& text) {
    engine::testing::RunFrames(1);
    return Shows(text);
  }
  static void CloseWindows() {
    for (const std::string& name : Windows()) PubData::OnFadeComplete(name);
    engine::testing::RunFrames(1);
  }
  static std::string Text(const std::string& path) { return engine::testing::ReadText(path).value_or("<none>"); }

  // The player's summary and first four heroes' sheets sent as the autosave sends them.
  static void UploadTeam() {
    server::NetWorkUtils::pd->UploadRoles(PubData::GetPlayerMess2Dic());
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
  std::optional<localserver::Account> Account() const { return server->FindAccount("001", PlayerId()); }
  std::size_t Calls(const std::string& path) const { return server->JournalFor(path).size(); }

  // The arena tab: the season, the rank and the candidates arrive.
  void OpenArena() {
    ASSERT_TRUE(engine::testing::Click("MainCanvas/TabBar/pkBtn"));
    ASSERT_TRUE(Idle());
  }
  // The match button: the opponent's team is fetched (and the match starts when it may).
  void TapMatch() {
    ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/PkPanel/PKMainPanel/PKManager/matchBtn"));
    ASSERT_TRUE(Idle());
  }
  static battle::PKAttack& Match() { return *battle::PKAttack::pd; }
  // Frames until the arena result shows (a match lasts at most 180 seconds and its pause 2), then
  // until the counters' upload has been answered.
  static bool RunMatchToResult() {
    for (int f = 0; f < 50 * 200; ++f) {
      engine::Engine::Get().Step();
      if (battle::PKAttack::pd && battle::PKAttack::pd->isAttackEnd) return Idle();
    }
    return false;
  }
};

}  // namespace arena_online
