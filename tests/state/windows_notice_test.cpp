// The notice and the close-game notice: the countdown in the title, closing at 0 by the
// auto-battle switch, the tap, quitting the game, and stacking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "state/pub_data.h"

#include "window_test_fixture.h"

namespace state {
namespace {

using engine::testing::ReadText;
using engine::testing::RunFrames;
using engine::testing::WindowsUnder;

// Supplies the scene only. Tests that depend on the auto-battle switch set it themselves, so they
// do not rest on its default.
class NoticeTest : public WindowSceneTest {};

const std::vector<std::string> kNone{};
const std::vector<std::string> kNotice{"Notice(Clone)"};

// With 0.02 s frames the first whole second takes 51 frames and each later one 50.
constexpr int kNoticeZeroFrame = 51 + 29 * 50;
// A count of 5 reaches 0 at frame 251, and the 30 of the normal notice at frame 1501.
constexpr int kCloseAppZeroFrame = 51 + 4 * 50;

// The title shows 30 from the first frame. After 52 frames in all the first second is over and it
// shows 29.
TEST_F(NoticeTest, TitleCountsDownWholeSeconds) {
  PubData::CreateNotice("通知", "内容");
  RunFrames(1);
  EXPECT_EQ(ReadText("BGMain/Notice(Clone)/BG/TitleTxt"), "通知(30)");
  EXPECT_EQ(ReadText("BGMain/Notice(Clone)/BG/ContentTxt"), "内容");
  RunFrames(51);
  EXPECT_EQ(ReadText("BGMain/Notice(Clone)/BG/TitleTxt"), "通知(29)");
}

TEST_F(NoticeTest, WithAutoBattleOnTheNoticeClosesItselfAtZero) {
  PubData::autoAttack = true;
  PubData::CreateNotice("通知", "");
  // Stops at frame 1500, one short of zero, so the pair of checks fixes the exact frame on which
  // the notice closes.
  RunFrames(kNoticeZeroFrame - 1);
  EXPECT_EQ(WindowsUnder("BGMain"), kNotice);
  RunFrames(1);
  EXPECT_EQ(WindowsUnder("BGMain"), kNone);
}

TEST_F(NoticeTest, WithAutoBattleOffTheNoticeStaysAtZeroUntilTheSwitchIsTurnedOn) {
  PubData::autoAttack = false;
  PubData::CreateNotice("通知", "");
  RunFrames(kNoticeZeroFrame + 1);
  EXPECT_EQ(ReadText("BGMain/Notice(Clone)/BG/TitleTxt"), "通知(0)");
  // Ten more seconds pass: the notice must neither close nor count below 0. The switch is looked
  // at again on later frames, so turning it on closes the notice on the next one.
  RunFrames(500);
  EXPECT_EQ(WindowsUnder("BGMain"), kNotice);
  EXPECT_EQ(ReadText("BGMain/Notice(Clone)/BG/TitleTxt"), "通知(0)");
  PubData::autoAttack = true;
  RunFrames(1);
  EXPECT_EQ(WindowsUnder("BGMain"), kNone);
}

TEST_F(NoticeTest, TapClosesTheNotice) {
  PubData::CreateNotice("通知", "内容");
  RunFrames(1);
  EXPECT_TRUE(engine::testing::Click("BGMain/Notice(Clone)/BG"));
  EXPECT_EQ(WindowsUnder("BGMain"), kNone);
  // Separates this notice from the close-game one, where the same tap also quits.
  EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(NoticeTest, CloseGameNoticeQuitsAfterFiveSecondsEvenWithAutoBattleOff) {
  PubData::autoAttack = false;
  PubData::CreateNoticeCloseApp("网络异常", "无法连接服务器");
  RunFrames(1);
  EXPECT_EQ(ReadText("BGMain/NoticeCloseApp(Clone)/BG/TitleTxt"), "网络异常(5)");
  // With the frame already run this makes 250, the last one before zero; the single frame below is
  // the 251st.
  RunFrames(kCloseAppZeroFrame - 2);
  EXPECT_FALSE(engine::Application::quitRequested());
  EXPECT_EQ(WindowsUnder("BGMain"), std::vector<std::string>{"NoticeCloseApp(Clone)"});
  RunFrames(1);
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_EQ(WindowsUnder("BGMain"), kNone);
}

// The tap skips the countdown, so quitting takes no further frame.
TEST_F(NoticeTest, TapOnTheCloseGameNoticeQuitsAtOnce) {
  PubData::CreateNoticeCloseApp("网络异常", "");
  RunFrames(1);
  EXPECT_TRUE(engine::testing::Click("BGMain/NoticeCloseApp(Clone)"));
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_EQ(WindowsUnder("BGMain"), kNone);
}

TEST_F(NoticeTest, NoticesAndConfirmWindowsStackInCreationOrder) {
  PubData::CreateNotice("一", "");
  PubData::CreateConform("二", "", 0);
  PubData::CreateRedConform("三", "");
  PubData::CreateNotice("四", "");
  RunFrames(1);
  // The first and last entries share a name, so a path could not tell them apart. The tap below
  // therefore picks the top window by its child index, 3.
  const std::vector<std::string> expected{"Notice(Clone)", "Conform(Clone)", "ConformRed(Clone)", "Notice(Clone)"};
  EXPECT_EQ(WindowsUnder("BGMain"), expected);
  // The last one is on top: a tap on the screen reaches it and closes only it.
  EXPECT_TRUE(engine::testing::Click(engine::testing::FindPath("BGMain")->GetChild(3)));
  EXPECT_EQ(WindowsUnder("BGMain").size(), 3u);
}

}  // namespace
}  // namespace state
