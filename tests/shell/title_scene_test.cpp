// The title scene headless: the save before the SDK, every play-time result, the start button and
// the loading bar, login and logout, late answers after the scene has gone; then the story scene's
// pass-through and the main scene's start-up calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "platform/account_sdk.h"
#include "shell/scene_loading.h"

#include "title_test_fixture.h"

namespace shell {
namespace {

using engine::testing::Click;
using engine::testing::ReadText;
using engine::testing::RunFrames;
using platform::AccountSdk;
using state::PubData;

// Each test scripts the account SDK's answers, opens the title, steps frames and then reads
// labels, toasts, the captured log and the PubData statics. The first play-time check starts as
// the title opens and is answered some frames later, so its scripting has to come before
// OpenTitle. Restart clears the static state between runs, while the data folder and the save in
// it carry over. Tests that go past the title press start, tap through the story if the player is
// new, and read what the main scene sent to the loopback server.
TEST_F(StartUpScenesTest, FirstRunCreatesTheSaveBeforeTheSdkStartsAndASecondRunReadsIt) {
  ASSERT_FALSE(std::filesystem::exists(PlayerFile()));
  OpenTitle();
  EXPECT_TRUE(std::filesystem::exists(PlayerFile()));
  EXPECT_TRUE(PubData::isFirst);
  EXPECT_EQ(PubData::area, "001");
  ASSERT_TRUE(AccountSdk::initialised());
  EXPECT_EQ(AccountSdk::bootstrap().clientId, "client-id");
  EXPECT_EQ(AccountSdk::bootstrap().clientToken, "client-token");
  EXPECT_EQ(AccountSdk::bootstrap().serverUrl, "http://127.0.0.1:1");
  EXPECT_EQ(AccountSdk::bootstrap().region, "China");
  EXPECT_FALSE(AccountSdk::bootstrap().analytics);
  EXPECT_EQ(AccountSdk::antiAddictionConfig().gameId, "client-id");
  EXPECT_TRUE(AccountSdk::antiAddictionConfig().useLogin);
  EXPECT_FALSE(AccountSdk::antiAddictionConfig().showSwitchAccount);
  // The check is started with the player's own id, so the player must have been created or read
  // before the SDK is used.
  EXPECT_EQ(AccountSdk::checksStarted(), std::vector<std::string>{*PubData::playerEntity->meid});
  EXPECT_EQ(ReadText("Canvas/verTxt"), "V1.2");
  EXPECT_EQ(engine::Application::targetFrameRate, 50);
  const std::string id = *PubData::playerEntity->meid;

  // Restart keeps the data folder, so the id compared below can only match if it was read back
  // from the save.
  Restart();
  OpenTitle();
  EXPECT_FALSE(PubData::isFirst);
  EXPECT_EQ(PubData::playerEntity->meid, id);
}

TEST_F(StartUpScenesTest, EveryPlayTimeResult) {
  struct Case {
    int code;
    bool play;
    const char* refusal;
    bool loginShown, startShown, logoutShown;
  };
  // Only 500 hides the login button and offers logout. 1000 allows play and sets no refusal, yet
  // shows the same buttons as the three refusals.
  const Case cases[] = {
      {500, true, "", false, true, true},
      {1030, false, "用户当前无法进行游戏", true, true, false},
      {1050, false, "按防沉迷政策 , 您的游戏时长被限制", true, true, false},
      {9002, false, "实名过程中点击了关闭实名窗", true, true, false},
      {1000, true, "", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Restart();
    // The script is set after Restart and before OpenTitle, so that the check started by the
    // opening scene already carries this case's code.
    AccountSdk::script().antiAddictionCode = c.code;
    AccountSdk::script().antiAddictionMessage = "msg " + std::to_string(c.code);
    OpenTitle();
    RunFrames(2);
    const std::string line = "code: " + std::to_string(c.code) + " error Message: msg " + std::to_string(c.code);
    EXPECT_EQ(PubData::isPlayGame, c.play);
    EXPECT_EQ(PubData::playGameMsg, c.refusal);
    EXPECT_EQ(Shown("loginBtn"), c.loginShown);
    EXPECT_EQ(Shown("startBtn"), c.startShown);
    EXPECT_EQ(Shown("logoutBtn"), c.logoutShown);
    EXPECT_TRUE(Logged(line));
    EXPECT_EQ(Toast(), line) << "every result is toasted on the title's own window layer";
    // The refusal stays hidden until start is pressed: the toast first holds the raw code line,
    // and the press replaces it with the text kept in playGameMsg.
    if (!c.play) {
      ASSERT_TRUE(Click("Canvas/startBtn"));
      EXPECT_EQ(Toast(), c.refusal);
      // An allowed start leaves the title within a few frames, so twenty frames without a scene
      // change show that no load was begun.
      RunFrames(20);
      EXPECT_EQ(engine::Engine::Get().activeSceneIndex(), 0) << "refused play stays on the title";
      EXPECT_FALSE(Shown("objProcessBar"));
    }
  }
}

TEST_F(StartUpScenesTest, StartBeforeAnyResultLoadsOnWithTheProgressShown) {
  // The answer is put off far beyond the end of the test, so start acts on the value isPlayGame
  // has before a result arrives, which allows play.
  AccountSdk::script().answerFrames = 100000;
  OpenTitle();
  EXPECT_FALSE(Shown("objProcessBar"));
  ASSERT_TRUE(Click("Canvas/startBtn"));
  EXPECT_TRUE(Shown("objProcessBar"));
  std::vector<std::string> seen;
  // The bar gains 18 points a frame, giving four readings from 0% to 54% before the story replaces
  // the title. The cap of 20 ends the loop if the scene never changes.
  while (engine::Engine::Get().activeSceneIndex() == 0 && seen.size() < 20) {
    seen.push_back(ReadText("Canvas/processTxt").value_or(""));
    RunFrames(1);
  }
  // The frame that reaches the last step swaps the scene in before it is drawn.
  EXPECT_EQ(seen, (std::vector<std::string>{"0%", "18%", "36%", "54%"}));
  EXPECT_EQ(engine::Engine::Get().activeSceneIndex(), 1);
  ReadTheStory();
  EXPECT_EQ(engine::Engine::Get().activeSceneIndex(), 2) << "the story leads on to the main scene";
  EXPECT_EQ(mainBuilt, 1);
}

TEST_F(StartUpScenesTest, StartIsDisabledAfterTheFirstPress) {
  OpenTitle();
  ASSERT_TRUE(Click("Canvas/startBtn"));
  EXPECT_FALSE(Control()->startBtn->interactable);
  // Click still returns true on the disabled button, so its result does not tell whether the
  // handler ran. The coroutine count does: a second load would make it 2.
  EXPECT_TRUE(Click("Canvas/startBtn"));
  EXPECT_EQ(Control()->RunningCoroutines(), 1u) << "one load, however often start is tapped";
}

TEST_F(StartUpScenesTest, ProgressTextRoundsToTheNearestWholePercent) {
  struct Case {
    float progress;
    const char* text;
  };
  // 0.725 lies at the half and goes up to 73%, while 0.004 falls to 0%. 0.999 already reads 100%,
  // so that text can appear before the progress is 1.
  const Case cases[] = {{0, "0%"}, {0.18f, "18%"}, {0.004f, "0%"}, {0.725f, "73%"}, {0.999f, "100%"}, {1, "100%"}};
  for (const Case& c : cases) EXPECT_EQ(ProgressText(c.progress), c.text) << c.progress;
}

TEST_F(StartUpScenesTest, LoginChecksAgainWhenSomeoneIsLoggedIn) {
  // The first check refuses play; the script is then changed to 500, so the buttons and isPlayGame
  // can only change through the second check that login starts.
  AccountSdk::script().antiAddictionCode = 1050;
  OpenTitle();
  RunFrames(2);
  ASSERT_FALSE(PubData::isPlayGame);
  AccountSdk::script().antiAddictionCode = 500;
  ASSERT_TRUE(Click("Canvas/loginBtn"));
  // Two answers have to arrive one after the other: who is logged in, and then the check which
  // that answer starts.
  RunFrames(4);
  EXPECT_TRUE(Logged("已登录"));
  EXPECT_EQ(AccountSdk::checksStarted().size(), 2u);
  EXPECT_TRUE(PubData::isPlayGame) << "a later 500 ends the refusal";
  EXPECT_FALSE(Shown("loginBtn"));
  EXPECT_TRUE(Shown("logoutBtn"));
}

// Login first asks for the current user. With nobody there it goes on to the SDK's login, whose
// success logs the name and the object id; an error in either step logs one exception line and
// ends the path. An error in the first step means that login is not tried, so the third case
// expects a single line.
TEST_F(StartUpScenesTest, LoginPaths) {
  struct Case {
    const char* name;
    std::optional<platform::SdkUser> current;
    std::optional<platform::SdkError> currentError;
    std::optional<platform::SdkError> loginError;
    std::vector<std::string> lines;
    // The count includes the check made when the title opened, so 1 means that login added none.
    std::size_t checks;
  };
  const Case cases[] = {
      {"nobody logged in", std::nullopt, std::nullopt, std::nullopt,
       {"当前未登录哦", "login sucess:新侠客", "objectId：obj-9"}, 1},
      {"login fails", std::nullopt, std::nullopt, platform::SdkError{42, "denied"},
       {"当前未登录哦", "encounter exception:42 message:denied"}, 1},
      {"current user fails", std::nullopt, platform::SdkError{7, "boom"}, std::nullopt,
       {"encounter exception:7 message:boom"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    AccountSdk::script().currentUser = c.current;
    AccountSdk::script().currentUserError = c.currentError;
    AccountSdk::script().loginError = c.loginError;
    AccountSdk::script().loginUser = {"obj-9", "新侠客", "head.png"};
    AccountSdk::script().antiAddictionCode = 1030;
    OpenTitle();
    RunFrames(2);
    // The opening check has logged its result by now. Clearing the log leaves just the lines of
    // the login path, which are compared whole and in order.
    log_.clear();
    ASSERT_TRUE(Click("Canvas/loginBtn"));
    RunFrames(6);
    EXPECT_EQ(log_, c.lines);
    EXPECT_EQ(AccountSdk::checksStarted().size(), c.checks) << "a fresh login does not check again";
    // The refusal from the opening check (1030) stands, because a fresh login brings no new result
    // to replace it.
    EXPECT_FALSE(PubData::isPlayGame);
  }
}

TEST_F(StartUpScenesTest, LogoutExitsTheCheckAndShowsLoginOnly) {
  // With five frames to each answer the two checks are apart: the opening one is answered while
  // login still waits for the current user, and the second starts after that and is still open
  // when logout is pressed.
  AccountSdk::script().answerFrames = 5;
  OpenTitle();
  // A check keeps the code scripted when it was started. The opening one still answers 500, which
  // is what brings up the logout button asserted below.
  AccountSdk::script().antiAddictionCode = 1030;
  ASSERT_TRUE(Click("Canvas/loginBtn"));  // someone is logged in: a second check (1030) is on its way
  RunFrames(6);
  ASSERT_TRUE(Shown("logoutBtn"));
  ASSERT_EQ(AccountSdk::checksStarted().size(), 2u);
  ASSERT_TRUE(Click("Canvas/logoutBtn"));
  EXPECT_EQ(AccountSdk::exits(), 1);
  // Ten frames are twice the answer delay, so a check that had not been exited would have
  // delivered its 1030 and set isPlayGame to false.
  RunFrames(10);
  EXPECT_TRUE(Shown("loginBtn"));
  EXPECT_FALSE(Shown("startBtn"));
  EXPECT_FALSE(Shown("logoutBtn"));
  EXPECT_TRUE(PubData::isPlayGame) << "the exited check's answer never came";
}

TEST_F(StartUpScenesTest, AnswersAfterTheTitleSceneHasGoneDoNothing) {
  // The load takes about four frames, so with a delay of 30 the title is gone before the check or
  // the login's user query is answered.
  AccountSdk::script().answerFrames = 30;
  AccountSdk::script().antiAddictionCode = 1030;
  // With no current user, a late answer to the login press would log the "not logged in" line
  // searched for below.
  AccountSdk::script().currentUser.reset();
  OpenTitle();
  ASSERT_TRUE(Click("Canvas/loginBtn"));
  ASSERT_TRUE(Click("Canvas/startBtn"));
  ReadTheStory();
  ASSERT_EQ(engine::Engine::Get().activeSceneIndex(), 2);
  log_.clear();
  RunFrames(60);
  // The log is cleared after the story, so it covers the last 60 frames. These two statics also
  // reveal an answer that landed while the story was being read.
  EXPECT_TRUE(PubData::isPlayGame);
  EXPECT_EQ(PubData::playGameMsg, "");
  for (const std::string& line : log_) {
    EXPECT_EQ(line.find("code: 1030"), std::string::npos) << line;
    EXPECT_EQ(line.find("当前未登录哦"), std::string::npos) << line;
  }
}

TEST_F(StartUpScenesTest, ANewPlayerIsRegisteredThenAsksForTheNotice) {
  // Replies are sealed with the same key the settings give the client. Both are set up before
  // start is pressed, since the main scene sends its calls as it comes up.
  loopback.Answer("/Qev/AddUser", 200, Seal(R"({"isSuccess":true})"));
  loopback.Answer("/Qev/NewNotice", 200, Seal(R"({"isSuccess":false})"));
  OpenTitle();
  ASSERT_TRUE(PubData::isFirst);
  ASSERT_TRUE(Click("Canvas/startBtn"));
  ReadTheStory();
  // Frames are run until both requests have arrived, as the number of frames a call over the
  // loopback takes is not fixed.
  ASSERT_TRUE(test_support::RunFramesUntil([this] { return loopback.received().size() == 2; }));
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/Qev/AddUser", "/Qev/NewNotice"}));
  const std::string reg = state::SecurityHelper::AESDecrypt(loopback.received()[0].body, kKey).text.value_or("");
  const std::string id = *PubData::playerEntity->meid;
  const std::string device = *PubData::playerEntity->meCpuSer;
  EXPECT_EQ(device.size(), 64u);
  // The decrypted body is compared as one string, so field order counts, and so does the
  // difference between the null UserPhone and the empty UserPID.
  EXPECT_EQ(reg, R"({"Area":"001","RVersion":"V1.2","UserID":")" + id +
                     R"(","UserName":"无名氏","UserPhone":null,"UserCpuNo":")" + device + R"(","UserPID":""})");
  EXPECT_EQ(PubData::playerEntity->meName, "无名氏");

  // The name and the device id were saved with the player before the call.
  Restart();
  OpenTitle();
  EXPECT_EQ(PubData::playerEntity->meName, "无名氏");
  EXPECT_EQ(PubData::playerEntity->meCpuSer, device);
}

TEST_F(StartUpScenesTest, AReturningPlayerOnlyAsksForTheNotice) {
  // This first run only creates the save; after Restart the same folder makes the player a
  // returning one.
  OpenTitle();
  Restart();
  loopback.Answer("/Qev/NewNotice", 200, Seal(R"({"isSuccess":false})"));
  OpenTitle();
  ASSERT_FALSE(PubData::isFirst);
  ASSERT_TRUE(Click("Canvas/startBtn"));
  // ReadTheStory is not called here: for a returning player the story scene leads on without taps,
  // and running frames is enough.
  ASSERT_TRUE(test_support::RunFramesUntil([this] { return loopback.received().size() == 1; }));
  // Five more frames give a second request, such as a registration, time to show up in the list.
  RunFrames(5);
  EXPECT_EQ(Paths(), std::vector<std::string>{"/Qev/NewNotice"});
}

TEST_F(StartUpScenesTest, NoticeFailureWritesTheLoadingLabelAndClosesTheGame) {
  loopback.Answer("/Qev/NewNotice", 500, "");
  // The first run makes the save, so that the second skips registration and the failing notice is
  // the one call sent.
  OpenTitle();
  Restart();
  OpenTitle();
  ASSERT_TRUE(Click("Canvas/startBtn"));
  ASSERT_TRUE(test_support::RunFramesUntil([] { return engine::testing::ReadText("MainCanvas/Loading/loadTxt") ==
                                                      std::optional<std::string>("出现异常,请稍后再试或联系管理员!"); }));
  RunFrames(1);
  EXPECT_EQ(engine::testing::WindowsUnder("BGMain"), std::vector<std::string>{"NoticeCloseApp(Clone)"});
}

TEST_F(StartUpScenesTest, MainSceneStartUpComponentsAreSingletons) {
  OpenTitle();
  // The main scene is loaded directly, without the title's start button or the story.
  engine::Engine::Get().LoadScene(2);
  RunFrames(1);
  ASSERT_NE(MainScenes::instance, nullptr);
  EXPECT_EQ(MainScenes::instance->appid, "ad-app");
  MainScenes* first = MainScenes::instance;
  // The Ref turns false once its object is destroyed, so it can be tested after the frame in which
  // the copy removes itself; a plain pointer would dangle.
  engine::Ref<engine::GameObject> copy(engine::GameObject::Create("MainScenes2"));
  copy->AddComponent<MainScenes>();
  RunFrames(1);
  EXPECT_FALSE(copy) << "a later copy destroys its whole object";
  EXPECT_EQ(MainScenes::instance, first);
  ASSERT_NE(Loading::pd, nullptr);
  // Leaving the main scene must clear the label's pointer and its error hook together, or a later
  // network error would call into a destroyed label. The network client lives on across scenes.
  engine::Engine::Get().LoadScene(0);
  RunFrames(1);
  EXPECT_EQ(Loading::pd, nullptr);
  EXPECT_FALSE(server::NetWorkUtils::loadingOnError) << "the label's hook goes with it";
  EXPECT_NE(server::NetWorkUtils::pd, nullptr) << "the client stays";
}

}  // namespace
}  // namespace shell
