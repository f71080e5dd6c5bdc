// Tweens: exact end values by frame count, easing, loops, sequences, kills and callbacks.
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"

namespace engine {
namespace {

// Tests create tweens on a scene object, advance the engine by a counted number of frames and
// compare the object's fields, callback counts and registry queries with values worked out by
// hand. The arithmetic rests on 50 frames per second of tween time, so 0.5 s is 25 frames. SetUp
// resets the engine before creating the shared object, because a reset drops what ran before it.
// Error messages are collected in a list, so a test can demand either silence or a report.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    // The sink captures this, so it must not outlive the fixture; TearDown replaces it. Only Error
    // messages are kept, so other levels cannot disturb the counts that the tests compare.
    Log::SetSinks({[this](LogLevel level, std::string_view m) {
      if (level == LogLevel::Error) errors.emplace_back(m);
    }});
    go = GameObject::Create("Label");
  }
  void TearDown() override { Log::ResetToStderr(); }

  void Run(int64_t frames) { Engine::Get().RunFrames(frames); }

  // Not deleted by the fixture. After a test destroys it or resets the engine, the pointer must
  // not be read again.
  GameObject* go = nullptr;
  std::vector<std::string> errors;
};

// A colour holder standing in for a UI graphic.
class Tint : public Component {
 public:
  // Alpha starts at 0, so any alpha above 0 after a frame proves that a fade is running.
  Color color{1, 0, 0, 0};
};

// One row of the table: start launches the tween and read fetches the affected value, so a single
// loop can check positions, scales, angles and colours. The duration must match the one passed
// inside start, because the loop computes its frame count from it.
struct EndCase {
  const char* name;
  float duration;
  std::function<TweenPtr(GameObject*, Tint*)> start;
  std::function<Vec3(GameObject*, Tint*)> read;  // the tweened value as up to three floats
  Vec3 end;
};

TEST_F(TweenTest, EachKindStandsExactlyOnItsEndValueOnItsLastFrame) {
  auto* tint = go->AddComponent<Tint>();
  const float odd = 0.1f + 0.2f;  // not a value that repeated addition would hit
  std::vector<EndCase> cases = {
      {"DOMove",
       0.3f,
       [&](GameObject* o, Tint*) {
         return DOMove(o, {odd, -7.7f, 1}, 0.3f);
       },
       [](GameObject* o, Tint*) { return o->position(); },
       {odd, -7.7f, 1}},
      {"DOLocalMove",
       0.7f,
       [&](GameObject* o, Tint*) {
         return DOLocalMove(o, {odd, 130.3f, 0}, 0.7f);
       },
       [](GameObject* o, Tint*) { return o->localPosition; },
       {odd, 130.3f, 0}},
      {"DOLocalMoveX",
       0.5f,
       [](GameObject* o, Tint*) { return DOLocalMoveX(o, -333.3f, 0.5f); },
       [](GameObject* o, Tint*) { return o->localPosition; },
       {-333.3f, 4, 5}},
      {"DOLocalMoveY",
       1.3f,
       [](GameObject* o, Tint*) { return DOLocalMoveY(o, 4 + 130.f, 1.3f); },
       [](GameObject* o, Tint*) { return o->localPosition; },
       {3, 134, 5}},
      {"DOScale",
       0.5f,
       [](GameObject* o, Tint*) { return DOScale(o, 1.1f, 0.5f); },
       [](GameObject* o, Tint*) { return o->localScale; },
       {1.1f, 1.1f, 1.1f}},
      {"DOLocalRotateZ",
       0.9f,
       [](GameObject* o, Tint*) { return DOLocalRotateZ(o, 359.9f, 0.9f); },
       [](GameObject* o, Tint*) { return o->localEulerAngles; },
       {0, 0, 359.9f}},
      {"DOFade",
       0.5f,
       [](GameObject*, Tint* t) {
         return DOFade(
             t, [t] { return t->color; }, [t](Color c) { t->color = c; }, 0.7f, 0.5f);
       },
       [](GameObject*, Tint* t) {
         // Blue is left out, as the vector holds three floats. Red 1 and green 0 in the expected
         // value show that a fade changes alpha alone.
         return Vec3{t->color.r, t->color.g, t->color.a};
       },
       {1, 0, 0.7f}},
      {"DOColor",
       0.5f,
       [](GameObject*, Tint* t) {
         return DOColor(
             t, [t] { return t->color; }, [t](Color c) { t->color = c; }, Color{0.1f, 0.3f, 1, 1}, 0.5f);
       },
       [](GameObject*, Tint* t) {
         return Vec3{t->color.r, t->color.g, t->color.a};
       },
       {0.1f, 0.3f, 1}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one object, so each starts from known values. Single-axis rows expect the
    // other axes to keep them: DOLocalMoveX ends on {-333.3, 4, 5}.
    go->localPosition = {3, 4, 5};
    go->localScale = {1, 1, 1};
    go->localEulerAngles = {};
    tint->color = {1, 0, 0, 0};
    TweenPtr t = c.start(go, tint);
    int calls = 0;
    t->OnComplete([&] { ++calls; });
    int64_t frames = FramesFor(c.duration);
    // Stops one frame short: a 0.5 s tween takes 25 frames, so after 24 it must still be active
    // and not yet on its end value.
    Run(frames - 1);
    EXPECT_TRUE(t->IsActive());
    EXPECT_NE(c.read(go, tint), c.end);
    Run(1);
    // Compared exactly, not within a tolerance: the last frame has to land on the end value
    // itself, without the rounding left by summed steps.
    EXPECT_EQ(c.read(go, tint), c.end);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_EQ(calls, 1);
    // Extra frames show that a finished tween neither writes again nor repeats its callback. A
    // leftover writer would also spoil the following rows.
    Run(10);
    EXPECT_EQ(c.read(go, tint), c.end);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(TweenTest, EasingCurves) {
  struct Case {
    Ease ease;
    // The curve's value at t = 0.5. InQuad gives 0.5 * 0.5 = 0.25 and OutQuad mirrors it to 0.75;
    // InSine is 1 - cos(45 degrees).
    float atHalf;
  };
  for (Case c :
       {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f}, Case{Ease::InOutQuad, 0.5f},
        Case{Ease::InCubic, 0.125f}, Case{Ease::OutCubic, 0.875f}, Case{Ease::InOutSine, 0.5f},
        Case{Ease::InSine, 1 - 0.70710677f}, Case{Ease::OutSine, 0.70710677f}, Case{Ease::OutBack, 1.0876975f}}) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-6f);
    // Both ends must be exact even for the sine and back curves, whose arithmetic could leave a
    // small remainder.
    EXPECT_EQ(Evaluate(c.ease, 0), 0);
    EXPECT_EQ(Evaluate(c.ease, 1), 1);
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots before settling
  // The InOut curves equal Linear at the half, so only a quarter point tells them apart: 2 * 0.25
  // * 0.25 = 0.125 here, and (1 - cos(45 degrees)) / 2 for the sine.
  EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
  EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.25f), 0.14644662f, 1e-6f);
}

