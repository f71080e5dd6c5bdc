// Tween timing, easing, sequences and the running list advanced in the tween phase.
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"

namespace engine {

// --- Easing ----------------------------------------------------------------------------------

float Evaluate(Ease ease, float t) {
  // Both ends are exact for every curve, free of rounding in the formulas below, and a `t` outside
  // [0, 1] is clamped.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // Two parabolas that meet at t = 0.5 with the value 0.5. For example t = 0.25 gives 0.125
      // and t = 0.75 gives 0.875.
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      // The halves meet at t = 0.5: the first gives 4 * 0.125 = 0.5, the second has u = -1 and
      // gives -0.5 + 1 = 0.5.
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
      return std::sin(t * pi / 2);
    case Ease::InOutSine:
      return -0.5f * (std::cos(pi * t) - 1);
    // Overshoots and comes back: t = 0.5 gives about 1.088, and the peak is about 1.1 near t =
    // 0.58. Setters must therefore accept values beyond the end value.
    case Ease::OutBack: {
      constexpr float s = 1.70158f;
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
  }
  // Reached only by a value outside the cases above, which then plays as linear.
  return t;
}

namespace {

// Seconds as whole frames, 0 for no time at all (a delay or interval of 0 takes no frame).
int64_t FramesOrZero(float seconds) { return seconds > 0 ? FramesFor(seconds) : 0; }

// Multiplied in double, so long frame counts lose precision only in the final conversion.
float Seconds(int64_t frames) { return static_cast<float>(static_cast<double>(frames) * Time::deltaTime); }

// `e` is not clamped, which lets OutBack go past `b`: from 0 to 10 with e = 1.088 gives 10.88.
float Lerp(float a, float b, float e) { return a + (b - a) * e; }
Vec2 Lerp(Vec2 a, Vec2 b, float e) { return {Lerp(a.x, b.x, e), Lerp(a.y, b.y, e)}; }
Vec3 Lerp(Vec3 a, Vec3 b, float e) { return {Lerp(a.x, b.x, e), Lerp(a.y, b.y, e), Lerp(a.z, b.z, e)}; }
Color Lerp(Color a, Color b, float e) {
  return {Lerp(a.r, b.r, e), Lerp(a.g, b.g, e), Lerp(a.b, b.b, e), Lerp(a.a, b.a, e)};
}

float Add(float a, float b) { return a + b; }
Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// The running list. It shares ownership, so a tween plays on when the caller drops its handle. A
// tween placed in a sequence also stays listed until the next Update sweeps it out.
struct Registry {
  std::vector<TweenPtr> active;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

// --- TweenTarget -----------------------------------------------------------------------------

TweenTarget::TweenTarget(GameObject* object) : key_(object), owner_(object) {
  // Keeps the object's lifetime token, so the loss of the target can be noticed without touching
  // the raw pointers, which may dangle by then.
  if (object) alive_ = object->lifetime();
}

TweenTarget::TweenTarget(Component* component) : key_(component) {
  if (!component) return;
  // The owner is kept beside the component so that a search by GameObject also finds tweens made
  // on its components.
  owner_ = component->gameObject();
  alive_ = component->lifetime();
}

// An object matches tweens made on itself and on its components. A component matches only those
// made on that very component.
bool TweenTarget::Is(const GameObject* object) const { return object && (key_ == object || owner_ == object); }
bool TweenTarget::Is(const Component* component) const { return component && key_ == component; }

// --- Tween -----------------------------------------------------------------------------------

TweenPtr Tween::SetDelay(float seconds) {
  // Place() has already stored the total frames of a nested tween and counted them into the
  // sequence, so a later change of timing would no longer fit there.
  if (nested_) {
    Log::Warning("tween: the timing of a tween inside a sequence is fixed when it goes in");
    return shared_from_this();
  }
  // A delay of 0 or less becomes 0 frames; any positive one takes at least one frame.
  delayFrames_ = FramesOrZero(seconds);
  return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease) {
  ease_ = ease;
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
  if (nested_) {
    Log::Warning("tween: the timing of a tween inside a sequence is fixed when it goes in");
    return shared_from_this();
  }
  // Any negative count means endless and is stored as -1; 0 is raised to a single loop.
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
  return shared_from_this();
}

// A tween has one id, text or number; setting either kind replaces the other.
TweenPtr Tween::SetId(std::string id) {
  id_ = std::move(id);
  return shared_from_this();
}

TweenPtr Tween::SetId(int id) {
  id_ = id;
  return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
  // Read once in Startup(), so for a value tween it has no effect after the first frame past the
  // delay.
  relative_ = relative;
  return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> callback) {
  // Holds one callback: a second call replaces the first.
  onComplete_ = std::move(callback);
  return shared_from_this();
}

bool Tween::HasId(std::string_view id) const {
  // get_if yields null when the id is of the other kind, so the text "1" never matches the number
  // 1.
  auto* s = std::get_if<std::string>(&id_);
  return s && *s == id;
}

bool Tween::HasId(int id) const {
  auto* i = std::get_if<int>(&id_);
  return i && *i == id;
}

// The time of one loop leaves out the delay; the time with loops includes it, and is -1 for an
// endless tween.
float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return Seconds(LoopFrames());
  if (loops_ < 0) return -1;
  return Seconds(TotalFrames());
}

// A delay of 5 frames and 3 loops of 10 give 35. An endless tween counts as one loop here, so
// callers handle that case themselves.
int64_t Tween::TotalFrames() const { return delayFrames_ + std::max(loops_, 1) * LoopFrames(); }

bool Tween::Finished() const {
  int64_t played = frame_ - delayFrames_;
  // A tween of no length, such as an empty sequence, is over as soon as its delay has passed, even
  // when endless; its loops would never advance.
  if (LoopFrames() <= 0) return played >= 0;
  return loops_ > 0 && played >= static_cast<int64_t>(loops_) * LoopFrames();
}

void Tween::SetState(int state) { state_ = state; }

// Jumps to an absolute frame, delay included. Update() calls it with the next frame, Kill() with
// the end frame and a sequence with any frame, forwards or backwards.
void Tween::GotoFrame(int64_t frame) {
  frame_ = frame;
  int64_t played = frame - delayFrames_;
  int64_t length = LoopFrames();
  if (played <= 0) {
    // Only a tween inside a sequence goes back before its start: show the start values again.
    if (started_) Render(0, length);
    return;
  }
  // The start value is read on the first frame after the delay, not at creation, so changes made
  // to the target in the meantime are respected.
  if (!started_) {
    started_ = true;
    Startup();
  }
  if (length <= 0) return;
  // Past the end the position stays on the last frame of the last loop.
  if (loops_ > 0) played = std::min(played, static_cast<int64_t>(loops_) * length);
  // Loop k covers frames k * length + 1 .. (k + 1) * length, so each loop ends on its end value.
  int64_t loop = (played - 1) / length;
  // With a length of 10, played = 10 is loop 0 at position 10 and played = 11 is loop 1 at
  // position 1. A yoyo mirrors odd loops: 11 shows position 9 and 20 shows position 0, the start
  // value.
  int64_t pos = played - loop * length;
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) pos = length - pos;
  Render(pos, length);
}

void Tween::FireComplete() {
  if (!onComplete_) return;
  // Keep the callback alive while it runs: it may replace itself or drop the last handle of this tween.
  auto callback = onComplete_;
  // A failing callback is logged here, so it does not stop the other tweens of the frame.
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(std::string("tween: completion callback failed: ") + e.what());
  }
}

