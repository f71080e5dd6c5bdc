// The main screen on the real main scene and data set: the opening steps, a resource that cannot be
// read, the countdowns and their edge cases, the free-chest binding and its re-base, the tabs with
// the arena refusal, and the countdowns the save takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "main_scene_fixture.h"
#include "state/texts.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using state::PubData;

// Turns game seconds into frames; one frame is 0.02 s. The waits and limits below depend on it.
constexpr int kFramesPerSecond = 50;

// The cast drops any fraction of a frame, so half a second is 25 frames. Tests that wait for a
// whole-second tick add a margin, such as 1.1 s, instead of stopping exactly on it.
void RunSeconds(float seconds) { engine::Engine::Get().RunFrames(static_cast<int64_t>(seconds * kFramesPerSecond)); }
void RunFrames(int64_t frames) { engine::Engine::Get().RunFrames(frames); }

// Runs frame by frame until `done` holds (at most `limit` frames); the frames it took.
template <class Done>
int64_t FramesUntil(Done done, int64_t limit) {
  // Steps before it checks, so a condition that already holds still costs one frame and returns 1.
  // When the limit is reached the result is -1, which is why callers assert that it is greater
  // than 0.
  for (int64_t n = 1; n <= limit; ++n) {
    engine::Engine::Get().Step();
    if (done()) return n;
  }
  return -1;
}

// Follows the opening step by step for a player without heroes or saved chests. The numbers in the
// comments below are those of the opening's steps.
TEST_F(MainSceneTest, ANewPlayersOpeningLoadsTheDataStocksBandOneAndStartsTheTimers) {
  Open();
  ASSERT_TRUE(Main().started()) << MainPanel::openingError;
  // 2. to 5.: the catalogues and the banned words.
  ASSERT_TRUE(PubData::skList && PubData::edList && PubData::itemList && PubData::itemPowList);
  // The two lists split the skill catalogue between them: a skill dropped by both or put in both
  // would make the sum differ from the catalogue's size.
  EXPECT_EQ(PubData::skwList.size() + PubData::skfList.size(), PubData::skList->size());
  EXPECT_EQ(PubData::edFullList.size(), 3u);
  EXPECT_FALSE(PubData::levelNotSetEquipList.empty());
  EXPECT_FALSE(PubData::noSendList.empty());
  // 6. and 7.: no hero yet, band 0, stocked as band 1, and the table is the record's.
  EXPECT_EQ(Main().actiLevel, 0);
  ASSERT_TRUE(PubData::chests->contains(1));
  EXPECT_FALSE(PubData::chests->contains(0));
  // Both sides must be the same table, not two equal ones, so that a chest added through either is
  // seen by the other and reaches the save.
  EXPECT_EQ(Player().chests, PubData::chests);
  for (int type = 1; type <= 3; ++type)
    for (int point = 1; point <= 3; ++point) {
      const auto ce = PubData::GetChestByDic(1, type, point);
      ASSERT_TRUE(ce) << type << "/" << point;
      EXPECT_EQ(ce->clevel, 1);
      if (type == 2) {
        EXPECT_EQ(ce->csaleCount, 300 * ce->ctype);
      }
    }
  // 8.: each free chest bound with its full time.
  EXPECT_EQ(Main().chest1, PubData::GetChestByDic(1, 1, 1));
  EXPECT_EQ(Main().GetChest1(), (std::pair<int, float>{0, 3600}));
  EXPECT_EQ(Main().GetChest2(), (std::pair<int, float>{0, 7200}));
  EXPECT_EQ(Main().GetChest3(), (std::pair<int, float>{0, 14400}));
  // 9. to 12.
  EXPECT_FLOAT_EQ(Main().autoSaveTime, 1200);
  EXPECT_FLOAT_EQ(Main().onSaveTime, 1200);
  EXPECT_EQ(PubData::attackPS, 10);
  // -1 marks a countdown that is not running. It differs from 0, which means that the time has
  // just run out and the ending is still to be handled.
  EXPECT_FLOAT_EQ(Main().ggTotalTime, -1);
  EXPECT_FLOAT_EQ(Main().ggTotalTime1, -1);
  EXPECT_EQ(PubData::persistDataPath, (data_ / "001").string() + "/001_" + Player().meid.value_or("?") + ".zip");
  EXPECT_EQ(PubData::currOpenPanel.get(), Main().MaiPanel.get());
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/TitlePanel/glodTxt"), "0");
}

