// The client's request sequences against canned answers: one sequence per call, answers applied on a
// later frame in the order the requests ended, the busy overlay, every failure reaction, the
// malformed rule, and the client kept across scene loads.
#include "server/net_work_utils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "server/request_sequence.h"

#include "server_test_fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;

// Sends real requests to the loopback server and collects what the success handlers were given, so
// an empty list proves that no handler ran.
class NetWorkUtilsTest : public ServerTest {
 protected:
  // Sends `call` with a one-key form; the success handler records the answer's "v".
  void SendRecording(const CallSpec& call, const std::string& tag) {
    state::Form form;
    form["tag"] = tag;
    // The handler only notes the value, in the order the answers are applied; failures and
    // refusals never reach it.
    client->Send(call, form, [this](const AnswerObject& a) { handled.push_back(a.Text("v")); });
  }

  std::vector<std::string> handled;
};

TEST_F(NetWorkUtilsTest, PostsTheEnvelopeToBasePlusPath) {
  loopback.Answer("/Qev/GetPKMsg", 200, Seal(R"({"isSuccess":true,"v":"ok"})"));
  SendRecording(calls::GetPKMsg, "one");
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(loopback.received().size(), 1u);
  EXPECT_EQ(loopback.received()[0].path, "/Qev/GetPKMsg");
  EXPECT_EQ(loopback.received()[0].Header("Content-Type"), "application/json;charset=utf-8");
  // The body is deciphered before the comparison, so this checks the form as the server would read
  // it.
  EXPECT_EQ(RequestText(0), R"({"tag":"one"})");
  EXPECT_EQ(handled, std::vector<std::string>{"ok"});
}

TEST_F(NetWorkUtilsTest, AnswerIsAppliedOnALaterFrameNeverInTheStarter) {
  loopback.Answer("/Qev/GetPKMsg", 200, Seal(R"({"isSuccess":true,"v":"ok"})"));
  SendRecording(calls::GetPKMsg, "one");
  // No frame has run since the call was sent, so a handler that had run by now would have run
  // inside Send.
  EXPECT_TRUE(handled.empty());
  EXPECT_EQ(client->pendingCalls(), 1u);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(handled.size(), 1u);
}

TEST_F(NetWorkUtilsTest, AnswersAreAppliedInTheOrderTheRequestsEnded) {
  // Holds the first answer back until the second has been handled, which turns the order of ending
  // round against the order of sending.
  auto gate = loopback.NewGate();
  loopback.AnswerAfter("/Qev/GetPKRank", gate, 200, Seal(R"({"isSuccess":true,"v":"first sent"})"));
  loopback.Answer("/Qev/GetSkyRank", 200, Seal(R"({"isSuccess":true,"v":"second sent"})"));
  SendRecording(calls::GetPKRank, "a");
  SendRecording(calls::GetSkyRank, "b");
  // Opening the gate any earlier would let the two answers race.
  ASSERT_TRUE(test_support::RunFramesUntil([this] { return handled.size() == 1; }));
  gate->Open();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(handled, (std::vector<std::string>{"second sent", "first sent"}));
}

TEST_F(NetWorkUtilsTest, FirstAnswerHidesTheOverlayAndTheSecondIsStillApplied) {
  auto gate = loopback.NewGate();
  loopback.AnswerAfter("/Qev/GetPKRank", gate, 200, Seal(R"({"isSuccess":true,"v":"late"})"));
  loopback.Answer("/Qev/GetSkyRank", 200, Seal(R"({"isSuccess":true,"v":"early"})"));
  SendRecording(calls::GetPKRank, "a");
  SendRecording(calls::GetSkyRank, "b");
  EXPECT_TRUE(client->busyShown());
  ASSERT_TRUE(test_support::RunFramesUntil([this] { return handled.size() == 1; }));
  // Showing and hiding are not counted per call: the first answer takes the overlay away although
  // another call is still pending.
  EXPECT_FALSE(client->busyShown()) << "one overlay for all calls";
  EXPECT_EQ(client->pendingCalls(), 1u);
  gate->Open();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(handled, (std::vector<std::string>{"early", "late"}));
}