void Tween::Kill(bool complete) {
  // The sequence sets the position and state of its tweens, so one of them cannot leave on its
  // own.
  if (nested_) {
    Log::Warning("tween: a tween inside a sequence cannot be killed on its own");
    return;
  }
  // A tween that has completed or been killed stays so, and its callback does not fire a second
  // time.
  if (state_ != State::Running) return;
  if (!complete) {
    SetState(State::Killed);
    return;
  }
  int64_t end;
  if (loops_ > 0 || LoopFrames() <= 0) {
    end = TotalFrames();
  } else {
    // An endless tween completes at the end of its current loop. With a delay of 5, a length of 10
    // and frame 18, played is 13, the loop is 1 and the end is frame 25. For a yoyo that odd loop
    // ends on the start value.
    int64_t played = frame_ - delayFrames_;
    int64_t loop = played <= 0 ? 0 : (played - 1) / LoopFrames();
    end = delayFrames_ + (loop + 1) * LoopFrames();
  }
  GotoFrame(end);
  // The setters and nested callbacks run by GotoFrame may have ended this tween already; then it
  // must not complete as well.
  if (state_ != State::Running) return;
  // Set before the callback, so that code in it sees a finished tween and a further Kill() returns
  // at once.
  SetState(State::Completed);
  FireComplete();
}

