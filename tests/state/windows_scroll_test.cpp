// The scrolling broadcast line: sizing to its text, the "WordsRoll" tween across the band, hiding
// the band at the end, the tap, an empty text, and a line replacing another.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "engine/tween.h"
#include "state/pub_data.h"
#include "state/windows/move_message.h"
#include "state/windows/window_host.h"

#include "window_test_fixture.h"

namespace state {
namespace {

using engine::GameObject;
using engine::testing::RunFrames;

class ScrollTest : public WindowSceneTest {
 protected:
  void SetUp() override {
    WindowSceneTest::SetUp();
    band = host->moveMsgPanel.get();
  }

  std::vector<GameObject*> Lines() const {
    std::vector<GameObject*> out;
    for (GameObject* c : band->children())
      if (!c->destroyPending()) out.push_back(c);
    return out;
  }

  GameObject* band = nullptr;
};

// Ten full-width characters at the line's font size of 28.
const std::string kText = "武林大会今晚八点开始";
constexpr float kWidth = 280;
constexpr float kBand = 720;

TEST_F(ScrollTest, LineRunsFromTheRightEdgeToTheLeftEdgeAtItsSpeed) {
  ASSERT_FALSE(band->activeSelf()) << "the band is hidden until a line comes";
  PubData::CreateMoveMessage(kText, 7);
  EXPECT_TRUE(band->activeSelf());
  RunFrames(1);
  ASSERT_EQ(Lines().size(), 1u);
  GameObject* line = Lines()[0];
  EXPECT_EQ(line->name, "MoveMessage(Clone)");
  EXPECT_FLOAT_EQ(line->sizeDelta.x, kWidth);
  EXPECT_FLOAT_EQ(line->sizeDelta.y, 48) << "height unchanged";
  EXPECT_NEAR(line->localPosition.x, (kBand + kWidth) / 2, 5);
  EXPECT_TRUE(engine::Tweens::IsTweening("WordsRoll"));

  // w / Speed = 280 / 12 seconds, linear: the middle of the run is at the band's centre.
  const int frames = static_cast<int>(engine::FramesFor(kWidth / 12));
  RunFrames(frames / 2 - 1);
  EXPECT_NEAR(line->localPosition.x, 0, 5);
  RunFrames(frames - frames / 2 - 1);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_NEAR(line->localPosition.x, -(kBand + kWidth) / 2, 5);
  RunFrames(1);
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(band->activeSelf()) << "the band hides when the run completes";
}

TEST_F(ScrollTest, TapHidesTheBandAndRemovesTheLine) {
  PubData::CreateMoveMessage(kText, 0);
  RunFrames(100);
  ASSERT_TRUE(engine::testing::Click(Lines()[0]));
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(band->activeSelf());
  EXPECT_FALSE(engine::Tweens::IsTweening("WordsRoll"));
}

TEST_F(ScrollTest, EmptyTextDoesNotScrollAndStaysUntilTapped) {
  PubData::CreateMoveMessage("", 0);
  RunFrames(1000);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_TRUE(band->activeSelf());
  EXPECT_FALSE(engine::Tweens::IsTweening("WordsRoll"));
  EXPECT_FLOAT_EQ(Lines()[0]->localPosition.x, 0);
  ASSERT_TRUE(engine::testing::Click(Lines()[0]));
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(band->activeSelf());
}

TEST_F(ScrollTest, NewLineReplacesTheRunningOneAndKeepsTheBandShown) {
  PubData::CreateMoveMessage(kText, 0);
  const int frames = static_cast<int>(engine::FramesFor(kWidth / 12));
  RunFrames(frames - 1);
  // The first line would complete, and hide the band, in the very frame after this call.
  PubData::CreateMoveMessage("第二条", 0);
  RunFrames(1);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0]->GetComponent<MoveMessage>()->msg, "第二条");
  EXPECT_TRUE(band->activeSelf());
  RunFrames(10);
  EXPECT_TRUE(band->activeSelf());
}

TEST_F(ScrollTest, BandOfTheStateServiceIsUsedWhenItHasOne) {
  auto* service = GameObject::Create("PubData")->AddComponent<PubData>();
  AttachWindows(*service, *host);
  GameObject* ownBand = GameObject::Create("OtherBand");
  ownBand->sizeDelta = {400, 48};
  service->moveMsgPanel = ownBand;
  PubData::CreateMoveMessage(kText, 0);
  RunFrames(1);
  ASSERT_EQ(ownBand->childCount(), 1);
  auto* line = ownBand->GetChild(0)->GetComponent<MoveMessage>();
  EXPECT_EQ(line->msgPanel.get(), ownBand);
  EXPECT_NEAR(line->go().localPosition.x, (400 + kWidth) / 2, 5);
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace state
