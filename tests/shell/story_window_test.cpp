// The story and a guidance step in a real window under X: the informant's line half typed with his
// portrait, and the main screen dimmed everywhere but the hero tab the guidance points at.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "engine/testing/testing.h"
#include "render/window.h"
#include "shell/guide_managers.h"
#include "shell/story_scene.h"

#include "main_scene_fixture.h"
#include "support/window_shot.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// Judges real screenshots by sampling their pixels: a test builds a scene, opens a window, draws
// some frames and saves a picture, which Shot loads back. Shot turns canvas positions into pixels
// and returns Rgb values. The tests then count colours in a rectangle, or compare brightness
// between two points or two shots. Without a DISPLAY the tests are skipped.
struct Rgb {
  int r = 0, g = 0, b = 0;
  int sum() const { return r + g + b; }
};

// A screenshot's pixels, addressed in canvas units.
class Shot {
 public:
  // A failed load leaves surface_ null, so ok() must be asserted before At or Colours. RGBA32
  // fixes the byte order as red, green, blue, alpha on any machine, which At relies on.
  explicit Shot(const fs::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Shot() { SDL_FreeSurface(surface_); }
  // A copy would free the same surface twice.
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  bool ok() const { return surface_ != nullptr; }
  Rgb At(float x, float y) const {
    // The canvas is 720 wide with its origin in the centre and y upwards. In a 360 pixel wide shot
    // the scale is 0.5, so (0, 500) becomes pixel (180, 70).
    const float scale = static_cast<float>(surface_->w) / 720.0f;
    const int px = std::clamp(static_cast<int>((x + 360) * scale), 0, surface_->w - 1);
    const int py = std::clamp(static_cast<int>((640 - y) * scale), 0, surface_->h - 1);
    // Rows are pitch bytes apart, which may be more than four times the width.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + py * surface_->pitch + px * 4;
    return {p[0], p[1], p[2]};
  }
  // Samples every fourth unit, upper bounds excluded; a flat area gives 1.
  size_t Colours(float x0, float y0, float x1, float y1) const {
    std::set<int> seen;
    for (float y = y0; y < y1; y += 4)
      for (float x = x0; x < x1; x += 4) {
        const Rgb c = At(x, y);
        seen.insert(c.r << 16 | c.g << 8 | c.b);
      }
    return seen.size();
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

class StoryWindowTest : public MainSceneTest {
 protected:
  void SetUp() override {
    // The skip returns before the base SetUp, and the test body doesn't run.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
    // The last argument 0 keeps a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    MainSceneTest::SetUp();
  }
  void Frames(render::Window& window, int n) { ASSERT_TRUE(test_support::DrawFrames(window, n)); }
  fs::path Save(render::Window& window, const char* name) { return test_support::SaveShot(window, name); }
};

TEST_F(StoryWindowTest, TheStoryShowsTheInformantAndHisLineBeingTyped) {
  state::PubData::isFirst = true;
  engine::Engine::Get().SetBuildList({{"Story", BuildStoryScene}});
  engine::Engine::Get().LoadScene(0);
  render::Window window;
  auto why = window.Open("story");
  ASSERT_FALSE(why) << *why;
  // At five frames a character, 60 frames reach about a dozen of the line's twenty characters, so
  // typing is still under way.
  Frames(window, 60);
  Shot shot(Save(window, "story_scene.png"));
  ASSERT_TRUE(shot.ok()) << IMG_GetError();
  // The text box holds typed characters; the informant's portrait stands on the right, the hero's
  // place on the left shows the background.
  EXPECT_GT(shot.Colours(-330, -400, 330, -290), 3u) << "no text in the dialogue box";
  EXPECT_GT(shot.Colours(40, -250, 320, 130), 1u);
  const Rgb left = shot.At(-180, 100), background = shot.At(0, 500);
  EXPECT_EQ(left.sum(), background.sum());
}

TEST_F(StoryWindowTest, AGuidanceStepDimsTheScreenAroundTheHeroTab) {
  Open();
  ASSERT_NE(GuideManagers::pd, nullptr);
  render::Window window;
  auto why = window.Open("guidance");
  ASSERT_FALSE(why) << *why;
  Frames(window, 2);
  // Taken before the guidance starts, as the baseline for the brightness comparison.
  const fs::path before = Save(window, "guidance_before.png");
  GuideManagers::pd->AddHelp3();
  Frames(window, 200);
  Shot open(before), guided(Save(window, "guidance_step.png"));
  ASSERT_TRUE(open.ok() && guided.ok()) << IMG_GetError();
  const engine::Vec2 tab = engine::testing::Centre(engine::testing::FindPath("MainCanvas/TabBar/roleBtn"));
  // Inside the hole the tab looks as before; beside it and above the screen is darker.
  EXPECT_EQ(guided.At(tab.x, tab.y + 20).sum(), open.At(tab.x, tab.y + 20).sum());
  // Each point must lose over 40 percent of its brightness: a sum of 600 has to fall below 360.
  for (const engine::Vec2 p : {engine::Vec2{tab.x + 150, tab.y}, engine::Vec2{0, 0}, engine::Vec2{0, 560}})
    EXPECT_LT(guided.At(p.x, p.y).sum(), open.At(p.x, p.y).sum() * 0.6) << p.x << "," << p.y;
}

TEST_F(StoryWindowTest, TheOneLineDialogueShowsItsLineOverTheMainScreen) {
  Open();
  render::Window window;
  auto why = window.Open("one-line dialogue");
  ASSERT_FALSE(why) << *why;
  state::PubData::pd->dlalog1->SetActive(true);
  // Must be long enough for the whole line, since the text is compared in full below.
  Frames(window, 80);
  Shot shot(Save(window, "one_line_dialogue.png"));
  ASSERT_TRUE(shot.ok()) << IMG_GetError();
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/dlalog1/BG/showText"), "我不能再让你一个人战斗!");
  // The label's text alone doesn't prove that glyphs were drawn, so the box's pixels are counted
  // too.
  EXPECT_GT(shot.Colours(-330, -300, 330, -200), 3u) << "no line in the box";
  EXPECT_GT(shot.Colours(130, -430, 310, -370), 2u) << "no close button";
}

}  // namespace
}  // namespace shell
