// The confirm window's type dispatch (screen actions, advert codes, unknown codes), cancel, and
// the important notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/testing/testing.h"
#include "state/pub_data.h"
#include "state/windows/conform.h"

#include "window_test_fixture.h"

namespace state {
namespace {

using engine::testing::Click;
using engine::testing::ReadText;
using engine::testing::RunFrames;
using engine::testing::WindowsUnder;

class ConfirmTest : public WindowSceneTest {
 protected:
  // Opens a confirm window of that code and presses one of its buttons.
  static void Press(int type, const char* button) {
    // Title and question are the same for every code, so any difference in the outcome comes from
    // the type alone.
    PubData::CreateConform("确认", "确定吗?", type);
    RunFrames(1);
    // ASSERT_TRUE leaves only this helper when it fails, not the test that called it. The caller
    // goes on, so its own checks may fail as well after a missing button.
    ASSERT_TRUE(Click(std::string("BGMain/Conform(Clone)/BG/") + button));
  }
};

const std::vector<std::string> kNone{};

TEST_F(ConfirmTest, WindowShowsItsTexts) {
  PubData::CreateConform("友情提醒", "是否需要加入?", 6);
  RunFrames(1);
  EXPECT_EQ(ReadText("BGMain/Conform(Clone)/BG/TitleTxt"), "友情提醒");
  EXPECT_EQ(ReadText("BGMain/Conform(Clone)/BG/ConTxt"), "是否需要加入?");
}

// Both ends of the advert range are included. OK has to close the confirm window and open the
// notice, so the notice must be the only window left. The tap at the end of the loop clears it,
// otherwise the next code would find two notices.
TEST_F(ConfirmTest, AdvertCodesShowTheAdvertNoticeOnOK) {
  for (int type = ConformType::FirstAdvert; type <= ConformType::LastAdvert; ++type) {
    SCOPED_TRACE(type);
    Press(type, "OkBtn");
    RunFrames(1);
    EXPECT_EQ(WindowsUnder("BGMain"), std::vector<std::string>{"Notice(Clone)"});
    EXPECT_EQ(ReadText("BGMain/Notice(Clone)/BG/TitleTxt"), "友情提示(30)");
    EXPECT_EQ(ReadText("BGMain/Notice(Clone)/BG/ContentTxt"), "广告即将上线 , 广告上线后开放 , 谢谢!");
    ASSERT_TRUE(Click("BGMain/Notice(Clone)"));
  }
}

// These codes are neither advert codes nor registered actions. OK must then close the window
// without opening another or failing.
TEST_F(ConfirmTest, UnknownCodesOnlyClose) {
  for (int type : {0, 16, -1}) {
    SCOPED_TRACE(type);
    Press(type, "OkBtn");
    EXPECT_EQ(WindowsUnder("BGMain"), kNone);
  }
}

TEST_F(ConfirmTest, ScreenCodesRunTheOwningScreensActionOnceThenClose) {
  const int codes[] = {ConformType::DelSkill,    ConformType::AddSkill,    ConformType::GemRefresh,
                       ConformType::GlodRefresh, ConformType::ReName,      ConformType::JoinQQGroup,
                       ConformType::LoadUserInfo, ConformType::AddPower};
  for (int type : codes) {
    SCOPED_TRACE(type);
    std::vector<int> ran;
    // Every code gets a recorder, not just the one under test, so a wrong dispatch shows up as a
    // different number and a double call as a second entry. The code is captured by value because
    // the loop variable changes.
    for (int other : codes) ConformActions::Set(other, [&ran, other] { ran.push_back(other); });
    Press(type, "OkBtn");
    EXPECT_EQ(ran, std::vector<int>{type});
    EXPECT_EQ(WindowsUnder("BGMain"), kNone);
    // The recorders hold a reference to the list of this round, which ends with the loop body, so
    // they must be removed before the next round.
    for (int other : codes) ConformActions::Clear(other);
  }
}

TEST_F(ConfirmTest, ScreenCodeWhoseScreenNeverOpenedClosesWithoutActing) {
  // Checks the starting point: the new engine made in SetUp holds no action for this code, so the
  // press below really meets an empty entry.
  ASSERT_FALSE(ConformActions::Has(ConformType::ReName));
  Press(ConformType::ReName, "OkBtn");
  EXPECT_EQ(WindowsUnder("BGMain"), kNone);
}

// The action opens a message while the confirm window is still being handled. Only the message may
// remain, so closing does not depend on what the action did.
TEST_F(ConfirmTest, OKClosesAlsoWhenTheActionShowsARefusal) {
  ConformActions::Set(ConformType::GemRefresh, [] { PubData::CreateMessage("钻石不足", -1); });
  Press(ConformType::GemRefresh, "OkBtn");
  EXPECT_EQ(WindowsUnder("BGMain"), std::vector<std::string>{"Message(Clone)"});
}

// An action is registered on purpose, so that a count of 0 proves Cancel skipped it. It needs no
// Clear, as the engine reset in TearDown forgets it.
TEST_F(ConfirmTest, CancelClosesWithoutActing) {
  int ran = 0;
  ConformActions::Set(ConformType::AddPower, [&ran] { ++ran; });
  Press(ConformType::AddPower, "CancelBtn");
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(WindowsUnder("BGMain"), kNone);
}

// Actions last only as long as the engine. This keeps a callback from one scene, and whatever it
// captured, out of the next.
TEST_F(ConfirmTest, ActionsAreForgottenWithTheEngine) {
  ConformActions::Set(ConformType::ReName, [] {});
  engine::Engine::Reset();
  EXPECT_FALSE(ConformActions::Has(ConformType::ReName));
}

TEST_F(ConfirmTest, BothButtonsOfTheImportantNoticeOnlyClose) {
  for (const char* button : {"OkBtn", "CancelBtn"}) {
    SCOPED_TRACE(button);
    // Each button needs its own window, since the press closes it.
    PubData::CreateRedConform("重要提醒", "难度提升,请更换人物装备到30级,并精炼装备");
    RunFrames(1);
    EXPECT_EQ(ReadText("BGMain/ConformRed(Clone)/BG/TitleTxt"), "重要提醒");
    EXPECT_EQ(ReadText("BGMain/ConformRed(Clone)/BG/ConTxt"), "难度提升,请更换人物装备到30级,并精炼装备");
    ASSERT_TRUE(Click(std::string("BGMain/ConformRed(Clone)/BG/") + button));
    EXPECT_EQ(WindowsUnder("BGMain"), kNone);
  }
}

// Click respects what lies on top: it returns false for a covered object instead of pressing it.
// The creation order matters here, because the later window covers the earlier one.
TEST_F(ConfirmTest, ConfirmWindowBlocksWhatLiesBehindIt) {
  PubData::CreateNotice("通知", "");
  PubData::CreateConform("确认", "", 0);
  RunFrames(1);
  EXPECT_FALSE(Click("BGMain/Notice(Clone)")) << "the confirm window covers the notice";
}

}  // namespace
}  // namespace state
