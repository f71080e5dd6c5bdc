// Animator: state names and normalized time by frame, return to the default state, death over hits,
// and the "wait until the state is at 0.9" pattern the fighters use.
#include "engine/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"

namespace engine {
namespace {

// Checks how an animator moves through the states of one small controller while the engine runs
// frames of 0.02 s. The fixture puts an animator with this controller on a figure and collects log
// messages of levels other than Info; the tests play states or set parameters, run a number of
// frames and read the state info back. Expected times are therefore frames run divided by the
// state's length in frames: 50 for pidle, 25 for pattack, 5 for ehit and 40 for pdeat.
std::shared_ptr<const AnimatorController> Fighter() {
  auto c = std::make_shared<AnimatorController>();
  c->defaultState = "pidle";
  c->states = {{"pidle", 1.0f, true, false},
               {"pattack", 0.5f, false, false},
               {"ehit", 0.1f, false, false},
               {"pdeat", 0.8f, false, true}};
  c->parameters = {{"deat", 0}};
  c->transitions = {{"deat", 1, "pdeat"}};
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    // The sink captures the fixture, so TearDown has to put the stderr sink back before the
    // fixture is destroyed.
    Log::SetSinks({[this](LogLevel level, std::string_view m) {
      if (level != LogLevel::Info) problems.emplace_back(m);
    }});
    figure = GameObject::Create("Player001(Clone)");
    animator = figure->AddComponent<Animator>(Fighter());
  }
  void TearDown() override { Log::ResetToStderr(); }

  void Run(int64_t frames) { Engine::Get().RunFrames(frames); }
  AnimatorStateInfo Info() const { return animator->GetCurrentAnimatorStateInfo(0); }

  GameObject* figure = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> problems;
};

TEST_F(AnimatorTest, FullNameAndNormalizedTimeByFrame) {
  EXPECT_EQ(Info().fullName, "Base Layer.pidle");
  animator->Play("pattack");
  Run(10);
  AnimatorStateInfo info = Info();
  EXPECT_EQ(info.fullName, "Base Layer.pattack");
  EXPECT_TRUE(info.IsName("Base Layer.pattack"));
  EXPECT_TRUE(info.IsName("pattack"));
  EXPECT_FALSE(info.IsName("Base Layer.pidle"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.4f);
  EXPECT_FLOAT_EQ(info.length, 0.5f);
}

TEST_F(AnimatorTest, NonLoopingStateShowsItsEndForAFrameThenReturnsToDefault) {
  animator->Play("pattack");
  Run(25);
  EXPECT_TRUE(Info().IsName("Base Layer.pattack"));
  EXPECT_EQ(Info().normalizedTime, 1.0f);
  // Frame 26 both switches to the default state and advances it, so pidle already stands at 1/50 =
  // 0.02.
  Run(1);
  EXPECT_TRUE(Info().IsName("Base Layer.pidle"));
  EXPECT_FLOAT_EQ(Info().normalizedTime, 0.02f);
}

TEST_F(AnimatorTest, LoopingStateCountsItsLoopsInTheIntegerPart) {
  Run(125);
  EXPECT_TRUE(Info().IsName("pidle"));
  EXPECT_FLOAT_EQ(Info().normalizedTime, 2.5f);
}

TEST_F(AnimatorTest, PlayingTheCurrentStateGoesOnUnlessATimeIsGiven) {
  animator->Play("pattack");
  Run(10);
  // Without a time the running state is left alone: 11 of 25 frames give 0.44. The explicit 0.0f
  // below restarts it, so one frame gives 1/25 = 0.04.
  animator->Play("pattack");
  Run(1);
  EXPECT_FLOAT_EQ(Info().normalizedTime, 0.44f);
  animator->Play("pattack", 0, 0.0f);
  Run(1);
  EXPECT_FLOAT_EQ(Info().normalizedTime, 0.04f);
}

// The killing blow sets "deat" and then the attacker plays the hit on the same figure in the same frame.
TEST_F(AnimatorTest, DeathWinsOverALaterHit) {
  animator->SetInteger("deat", 1);
  animator->Play("ehit");
  Run(1);
  EXPECT_TRUE(Info().IsName("Base Layer.pdeat"));
  animator->Play("ehit");
  animator->Play("pattack");
  // With the frame above this makes 80 frames, twice the 40 of pdeat, and neither play in between
  // has restarted or replaced it.
  Run(79);
  EXPECT_TRUE(Info().IsName("Base Layer.pdeat"));
  EXPECT_EQ(Info().normalizedTime, 2.0f);  // holds its end and keeps counting
  EXPECT_EQ(animator->GetInteger("deat"), 1);
}

// One frame after the play, then once per frame: state full name and normalized time >= 0.9.
class WaitsForAnimation : public Component {
 public:
  Animator* animator = nullptr;
  std::string state;
  int64_t doneAt = -1;
  void Begin() { StartCoroutine(Wait()); }

 private:
  Routine Wait() {
    co_await NextFrame();
    while (true) {
      AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
      // The name has to match too, because a looping pidle may already have counted past 0.9.
      if (info.IsName(state) && info.normalizedTime >= 0.9f) break;
      co_await NextFrame();
    }
    doneAt = Time::frameCount();
  }
};

TEST_F(AnimatorTest, AWaitOnAShortStateSeesItsEnd) {
  auto* waiter = figure->AddComponent<WaitsForAnimation>();
  waiter->animator = animator;
  for (auto [state, frames] : {std::pair{"Base Layer.ehit", 5}, std::pair{"Base Layer.pattack", 25}}) {
    SCOPED_TRACE(state);
    waiter->state = state;
    waiter->doneAt = -1;
    int64_t start = Time::frameCount();
    animator->Play(state);
    waiter->Begin();
    Run(frames + 3);
    ASSERT_GT(waiter->doneAt, start);
    // Routines run before animators: the frame after the state reached 0.9.
    int64_t reach = (frames * 9 + 9) / 10;
    EXPECT_EQ(waiter->doneAt - start, reach + 1);
    EXPECT_TRUE(Info().IsName("pidle"));
  }
}

TEST_F(AnimatorTest, InactiveAnimatorDoesNotAdvance) {
  animator->Play("pattack");
  Run(5);
  figure->SetActive(false);
  // These 50 frames would outlast pattack; the time stays at the 5 of 25 frames run before.
  Run(50);
  figure->SetActive(true);
  EXPECT_TRUE(Info().IsName("pattack"));
  EXPECT_FLOAT_EQ(Info().normalizedTime, 0.2f);
}

TEST_F(AnimatorTest, UnknownNamesAreReported) {
  animator->Play("fly");
  animator->SetInteger("stop", 1);
  EXPECT_EQ(animator->GetInteger("stop"), 0);
  EXPECT_TRUE(Info().IsName("pidle"));
  // One report each from Play, SetInteger and GetInteger; the unknown parameter reads as 0 and the
  // state stays pidle.
  EXPECT_EQ(problems.size(), 3u);

  auto broken = std::make_shared<AnimatorController>();
  broken->defaultState = "run";
  broken->states = {{"run", 1, true, false}};
  broken->transitions = {{"stop", 1, "end"}};
  GameObject::Create("SKILL001(Clone)")->AddComponent<Animator>(broken);
  EXPECT_EQ(problems.size(), 5u);  // unknown parameter and unknown state of the transition
}

}  // namespace
}  // namespace engine