TEST_F(TweenTest, MidpointFollowsTheEaseAndDefaultsToOutQuad) {
  TweenPtr byDefault = DOLocalMoveX(go, 100, 1);
  Run(25);
  // 25 of 50 frames is t = 0.5, where OutQuad gives 0.75, hence 75 of 100.
  EXPECT_FLOAT_EQ(go->localPosition.x, 75);
  // Without the kill the first tween would go on writing x for another 25 frames, against the
  // second one.
  byDefault->Kill();

  go->localPosition = {};
  DOLocalMoveX(go, 100, 1)->SetEase(Ease::Linear);
  Run(25);
  EXPECT_FLOAT_EQ(go->localPosition.x, 50);
}

TEST_F(TweenTest, StartValueIsTakenAfterTheDelay) {
  DOLocalMoveX(go, 100, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.1f);
  Run(5);
  EXPECT_EQ(go->localPosition.x, 0);
  go->localPosition.x = 50;  // moved by something else while the tween waits
  Run(1);
  // The start is read as 50 when the delay of 5 frames is over. The first of 25 linear frames
  // covers 1/25 of the remaining 50, giving 52; a start taken at creation would give 4.
  EXPECT_FLOAT_EQ(go->localPosition.x, 52);
  Run(24);
  EXPECT_EQ(go->localPosition.x, 100);
  EXPECT_FALSE(Tweens::IsTweening(go));
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  go->localPosition = {10, 20, 0};
  // The end becomes start plus offset, {10, 20 + 130, 0}. The flag is set after creation but
  // before the first frame, when the start is read.
  DOLocalMove(go, {0, 130, 0}, 0.5f)->SetRelative();
  Run(25);
  EXPECT_EQ(go->localPosition, (Vec3{10, 150, 0}));
}

