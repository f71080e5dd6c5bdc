// New-player guidance on a small screen that carries the buttons the sequences point at: each step
// reaching its button, the mask's hole shrinking onto it, the touch filter, a restart while a step
// is pending, the level-up hook, the one-line dialogue, and the press-and-hold button.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "shell/dlalog_system1.h"
#include "shell/event_trigger_listener.h"
#include "shell/guide_managers.h"
#include "shell/long_press_button.h"
#include "shell/rect_guidance.h"
#include "state/pub_data.h"
#include "state/windows/up_level_win.h"
#include "state/windows/window_layout.h"

namespace shell {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::testing::Click;
using engine::testing::FindPath;
using engine::testing::RunFrames;
using state::PubData;
namespace layout = state::layout;

// These paths must match the tree that SetUp builds name for name. Tests find, click and measure
// buttons through them, and RectOf dereferences the result without a check, so a renamed box
// crashes a test instead of failing an expectation.
constexpr const char* kHub = "MainCanvas/Content/CorePanel";
constexpr const char* kFZ = "MainCanvas/Content/CorePanel/AddRolePanel/GetRole4";
constexpr const char* kZS = "MainCanvas/Content/CorePanel/AddRolePanel/GetRole1";
constexpr const char* kBuff = "MainCanvas/Content/CorePanel/ToolBar/AttackBuffBtn";
constexpr const char* kMap = "MainCanvas/TabBar/mapBtn";
constexpr const char* kRole = "MainCanvas/TabBar/roleBtn";
constexpr const char* kCore = "MainCanvas/TabBar/coreBtn";
constexpr const char* kMask = "MainCanvas/GuideManagers/RectGuidance_Panel(Clone)";

// Fixture with a hand-built 720 by 1280 screen around the guidance. The layout numbers matter
// because tests compute with them: TabBar at (0, -580) plus roleBtn at (-120, 0) puts that
// button's centre at canvas point (-120, -580).
class GuidanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Engine, resources and the PubData statics are process-wide, so they are emptied before
    // anything is built. Otherwise objects or hooks of an earlier test could be found by path or
    // called.
    engine::Engine::Reset();
    engine::Resources::Clear();
    PubData::ResetStatics();
    // The sink keeps every log line so that a test can look for a message later. It captures this
    // fixture, which is why TearDown has to put the stderr sink back before the fixture is
    // destroyed.
    engine::Log::SetSinks({[this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); }});
    canvas = GameObject::Create("MainCanvas");
    canvas->AddComponent<engine::ui::Canvas>();
    service = GameObject::Create("PubData")->AddComponent<PubData>();
    GameObject* content = layout::Box(*canvas, "Content", {720, 1060}, {0, 10});
    GameObject* hub = layout::Box(*content, "CorePanel", {720, 1060});
    GameObject* roles = layout::Box(*hub, "AddRolePanel", {700, 400}, {0, 200});
    Button(*roles, "GetRole1", {-230, 0});
    Button(*roles, "GetRole4", {0, 0});
    Button(*layout::Box(*hub, "ToolBar", {720, 60}, {0, -100}), "AttackBuffBtn", {88, 0});
    GameObject* tabs = layout::Box(*canvas, "TabBar", {720, 120}, {0, -580});
    Button(*tabs, "mapBtn", {-300, 0});
    Button(*tabs, "coreBtn", {-210, 0});
    Button(*tabs, "roleBtn", {-120, 0});
    BuildDlalog1(*canvas, *service);
    // The guidance is given just the canvas, yet its steps later hook the very buttons created
    // above, so those buttons are built first and keep the names used in the path constants.
    guide = BuildGuidance(*canvas);
    engine::Engine::Get().Step();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Resources::Clear();
    PubData::ResetStatics();
    engine::Log::ResetToStderr();
  }
  // Each button is 80 by 80 around its position and counts its own taps by name. The listener
  // copies the name because it outlives this call. A tap count thus shows whether the button's own
  // action ran, apart from what the guidance does with the same tap.
  void Button(GameObject& parent, const std::string& name, Vec2 pos) {
    GameObject* b = layout::Box(parent, name, {80, 80}, pos);
    layout::Fill(b, layout::kWhite);
    layout::AddButton(*b)->onClick.AddPersistentListener([this, name] { ++taps[name]; });
  }
  // Gives null when nothing stands at the mask's path. MaskShown therefore reads false both for a
  // missing mask and for a hidden one, and tests need not tell the two apart.
  static engine::ui::HoleMask* Mask() {
    GameObject* m = FindPath(kMask);
    return m ? m->GetComponent<engine::ui::HoleMask>() : nullptr;
  }
  static bool MaskShown() { return Mask() && Mask()->go().activeInHierarchy(); }
  static engine::Rect RectOf(const char* path) { return engine::ui::NormalizedRect(FindPath(path)->WorldRect()); }
  // Taps at a canvas point and runs the frame.
  static void TapAt(Vec2 p) {
    // Press and release go through the event system at a raw point, not at a named object, so a
    // test can aim just beside a button and see what receives the tap.
    engine::ui::EventSystem::PointerDown(p);
    engine::ui::EventSystem::PointerUp(p);
    RunFrames(1);
  }

  GameObject* canvas = nullptr;
  PubData* service = nullptr;
  GuideManagers* guide = nullptr;
  std::map<std::string, int> taps;
  std::vector<std::string> log_;
};