// A hero of level 27 puts the player in band 20, where one place is already filled. Stocking must
// fill the empty places around it, such as point 1, without replacing the saved chest at point 2.
TEST_F(MainSceneTest, StockedPlacesOfTheBandKeepTheirChests) {
  state::PubChest::ChestPtr kept;
  Open([&kept](state::PlayerEntity& p) {
    p.roles = {TestHero("Player001", 27)};
    auto ce = PubData::CreateChest(5, 20, 0, 2, 3, 1);
    (*p.chests)[20][3].insert_or_assign(2, ce);
    kept = ce;
  });
  ASSERT_TRUE(Main().started());
  EXPECT_EQ(Main().actiLevel, 20);
  const auto stored = PubData::GetChestByDic(20, 3, 2);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->ctype, 5) << "the saved chest keeps its place";
  // 80 * 20 * 5 = 8000, from the band and the chest's own ctype of 5. A newly made chest in this
  // place could show up here as well as in the ctype check.
  EXPECT_EQ(stored->csaleCount, 80 * 20 * 5);
  EXPECT_EQ(PubData::GetChestByDic(20, 3, 1)->clevel, 20);
}

// Each buff's time comes back by itself, but both strengths hang on the attack buff's time. With
// defence alone the saved 0.1 and 0.3 are passed over for the defaults 0.05 and 0.15. A saved time
// of 0 comes back as -1, stopped.
TEST_F(MainSceneTest, SavedAdvertBuffsComeBackAndOnlyTheAttackBuffRestoresTheStrengths) {
  struct Case {
    const char* what;
    float ggTime, ggTime1, gg, gg1;
    float attackLeft, defenceLeft, strength, strength1;
  } cases[] = {
      {"both", 500, 300, 0.1f, 0.3f, 500, 300, 0.1f, 0.3f},
      {"attack only", 500, 0, 0.1f, 0.3f, 500, -1, 0.1f, 0.3f},
      {"defence only: default strengths", 0, 300, 0.1f, 0.3f, -1, 300, 0.05f, 0.15f},
      {"none", 0, 0, 0.1f, 0.3f, -1, -1, 0.05f, 0.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Running the fixture's own pair by hand gives every case a new scene and a new save. The loop
    // ends with a set-up scene, so the framework's final TearDown still has one to take down.
    TearDown();
    SetUp();
    Open([&c](state::PlayerEntity& p) {
      p.ggTime = c.ggTime;
      p.ggTime1 = c.ggTime1;
      p.gg = c.gg;
      p.gg1 = c.gg1;
    });
    EXPECT_FLOAT_EQ(Main().ggTotalTime, c.attackLeft);
    EXPECT_FLOAT_EQ(Main().ggTotalTime1, c.defenceLeft);
    EXPECT_FLOAT_EQ(PubData::gg, c.strength);
    EXPECT_FLOAT_EQ(PubData::gg1, c.strength1);
  }
  // The defence buff's text then shows the default strength, whatever the save held.
  RunSeconds(0.5f);
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/TitlePanel/ggAttTxt1"), "");
  TearDown();
  SetUp();
  Open([](state::PlayerEntity& p) {
    p.ggTime1 = 300;
    p.gg1 = 0.3f;
  });
  // 1.1 s holds one tick, taking 300 to 299 seconds, shown as 00:04:59. The 15% is the default
  // strength, although the save held 0.3.
  RunSeconds(1.1f);
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/TitlePanel/ggAttTxt1"), "15% 00:04:59");
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/TitlePanel/ggAttTxt"), "");
}

// Level 45 means band 40, for which the save has no chests, so stocking them writes a save in the
// middle of the opening. At that moment the countdowns are not restored yet, and writing their
// idle values would wipe the player's remaining time.
TEST_F(MainSceneTest, TheSavedCountdownsOutliveTheOpeningsFirstSave) {
  // A new level band makes the chest stocking save before the buffs are restored.
  Open([](state::PlayerEntity& p) {
    p.roles = {TestHero("Player001", 45)};
    p.ggTime = 500;
    p.ggTime1 = 250;
    p.freeChest1Time = 5000;
    p.freeChest3Time = 9000;
  });
  ASSERT_TRUE(Main().started());
  EXPECT_FLOAT_EQ(Main().ggTotalTime, 500) << "the buff was lost to the opening's save";
  EXPECT_FLOAT_EQ(Main().ggTotalTime1, 250);
  const state::PlayerEntity saved = SavedRecord();
  EXPECT_FLOAT_EQ(saved.ggTime, 500);
  EXPECT_FLOAT_EQ(saved.freeChest1Time, 5000);
  EXPECT_FLOAT_EQ(saved.freeChest3Time, 9000);
  EXPECT_TRUE(saved.chests->contains(40));

  // Once open, every save takes the running countdowns; the daily notice then re-bases the free
  // chests from what the last run saved, not from a save made since.
  PubData::SavePlayerData();
  // The save now takes the running timer, 3600 since the binding, in place of the 5000 from the
  // last run.
  EXPECT_FLOAT_EQ(SavedRecord().freeChest1Time, 3600);
  PubData::freeChestTime1 = 1000;
  PubData::freeChestTime3 = 1000;
  Main().SetChest1(0);
  Main().SetChest3(0);
  // 5000 - 1000 = 4000 and 9000 - 1000 = 8000. Had the re-base started from the save made just
  // above, the first would be 3600 - 1000 = 2600.
  EXPECT_FLOAT_EQ(Main().chestTotalTime1, 4000);
  EXPECT_FLOAT_EQ(Main().chestTotalTime3, 8000);
}

TEST_F(MainSceneTest, EnoughAdvertsTodayMakeBattlesFree) {
  for (int adverts : {14, 15, 40}) {
    TearDown();
    SetUp();
    Open([adverts](state::PlayerEntity& p) { p.count.ggDoneCount = adverts; });
    // The limit counts as reached at 15 itself: 14 adverts still leave the cost at 10, while 15
    // and 40 bring it to 0.
    EXPECT_EQ(PubData::attackPS, adverts >= 15 ? 0 : 10) << adverts;
  }
}

// Breaks one resource at a time in a copy of the whole set, so the failure can be put down to that
// file. The three cases cover a missing file twice and an unreadable one once.
TEST_F(MainSceneTest, AResourceThatCannotBeReadStopsTheOpeningAndTellsThePlayer) {
  struct Case {
    const char* resource;
    const char* fault;
  } cases[] = {{"EnemyDatas", "is missing"}, {"Equips", "cannot be deciphered"}, {"mNoSend", "is missing"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    TearDown();
    SetUp();
    test_support::TempFolder broken("jianghu-shell-broken");
    for (const auto& entry : fs::directory_iterator(TestResources()))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), broken.path() / entry.path().filename());
    const fs::path file = broken.path() / (std::string(c.resource) + ".txt");
    if (std::string(c.fault) == "is missing")
      fs::remove(file);
    else
      test_support::WriteText(file, "bm90IGEgcmVzb3VyY2U=");
    // Has to come after SetUp and before Open, so that this opening reads the broken copy. The
    // real resource folder stays untouched for the other tests.
    engine::Resources::SetFolder(broken.path().string());

    Open();
    EXPECT_FALSE(Main().started());
    // The error must name the resource in quotes followed by its fault, for example "EnemyDatas"
    // is missing, so that the message alone tells which file to look at.
    EXPECT_NE(MainPanel::openingError.find(std::string("\"") + c.resource + "\" " + c.fault), std::string::npos)
        << MainPanel::openingError;
    EXPECT_EQ(engine::testing::WindowsUnder("BGMain"), (std::vector<std::string>{"NoticeCloseApp(Clone)"}));
    EXPECT_TRUE(PubData::chests->empty()) << "nothing of the opening after the failure";
    // Still at the stopped mark: the opening broke off before the step that starts the timers.
    EXPECT_FLOAT_EQ(Main().autoSaveTime, -1);
    // No countdown runs in a game that did not open, and the notice closes it.
    const auto saves = Saves();
    RunSeconds(6);
    EXPECT_EQ(Saves(), saves);
    EXPECT_TRUE(engine::Application::quitRequested());
  }
}

