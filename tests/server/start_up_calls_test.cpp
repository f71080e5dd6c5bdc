// Registration and the daily notice against canned answers: the forms sent, the order of the two
// calls, every effect of the notice in its order, and where each malformed answer stops it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/testing.h"
#include "server/net_work_utils.h"

#include "server_test_fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using nlohmann::ordered_json;
using state::PubData;

// Parses a new object on each call, so a test can remove or spoil members without touching
// another's. The gem cap is a string and the gold cap a number on purpose, as both forms must be
// read. The two times lie 3600000 ms, one hour, apart.
ordered_json FullNotice() {
  return ordered_json::parse(R"({
    "isSuccess": true,
    "vipReward": {"bShopCount": 3, "aLimitCount": 2, "fLimitCount": 2, "luck": 7, "maxRawCount": 5,
                  "mLimitCount": 2, "pkCount": 10, "rawCount": 4, "wLimitCount": 2},
    "maxGems": "6000000",
    "maxGlods": 200000000,
    "items": [{"itemID": "0", "itemCount": "100"}],
    "user": {"isRead": 1, "isWrite": 0, "lastPantTime": "1710500000000", "loginCount": "3"},
    "qq": "12345",
    "notice": "今日开放竞技场",
    "utcTime": "1710503600000"
  })");
}

// Replaces the client's hooks with recorders, so a test sees that gifts, time away and the loading
// error were handed on without running what normally follows. Applied then turns the state into a
// list of effects.
class StartUpCallsTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // Some table tests call SetUp again on the same object, so the recorders have to be cleared
    // here and not only by their initialisers.
    gifts = 0;
    offlineRuns = 0;
    loadingText.clear();
    // The hooks are set after the base SetUp, which resets the client's statics. This one keeps
    // only the length of the list and grants nothing, so gems and gold do not move.
    NetWorkUtils::parseRawByDay = [this](const AnswerArray& items) { gifts = items.size(); };
    NetWorkUtils::unLineRaw = [this] { ++offlineRuns; };
    NetWorkUtils::loadingOnError = [this](const std::string& text) { loadingText = text; };
    // Used counts of the day, to see whether the allowances replace them.
    PubData::playerEntity->count.pkDoneCount = 4;
    PubData::playerEntity->count.loginDoneCount = 1;
    ASSERT_TRUE(state::FileUtils::GetInstance().InitDir().done());
    ASSERT_TRUE(state::FileUtils::GetInstance().InitJsonFiles().done());
  }

  void AnswerNotice(const std::string& text) { loopback.Answer("/Qev/NewNotice", 200, Seal(text)); }

  // The extra frame after the call has ended lets the notice window appear before it is looked
  // for.
  void RunNotice() {
    PubData::GetNotice();
    ASSERT_TRUE(RunUntilIdle());
    engine::testing::RunFrames(1);
  }

  // The effects of the notice, in the order it applies them, as far as they happened.
  std::vector<std::string> Applied() const {
    // Each test is against the value in FullNotice, so the list means something only for that
    // answer or one made from it. The order of the result is the order of these lines; the
    // malformed answers prove that the notice really works in that order.
    std::vector<std::string> out;
    if (PubData::playerEntity->count.pkCount == 10) out.push_back("allowances");
    if (PubData::maxGem == 6000000) out.push_back("gem cap");
    if (PubData::maxGlod == 200000000) out.push_back("gold cap");
    if (gifts == 1) out.push_back("gifts");
    if (PubData::lastPantTime == "1710500000000") out.push_back("last seen");
    if (PubData::playerEntity->IsRead == 1 && PubData::playerEntity->loginCount == 3) out.push_back("account");
    if (PubData::qq == "12345") out.push_back("qq");
    // Compares the whole window list, so a second open window would make this effect count as
    // missing.
    if (Windows() == std::vector<std::string>{"Explain(Clone)"}) out.push_back("notice window");
    if (PubData::utcTime == "1710503600000") out.push_back("server time");
    if (offlineRuns == 1) out.push_back("time away");
    // Any counted write above writesBefore counts as a save, so a test that must tell the notice's
    // own save from earlier ones takes the count just before it runs the notice.
    if (state::FileUtils::GetInstance().writeCount() > writesBefore) out.push_back("saved");
    return out;
  }

  std::size_t gifts = 0;
  int offlineRuns = 0;
  std::string loadingText;
  std::int64_t writesBefore = 0;
};