// Walks each sequence by tapping the button it highlights. The tap has two effects, both checked:
// the button's own listener counts it, and the guidance moves to the next step or, after the last
// one, hides the mask and drops its hook.
TEST_F(GuidanceTest, EachSequenceLeadsFromButtonToButtonAndPutsTheMaskAwayAfterItsLastStep) {
  struct Case {
    int sequence;
    std::vector<const char*> steps;
  };
  const std::vector<Case> cases = {{1, {kFZ}}, {2, {kBuff, kMap}}, {3, {kRole}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sequence);
    // Clearing the counts per sequence lets the check below expect exactly 1, since a button
    // occurs once within a sequence.
    taps.clear();
    if (c.sequence == 1) guide->AddHelp1();
    if (c.sequence == 2) guide->AddHelp2();
    if (c.sequence == 3) guide->AddHelp3();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      ASSERT_TRUE(MaskShown());
      // 250 frames are 5 s at 50 frames a second. The hole approaches the button gradually, so the
      // comparison below waits this long and still allows half a unit.
      RunFrames(250);  // the hole has shrunk onto the button
      const engine::Rect target = RectOf(c.steps[i]);
      EXPECT_NEAR(Mask()->HoleRect().x, target.x, 0.5);
      EXPECT_NEAR(Mask()->HoleRect().width, target.width, 0.5);
      // currentIndex is already one past the step on show: while the first button is highlighted
      // it reads 1, not 0.
      EXPECT_EQ(guide->currentIndex, static_cast<int>(i + 1));
      ASSERT_TRUE(Click(c.steps[i]));
      EXPECT_EQ(taps[FindPath(c.steps[i])->name], 1) << "the button still does its own work";
    }
    EXPECT_TRUE(guide->isFinish);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(guide->hookedButton(), nullptr);
  }
}

// Pins the geometry of one step. The hole is centred on the button from the start, its end size is
// half the button's width and height, and its first size is derived from the distances between the
// button and the screen corners.
TEST_F(GuidanceTest, TheHoleStartsAboutAsLargeAsTheScreenAndShrinksSmoothly) {
  guide->AddHelp3();
  const engine::Rect target = RectOf(kRole);
  auto* rect = FindPath(kMask)->GetComponent<RectGuidance>();
  EXPECT_FLOAT_EQ(rect->targetOffsetX, target.width / 2);
  EXPECT_FLOAT_EQ(rect->targetOffsetY, target.height / 2);
  EXPECT_EQ(Mask()->holeCenter, (Vec2{target.x + target.width / 2, target.y + target.height / 2}));
  // From the button at (-120, -580): the top right and bottom left corners set the width, the
  // top left and bottom right ones the height; the farthest of each pair counts.
  EXPECT_FLOAT_EQ(Mask()->holeHalfSize.x, std::hypot(360.0f + 120.0f, 640.0f + 580.0f));
  // With half the screen at 360 by 640, the x half size is the hypotenuse of 480 and 1220, about
  // 1311, and the y half size that of 240 and 1220, about 1243.
  EXPECT_FLOAT_EQ(Mask()->holeHalfSize.y, std::hypot(360.0f - 120.0f, 640.0f + 580.0f));
  float last = Mask()->holeHalfSize.x;
  for (int frame = 0; frame < 100; ++frame) {
    RunFrames(1);
    // The size may stand still between frames but may not grow, and it may not drop below the
    // button's half width of 40. A smoothing that overshoots would fail the second check.
    EXPECT_LE(Mask()->holeHalfSize.x, last);
    EXPECT_GE(Mask()->holeHalfSize.x, target.width / 2);
    last = Mask()->holeHalfSize.x;
  }
  // Close to the button after four smoothing times.
  EXPECT_LT(Mask()->holeHalfSize.x, target.width / 2 + 5);
}

