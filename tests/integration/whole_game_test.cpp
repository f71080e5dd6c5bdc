// Every screen, panel and window of the game, opened one after the other from a save that unlocks
// them all, against the local server: each one builds, shows its texts and closes again without an
// error in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "render/window.h"
#include "shell/guide_managers.h"
#include "shell/story_scene.h"
#include "state/data_manager.h"
#include "state/records_player.h"

#include "game_and_server_fixture.h"

namespace integration {
namespace {

namespace fs = std::filesystem;
using engine::testing::Click;
using engine::testing::FindPath;
using engine::testing::RunFrames;
using state::PubData;

// A hero at the top level with some points and experience to show.
state::RolePtr TopHero(const char* no) {
  // Makes a new hero on each call, so the six heroes of a save share no state.
  auto hero = std::make_shared<state::MeRoleEntity>();
  hero->mrNO = no;
  hero->mrName = PubData::GetRoleNameByNo(no);
  hero->mrLevel = 120;
  hero->mrDiyCount = state::RoleDiyAttr{};
  // Computed for the same 120 as mrLevel; the two must be changed together.
  hero->mrNextExp = state::DataManager::GetInstance().AFM001(120);
  hero->ps = state::Content::ROLE_INIT_PS;
  return hero;
}

// A player who has everything open: six heroes at the top level, money, arena and activity counts.
void EverythingUnlocked(state::PlayerEntity& p) {
  // Emptied first, so that the player ends up with exactly these six heroes, whatever the save
  // held before.
  p.roles.clear();
  for (const char* no : {"Player001", "Player002", "Player003", "Player004", "Player005", "Player006"})
    p.roles.push_back(TopHero(no));
  p.glod = 99999999;
  p.gem = 999999;
  // Matches the number of heroes added above.
  p.roleVal = 6;
  p.count.pkCount = 10;
  // The limit challenges screen below expects 今日次数:3 / 3, which agrees with these counts.
  p.count.wlimitCount = p.count.mlimitCount = p.count.flimitCount = p.count.alimitCount = 3;
  p.meMaxSkyLevel = 50;
}

// Collects the visible texts whose object path begins with the given one. The comparison is on
// plain characters, so a path ending in Shop would also take in ShopPanel. Empty texts are left
// out.
std::vector<std::string> TextsUnder(const std::string& path) {
  std::vector<std::string> out;
  for (const engine::testing::ScreenText& t : engine::testing::VisibleTexts())
    if (t.path.rfind(path, 0) == 0 && !t.text.empty()) out.push_back(t.text);
  return out;
}

// Adds two helpers for walking through the screens: one picks the errors out of the captured log,
// the other clears away what a start puts in front of the main screen.
class WholeGameTest : public GameAndServerTest {
 protected:
  // Counts only lines that begin with "error" or "ERROR"; the word further along in a line, or
  // written "Error", does not match. The table tests clear log_ after each row, so an error is
  // charged to the row that caused it.
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const std::string& line : log_)
      if (line.rfind("error", 0) == 0 || line.rfind("ERROR", 0) == 0) out.push_back(line);
    return out;
  }
  // Closes whatever the start-up opened (notices, the day's gifts), a tap each.
  static void CloseStartUpWindows() {
    // The limit of 20 ends the loop when a window refuses to go; callers check afterwards that
    // none is left.
    for (int i = 0; i < 20 && !Windows().empty(); ++i) {
      engine::GameObject* layer = FindPath("BGMain");
      // The last child lies on top. A window beneath it would be covered and would not take the
      // tap.
      const ::testing::AssertionResult tap = Click(layer->GetChild(layer->childCount() - 1));
      if (!tap) {
        // A refused tap would most likely be refused again, so the failure is noted once and the
        // loop is left.
        ADD_FAILURE() << tap.message();
        break;
      }
      // Gives the tapped window time to disappear before the list is read again.
      RunFrames(30);
    }
  }
};