TEST_F(TweenTest, RestartAndYoyoLoops) {
  int calls = 0;
  // Each loop lasts 5 frames, so three take 15. The callback belongs to the whole run, not to a
  // single loop, which is why the count ends at 1.
  DOLocalMoveX(go, 10, 0.1f)->SetEase(Ease::Linear)->SetLoops(3)->OnComplete([&] { ++calls; });
  Run(5);
  EXPECT_EQ(go->localPosition.x, 10);
  Run(1);
  EXPECT_FLOAT_EQ(go->localPosition.x, 2);  // the second loop starts over from 0
  Run(9);
  EXPECT_EQ(go->localPosition.x, 10);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Tweens::IsTweening(go));

  go->localPosition.x = 0;
  // With Yoyo the second loop runs backwards: 5 frames out, 5 back. Frame 6 is one fifth of the
  // way back, at 8, and the tween finishes on its start value.
  DOLocalMoveX(go, 10, 0.1f)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
  Run(6);
  EXPECT_FLOAT_EQ(go->localPosition.x, 8);
  Run(4);
  EXPECT_EQ(go->localPosition.x, 0);
  EXPECT_FALSE(Tweens::IsTweening(go));
}

TEST_F(TweenTest, EndlessLoopsKeepRunningAndHitBothEndsExactly) {
  go->localScale = {1, 1, 1};
  int calls = 0;
  DOScale(go, 1.1f, 0.5f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine)->OnComplete([&] { ++calls; });
  // 40 cycles of 50 frames with exact comparisons would expose any error that builds up from loop
  // to loop.
  for (int cycle = 0; cycle < 40; ++cycle) {
    Run(25);
    ASSERT_EQ(go->localScale.x, 1.1f) << cycle;
    Run(25);
    ASSERT_EQ(go->localScale.x, 1.0f) << cycle;
  }
  EXPECT_TRUE(Tweens::IsTweening(go));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

// The rise-and-fade of floating texts: rise 130 with a fade-in, hold 1 s, rise to 180 with a fade-out.
TEST_F(TweenTest, SequenceJoinsAndIntervalsByFrameCount) {
  auto* tint = go->AddComponent<Tint>();
  auto get = [tint] { return tint->color; };
  auto set = [tint](Color c) { tint->color = c; };
  int calls = 0;
  auto s = Tweens::Sequence();
  // Join starts a tween together with the one appended before it, while Append and AppendInterval
  // continue at the end. That makes 0.5 + 1 + 0.5 = 2 s: frames 1 to 25 rise, 26 to 75 hold, 76 to
  // 100 rise again.
  s->Append(DOLocalMoveY(go, 130, 0.5f))
      ->Join(DOFade(tint, get, set, 1, 0.5f))
      ->AppendInterval(1)
      ->Append(DOLocalMoveY(go, 180, 0.5f))
      ->Join(DOFade(tint, get, set, 0, 0.5f))
      ->OnComplete([&] { ++calls; });
  EXPECT_FLOAT_EQ(s->Duration(), 2.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 1);  // the four tweens belong to the sequence

  Run(1);
  EXPECT_GT(go->localPosition.y, 0);
  EXPECT_GT(tint->color.a, 0);
  Run(24);
  EXPECT_EQ(go->localPosition.y, 130);
  EXPECT_EQ(tint->color.a, 1);
  Run(50);  // the hold
  EXPECT_EQ(go->localPosition.y, 130);
  EXPECT_EQ(tint->color.a, 1);
  Run(1);
  EXPECT_GT(go->localPosition.y, 130);
  EXPECT_LT(tint->color.a, 1);
  // This reaches frame 99 of 100, so the sequence must still be active and its callback silent.
  Run(23);
  EXPECT_TRUE(s->IsActive());
  EXPECT_EQ(calls, 0);
  Run(1);
  EXPECT_EQ(go->localPosition.y, 180);
  EXPECT_EQ(tint->color.a, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(s->IsActive());
  Run(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, InsertPlacesATweenAtATime) {
  auto s = Tweens::Sequence();
  // Insert uses an absolute time and may overlap what is there. The y move covers frames 6 to 15,
  // and its end at 0.1 + 0.2 s sets the sequence's duration.
  s->Append(DOLocalMoveX(go, 10, 0.2f))->Insert(0.1f, DOLocalMoveY(go, 10, 0.2f)->SetEase(Ease::Linear));
  EXPECT_FLOAT_EQ(s->Duration(), 0.3f);
  Run(5);
  EXPECT_EQ(go->localPosition.y, 0);
  Run(5);
  EXPECT_EQ(go->localPosition.x, 10);
  // Five of the ten linear frames have passed, so y is halfway, while x has just finished at frame
  // 10.
  EXPECT_FLOAT_EQ(go->localPosition.y, 5);
  Run(5);
  EXPECT_EQ(go->localPosition.y, 10);
  EXPECT_FALSE(s->IsActive());
}

// The attention pulse: pairs of "scale up, scale back", played again and again.
TEST_F(TweenTest, EndlessSequenceRestartsFromItsFirstTween) {
  go->localScale = {1, 1, 1};
  auto s = Tweens::Sequence();
  s->Append(DOScale(go, 1.2f, 0.5f))->Append(DOScale(go, 1.0f, 0.5f))->SetLoops(-1);
  for (int cycle = 0; cycle < 5; ++cycle) {
    Run(25);
    ASSERT_EQ(go->localScale.x, 1.2f) << cycle;
    // One frame into the second tween, the scale must already be shrinking; the two halves leave
    // no idle frame between them.
    Run(1);
    ASSERT_LT(go->localScale.x, 1.2f) << cycle;
    Run(24);
    ASSERT_EQ(go->localScale.x, 1.0f) << cycle;
  }
  Run(1);  // the first tween of the next loop again starts from 1
  // OutQuad's first frame covers 1 - (24/25)^2 = 0.0784 of the 0.2 range, so the scale is about
  // 1.016. A restart from a wrong value would fall outside the two bounds.
  EXPECT_GT(go->localScale.x, 1.0f);
  EXPECT_LT(go->localScale.x, 1.05f);
  EXPECT_TRUE(s->IsActive());
}

TEST_F(TweenTest, YoyoSequencePlaysBackToItsStart) {
  auto s = Tweens::Sequence();
  // Playing back reverses the order as well as the direction: y returns first, giving {10, 0, 0}
  // at frame 15, and x follows by frame 20.
  s->Append(DOLocalMoveX(go, 10, 0.1f))->Append(DOLocalMoveY(go, 10, 0.1f))->SetLoops(2, LoopType::Yoyo);
  Run(10);
  EXPECT_EQ(go->localPosition, (Vec3{10, 10, 0}));
  Run(5);
  EXPECT_EQ(go->localPosition, (Vec3{10, 0, 0}));
  Run(5);
  EXPECT_EQ(go->localPosition, (Vec3{0, 0, 0}));
  EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, KillByIdAndTargetSkipsTheCallbackUnlessCompleting) {
  GameObject* other = GameObject::Create("Other");
  auto* tint = other->AddComponent<Tint>();
  int calls = 0;
  // All the tweens of this test share one counter, so its final value shows how many of them
  // completed.
  auto count = [&] { ++calls; };
  DOLocalMoveX(go, 100, 1)->SetId("WordsRoll")->OnComplete(count);
  DOLocalMoveY(go, 100, 1)->SetId(7)->OnComplete(count);
  auto seq = Tweens::Sequence();
  seq->Append(DOLocalMoveX(other, 5, 1))->OnComplete(count);
  DOFade(
      tint, [tint] { return tint->color; }, [tint](Color c) { tint->color = c; }, 1, 1)
      ->OnComplete(count);
  Run(3);
  EXPECT_TRUE(Tweens::IsTweening("WordsRoll"));
  EXPECT_TRUE(Tweens::IsTweening(7));
  // Integer and string ids are separate keys, even when they read the same.
  EXPECT_FALSE(Tweens::IsTweening("7"));

  EXPECT_EQ(Tweens::Kill("WordsRoll"), 1);
  EXPECT_FALSE(Tweens::IsTweening("WordsRoll"));
  EXPECT_TRUE(Tweens::IsTweening(go));  // the tween with id 7 is still on it
  EXPECT_EQ(Tweens::Kill(tint), 1);     // the fade only; the sequence moves the object
  EXPECT_TRUE(Tweens::IsTweening(other));
  EXPECT_EQ(Tweens::Kill(other), 1);  // the sequence: one of its tweens is on the object
  EXPECT_FALSE(seq->IsActive());
  // Positions are saved after the kills. The 60 frames that follow exceed every 1 s tween here, so
  // a survivor would show up as movement or as an extra callback.
  float x = go->localPosition.x;
  float otherX = other->localPosition.x;
  Run(60);
  EXPECT_EQ(calls, 1);  // only the untouched tween 7 completed
  EXPECT_EQ(go->localPosition.x, x);
  EXPECT_EQ(other->localPosition.x, otherX);

  calls = 0;
  go->localPosition = {};
  DOLocalMoveX(go, 100, 1)->SetId(3)->OnComplete(count);
  Run(2);
  // Passing true completes the tween instead of abandoning it: x jumps to 100 and the callback
  // runs during this call, without another frame.
  EXPECT_EQ(Tweens::Kill(3, true), 1);
  EXPECT_EQ(go->localPosition.x, 100);
  EXPECT_EQ(calls, 1);
  Run(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillCompletingASequenceCompletesItsTweens) {
  int inner = 0, outer = 0;
  auto s = Tweens::Sequence();
  s->Append(DOLocalMoveX(go, 10, 0.5f)->OnComplete([&] { ++inner; }))
      ->AppendInterval(1)
      ->Append(DOLocalMoveY(go, 20, 0.5f))
      ->OnComplete([&] { ++outer; });
  Run(3);
  // At frame 3 only the x move has begun. Completing must also apply the y move that was still to
  // come, and run the callbacks of the inner tween and of the sequence.
  s->Kill(true);
  EXPECT_EQ(go->localPosition, (Vec3{10, 20, 0}));
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(outer, 1);
  // Killing a finished sequence again has no effect, so the callback cannot run twice.
  s->Kill(true);
  EXPECT_EQ(outer, 1);
}

TEST_F(TweenTest, TweenOnADestroyedTargetIsDroppedSilently) {
  int calls = 0;
  TweenPtr t = DOLocalMoveX(go, 100, 1)->SetId("fly")->OnComplete([&] { ++calls; });
  GameObject* label = GameObject::Create("Other");
  auto s = Tweens::Sequence();
  // This tween sits inside a sequence, so the test covers a lost target both for a tween on its
  // own and for a nested one.
  s->Append(DOLocalMoveY(label, 10, 1))->OnComplete([&] { ++calls; });
  Run(5);
  GameObject::Destroy(go);
  GameObject::Destroy(label);
  Run(1);  // destroyed at the end of this frame
  Run(60);
  EXPECT_FALSE(t->IsActive());
  EXPECT_FALSE(s->IsActive());
  EXPECT_FALSE(Tweens::IsTweening("fly"));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensDuringTheWalk) {
  GameObject* other = GameObject::Create("Other");
  int chained = 0;
  bool otherCompleted = false;
  // The first completes and, in its callback, kills the second (later in the list) and starts a
  // follow-up under the same id.
  DOLocalMoveX(go, 10, 0.1f)->SetId("step")->OnComplete([&] {
    // Both tweens are due to finish on this same frame, so the kill must take effect within the
    // current walk, before the later tween gets its turn.
    Tweens::Kill(other);
    // The follow-up reuses the id of the tween that is just completing. It must survive that
    // tween's removal, which the query for "step" checks below.
    DOLocalMoveX(go, 20, 0.1f)->SetId("step")->OnComplete([&] { ++chained; });
  });
  DOLocalMoveX(other, 10, 0.1f)->OnComplete([&] { otherCompleted = true; });
  Run(5);
  EXPECT_EQ(go->localPosition.x, 10);
  EXPECT_FALSE(otherCompleted);
  EXPECT_LT(other->localPosition.x, 10);
  EXPECT_TRUE(Tweens::IsTweening("step"));
  // The follow-up does not advance on the frame that created it, so after four more frames it
  // still has one of its five to go.
  Run(4);
  EXPECT_EQ(chained, 0);
  Run(1);  // the follow-up took its first frame one frame after it was made
  EXPECT_EQ(go->localPosition.x, 20);
  EXPECT_EQ(chained, 1);
  EXPECT_FALSE(Tweens::IsTweening("step"));
}

TEST_F(TweenTest, ResetDropsRunningTweens) {
  int calls = 0;
  // The handle is kept across the reset, so the tween can still be asked for its state afterwards.
  TweenPtr t = DOLocalMoveX(go, 100, 1)->SetId(1)->OnComplete([&] { ++calls; });
  Run(2);
  Engine::Reset();
  EXPECT_FALSE(t->IsActive());
  EXPECT_FALSE(Tweens::IsTweening(1));
  Run(60);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, MisuseIsReported) {
  // A null target gives an inactive tween rather than a null pointer, so chained setters need no
  // check. The mistake shows up as one logged error.
  TweenPtr none = DOMove(nullptr, {1, 1, 1}, 1);
  ASSERT_NE(none, nullptr);
  EXPECT_FALSE(none->IsActive());
  ASSERT_EQ(errors.size(), 1u);

  TweenPtr started = DOLocalMoveX(go, 1, 1);
  Run(1);
  auto s = Tweens::Sequence();
  // This tween has already run a frame, so the sequence refuses it: an error is logged, the tween
  // stays on its own and the sequence keeps a duration of 0.
  s->Append(started);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_FALSE(started->nested());
  EXPECT_FLOAT_EQ(s->Duration(), 0);
}

}  // namespace
}  // namespace engine
