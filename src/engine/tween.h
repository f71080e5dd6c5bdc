// Tweens: timed changes of positions, scales, rotations and colours, sequences of them, and the
// frame phase (FramePhase::Tweens) that advances them.
//
//   DOLocalMoveX(line, -half, seconds)->SetEase(Ease::Linear)->SetId("WordsRoll")->OnComplete(done);
//   auto s = Tweens::Sequence();
//   s->Append(DOLocalMoveY(label, y + 130, 0.5f))->Join(fadeIn)->AppendInterval(1)->Append(...);
//
// A tween starts playing when it is made, advances once per frame by the fixed frame time and is
// counted in whole frames (a 0.5 s tween shows its end value, exactly, on its 25th frame). Start
// values are taken on the tween's first frame after its delay. A tween whose target is destroyed is
// dropped without its completion callback. Callbacks may start and kill tweens; a tween started from
// a callback of the tween phase has its first frame in the next frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  OutBack
};
enum class LoopType { Restart, Yoyo };

// Eased progress for t in [0, 1]; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);

// What a tween changes: it is dropped once the target is destroyed, and kill by target finds it.
// A component target also counts as its object.
class TweenTarget {
 public:
  TweenTarget() = default;
  TweenTarget(std::nullptr_t) {}
  TweenTarget(GameObject* object);
  TweenTarget(Component* component);

  bool lost() const { return alive_ && !*alive_; }
  bool Is(const GameObject* object) const;
  bool Is(const Component* component) const;

 private:
  const void* key_ = nullptr;
  const GameObject* owner_ = nullptr;
  Lifetime alive_;
};

class Tween;
class TweenSequence;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  TweenPtr SetDelay(float seconds);
  // Default OutQuad. Sequences play their timeline linearly and ignore it.
  TweenPtr SetEase(Ease ease);
  // loops -1: endless. Inside a sequence a tween plays its loops once each and cannot be endless.
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr SetId(std::string id);
  TweenPtr SetId(int id);
  // The end value is an offset from the start value.
  TweenPtr SetRelative(bool relative = true);
  TweenPtr OnComplete(std::function<void()> callback);

  // Stops the tween; with `complete`, it first jumps to its end value (an endless one to the end of
  // its current loop) and runs its completion callback. A tween inside a sequence goes with its
  // sequence and is not killed on its own.
  void Kill(bool complete = false);

  // Playing or waiting for its delay; false once completed or killed.
  bool IsActive() const { return state_ == State::Running; }
  bool IsComplete() const { return state_ == State::Completed; }
  bool nested() const { return nested_; }
  // Seconds of one loop, or of all loops with the delay (-1 for endless).
  float Duration(bool includeLoops = true) const;
  // Frames advanced since the tween was made, its delay included.
  int64_t elapsedFrames() const { return frame_; }
  bool HasId(std::string_view id) const;
  bool HasId(int id) const;

 protected:
  Tween() = default;

  // The tween's first frame after its delay: take the start values.
  virtual void Startup() {}
  // Shows the state `pos` frames into a loop of `length` frames (pos 0: start, pos == length: end).
  virtual void Render(int64_t pos, int64_t length) = 0;
  virtual int64_t LoopFrames() const = 0;
  virtual bool TargetLost() const = 0;
  virtual bool Targets(const GameObject* object) const = 0;
  virtual bool Targets(const Component* component) const = 0;
  virtual void SetState(int state);

  Ease ease_ = Ease::OutQuad;
  bool relative_ = false;

 private:
  friend class TweenSequence;
  friend class Tweens;
  enum State { Running, Completed, Killed };

  void GotoFrame(int64_t frame);
  int64_t TotalFrames() const;  // delay + all loops; only for finite tweens
  bool Finished() const;
  void FireComplete();

  int state_ = State::Running;
  bool nested_ = false;
  bool started_ = false;
  int64_t frame_ = 0;
  int64_t delayFrames_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  std::variant<std::monostate, int, std::string> id_;
  std::function<void()> onComplete_;
};

