// The story scene: the typed dialogue with its portraits, taps that complete a line or move on, the
// load of the next scene after the last line, and the returning player who passes straight on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "shell/story_scene.h"
#include "state/pub_data.h"

namespace shell {
namespace {

using engine::GameObject;
using engine::testing::Click;
using engine::testing::FindPath;
using engine::testing::RunFrames;
using state::PubData;

constexpr const char* kTapArea = "Canvas/dpanel/dlalogPanel";

const std::vector<std::string> kLines = {
    "包打听：哎 , 英雄留步 , 听说了吗?",
    "小侠客：听说什么?",
    "包打听：江湖令复出了!!!",
    "小侠客：江湖令??? 就是<江湖令出风云起>那个江湖令?",
    "包打听：没错 , 看来你也是内行人 , 各路英雄都在集结前往云顶山了 , 你去不去?",
    "小侠客：江湖令在哪里呢?",
    "包打听：每次江湖令出都将引起腥风血雨 , 同时也是一番奇遇啊.",
    "小侠客：江湖令什么的不感兴趣 , 奇遇展开了说?",
    "包打听：据说江湖令中有不为人知的秘密和绝世武学 , 去的途中也有机会获得其他武学秘籍!!!",
    "小侠客：^_^ 真的吗? 武学秘籍我感兴趣啊 , 什么时候启程?",
    "包打听：我这里有秘密聚集联络点 , 看你这么有缘 , 500金币卖给你 , 如何?",
    "小侠客：500金币? 小意思 , 你跟我一起回去取 , 顺便我叫上几个小伙伴...",
};

// Frames of one typed line of n characters: n - 1 waits of 0.1 s (5 frames each).
int TypingFrames(const std::string& line) { return static_cast<int>(engine::ui::CodePointCount(line) - 1) * 5; }

class StoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
  }
  void TearDown() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
  }
  void Open(bool newPlayer) {
    engine::Engine::Get().SetBuildList({{"Story", BuildStoryScene}, {"Main", [this] {
                                          ++mainBuilt;
                                          GameObject::Create("MainCanvas")->AddComponent<engine::ui::Canvas>();
                                        }}});
    PubData::isFirst = newPlayer;
    engine::Engine::Get().LoadScene(0);
    engine::Engine::Get().Step();
  }
  static DlalogSystem& Story() { return *FindPath("Canvas")->GetComponent<DlalogSystem>(); }
  static std::string Shown() { return Story().showText->text; }
  // Runs until the line on screen is complete.
  static void FinishLine() {
    for (int i = 0; i < 2000 && !Story().textFinished; ++i) RunFrames(1);
  }
  static bool Shows(const char* name) { return FindPath(std::string("Canvas/dpanel/dlalogPanel/") + name)->activeInHierarchy(); }
  int mainBuilt = 0;
};

TEST_F(StoryTest, ALineIsTypedOneCharacterPerTenthOfASecondAndCompletesWithItsLastCharacter) {
  Open(true);
  ASSERT_EQ(Story().textList, kLines);
  const std::string& line = kLines[0];
  const int frames = TypingFrames(line);
  // The first character comes with the scene; opening it ran one frame.
  EXPECT_EQ(Shown(), engine::ui::FirstCodePoints(line, 1));
  EXPECT_FALSE(Story().textFinished);
  RunFrames(4);
  EXPECT_EQ(Shown(), engine::ui::FirstCodePoints(line, 2));
  RunFrames(frames - 5 - 1);
  EXPECT_FALSE(Story().textFinished);
  EXPECT_EQ(Shown(), engine::ui::FirstCodePoints(line, engine::ui::CodePointCount(line) - 1));
  RunFrames(1);
  EXPECT_TRUE(Story().textFinished);
  EXPECT_EQ(Shown(), line);
  EXPECT_EQ(Story().index, 1);
  EXPECT_EQ(mainBuilt, 0);
}

TEST_F(StoryTest, EveryLineFitsTheDialogueBox) {
  Open(true);
  engine::ui::Text& label = *Story().showText;
  for (const std::string& line : kLines) {
    label.text = line;
    EXPECT_LE(label.preferredHeight(), label.go().sizeDelta.y) << line;
  }
}

TEST_F(StoryTest, ThePortraitsFollowWhoSpeaks) {
  Open(true);
  // The informant speaks first: his portrait on the right, the hero's hidden.
  EXPECT_FALSE(Shows("leftImage"));
  EXPECT_TRUE(Shows("rightImage"));
  EXPECT_EQ(Story().rightImage->sprite, Story().face02);
  FinishLine();
  ASSERT_TRUE(Click(kTapArea));
  EXPECT_EQ(Story().index, 1);
  EXPECT_TRUE(Shows("leftImage"));
  EXPECT_FALSE(Shows("rightImage"));
  EXPECT_EQ(Story().leftImage->sprite, Story().face01);
}

TEST_F(StoryTest, TapsWhileTypingAskForTheRestOfTheLineOrTakeTheRequestBack) {
  struct Case {
    int taps;
    bool completeAfterTheNextStep;
  };
  for (const Case c : {Case{1, true}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.taps);
    engine::Engine::Reset();
    Open(true);
    RunFrames(1);
    // The taps land between two steps of the routine (a click runs one frame; a step is 5 frames).
    for (int i = 0; i < c.taps; ++i) Story().OnClickShowNext();
    RunFrames(5);
    EXPECT_EQ(Story().textFinished, c.completeAfterTheNextStep);
    if (c.completeAfterTheNextStep) {
      EXPECT_EQ(Shown(), kLines[0]);
      EXPECT_FALSE(Story().cacelTyping);
    }
  }
}

TEST_F(StoryTest, ATapOnACompleteLineWithACompletionStillPendingDoesNothing) {
  Open(true);
  FinishLine();
  Story().cacelTyping = true;
  Story().OnClickShowNext();
  RunFrames(5);
  EXPECT_EQ(Shown(), kLines[0]);
  EXPECT_EQ(Story().index, 1);
}

TEST_F(StoryTest, AfterTheTwelveLinesTheNextTapLoadsTheMainSceneOnce) {
  Open(true);
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    FinishLine();
    seen.push_back(Shown());
    if (i + 1 < kLines.size()) {
      ASSERT_TRUE(Click(kTapArea));
    }
  }
  EXPECT_EQ(seen, kLines);
  EXPECT_EQ(Story().index, 12);
  EXPECT_FALSE(Story().loading());

  // The finishing tap, and one more reaching the controller in the same frame.
  Story().OnClickShowNext();
  Story().OnClickShowNext();
  EXPECT_FALSE(FindPath(kTapArea)->activeSelf());
  EXPECT_TRUE(FindPath("Canvas/objProcessBar")->activeSelf());
  EXPECT_TRUE(Story().textList.empty());
  EXPECT_EQ(Story().RunningCoroutines(), 1u) << "one load, not two";
  RunFrames(20);
  EXPECT_EQ(mainBuilt, 1);
  EXPECT_EQ(engine::Engine::Get().activeSceneIndex(), 1);
}

TEST_F(StoryTest, AReturningPlayerSkipsTheStory) {
  Open(false);
  EXPECT_FALSE(FindPath("Canvas/dpanel")->activeSelf());
  EXPECT_TRUE(Story().textList.empty());
  RunFrames(10);
  EXPECT_EQ(mainBuilt, 1);
  EXPECT_EQ(engine::Engine::Get().activeSceneIndex(), 1);
}

}  // namespace
}  // namespace shell