// What lets a tap through is the target button's rectangle, not the hole that is drawn. That is
// why the first pass runs no frames: the hole then still uncovers the whole screen, yet the other
// buttons must refuse the tap.
TEST_F(GuidanceTest, WithTheMaskShownOnlyTheHighlightedButtonCanBeTapped) {
  guide->AddHelp1();
  // At once, while the hole is still the whole screen, and after it has shrunk.
  for (int frames : {0, 250}) {
    SCOPED_TRACE(frames);
    RunFrames(frames);
    for (const char* other : {kZS, kBuff, kMap, kRole, kCore}) EXPECT_FALSE(Click(other)) << other;
    const engine::Rect fz = RectOf(kFZ);
    // GetRole4 spans x from -40 to 40, so this point lies at x = -45, five units outside its left
    // edge and level with its centre.
    TapAt({fz.x - 5, fz.y + fz.height / 2});  // just beside it
    EXPECT_EQ(taps["GetRole4"], 0);
  }
  for (const auto& [name, count] : taps) EXPECT_EQ(count, 0) << name;
  ASSERT_TRUE(Click(kFZ));
  EXPECT_EQ(taps["GetRole4"], 1);
  // The mask is gone: everything can be tapped again.
  ASSERT_TRUE(Click(kMap));
}

// The result reads from the mask's side: true means the mask takes the tap and so blocks what lies
// below, false lets it fall through to the button.
TEST_F(GuidanceTest, TheFilterBlocksEverythingWithoutATargetAndOnlyTheTargetWithOne) {
  GameObject* maskObject = GameObject::Instantiate(MakeRectGuidanceTemplate(), canvas);
  auto* filter = maskObject->GetComponent<GuidanceEventPenetrate>();
  EXPECT_TRUE(filter->IsRaycastLocationValid({0, 0}));
  EXPECT_TRUE(filter->IsRaycastLocationValid({-120, -580}));
  filter->SetTargetImage(FindPath(kRole)->GetComponent<engine::ui::Image>());
  // roleBtn covers x from -160 to -80 and y from -620 to -540. So (-120, -580) and the near-corner
  // point (-159, -619) pass through, while (-161, -580), one unit outside, is blocked.
  EXPECT_FALSE(filter->IsRaycastLocationValid({-120, -580}));
  EXPECT_FALSE(filter->IsRaycastLocationValid({-159, -619}));
  EXPECT_TRUE(filter->IsRaycastLocationValid({-161, -580}));
  EXPECT_TRUE(filter->IsRaycastLocationValid({0, 0}));
}

TEST_F(GuidanceTest, AfterSequenceTwoItsButtonsNoLongerTouchTheGuidance) {
  guide->AddHelp2();
  ASSERT_TRUE(Click(kBuff));
  ASSERT_TRUE(Click(kMap));
  ASSERT_TRUE(guide->isFinish);
  for (const char* path : {kBuff, kMap}) {
    ASSERT_TRUE(Click(path));
    // The listener component stays on the button after the sequence; what must be gone is the tap
    // action in its list. The index staying at 2 shows that these later taps did not restart
    // anything.
    EXPECT_EQ(FindPath(path)->GetComponent<EventTriggerListener>()->onClick.listenerCount(), 0u) << path;
  }
  EXPECT_FALSE(MaskShown());
  EXPECT_EQ(guide->currentIndex, 2);
}

// Starts a sequence while another still waits for its tap, twice in a row. Each start has to
// unhook the waiting button first, leaving at most one button able to advance the guidance.
TEST_F(GuidanceTest, RestartingASequenceTakesTheTapActionFromThePendingStepFirst) {
  // A level-up starts the hero-screen guidance while the battle guidance waits on its first step.
  guide->AddHelp2();
  ASSERT_EQ(guide->hookedButton(), FindPath(kBuff));
  guide->AddHelp3();
  EXPECT_EQ(FindPath(kBuff)->GetComponent<EventTriggerListener>()->onClick.listenerCount(), 0u);
  ASSERT_EQ(guide->hookedButton(), FindPath(kRole));
  // Sequence 1's old button would have moved the new sequence on (and finished it) had it kept its hook.
  guide->AddHelp1();
  EXPECT_EQ(FindPath(kRole)->GetComponent<EventTriggerListener>()->onClick.listenerCount(), 0u);
  // The index is 1 again because the new sequence shows its first step, whatever the interrupted
  // one had reached.
  EXPECT_EQ(guide->currentIndex, 1);
  EXPECT_FALSE(guide->hookedButton() == FindPath(kRole));
  ASSERT_TRUE(Click(kFZ));
  EXPECT_FALSE(MaskShown());
  EXPECT_TRUE(guide->isFinish);
}

