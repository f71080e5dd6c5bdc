// The main screen in a real window under X: the screenshot shows the title bar with the balances and
// the buffs, the tab bar with every label, and a tab panel after a tap. The picture is kept in the
// test's temporary folder (named in the output) for a look.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "main_scene_fixture.h"
#include "render/window.h"
#include "support/picture.h"
#include "support/window_shot.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using test_support::Picture;
using test_support::Distance;
namespace ui = engine::ui;
using engine::Color32;

class MainScreenWindowTest : public MainSceneTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    MainSceneTest::SetUp();
  }

  // Draws a few frames and writes the picture.
  fs::path Shoot(render::Window& window, const std::string& name) {
    EXPECT_TRUE(test_support::DrawFrames(window, 3));
    return test_support::SaveShot(window, "main_screen_" + name + ".png");
  }
};

TEST_F(MainScreenWindowTest, TheMainScreenShowsItsBarsAndATabPanel) {
  Open([](state::PlayerEntity& p) {
    p.glod = 1234567;
    p.gem = 8910;
    p.ggTime = 7000;
    p.gg = 0.1f;
    p.ggTime1 = 3000;
    p.gg1 = 0.2f;
  });
  render::Window window;
  auto why = window.Open("main screen test");
  ASSERT_FALSE(why) << *why;
  engine::Engine::Get().RunFrames(60);
  state::PubData::CoreAdd(1);

  Picture home(Shoot(window, "home"));
  ASSERT_TRUE(home.ok()) << IMG_GetError();
  const Color32 bar = engine::Color::From32(state::PubData::buttonColor).To32();
  const Color32 tab = engine::Color::From32(state::PubData::otherColor).To32();
  const Color32 panel = engine::Color::From32(state::PubData::bgColor).To32();
  EXPECT_LT(Distance(home.At(0, 635), bar), 12) << "no title bar";
  // The home panel shows through below the sign-in slots.
  EXPECT_LT(Distance(home.At(0, -470), panel), 12) << "no main panel";
  EXPECT_LT(Distance(home.At(-315, -620), tab), 12) << "no tab button";
  // The balances and both buffs are written in white on the bar, the tab labels in dark on the tabs.
  EXPECT_GT(home.Inked(-240, 602, -100, 622, bar), 20) << "no gold";
  EXPECT_GT(home.Inked(-240, 558, -100, 578, bar), 20) << "no gems";
  EXPECT_GT(home.Inked(190, 602, 340, 622, bar), 20) << "no attack buff";
  EXPECT_GT(home.Inked(190, 558, 340, 578, bar), 20) << "no defence buff";
  for (int i = 0; i < 8; ++i) {
    const float x = -360 + 90 * (i + 0.5f);
    EXPECT_GT(home.Inked(x - 40, -592, x + 40, -568, tab), 20) << "no label on tab " << i;
  }
  // The hub's badge is up.
  EXPECT_GT(Distance(home.At(-225 + 30 - 10, -580 + 36 - 10), tab), 200) << "no badge";

  ASSERT_TRUE(engine::testing::Click("shopBtn"));
  Picture shop(Shoot(window, "shop"));
  ASSERT_TRUE(shop.ok());
  // The tab's panel shows between the chest tiles.
  EXPECT_LT(Distance(shop.At(-115, 130), panel), 12);
  EXPECT_TRUE(engine::testing::FindPath("MainCanvas/Content/ShopPanel")->activeSelf());
}

TEST_F(MainScreenWindowTest, TheSystemScreenAndTheOfflinePanelAreReadable) {
  Open([](state::PlayerEntity& p) {
    p.IsRead = 1;
    p.meName = "江湖侠客";
    p.count.ggCount = 60;
    p.count.ggDoneCount = 7;
    p.maps = {1, 2, 3};
    p.roles = {TestHero("Player001", 12), TestHero("Player002", 9), TestHero("Player003", 5)};
  });
  render::Window window;
  auto why = window.Open("system screen test");
  ASSERT_FALSE(why) << *why;
  ASSERT_TRUE(engine::testing::Click("sysBtn"));
  Picture sys(Shoot(window, "system"));
  ASSERT_TRUE(sys.ok());
  const Color32 row = engine::Color::From32(state::PubData::otherColor).To32();
  // Every row shows its caption on the left and its button's caption on the right.
  for (float y : {390.f, 290.f, 190.f, 90.f, -10.f, -210.f}) {
    EXPECT_GT(sys.Inked(-330, y - 15, -180, y + 15, row), 20) << "no caption in the row at " << y;
    EXPECT_GT(sys.Inked(190, y - 15, 310, y + 15, row), 20) << "no button caption in the row at " << y;
  }

  state::PubData::unLineTime = 300 * 60;
  state::PubData::CreateOffLine();
  Picture offline(Shoot(window, "offline"));
  ASSERT_TRUE(offline.ok());
  const Color32 panel = engine::Color::From32(state::PubData::bgColor).To32();
  EXPECT_GT(offline.Inked(-150, 335, 150, 365, panel), 20) << "no title";
  EXPECT_GT(offline.Inked(-150, 270, 150, 300, panel), 20) << "no time away";
  const Color32 rowColour = engine::Color::From32(state::PubData::otherColor).To32();
  EXPECT_GT(offline.Inked(-140, -20, 0, 20, rowColour), 20) << "no hero row";
}

}  // namespace
}  // namespace shell