// --- ValueTween ------------------------------------------------------------------------------

template <class T>
ValueTween<T>::ValueTween(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T end, float duration)
    : target_(std::move(target)),
      get_(std::move(get)),
      set_(std::move(set)),
      endInput_(end),
      frames_(FramesFor(duration)) {}

template <class T>
void ValueTween<T>::Startup() {
  // Read once, so later loops replay the same range and a relative tween does not add up: start 3
  // and relative end 5 run from 3 to 8 in each loop.
  start_ = get_();
  end_ = relative_ ? Add(start_, endInput_) : endInput_;
}

template <class T>
void ValueTween<T>::Render(int64_t pos, int64_t length) {
  // Update() checks the target beforehand, but Kill(true) comes here without that check, and a
  // callback may destroy the target during a step.
  if (target_.lost()) return;
  // The ends are set exactly, not computed: a finished tween must stand on its end value.
  if (pos >= length) {
    set_(end_);
  } else if (pos <= 0) {
    set_(start_);
  } else {
    float t = static_cast<float>(pos) / static_cast<float>(length);
    set_(Lerp(start_, end_, Evaluate(ease_, t)));
  }
}

// The members are defined in this file, so other files can link only the types instantiated here.
// A new value type needs a line here as well as its own Lerp and Add.
template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

// --- TweenSequence ---------------------------------------------------------------------------

bool TweenSequence::Accepts(const TweenPtr& tween) {
  if (!tween) {
    Log::Error("tween: sequence given no tween");
    return false;
  }
  // Positions and loops are computed from length_, so adding an item while playing would shift the
  // sequence under its own clock.
  if (started_ || frame_ > 0) {
    Log::Error("tween: a sequence cannot change once it has started");
    return false;
  }
  // Refuses the sequence itself, a tween that already belongs to a sequence, and one that has
  // played or ended. Otherwise two clocks could drive the same tween.
  if (tween.get() == this || tween->nested_ || tween->frame_ > 0 || tween->state_ != State::Running) {
    Log::Error("tween: only a fresh tween can go into a sequence");
    return false;
  }
  return true;
}

// Hands the tween over to the sequence's clock. From here on Update() no longer advances it and
// sweeps it from the running list, while the item keeps it alive.
void TweenSequence::Place(const TweenPtr& tween, int64_t start) {
  tween->nested_ = true;
  if (tween->loops_ < 0) {
    Log::Warning("tween: an endless tween inside a sequence plays once");
    tween->loops_ = 1;
  }
  // The total includes the tween's delay and loops as they stand now, which is why they must be
  // set before it goes in.
  Item item{tween, start, tween->TotalFrames()};
  lastInsert_ = start;
  // Only an item that ends later makes the sequence longer: 10 frames inserted at 0 into a
  // sequence of 30 leave it at 30.
  length_ = std::max(length_, start + item.total);
  items_.push_back(std::move(item));
}

std::shared_ptr<TweenSequence> TweenSequence::self() {
  return std::static_pointer_cast<TweenSequence>(shared_from_this());
}

std::shared_ptr<TweenSequence> TweenSequence::Append(const TweenPtr& tween) {
  // Starts where the sequence now ends. A refused tween leaves the sequence unchanged, and the
  // call still returns it for chaining.
  if (Accepts(tween)) Place(tween, length_);
  return self();
}