TEST_F(GuidanceTest, NextWithNothingLeftAndStartAfterAppendsWithoutAReset) {
  guide->AddHelp1();
  ASSERT_TRUE(Click(kFZ));
  // Sequence one has a single step, already done, so this call finds no further step: the mask
  // stays hidden and the index stays at 1 instead of running past the list.
  guide->Next();
  EXPECT_FALSE(MaskShown());
  EXPECT_EQ(guide->currentIndex, 1);

  guide->isFinish = false;
  guide->StartAfter();
  // The finished step stays in the list and two are added, 1 + 2 = 3. As currentIndex is still 1,
  // the next step shown is the first added one, coreBtn, and its tap leads on to GetRole1.
  ASSERT_EQ(guide->guideList.size(), 3u);
  EXPECT_TRUE(MaskShown());
  EXPECT_EQ(guide->hookedButton(), FindPath(kCore));
  ASSERT_TRUE(Click(kCore));
  EXPECT_EQ(guide->hookedButton(), FindPath(kZS));
}

// Removes the button of sequence two's second step. Showing the mask without a target would block
// every tap, so the guidance must end there, hide the mask and log the step, counted from 1.
TEST_F(GuidanceTest, AStepWithoutAButtonEndsTheGuidanceInsteadOfLockingTheScreen) {
  guide->mapBtn = nullptr;
  guide->AddHelp2();
  ASSERT_TRUE(Click(kBuff));
  EXPECT_FALSE(MaskShown());
  EXPECT_TRUE(guide->isFinish);
  EXPECT_TRUE(Click(kRole));
  bool reported = false;
  for (const auto& line : log_) reported |= line.find("step 2 has no button") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(GuidanceTest, TheSecondLevelTwoWindowStartsTheHeroScreenGuidance) {
  ASSERT_TRUE(state::UpLevelWin::addHelp3);
  // Calls the level-up window's static hook directly instead of opening the window. The test
  // installs nothing itself, so the hook has to come from the fixture's set-up.
  state::UpLevelWin::addHelp3();
  EXPECT_TRUE(MaskShown());
  EXPECT_EQ(guide->hookedButton(), FindPath(kRole));
}

TEST_F(GuidanceTest, TheOneLineDialogueTypesItsLineAndItsCloseButtonStartsSequenceOne) {
  ASSERT_TRUE(service->dlalog1);
  service->dlalog1->SetActive(true);
  const std::string line = "我不能再让你一个人战斗!";
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/dlalog1/BG/showText"), "我");
  // The line has 12 code points and the first is shown at once, leaving 11 at 5 frames each, 55
  // frames in all. Counting bytes would give a wrong wait, as a Chinese character takes three
  // bytes in UTF-8.
  RunFrames(static_cast<int>((engine::ui::CodePointCount(line) - 1) * 5));
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/dlalog1/BG/showText"), line);
  ASSERT_TRUE(Click("MainCanvas/dlalog1/BG/CloseBtn"));
  EXPECT_FALSE(service->dlalog1->activeSelf());
  EXPECT_TRUE(MaskShown());
  EXPECT_EQ(guide->hookedButton(), FindPath(kFZ));
}

// Adds nothing to the fixture; it gives these tests a suite name of their own while keeping the
// canvas, the set-up and the clean-up.
class LongPressTest : public GuidanceTest {};

// One button serves all three holds in turn, so each release must leave it ready for the next. 50
// frames give the press plus 24 repeats, 10 frames (0.2 s) just the press, and a button that is
// not interactable gives nothing, not even on the press.
TEST_F(LongPressTest, HoldingActsOnPressThenOnEveryFrameFromHalfASecondUntilRelease) {
  GameObject* b = layout::Box(*canvas, "Hold", {100, 100}, {200, 300});
  layout::Fill(b, layout::kWhite);
  auto* button = b->AddComponent<LongPressButton>();
  int fired = 0;
  button->onClick.AddListener([&fired] { ++fired; });
  RunFrames(1);

  struct Case {
    bool interactable;
    int holdFrames;
    int expected;
  };
  // 50 frames = 1 s held: once on press, then once a frame while more than 0.5 s has passed.
  for (const Case c : {Case{true, 50, 1 + 24}, Case{true, 10, 1}, Case{false, 50, 0}}) {
    SCOPED_TRACE(c.holdFrames);
    fired = 0;
    button->interactable = c.interactable;
    engine::ui::EventSystem::PointerDown({200, 300});
    RunFrames(c.holdFrames);
    engine::ui::EventSystem::PointerUp({200, 300});
    // Three frames after the release would reveal a button that goes on firing. The cleared time
    // matters as well: a leftover value would make the next hold start repeating too early.
    RunFrames(3);
    EXPECT_EQ(fired, c.expected);
    EXPECT_FALSE(button->mIsDown);
    EXPECT_EQ(button->mDownTime, 0);
  }
}

}  // namespace
}  // namespace shell