TEST_F(NetWorkUtilsTest, OverlayShowsOnlyForItsCallsAndSwallowsTaps) {
  auto* canvas = GameObject::Find("MainCanvas");
  auto* button = GameObject::Create("Btn", canvas);
  button->sizeDelta = {200, 80};
  button->AddComponent<engine::ui::Image>();
  int taps = 0;
  button->AddComponent<engine::ui::Button>()->onClick.AddListener([&taps] { ++taps; });
  engine::testing::RunFrames(1);

  // One gate holds both answers, so both calls are still pending while the taps are tried, and a
  // single Open ends them together.
  auto gate = loopback.NewGate();
  loopback.AnswerAfter("/Qev/SaveUser", gate, 200, Seal(R"({"isSuccess":true,"v":"x"})"));
  SendRecording(calls::UploadRoles, "no overlay");
  EXPECT_FALSE(client->busyShown());
  // Shows that the button can be hit while a call without overlay is pending. The failed tap
  // further down is therefore due to the overlay and not to the button's placement.
  EXPECT_TRUE(engine::testing::Click("MainCanvas/Btn"));
  EXPECT_EQ(taps, 1);

  loopback.AnswerAfter("/Qev/GetPKMsg", gate, 200, Seal(R"({"isSuccess":true,"v":"y"})"));
  SendRecording(calls::GetPKMsg, "overlay");
  EXPECT_TRUE(client->busyShown());
  EXPECT_FALSE(engine::testing::Click("MainCanvas/Btn"));
  // The overlay panel is the topmost hit at that point, so the tap ends there and the count stays
  // at one.
  EXPECT_EQ(engine::ui::EventSystem::Raycast({0, 0}), client->loadPanel.get());
  EXPECT_EQ(taps, 1);
  gate->Open();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(client->busyShown());
}

TEST_F(NetWorkUtilsTest, TheTwentyCallsUseTheirPaths) {
  // Listed in the order of calls::kAll, since both are walked by the same index. A call added or
  // moved there needs the same change here.
  const char* paths[] = {"/Qev/AddUser",   "/Qev/NewNotice",   "/Qev/SaveUser",        "/Home/FileUpload",
                         "/src/",          "/Qev/UpdateLoadDone", "/Qev/RewardWeek",   "/Qev/GetRawByNo",
                         "/Qev/GetRawByCode", "/Qev/FreeChest", "/Qev/GetAFM002",      "/Qev/ReName",
                         "/Qev/GetPKMsg",  "/Qev/GetMyPKRank", "/Qev/GetSortRank10",   "/Qev/GetRolesByUser",
                         "/Qev/UploadPKMsg", "/Qev/GetPKRank", "/Qev/GetSkyRank",      "/Qev/GetPKRankRaw"};
  // Fatal, because with unequal lengths the loop would read past the end of the shorter list.
  ASSERT_EQ(std::size(calls::kAll), std::size(paths));
  int overlays = 0;
  for (std::size_t i = 0; i < std::size(paths); ++i) {
    EXPECT_STREQ(calls::kAll[i]->path, paths[i]) << calls::kAll[i]->starter;
    overlays += calls::kAll[i]->overlay ? 1 : 0;
  }
  EXPECT_EQ(overlays, 13) << "the starters that show the busy overlay";
}

// The windows must match exactly, while each text only has to occur somewhere in a window. Empty
// lists stand for a failure the player does not see.
struct FailureCase {
  const char* name;
  const CallSpec* call;
  std::vector<std::string> windows;
  std::vector<std::string> texts;
};