// The order matters: the malformed answers are checked against the first entries of this list, so
// a new effect belongs at the place where the notice applies it.
const std::vector<std::string> kAll = {"allowances", "gem cap", "gold cap",    "gifts",      "last seen", "account",
                                       "qq",         "notice window", "server time", "time away", "saved"};

TEST_F(StartUpCallsTest, RegistrationThenTheDailyNoticeWithTheirExactForms) {
  loopback.Answer("/Qev/AddUser", 200, Seal(R"({"isSuccess":true})"));
  AnswerNotice(FullNotice().dump());
  state::Form reg;
  reg["Area"] = "001";
  reg["RVersion"] = "V1.2";
  reg["UserID"] = "240315123045123";
  reg["UserName"] = "无名氏";
  // A field without a value goes out as null, while the empty UserPID below stays an empty string;
  // the expected body shows both.
  reg["UserPhone"] = std::nullopt;
  reg["UserCpuNo"] = "device";
  reg["UserPID"] = "";
  client->Register(reg);
  EXPECT_TRUE(client->busyShown());
  // Waits for two arrivals as well as for no pending call, so the loop cannot end before the
  // notice has been asked for.
  ASSERT_TRUE(test_support::RunFramesUntil([this] { return loopback.received().size() == 2 && client->pendingCalls() == 0; }));
  // The test never calls GetNotice itself: the second request comes from the handling of the
  // registration's answer.
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/Qev/AddUser", "/Qev/NewNotice"}));
  EXPECT_EQ(RequestText(0),
            R"({"Area":"001","RVersion":"V1.2","UserID":"240315123045123","UserName":"无名氏","UserPhone":null,"UserCpuNo":"device","UserPID":""})");
  // The notice builds its own form from the player record, hence a version other than the
  // registered V1.2, and the gold and gems of the fixture as strings.
  EXPECT_EQ(RequestText(1),
            R"({"Area":"001","RVersion":"BuildV1.1Final","UserID":"240315123045123","UserCpuNo":"device","MaxLevel":"0","GlodCount":"1200","GemCount":"34"})");
  engine::testing::RunFrames(1);
  EXPECT_EQ(Applied(), kAll);
}

