// The main scene's object tree: the bars and the content area, the panels in their order with the
// battle panel's place, the state service's templates, the badges on the tab buttons, and labels
// that fit their boxes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "main_scene_fixture.h"
#include "state/red_point_manager.h"

namespace shell {
namespace {

using engine::GameObject;
using engine::Rect;
using state::PubData;

// Takes the names in sibling order. The order matters to the tests below: a later sibling lies in
// front of an earlier one.
std::vector<std::string> ChildNames(const GameObject* o) {
  std::vector<std::string> names;
  for (const GameObject* c : o->children()) names.push_back(c->name);
  return names;
}

TEST_F(MainSceneTest, TheBarsAndTheContentAreaShareTheCanvas) {
  Open();
  const auto rect = [](const char* path) { return engine::testing::FindPath(path)->WorldRect(); };
  // The canvas origin is its centre with y upwards, so x runs from -360 to 360 and y from -640 to
  // 640. The tab bar takes -640 to -520, the content area -520 to 540 and the title bar 540 to
  // 640: 120 + 1060 + 100 = 1280, with no gap or overlap. Resizing one bar means moving the
  // content area too.
  EXPECT_EQ(rect("MainCanvas/TitlePanel"), (Rect{-360, 540, 720, 100}));
  EXPECT_EQ(rect("MainCanvas/TabBar"), (Rect{-360, -640, 720, 120}));
  EXPECT_EQ(rect("MainCanvas/Content"), (Rect{-360, -520, 720, 1060}));
  for (const char* panel : {"MaiPanel", "MapPanel", "CorePanel", "ShopPanel", "ModifyPanel"})
    EXPECT_EQ(rect((std::string("MainCanvas/Content/") + panel).c_str()), (Rect{-360, -520, 720, 1060})) << panel;
  // The window layer lies over everything.
  EXPECT_NE(engine::testing::FindPath("MainCanvas/BGMain"), nullptr);
}

TEST_F(MainSceneTest, TheBattlePanelLiesOverTheMapAndUnderTheOtherTabs) {
  Open();
  GameObject* content = engine::testing::FindPath("MainCanvas/Content");
  // The whole list is compared, so adding, renaming or moving a panel fails here. The place of
  // AttackPanel, after MapPanel and before the other tabs, is what the two raycasts below rely on.
  EXPECT_EQ(ChildNames(content),
            (std::vector<std::string>{"MaiPanel", "MapPanel", "AttackPanel", "SuccessPanel", "AttackManager",
                                      "CorePanel", "PkPanel", "SysSetPanel", "RolePanel", "BagsPanel", "ShopPanel",
                                      "ModifyPanel"}));
  GameObject* attack = content->FindChild("AttackPanel");
  ASSERT_TRUE(PubData::pd);
  EXPECT_EQ(PubData::pd->attackPanel.get(), attack);
  // The battle panel is switched on by hand, without a tap on a map node, because only its place
  // in the stack is tested.
  attack->SetActive(true);
  ASSERT_TRUE(engine::testing::Click("mapBtn"));
  EXPECT_EQ(engine::ui::EventSystem::Raycast({0, 10}), attack) << "the battle is in front of the map";
  ASSERT_TRUE(engine::testing::Click("roleBtn"));
  EXPECT_EQ(engine::ui::EventSystem::Raycast({0, 10}), content->FindChild("RolePanel")) << "a tab covers the battle";
}

TEST_F(MainSceneTest, TheServiceHoldsTheWindowTemplatesOfTheScene) {
  Open();
  ASSERT_TRUE(PubData::pd);
  const PubData& service = *PubData::pd;
  // The list holds the addresses of the service's own fields, so the loop tests them in place.
  // They must all have one type for the list to compile.
  for (const auto* tmpl : {&service.messageTemplate, &service.noticeTemplate, &service.noticeCloseAppTemplate,
                           &service.conformTemplate, &service.conformRedTemplate, &service.explainTemplate,
                           &service.moveMessageTemplate, &service.getItemTemplate, &service.getCountItemTemplate,
                           &service.upLevelWinTemplate, &service.upPowerWinTemplate, &service.powersTemplate})
    EXPECT_TRUE(static_cast<bool>(*tmpl));
  EXPECT_TRUE(service.moveMsgPanel);
  // The reward windows open in this scene's layer.
  PubData::CreateCountItem(1, 500);
  // The comparison is with the complete list, so it also proves that opening the scene on a new
  // player left no other window in the layer.
  EXPECT_EQ(engine::testing::WindowsUnder("BGMain"), (std::vector<std::string>{"GetCountItem(Clone)"}));
}

TEST_F(MainSceneTest, TheTabButtonsCarryTheBadgesOfTheirScreens) {
  Open();
  ASSERT_TRUE(state::RedPointManager::pd);
  for (const char* badge : {"roleBtn/rolesImg", "modifyBtn/modifyImg", "coreBtn/coresImg"}) {
    GameObject* dot = engine::testing::FindPath(std::string("MainCanvas/TabBar/") + badge);
    ASSERT_TRUE(dot) << badge;
    EXPECT_FALSE(dot->activeSelf()) << badge << " shows before any count";
  }
  // A tab's badge shows the sum of its sources: 1 + 1 gives "2" on the role tab, and 1 from the
  // core plus 2 from PK gives "3" on the core tab. Nothing feeds the modify tab, so its badge
  // stays hidden.
  state::RedPointManager::pd->Role2AddAttr(1);
  state::RedPointManager::pd->Role1AddEdu(1);
  PubData::CoreAdd(1);
  PubData::PKAdd(2);
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/TabBar/roleBtn/rolesImg"), "2");
  EXPECT_TRUE(engine::testing::FindPath("MainCanvas/TabBar/roleBtn/rolesImg")->activeSelf());
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/TabBar/coreBtn/coresImg"), "3");
  EXPECT_FALSE(engine::testing::FindPath("MainCanvas/TabBar/modifyBtn/modifyImg")->activeSelf());
  // The argument replaces the count of its source and is not added to it. With both sources at 0
  // the sum is 0 and the badge goes away.
  state::RedPointManager::pd->Role2AddAttr(0);
  state::RedPointManager::pd->Role1AddEdu(0);
  EXPECT_FALSE(engine::testing::FindPath("MainCanvas/TabBar/roleBtn/rolesImg")->activeSelf());
  // A badge sits on its button and does not take its taps.
  ASSERT_TRUE(engine::testing::Click("coreBtn"));
  EXPECT_EQ(PubData::currOpenPanel.get(), engine::testing::FindPath("MainCanvas/Content/CorePanel"));
}

TEST_F(MainSceneTest, TheActivitiesEntriesCarryTheDotsOfWhatTheyOpen) {
  Open();
  struct Case {
    // Each entry carries the static function that feeds its dot, so one loop body can drive all
    // three sources.
    void (*add)(int);
    const char* badge;
  };
  for (const Case c : {Case{&PubData::LimitAdd, "limitBtn/acti2Img"}, Case{&PubData::InfltAdd, "skyBtn/acti3Img"},
                       Case{&PubData::PKAdd, "arenaBtn/acti4Img"}}) {
    SCOPED_TRACE(c.badge);
    const std::string path = std::string("MainCanvas/Content/CorePanel/ActiPanel/") + c.badge;
    ASSERT_TRUE(engine::testing::FindPath(path));
    c.add(1);
    EXPECT_TRUE(engine::testing::FindPath(path)->activeSelf());
    // Setting the count back to 0 checks that the dot hides and also leaves nothing behind for the
    // next case.
    c.add(0);
    EXPECT_FALSE(engine::testing::FindPath(path)->activeSelf());
  }
}

TEST_F(MainSceneTest, EveryLabelOfTheMainScreenFitsItsBox) {
  // Long values are put in the record: nine digits of gold, seven of gems, and both buffs with six
  // hours left (21600 s).
  Open([](state::PlayerEntity& p) {
    p.glod = 100000000;
    p.gem = 5000000;
    p.ggTime = 21600;
    p.ggTime1 = 21600;
    p.gg = 0.1f;
    p.gg1 = 0.25f;
  });
  // The frames let the buff timers start to run: 21600 s would read 06:00:00, and the labels are
  // expected at 05:59:59.
  engine::Engine::Get().RunFrames(60);
  state::RedPointManager::pd->Role1AddAttr(12);
  std::set<std::string> seen;
  for (const engine::ui::Drawable& d : engine::ui::CollectDrawables()) {
    const engine::ui::Text* label = d.text();
    // Drawables without text are passed over, and an empty label has nothing to fit.
    if (!label || label->text.empty()) continue;
    seen.insert(label->text);
    // An overshoot of up to half a canvas unit is still accepted, in width and in height.
    EXPECT_LE(label->preferredWidth(), d.rect.width + 0.5f) << d.object->Path() << " \"" << label->text << "\"";
    EXPECT_LE(label->preferredHeight(), d.rect.height + 0.5f) << d.object->Path();
  }
  // Without this check the loop above would also pass if the long labels were never drawn. The
  // share 0.1 reads as "10%", 0.25 as "25%", and "12" comes from the badge count set above.
  for (const char* text : {"100000000", "5000000", "地图", "铁匠铺", "竞技场", "10% 05:59:59", "25% 05:59:59", "12"})
    EXPECT_TRUE(seen.contains(text)) << text;
}

}  // namespace
}  // namespace shell