std::shared_ptr<TweenSequence> TweenSequence::Join(const TweenPtr& tween) {
  // Starts together with the item placed last. After appending 10 and then 20 frames, a joined
  // tween starts at frame 10, not at 30.
  if (Accepts(tween)) Place(tween, lastInsert_);
  return self();
}

std::shared_ptr<TweenSequence> TweenSequence::Insert(float atSeconds, const TweenPtr& tween) {
  // The time counts from the start of a sequence loop; 0 or less means frame 0.
  if (Accepts(tween)) Place(tween, FramesOrZero(atSeconds));
  return self();
}

std::shared_ptr<TweenSequence> TweenSequence::AppendInterval(float seconds) {
  if (started_ || frame_ > 0) {
    Log::Error("tween: a sequence cannot change once it has started");
    return self();
  }
  // A Join after an interval starts with the gap, not with the tween before it. With a length of
  // 30 and an interval of 0.2 s, it starts at 30 while the next Append starts at 40.
  lastInsert_ = length_;
  length_ += FramesOrZero(seconds);
  return self();
}

void TweenSequence::Render(int64_t pos, int64_t) {
  // Going back (a restarted or yoyo loop) rewinds the later tweens first, so that tweens of the
  // same value leave it as the earliest of them says.
  bool backward = pos < lastPos_;
  lastPos_ = pos;
  auto visit = [pos](Item& item) {
    // Position inside the item, held to its ends. An item that starts at 10 and lasts 20 gets 0 at
    // pos 5, 15 at pos 25 and 20 at pos 40.
    int64_t local = std::clamp<int64_t>(pos - item.start, 0, item.total);
    Tween& t = *item.tween;
    // An item that does not move is left alone, so a finished tween does not overwrite the value
    // that a later tween of the same property now drives.
    if (local == t.frame_) return;
    int64_t before = t.frame_;
    t.GotoFrame(local);
    // Fires only when the item reaches its end going forward, so once in each forward pass of the
    // sequence; rewinding fires nothing.
    if (local == item.total && before < item.total) t.FireComplete();
  };
  if (backward) {
    // The state is tested before each item because a setter or callback may kill the sequence, and
    // then the remaining items must stay as they are.
    for (size_t i = items_.size(); i-- > 0 && state_ == State::Running;) visit(items_[i]);
  } else {
    for (size_t i = 0; i < items_.size() && state_ == State::Running; ++i) visit(items_[i]);
  }
}

// One lost target is enough, and Update() then kills the whole sequence, not just that item.
bool TweenSequence::TargetLost() const {
  return std::any_of(items_.begin(), items_.end(), [](const Item& i) { return i.tween->TargetLost(); });
}

bool TweenSequence::Targets(const GameObject* object) const {
  return std::any_of(items_.begin(), items_.end(), [object](const Item& i) { return i.tween->Targets(object); });
}

bool TweenSequence::Targets(const Component* component) const {
  return std::any_of(items_.begin(), items_.end(), [component](const Item& i) { return i.tween->Targets(component); });
}

void TweenSequence::SetState(int state) {
  Tween::SetState(state);
  // Nested tweens follow the state of their sequence, as their own Kill() is refused. A sequence
  // inside this one passes the state further down.
  for (auto& item : items_) item.tween->SetState(state);
}

// --- Tweens ----------------------------------------------------------------------------------

// Registered once per process; the running list is emptied by every engine reset.
struct TweenSystem {
  static bool Register() {
    Engine::AddSystem(FramePhase::Tweens, Tweens::Update);
    Engine::AddResetHook(Tweens::Reset);
    return true;
  }
};

namespace {
// Initialising this constant does the registration before the engine runs its first frame, without
// a call from elsewhere.
const bool registered = TweenSystem::Register();
}

void Tweens::Add(const TweenPtr& tween) {
  (void)registered;
  // A tween runs from the moment it is made, with no separate start. Setters chained before the
  // next tween phase take effect before its first step.
  registry().active.push_back(tween);
}