TEST_F(MainSceneTest, ABuffGrantAddsTwoHoursUpToSixHoursInAll) {
  Open();
  struct Case {
    // The grant is added to whatever the timer holds, so the stopped mark -1 gives -1 + 7200 =
    // 7199. 14400 reaches the limit of 21600 exactly; from 14401 the grant is refused as a whole,
    // not cut down to fit.
    float left, after;
  } cases[] = {{-1, 7199}, {0, 7200}, {100, 7300}, {14400, 21600}, {14401, 14401}, {21600, 21600}};
  for (const Case& c : cases) {
    Main().ggTotalTime = c.left;
    Main().SetGGTime();
    EXPECT_FLOAT_EQ(Main().ggTotalTime, c.after) << c.left;
    Main().ggTotalTime1 = c.left;
    Main().SetGGTime1();
    EXPECT_FLOAT_EQ(Main().ggTotalTime1, c.after) << c.left;
  }
}

// The end of a buff takes two frames: at 0 the text is emptied, and on the frame after that the
// hook runs and the timer goes to -1. That last value keeps the hook from running again.
TEST_F(MainSceneTest, ABuffEmptiesItsTextAtZeroAndEndsOnTheNextFrame) {
  Open();
  int attackEnds = 0, defenceEnds = 0;
  MainPanel::clearGGAttrHook = [&attackEnds] { ++attackEnds; };
  MainPanel::clearGGAttr1Hook = [&defenceEnds] { ++defenceEnds; };
  PubData::gg = 0.1f;
  Main().ggTotalTime = 2;
  Main().ggTotalTime1 = 3;
  // Comparing a float for equality works because the timer falls by whole seconds. 60 frames leave
  // some room around the 50 that one second takes.
  ASSERT_GT(FramesUntil([] { return Main().ggTotalTime == 1; }, 60), 0);
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/TitlePanel/ggAttTxt"), "10% 00:00:01");
  ASSERT_GT(FramesUntil([] { return Main().ggTotalTime == 0; }, 60), 0);
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/TitlePanel/ggAttTxt"), "");
  EXPECT_EQ(attackEnds, 0) << "the values go on the frame after the text";
  RunFrames(1);
  EXPECT_EQ(attackEnds, 1);
  EXPECT_FLOAT_EQ(Main().ggTotalTime, -1);
  // Long enough for the defence buff, which started one second higher, to end as well, and for a
  // second call of the attack hook to show up if the timer had not stopped.
  RunSeconds(3);
  EXPECT_EQ(attackEnds, 1);
  EXPECT_EQ(defenceEnds, 1);
  EXPECT_FLOAT_EQ(Main().ggTotalTime1, -1);
}

