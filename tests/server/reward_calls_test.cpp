// The reward calls against canned answers: the sign-in claim, gift and redeem codes, the free chest,
// the online reward and the rename: their forms, what each answer applies, their refusals and
// failures, and that a second tap sends nothing while the first request is on its way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "server/net_work_utils.h"
#include "state/main_screen_link.h"
#include "state/windows/window_layout.h"

#include "server_test_fixture.h"

namespace server {
namespace {

using engine::GameObject;
using state::PubData;

// The id doubles as the name, and type, item level and HP are fixed, so two pieces differ only by
// id, equip level and slot; the slot is stored as itemEquipType.
state::ItemPtr Piece(const std::string& id, int level, int slot) {
  auto item = std::make_shared<state::Item>();
  item->itemID = id;
  item->itemName = id;
  item->itemType = 1;
  item->itemEquipLevel = level;
  item->itemLevel = 1;
  item->equipItem = std::make_shared<state::EquipItem>();
  item->equipItem->itemEquipType = slot;
  item->equipItem->setPowLev = "0";
  item->equipItem->itemEquipHP = 100;
  return item;
}

// Takes the place of the main screen so that a test can set and read the two timers directly.
// Nothing counts them down: dj changes only through SetDjTotalTime or by hand, and sdj only by
// hand.
struct Throttle : state::MainScreenLink {
  // A dj of -1 lets the first claim through; at 600 the online reward test sees the next claim
  // held back.
  float dj = -1, sdj = 0;
  void SetChest1(int) override {}
  void SetChest2(int) override {}
  void SetChest3(int) override {}
  void SetGGTime() override {}
  void SetGGTime1() override {}
  float DjTotalTime() const override { return dj; }
  float SdjTotalTime() const override { return sdj; }
  void SetDjTotalTime(float seconds) override { dj = seconds; }
};

// Adds to the server scene what a granted reward touches: a bag, save files and a small item list.
// Tests send through the client, call Settle, then read the player record, the windows and the
// received request.
class RewardCallsTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // Must follow the base SetUp, which resets the statics and creates the player record that owns
    // this bag.
    PubData::EBag = PubData::playerEntity->bas.at("ebag");
    // The folder comes before the files in it, and both before the save below. Tests that look for
    // a save compare with a count taken later, so this first save does not count for them.
    ASSERT_TRUE(state::FileUtils::GetInstance().InitDir().done());
    ASSERT_TRUE(state::FileUtils::GetInstance().InitJsonFiles().done());
    PubData::SavePlayerData();
    // Non-set pieces of level 1 for every slot, for the chests and the pieces of the rewards.
    PubData::itemList = std::vector<state::ItemPtr>{};
    // Slot 3, for example, gets the piece "N1_3" of equip level 1, so each of the slots 1 to 8 has
    // exactly one candidate.
    for (int slot = 1; slot <= 8; ++slot) PubData::itemList->push_back(Piece("N1_" + std::to_string(slot), 1, slot));
    PubData::itemPowList = std::vector<state::ItemPtr>{};
    PubData::InitSetEquips();
  }

  static state::PlayerEntity& Player() { return *PubData::playerEntity; }
  // Read it before and after a call and compare: SetUp has already saved, so the absolute number
  // says nothing.
  static std::int64_t Saves() { return state::FileUtils::GetInstance().writeCount(); }
  // Starts from the player's own identifying form and sets one more key; a key that is already
  // there gets the new value.
  static state::Form Identity(const std::string& key, const std::string& value) {
    state::Form form = PubData::GetPlayerEntity2Dic();
    form[key] = value;
    return form;
  }
  // A window shows the text (a notice's title carries its countdown too).
  bool Shows(const std::string& text) const {
    // Matches a part of a text, so a short expected text is also found inside a longer one.
    const auto texts = WindowTexts();
    return std::any_of(texts.begin(), texts.end(), [&text](const std::string& t) { return t.find(text) != std::string::npos; });
  }
  // The extra frame after the last call has ended lets the scene catch up before windows are read.
  // A failed assertion here leaves only this helper; the calling test goes on.
  void Settle() {
    ASSERT_TRUE(RunUntilIdle());
    engine::testing::RunFrames(1);
  }
  std::string LastRequestKey(const std::string& key) const {
    const auto form = nlohmann::json::parse(RequestText(loopback.received().size() - 1));
    return form.value(key, std::string("<none>"));
  }
};