std::shared_ptr<TweenSequence> Tweens::Sequence() {
  auto s = std::shared_ptr<TweenSequence>(new TweenSequence());
  s->ease_ = Ease::Linear;
  Add(s);
  return s;
}

namespace {

// A tween without getter or setter is reported and handed back killed.
template <class T>
TweenPtr MakeValue(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T end, float duration,
                   bool& usable) {
  usable = get && set;
  if (!usable) {
    Log::Error("tween: a value tween needs a getter and a setter");
    // Stubs replace both functions, so that even this unusable tween never calls an empty
    // std::function.
    get = [] { return T{}; };
    set = [](T) {};
  }
  // The constructor rounds the duration with FramesFor, so a duration of 0 still takes one frame.
  return std::make_shared<ValueTween<T>>(std::move(target), std::move(get), std::move(set), end, duration);
}

}  // namespace

TweenPtr Tweens::To(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float end,
                    float duration) {
  bool usable;
  TweenPtr t = MakeValue<float>(std::move(target), std::move(get), std::move(set), end, duration, usable);
  Add(t);
  // Killed after being added, it simply drops out of the running list at the next Update().
  if (!usable) t->Kill();
  return t;
}

TweenPtr Tweens::To(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                    float duration) {
  bool usable;
  TweenPtr t = MakeValue<Vec2>(std::move(target), std::move(get), std::move(set), end, duration, usable);
  Add(t);
  if (!usable) t->Kill();
  return t;
}

TweenPtr Tweens::To(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                    float duration) {
  bool usable;
  TweenPtr t = MakeValue<Vec3>(std::move(target), std::move(get), std::move(set), end, duration, usable);
  Add(t);
  if (!usable) t->Kill();
  return t;
}

TweenPtr Tweens::To(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                    float duration) {
  bool usable;
  TweenPtr t = MakeValue<Color>(std::move(target), std::move(get), std::move(set), end, duration, usable);
  Add(t);
  if (!usable) t->Kill();
  return t;
}

// Advances each top-level tween by one frame. Sequences move their own items from Render(), so
// nested tweens are skipped.
void Tweens::Update() {
  auto& active = registry().active;
  // Tweens added while walking (by callbacks) sit past `count` and start next frame; killed ones are
  // only flagged here and removed after the walk.
  size_t count = active.size();
  for (size_t i = 0; i < count && i < active.size(); ++i) {
    // A copy of the pointer, not a reference: callbacks may add tweens and move the vector's
    // storage, or reset the list, while this tween is still in use.
    TweenPtr t = active[i];
    if (t->nested_ || t->state_ != Tween::Running) continue;
    // Tested before the step, so a tween whose target is gone ends without its completion
    // callback.
    if (t->TargetLost()) {
      t->SetState(Tween::Killed);
      continue;
    }
    try {
      t->GotoFrame(t->frame_ + 1);
    } catch (const std::exception& e) {
      Log::Error(std::string("tween: setter failed, tween killed: ") + e.what());
      t->SetState(Tween::Killed);
      continue;
    }
    // The setter may have killed the tween during the step; then it must not complete.
    if (t->state_ == Tween::Running && t->Finished()) {
      t->SetState(Tween::Completed);
      t->FireComplete();
    }
  }
  // Nested tweens leave the list as well, since their sequence now owns and drives them.
  std::erase_if(active, [](const TweenPtr& t) { return t->nested_ || t->state_ != Tween::Running; });
}

void Tweens::Reset() {
  auto& active = registry().active;
  // Everything is killed without completion callbacks. Nested tweens get their state through their
  // sequence. Marking them matters for handles kept elsewhere, which then see a dead tween.
  for (auto& t : active)
    if (!t->nested_) t->SetState(Tween::Killed);
  active.clear();
}

