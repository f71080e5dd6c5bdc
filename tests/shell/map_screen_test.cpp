// The map screen in the main scene, driven by taps: node ids by tier, locks of maps and areas, the
// skill tick, the tap order of a map node (stamina, the map-2 hint, the hero counts of maps 4 and
// 7, a running battle or a pending result left), the set-up it writes, the simple node, and the
// screen's own redirect to a running battle or a shown result.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/main_attack.h"
#include "engine/testing/testing.h"
#include "engine/ui/event_system.h"
#include "main_scene_fixture.h"
#include "shell/map_manager.h"
#include "shell/map_places.h"

namespace shell {
namespace {

using battle::MainAttack;
using engine::GameObject;
using state::PubData;

// The type is the digit at index 8 of the number, so "Player003" gives 3. The number must have at
// least nine characters, and only that one digit counts. Level and type are in place before
// GetRoleDataByLevel is called on the hero.
state::RolePtr Hero(const char* no, int level) {
  state::RolePtr hero = TestHero(no, level);
  hero->mrType = no[8] - '0';
  state::DataManager::GetInstance().GetRoleDataByLevel(*hero);
  return hero;
}

// Replaces the whole team, so the record holds exactly `count` heroes. `count` must not exceed 6,
// the length of the table of numbers.
void Heroes(state::PlayerEntity& p, int count, int level = 30) {
  const char* numbers[] = {"Player001", "Player002", "Player003", "Player004", "Player005", "Player006"};
  p.roles.clear();
  for (int i = 0; i < count; ++i) p.roles.push_back(Hero(numbers[i], level));
}

// Opens the map ids 1 to `upTo` and no others; 0 leaves every map locked. Ids run on through the
// tiers at 39 to a tier, so anything above 39 reaches into tier 2.
void Unlock(state::PlayerEntity& p, int upTo) {
  p.maps.clear();
  for (int id = 1; id <= upTo; ++id) p.maps.push_back(id);
}

// Works from the place (1 to 39), not from the map id, because the tiers share the same node
// objects. Areas 1 to 4 hold eight places each and area 5 the last seven: place 10 gives
// "p2/Map10".
std::string NodePath(int place) {
  const int area = place <= 8 ? 1 : place <= 16 ? 2 : place <= 24 ? 3 : place <= 32 ? 4 : 5;
  return "MainCanvas/Content/MapPanel/p" + std::to_string(area) + "/Map" + std::to_string(place);
}

class MapScreenTest : public MainSceneTest {
 protected:
  // The heroes and maps go through the save file, as Open writes the shaped record and reads it
  // back before the scene loads. The tap on the map tab then shows the screen.
  void OpenMaps(int heroes, int unlockedUpTo, int level = 30) {
    Open([&](state::PlayerEntity& p) {
      Heroes(p, heroes, level);
      Unlock(p, unlockedUpTo);
    });
    ASSERT_TRUE(engine::testing::Click("mapBtn"));
  }
  static MapManager& Screen() { return *engine::testing::FindPath("MainCanvas/Content/MapPanel")->GetComponent<MapManager>(); }
  static MapBase& Node(int place) { return *engine::testing::FindPath(NodePath(place))->GetComponent<MapBase>(); }
  // Looks at the whole chain of parents, so a lock inside an area that is not shown counts as not
  // visible, and so does a path that finds nothing. Tests therefore open the right area before
  // they look at a node's lock.
  static bool Visible(const std::string& path) {
    GameObject* o = engine::testing::FindPath(path);
    return o && o->activeInHierarchy();
  }
  static bool BattleRuns() { return PubData::pd->attackPanel->activeSelf() && PubData::isAttacking; }
  // The windows under BGMain whose labels read `text`.
  static bool Says(const std::string& text) {
    // A label has to match as a whole, so an expected text must include its colour tags and line
    // breaks.
    const auto texts = engine::testing::Texts("MainCanvas/BGMain");
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Destroy marks the windows, and the frame run after the loop takes them away. Without that
  // frame a later Says could still find the old text.
  static void CloseWindows() {
    for (GameObject* w : engine::testing::FindPath("MainCanvas/BGMain")->children()) GameObject::Destroy(w);
    engine::Engine::Get().Step();
  }
  // A tap on a tier button or an area tab by its number.
  static ::testing::AssertionResult Tier(int k) {
    return engine::testing::Click("MainCanvas/Content/MapPanel/TierBar/elevImg" + std::to_string(k));
  }
  static ::testing::AssertionResult Area(int k) {
    return engine::testing::Click("MainCanvas/Content/MapPanel/AreaBar/img" + std::to_string(k));
  }
};

TEST_F(MapScreenTest, TheNodesComeFromTheMapFileAndTakeTheIdsOfTheTier) {
  ASSERT_EQ(MapPlaces().size(), 39u);
  OpenMaps(4, 200);
  // The map id is (tier - 1) * 39 + place: tier 3, place 9 gives 78 + 9 = 87, and tier 5, place 39
  // gives 156 + 39 = 195, the highest id, which the 200 unlocked above covers. Tier 1 takes the
  // enemies per wave from the map file; the cases of higher tiers expect 4.
  struct Case {
    int tier, place, mapId, perWave;
  } cases[] = {{1, 1, 1, MapPlaces()[0].boEnemys}, {1, 39, 39, MapPlaces()[38].boEnemys}, {2, 1, 40, 4},
               {3, 9, 87, 4},                      {5, 39, 195, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("tier " + std::to_string(c.tier) + " place " + std::to_string(c.place));
    ASSERT_TRUE(Tier(c.tier));
    const int area = c.place <= 8 ? 1 : c.place <= 16 ? 2 : c.place <= 24 ? 3 : c.place <= 32 ? 4 : 5;
    // A tap on a tier goes back to its first area, so only places above 8 need the area tab as
    // well.
    if (area > 1) {
      ASSERT_TRUE(Area(area));
    }
    EXPECT_EQ(Node(c.place).mapID, c.mapId);
    ASSERT_TRUE(engine::testing::Click(NodePath(c.place)));
    ASSERT_TRUE(BattleRuns());
    EXPECT_EQ(PubData::currMapID, c.mapId);
    EXPECT_EQ(PubData::boEnemys, c.perWave);
    EXPECT_EQ(PubData::boCount, c.tier) << "one wave per tier";
    EXPECT_EQ(PubData::attackType, 1);
    const MapPlaceData& place = MapPlaces()[c.place - 1];
    // Enemy ids, top level, enemy type and background come from the place alone and are the same
    // in every tier. The top level is the last entry of the place's level list.
    EXPECT_EQ(*PubData::currAttackEnemys, place.EnemyIDS);
    EXPECT_EQ(PubData::currMaxEnemyLevel, place.enemyLevs.back());
    EXPECT_EQ(PubData::boEnemyType, place.eneType);
    EXPECT_EQ(PubData::attackBG, place.attackBG);
    // The wave label is read after one frame of the battle. In tier 3 it reads "1 / 3".
    engine::Engine::Get().Step();
    EXPECT_EQ(engine::testing::ReadText("boTxt"), "1 / " + std::to_string(c.tier));
    // Back to the map for the next case.
    ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/AttackPanel/TopBar/ExitBtn"));
  }
}

TEST_F(MapScreenTest, LockedMapsAndAreasRefuseWithAToastAndStartNothing) {
  // Map 9 is the first place of area 2, so unlocking 1 to 9 opens that area with a single playable
  // node, while area 3, which begins at 17, stays shut.
  OpenMaps(4, 9);
  EXPECT_FALSE(Visible(NodePath(1) + "/lockImg"));
  EXPECT_FALSE(Visible(NodePath(5) + "/lockImg"));
  ASSERT_TRUE(Area(2));
  EXPECT_FALSE(Visible(NodePath(9) + "/lockImg"));
  EXPECT_TRUE(Visible(NodePath(10) + "/lockImg"));
  ASSERT_TRUE(engine::testing::Click(NodePath(10)));
  engine::Engine::Get().Step();
  EXPECT_TRUE(Says("地图未解锁"));
  EXPECT_FALSE(BattleRuns());

  // The area tab answers with the same text as the locked node, so the first toast has to go
  // before the second can be proved.
  CloseWindows();
  EXPECT_TRUE(Visible("MainCanvas/Content/MapPanel/AreaBar/img3/Image"));
  ASSERT_TRUE(Area(3));
  engine::Engine::Get().Step();
  EXPECT_TRUE(Says("地图未解锁"));
  EXPECT_TRUE(Visible("MainCanvas/Content/MapPanel/p2")) << "the shown area stays";
  EXPECT_FALSE(Visible("MainCanvas/Content/MapPanel/p3"));
}

TEST_F(MapScreenTest, AnotherTierKeepsTheOpenedAreasButLocksItsOwnMaps) {
  // Maps 1 to 20 reach into area 3 (17 to 24) but not area 4 (25 to 32). In tier 2 the area tabs
  // still follow these tier 1 ids, while the nodes ask for their own ids from 40 up, all locked
  // here.
  OpenMaps(4, 20);
  ASSERT_TRUE(Tier(2));
  for (int area : {2, 3}) EXPECT_FALSE(Visible("MainCanvas/Content/MapPanel/AreaBar/img" + std::to_string(area) + "/Image"));
  EXPECT_TRUE(Visible("MainCanvas/Content/MapPanel/AreaBar/img4/Image"));
  EXPECT_TRUE(Visible("MainCanvas/Content/MapPanel/p1")) << "a tier shows its first area";
  EXPECT_EQ(Node(1).mapID, 40);
  EXPECT_TRUE(Visible(NodePath(1) + "/lockImg"));
  ASSERT_TRUE(engine::testing::Click(NodePath(1)));
  EXPECT_FALSE(BattleRuns());
  ASSERT_TRUE(Area(2));
  EXPECT_EQ(Node(9).mapID, 48);
  EXPECT_TRUE(Visible(NodePath(9) + "/lockImg"));
  ASSERT_TRUE(Tier(1));
  // The change of tier has returned to area 1, so area 2 is opened again; otherwise the lock of
  // place 9 would count as hidden for the wrong reason.
  ASSERT_TRUE(Area(2));
  EXPECT_EQ(Node(9).mapID, 9);
  EXPECT_FALSE(Visible(NodePath(9) + "/lockImg"));
}

TEST_F(MapScreenTest, TheSkillTickMarksADroppedSkillAndStaysOnOtherTiers) {
  Open([](state::PlayerEntity& p) {
    Heroes(p, 4);
    Unlock(p, 9);
    // The two skills stand in different lists of the record, so both lists have to be looked at
    // for the ticks to appear.
    p.actiWSkills = {"SKILL002"};  // map 2's skill
    p.actiFSkills = {"SKILL004"};  // map 3's skill
  });
  ASSERT_TRUE(engine::testing::Click("mapBtn"));
  EXPECT_TRUE(Visible(NodePath(2) + "/attackBG/skillImg"));
  EXPECT_TRUE(Visible(NodePath(3) + "/attackBG/skillImg"));
  EXPECT_FALSE(Visible(NodePath(1) + "/attackBG/skillImg"));
  EXPECT_FALSE(Visible(NodePath(5) + "/attackBG/skillImg"));
  // The node of place 2 now stands for map 41 (39 + 2), but it is the same object and keeps the
  // tick it was given in tier 1.
  ASSERT_TRUE(Tier(2));
  EXPECT_TRUE(Visible(NodePath(2) + "/attackBG/skillImg")) << "the tick is only ever shown";
}

TEST_F(MapScreenTest, TheTapOrderOfAMapNode) {
  // `fired` is the value given to PubData::isFired before the tap, `stamina` tells whether the
  // whole team is fit, and `starts` whether a battle must follow. An empty `says` means that no
  // window at all may open.
  struct Case {
    const char* name;
    int heroes, place;
    bool fired, stamina;
    bool starts;
    std::vector<std::string> says;
  } cases[] = {
      {"map 2 with the hint pending", 4, 2, true, true, true,
       {"在各地图中遇到<color=yellow>精英</color>或<color=yellow>头目</color> , 有机会获取技能. 已经掉落技能的地图右上角会打勾!"}},
      {"map 2 after the hint", 4, 2, false, true, true, {}},
      {"map 4 with two heroes", 2, 4, true, true, false,
       {"获得新的招募机会 , 请前往集市<color=yellow>招募</color>新的英雄!\r\n\r\n前往<color=yellow>商店</color>领取免费装备 , "
        "英雄可以得到全面提升!"}},
      {"map 4 with three heroes", 3, 4, false, true, true, {}},
      {"map 7 with three heroes", 3, 7, false, true, false, {"友情提示"}},
      {"map 7 with four heroes", 4, 7, false, true, true, {}},
      {"no stamina: the check comes before the hint", 4, 2, true, false, false, {"出战角色体力不足 , 无法进行战斗!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest runs SetUp and TearDown once per test, so each case calls them itself to get a new
    // scene and new statics. The data folder belongs to the fixture object and is not renewed, but
    // OpenMaps sets the heroes and maps afresh. The TearDown that gtest runs at the end closes the
    // last case.
    TearDown();
    SetUp();
    OpenMaps(c.heroes, 9);
    // Has to come after OpenMaps, because Open resets the statics of PubData on the way.
    PubData::isFired = c.fired;
    // One tired hero is enough to stop the team. Index 2 needs a team of at least three, which the
    // case without stamina has.
    if (!c.stamina) PubData::playerEntity->roles[2]->ps = 5;
    ASSERT_TRUE(engine::testing::Click(NodePath(c.place)));
    engine::Engine::Get().Step();
    EXPECT_EQ(BattleRuns(), c.starts);
    for (const std::string& text : c.says) EXPECT_TRUE(Says(text)) << text;
    if (c.says.empty()) {
      EXPECT_TRUE(engine::testing::WindowsUnder("BGMain").empty());
    }
    // A refusal over the number of heroes, as on maps 4 and 7, leaves auto battle on.
    EXPECT_EQ(PubData::autoAttack, c.stamina) << "a failed stamina check turns auto battle off";
    if (c.place == 2) {
      // Showing the hint uses it up. With the hint pending, a fit team leaves the flag false; a
      // tired team never gets as far as the hint, so it stays true for the next tap.
      EXPECT_EQ(PubData::isFired, c.fired && !c.stamina);
    }
  }
}

TEST_F(MapScreenTest, ATapLeavesARunningBattleOrAPendingResultForTheTappedMap) {
  OpenMaps(4, 9, 1);
  ASSERT_TRUE(engine::testing::Click(NodePath(3)));
  engine::Engine::Get().RunFrames(20);
  // The battle of map 3 must still be going after the 20 frames, or the tap below would not meet a
  // running battle.
  ASSERT_TRUE(MainAttack::pd && !MainAttack::pd->isEndAttack);
  // The map tab shows a running battle in front, so this tap comes from behind it (the node's own
  // handler, as the auto battle's restart would find it).
  Node(1).OnClickMap();
  engine::Engine::Get().Step();
  EXPECT_TRUE(BattleRuns());
  // Wave 1 and exactly map 1's number of enemies show that a new battle was set up and nothing of
  // map 3's was carried over.
  EXPECT_EQ(MainAttack::pd->currIndexBo, 1);
  EXPECT_EQ(PubData::currMapID, 1);
  EXPECT_EQ(MainAttack::pd->eneScs.size(), static_cast<std::size_t>(MapPlaces()[0].boEnemys));

  // A pending result is closed without a battle of the old map.
  engine::Engine::Get().RunFrames(1);
  // The pending result is made by hand: battle panel off, no attack running, result panel on. The
  // assertion on isAttackSuccess makes sure that the game takes this for a pending result before
  // the tap.
  PubData::pd->attackPanel->SetActive(false);
  PubData::isAttacking = false;
  PubData::pd->successPanel->SetActive(true);
  ASSERT_TRUE(PubData::isAttackSuccess);
  Node(2).OnClickMap();
  EXPECT_FALSE(PubData::pd->successPanel->activeSelf());
  EXPECT_FALSE(PubData::isAttackSuccess);
  EXPECT_EQ(PubData::currMapID, 2);
  EXPECT_TRUE(BattleRuns());
}

TEST_F(MapScreenTest, NoMapBattleStartsWhileAnArenaMatchRuns) {
  OpenMaps(4, 9);
  // The flag alone stands for the match; no arena battle is set up. Both ways into a map battle, a
  // map node and the simple node, have to respect it.
  PubData::isPKAttack = true;
  ASSERT_TRUE(engine::testing::Click(NodePath(1)));
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/MapPanel/ToolBar/NewMapBas"));
  engine::Engine::Get().Step();
  EXPECT_FALSE(BattleRuns());
  EXPECT_TRUE(Says("PK比赛中 , 无法退出"));
}

TEST_F(MapScreenTest, TheSimpleNodeKeepsTheLastMapsValues) {
  // Level 37 instead of the default 30 makes the team's level recognisable in the enemies further
  // down.
  OpenMaps(4, 9, 37);
  ASSERT_TRUE(engine::testing::Click(NodePath(6)));
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/AttackPanel/TopBar/ExitBtn"));
  // Kept from the battle of map 6. The simple node writes its own wave count, enemies per wave and
  // background, but leaves the map id and the top enemy level as it found them.
  const int lastMap = PubData::currMapID, lastLevel = PubData::currMaxEnemyLevel;
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/MapPanel/ToolBar/NewMapBas"));
  EXPECT_TRUE(BattleRuns());
  EXPECT_EQ(PubData::currMapID, lastMap);
  EXPECT_EQ(PubData::currMaxEnemyLevel, lastLevel);
  EXPECT_EQ(PubData::boCount, 1);
  EXPECT_EQ(PubData::boEnemys, 3);
  EXPECT_EQ(PubData::attackBG, "map_bg_train");
  // The enemy data are read after a frame of the new battle. Their level follows the heroes, not
  // currMaxEnemyLevel.
  engine::Engine::Get().Step();
  for (const state::EnemyData& e : PubData::currAttackEnemyDatas) EXPECT_EQ(e.mrLevel, 37) << "the team's own level";

  // A single hero at 0 is enough for a refusal. The running battle is left first, so that the next
  // tap on the node is a fresh start.
  PubData::playerEntity->roles[0]->ps = 0;
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/AttackPanel/TopBar/ExitBtn"));
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/MapPanel/ToolBar/NewMapBas"));
  engine::Engine::Get().Step();
  EXPECT_TRUE(Says(state::kStaminaNoticeText));
  EXPECT_FALSE(BattleRuns());
}

TEST_F(MapScreenTest, TheMapTabBringsARunningBattleOrAShownResultToTheFront) {
  OpenMaps(4, 9);
  ASSERT_TRUE(engine::testing::Click(NodePath(1)));
  // Another tab covers the battle without ending it. The second tap on the map tab must then bring
  // the battle back in front and hide the map panel it would otherwise show.
  ASSERT_TRUE(engine::testing::Click("roleBtn"));
  ASSERT_TRUE(engine::testing::Click("mapBtn"));
  EXPECT_FALSE(Visible("MainCanvas/Content/MapPanel"));
  EXPECT_TRUE(PubData::currIsAttackPanel);
  EXPECT_EQ(engine::ui::EventSystem::Raycast({0, 10}), PubData::pd->attackPanel.get());

  // Swaps the panels by hand to get a shown result without fighting the battle to its end; the map
  // tab must give way to it in the same manner.
  PubData::pd->attackPanel->SetActive(false);
  PubData::pd->successPanel->SetActive(true);
  ASSERT_TRUE(engine::testing::Click("roleBtn"));
  ASSERT_TRUE(engine::testing::Click("mapBtn"));
  EXPECT_FALSE(Visible("MainCanvas/Content/MapPanel"));
  EXPECT_TRUE(Visible("MainCanvas/Content/SuccessPanel"));
  // The map panel stays the current one, hidden.
  EXPECT_EQ(PubData::currOpenPanel.get(), engine::testing::FindPath("MainCanvas/Content/MapPanel"));
}

TEST_F(MapScreenTest, TheInformationButtonOpensTheMapExplanation) {
  // One hero and one open map are enough, as the explanation does not depend on progress.
  OpenMaps(1, 1);
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/MapPanel/ToolBar/MapInfoBtn"));
  engine::Engine::Get().Step();
  EXPECT_TRUE(Says("地图说明"));
}

}  // namespace
}  // namespace shell
