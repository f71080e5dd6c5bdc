// The game's start against the local server: the title scene through the story to the main scene,
// the registration of a new player and the daily notice with their exact forms, and the notices of
// later starts, whose allowances come with the first notice of each day only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device_id.h"
#include "shell/story_scene.h"

#include "game_and_server_fixture.h"

namespace integration {
namespace {

using engine::testing::Click;
using engine::testing::RunFrames;
using state::PubData;

// Runs the game client against the local server and compares three sides of each start: the
// requests in the server's journal, the state the client holds and saves, and the windows and
// texts the player sees. Each test first brings the game up, then reads those sides. The server's
// clock decides which day a start falls on, so a test moves it before the start it is meant for.
// The journal keeps growing between starts and has to be cleared for a path list to show one start
// only.
class StartUpTest : public GameAndServerTest {
 protected:
  // Reads the notice from the server's own configuration, so the expectations still hold when that
  // text is changed.
  std::string NoticeText() { return server->Config("notice.text").get<std::string>(); }
};

// Relies on the server's clock standing still at kDayOneMs through both calls, since the account's
// last-seen time and the client's utcTime are compared with it exactly.
TEST_F(StartUpTest, ANewPlayerRegistersThenGetsTheDailyNoticeWithTheExactForms) {
  StartAtMainScene();
  const std::string id = PlayerId();
  const std::string device = platform::DeviceId();
  const auto requests = server->JournalEntries();
  // The list has to be exact before going on, because both entries are read by index below.
  ASSERT_EQ(PathsOf(requests), (std::vector<std::string>{"/Qev/AddUser", "/Qev/NewNotice"}));
  // An entry without a value differs from one with empty text: UserPhone is sent as the first,
  // UserPID as the second.
  EXPECT_EQ(requests[0].form, (FormEntries{{"Area", "001"},
                                           {"RVersion", "V1.2"},
                                           {"UserID", id},
                                           {"UserName", "无名氏"},
                                           {"UserPhone", std::nullopt},
                                           {"UserCpuNo", device},
                                           {"UserPID", ""}}));
  // RVersion is not the same in the two calls: V1.2 when registering, BuildV1.1Final when asking
  // for the notice.
  EXPECT_EQ(requests[1].form, (FormEntries{{"Area", "001"},
                                           {"RVersion", "BuildV1.1Final"},
                                           {"UserID", id},
                                           {"UserCpuNo", device},
                                           {"MaxLevel", "0"},
                                           {"GlodCount", "0"},
                                           {"GemCount", "0"}}));
  for (const auto& r : requests) {
    SCOPED_TRACE(r.path);
    EXPECT_TRUE(r.envelopeOk);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.status, 200);
    // Every Content-Type header is collected, so a header sent twice fails the comparison just
    // like a wrong one.
    std::vector<std::string> contentTypes;
    for (const auto& [name, value] : r.headers) {
      EXPECT_NE(name, "Expect") << "the body goes at once, without asking the server first";
      if (name == "Content-Type") contentTypes.push_back(value);
    }
    EXPECT_EQ(contentTypes, std::vector<std::string>{"application/json;charset=utf-8"});
  }

  const auto account = server->FindAccount("001", id);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->name, "无名氏");
  EXPECT_EQ(account->cpuNo, device);
  // The version stored is the one from the registration; the notice call that followed with
  // another RVersion has not replaced it.
  EXPECT_EQ(account->version, "V1.2");
  EXPECT_EQ(account->lastSeenMs, kDayOneMs);

  // The day's allowances from the server's table, every used count at 0.
  const state::CountManager& c = Player().count;
  EXPECT_EQ(c.bshopCount, 10);
  EXPECT_EQ(c.alimitCount, 3);
  EXPECT_EQ(c.flimitCount, 3);
  EXPECT_EQ(c.luck, 50);
  EXPECT_EQ(c.ggChestCount, 5);
  EXPECT_EQ(c.mlimitCount, 3);
  EXPECT_EQ(c.pkCount, 10);
  EXPECT_EQ(c.rawCount, 10);
  EXPECT_EQ(c.wlimitCount, 3);
  EXPECT_EQ(c.ggCount, 60);
  EXPECT_EQ(c.lookCount, 20);
  // attackPS is 0 after a notice that brings the allowances and 10 after a later one of the same
  // day, as the next test shows.
  EXPECT_EQ(PubData::attackPS, 0);
  EXPECT_EQ(PubData::maxGem, 50000000);
  EXPECT_EQ(PubData::maxGlod, 2000000000);
  EXPECT_EQ(PubData::lastPantTime, "") << "a new account has no time away";
  EXPECT_EQ(Player().IsRead, 1);
  EXPECT_EQ(PubData::qq, kChatGroup);
  EXPECT_EQ(PubData::notice, NoticeText());
  EXPECT_EQ(PubData::utcTime, std::to_string(kDayOneMs));