template <class Match>
int Tweens::KillWhere(Match match, bool complete) {
  // Collect first: completing a tween runs callbacks that may change the list.
  std::vector<TweenPtr> found;
  for (auto& t : registry().active)
    if (!t->nested_ && t->state_ == Tween::Running && match(*t)) found.push_back(t);
  // The callback of one tween may end another in `found`; Kill() then does nothing for it, though
  // it still counts in the result.
  for (auto& t : found) t->Kill(complete);
  return static_cast<int>(found.size());
}

int Tweens::Kill(std::string_view id, bool complete) {
  // Only top-level tweens are compared, so the id of a tween inside a sequence finds nothing; give
  // the sequence the id instead.
  return KillWhere([id](const Tween& t) { return t.HasId(id); }, complete);
}

int Tweens::Kill(int id, bool complete) {
  return KillWhere([id](const Tween& t) { return t.HasId(id); }, complete);
}

int Tweens::Kill(const GameObject* target, bool complete) {
  if (!target) return 0;
  // A sequence matches when any of its items targets the object, and it is then killed as a whole.
  return KillWhere([target](const Tween& t) { return t.Targets(target); }, complete);
}

int Tweens::Kill(const Component* target, bool complete) {
  if (!target) return 0;
  return KillWhere([target](const Tween& t) { return t.Targets(target); }, complete);
}

int Tweens::KillAll(bool complete) {
  return KillWhere([](const Tween&) { return true; }, complete);
}

namespace {

// Tests the state and not mere presence in the list, because ended tweens stay listed until the
// next sweep.
template <class Match>
bool AnyRunning(Match match) {
  for (auto& t : registry().active)
    if (!t->nested() && t->IsActive() && match(*t)) return true;
  return false;
}

}  // namespace

bool Tweens::IsTweening(std::string_view id) {
  return AnyRunning([id](const Tween& t) { return t.HasId(id); });
}

bool Tweens::IsTweening(int id) {
  return AnyRunning([id](const Tween& t) { return t.HasId(id); });
}

bool Tweens::IsTweening(const GameObject* target) {
  return target && AnyRunning([target](const Tween& t) { return t.Targets(target); });
}

bool Tweens::IsTweening(const Component* target) {
  return target && AnyRunning([target](const Tween& t) { return t.Targets(target); });
}

int Tweens::ActiveCount() {
  // A sequence counts as one, whatever number of tweens it holds.
  return static_cast<int>(std::count_if(registry().active.begin(), registry().active.end(),
                                        [](const TweenPtr& t) { return !t->nested() && t->IsActive(); }));
}

// --- Transform and colour tweens -------------------------------------------------------------

namespace {

// A tween that cannot run is reported and handed back already killed, so that chained setters
// still work.
TweenPtr Refused(const std::string& why, float duration) {
  Log::Error("tween: " + why);
  TweenPtr t = Tweens::To(
      nullptr, std::function<float()>([] { return 0.0f; }), [](float) {}, 0.0f, duration);
  // The dummy is a real tween, so callers need no null check before chaining SetEase or
  // OnComplete, and its callback never fires.
  t->Kill();
  return t;
}

TweenPtr NoTarget(const char* what, float duration) { return Refused(std::string(what) + " on no object", duration); }

template <class T, class Get, class Set>
TweenPtr OnObject(GameObject* target, Get get, Set set, T end, float duration) {
  // The functions outlive this call and may run after the object is destroyed, so they hold a Ref.
  // The getter then gives a default value and the setter does nothing.
  Ref<GameObject> ref(target);
  return Tweens::To(TweenTarget(target), std::function<T()>([ref, get] { return ref ? get(*ref) : T{}; }),
                    std::function<void(T)>([ref, set](T v) {
                      if (GameObject* o = ref.get()) set(*o, v);
                    }),
                    end, duration);
}

}  // namespace

TweenPtr DOMove(GameObject* target, Vec3 end, float duration) {
  if (!target) return NoTarget("DOMove", duration);
  return OnObject<Vec3>(
      target, [](GameObject& o) { return o.position(); }, [](GameObject& o, Vec3 v) { o.SetPosition(v); }, end,
      duration);
}