TEST_F(MainSceneTest, TheOnlineRewardThrottleStopsAndItsTotalPacesTheNextWait) {
  Open();
  // The online-reward answer restarts the throttle from the seconds counted so far in this run.
  const auto restart = [] {
    const float total = Main().sdjTotalTime;
    // Traced through the loop: a total of 0 gives 600, then 600 is within 610 and gives 1800, then
    // 2400 gives 3600. The total ends at 600 + 1800 + 3600 = 6000.
    Main().djTotalTime = total == 0 ? 600 : total <= 610 ? 1800 : 3600;
  };
  std::vector<float> waits;
  for (int i = 0; i < 3; ++i) {
    restart();
    waits.push_back(Main().djTotalTime);
    ASSERT_GT(FramesUntil([] { return Main().djTotalTime == 0; }, 3601 * kFramesPerSecond), 0);
    // At 0 the throttle is still to be closed; one more frame moves it to -1. The final total of
    // exactly 6000 shows that this frame adds nothing.
    RunFrames(1);
    EXPECT_FLOAT_EQ(Main().djTotalTime, -1);
  }
  EXPECT_EQ(waits, (std::vector<float>{600, 1800, 3600}));
  EXPECT_FLOAT_EQ(Main().sdjTotalTime, 6000);
}

TEST_F(MainSceneTest, AutosaveComesEvery1200SecondsFromTheOpening) {
  Open();
  int autosaves = 0;
  MainPanel::autoSaveDataHook = [&autosaves] { ++autosaves; };
  struct Mark {
    float seconds;
    // Points in time since the opening, not lengths. Each save is bracketed by a mark just before
    // it is due and one 1.5 s after, so a tick that falls a few frames late does not fail the
    // test.
    int autosaves;
  } marks[] = {{1199, 0}, {1201.5f, 1}, {2399, 1}, {2401.5f, 2}};
  float at = 0.02f;  // the opening's frame
  for (const Mark& m : marks) {
    RunSeconds(m.seconds - at);
    at = m.seconds;
    EXPECT_EQ(autosaves, m.autosaves) << "after " << m.seconds << " s";
  }
  // The timer was restarted at 1200 by the second autosave and has lost just a second or so since.
  EXPECT_GT(Main().autoSaveTime, 1190);
}

