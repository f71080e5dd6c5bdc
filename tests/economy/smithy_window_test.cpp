// The smithy in a real window under X: two pieces put on the merge bench through their tooltips
// and merged, the reforge bench with its bars, a bench item's tooltip. The pictures are kept in
// the test's temporary folder (named in the output) for a look.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/ui/canvas.h"
#include "render/window.h"
#include "support/picture.h"
#include "support/window_shot.h"
#include "smithy_fixture.h"

namespace economy {
namespace {

namespace fs = std::filesystem;
using test_support::Picture;
namespace ui = engine::ui;
using engine::Color32;
using engine::testing::Click;
using engine::testing::FindPath;

const Color32 kBench = engine::Color{0.93f, 0.95f, 0.93f, 1}.To32();

class SmithyWindowTest : public SmithyTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SmithyTest::SetUp();
  }

  fs::path Shoot(const std::string& name) {
    EXPECT_TRUE(test_support::DrawFrames(window_, 4));
    return test_support::SaveShot(window_, "smithy_" + name + ".png");
  }
  static engine::Rect RectOf(const std::string& path) { return FindPath(path)->WorldRect(); }

  render::Window window_;
};

TEST_F(SmithyWindowTest, TwoPiecesAreMergedAndAPieceIsReforged) {
  OpenSmithy(60);
  const state::ItemPtr left = Make(60, 2, 6);
  const state::ItemPtr right = Make(60, 3, 6);
  const state::ItemPtr head = Make(50, 3, 1);
  for (int i = 0; i < 4; ++i) Make(40, 1, 2 + i);
  Player().gem = 20000;
  Player().glod = 400000;
  state::PubData::RefTitle();
  Redraw();
  auto why = window_.Open("smithy test");
  ASSERT_FALSE(why) << *why;

  ASSERT_TRUE(PutIn(left));
  ASSERT_TRUE(PutIn(right));
  Picture bench(Shoot("merge"));
  ASSERT_TRUE(bench.ok()) << IMG_GetError();
  for (const char* text : {"equipName1", "equipLevel1", "equipName2", "equipLevel2", "money", "money1"})
    EXPECT_GT(bench.Inked(RectOf(std::string("ModifysPanel/MergePanel/") + text), kBench), 40) << text;
  EXPECT_GT(bench.Inked(RectOf("ModifysPanel/modifyPanel/p1"), kBench), 100) << "the tab row is drawn";

  ASSERT_TRUE(Click("ModifysPanel/MergePanel/gemBtn"));
  EXPECT_EQ(Player().gem, 14000);
  EXPECT_FALSE(state::PubData::GetMergeItem("left"));
  Picture merged(Shoot("merged"));
  ASSERT_TRUE(merged.ok());
  EXPECT_TRUE(Visible("BGMain/GetItem(Clone)"));
  DismissItemWindow();

  ASSERT_TRUE(Click("ModifysPanel/modifyPanel/p2"));
  ASSERT_TRUE(PutIn(head));
  Picture reforge(Shoot("reforge"));
  ASSERT_TRUE(reforge.ok());
  const auto bars = Tiles("ModifysPanel/RestPanel/eaiPanel");
  ASSERT_FALSE(bars.empty());
  for (engine::GameObject* bar : bars)
    EXPECT_GT(reforge.Inked(bar->FindChild("currTxt")->WorldRect(), kBench), 30) << "each bar is labelled";
  ASSERT_TRUE(Click("ModifysPanel/RestPanel/goldBtn"));
  EXPECT_EQ(Player().glod, 400000 - 50 * 458);

  // The tooltip of the item on the bench offers to take it out.
  ASSERT_TRUE(Click("ModifysPanel/RestPanel/equipPanel1/Slot(Clone)"));
  Picture tooltip(Shoot("tooltip"));
  ASSERT_TRUE(tooltip.ok());
  EXPECT_TRUE(Visible(kSheetButtons + "outBtn"));
  EXPECT_FALSE(Visible(kSheetButtons + "inBtn"));
  ASSERT_TRUE(Click(kSheetButtons + "outBtn"));
  engine::testing::RunFrames(2);

  // A blue piece on the refine bench shows the quality-up arrow beside it.
  ASSERT_TRUE(Click("ModifysPanel/modifyPanel/p3"));
  const state::ItemPtr blue = Make(40, 2, 4);
  Redraw();
  ASSERT_TRUE(PutIn(blue));
  Picture refine(Shoot("refine"));
  ASSERT_TRUE(refine.ok());
  EXPECT_TRUE(Visible("ModifysPanel/UpLevelPanel/upImg"));
  EXPECT_GT(refine.Inked(RectOf("ModifysPanel/UpLevelPanel/equipName1"), kBench), 40);
}

}  // namespace
}  // namespace economy