// One step of a walk through a running game. Empty open taps mean the panel is already up; empty
// close taps leave it up, for the next row to start from or replace.
struct Screen {
  const char* name;
  std::vector<std::string> open;  // taps, in order
  // The full path from MainCanvas, used both to find the panel and to gather the texts below it.
  std::string shown;               // the panel that must be up
  std::vector<std::string> texts;  // texts it must show
  std::vector<std::string> close;  // taps that put it away again
};

TEST_F(WholeGameTest, EveryScreenOpensShowsItsTextsAndClosesCleanly) {
  UseGameFolder("everything");
  StartGame(0);
  // The save is changed before the main scene starts, so that the scene comes up with everything
  // already open.
  Played(EverythingUnlocked);
  StartAtMainScene();
  CloseStartUpWindows();
  // A window left open would lie over the screens and take the taps meant for them, so there is no
  // point in going on.
  ASSERT_EQ(Windows(), std::vector<std::string>{}) << "the start-up left a window open";
  // Messages from the start-up must not be counted against the first row.
  log_.clear();

  const std::string content = "MainCanvas/Content/";
  const std::string roles = content + "RolePanel/RolesPanel/";
  const std::string shop = content + "ShopPanel/ShopPages/";
  const std::string smithy = content + "ModifyPanel/ModifysPanel/";
  // The order of the rows matters, because many start from the screen the row before left up. The
  // limit challenges tap a button in the hub, the skill order needs the hero tab, and the reforge
  // bench needs the smithy tab. A new row belongs after the one that opens its parent screen.
  const std::vector<Screen> screens = {
      {"title bar", {}, "MainCanvas/TitlePanel", {"金币", "钻石"}, {}},
      {"sign-in week", {}, "MainCanvas/Content/MaiPanel", {"七日签到"}, {}},
      {"map tab", {"MainCanvas/TabBar/mapBtn"}, "MainCanvas/Content/MapPanel", {}, {}},
      {"recruiting and activities hub", {"MainCanvas/TabBar/coreBtn"}, "MainCanvas/Content/CorePanel/ActiPanel", {}, {}},
      {"limit challenges",
       {"MainCanvas/Content/CorePanel/ActiPanel/limitBtn"},
       "MainCanvas/Content/CorePanel/LimitPanel",
       {"今日次数:3 / 3"},
       {"MainCanvas/Content/CorePanel/LimitPanel/closeBtn"}},
      {"ladder",
       {"MainCanvas/Content/CorePanel/ActiPanel/skyBtn"},
       "MainCanvas/Content/CorePanel/SkyPanel",
       {},
       {"MainCanvas/Content/CorePanel/SkyPanel/closeBtn"}},
      {"arena", {"MainCanvas/TabBar/pkBtn"}, "MainCanvas/Content/PkPanel", {}, {}},
      {"system screen", {"MainCanvas/TabBar/sysBtn"}, "MainCanvas/Content/SysSetPanel", {}, {}},
      {"hero tab", {"MainCanvas/TabBar/roleBtn"}, "MainCanvas/Content/RolePanel", {"战士", "等级:120"}, {}},
      {"skill order", {roles + "toolPanel/skillBtn"}, roles + "RoleSkillsPanel", {"技能", "拖动技能图标可调整出手顺序"},
       {roles + "RoleSkillsPanel/CloseBtn"}},
      {"attribute points", {roles + "toolPanel/roleAttrBtn"}, roles + "RoleAttrsPanel", {"属性加点", "剩余点数:0"},
       {roles + "RoleAttrsPanel/CloseBtn"}},
      {"bonds", {roles + "toolPanel/roleLiuBtn"}, roles + "RoleFetterPanel", {"流派"}, {roles + "RoleFetterPanel/CloseBtn"}},
      {"bag tab", {"MainCanvas/TabBar/bagsBtn"}, "MainCanvas/Content/BagsPanel", {}, {}},
      {"shop tab", {"MainCanvas/TabBar/shopBtn"}, "MainCanvas/Content/ShopPanel", {"宝箱商店", "黑市", "幸运抽奖"}, {}},
      {"black market", {shop + "blackTabBtn"}, shop + "Pages/BlackShop", {"购买次数:10 / 10", "刷新"}, {}},
      {"lottery wheel", {shop + "luckTabBtn"}, shop + "Pages/RotaryTablePanel", {"抽奖次数:10 / 10", "抽奖", "抽奖说明"}, {}},
      {"smithy tab", {"MainCanvas/TabBar/modifyBtn"}, "MainCanvas/Content/ModifyPanel",
       {"合成", "重铸", "精炼", "强化", "淬炼", "开光"}, {}},
      {"reforge bench", {smithy + "modifyPanel/p2"}, smithy + "RestPanel", {"钻石重铸", "金币重铸", "说明"}, {}},
      {"arena board", {"MainCanvas/TabBar/pkBtn", "MainCanvas/Content/PkPanel/PKMainPanel/rankBtn"},
       "MainCanvas/Content/PkPanel/PKRank", {"竞技排行", "排名", "昵称", "胜场", "地区"},
       {"MainCanvas/Content/PkPanel/PKRank/closeBtn"}},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    for (const std::string& tap : s.open) ASSERT_TRUE(Click(tap));
    // The frames run first, so that a call started by the tap is already under way when the wait
    // for its end begins. The arena board, for one, shows what the server answers.
    RunFrames(5);
    ASSERT_TRUE(RunUntilCallsEnd());
    engine::GameObject* panel = FindPath(s.shown);
    ASSERT_NE(panel, nullptr);
    // Finding the panel does not prove that it is shown, as an inactive object can be found too.
    EXPECT_TRUE(panel->activeInHierarchy());
    const std::vector<std::string> texts = TextsUnder(s.shown);
    for (const std::string& t : s.texts)
      EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << "\"" << t << "\" not shown";
    for (const std::string& tap : s.close) ASSERT_TRUE(Click(tap));
    RunFrames(2);
    // Rows without closing taps, such as the tabs, stay up until another tab replaces them. The
    // panel is read again after it was closed, which works for panels that are hidden and not
    // destroyed; windows, which leave the list when closed, have their own test below.
    if (!s.close.empty()) {
      EXPECT_FALSE(panel->activeInHierarchy());
    }
    // Checked after the closing taps, so errors from opening, showing and closing all count for
    // this row.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    log_.clear();
  }
}