TEST_F(RewardCallsTest, TheSignInClaimAdvancesTheCountByOneGrantsThatDayAndMarksToday) {
  Player().loginCount = 0;
  // Success is spelled as the string "True", which must count as true. The answer also names day
  // 9, yet count 1 and the prize of day 1 are expected below, so neither follows the answer's day.
  loopback.Answer("/Qev/RewardWeek", 200, Seal(R"({"isSuccess":"True","day":"9"})"));
  const auto saves = Saves();
  client->GetRewardWeek(Identity("LoginCount", "1"));
  // The sign-in runs without the busy overlay, unlike a gift code or a rename.
  EXPECT_FALSE(client->busyShown());
  Settle();
  EXPECT_EQ(LastRequestKey("LoginCount"), "1");
  EXPECT_EQ(Player().loginCount, 1);
  // 1200 is the gold every test starts with, so the grant itself is 300000.
  EXPECT_EQ(Player().glod, 1200 + 300000) << "the prize of day 1";
  EXPECT_EQ(Player().count.loginDoneCount, 1);
  EXPECT_GT(Saves(), saves);
}

TEST_F(RewardCallsTest, ARefusedOrFailedSignInChangesNothing) {
  struct Case {
    const char* what;
    int status;
    const char* answer;
    const char* text;
  } cases[] = {
      {"refused", 200, R"({"isSuccess":false,"message":"x"})", "签到失败,请联系管理员处理!"},
      {"network", 500, "", "连接到服务器异常 , 请检查您的网络是否正常!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row has its own server, which dies at the end of the row; Settle must therefore see the
    // call end before that.
    test_support::LoopbackServer server;
    // Only a 200 answer is enciphered; the body of the failing row goes out as it is.
    server.Answer("/Qev/RewardWeek", c.status, c.status == 200 ? Seal(c.answer) : c.answer);
    UseServer(server);
    // The form asks for count 4, so a count still at 0 shows that the requested value is not taken
    // over before the server agrees.
    client->GetRewardWeek(Identity("LoginCount", "4"));
    Settle();
    EXPECT_TRUE(Shows(c.text));
    EXPECT_EQ(Player().loginCount, 0);
    EXPECT_EQ(Player().count.loginDoneCount, 0);
    // Clears the notices, or Shows in the next row could find a text left by this one.
    for (GameObject* w : GameObject::Find("BGMain")->children()) GameObject::Destroy(w);
  }
}

// Each of these, tapped twice while the first request waits, sends one request.
TEST_F(RewardCallsTest, ASecondTapSendsNothingWhileTheFirstRequestIsOnItsWay) {
  struct Case {
    const char* path;
    // The form is built inside the tap, so each tap sends the player record as it is at that
    // moment.
    std::function<void(NetWorkUtils&)> tap;
  } cases[] = {
      {"/Qev/RewardWeek", [](NetWorkUtils& c) { c.GetRewardWeek(Identity("LoginCount", "1")); }},
      {"/Qev/GetRawByNo", [](NetWorkUtils& c) { c.GetRawByNo(Identity("rawno", "qevGIFT1")); }},
      {"/Qev/GetRawByCode", [](NetWorkUtils& c) { c.GetCodeRaw(Identity("rawno", "ABCDEFGHIJK")); }},
      {"/Qev/ReName", [](NetWorkUtils& c) { c.ReName(Identity("UserName", "新名字")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    test_support::LoopbackServer server;
    auto gate = server.NewGate();
    // The gate holds the answer back, which keeps the first call pending for as long as the test
    // needs. The answer is a refusal, so no reward is granted between the taps.
    server.AnswerAfter(c.path, gate, 200, Seal(R"({"isSuccess":false,"message":"no"})"));
    UseServer(server);
    c.tap(*client);
    // Waiting for the arrival makes sure the second tap meets a request that has really left the
    // client.
    ASSERT_TRUE(test_support::RunFramesUntil([&server] { return server.received().size() == 1; }));
    c.tap(*client);
    // Gives a second request, had one been sent, a few frames to show up.
    engine::testing::RunFrames(5);
    EXPECT_EQ(client->pendingCalls(), 1u);
    gate->Open();
    ASSERT_TRUE(RunUntilIdle());
    // Checked again after the answer, since a tap that was queued instead of dropped would go out
    // only now.
    EXPECT_EQ(server.received().size(), 1u);
    // Once it has ended, the next tap is a new request.
    c.tap(*client);
    EXPECT_EQ(client->pendingCalls(), 1u);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(server.received().size(), 2u);
  }
}

TEST_F(RewardCallsTest, AGiftCodeGrantsItsListAndIsRecordedExactlyOnce) {
  struct Case {
    const char* what;
    const char* answer;
    std::int64_t gems;
    const char* rawNos;
  } cases[] = {
      {"with items", R"({"isSuccess":true,"items":[{"itemCode":"0","itemCount":"500"}]})", 34 + 500, ",qevGIFT1,"},
      {"items as a string", R"({"isSuccess":true,"items":"[{\"itemCode\":\"0\",\"itemCount\":\"7\"}]"})", 34 + 7,
       ",qevGIFT1,"},
      {"without items", R"({"isSuccess":true})", 34, ",qevGIFT1,"},
      {"refused", R"({"isSuccess":false,"message":"礼包码已使用"})", 34, ","},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Gems and codes are set back for each row, so the expected sums do not build up: the first
    // row ends at 34 + 500 = 534, the second at 34 + 7 = 41.
    Player().gem = 34;
    // The record starts as a single comma and every code is followed by one, so "," becomes
    // ",qevGIFT1," and a code always stands between two commas.
    Player().rawNos = ",";
    test_support::LoopbackServer server;
    server.Answer("/Qev/GetRawByNo", 200, Seal(c.answer));
    UseServer(server);
    client->GetRawByNo(Identity("rawno", "qevGIFT1"));
    EXPECT_TRUE(client->busyShown());
    Settle();
    EXPECT_EQ(Player().gem, c.gems);
    EXPECT_EQ(Player().rawNos, c.rawNos);
    // The comparison goes through std::string because two char pointers would be compared by
    // address.
    if (std::string(c.what) == "refused") {
      EXPECT_TRUE(Shows("礼包码已使用"));
    }
    for (GameObject* w : GameObject::Find("BGMain")->children()) GameObject::Destroy(w);
  }
}

// Unlike a gift code, a redeem code leaves rawNos alone, and the client does not stop its reuse:
// whether it counts again is up to the server's answer.
TEST_F(RewardCallsTest, ARedeemCodeThatTheServerAcceptsTwiceIsGrantedTwiceAndLeavesNoRecord) {
  loopback.Answer("/Qev/GetRawByCode", 200, Seal(R"({"isSuccess":true,"items":[{"itemCode":"1","itemCount":"50"}]})"));
  for (int i = 0; i < 2; ++i) {
    client->GetCodeRaw(Identity("rawno", "ABCDEFGHIJK"));
    EXPECT_FALSE(client->busyShown());
    // The first call must end before the second tap, which would otherwise be dropped as a repeat.
    Settle();
  }
  // Code "1" is gold: two grants of 50 on top of 1200 make 1300.
  EXPECT_EQ(Player().glod, 1200 + 100);
  EXPECT_EQ(Player().rawNos, ",");
  EXPECT_EQ(LastRequestKey("rawno"), "ABCDEFGHIJK");
}

// Sets up three filled chest places, a tile to tap and a hook that records which places are
// restocked, so a test can tell the opened place from its neighbours.
class FreeChestTest : public RewardCallsTest {
 protected:
  void SetUp() override {
    RewardCallsTest::SetUp();
    // Runs after the base SetUp, because the chests' equipment is drawn from the item list filled
    // there.
    for (int point = 1; point <= 3; ++point) PubData::AddChest2Dic(1, 1, point, PubData::GetRandomEquip(1, point, 1));
    tile = GameObject::Create("Chest", GameObject::Find("MainCanvas"));
    // The hook is static and must be set after the base SetUp, which resets the client's statics.
    // It only notes the place, so an opened place stays empty and can be checked.
    NetWorkUtils::setFreeChestHook = [this](int point) { restocked.push_back(point); };
  }
  // Gives null for a place without a chest, which is how the tests see that it was opened.
  state::PubChest::ChestPtr Chest(int point) const { return PubData::GetChestByDic(1, 1, point); }

  GameObject* tile = nullptr;
  std::vector<int> restocked;
};

TEST_F(FreeChestTest, AnAcceptedFreeChestOpensIntoTheBagAndOnlyItsPlaceIsRestocked) {
  loopback.Answer("/Qev/FreeChest", 200, Seal(R"({"isSuccess":true})"));
  // Kept in a variable because the call needs the chest itself as well as its place number in the
  // form.
  const auto chest = Chest(2);
  client->FreeChest(Identity("chestpoint", "2"), tile, chest);
  Settle();
  EXPECT_EQ(LastRequestKey("chestpoint"), "2");
  EXPECT_EQ(PubData::EBag->bagContent.size(), 1u);
  EXPECT_EQ(Chest(2), nullptr);
  EXPECT_NE(Chest(1), nullptr);
  EXPECT_NE(Chest(3), nullptr);
  EXPECT_EQ(GameObject::Find("MainCanvas/Chest"), nullptr) << "the tile goes";
  EXPECT_EQ(restocked, std::vector<int>{2});
  EXPECT_EQ(Windows(), std::vector<std::string>{"GetItem(Clone)"});
}

TEST_F(FreeChestTest, ABagThatFilledMeanwhileKeepsTheChestForAnotherTry) {
  loopback.Answer("/Qev/FreeChest", 200, Seal(R"({"isSuccess":true})"));
  const auto chest = Chest(1);
  client->FreeChest(Identity("chestpoint", "1"), tile, chest);
  // The bag fills after the request has left, so there is room at the tap and none when the answer
  // arrives. The keys X0 to X17 differ although the pieces share one id, which makes 18 separate
  // entries.
  for (int i = 0; i < 18; ++i) PubData::EBag->bagContent.insert_or_assign("X" + std::to_string(i), Piece("X", 1, 1));
  Settle();
  EXPECT_EQ(engine::testing::ReadText("BGMain/Message(Clone)"), "背包已满 , 无法打开宝箱!");
  // The accepted answer changes nothing here: chest and tile stay and no restock is asked for.
  EXPECT_EQ(Chest(1), chest);
  EXPECT_NE(GameObject::Find("MainCanvas/Chest"), nullptr);
  EXPECT_TRUE(restocked.empty());
}

TEST_F(FreeChestTest, RefusalsAndFailuresKeepTheChestAndTapsAreGuardedPerPlace) {
  struct Case {
    int status;
    const char* answer;
    const char* text;
  } cases[] = {
      {200, R"({"isSuccess":false,"message":"宝箱尚未就绪"})", "宝箱尚未就绪"},
      {500, "", "连接服务器失败 , 请联系管理员!"},
  };
  for (const auto& c : cases) {
    test_support::LoopbackServer server;
    server.Answer("/Qev/FreeChest", c.status, c.status == 200 ? Seal(c.answer) : "");
    UseServer(server);
    // Both rows can use place 3 because neither outcome removes its chest. The notices are not
    // cleared between them, which does no harm as the two texts differ.
    client->FreeChest(Identity("chestpoint", "3"), tile, Chest(3));
    Settle();
    EXPECT_TRUE(Shows(c.text)) << c.text;
    EXPECT_NE(Chest(3), nullptr);
    EXPECT_TRUE(PubData::EBag->bagContent.empty());
  }
  test_support::LoopbackServer server;
  auto gate = server.NewGate();
  server.AnswerAfter("/Qev/FreeChest", gate, 200, Seal(R"({"isSuccess":false,"message":"no"})"));
  UseServer(server);
  client->FreeChest(Identity("chestpoint", "1"), tile, Chest(1));
  client->FreeChest(Identity("chestpoint", "1"), tile, Chest(1));
  // Three taps leave two calls: the repeat on place 1 is dropped, while place 2 has a guard of its
  // own.
  client->FreeChest(Identity("chestpoint", "2"), tile, Chest(2));
  EXPECT_EQ(client->pendingCalls(), 2u) << "one per place";
  // The held calls must finish before the local server goes out of scope.
  gate->Open();
  ASSERT_TRUE(RunUntilIdle());
}

TEST_F(RewardCallsTest, TheOnlineRewardGrantsItsListAndPacesTheNextClaim) {
  Throttle throttle;
  // The link is a plain pointer to a local object, so it has to be cleared before the test
  // returns.
  state::MainScreenLink::current = &throttle;
  loopback.Answer("/Qev/GetAFM002", 200, Seal(R"({"isSuccess":true,"items":[{"itemCode":"0","itemCount":"66"}]})"));
  PubData::AFM002();
  EXPECT_TRUE(client->busyShown());
  Settle();
  EXPECT_EQ(Player().gem, 34 + 66);
  // With sdj at 0 the next wait is 600; with sdj at 600, further down, it is 1800.
  EXPECT_FLOAT_EQ(throttle.dj, 600);
  EXPECT_EQ(RequestText(0), R"({"Area":"001","RVersion":"BuildV1.1Final","UserID":"240315123045123","UserCpuNo":"device","MaxLevel":"0"})");
  PubData::AFM002();
  EXPECT_EQ(client->pendingCalls(), 0u) << "the throttle runs";
  // Ends the wait by hand, as no frame lowers this timer.
  throttle.dj = -1;
  throttle.sdj = 600;
  PubData::AFM002();
  Settle();
  EXPECT_FLOAT_EQ(throttle.dj, 1800);
  state::MainScreenLink::current = nullptr;
}

TEST_F(RewardCallsTest, ARenameIsChargedOnlyWhenTheServerAcceptsIt) {
  struct Case {
    const char* what;
    int status;
    const char* answer;
    bool renamed;
    std::vector<std::string> texts;
  } cases[] = {
      {"accepted", 200, R"({"isSuccess":true})", true, {"系统提示", "昵称修改成功!"}},
      {"refused", 200, R"({"isSuccess":false})", false, {"警告", "修改昵称失败,请联系管理员处理!"}},
      {"network", 503, "", false, {"网络预警", "连接到服务器异常 , 请检查您的网络是否正常!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set back for each row, since the accepted row leaves the new name behind.
    Player().meName = "旧名字";
    int charged = 0;
    test_support::LoopbackServer server;
    server.Answer("/Qev/ReName", c.status, c.status == 200 ? Seal(c.answer) : "");
    UseServer(server);
    // The callback stands for the payment, so counting its runs shows that a refusal or a network
    // failure costs nothing.
    client->ReName(Identity("UserName", "新名字"), [&charged] { ++charged; });
    EXPECT_TRUE(client->busyShown());
    Settle();
    EXPECT_EQ(Player().meName, c.renamed ? "新名字" : "旧名字");
    EXPECT_EQ(charged, c.renamed ? 1 : 0);
    for (const std::string& t : c.texts) EXPECT_TRUE(Shows(t)) << t;
    EXPECT_FALSE(Logged("新名字")) << "neither the form nor the rename's answer is logged";
    for (GameObject* w : GameObject::Find("BGMain")->children()) GameObject::Destroy(w);
  }
}

TEST_F(RewardCallsTest, TheDailyNoticesGiftsAreGrantedAndItsTimeAwayOpensTheOfflinePanel) {
  PubData::playerEntity->maps = {2};
  loopback.Answer("/Qev/NewNotice", 200, Seal(R"({"isSuccess":true,"maxGems":"5000000","maxGlods":"100000000",
      "items":[{"itemID":"0","itemCount":"100"},{"itemID":"1","itemCount":"200"}],
      "user":{"isRead":0,"isWrite":0,"lastPantTime":"1710500000000","loginCount":""},
      "qq":"1","notice":"公告","utcTime":"1710500060000"})"));
  PubData::GetNotice();
  Settle();
  // Here the gifts are named by itemID, where the other rewards use itemCode; "0" is again gems
  // and "1" gold.
  EXPECT_EQ(Player().gem, 34 + 100);
  EXPECT_EQ(Player().glod, 1200 + 200);
  // The two server times are in milliseconds: 1710500060000 - 1710500000000 = 60000, which is 60
  // seconds and shows as one minute in the panel.
  EXPECT_EQ(PubData::unLineTime, 60);
  const auto windows = Windows();
  // Searches the list instead of comparing it whole, because the notice may have a window open
  // too.
  EXPECT_NE(std::find(windows.begin(), windows.end(), "OffLine(Clone)"), windows.end());
  EXPECT_EQ(engine::testing::ReadText("BGMain/OffLine(Clone)/BG/offTimeTxt"), "当前离线1分钟");
}

}  // namespace
}  // namespace server