// Sets no autosave hook and puts the timer at 0 to skip the 20-minute wait. The next frame must
// write at least one save and restart the timer at its full time.
TEST_F(MainSceneTest, WithoutTheServerTheAutosaveStillSaves) {
  Open();
  const auto saves = Saves();
  Main().autoSaveTime = 0;
  RunFrames(1);
  EXPECT_GE(Saves() - saves, 1);
  EXPECT_FLOAT_EQ(Main().autoSaveTime, 1200);
}

TEST_F(MainSceneTest, TheBackupLockCountsDownThenKeepsTheSaveButtonOpen) {
  Open();
  std::vector<int> shown;
  MainPanel::showSaveTimeHook = [&shown](int seconds) { shown.push_back(seconds); };
  RunSeconds(3.1f);
  // The hook gets the value after each whole-second tick. The first is therefore 1199 and not
  // 1200, and 3.1 s hold three ticks.
  EXPECT_EQ(shown, (std::vector<int>{1199, 1198, 1197}));
  EXPECT_FALSE(PubData::OnSaveFlag);
  Main().onSaveTime = 1;
  ASSERT_GT(FramesUntil([] { return PubData::OnSaveFlag; }, 200), 0);
  // Unlike the buffs, this timer rests at 0 and does not move on to -1. The lock counts as open in
  // both states, which the two flag checks below cover one after the other.
  EXPECT_FLOAT_EQ(Main().onSaveTime, 0);
  // The flag is raised on every frame until an upload clears it and restarts the lock.
  PubData::OnSaveFlag = false;
  RunFrames(1);
  EXPECT_TRUE(PubData::OnSaveFlag);
  Main().onSaveTime = -1;
  PubData::OnSaveFlag = false;
  RunFrames(1);
  EXPECT_TRUE(PubData::OnSaveFlag) << "a stopped lock is open too";
  // Restarts the lock at 1200. Ten seconds later it stands at 1190 and the flag cleared here is
  // still down, since a running lock does not raise it.
  Main().SetOnSaveTime();
  PubData::OnSaveFlag = false;
  RunSeconds(10);
  EXPECT_FALSE(PubData::OnSaveFlag);
  EXPECT_FLOAT_EQ(Main().onSaveTime, 1190);
}

