// The bag screen and the shop tab in a real window under X: the bag with items beside a warehouse
// page, a stored piece, the chest shop, a bought chest, the black market and the lottery wheel
// mid-spin. The pictures are kept in the test's temporary folder (named in the output) for a look.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/ui/canvas.h"
#include "render/window.h"
#include "support/picture.h"
#include "support/window_shot.h"
#include "shops_fixture.h"

namespace economy {
namespace {

namespace fs = std::filesystem;
using test_support::Picture;
using engine::Color32;
using engine::testing::Click;
using engine::testing::FindPath;

// Adds a real window to the shop fixture. The scene is opened first and the window afterwards, and
// each picture is taken from the state the clicks have left.
class ShopsWindowTest : public ShopsTest {
 protected:
  void SetUp() override {
    // The skip comes before the base set-up, so no scene is built on a machine that has no
    // display.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
    // The last argument 0 keeps a driver that the environment already names; the dummy one is only
    // the default. It is set ahead of the base set-up, before the scene starts.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ShopsTest::SetUp();
  }
  void OpenWindow() {
    // Open returns a reason when it fails and an empty value when it succeeds.
    auto why = window_.Open("shops test");
    ASSERT_FALSE(why) << *why;
  }
  fs::path Shoot(const std::string& name) {
    // Several frames are drawn before the shot, so changes made by the last click have time to
    // appear.
    EXPECT_TRUE(test_support::DrawFrames(window_, 4));
    return test_support::SaveShot(window_, "shops_" + name + ".png");
  }
  // The path must exist in the open scene, since the result of the search is used without a check.
  static engine::Rect RectOf(const std::string& path) { return FindPath(path)->WorldRect(); }
  static Color32 PanelColor() { return engine::Color::From32(state::PubData::bgColor).To32(); }

  render::Window window_;
};

TEST_F(ShopsWindowTest, TheBagScreenStoresAPieceOnTheWarehousePage) {
  OpenBags([](state::PlayerEntity& p) {
    PutInBag(p, Piece({.slot = 1, .level = 30, .quality = 3, .score = 260, .code = 3}));
    PutInBag(p, Piece({.slot = 2, .level = 20, .quality = 1, .score = 90, .code = 4}));
    PutInBag(p, Piece({.slot = 7, .level = 40, .quality = 4, .score = 500, .code = 5}));
    PutInBag(p, Tokens(2));
    // One piece already lies on the first warehouse page, so the fill text starts at one.
    p.ibags->at(0)[0] = Piece({.slot = 5, .level = 10, .quality = 2, .code = 6});
    p.glod = 1234567;
    p.gem = 8910;
  });
  OpenWindow();
  const Picture first(Shoot("bag"));
  ASSERT_TRUE(first.ok()) << IMG_GetError();
  // Inked measures the rectangle against the panel colour. The limits are low on purpose: they
  // show that something was drawn there, not that it is the right text.
  EXPECT_GT(first.Inked(RectOf(kBags + "ibagSlotTxt"), PanelColor()), 30) << "the fill text is written";
  EXPECT_GT(first.Inked(RectOf(kBags + "Pager/pageContent"), PanelColor()), 500) << "the page buttons are drawn";

  ASSERT_TRUE(Click(Live(kBags + "BagView/content")[0]));
  Shoot("bag_tooltip");
  ASSERT_TRUE(FindPath("BGMain/ShowEquip(Clone)"));
  heroes::EquipLevel* line = nullptr;
  // Walks the tooltip's tree with a stack until some object carries an EquipLevel, because its
  // depth in the window is not fixed here. An empty stack ends the search with null, which the
  // next assertion reports.
  std::vector<engine::GameObject*> stack{FindPath("BGMain/ShowEquip(Clone)")};
  while (!stack.empty() && !line) {
    engine::GameObject* o = stack.back();
    stack.pop_back();
    line = o->GetComponent<heroes::EquipLevel>();
    for (engine::GameObject* c : o->children()) stack.push_back(c);
  }
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(Click(line->inBtn->gameObject()));
  // The piece from the save and the one just stored make 2 of the 18 places.
  EXPECT_EQ(Text(kBags + "ibagSlotTxt"), "2/18");
  Shoot("bag_stored");
}

TEST_F(ShopsWindowTest, TheShopTabShowsTheChestsTheBlackMarketAndTheWheel) {
  OpenShop([](state::PlayerEntity& p) {
    p.roles.push_back(heroes::Hero(1, 25));
    p.glod = 900000;
    p.gem = 90000;
    p.count.bshopCount = 3;
    p.count.rawCount = 5;
    p.count.ggChestCount = 3;
    p.count.lookCount = 5;
  });
  OpenWindow();
  const Picture chests(Shoot("chest_shop"));
  ASSERT_TRUE(chests.ok()) << IMG_GetError();
  EXPECT_GT(chests.Inked(RectOf(kShop + "chestLevelTxt"), PanelColor()), 50) << "the chest level is written";
  ASSERT_TRUE(Click(Live(kShop + "goldPanel1")[0]));
  // The purchase opens a window over the shop, which has to go before the picture of the restocked
  // place is taken.
  CloseWindows();
  Shoot("chest_bought");
  ASSERT_TRUE(Click("MainCanvas/Content/ShopPanel/ShopPages/blackTabBtn"));
  const Picture black(Shoot("black_market"));
  ASSERT_TRUE(black.ok()) << IMG_GetError();
  EXPECT_GT(black.Inked(RectOf(kBlack + "countTxt"), PanelColor()), 50) << "the purchase count is written";
  ASSERT_TRUE(Click("MainCanvas/Content/ShopPanel/ShopPages/luckTabBtn"));
  state::PubData::RawCount = 1;
  ASSERT_TRUE(Click(kWheel + "drawBtn"));
  // Long enough to get the wheel moving. The result of the draw is not waited for or checked; only
  // the picture matters.
  engine::testing::RunFrames(120);
  Shoot("wheel_spinning");
}

}  // namespace
}  // namespace economy