  // The day's gifts (gems, then gold) pop up before the notice.
  EXPECT_EQ(Windows(), (std::vector<std::string>{"GetCountItem(Clone)", "GetCountItem(Clone)", "Explain(Clone)"}));
  EXPECT_TRUE(Shows("游戏公告"));
  EXPECT_TRUE(Shows(NoticeText()));
  EXPECT_FALSE(server::NetWorkUtils::pd->busyShown());

  // The saved copy is checked besides the live player, since a later start has only the save to go
  // on from.
  const state::PlayerEntity saved = SavedRecord();
  EXPECT_EQ(saved.meName, "无名氏");
  EXPECT_EQ(saved.meCpuSer, device);
  EXPECT_EQ(saved.count.pkCount, 10);
  EXPECT_EQ(saved.IsRead, 1);
}

// One save goes through all five starts, so each row builds on the state and the time left by the
// row before.
TEST_F(StartUpTest, LaterStartsAskOnlyForTheNoticeAndGetTheAllowancesOncePerDay) {
  StartAtMainScene();
  const std::string id = PlayerId();
  struct Start {
    const char* when;
    // The server's time at this start, in milliseconds.
    int64_t at;
    // True when this is the first start of its calendar day, which sets the used counts back to 0.
    bool allowances;
    bool offlinePanel;  // a minute or more since the last start
  };
  // The rows must stay in order of time. The day changes with the local calendar and not after 24
  // hours: from 23:59:59 to 00:00:01 only two seconds pass, yet the allowances come again, while
  // the offline panel stays away because less than a minute has gone by.
  const Start starts[] = {
      {"an hour later", kDayOneMs + 3600 * 1000, false, true},
      {"the last second of the day", LocalMs(2024, 3, 6, 23, 59, 59), false, true},
      {"the next day, just after midnight", LocalMs(2024, 3, 7, 0, 0, 1), true, false},
      {"again that morning", LocalMs(2024, 3, 7, 8), false, true},
      {"a week later", LocalMs(2024, 3, 14, 9), true, true},
  };
  // The time of the start before, which the server must hand back as lastPantTime.
  int64_t lastSeen = kDayOneMs;
  for (const Start& s : starts) {
    SCOPED_TRACE(s.when);
    // Some of the day's allowances used up before the game is closed.
    Played([](state::PlayerEntity& p) {
      // The used counts must not be 0, or a count that was kept could not be told from one that
      // was reset; three different values also show up a mix-up between them.
      p.count.pkDoneCount = 3;
      p.count.rawDoneCount = 2;
      p.count.loginDoneCount = 1;
    });
    // Emptied before the start, so that the journal holds the calls of this start alone.
    server->ClearJournal();
    server->clock().Set(s.at);
    StartAtMainScene();
    ASSERT_EQ(PlayerId(), id);
    EXPECT_FALSE(PubData::isFirst);
    const auto requests = server->JournalEntries();
    ASSERT_EQ(PathsOf(requests), std::vector<std::string>{"/Qev/NewNotice"}) << "a known player is not registered again";
    EXPECT_EQ(requests[0].Value("UserID"), id);

    const state::CountManager& c = Player().count;
    // On the same day the used counts stay at 3, 2 and 1. The first notice of a day sets them to
    // 0, while the allowance, pkCount, is 10 either way.
    EXPECT_EQ(c.pkDoneCount, s.allowances ? 0 : 3);
    EXPECT_EQ(c.rawDoneCount, s.allowances ? 0 : 2);
    EXPECT_EQ(c.loginDoneCount, s.allowances ? 0 : 1);
    EXPECT_EQ(c.pkCount, 10);
    EXPECT_EQ(PubData::attackPS, s.allowances ? 0 : 10) << "the stamina needed for battle";
    EXPECT_EQ(SavedRecord().count.pkDoneCount, s.allowances ? 0 : 3);
    // Caps, account and news come with every notice.
    EXPECT_EQ(PubData::maxGlod, 2000000000);
    // This is the start before and not the current one: in the first row kDayOneMs, although the
    // clock already stands an hour later.
    EXPECT_EQ(PubData::lastPantTime, std::to_string(lastSeen));
    EXPECT_EQ(PubData::utcTime, std::to_string(s.at));
    // The gifts come with the first notice of a day, the offline panel after the notice.
    std::vector<std::string> windows;
    if (s.allowances) windows = {"GetCountItem(Clone)", "GetCountItem(Clone)"};
    windows.push_back("Explain(Clone)");
    if (s.offlinePanel) windows.push_back("OffLine(Clone)");
    // The order counts as well. A week later both flags are set, which gives four windows: two
    // gifts, the notice, then the offline panel.
    EXPECT_EQ(Windows(), windows);
    // Moved on only at the end, because the checks above still need the time of the start before.
    lastSeen = s.at;
  }
}