TEST_F(StartUpCallsTest, RegistrationAnswerStartsTheNoticeUnlessItFailsOrDoesNotDecipher) {
  struct Case {
    const char* name;
    std::function<void(test_support::LoopbackServer&)> serve;
    // A refusal, an empty body or deciphered text that is no JSON still leads to the notice; only
    // a body that cannot be deciphered or a failed request ends the start here.
    bool noticeAsked;
  };
  const Case cases[] = {
      {"success", [](auto& s) { s.Answer("/Qev/AddUser", 200, Seal(R"({"isSuccess":true})")); }, true},
      {"refused", [](auto& s) { s.Answer("/Qev/AddUser", 200, Seal(R"({"isSuccess":false})")); }, true},
      {"empty body", [](auto& s) { s.Answer("/Qev/AddUser", 200, ""); }, true},
      {"deciphers to no JSON", [](auto& s) { s.Answer("/Qev/AddUser", 200, Seal("ok")); }, true},
      {"does not decipher", [](auto& s) { s.Answer("/Qev/AddUser", 200, "not base64!"); }, false},
      {"server error", [](auto& s) { s.Answer("/Qev/AddUser", 500, ""); }, false},
      {"dropped", [](auto& s) { s.DropMidAnswer("/Qev/AddUser"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::LoopbackServer local;
    UseServer(local);
    c.serve(local);
    // The notice is refused, so it opens no window of its own and an empty window list speaks for
    // the registration too.
    local.Answer("/Qev/NewNotice", 200, Seal(R"({"isSuccess":false})"));
    client->Register(state::Form{{"Area", "001"}});
    ASSERT_TRUE(RunUntilIdle());
    std::vector<std::string> paths;
    for (const auto& r : local.received()) paths.push_back(r.path);
    EXPECT_EQ(paths.size(), c.noticeAsked ? 2u : 1u);
    EXPECT_TRUE(Windows().empty()) << "a failed registration shows nothing";
  }
}

TEST_F(StartUpCallsTest, NoticeWithoutAllowancesKeepsTheDaysCounts) {
  ordered_json a = FullNotice();
  // The allowances may be absent as a whole, but a block that lacks one member is malformed, as
  // the first row of the malformed answers shows.
  a.erase("vipReward");
  AnswerNotice(a.dump());
  // A value other than 0, so that a reset would be noticed.
  PubData::attackPS = 10;
  RunNotice();
  EXPECT_EQ(PubData::playerEntity->count.pkDoneCount, 4);
  EXPECT_EQ(PubData::attackPS, 10);
  // The caps are still applied, so the missing block is skipped and does not end the handling.
  EXPECT_EQ(PubData::maxGlod, 200000000);
}

TEST_F(StartUpCallsTest, AllowancesReplaceTheRecordWholeAndFreeTheStamina) {
  AnswerNotice(FullNotice().dump());
  RunNotice();
  const state::CountManager& c = PubData::playerEntity->count;
  EXPECT_EQ(c.bshopCount, 3);
  EXPECT_EQ(c.alimitCount, 2);
  EXPECT_EQ(c.luck, 7);
  // This count comes from the answer's maxRawCount, 5, and not from its rawCount, 4.
  EXPECT_EQ(c.ggChestCount, 5);
  EXPECT_EQ(c.pkCount, 10);
  EXPECT_EQ(c.rawCount, 4);
  // The answer has no member for this count or the next, so their values are set without it.
  EXPECT_EQ(c.ggCount, 60);
  EXPECT_EQ(c.lookCount, 20);
  // SetUp put 4 here; the 0 shows that the old record was replaced and not merged.
  EXPECT_EQ(c.pkDoneCount, 0);
  EXPECT_EQ(c.loginDoneCount, 0) << "today's sign-in mark is cleared";
  EXPECT_EQ(PubData::attackPS, 0);
  EXPECT_EQ(PubData::notice, "今日开放竞技场");
  const auto texts = WindowTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "游戏公告"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "今日开放竞技场"), texts.end());
  EXPECT_FALSE(client->busyShown());
}

TEST_F(StartUpCallsTest, EmptySignInCountIsZero) {
  ordered_json a = FullNotice();
  a["user"]["loginCount"] = "";
  // Starts at 5, so the 0 can only come from the empty text in the answer.
  PubData::playerEntity->loginCount = 5;
  AnswerNotice(a.dump());
  RunNotice();
  EXPECT_EQ(PubData::playerEntity->loginCount, 0);
}

TEST_F(StartUpCallsTest, RefusedNoticeAppliesAndShowsNothing) {
  AnswerNotice(R"({"isSuccess":false,"maxGems":"1"})");
  // Taken after SetUp, so that writes made while preparing the files do not look like a save by
  // the notice.
  writesBefore = state::FileUtils::GetInstance().writeCount();
  RunNotice();
  EXPECT_TRUE(Applied().empty());
  // The refused answer carries a gem cap of "1", which must not be taken over.
  EXPECT_EQ(PubData::maxGem, 5000000);
}

// Each row breaks one member; the notice applies what comes before it and nothing after.
TEST_F(StartUpCallsTest, MalformedNoticeStopsWhereTheFaultIs) {
  struct Case {
    const char* name;
    std::function<void(ordered_json&)> spoil;
    std::size_t applied;  // how many of kAll took effect
    const char* logged;
  };
  const Case cases[] = {
      {"allowance missing", [](auto& a) { a["vipReward"].erase("luck"); }, 0, "answer.vipReward.luck: missing"},
      {"allowance 5.0", [](auto& a) { a["vipReward"]["pkCount"] = "5.0"; }, 0, "answer.vipReward.pkCount"},
      {"gem cap missing", [](auto& a) { a.erase("maxGems"); }, 1, "answer.maxGems: missing"},
      {"gold cap not a number", [](auto& a) { a["maxGlods"] = "lots"; }, 2, "answer.maxGlods"},
      {"gifts not a list", [](auto& a) { a["items"] = "{\"itemID\":\"0\"}"; }, 3, "answer.items"},
      {"no last-seen time", [](auto& a) { a["user"].erase("lastPantTime"); }, 4, "answer.user.lastPantTime: missing"},
      {"sign-in count 3.0", [](auto& a) { a["user"]["loginCount"] = "3.0"; }, 5, "answer.user.loginCount"},
      {"qq missing", [](auto& a) { a.erase("qq"); }, 6, "answer.qq: missing"},
      {"notice missing", [](auto& a) { a.erase("notice"); }, 7, "answer.notice: missing"},
      {"server time missing", [](auto& a) { a.erase("utcTime"); }, 8, "answer.utcTime: missing"},
      {"isSuccess yes", [](auto& a) { a["isSuccess"] = "yes"; }, 0, "answer.isSuccess"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A full reset by hand for each row, because effects left by an earlier row would lengthen the
    // list of this one. It also empties the log, so an old message cannot satisfy the check below.
    TearDown();
    SetUp();
    ordered_json a = FullNotice();
    c.spoil(a);
    test_support::LoopbackServer local;
    UseServer(local);
    local.Answer("/Qev/NewNotice", 200, Seal(a.dump()));
    // Must come after SetUp, which starts a new file service and prepares its files.
    writesBefore = state::FileUtils::GetInstance().writeCount();
    RunNotice();
    // Takes the first entries of kAll: with the gold cap spoiled, applied is 2 and the list must
    // be "allowances", "gem cap". What was applied before the fault is not undone, so with the
    // last-seen time missing the gifts have already been handed out.
    EXPECT_EQ(Applied(), std::vector<std::string>(kAll.begin(), kAll.begin() + static_cast<std::ptrdiff_t>(c.applied)));
    EXPECT_TRUE(Logged(std::string("NewNotice: malformed answer, handling stopped: ") + c.logged));
    EXPECT_FALSE(client->busyShown());
  }
}

TEST_F(StartUpCallsTest, NoticeThatCannotReachTheServerEndsTheRun) {
  struct Case {
    const char* name;
    std::function<void(test_support::LoopbackServer&)> serve;
  };
  const Case cases[] = {
      {"server error", [](auto& s) { s.Answer("/Qev/NewNotice", 500, ""); }},
      {"dropped", [](auto& s) { s.DropMidAnswer("/Qev/NewNotice"); }},
      {"no answer in time", [](auto& s) { s.AnswerAfter("/Qev/NewNotice", s.NewGate(), 200, ""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Set after SetUp, which resets the client's statics. The short limit keeps the last row
    // quick, where the gate is never opened and only the timeout can end the call.
    NetWorkUtils::timeout = 300ms;
    test_support::LoopbackServer local;
    UseServer(local);
    c.serve(local);
    RunNotice();
    EXPECT_EQ(Windows(), std::vector<std::string>{"NoticeCloseApp(Clone)"});
    EXPECT_EQ(loadingText, "出现异常,请稍后再试或联系管理员!");
    // Nothing quits at once: the player first gets the time to read the notice.
    EXPECT_FALSE(engine::Application::quitRequested());
    // A little more than the 5 seconds of the notice, so the check does not fall on the very frame
    // of the deadline.
    engine::testing::RunSeconds(5.2f);
    EXPECT_TRUE(engine::Application::quitRequested()) << "the close-game notice quits after 5 seconds";
  }
}

TEST_F(StartUpCallsTest, NoticeWithoutAPlayerRecordSendsNothing) {
  PubData::playerEntity.reset();
  PubData::GetNotice();
  // Leaves a request, had one been started, some frames to go out before the empty list is
  // checked.
  engine::testing::RunFrames(2);
  EXPECT_TRUE(loopback.received().empty());
  EXPECT_TRUE(Logged("GetEveryDayReward: the daily notice was not sent"));
}

}  // namespace
}  // namespace server
