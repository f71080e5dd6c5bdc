// Routines: C++20 coroutines resumed by the frame loop, in game time.
//
//   Routine Blink() { co_await WaitSeconds(2); ...; co_await NextFrame(); ... }
//
// A routine belongs to the component that started it. It resumes on a later frame, never on the
// frame in which it waited, so "wait one frame" means the next frame exactly.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using RoutineId = uint64_t;

class Routine {
 public:
  struct promise_type {
    // When to resume: checked once per frame after the frame of suspension.
    std::function<bool()> ready;
    int64_t suspendFrame = 0;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool done() const { return !handle_ || handle_.done(); }
  // Resumes once; rethrows what the routine threw.
  void Resume();
  // True when the routine waits for nothing more this frame.
  bool ReadyToResume(int64_t frame) const;

 private:
  Handle handle_;
};

// Suspend until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Suspend for `seconds` of game time (counted in whole frames of 0.02 s).
struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Suspend until the predicate holds; it is first checked on the next frame.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// The routines and delayed calls of one component.
class RoutineRunner {
 public:
  RoutineId Start(Routine routine);
  void Stop(RoutineId id);
  void StopAll();
  size_t Count() const { return routines_.size(); }

  void AddDelayedCall(std::function<void()> call, float seconds);
  void CancelDelayedCalls() { calls_.clear(); }
  bool HasDelayedCalls() const { return !calls_.empty(); }

  // Resumes every routine whose wait is over and runs due delayed calls. `alive` tells whether the
  // owner still exists after each step (a routine may destroy its own component).
  void Advance(int64_t frame, const std::shared_ptr<bool>& alive, bool routinesActive);

 private:
  struct Entry {
    RoutineId id;
    Routine routine;
  };
  struct Call {
    uint64_t id;
    int64_t dueFrame;
    std::function<void()> call;
  };
  std::vector<Entry> routines_;
  std::vector<Call> calls_;
  uint64_t nextCall_ = 1;
};

// Number of whole frames that `seconds` of game time take (at least one).
int64_t FramesFor(float seconds);

}  // namespace engine
