// A map battle in the main scene, launched as a map node launches it (leave a running battle, close a
// pending result, write the set-up, show the battle panel) and run through the frame loop to its end:
// a team that wins and a team that loses. The window test photographs a battle in the middle of a
// wave, with the map tab open behind it.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "battle/attack_manager.h"
#include "battle/main_attack.h"
#include "battle/player_script.h"
#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "main_scene_fixture.h"
#include "render/window.h"
#include "support/picture.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using test_support::Picture;
using battle::MainAttack;
using state::PubData;

// A hero as recruiting makes one, with the level values of its class and learnt skills.
state::RolePtr FightingHero(const char* no, int level, std::vector<std::string> skills) {
  state::RolePtr hero = TestHero(no, level);
  hero->mrType = no[8] - '0';
  state::DataManager::GetInstance().GetRoleDataByLevel(*hero);
  hero->skillstr = std::move(skills);
  return hero;
}

void FourHeroes(state::PlayerEntity& p, int level) {
  p.roles = {FightingHero("Player001", level, {"SKILL002_1"}), FightingHero("Player002", level, {"SKILL003_1"}),
             FightingHero("Player003", level, {"SKILL006_1"}), FightingHero("Player004", level, {"SKILL010_1"})};
}

// What a map node does when it is tapped, for a map of the first area.
void LaunchMapBattle(std::vector<int32_t> levels) {
  if (PubData::isAttacking && battle::AttackManager::pd) battle::AttackManager::pd->ExitAttack();
  if (PubData::isAttackSuccess) {
    PubData::pd->successPanel->SetActive(false);
    PubData::isAttackSuccess = false;
  }
  PubData::attackType = 1;
  PubData::currAttackEnemys = std::vector<std::string>{"Enemy001", "Enemy002", "Enemy003"};
  PubData::currAttackEnemyLevel = levels;
  PubData::boCount = 2;
  PubData::boEnemys = 3;
  PubData::boEnemyType = 0;
  PubData::attackBG = "map_bg_01";
  PubData::currMapID = 1;
  PubData::currMaxEnemyLevel = levels.back();
  PubData::OpenAttackPanel();
}

class MainSceneBattleTest : public MainSceneTest {
 protected:
  // Frames until the battle has ended (the result panel shown), at most ten minutes of game time.
  int64_t RunToTheEnd() {
    int64_t frames = 0;
    while (!(MainAttack::pd && MainAttack::pd->isAttackEnd) && frames < 50 * 600) {
      engine::Engine::Get().Step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(MainSceneBattleTest, AMapBattleLaunchedFromTheMapTabRunsToItsResult) {
  struct Case {
    const char* name;
    int heroLevel;
    std::vector<int32_t> enemyLevels;
    bool won;
  } cases[] = {
      {"strong heroes win", 30, {1, 2, 3}, true},
      {"weak heroes lose", 1, {60}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Open([&](state::PlayerEntity& p) { FourHeroes(p, c.heroLevel); });
    int results = 0;
    MainAttack::attackSuccessHook = [&] { ++results; };
    ASSERT_TRUE(engine::testing::Click("mapBtn"));
    LaunchMapBattle(c.enemyLevels);
    ASSERT_TRUE(PubData::pd->attackPanel->activeSelf());
    EXPECT_TRUE(PubData::isAttacking);
    engine::Engine::Get().Step();
    ASSERT_TRUE(MainAttack::pd);
    EXPECT_EQ(MainAttack::pd->playScs.size(), 4u);
    EXPECT_EQ(MainAttack::pd->eneScs.size(), 3u);
    EXPECT_EQ(engine::testing::ReadText("boTxt"), "1 / 2");

    const int64_t frames = RunToTheEnd();
    ASSERT_TRUE(MainAttack::pd->isAttackEnd) << "no result after " << frames << " frames";
    EXPECT_EQ(PubData::currPlayerSuccess, c.won);
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(PubData::pd->attackPanel->activeSelf());
    EXPECT_TRUE(PubData::pd->successPanel->activeSelf());
    EXPECT_EQ(MainAttack::pd->currIndexBo, c.won ? 2 : 1);
    EXPECT_FALSE(Logged("error: ")) << "an error was logged";
    MainAttack::attackSuccessHook = nullptr;
  }
}

TEST_F(MainSceneBattleTest, ALaunchWhileABattleRunsStartsTheNewBattleFromItsFirstWave) {
  Open([](state::PlayerEntity& p) { FourHeroes(p, 30); });
  ASSERT_TRUE(engine::testing::Click("mapBtn"));
  LaunchMapBattle({1, 2, 3});
  engine::Engine::Get().RunFrames(200);
  LaunchMapBattle({1, 2, 3});
  engine::Engine::Get().Step();
  EXPECT_EQ(MainAttack::pd->currIndexBo, 1);
  EXPECT_EQ(MainAttack::pd->playScs.size(), 4u);
  // One team of figures: the old wave's were destroyed.
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Finish").size() >= 7, true);
  size_t heroes = 0;
  for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("Finish"))
    if (o->GetComponent<battle::PlayerScript>()) ++heroes;
  EXPECT_EQ(heroes, 4u);
}

TEST_F(MainSceneBattleTest, TheWindowShowsTheFightersInTheMiddleOfAWave) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Open([](state::PlayerEntity& p) { FourHeroes(p, 12); });
  render::Window window;
  auto why = window.Open("main scene battle test");
  ASSERT_FALSE(why) << *why;
  ASSERT_TRUE(engine::testing::Click("mapBtn"));
  LaunchMapBattle({8, 9, 10});
  // Into the fight: gauges have filled and blows have fallen, but nobody has won yet.
  for (int i = 0; i < 150; ++i) {
    ASSERT_TRUE(window.PumpEvents());
    engine::Engine::Get().Step();
    window.Draw();
  }
  ASSERT_FALSE(MainAttack::pd->isEndAttack) << "the wave ended before the picture";
  const fs::path file = fs::path(::testing::TempDir()) / "main_scene_battle.png";
  auto saved = window.SaveScreenshot(file);
  ASSERT_FALSE(saved) << *saved;
  std::cout << "screenshot: " << file.string() << "\n";
  Picture shot(file);
  ASSERT_TRUE(shot.ok()) << IMG_GetError();
  // The hero side (left) and the enemy side (right) of the field both show figures and bars.
  EXPECT_GT(shot.Colours(-340, -300, -20, 300), 8u) << "no heroes drawn";
  EXPECT_GT(shot.Colours(20, -300, 340, 300), 8u) << "no enemies drawn";
}

}  // namespace
}  // namespace shell