TEST_F(NetWorkUtilsTest, NetworkFailureReactions) {
  // One call for each kind of reaction. All get the same status 500, so the difference in what is
  // shown comes from the call alone.
  const FailureCase cases[] = {
      {"network exception", &calls::UploadRoles, {"Notice(Clone)"}, {"网络预警", "连接到服务器异常 , 请检查您的网络是否正常!"}},
      {"no connection", &calls::GetMyPKRank, {"Notice(Clone)"}, {"网络预警", "无法连接到服务器 , 请检查您的网络是否正常!"}},
      {"server failure", &calls::GetCodeRaw, {"Notice(Clone)"}, {"警告", "连接服务器失败 , 请联系管理员!"}},
      {"logged only", &calls::GetPKUserRoles, {}, {}},
      {"close game", &calls::NewNotice, {"NoticeCloseApp(Clone)"}, {"警告", "您已处于离线状态 , 请连接网络后再试!"}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    loopback.Answer(c.call->path, 500, "server trouble");
    // Emptied for each case so that the log check below cannot be met by an earlier line.
    log_.clear();
    SendRecording(*c.call, c.name);
    ASSERT_TRUE(RunUntilIdle());
    engine::testing::RunFrames(1);
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(Windows(), c.windows);
    const auto texts = WindowTexts();
    for (const std::string& t : c.texts)
      EXPECT_NE(std::find_if(texts.begin(), texts.end(), [&t](const std::string& s) { return s.find(t) != std::string::npos; }),
                texts.end())
          << t;
    EXPECT_TRUE(Logged(std::string(c.call->starter) + ": HTTP error 500"));
    // Windows() is compared as a whole list, so a notice left from this case would fail the next
    // one.
    for (GameObject* w : GameObject::Find("BGMain")->children()) GameObject::Destroy(w);
    engine::testing::RunFrames(1);
  }
}

TEST_F(NetWorkUtilsTest, FileServerFailureTexts) {
  // Runs the reaction directly, without a request, so the error text can be chosen freely.
  RunNetworkFailure(calls::UploadSave, "Couldn't connect to server");
  engine::testing::RunFrames(1);
  EXPECT_EQ(engine::testing::ReadText("BGMain/Message(Clone)"), "自动存档失败!原因:Couldn't connect to server");
  RunNetworkFailure(calls::DownLoadSave, "x");
  engine::testing::RunFrames(1);
  const auto texts = WindowTexts();
  // Looks for an entry equal to the whole text. The upload's toast carries the error at its end;
  // the download's notice must not, so an appended "x" would fail here.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "读取文档失败 , 请联系管理员!"), texts.end());
}

TEST_F(NetWorkUtilsTest, TimeOutTakesTheNetworkFailureReaction) {
  NetWorkUtils::timeout = 200ms;
  // Never opened in this test, so only the 200 ms limit can end the call.
  auto gate = loopback.NewGate();
  loopback.AnswerAfter("/Qev/GetPKMsg", gate, 200, Seal(R"({"isSuccess":true,"v":"late"})"));
  SendRecording(calls::GetPKMsg, "t");
  ASSERT_TRUE(RunUntilIdle());
  engine::testing::RunFrames(1);
  EXPECT_TRUE(handled.empty());
  EXPECT_EQ(Windows(), std::vector<std::string>{"Notice(Clone)"});
  EXPECT_TRUE(Logged("GetPKMsg: Timeout"));
}

TEST_F(NetWorkUtilsTest, DroppedConnectionTakesTheNetworkFailureReaction) {
  // An answer that breaks off halfway is treated as a network failure with its notice, not as a
  // malformed answer, which would show nothing.
  loopback.DropMidAnswer("/Qev/GetPKMsg");
  SendRecording(calls::GetPKMsg, "d");
  ASSERT_TRUE(RunUntilIdle());
  engine::testing::RunFrames(1);
  EXPECT_TRUE(handled.empty());
  EXPECT_EQ(Windows(), std::vector<std::string>{"Notice(Clone)"});
}

TEST_F(NetWorkUtilsTest, RefusalReactions) {
  struct Case {
    const char* name;
    const CallSpec* call;
    const char* answer;
    std::vector<std::string> windows;
    const char* text;
  };
  // A refusal is recognised as the string "False" as well as the JSON false. A call that shows the
  // answer's message but gets none falls under the malformed rule: no window, just the log line
  // checked after the loop.
  const Case cases[] = {
      {"answer message", &calls::UploadRoles, R"({"isSuccess":"False","message":"名字已被使用"})", {"Notice(Clone)"}, "名字已被使用"},
      {"fixed text", &calls::GetRewardWeek, R"({"isSuccess":false})", {"Notice(Clone)"}, "签到失败,请联系管理员处理!"},
      {"nothing", &calls::NewNotice, R"({"isSuccess":false})", {}, nullptr},
      {"answer message missing", &calls::GetRawByNo, R"({"isSuccess":false})", {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loopback.Answer(c.call->path, 200, Seal(c.answer));
    SendRecording(*c.call, c.name);
    ASSERT_TRUE(RunUntilIdle());
    engine::testing::RunFrames(1);
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(Windows(), c.windows);
    // Null marks the cases where no window is expected, so there is no text to look for.
    if (c.text) {
      const auto texts = WindowTexts();
      EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end()) << c.text;
    }
    for (GameObject* w : GameObject::Find("BGMain")->children()) GameObject::Destroy(w);
    engine::testing::RunFrames(1);
  }
  EXPECT_TRUE(Logged("GetRawByNo: malformed answer, handling stopped: answer.message: missing"));
}

TEST_F(NetWorkUtilsTest, UnreadableAnswersApplyAndShowNothing) {
  struct Case {
    const char* name;
    std::string body;
    const char* logged;
  };
  // Each body gets one stage further than the one before: nothing to read, not decipherable,
  // deciphered but no JSON, JSON but no object, an object whose isSuccess is unusable. "yes" is
  // refused although the string "False" is accepted elsewhere.
  const Case cases[] = {
      {"empty body", "", "GetPKMsg: malformed answer"},
      {"not Base64", "<html>oops</html>", "does not decipher"},
      {"cipher of no JSON", Seal("isSuccess=true"), "not JSON"},
      {"cipher of a list", Seal("[true]"), "a JSON object was expected"},
      {"isSuccess yes", Seal(R"({"isSuccess":"yes","v":"x"})"), "answer.isSuccess"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::LoopbackServer local;
    UseServer(local);
    local.Answer("/Qev/GetPKMsg", 200, c.body);
    log_.clear();
    SendRecording(calls::GetPKMsg, c.name);
    ASSERT_TRUE(RunUntilIdle());
    engine::testing::RunFrames(1);
    EXPECT_TRUE(handled.empty());
    EXPECT_TRUE(Windows().empty());
    // The overlay was shown when the call was sent, so it has to be taken down on this path too,
    // or the player could not tap anything.
    EXPECT_FALSE(client->busyShown());
    EXPECT_TRUE(Logged(c.logged));
  }
}

TEST_F(NetWorkUtilsTest, FormThatCannotBeEncipheredSendsNothingAndHidesTheOverlay) {
  // Five bytes are no valid AES key length, so enciphering the form fails before a request exists.
  state::PubData::bkfy = "short";
  SendRecording(calls::GetPKMsg, "x");
  // Already true when Send returns; with no call pending, no later answer would come to hide the
  // overlay.
  EXPECT_FALSE(client->busyShown());
  EXPECT_EQ(client->pendingCalls(), 0u);
  // A few frames give a request sent by mistake the chance to show up at the server.
  engine::testing::RunFrames(3);
  EXPECT_TRUE(loopback.received().empty());
  EXPECT_TRUE(Logged("GetPKMsg: nothing was sent"));
}

TEST_F(NetWorkUtilsTest, ClientSurvivesSceneLoadsAndALaterCopyDestroysItself) {
  // Discards the client the fixture built and clears the static pointer, so the first scene's
  // client is the one that gets registered.
  engine::Engine::Reset();
  NetWorkUtils::ResetStatics();
  int built = 0;
  engine::Engine::Get().SetBuildList({{"First", [&built] { BuildNetWorkUtils(); ++built; }},
                                      {"Second", [&built] { BuildNetWorkUtils(); ++built; }}});
  engine::Engine::Get().LoadScene(0);
  NetWorkUtils* first = NetWorkUtils::pd;
  ASSERT_NE(first, nullptr);
  engine::Engine::Get().LoadScene(1);
  // Gives the second client a frame to be gone before the copies are counted.
  engine::testing::RunFrames(1);
  // Proves that the second scene really built a client; without that, finding one copy would say
  // nothing.
  EXPECT_EQ(built, 2);
  EXPECT_EQ(NetWorkUtils::pd, first);
  int copies = 0;
  // Looks at root objects, where the surviving client must sit to outlast the scene it was built
  // in.
  for (GameObject* root : engine::Engine::Get().roots()) copies += root->GetComponent<NetWorkUtils>() ? 1 : 0;
  EXPECT_EQ(copies, 1);
  // The fixture's pointer still referred to the client from before the reset; from here on it
  // names the live one.
  client = first;
}

}  // namespace
}  // namespace server
