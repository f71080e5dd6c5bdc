// A map battle played with taps in the real window: the map tab, a map node, the battle to its end,
// the result panel and its continue button, which starts the next battle of the same map. The map
// screen and the result panel are photographed (the pictures are left in the test's temporary
// folder for a look).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "battle/main_attack.h"
#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "main_scene_fixture.h"
#include "render/window.h"
#include "support/window_shot.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using battle::MainAttack;
using state::PubData;

state::RolePtr Hero(const char* no, int level) {
  state::RolePtr hero = TestHero(no, level);
  hero->mrType = no[8] - '0';
  state::DataManager::GetInstance().GetRoleDataByLevel(*hero);
  return hero;
}

// Distinct colours in a canvas rectangle, sampled every 4 units: a blank area has one or two.
std::size_t Colours(const fs::path& file, float x0, float y0, float x1, float y1) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return 0;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  std::vector<std::uint32_t> seen;
  const float scale = static_cast<float>(s->w) / engine::ui::Canvas::referenceWidth;
  for (float y = y0; y < y1; y += 4)
    for (float x = x0; x < x1; x += 4) {
      const int px = static_cast<int>((x + engine::ui::Canvas::referenceWidth / 2) * scale);
      const int py = static_cast<int>((engine::ui::Canvas::referenceHeight / 2 - y) * scale);
      if (px < 0 || py < 0 || px >= s->w || py >= s->h) continue;
      const auto* p = static_cast<const std::uint8_t*>(s->pixels) + py * s->pitch + px * 4;
      const std::uint32_t c = (p[0] << 16) | (p[1] << 8) | p[2];
      if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
  SDL_FreeSurface(s);
  return seen.size();
}

class MapBattleWindowTest : public MainSceneTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    MainSceneTest::SetUp();
  }
  // One frame as the game runs it: events, the step, the picture.
  void Frame() {
    ASSERT_TRUE(window_.PumpEvents());
    engine::Engine::Get().Step();
    window_.Draw();
  }
  fs::path Shot(const std::string& name) { return test_support::SaveShot(window_, name); }
  render::Window window_;
};

TEST_F(MapBattleWindowTest, AMapTapTheBattleTheResultAndContinue) {
  Open([](state::PlayerEntity& p) {
    p.roles = {Hero("Player001", 5), Hero("Player002", 5), Hero("Player003", 5), Hero("Player004", 5)};
    p.maps = {1, 2, 3, 4, 5, 6};
    p.actiWSkills = {"SKILL002"};
  });
  auto why = window_.Open("map battle window test");
  ASSERT_FALSE(why) << *why;
  ASSERT_TRUE(engine::testing::Click("mapBtn"));
  Frame();
  const fs::path maps = Shot("map_screen.png");
  EXPECT_GT(Colours(maps, -340, -300, 340, 300), 8u) << "the map nodes are drawn";

  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/MapPanel/p1/Map1"));
  int frames = 0;
  while (!(MainAttack::pd && MainAttack::pd->isAttackEnd) && frames < 50 * 300) {
    Frame();
    ++frames;
  }
  ASSERT_TRUE(MainAttack::pd->isAttackEnd) << "no result after " << frames << " frames";
  ASSERT_TRUE(PubData::currPlayerSuccess);
  Frame();
  EXPECT_TRUE(engine::testing::WindowsUnder("BGMain").empty()) << "nothing covers the result";
  const fs::path result = Shot("battle_result.png");
  EXPECT_GT(Colours(result, -340, -300, 340, 300), 8u) << "the rows are drawn";
  EXPECT_NE(engine::testing::ReadText("MainCanvas/Content/SuccessPanel/Rewards/glodTxt"), "0");

  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/SuccessPanel/ContinueBtn"));
  Frame();
  EXPECT_FALSE(PubData::pd->successPanel->activeSelf());
  EXPECT_TRUE(PubData::pd->attackPanel->activeSelf());
  EXPECT_EQ(MainAttack::pd->currIndexBo, 1);
  EXPECT_EQ(PubData::currMapID, 1);
}

}  // namespace
}  // namespace shell