TweenPtr DOMoveX(GameObject* target, float x, float duration) {
  if (!target) return NoTarget("DOMoveX", duration);
  return OnObject<float>(
      target, [](GameObject& o) { return o.position().x; },
      [](GameObject& o, float v) {
        // The position is read afresh on each step and only x is replaced, so a DOMoveY on the
        // same object can run at the same time.
        Vec3 p = o.position();
        p.x = v;
        o.SetPosition(p);
      },
      x, duration);
}

TweenPtr DOMoveY(GameObject* target, float y, float duration) {
  if (!target) return NoTarget("DOMoveY", duration);
  return OnObject<float>(
      target, [](GameObject& o) { return o.position().y; },
      [](GameObject& o, float v) {
        Vec3 p = o.position();
        p.y = v;
        o.SetPosition(p);
      },
      y, duration);
}

TweenPtr DOLocalMove(GameObject* target, Vec3 end, float duration) {
  if (!target) return NoTarget("DOLocalMove", duration);
  return OnObject<Vec3>(
      target, [](GameObject& o) { return o.localPosition; }, [](GameObject& o, Vec3 v) { o.localPosition = v; }, end,
      duration);
}

TweenPtr DOLocalMoveX(GameObject* target, float x, float duration) {
  if (!target) return NoTarget("DOLocalMoveX", duration);
  // Writes the one component in place, leaving y and z to other tweens or code.
  return OnObject<float>(
      target, [](GameObject& o) { return o.localPosition.x; }, [](GameObject& o, float v) { o.localPosition.x = v; }, x,
      duration);
}

TweenPtr DOLocalMoveY(GameObject* target, float y, float duration) {
  if (!target) return NoTarget("DOLocalMoveY", duration);
  return OnObject<float>(
      target, [](GameObject& o) { return o.localPosition.y; }, [](GameObject& o, float v) { o.localPosition.y = v; }, y,
      duration);
}

TweenPtr DOScale(GameObject* target, Vec3 end, float duration) {
  if (!target) return NoTarget("DOScale", duration);
  return OnObject<Vec3>(
      target, [](GameObject& o) { return o.localScale; }, [](GameObject& o, Vec3 v) { o.localScale = v; }, end,
      duration);
}

TweenPtr DOScale(GameObject* target, float end, float duration) {
  // Uniform scale: the same end value on all three axes.
  return DOScale(target, Vec3{end, end, end}, duration);
}

TweenPtr DOLocalRotate(GameObject* target, Vec3 euler, float duration) {
  if (!target) return NoTarget("DOLocalRotate", duration);
  // Each angle is interpolated as a plain number, not along the shorter way round: from 350 to 10
  // it turns back through 180. A relative tween of +20 goes on to 370 instead.
  return OnObject<Vec3>(
      target, [](GameObject& o) { return o.localEulerAngles; }, [](GameObject& o, Vec3 v) { o.localEulerAngles = v; },
      euler, duration);
}

TweenPtr DOLocalRotateZ(GameObject* target, float z, float duration) {
  if (!target) return NoTarget("DOLocalRotateZ", duration);
  return OnObject<float>(
      target, [](GameObject& o) { return o.localEulerAngles.z; },
      [](GameObject& o, float v) { o.localEulerAngles.z = v; }, z, duration);
}

TweenPtr DOFade(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                float duration) {
  // Checked here because the lambdas below are never empty themselves, so the check in MakeValue
  // would miss a missing colour function.
  if (!get || !set) return Refused("DOFade needs a colour getter and setter", duration);
  return Tweens::To(std::move(target), std::function<float()>([get] { return get().a; }),
                    std::function<void(float)>([get, set](float a) {
                      // The colour is read again on each step, so a change to red, green or blue
                      // made during the fade is kept.
                      Color c = get();
                      c.a = a;
                      set(c);
                    }),
                    alpha, duration);
}

TweenPtr DOColor(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                 float duration) {
  // Missing functions are passed on as they are; MakeValue reports them and the tween comes back
  // killed.
  return Tweens::To(std::move(target), std::move(get), std::move(set), end, duration);
}

}  // namespace engine
