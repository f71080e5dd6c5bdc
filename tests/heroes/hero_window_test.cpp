// The hero screen in a real window under X: a head dragged onto another swaps the two heroes, a bag
// item's tooltip compares it with the worn piece, and its equip button puts it on. The pictures are
// kept in the test's temporary folder (named in the output) for a look; the sub-panels are drawn too.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/ui/canvas.h"
#include "hero_screen_fixture.h"
#include "render/window.h"
#include "support/picture.h"
#include "support/window_shot.h"

namespace heroes {
namespace {

namespace fs = std::filesystem;
using test_support::Picture;
using test_support::Distance;
namespace ui = engine::ui;
using engine::Color32;
using engine::GameObject;
using engine::testing::Click;
using engine::testing::Drag;
using engine::testing::FindPath;

class HeroWindowTest : public HeroScreenTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    HeroScreenTest::SetUp();
  }

  // A team of four with worn pieces and a bag of equipment; the hero tab open in a window.
  void OpenInWindow() {
    OpenHeroTab([](state::PlayerEntity& p) {
      for (int n : {1, 2, 3, 5}) p.roles.push_back(Hero(n, 30));
      auto& warrior = *p.roles[0];
      warrior.title = "初入江湖";
      warrior.mrLevelAttr.ak = 320;
      warrior.mrLevelAttr.hp = 2600;
      warrior.roleEquiping.headItem = Piece({.slot = 1, .level = 20, .quality = 2, .score = 150, .code = 1});
      warrior.roleEquiping.swordItem = Piece({.slot = 6, .level = 30, .quality = 3, .score = 420, .code = 2});
      PutInBag(p, Piece({.slot = 1, .level = 30, .quality = 3, .score = 260, .code = 3}));
      PutInBag(p, Piece({.slot = 2, .level = 20, .quality = 1, .score = 90, .code = 4}));
      PutInBag(p, Piece({.slot = 7, .level = 40, .quality = 4, .score = 500, .code = 5}));
      PutInBag(p, Tokens(2));
      p.glod = 1234567;
      p.gem = 8910;
    });
    auto why = window_.Open("hero screen test");
    ASSERT_FALSE(why) << *why;
  }

  fs::path Shoot(const std::string& name) {
    EXPECT_TRUE(test_support::DrawFrames(window_, 4));
    return test_support::SaveShot(window_, "hero_screen_" + name + ".png");
  }

  // Tile i of one of the learning panel's lists.
  static GameObject* BagTileOf(const std::string& list, int i) {
    return FindPath("RolesPanel/SkillManagerPanel/" + list + "/content")->GetChild(i);
  }

  // The canvas rect of an object.
  static engine::Rect RectOf(const std::string& path) { return FindPath(path)->WorldRect(); }

  render::Window window_;
};

