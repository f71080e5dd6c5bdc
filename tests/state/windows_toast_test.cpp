// The toast: replacement, the 2-second timer that removes whichever toast is then on screen, the
// tap, its colour and its rise-and-fade; and where its template and timer come from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/testing/testing.h"
#include "state/pub_data.h"
#include "state/windows/message.h"
#include "state/windows/window_host.h"

#include "window_test_fixture.h"

namespace state {
namespace {

using engine::GameObject;
using engine::testing::RunFrames;
using engine::testing::WindowsUnder;

class ToastTest : public WindowSceneTest {
 protected:
  static std::string ToastText() {
    auto text = engine::testing::ReadText("BGMain/Message(Clone)/ConTxt");
    return text.value_or("<none>");
  }
};

// Compared as whole lists, so a second toast left in the layer fails the test as well as a missing
// one.
const std::vector<std::string> kOneToast{"Message(Clone)"};
const std::vector<std::string> kNone{};

// Fifty frames make a second. A's timer is due at frame 100, and 50 + 1 + 48 stops at frame 99,
// one short of it. B is then just 50 frames old, yet the next frame removes it.
TEST_F(ToastTest, ToastThatReplacedAnotherGoesWhenTheFirstTimerRunsOut) {
  PubData::CreateMessage("A", -1);  // frame 0
  RunFrames(50);
  PubData::CreateMessage("B", -1);  // 1 s
  RunFrames(1);
  EXPECT_EQ(WindowsUnder("BGMain"), kOneToast) << "B replaced A at once";
  EXPECT_EQ(ToastText(), "B");
  RunFrames(48);  // 99 frames after A
  EXPECT_EQ(WindowsUnder("BGMain"), kOneToast);
  RunFrames(1);  // 2 s: A's timer
  EXPECT_EQ(WindowsUnder("BGMain"), kNone);
  RunFrames(60);  // B's own timer at 3 s finds nothing
  EXPECT_EQ(WindowsUnder("BGMain"), kNone);
}

// A comes at frame 0, B at 50 and C at 120. A's timer takes B at frame 100, B's timer is due at
// 150, and C's own would be due at 220. So C lives 30 frames.
TEST_F(ToastTest, ToastMadeBetweenTwoAndThreeSecondsGoesWithTheSecondTimer) {
  PubData::CreateMessage("A", -1);
  RunFrames(50);
  PubData::CreateMessage("B", -1);
  RunFrames(70);  // 2.4 s
  PubData::CreateMessage("C", -1);
  RunFrames(29);  // 149 frames
  EXPECT_EQ(ToastText(), "C");
  RunFrames(1);  // 3 s: B's timer takes C, long before C's own 2 s
  EXPECT_EQ(WindowsUnder("BGMain"), kNone);
}

TEST_F(ToastTest, SeveralToastsInOneFrameLeaveOnlyTheLast) {
  PubData::CreateMessage("A", -1);
  PubData::CreateMessage("B", -1);
  PubData::CreateMessage("C", -1);
  RunFrames(1);
  EXPECT_EQ(WindowsUnder("BGMain"), kOneToast);
  EXPECT_EQ(ToastText(), "C");
}

// No frame runs between the tap and the check, so the toast must leave the list within the click
// itself.
TEST_F(ToastTest, TapRemovesTheToastAtOnce) {
  PubData::CreateMessage("成功", 0);
  RunFrames(10);
  EXPECT_TRUE(engine::testing::Click("BGMain/Message(Clone)/ConTxt"));
  EXPECT_EQ(WindowsUnder("BGMain"), kNone);
}

TEST_F(ToastTest, LabelTakesTheColourOfTheLevelAtFullAlpha) {
  struct Case {
    int level;
    engine::Color32 colour;
  };
  // Level 4 gives the red and level 0 the green; -1, 7 and 12 all give white.
  const Case cases[] = {
      {-1, {255, 255, 255, 255}}, {4, {255, 10, 0, 255}}, {0, {0, 255, 0, 255}},
      {7, {255, 255, 255, 255}},  {12, {255, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    PubData::CreateMessage("x", c.level);
    RunFrames(30);  // started, faded in
    GameObject* window = engine::testing::FindPath("BGMain/Message(Clone)");
    ASSERT_NE(window, nullptr);
    auto* toast = window->GetComponent<Message>();
    // The first check is on the colour the toast chose, the second on what the label shows once
    // the fade-in is over; alpha counts in both.
    EXPECT_EQ(toast->c, c.colour);
    EXPECT_EQ(toast->conTxt->color.To32(), c.colour);
    RunFrames(70);  // its timer, so that it cannot take the next case's toast
  }
}

// The samples fall at frames 1, 26, 75 and 98. The last must stay below frame 100, when the timer
// removes the toast, because the label and text pointers are kept from the first sample on.
TEST_F(ToastTest, TextRisesAndFades) {
  PubData::CreateMessage("升级", -1);
  RunFrames(1);
  auto* label = engine::testing::FindPath("BGMain/Message(Clone)/ConTxt");
  auto* text = label->GetComponent<engine::ui::Text>();
  EXPECT_LT(text->color.a, 0.1f) << "transparent at first";
  RunFrames(25);
  EXPECT_FLOAT_EQ(label->localPosition.y, 130);
  EXPECT_FLOAT_EQ(text->color.a, 1);
  RunFrames(49);  // the hold
  EXPECT_FLOAT_EQ(label->localPosition.y, 130);
  EXPECT_FLOAT_EQ(text->color.a, 1);
  RunFrames(23);
  EXPECT_GT(label->localPosition.y, 170);
  EXPECT_LT(text->color.a, 0.2f);
}

TEST_F(ToastTest, WithAStateServiceItsTemplateAndObjectRunTheToast) {
  auto* service = GameObject::Create("PubData")->AddComponent<PubData>();
  ASSERT_EQ(PubData::pd, service);
  AttachWindows(*service, *host);
  engine::Template marked = service->messageTemplate;
  // The old builder is captured by value, so it survives the slot being overwritten below. The
  // extra child marks windows made from this template.
  marked.build = [inner = service->messageTemplate.build](GameObject& root) {
    inner(root);
    GameObject::Create("FromService", &root);
  };
  service->messageTemplate = marked;

  PubData::CreateMessage("A", -1);
  EXPECT_NE(engine::testing::FindPath("BGMain/Message(Clone)/FromService"), nullptr);
  // The timer is a coroutine of the service's object when there is one; the host must then run
  // none.
  EXPECT_EQ(service->RunningCoroutines(), 1u);
  EXPECT_EQ(host->RunningCoroutines(), 0u);
  RunFrames(100);
  EXPECT_EQ(WindowsUnder("BGMain"), kNone);
}

TEST_F(ToastTest, WithoutAStateServiceTheHostRunsTheTimer) {
  PubData::CreateMessage("A", -1);
  EXPECT_EQ(host->RunningCoroutines(), 1u);
}

// The reset leaves no scene, and so no BGMain to put a window in. Each of the two calls must log
// one error.
TEST_F(ToastTest, SceneWithoutWindowLayerShowsNothingAndSaysSo) {
  engine::Engine::Reset();
  std::vector<std::string> errors;
  engine::Log::SetSinks({[&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  }});
  PubData::CreateMessage("A", -1);
  PubData::CreateExplain("t", "c");
  // Comes before the assertions because the sink refers to the local list, and a failed ASSERT
  // returns from the test at once.
  engine::Log::ResetToStderr();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("BGMain"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace state