// One window, opened by calling its function directly and not by playing up to the point where the
// game would show it.
struct WindowCase {
  const char* name;
  std::function<void()> open;
  std::string window;  // under BGMain
  // When empty, the row checks only that the window opens and closes, not what it says.
  std::string text;
  std::string close;  // tap; the window itself when empty
};

// Each window must be gone before the next is opened, so unlike the screens above these rows can
// stand in any order.
TEST_F(WholeGameTest, EveryWindowOpensShowsItsTextsAndClosesCleanly) {
  UseGameFolder("windows");
  StartGame(0);
  Played(EverythingUnlocked);
  StartAtMainScene();
  CloseStartUpWindows();
  ASSERT_EQ(Windows(), std::vector<std::string>{});
  log_.clear();

  const std::vector<WindowCase> windows = {
      {"toast", [] { PubData::CreateMessage("文档保存失败!请联系管理员", -1); }, "Message(Clone)", "文档保存失败!请联系管理员", ""},
      {"notice", [] { PubData::CreateNotice("重要提醒", "难度提升,请更换人物装备到30级,并精炼装备"); }, "Notice(Clone)",
       "难度提升,请更换人物装备到30级,并精炼装备", ""},
      {"confirm", [] { PubData::CreateConform("友情提醒", "PK比赛中 , 无法退出", 13); }, "Conform(Clone)", "友情提醒", "CancelBtn"},
      {"red confirm", [] { PubData::CreateRedConform("友情提醒", "PK比赛中 , 无法退出"); }, "ConformRed(Clone)", "友情提醒",
       "CancelBtn"},
      {"explanation", [] { PubData::CreateExplain("重要提醒", "PK比赛中 , 无法退出"); }, "Explain(Clone)", "重要提醒", ""},
      {"currency reward", [] { PubData::CreateCountItem(1, 500); }, "GetCountItem(Clone)", "", ""},
      {"item reward", [] { PubData::CreateGetItemWin(PubData::GetItemByID("TF001")); }, "GetItem(Clone)", "", ""},
  };
  for (const WindowCase& w : windows) {
    SCOPED_TRACE(w.name);
    w.open();
    RunFrames(2);
    // The whole list is compared, so a second window opened by the same call would fail too.
    ASSERT_EQ(Windows(), std::vector<std::string>{w.window});
    if (!w.text.empty()) {
      // Texts are looked up by their full path from MainCanvas, while the tap below makes do with
      // the shorter path from BGMain.
      const std::vector<std::string> texts = TextsUnder("MainCanvas/BGMain/" + w.window);
      EXPECT_NE(std::find(texts.begin(), texts.end(), w.text), texts.end()) << "\"" << w.text << "\" not shown";
    }
    // With no close entry the tap goes to the window itself, for instance BGMain/Message(Clone);
    // the two confirm windows are closed by their CancelBtn.
    ASSERT_TRUE(Click(w.close.empty() ? "BGMain/" + w.window : w.close));
    // The window does not have to vanish at once; it has 60 frames to leave the list.
    RunFrames(60);
    EXPECT_EQ(Windows(), std::vector<std::string>{});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    log_.clear();
  }
}


