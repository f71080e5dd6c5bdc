// Animator: the state machine of a figure's animations, with the state queries the game waits on.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

struct AnimatorStateDef {
  std::string name;
  float length = 1;  // seconds, counted in whole frames
  bool loop = false;
  // Once entered, Play() cannot leave it (a death animation).
  bool terminal = false;
};

// "When integer `parameter` equals `value`, go to `state`", checked every frame from any state.
struct AnimatorTransitionDef {
  std::string parameter;
  int value = 0;
  std::string state;
};

struct AnimatorParameterDef {
  std::string name;
  int defaultValue = 0;
};

// The animation table of one figure template, shared by every copy made from it.
struct AnimatorController {
  std::string defaultState;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorParameterDef> parameters;
  std::vector<AnimatorTransitionDef> transitions;

  const AnimatorStateDef* FindState(std::string_view name) const;
};

struct AnimatorStateInfo {
  std::string fullName;  // "Base Layer." + state
  std::string name;
  // Elapsed / length: past 1 for a state that holds its end, the integer part counts the loops of a
  // looping state.
  float normalizedTime = 0;
  float length = 0;
  bool loop = false;

  // Accepts the full name or the short one.
  bool IsName(std::string_view n) const { return !name.empty() && (n == fullName || n == name); }
};

// Advances once per frame in FramePhase::Animators while its object is active and it is enabled.
// Each frame: parameter transitions first, then a non-looping state that has shown its last frame
// returns to the default state, then the current state moves on one frame. A non-looping state holds
// its end instead of returning when it is the default, terminal, or held by a transition whose
// condition still holds.
class Animator : public Component {
 public:
  static constexpr const char* kBaseLayer = "Base Layer.";

  Animator();
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Plays `state` from `normalizedTime`; without a time, a state that is already playing goes on
  // where it is. Ignored while a terminal state plays; unknown states are logged and ignored.
  // Accepts "Base Layer.name" as well as "name".
  void Play(std::string_view state, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  const std::string& currentState() const;

  // One frame of this animator (the Animators phase calls it).
  void Advance();

 private:
  void Enter(const AnimatorStateDef* state, int64_t frame);
  bool HeldByTransition() const;
  int64_t LengthFrames() const;

  std::shared_ptr<const AnimatorController> controller_;
  const AnimatorStateDef* current_ = nullptr;
  int64_t frames_ = 0;  // frames shown of the current state
  std::vector<int> values_;
};

}  // namespace engine