// A free chest that has run out stays at 0 with its ready flag up, for as long as nobody opens it.
// The other free chests keep their own flags and timers.
TEST_F(MainSceneTest, AFreeChestIsReadyWhenItsTimerRunsOutAndStaysReady) {
  Open();
  Main().chestTotalTime1 = 2;
  ASSERT_GT(FramesUntil([] { return Main().GetChest1().first == 1; }, 200), 0);
  EXPECT_FLOAT_EQ(Main().GetChest1().second, 0) << "the timer keeps its value";
  EXPECT_EQ(Main().chest1->freeType, 1);
  EXPECT_EQ(Main().GetChest2().first, 0);
  RunSeconds(2);
  EXPECT_EQ(Main().GetChest1(), (std::pair<int, float>{1, 0}));
  // Binding the place again (after the chest is opened) starts the full time.
  Main().SetChest1(0);
  EXPECT_EQ(Main().GetChest1(), (std::pair<int, float>{0, 3600}));
}

// With time away above 0 the timer becomes the saved time less the time away, but at least 1: 5000
// - 1000 = 4000, while 5000 - 7000 is lifted to 1. A time away of 0 or below, as after a clock set
// back, gives the full 3600.
TEST_F(MainSceneTest, TheDailyNoticeReBasesAFreeChestByTheTimeAway) {
  struct Case {
    float saved;
    std::int64_t offline;
    float timer;
  } cases[] = {
      {5000, 7000, 1}, {5000, 1000, 4000}, {5000, 0, 3600}, {5000, -30, 3600}, {0, 200, 1}, {3600, 3599, 1},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Open([&c](state::PlayerEntity& p) { p.freeChest1Time = c.saved; });
    PubData::freeChestTime1 = c.offline;
    Main().SetChest1(0);
    EXPECT_FLOAT_EQ(Main().chestTotalTime1, c.timer) << c.saved << " saved, " << c.offline << " away";
    if (c.offline > 0) {
      // The time away and the saved time are both set to 0 by the first binding. If they stayed,
      // binding again after the chest is opened would shorten the new wait by the same absence.
      EXPECT_EQ(PubData::freeChestTime1, 0) << "the time away is used once";
      EXPECT_FLOAT_EQ(Player().freeChest1Time, 0);
      Main().SetChest1(0);
      EXPECT_FLOAT_EQ(Main().chestTotalTime1, 3600) << "a second binding starts the full time";
    }
  }
  // With 7000 s away on 5000 saved, the chest is ready one second after the re-base.
  TearDown();
  SetUp();
  Open([](state::PlayerEntity& p) { p.freeChest1Time = 5000; });
  PubData::freeChestTime1 = 7000;
  Main().SetChest1(0);
  const int64_t frames = FramesUntil([] { return Main().GetChest1().first == 1; }, 3 * kFramesPerSecond);
  // A timer of 1 needs one whole second, 50 frames, before the flag rises; two frames more are
  // allowed for the step that notices it.
  EXPECT_GE(frames, kFramesPerSecond);
  EXPECT_LE(frames, kFramesPerSecond + 2);
}

TEST_F(MainSceneTest, BindingAPlaceWithoutAChestKeepsTheOldBinding) {
  Open();
  const auto bound = Main().chest2;
  // This is the place of the second free chest: band 1, type 1, point 2. With it empty, neither
  // the bound chest nor the timer, set to 77 as a marker, may change.
  PubData::RemoveChest(1, 1, 2);
  Main().chestTotalTime2 = 77;
  Main().SetChest2(0);
  EXPECT_EQ(Main().chest2, bound);
  EXPECT_FLOAT_EQ(Main().chestTotalTime2, 77);
  Main().SetChest2(60);
  EXPECT_EQ(Main().chest2, bound);
}

