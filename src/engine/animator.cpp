// The animator state machine and the frame phase that advances every animator.
#include "engine/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"

namespace engine {
namespace {

// A function-local static, so the list exists as soon as the first animator asks for it, even
// during static initialisation. The pointers are not owned: the constructor adds them and the
// destructor takes them out.
std::vector<Animator*>& Registry() {
  static std::vector<Animator*> animators;
  return animators;
}

void AdvanceAll() {
  // An animator may be destroyed by what another one's state change sets off; check lifetimes.
  std::vector<std::pair<Animator*, Lifetime>> snapshot;
  // Animators created while this pass runs are not in the snapshot and first advance on the next
  // frame.
  snapshot.reserve(Registry().size());
  for (Animator* a : Registry()) snapshot.emplace_back(a, a->lifetime());
  for (auto& [a, alive] : snapshot)
    if (*alive && a->isActiveAndEnabled()) a->Advance();
}

const bool registered = [] {
  Engine::AddSystem(FramePhase::Animators, AdvanceAll);
  return true;
}();

// "Base Layer.idle" becomes "idle"; a name without the prefix, or shorter than it, comes back
// unchanged.
std::string_view ShortName(std::string_view state) {
  std::string_view prefix = Animator::kBaseLayer;
  if (state.substr(0, prefix.size()) == prefix) state.remove_prefix(prefix.size());
  return state;
}

// The index also serves for values_, because SetController pushes one value per parameter in the
// same order. It is -1 for an unknown name or a missing controller.
int ParameterIndex(const AnimatorController* c, std::string_view name) {
  if (!c) return -1;
  for (size_t i = 0; i < c->parameters.size(); ++i)
    if (c->parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

// The result points into the states vector, and Animator keeps it in current_, so that vector must
// not change while an animator uses the controller.
const AnimatorStateDef* AnimatorController::FindState(std::string_view name) const {
  name = ShortName(name);
  for (auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

Animator::Animator() {
  (void)registered;
  Registry().push_back(this);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
  SetController(std::move(controller));
}

Animator::~Animator() { std::erase(Registry(), this); }

// Starts over with default parameter values. Transitions with unknown names are logged but stay in
// the table; Advance passes over them. With no states at all, current_ stays null and Advance does
// nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  current_ = nullptr;
  frames_ = 0;
  values_.clear();
  if (!controller_) return;
  for (auto& p : controller_->parameters) values_.push_back(p.defaultValue);
  for (auto& t : controller_->transitions) {
    if (ParameterIndex(controller_.get(), t.parameter) < 0)
      Log::Error("animator: transition on unknown parameter \"" + t.parameter + "\"");
    if (!controller_->FindState(t.state)) Log::Error("animator: transition to unknown state \"" + t.state + "\"");
  }
  current_ = controller_->FindState(controller_->defaultState);
  if (!current_ && !controller_->states.empty()) {
    Log::Error("animator: unknown default state \"" + controller_->defaultState + "\"");
    current_ = &controller_->states.front();
  }
}

// Gives 1 without a state, so the result can still be used as a divisor.
int64_t Animator::LengthFrames() const { return current_ ? FramesFor(current_->length) : 1; }

void Animator::Enter(const AnimatorStateDef* state, int64_t frame) {
  current_ = state;
  frames_ = frame;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (layer > 0) {
    Log::Error("animator: no layer " + std::to_string(layer));
    return;
  }
  const AnimatorStateDef* target = controller_ ? controller_->FindState(state) : nullptr;
  if (!target) {
    Log::Error("animator: " + (gameObject() ? gameObject()->name : std::string("?")) + " has no state \"" +
               std::string(state) + "\"");
    return;
  }
  // Tested after the lookup, so an unknown name is logged even while a terminal state plays.
  if (current_ && current_->terminal) return;
  bool keepTime = std::isinf(normalizedTime) && normalizedTime < 0;
  if (keepTime) {
    if (target != current_) Enter(target, 0);
    return;
  }
  // For a state of 40 frames, a time of 0.25 starts at frame 10, and negative times start at 0.
  // Unlike the branch above, this restarts a state that is already playing.
  double frames =
      std::max(0.0, std::round(static_cast<double>(normalizedTime) * static_cast<double>(FramesFor(target->length))));
  Enter(target, static_cast<int64_t>(frames));
}

void Animator::SetInteger(std::string_view name, int value) {
  int i = ParameterIndex(controller_.get(), name);
  if (i < 0) {
    Log::Warning("animator: parameter \"" + std::string(name) + "\" does not exist");
    return;
  }
  // Only stores the value; the state changes in the next Advance.
  values_[static_cast<size_t>(i)] = value;
}

int Animator::GetInteger(std::string_view name) const {
  int i = ParameterIndex(controller_.get(), name);
  if (i < 0) {
    Log::Warning("animator: parameter \"" + std::string(name) + "\" does not exist");
    return 0;
  }
  return values_[static_cast<size_t>(i)];
}

bool Animator::HeldByTransition() const {
  if (!controller_ || !current_) return false;
  for (auto& t : controller_->transitions) {
    int i = ParameterIndex(controller_.get(), t.parameter);
    if (i >= 0 && values_[static_cast<size_t>(i)] == t.value && t.state == current_->name) return true;
  }
  return false;
}

void Animator::Advance() {
  if (!controller_ || !current_) return;
  // Among the transitions whose condition holds, one into the current state keeps it (two holding
  // conditions must not bounce the animator between their states every frame).
  if (!HeldByTransition()) {
    // Table order is the priority: the first transition that matches and names a known state wins.
    // The terminal flag is not tested here, so a parameter can still move the animator out of a
    // terminal state.
    for (auto& t : controller_->transitions) {
      int i = ParameterIndex(controller_.get(), t.parameter);
      if (i < 0 || values_[static_cast<size_t>(i)] != t.value) continue;
      if (const AnimatorStateDef* target = controller_->FindState(t.state)) {
        Enter(target, 0);
        break;
      }
    }
  }
  // The last frame of a state stays visible for one whole frame, so a wait that checks once per
  // frame for "normalized time >= 0.9" always sees it before the state returns to the default.
  bool returns = !current_->loop && !current_->terminal && current_->name != controller_->defaultState;
  // A state of 10 frames stands at 10 after its tenth Advance and returns on the eleventh. The
  // hold is tested again because the loop above may have changed current_.
  if (returns && frames_ >= LengthFrames() && !HeldByTransition()) {
    if (const AnimatorStateDef* d = controller_->FindState(controller_->defaultState)) Enter(d, 0);
  }
  // Keeps counting past the end, which is how normalizedTime rises above 1.
  ++frames_;
}

// Only layer 0 is accepted here, while Play also takes negative layers. On a wrong layer or
// without a state the name stays empty, so IsName matches nothing.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer != 0) {
    Log::Error("animator: no layer " + std::to_string(layer));
    return info;
  }
  if (!current_) return info;
  info.name = current_->name;
  info.fullName = kBaseLayer + current_->name;
  info.length = current_->length;
  info.loop = current_->loop;
  info.normalizedTime = static_cast<float>(static_cast<double>(frames_) / static_cast<double>(LengthFrames()));
  return info;
}

const std::string& Animator::currentState() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  return current_ ? current_->name : none;
}

}  // namespace engine
