// Every screen, panel and window of the game, opened one after the other from a save that unlocks
// them all, against the local server: each one builds, shows its texts and closes again without an
// error in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "state/data_manager.h"
#include "state/records_player.h"

#include "game_and_server_fixture.h"

namespace integration {
namespace {

using engine::testing::Click;
using engine::testing::FindPath;
using engine::testing::RunFrames;
using state::PubData;

// A hero at the top level with some points and experience to show.
state::RolePtr TopHero(const char* no) {
  auto hero = std::make_shared<state::MeRoleEntity>();
  hero->mrNO = no;
  hero->mrName = PubData::GetRoleNameByNo(no);
  hero->mrLevel = 120;
  hero->mrDiyCount = state::RoleDiyAttr{};
  hero->mrNextExp = state::DataManager::GetInstance().AFM001(120);
  hero->ps = state::Content::ROLE_INIT_PS;
  return hero;
}

// A player who has everything open: six heroes at the top level, money, arena and activity counts.
void EverythingUnlocked(state::PlayerEntity& p) {
  p.roles.clear();
  for (const char* no : {"Player001", "Player002", "Player003", "Player004", "Player005", "Player006"})
    p.roles.push_back(TopHero(no));
  p.glod = 99999999;
  p.gem = 999999;
  p.roleVal = 6;
  p.count.pkCount = 10;
  p.count.wlimitCount = p.count.mlimitCount = p.count.flimitCount = p.count.alimitCount = 3;
  p.meMaxSkyLevel = 50;
}

std::vector<std::string> TextsUnder(const std::string& path) {
  std::vector<std::string> out;
  for (const engine::testing::ScreenText& t : engine::testing::VisibleTexts())
    if (t.path.rfind(path, 0) == 0 && !t.text.empty()) out.push_back(t.text);
  return out;
}

class WholeGameTest : public GameAndServerTest {
 protected:
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const std::string& line : log_)
      if (line.rfind("error", 0) == 0 || line.rfind("ERROR", 0) == 0) out.push_back(line);
    return out;
  }
  // Closes whatever the start-up opened (notices, the day's gifts), a tap each.
  static void CloseStartUpWindows() {
    for (int i = 0; i < 20 && !Windows().empty(); ++i) {
      engine::GameObject* layer = FindPath("BGMain");
      const ::testing::AssertionResult tap = Click(layer->GetChild(layer->childCount() - 1));
      if (!tap) {
        ADD_FAILURE() << tap.message();
        break;
      }
      RunFrames(30);
    }
  }
};

struct Screen {
  const char* name;
  std::vector<std::string> open;  // taps, in order
  const char* shown;              // the panel that must be up
  std::vector<std::string> texts;  // texts it must show
  std::vector<std::string> close;  // taps that put it away again
};

TEST_F(WholeGameTest, EveryScreenOpensShowsItsTextsAndClosesCleanly) {
  UseGameFolder("everything");
  StartGame(0);
  Played(EverythingUnlocked);
  StartAtMainScene();
  CloseStartUpWindows();
  ASSERT_EQ(Windows(), std::vector<std::string>{}) << "the start-up left a window open";
  log_.clear();

  const std::string content = "MainCanvas/Content/";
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
      {"hero tab", {"MainCanvas/TabBar/roleBtn"}, "MainCanvas/Content/RolePanel", {}, {}},
      {"bag tab", {"MainCanvas/TabBar/bagsBtn"}, "MainCanvas/Content/BagsPanel", {}, {}},
      {"shop tab", {"MainCanvas/TabBar/shopBtn"}, "MainCanvas/Content/ShopPanel", {}, {}},
      {"smithy tab", {"MainCanvas/TabBar/modifyBtn"}, "MainCanvas/Content/ModifyPanel", {}, {}},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    for (const std::string& tap : s.open) ASSERT_TRUE(Click(tap));
    RunFrames(5);
    ASSERT_TRUE(RunUntilCallsEnd());
    engine::GameObject* panel = FindPath(s.shown);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    const std::vector<std::string> texts = TextsUnder(s.shown);
    for (const std::string& t : s.texts)
      EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << "\"" << t << "\" not shown";
    for (const std::string& tap : s.close) ASSERT_TRUE(Click(tap));
    RunFrames(2);
    if (!s.close.empty()) {
      EXPECT_FALSE(panel->activeInHierarchy());
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    log_.clear();
  }
}

struct WindowCase {
  const char* name;
  std::function<void()> open;
  std::string window;  // under BGMain
  std::string text;
  std::string close;  // tap; the window itself when empty
};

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
    ASSERT_EQ(Windows(), std::vector<std::string>{w.window});
    if (!w.text.empty()) {
      const std::vector<std::string> texts = TextsUnder("MainCanvas/BGMain/" + w.window);
      EXPECT_NE(std::find(texts.begin(), texts.end(), w.text), texts.end()) << "\"" << w.text << "\" not shown";
    }
    ASSERT_TRUE(Click(w.close.empty() ? "BGMain/" + w.window : w.close));
    RunFrames(60);
    EXPECT_EQ(Windows(), std::vector<std::string>{});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    log_.clear();
  }
}

}  // namespace
}  // namespace integration