TEST_F(StartUpTest, AReturningPlayerWithoutTheServerSeesTheCloseGameNoticeAndTheGameQuits) {
  StartAtMainScene();
  // Stopped after a complete first start, so the save holds a registered player and the call that
  // fails is the notice and not the registration.
  server->Stop();
  StartAtMainScene();
  EXPECT_EQ(Windows(), std::vector<std::string>{"NoticeCloseApp(Clone)"});
  EXPECT_TRUE(Shows("您已处于离线状态 , 请连接网络后再试!"));
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/Loading/loadTxt"), "出现异常,请稍后再试或联系管理员!");
  EXPECT_TRUE(Logged("NewNotice: "));
  // The two runs close in on the five seconds from both sides: no quit after 4.9, a quit by 5.1.
  engine::testing::RunSeconds(4.9f);
  EXPECT_FALSE(engine::Application::quitRequested());
  engine::testing::RunSeconds(0.2f);
  EXPECT_TRUE(engine::Application::quitRequested()) << "five seconds after the notice opened";
}

TEST_F(StartUpTest, TheTitleSceneLeadsThroughTheStoryToTheMainSceneAndItsCalls) {
  StartGame(0);
  RunFrames(5);
  EXPECT_EQ(engine::Engine::Get().activeSceneIndex(), 0);
  EXPECT_TRUE(Paths().empty()) << "the title scene calls no server";
  ASSERT_TRUE(Click("Canvas/startBtn"));

  // A scene is added only when the index changes, so a scene that is entered twice would show as
  // an extra entry.
  std::vector<int> scenes;
  bool sawBusy = false;
  // The condition is evaluated between frames and also plays the part of the player: it notes the
  // scenes, taps the story on and tries the covered tab.
  ASSERT_TRUE(test_support::RunFramesUntil([&] {
    const int index = engine::Engine::Get().activeSceneIndex();
    if (scenes.empty() || scenes.back() != index) scenes.push_back(index);
    // The new player reads the story: a tap on each complete line.
    engine::GameObject* story = engine::testing::FindPath("Canvas/dpanel/dlalogPanel");
    // The story component is looked up only in scene 1 with the panel on show, as its pointer is
    // used without a null check.
    if (index == 1 && story && story->activeInHierarchy() &&
        engine::testing::FindPath("Canvas")->GetComponent<shell::DlalogSystem>()->textFinished) {
      EXPECT_TRUE(Click(story));
    }
    // NetWorkUtils::pd can still be null here, and sawBusy limits the covered tap to a single try.
    if (server::NetWorkUtils::pd && server::NetWorkUtils::pd->busyShown() && !sawBusy) {
      sawBusy = true;
      // The overlay covers the main screen while the registration waits: a tap reaches no tab.
      const ::testing::AssertionResult tap = Click("MainCanvas/TabBar/roleBtn");
      EXPECT_FALSE(tap);
      EXPECT_NE(std::string(tap.message()).find("covered by 'NetWorkUtils/loadPanel'"), std::string::npos)
          << tap.message();
    }
    // Having no pending calls is not enough by itself, as that also holds before the first call is
    // made; the overlay must have been seen first.
    return index == 2 && sawBusy && server::NetWorkUtils::pd->pendingCalls() == 0;
  }));
  RunFrames(1);
  EXPECT_EQ(scenes, (std::vector<int>{0, 1, 2})) << "through the story";
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/Qev/AddUser", "/Qev/NewNotice"}));
  EXPECT_FALSE(server::NetWorkUtils::pd->busyShown());
  EXPECT_EQ(Windows(), (std::vector<std::string>{"GetCountItem(Clone)", "GetCountItem(Clone)", "Explain(Clone)"}));
  EXPECT_TRUE(Shows(NoticeText()));
  EXPECT_EQ(Player().count.pkCount, 10);
  EXPECT_TRUE(shell::MainPanel::openingError.empty());

  // A second run of the program on the same folder goes the same way with the notice only.
  server->ClearJournal();
  // This test never moves the server's clock, so the second run falls on the same day and within
  // the minute: neither the gifts nor the offline panel open.
  StartGame(0);
  RunFrames(5);
  ASSERT_TRUE(Click("Canvas/startBtn"));
  ASSERT_TRUE(RunUntilCallsEnd());
  EXPECT_EQ(Paths(), std::vector<std::string>{"/Qev/NewNotice"});
  EXPECT_EQ(Windows(), std::vector<std::string>{"Explain(Clone)"});
}

}  // namespace
}  // namespace integration