// ---- A new player's first ten minutes, in the window ----

// Plays in a real window without frame pacing: the window is drawn once a game second, on every
// tap and for every picture; the screens are kept as pictures in the test's output folder.
class FirstRun {
 public:
  // Keeps only a reference, so the window must outlive this object. The folder has to exist before
  // the first picture is taken.
  FirstRun(render::Window& window, fs::path folder) : window_(window), folder_(std::move(folder)) {}

  void Frame() {
    ASSERT_TRUE(window_.PumpEvents());
    engine::Engine::Get().Step();
    // Fifty frames make one game second, so a wait of 100 frames further down lasts two seconds
    // and one of 150 lasts three.
    if (engine::Time::frameCount() % 50 == 0) window_.Draw();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  ::testing::AssertionResult Tap(engine::GameObject* o) {
    ::testing::AssertionResult tap = Click(o);
    // Drawn even when the tap was refused; the result goes back for the caller to judge.
    window_.Draw();
    return tap;
  }
  ::testing::AssertionResult Tap(const std::string& path) {
    ::testing::AssertionResult tap = Click(path);
    window_.Draw();
    return tap;
  }
  // Draws before saving, since the last picture in the window may be up to a game second old.
  // SaveScreenshot hands back an error text, or nothing when it succeeded.
  void Shot(const std::string& name) {
    const fs::path file = folder_ / (name + ".png");
    window_.Draw();
    auto saved = window_.SaveScreenshot(file);
    EXPECT_FALSE(saved) << *saved;
    shots.push_back(file);
  }
  // An object that does not exist counts as not shown, so this can be asked in any scene.
  static bool Shown(const std::string& path) {
    engine::GameObject* o = FindPath(path);
    return o && o->activeInHierarchy();
  }
  // Taps the topmost window away (rewards, level-ups, notices); false when none is open.
  bool CloseTopWindow() {
    engine::GameObject* layer = FindPath("MainCanvas/BGMain");
    if (!layer) return false;
    // Goes from the last child, which lies on top, down to the first, and passes over windows that
    // are hidden.
    for (int i = layer->childCount() - 1; i >= 0; --i) {
      engine::GameObject* w = layer->GetChild(i);
      if (!w->activeInHierarchy()) continue;
      // A question is answered no; anything else closes on a tap.
      engine::GameObject* cancel = w->FindChild("BG/CancelBtn");
      EXPECT_TRUE(Tap(cancel ? cancel : w)) << w->name;
      // True means that a window was found, not that it has gone. Callers run more frames before
      // asking again and need a limit of their own.
      return true;
    }
    return false;
  }

  // The pictures in the order they were taken; the test checks their sizes at its end.
  std::vector<fs::path> shots;

 private:
  render::Window& window_;
  fs::path folder_;
};

TEST_F(WholeGameTest, ANewPlayersFirstTenMinutesWithTheMouseInTheWindow) {
  // Without a display the test is skipped and not failed, so the other tests can still pass on a
  // machine without a screen.
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
  // The last argument, 0, keeps a driver that is already set in the environment. It is set before
  // the window opens, so that SDL finds it when it starts.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  UseGameFolder("newcomer");
  render::Window window;
  auto why = window.Open("first run");
  ASSERT_FALSE(why) << *why;
  const fs::path pictures = fs::path(::testing::TempDir()) / "first_run";
  fs::create_directories(pictures);
  FirstRun run(window, pictures);

  StartGame(0);
  // The engine of this run (StartGame makes a fresh one).
  engine::Engine& e = engine::Engine::Get();
  run.Frames(10);
  run.Shot("01_title");
  ASSERT_TRUE(run.Tap("Canvas/startBtn"));
  // Waits at most 100 frames for the story; the check after the loop reports a scene that never
  // came.
  for (int i = 0; i < 100 && e.activeSceneIndex() != 1; ++i) run.Frame();
  ASSERT_EQ(e.activeSceneIndex(), 1);
  run.Frames(40);
  run.Shot("02_story");
  // Each turn either taps a complete line or runs one frame, and the limit of 20000 turns ends a
  // story that gets stuck.
  for (int i = 0; i < 20000 && e.activeSceneIndex() == 1; ++i) {
    auto* story = FindPath("Canvas")->GetComponent<shell::DlalogSystem>();
    if (story->textFinished && FirstRun::Shown("Canvas/dpanel/dlalogPanel")) {
      ASSERT_TRUE(run.Tap("Canvas/dpanel/dlalogPanel"));
    } else {
      run.Frame();
    }
  }
  ASSERT_EQ(e.activeSceneIndex(), 2);
  ASSERT_TRUE(RunUntilCallsEnd());
  run.Shot("03_main_screen");
  // Ends as soon as no window is open, with 30 frames after each tap for the next one to come up.
  for (int i = 0; i < 20 && run.CloseTopWindow(); ++i) run.Frames(30);

  // The first recruit, its window and the one-line dialogue.
  ASSERT_TRUE(run.Tap("MainCanvas/TabBar/coreBtn"));
  run.Shot("04_hub");
  ASSERT_TRUE(run.Tap("MainCanvas/Content/CorePanel/AddRolePanel/GetRole1"));
  run.Frames(2);
  run.Shot("05_first_recruit");
  ASSERT_TRUE(run.CloseTopWindow());
  run.Frames(150);
  run.Shot("06_dialogue");
  ASSERT_TRUE(run.Tap("MainCanvas/dlalog1/BG/CloseBtn"));

  // The recruit guidance: only the support hero can be tapped.
  shell::GuideManagers& guide = *shell::GuideManagers::pd;
  run.Frames(100);
  run.Shot("07_recruit_guidance");
  // The refusal is the wanted result: while the guidance is on, a tap on another hero must not get
  // through.
  EXPECT_FALSE(Click("MainCanvas/Content/CorePanel/AddRolePanel/GetRole2"));
  ASSERT_EQ(guide.hookedButton(), FindPath("MainCanvas/Content/CorePanel/AddRolePanel/GetRole4"));
  ASSERT_TRUE(run.Tap("MainCanvas/Content/CorePanel/AddRolePanel/GetRole4"));
  run.Frames(2);
  ASSERT_TRUE(run.CloseTopWindow());
  // GetRole1 and GetRole4 have each brought one hero.
  EXPECT_EQ(Player().roles.size(), 2u);

  // The battle guidance: the attack offer (answered no), then the map.
  run.Frames(100);
  run.Shot("08_battle_guidance");
  ASSERT_EQ(guide.hookedButton(), FindPath("MainCanvas/Content/CorePanel/ToolBar/AttackBuffBtn"));
  ASSERT_TRUE(run.Tap("MainCanvas/Content/CorePanel/ToolBar/AttackBuffBtn"));
  run.Frames(2);
  // The offer has a cancel button, so CloseTopWindow turns it down, and the guidance then moves on
  // to the map.
  ASSERT_TRUE(run.CloseTopWindow());
  ASSERT_EQ(guide.hookedButton(), FindPath("MainCanvas/TabBar/mapBtn"));
  ASSERT_TRUE(run.Tap("MainCanvas/TabBar/mapBtn"));
  EXPECT_TRUE(guide.isFinish);
  run.Shot("09_map");

  // Battles on the first map, with auto battle on, for the rest of the ten minutes.
  const std::string map1 = "MainCanvas/Content/MapPanel/p1/Map1";
  ASSERT_TRUE(run.Tap(map1));
  run.Frames(300);
  run.Shot("10_battle");
  bool heroGuidance = false, heroScreen = false;
  int results = 0;
  // The limit is game time and not real time. At 50 frames a second, 600 seconds are 30000 frames,
  // and the story and guidance have already used part of them.
  while (engine::Time::time() < 600) {
    run.Frame();
    // Windows go first, because one lying on top would take the taps meant for the screens below.
    if (run.CloseTopWindow()) continue;
    // While the guidance points at the hero tab and isFinish is still false, the loop only lets
    // frames pass; the branch below taps the tab once isFinish is true.
    if (guide.hookedButton() == FindPath("MainCanvas/TabBar/roleBtn") && !guide.isFinish) continue;
    if (guide.hookedButton() == FindPath("MainCanvas/TabBar/roleBtn") && !heroGuidance) {
      // Set before the taps, so this branch runs once even if the guidance still points at the tab
      // afterwards.
      heroGuidance = true;
      run.Frames(50);
      run.Shot("11_hero_guidance");
      ASSERT_TRUE(run.Tap("MainCanvas/TabBar/roleBtn"));
      run.Frames(5);
      run.Shot("12_hero_screen");
      // If the equip button is not found the test goes on, and the line printed at the end says
      // that the hero screen was not built.
      if (engine::GameObject* equip = FindPath("MainCanvas/Content/RolePanel/RolesPanel/toolPanel/oneKeyBtn")) {
        EXPECT_TRUE(run.Tap(equip));
        run.Frames(5);
        run.Shot("13_equipped");
        heroScreen = true;
      }
      ASSERT_TRUE(run.Tap("MainCanvas/TabBar/mapBtn"));
      continue;
    }
    if (FirstRun::Shown("MainCanvas/Content/SuccessPanel")) {
      // Every result is counted, but only the first one gets a picture.
      if (++results == 1) run.Shot("14_result");
      ASSERT_TRUE(run.Tap("MainCanvas/Content/SuccessPanel/ContinueBtn"));
    }
  }
  run.Shot("15_after_ten_minutes");
  EXPECT_GT(results, 0) << "no battle ended in ten minutes";
  EXPECT_TRUE(heroGuidance) << "the two heroes never reached level 2";
  std::cout << "pictures: " << pictures.string() << " (hero screen " << (heroScreen ? "" : "not ") << "built)\n";
  for (const fs::path& shot : run.shots) EXPECT_GT(fs::file_size(shot), 2000u) << shot;
  // This test never clears log_ itself, so the check covers the whole run and not just its last
  // step.
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace integration