// A tween of one value through a getter and a setter. Made by Tweens::To and the DO functions.
template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T end, float duration);

  T startValue() const { return start_; }
  T endValue() const { return end_; }

 private:
  void Startup() override;
  void Render(int64_t pos, int64_t length) override;
  int64_t LoopFrames() const override { return frames_; }
  bool TargetLost() const override { return target_.lost(); }
  bool Targets(const GameObject* object) const override { return !target_.lost() && target_.Is(object); }
  bool Targets(const Component* component) const override { return !target_.lost() && target_.Is(component); }

  TweenTarget target_;
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_{};
  T endInput_{};
  int64_t frames_ = 1;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vec2>;
extern template class ValueTween<Vec3>;
extern template class ValueTween<Color>;

// A timeline of tweens. Append puts a tween after everything so far, Join starts it with the one
// added last, AppendInterval adds a pause, Insert places a tween at a time. Tweens go into a
// sequence before its first frame, with their delay and loops already set; the sequence then owns
// them, and a tween inside it takes its start values when the timeline first reaches it.
class TweenSequence final : public Tween {
 public:
  std::shared_ptr<TweenSequence> Append(const TweenPtr& tween);
  std::shared_ptr<TweenSequence> Join(const TweenPtr& tween);
  std::shared_ptr<TweenSequence> Insert(float atSeconds, const TweenPtr& tween);
  std::shared_ptr<TweenSequence> AppendInterval(float seconds);

 private:
  friend class Tweens;
  TweenSequence() = default;

  struct Item {
    TweenPtr tween;
    int64_t start = 0;
    int64_t total = 0;
  };

  std::shared_ptr<TweenSequence> self();
  bool Accepts(const TweenPtr& tween);
  void Place(const TweenPtr& tween, int64_t start);
  void Render(int64_t pos, int64_t length) override;
  int64_t LoopFrames() const override { return length_; }
  bool TargetLost() const override;
  bool Targets(const GameObject* object) const override;
  bool Targets(const Component* component) const override;
  void SetState(int state) override;

  std::vector<Item> items_;
  int64_t length_ = 0;
  int64_t lastInsert_ = 0;
  int64_t lastPos_ = 0;
};

// The running tweens: making, finding and killing them.
class Tweens {
 public:
  static std::shared_ptr<TweenSequence> Sequence();
  // A tween of any value with a getter and a setter; `target` (an object or a component, such as a
  // UI graphic) drops the tween when destroyed and lets Kill(target) find it.
  static TweenPtr To(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float end,
                     float duration);
  static TweenPtr To(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                     float duration);
  static TweenPtr To(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                     float duration);
  static TweenPtr To(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                     float duration);

  // Kill every running tween (sequences included) with this id, or on this target (a sequence counts
  // as tweening each of its tweens' targets). Returns how many were killed.
  static int Kill(std::string_view id, bool complete = false);
  static int Kill(int id, bool complete = false);
  static int Kill(const GameObject* target, bool complete = false);
  static int Kill(const Component* target, bool complete = false);
  static int KillAll(bool complete = false);

  static bool IsTweening(std::string_view id);
  static bool IsTweening(int id);
  static bool IsTweening(const GameObject* target);
  static bool IsTweening(const Component* target);
  // Running tweens outside sequences.
  static int ActiveCount();

 private:
  static void Add(const TweenPtr& tween);
  static void Update();
  static void Reset();
  template <class Match>
  static int KillWhere(Match match, bool complete);
  friend struct TweenSystem;
};

// Tweens of an object's transform. World position, local position (and single axes), local scale,
// local rotation (Euler angles in degrees).
TweenPtr DOMove(GameObject* target, Vec3 end, float duration);
TweenPtr DOMoveX(GameObject* target, float x, float duration);
TweenPtr DOMoveY(GameObject* target, float y, float duration);
TweenPtr DOLocalMove(GameObject* target, Vec3 end, float duration);
TweenPtr DOLocalMoveX(GameObject* target, float x, float duration);
TweenPtr DOLocalMoveY(GameObject* target, float y, float duration);
TweenPtr DOScale(GameObject* target, Vec3 end, float duration);
TweenPtr DOScale(GameObject* target, float end, float duration);
TweenPtr DOLocalRotate(GameObject* target, Vec3 euler, float duration);
TweenPtr DOLocalRotateZ(GameObject* target, float z, float duration);

// Colour tweens on anything with a colour (a UI graphic passes itself as the target): the fade
// changes only the alpha, so it combines with a colour tween of the same graphic.
TweenPtr DOFade(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                float duration);
TweenPtr DOColor(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                 float duration);

}  // namespace engine
