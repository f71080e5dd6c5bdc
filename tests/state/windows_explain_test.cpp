// The explanation window (one at a time, closed by a tap) and the name-entry window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "state/pub_data.h"
#include "state/windows/key_in_name.h"
#include "state/windows/window_host.h"

#include "window_test_fixture.h"

namespace state {
namespace {

using engine::GameObject;
using engine::testing::Click;
using engine::testing::ReadText;
using engine::testing::RunFrames;
using engine::testing::WindowsUnder;

class ExplainTest : public WindowSceneTest {};

// The frame between the two calls lets the first window be fully shown before it is replaced.
// Checking the texts as well as the count rules out that the first window was kept and the second
// dropped.
TEST_F(ExplainTest, SecondExplanationReplacesTheFirst) {
  PubData::CreateExplain("等级解锁", "第一");
  RunFrames(1);
  PubData::CreateExplain("合成规则", "第二");
  RunFrames(1);
  EXPECT_EQ(WindowsUnder("BGMain"), std::vector<std::string>{"Explain(Clone)"});
  EXPECT_EQ(ReadText("BGMain/Explain(Clone)/BG/TitleTxt"), "合成规则");
  EXPECT_EQ(ReadText("BGMain/Explain(Clone)/BG/ContentTxt"), "第二");
}

// Only an older explanation is replaced. The notice stays and keeps its place below, as the list
// is in creation order.
TEST_F(ExplainTest, ExplanationDoesNotReplaceOtherWindows) {
  PubData::CreateNotice("通知", "");
  PubData::CreateExplain("说明", "");
  RunFrames(1);
  const std::vector<std::string> expected{"Notice(Clone)", "Explain(Clone)"};
  EXPECT_EQ(WindowsUnder("BGMain"), expected);
}

TEST_F(ExplainTest, TapClosesTheExplanation) {
  PubData::CreateExplain("说明", "内容");
  RunFrames(1);
  // The tap goes to the background inside the window, yet the whole window has to go, and without
  // a further frame.
  EXPECT_TRUE(Click("BGMain/Explain(Clone)/BG"));
  EXPECT_EQ(WindowsUnder("BGMain"), std::vector<std::string>{});
}

TEST_F(ExplainTest, NameEntryShowsItsTextsAndOnlyCloseDoesAnything) {
  // The window is made straight from the host's template, with the host as its parent, which is
  // why it appears under "BGMain".
  GameObject* window = GameObject::Instantiate(host->keyInNameTemplate, &host->go());
  auto* keyIn = window->GetComponent<KeyInName>();
  // Both texts are set before the first frame runs, and the labels are read after it.
  keyIn->title = "改名";
  keyIn->help = "请输入新的名字";
  RunFrames(1);
  EXPECT_EQ(ReadText("BGMain/KeyInName(Clone)/BG/TitleTxt"), "改名");
  EXPECT_EQ(ReadText("BGMain/KeyInName(Clone)/BG/HelpTxt"), "请输入新的名字");
  EXPECT_TRUE(engine::testing::Type("BGMain/KeyInName(Clone)/BG/Input", "大侠"));
  EXPECT_TRUE(Click("BGMain/KeyInName(Clone)/BG/OkBtn"));
  // OK accepts the click but leaves the window open, even with a name typed in; only the close
  // button removes it.
  EXPECT_EQ(WindowsUnder("BGMain"), std::vector<std::string>{"KeyInName(Clone)"});
  EXPECT_TRUE(Click("BGMain/KeyInName(Clone)/BG/CloseBtn"));
  EXPECT_EQ(WindowsUnder("BGMain"), std::vector<std::string>{});
}

}  // namespace
}  // namespace state
