// The arena in a real window under X against the local server: the arena panel after its season,
// rank and candidates arrived, a match against another player's stored team in its middle, the
// result, the arena board, and the activities with the limit challenges and the ladder. The
// pictures are kept in the test's temporary folder (named in the output) for a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "arena_fixture.h"
#include "engine/ui/canvas.h"
#include "render/window.h"
#include "support/window_shot.h"

namespace arena_online {
namespace {

namespace fs = std::filesystem;

// How many colours a canvas rectangle of the picture shows (sampled every 4 units).
std::size_t Colours(const fs::path& file, float x0, float y0, float x1, float y1) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return 0;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  std::vector<uint32_t> seen;
  const float scale = static_cast<float>(s->w) / engine::ui::Canvas::referenceWidth;
  for (float y = y0; y < y1; y += 4)
    for (float x = x0; x < x1; x += 4) {
      const int px = static_cast<int>((x + engine::ui::Canvas::referenceWidth / 2) * scale);
      const int py = static_cast<int>((engine::ui::Canvas::referenceHeight / 2 - y) * scale);
      if (px < 0 || py < 0 || px >= s->w || py >= s->h) continue;
      const auto* p = static_cast<const uint8_t*>(s->pixels) + py * s->pitch + px * 4;
      const uint32_t c = (p[0] << 16) | (p[1] << 8) | p[2];
      if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
  SDL_FreeSurface(s);
  return seen.size();
}

class ArenaWindow : public ArenaOnline {
 protected:
  void Frames(int n) { ASSERT_TRUE(test_support::DrawFrames(window, n)); }
  fs::path Shot(const std::string& name) {
    window.Draw();
    return test_support::SaveShot(window, "arena_" + name + ".png");
  }
  render::Window window;
};

TEST_F(ArenaWindow, AMatchAgainstAnotherPlayersTeamInTheWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  StartRun("rival", [](state::PlayerEntity& p) { p.roles = Team(30); });
  UploadTeam();
  std::optional<localserver::Account> rival = server->FindAccount("001", PlayerId());
  ASSERT_TRUE(rival.has_value());
  rival->name = "<b>西门吹雪</b>";
  server->PutAccount(*rival);
  BenchTheComputerMadeAccounts();

  StartRun("player", [](state::PlayerEntity& p) {
    p.roles = Team(32);
    p.attackMove = 1;
  });
  PubData::playerEntity->meName = "陆小凤";
  auto why = window.Open("arena window test");
  ASSERT_FALSE(why) << *why;
  OpenArena();
  Frames(2);
  const fs::path hub = Shot("hub");
  EXPECT_GT(Colours(hub, -340, 100, 340, 500), 4u) << "the season, stars and buttons";

  TapMatch();
  ASSERT_TRUE(PubData::isPKAttack);
  Frames(400);
  ASSERT_FALSE(Match().isEndAttack) << "the match ended before the picture";
  const fs::path fight = Shot("fight");
  EXPECT_GT(Colours(fight, -340, -100, -20, 400), 8u) << "the player's fighters";
  EXPECT_GT(Colours(fight, 20, -100, 340, 400), 8u) << "the opponent's fighters";

  ASSERT_TRUE(RunMatchToResult());
  Frames(2);
  Shot("result");
  CloseWindows();
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/PkPanel/PKSuccessPanel/continueBtn"));
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/PkPanel/PKMainPanel/rankBtn"));
  ASSERT_TRUE(Idle());
  Frames(2);
  Shot("board");
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/PkPanel/PKRank/closeBtn"));

  ASSERT_TRUE(engine::testing::Click("MainCanvas/TabBar/coreBtn"));
  Frames(1);
  Shot("activities");
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/CorePanel/ActiPanel/limitBtn"));
  Frames(1);
  Shot("limit");
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/CorePanel/LimitPanel/closeBtn"));
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/CorePanel/ActiPanel/skyBtn"));
  Frames(1);
  Shot("ladder");
}

}  // namespace
}  // namespace arena_online