// The map tab is the one that brings the battle to the front: figures tagged "Finish" get sorting
// order 1 there and 0 on the other tabs. The table ends on the map again, to show that the order
// is raised anew after it was lowered.
TEST_F(MainSceneTest, EachTabShowsItsPanelAndSetsTheBattlesLayer) {
  Open();
  // A battle figure and a status icon, as the battle tags them.
  GameObject* figure = GameObject::Create("Figure");
  figure->tag = "Finish";
  auto* sprite = figure->AddComponent<engine::ui::SpriteRenderer>();
  struct Case {
    const char* button;
    const char* panel;
    int order;
    bool attackInFront;
  } cases[] = {
      {"mapBtn", "MapPanel", 1, true},     {"coreBtn", "CorePanel", 0, false},     {"pkBtn", "PkPanel", 0, false},
      {"sysBtn", "SysSetPanel", 0, false}, {"roleBtn", "RolePanel", 0, false},     {"bagsBtn", "BagsPanel", 0, false},
      {"shopBtn", "ShopPanel", 0, false},  {"modifyBtn", "ModifyPanel", 0, false}, {"mapBtn", "MapPanel", 1, true},
  };
  // The opening leaves this panel on show, so it is the first one that a tab has to hide.
  std::string previous = "MaiPanel";
  for (const Case& c : cases) {
    ASSERT_TRUE(engine::testing::Click(c.button));
    GameObject* panel = engine::testing::FindPath(std::string("MainCanvas/Content/") + c.panel);
    EXPECT_TRUE(panel->activeSelf()) << c.button;
    EXPECT_EQ(PubData::currOpenPanel.get(), panel) << c.button;
    if (previous != c.panel) {
      EXPECT_FALSE(engine::testing::FindPath("MainCanvas/Content/" + previous)->activeSelf()) << c.button;
    }
    EXPECT_EQ(sprite->sortingOrder, c.order) << c.button;
    EXPECT_EQ(PubData::currIsAttackPanel, c.attackInFront) << c.button;
    previous = c.panel;
  }
}

TEST_F(MainSceneTest, NoTabOpensDuringAnArenaMatch) {
  Open();
  ASSERT_TRUE(engine::testing::Click("roleBtn"));
  PubData::isPKAttack = true;
  for (const char* button : {"mapBtn", "shopBtn", "sysBtn"}) {
    // The tap itself still reaches the button, so Click succeeds. The refusal shows in what
    // follows: the role panel stays current and a message appears in place of the new panel.
    ASSERT_TRUE(engine::testing::Click(button));
    EXPECT_EQ(PubData::currOpenPanel.get(), engine::testing::FindPath("MainCanvas/Content/RolePanel")) << button;
    EXPECT_FALSE(PubData::currIsAttackPanel);
  }
  EXPECT_EQ(engine::testing::ReadText("BGMain/Message(Clone)"), "PK比赛中 , 无法退出");
  EXPECT_FALSE(engine::testing::FindPath("MainCanvas/Content/MapPanel")->activeSelf());
}

TEST_F(MainSceneTest, ASaveTakesTheRunningCountdowns) {
  Open();
  // Five different values, so that two countdowns written to each other's fields would be noticed.
  // No frame runs before the save, which keeps them exact, and the -1 of a stopped buff is saved
  // as it stands.
  Main().chestTotalTime1 = 11;
  Main().chestTotalTime2 = 22;
  Main().chestTotalTime3 = 33;
  Main().ggTotalTime = 44;
  Main().ggTotalTime1 = -1;
  PubData::SavePlayerData();
  const state::PlayerEntity saved = SavedRecord();
  EXPECT_FLOAT_EQ(saved.freeChest1Time, 11);
  EXPECT_FLOAT_EQ(saved.freeChest2Time, 22);
  EXPECT_FLOAT_EQ(saved.freeChest3Time, 33);
  EXPECT_FLOAT_EQ(saved.ggTime, 44);
  EXPECT_FLOAT_EQ(saved.ggTime1, -1);
}

}  // namespace
}  // namespace shell
