// The bag screen and the shop tab in a real window under X: the bag with items beside a warehouse
// page, a stored piece, the chest shop, a bought chest, the black market and the lottery wheel
// mid-spin. The pictures are kept in the test's temporary folder (named in the output) for a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/ui/canvas.h"
#include "render/window.h"
#include "shops_fixture.h"

namespace economy {
namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::testing::Click;
using engine::testing::FindPath;

// How many pixels of an object's canvas rectangle differ clearly from the panel's colour.
int Inked(const fs::path& file, const engine::Rect& r, Color32 base) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return -1;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const float scale = static_cast<float>(s->w) / engine::ui::Canvas::referenceWidth;
  int n = 0;
  for (float y = r.y; y < r.y + r.height; y += 1)
    for (float x = r.x; x < r.x + r.width; x += 1) {
      const int px = std::clamp(static_cast<int>((x + engine::ui::Canvas::referenceWidth / 2) * scale), 0, s->w - 1);
      const int py = std::clamp(static_cast<int>((engine::ui::Canvas::referenceHeight / 2 - y) * scale), 0, s->h - 1);
      const auto* p = static_cast<const uint8_t*>(s->pixels) + py * s->pitch + px * 4;
      n += std::abs(p[0] - base.r) + std::abs(p[1] - base.g) + std::abs(p[2] - base.b) > 150 ? 1 : 0;
    }
  SDL_FreeSurface(s);
  return n;
}

class ShopsWindowTest : public ShopsTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ShopsTest::SetUp();
  }
  void OpenWindow() {
    auto why = window_.Open("shops test");
    ASSERT_FALSE(why) << *why;
  }
  fs::path Shoot(const std::string& name) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(window_.PumpEvents());
      engine::Engine::Get().Step();
      window_.Draw();
    }
    const fs::path file = fs::path(::testing::TempDir()) / ("shops_" + name + ".png");
    auto why = window_.SaveScreenshot(file);
    EXPECT_FALSE(why) << *why;
    std::cout << "screenshot: " << file.string() << "\n";
    return file;
  }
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
    p.ibags->at(0)[0] = Piece({.slot = 5, .level = 10, .quality = 2, .code = 6});
    p.glod = 1234567;
    p.gem = 8910;
  });
  OpenWindow();
  const fs::path first = Shoot("bag");
  EXPECT_GT(Inked(first, RectOf(kBags + "ibagSlotTxt"), PanelColor()), 30) << "the fill text is written";
  EXPECT_GT(Inked(first, RectOf(kBags + "Pager/pageContent"), PanelColor()), 500) << "the page buttons are drawn";

  ASSERT_TRUE(Click(Live(kBags + "BagView/content")[0]));
  Shoot("bag_tooltip");
  ASSERT_TRUE(FindPath("BGMain/ShowEquip(Clone)"));
  heroes::EquipLevel* line = nullptr;
  std::vector<engine::GameObject*> stack{FindPath("BGMain/ShowEquip(Clone)")};
  while (!stack.empty() && !line) {
    engine::GameObject* o = stack.back();
    stack.pop_back();
    line = o->GetComponent<heroes::EquipLevel>();
    for (engine::GameObject* c : o->children()) stack.push_back(c);
  }
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(Click(line->inBtn->gameObject()));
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
  const fs::path chests = Shoot("chest_shop");
  EXPECT_GT(Inked(chests, RectOf(kShop + "chestLevelTxt"), PanelColor()), 50) << "the chest level is written";
  ASSERT_TRUE(Click(Live(kShop + "goldPanel1")[0]));
  CloseWindows();
  Shoot("chest_bought");
  ASSERT_TRUE(Click("MainCanvas/Content/ShopPanel/ShopPages/blackTabBtn"));
  const fs::path black = Shoot("black_market");
  EXPECT_GT(Inked(black, RectOf(kBlack + "countTxt"), PanelColor()), 50) << "the purchase count is written";
  ASSERT_TRUE(Click("MainCanvas/Content/ShopPanel/ShopPages/luckTabBtn"));
  state::PubData::RawCount = 1;
  ASSERT_TRUE(Click(kWheel + "drawBtn"));
  engine::testing::RunFrames(120);
  Shoot("wheel_spinning");
}

}  // namespace
}  // namespace economy
