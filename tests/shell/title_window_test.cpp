// The title scene in a real window under X: the picture after the play-time result's toast, with the
// loading bar under way.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/testing/testing.h"
#include "render/window.h"

#include "title_test_fixture.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

class TitleWindowTest : public StartUpScenesTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    StartUpScenesTest::SetUp();
  }
};

TEST_F(TitleWindowTest, TitleScreenShowsItsButtonsVersionToastAndProgress) {
  render::Window window;
  auto why = window.Open("江湖");
  ASSERT_FALSE(why) << *why;
  engine::Engine::Get().LoadScene(0);
  auto frame = [&window] {
    ASSERT_TRUE(window.PumpEvents());
    engine::Engine::Get().Step();
    window.Draw();
  };
  for (int i = 0; i < 12; ++i) frame();
  ASSERT_TRUE(engine::testing::Click("Canvas/startBtn"));
  frame();
  frame();
  const fs::path file = fs::path(::testing::TempDir()) / "title_screen.png";
  auto saved = window.SaveScreenshot(file);
  ASSERT_FALSE(saved) << *saved;

  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const float scale = static_cast<float>(shot->w) / 720.0f;
  auto at = [&](float x, float y) {
    const int px = std::clamp(static_cast<int>((x + 360) * scale), 0, shot->w - 1);
    const int py = std::clamp(static_cast<int>((640 - y) * scale), 0, shot->h - 1);
    const auto* p = static_cast<const uint8_t*>(shot->pixels) + py * shot->pitch + px * 4;
    return Rgb{p[0], p[1], p[2]};
  };
  std::set<int> colours;
  for (int y = -640; y < 640; y += 4)
    for (int x = -360; x < 360; x += 4) {
      const Rgb c = at(static_cast<float>(x), static_cast<float>(y));
      colours.insert(c.r << 16 | c.g << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 10u) << "the picture is nearly blank";
  // The logout button's face (left edge, clear of its caption) in the button colour; the start
  // button, pressed once and now disabled, is drawn dimmer.
  const Rgb button = at(-150, -310);
  EXPECT_LT(std::abs(button.r - 27) + std::abs(button.g - 130) + std::abs(button.b - 112), 12);
  const Rgb start = at(-150, -180);
  EXPECT_LT(start.g, button.g - 30);
  // The loading bar is part filled: gold on the left, dark on the right.
  const Rgb left = at(-270, -450), right = at(270, -450);
  EXPECT_GT(left.r, 200);
  EXPECT_LT(right.r, 100);
  SDL_FreeSurface(shot);
  EXPECT_EQ(engine::testing::ReadText("Canvas/processTxt"), "36%");
  EXPECT_EQ(engine::testing::ReadText("BGMain/Message(Clone)"), "code: 500 error Message: 可以进入游戏");
}

}  // namespace
}  // namespace shell