TEST_F(HeroWindowTest, AHeadIsDraggedOntoAnotherAndABagItemIsComparedAndWorn) {
  OpenInWindow();
  const Color32 panel = engine::Color::From32(state::PubData::bgColor).To32();
  Picture first(Shoot("first"));
  ASSERT_TRUE(first.ok()) << IMG_GetError();
  EXPECT_LT(Distance(first.At(0, 10), panel), 12) << "the hero screen lies on the tab's panel";
  EXPECT_GT(first.Inked(RectOf("RolesPanel/Sheet/akTxt"), panel), 40) << "the sheet is written";
  EXPECT_GT(first.Inked(RectOf("RolesPanel/toolPanel/oneKeyBtn"), panel), 200) << "the tool bar is drawn";

  ASSERT_TRUE(Drag("RolesPanel/RolePlaces/Point1/Image", "RolesPanel/RolePlaces/Point2/Image"));
  engine::testing::RunSeconds(1);
  EXPECT_EQ(Player().roles[0]->mrNO, "Player002");
  EXPECT_EQ(Player().roles[1]->mrNO, "Player001");
  Picture swapped(Shoot("swapped"));
  ASSERT_TRUE(swapped.ok());
  // The two heads changed places: each place now shows what the other showed.
  // Below the head's label, where its picture shows.
  const auto centre = [](int place) {
    const engine::Vec2 c = engine::testing::Centre(FindPath("RolesPanel/RolePlaces/Point" + std::to_string(place)));
    return engine::Vec2{c.x, c.y - 30};
  };
  EXPECT_LT(Distance(swapped.At(centre(1).x, centre(1).y), first.At(centre(2).x, centre(2).y)), 12);
  EXPECT_LT(Distance(swapped.At(centre(2).x, centre(2).y), first.At(centre(1).x, centre(1).y)), 12);

  // The warrior, now second, compares a better head with the one it wears.
  ASSERT_TRUE(Click("RolesPanel/RolePlaces/Point2"));
  ASSERT_TRUE(Click(BagTile(0)));
  Picture compare(Shoot("compare"));
  ASSERT_TRUE(compare.ok());
  const std::string sheets = "BGMain/ShowEquip2(Clone)/";
  for (const char* side : {"parent1", "parent2"}) {
    const engine::Rect title = RectOf(sheets + side + "/ShowAttrPanel(Clone)/BG/Rows/titleTxt");
    EXPECT_GT(compare.Inked(title, engine::Color{0.93f, 0.95f, 0.93f, 1}.To32()), 40) << side << ": its title is written";
  }
  EXPECT_TRUE(FindPath(sheets + "parent2/ShowAttrPanel(Clone)/BG/Rows/EquipLevel(Clone)/actiBtn")->activeInHierarchy());

  ASSERT_TRUE(Click(sheets + "parent2/ShowAttrPanel(Clone)/BG/Rows/EquipLevel(Clone)/actiBtn"));
  Picture worn(Shoot("worn"));
  ASSERT_TRUE(worn.ok());
  EXPECT_EQ(Player().roles[1]->roleEquiping.headItem->itemCode, 3);
  EXPECT_TRUE(BagItem(1)) << "the old head is back in the bag";
  EXPECT_TRUE(Windows().empty());
  // The new head's orange frame shows on the head panel.
  const engine::Vec2 head = engine::testing::Centre(FindPath("RolesPanel/EquipPanel/panel1"));
  EXPECT_LT(Distance(worn.At(head.x - 50, head.y), Color32{207, 163, 34, 255}), 30);
}

TEST_F(HeroWindowTest, TheSubPanelsDraw) {
  OpenInWindow();
  Player().roles[0]->skillstr = std::vector<std::string>{"SKILL001_2", "SKILL013_1", "SKILL029_1"};
  Player().actiWSkills = {"SKILL001", "SKILL002", "SKILL013", "SKILL029", "SKILL003", "SKILL014", "SKILL015"};
  state::PubData::InitRolesSkills(*Player().roles[0]);
  const Color32 panel = engine::Color::From32(state::PubData::bgColor).To32();
  struct Step {
    const char* tap;
    const char* panel;
  };
  for (const Step step : {Step{"RolesPanel/toolPanel/roleAttrBtn", "RoleAttrsPanel"},
                          Step{"RolesPanel/toolPanel/roleLiuBtn", "RoleFetterPanel"},
                          Step{"RolesPanel/toolPanel/skillBtn", "RoleSkillsPanel"},
                          Step{"RolesPanel/RoleSkillsPanel/learnBtn", "SkillManagerPanel"}}) {
    ASSERT_TRUE(Click(step.tap)) << step.tap;
    ASSERT_TRUE(FindPath(std::string("RolesPanel/") + step.panel)->activeSelf()) << step.panel;
    if (std::string(step.panel) == "SkillManagerPanel") {
      ASSERT_TRUE(Click(BagTileOf("UnlockSkills", 1)));
    }
    Picture shot(Shoot(step.panel));
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Inked(RectOf(std::string("RolesPanel/") + step.panel + "/TitleTxt"), panel), 100) << step.panel;
    if (std::string(step.panel) != "RoleSkillsPanel") {
      ASSERT_TRUE(Click(std::string("RolesPanel/") + step.panel + "/CloseBtn"));
    }
  }
}

}  // namespace
}  // namespace heroes
