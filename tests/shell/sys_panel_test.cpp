// The system screen on the real main screen: what it shows each time it opens, the autosave seconds
// and the backup lock, the save button, the rename with its checks, confirm and cost, the help and
// code box, the restore's checks and confirm, the id copy, the music switch and the chat-group link.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "platform/activity_bridge.h"
#include "platform/clipboard.h"
#include "rewards_scene_fixture.h"
#include "state/windows/conform.h"

namespace shell {
namespace {

using engine::GameObject;
using engine::testing::Click;
using engine::testing::FindPath;
using engine::testing::ReadText;
using state::PubData;
using SysPanelTest = RewardsSceneTest;


// Drives the system screen by taps and typed text, then checks what is shown, what the live player
// record holds and which requests reached the loopback server. Tests that expect an answer
// register it before the tap, and those that wait for it to be handled use Idle(), often with one
// more frame before reading windows. Player(), Main() and PubData belong to the open scene, so
// tests change them directly to set up a case. Windows are closed between cases, because leftovers
// would be read as the result of the next tap.
TEST_F(SysPanelTest, EachShowingFillsTheAccountAndOffersTheRestoreOnlyWhenTheServerAllowsIt) {
  OpenSys([](state::PlayerEntity& p) {
    p.meName = "侠客";
    p.count.ggDoneCount = 3;
    p.count.ggCount = 60;
  });
  EXPECT_EQ(Field("IdRow/uidTxt"), Player().meid);
  EXPECT_EQ(Field("NameRow/unameTxt"), "侠客");
  EXPECT_EQ(Field("ggTxt"), "当天广告:3 / 60");
  EXPECT_FALSE(FindPath(std::string(kSys) + "loadPanel")->activeSelf());
  Player().IsRead = 1;
  Player().count.ggDoneCount = 4;
  // Going to another tab and back makes a new showing, in which both changed values must appear.
  ASSERT_TRUE(Click("mapBtn"));
  ASSERT_TRUE(Click("sysBtn"));
  EXPECT_TRUE(FindPath(std::string(kSys) + "loadPanel")->activeSelf());
  EXPECT_EQ(Field("ggTxt"), "当天广告:4 / 60");
}

TEST_F(SysPanelTest, TheScreenFollowsTheAutosaveAndTheBackupLockSecondBySecond) {
  OpenSys();
  const auto seconds = [] { return std::stoi(Field("SaveRow/mtTxt")); };
  const int first = seconds();
  EXPECT_GE(first, 1195);
  EXPECT_LE(first, 1200);
  // The engine runs 50 frames a second, so this is five seconds; the tolerance of 1 below covers
  // rounding to whole seconds.
  RunFrames(5 * 50);
  EXPECT_NEAR(seconds(), first - 5, 1);
  EXPECT_EQ(Field("SaveRow/saveBtn/Text"), "存档(" + std::to_string(static_cast<int>(Main().onSaveTime)) + ")");
  // A negative time is shown as 0.
  Sys().ShowSaveTime(-1);
  EXPECT_EQ(Field("SaveRow/saveBtn/Text"), "存档(0)");
}

TEST_F(SysPanelTest, TheSaveButtonWaitsForTheLockThenUploadsAndTheUploadRestartsIt) {
  loopback.Answer("/Home/FileUpload", 200, "OK");
  OpenSys();
  ASSERT_TRUE(Click(std::string(kSys) + "SaveRow/saveBtn"));
  EXPECT_EQ(Toast(), "倒计时结束才可以存档!");
  // While the lock runs, the tap may show the toast but must not send anything.
  EXPECT_TRUE(loopback.received().empty());
  CloseWindows();
  Main().onSaveTime = 0;
  // This frame lets the countdown notice the zero and raise OnSaveFlag, which the button needs
  // before it uploads.
  RunFrames(1);
  ASSERT_TRUE(PubData::OnSaveFlag);
  ASSERT_TRUE(Click(std::string(kSys) + "SaveRow/saveBtn"));
  ASSERT_TRUE(Idle());
  RunFrames(1);
  // Comparing the whole list also proves that a single upload was sent.
  EXPECT_EQ(Paths(), std::vector<std::string>{"/Home/FileUpload"});
  EXPECT_EQ(Toast(), "自动存档成功!");
  // A successful upload lowers the flag and sets the countdown back near its full length, so the
  // button is locked again.
  EXPECT_FALSE(PubData::OnSaveFlag);
  EXPECT_GT(Main().onSaveTime, 1190);
}

TEST_F(SysPanelTest, ANameIsCheckedForLengthAndBannedWordsBeforeTheConfirm) {
  OpenSys();
  PubData::noSendList = {"坏人", "管理员"};
  // Length counts characters, not bytes: "侠" takes three bytes in UTF-8 yet is too short, twelve
  // characters pass and thirteen don't. A banned word must equal the whole name, so "好人坏人" passes
  // although it contains "坏人".
  struct Case {
    std::string name;
    const char* toast;  // "" when the confirm opens
  } cases[] = {
      {"侠", "昵称长度在2-12个字符之间"},
      {"一二三四五六七八九十十一", ""},
      {"一二三四五六七八九十十一二", "昵称长度在2-12个字符之间"},
      {"坏人", "不能使用禁用词"},
      {"好人坏人", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(TypeAndTap("unameTxt", c.name, "NameRow/reNameBtn"));
    if (*c.toast) {
      EXPECT_EQ(Toast(), c.toast);
      EXPECT_EQ(Windows(), std::vector<std::string>{"Message(Clone)"});
    } else {
      EXPECT_EQ(Windows(), std::vector<std::string>{"Conform(Clone)"});
      EXPECT_EQ(ReadText("BGMain/Conform(Clone)/BG/ConTxt"),
                "是否将昵称修改为:" + c.name + ",改名需花费 50000 钻石(首次改名免费) , 确定吗?");
    }
    CloseWindows();
  }
}

TEST_F(SysPanelTest, ARenameSendsTheCheckedNameAndCostsOnlyWhenTheServerAccepts) {
  OpenSys([](state::PlayerEntity& p) {
    p.meName = "无名氏";
    // One free rename is left, so the first accepted rename uses it up and leaves the 60000 gems
    // alone.
    p.reNameCount = 1;
    p.gem = 60000;
  });
  // Registered once, this answer serves both renames that reach the server.
  loopback.Answer("/Qev/ReName", 200, Seal(R"({"isSuccess":true})"));
  ASSERT_TRUE(TypeAndTap("unameTxt", "第一个", "NameRow/reNameBtn"));
  // Whatever the field holds when OK is tapped, the name that was checked is the one sent.
  Sys().unameTxt->SetText("坏");
  ASSERT_TRUE(Click("BGMain/Conform(Clone)/BG/OkBtn"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Form(0).value("UserName", ""), "第一个");
  EXPECT_EQ(Player().meName, "第一个");
  EXPECT_EQ(Player().reNameCount, 0) << "the free rename";
  EXPECT_EQ(Player().gem, 60000);
  CloseWindows();

  // No free rename is left now, so 60000 - 50000 leaves 10000 gems.
  ASSERT_TRUE(TypeAndTap("unameTxt", "第二个", "NameRow/reNameBtn"));
  ASSERT_TRUE(Click("BGMain/Conform(Clone)/BG/OkBtn"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Player().meName, "第二个");
  EXPECT_EQ(Player().gem, 10000) << "the next one costs 50000 gems";
  CloseWindows();

  // 10000 gems don't cover the price of 50000, so OK is refused before a request is made and the
  // server's count stays at two.
  ASSERT_TRUE(TypeAndTap("unameTxt", "第三个", "NameRow/reNameBtn"));
  ASSERT_TRUE(Click("BGMain/Conform(Clone)/BG/OkBtn"));
  RunFrames(1);
  EXPECT_EQ(Toast(), "钻石不足 , 无法修改!");
  EXPECT_EQ(loopback.received().size(), 2u);
}

TEST_F(SysPanelTest, ARefusedRenameKeepsTheNameAndTheGems) {
  OpenSys([](state::PlayerEntity& p) {
    p.meName = "无名氏";
    // With no free rename left, a charge taken despite the refusal would show as 10000 gems.
    p.reNameCount = 0;
    p.gem = 60000;
  });
  loopback.Answer("/Qev/ReName", 200, Seal(R"({"isSuccess":false})"));
  ASSERT_TRUE(TypeAndTap("unameTxt", "新名字", "NameRow/reNameBtn"));
  ASSERT_TRUE(Click("BGMain/Conform(Clone)/BG/OkBtn"));
  ASSERT_TRUE(Idle());
  RunFrames(1);
  EXPECT_EQ(Player().meName, "无名氏");
  EXPECT_EQ(Player().gem, 60000);
  EXPECT_TRUE(Shows("修改昵称失败,请联系管理员处理!"));
}

TEST_F(SysPanelTest, TheHelpAndCodeBoxDoesWhatTheTextAsksFor) {
  // Codes already used are kept between commas and matched as whole entries: "qevABC" is part of
  // "qevABCDEF" but is still sent.
  OpenSys([](state::PlayerEntity& p) { p.rawNos = ",qevOLD123,qevABCDEF,"; });
  // Both answers refuse, so a code that is sent ends in a Notice.
  loopback.Answer("/Qev/GetRawByNo", 200, Seal(R"({"isSuccess":false,"message":"x"})"));
  loopback.Answer("/Qev/GetRawByCode", 200, Seal(R"({"isSuccess":false,"message":"x"})"));
  // Up to four characters ask for help. The lower-case prefix "qev" is looked at before the
  // length: "qevABCDEFGH" has eleven characters but goes to GetRawByNo. Other texts of eleven
  // characters go to GetRawByCode, including "QEVABCDEFGH", since the prefix is case-sensitive.
  // The texts of 5 and 15 characters without the prefix do nothing.
  struct Case {
    const char* text;
    const char* window;  // "" for none
    const char* shows;
    const char* path;  // the call sent, "" for none
  } cases[] = {
      {"", "Notice(Clone)", "输入数字编号可以查询帮助信息.", ""},
      {"1", "Explain(Clone)", "", ""},
      {"2", "Explain(Clone)", "", ""},
      {"3", "Explain(Clone)", "", ""},
      {"4", "Explain(Clone)", "", ""},
      {"5", "Explain(Clone)", "", ""},
      {"6", "Notice(Clone)", "更多帮助信息制作中!", ""},
      {"1234", "Notice(Clone)", "更多帮助信息制作中!", ""},
      {"12345", "", "", ""},
      {"qevOLD123", "Message(Clone)", "已获取", ""},
      {"qevABC", "", "", "/Qev/GetRawByNo"},
      {"qevABCDEFGH", "", "", "/Qev/GetRawByNo"},
      {"ABCDEFGHIJK", "", "", "/Qev/GetRawByCode"},
      {"ABCDEFGHIJKLMNO", "", "", ""},
      {"QEVABCDEFGH", "", "", "/Qev/GetRawByCode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The count before the tap is also the index of the request the tap may add, used by
    // Form(sent) below.
    const std::size_t sent = loopback.received().size();
    ASSERT_TRUE(TypeAndTap("helpTxt", c.text, "HelpRow/helpBtn"));
    ASSERT_TRUE(Idle());
    RunFrames(1);
    std::vector<std::string> expected;
    if (*c.window) expected.push_back(c.window);
    if (*c.path) expected.push_back("Notice(Clone)");  // the refusal's message
    EXPECT_EQ(Windows(), expected);
    if (*c.shows) {
      EXPECT_TRUE(Shows(c.shows));
    }
    // Exactly one request for a sent code and none otherwise, so a repeated call would fail too.
    ASSERT_EQ(loopback.received().size(), sent + (*c.path ? 1 : 0));
    if (*c.path) {
      EXPECT_EQ(loopback.received().back().path, c.path);
      EXPECT_EQ(Form(sent).value("rawno", ""), c.text);
    }
    CloseWindows();
  }
}

TEST_F(SysPanelTest, AGiftCodeNeedsRoomInTheBag) {
  OpenSys();
  // The keys X0 to X10 differ, so each item adds an entry instead of replacing one, leaving fewer
  // than the eight free places a code needs.
  for (int i = 0; i < 11; ++i)
    PubData::EBag->bagContent.insert_or_assign("X" + std::to_string(i), std::make_shared<state::Item>());
  ASSERT_TRUE(TypeAndTap("helpTxt", "qevNEW001", "HelpRow/helpBtn"));
  EXPECT_EQ(Toast(), "背包请预留足够的空间(8个格子)");
  // Gives a wrongly started call some frames to show up before the server is found untouched.
  RunFrames(2);
  EXPECT_TRUE(loopback.received().empty());
}

TEST_F(SysPanelTest, ARestoreNeedsADigitsOnlyIdNoBattleAndAConfirm) {
  OpenSys([](state::PlayerEntity& p) { p.IsRead = 1; });
  // The id becomes part of the requested file path, so "../1" is refused like any other text with
  // a non-digit.
  struct Case {
    const char* id;
    bool battle;
    const char* text;
  } cases[] = {
      {"", false, "请输入用户账户,再点击读取!"},
      {"12a45", false, "用户账户只能由数字组成,请重新输入!"},
      {"../1", false, "用户账户只能由数字组成,请重新输入!"},
      {"12345", true, "请退出战斗页面,再点击读取!"},
  };
  GameObject* battle = FindPath("MainCanvas/Content/AttackPanel");
  ASSERT_NE(battle, nullptr);
  // The screen must watch the very object toggled below, or the battle case would prove nothing.
  ASSERT_EQ(Sys().attackPanel.get(), battle);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    battle->SetActive(c.battle);
    ASSERT_TRUE(TypeAndTap("loadTxt", c.id, "loadPanel/loadBtn"));
    EXPECT_EQ(Windows(), std::vector<std::string>{"Notice(Clone)"});
    EXPECT_TRUE(Shows(c.text));
    CloseWindows();
  }
  battle->SetActive(false);
  // The battle panel is inactive here, so the refusal can come from the arena flag alone.
  PubData::isPKAttack = true;
  ASSERT_TRUE(TypeAndTap("loadTxt", "12345", "loadPanel/loadBtn"));
  EXPECT_TRUE(Shows("请退出战斗页面,再点击读取!")) << "nor during an arena match";
  CloseWindows();
  PubData::isPKAttack = false;
  // The gate holds the answer back, which keeps the call pending long enough to see the busy
  // display.
  auto gate = loopback.NewGate();
  loopback.AnswerAfter("/src//qev3/001/001_12345.zip", gate, 404, "");
  ASSERT_TRUE(TypeAndTap("loadTxt", "12345", "loadPanel/loadBtn"));
  EXPECT_EQ(Windows(), std::vector<std::string>{"Conform(Clone)"});
  EXPECT_TRUE(Shows("您正在进行读档作业 , 将完全取代当前账户信息. 读档完成后将自动退出游戏! \r\n请确保当前已退出战斗或PK ,确定要读档吗?"));
  // Changed after the confirm opened; the request must still carry 12345.
  Sys().loadTxt->SetText("99999");
  ASSERT_TRUE(Click("BGMain/Conform(Clone)/BG/OkBtn"));
  // Waits for the request to arrive, not for Idle(), which can't succeed while the gate is closed.
  ASSERT_TRUE(test_support::RunFramesUntil([this] { return loopback.received().size() == 1; }));
  EXPECT_EQ(loopback.received()[0].path, "/src//qev3/001/001_12345.zip") << "the id that was checked";
  RunFrames(1);
  EXPECT_TRUE(client->busyShown());
  // Releases the 404, after which the failure message must appear and the busy display must go.
  gate->Open();
  ASSERT_TRUE(Idle());
  RunFrames(1);
  EXPECT_TRUE(Shows("读取文档失败 , 请联系管理员!"));
  EXPECT_FALSE(client->busyShown());
}

TEST_F(SysPanelTest, TheIdIsCopiedToTheClipboard) {
  OpenSys();
  ASSERT_TRUE(Click(std::string(kSys) + "IdRow/copyBtn"));
  EXPECT_EQ(platform::Clipboard::Get(), Player().meid);
  EXPECT_EQ(Toast(), "账号复制成功!");
  CloseWindows();
  // This backend reports failure on every write, which leads to the second toast; TearDown puts
  // the memory clipboard back.
  platform::Clipboard::SetBackend([](std::string_view) { return false; }, [] { return std::string(); });
  ASSERT_TRUE(Click(std::string(kSys) + "IdRow/copyBtn"));
  EXPECT_EQ(Toast(), "账号复制失败!");
}

TEST_F(SysPanelTest, TheMusicSwitchPlaysOrPausesAndIsSaved) {
  OpenSys([](state::PlayerEntity& p) { p.isMusic = 1; });
  ASSERT_NE(MusicManager::pd, nullptr);
  engine::AudioSource* audio = MusicManager::pd->audio.get();
  EXPECT_TRUE(audio->isPlaying()) << "the music starts with the scene";
  const std::string button = std::string(kSys) + "MusicRow/musicBtn";
  // The two panels are checked as a pair after the first tap as well, since just one of them may
  // be active.
  EXPECT_TRUE(FindPath(button + "/onPanel")->activeSelf());
  EXPECT_FALSE(FindPath(button + "/offPanel")->activeSelf());
  ASSERT_TRUE(Click(button));
  EXPECT_EQ(Player().isMusic, 0);
  // Switching off pauses the source, and the next tap must leave it playing and no longer paused.
  EXPECT_TRUE(audio->isPaused());
  EXPECT_TRUE(FindPath(button + "/offPanel")->activeSelf());
  EXPECT_FALSE(FindPath(button + "/onPanel")->activeSelf());
  // Read right after the tap, so the switch itself has to save and can't rely on the autosave.
  EXPECT_EQ(SavedRecord().isMusic, 0);
  ASSERT_TRUE(Click(button));
  EXPECT_EQ(Player().isMusic, 1);
  EXPECT_TRUE(audio->isPlaying());
  EXPECT_FALSE(audio->isPaused());
}

TEST_F(SysPanelTest, TheChatGroupLinkOpensOrExplainsHowToJoinByHand) {
  // Open() leaves the system tab closed and `client` null, so helpers such as Sys() and Idle()
  // can't be used at this point.
  Open();
  // The level-10 milestone's confirm works before the system screen was ever opened.
  std::vector<std::string> opened;
  // Returning nullopt reports success. The lambda refers to the local `opened`, so it must not
  // outlive this test.
  platform::ActivityBridge::SetOpener([&opened](const std::string& uri) -> std::optional<std::string> {
    opened.push_back(uri);
    return std::nullopt;
  });
  PubData::CreateConform("友情提醒", "加群?", state::ConformType::JoinQQGroup);
  RunFrames(1);
  ASSERT_TRUE(Click("BGMain/Conform(Clone)/BG/OkBtn"));
  EXPECT_EQ(opened, std::vector<std::string>{"chat://join?key=K3yK3yK3yK3yK3yK3yK3yK3yK3yK3y12"});
  EXPECT_TRUE(Windows().empty());
  EXPECT_TRUE(Logged("QQ群添加成功"));
  // Looks for the start of the key, so a log line with a shortened key would fail as well.
  EXPECT_FALSE(Logged("K3yK3y")) << "the key is a secret";

  // Without the test's opener the link can't be opened, so the tap must show the group number for
  // joining by hand.
  platform::ActivityBridge::Reset();
  ASSERT_TRUE(Click("sysBtn"));
  ASSERT_TRUE(Click(std::string(kSys) + "btnInJoin"));
  EXPECT_EQ(Windows(), std::vector<std::string>{"Explain(Clone)"});
  EXPECT_TRUE(Shows("错误"));
  EXPECT_TRUE(Shows("QQ群添加失败 , 请到集市人工加群!群号:123456789"));
  EXPECT_TRUE(Logged("QQ群添加失败 , 失败原因:"));
}

}  // namespace
}  // namespace shell
