// Routine resumption and the per-component runner of routines and delayed calls.
#include "engine/routine.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

int64_t FramesFor(float seconds) {
  // The tolerance keeps 2.0 s at exactly 100 frames despite 0.02 not being exact in binary.
  double frames = std::ceil(static_cast<double>(seconds) / static_cast<double>(Time::deltaTime) - 1e-4);
  return frames < 1 ? 1 : static_cast<int64_t>(frames);
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::Resume() {
  if (done()) return;
  handle_.promise().ready = nullptr;
  handle_.resume();
  if (auto error = handle_.promise().error) {
    handle_.promise().error = nullptr;
    std::rethrow_exception(error);
  }
}

bool Routine::ReadyToResume(int64_t frame) const {
  if (done()) return false;
  auto& p = handle_.promise();
  if (frame <= p.suspendFrame) return false;
  return !p.ready || p.ready();
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().suspendFrame = Time::frameCount();
  h.promise().ready = nullptr;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  int64_t due = Time::frameCount() + FramesFor(seconds);
  h.promise().suspendFrame = Time::frameCount();
  h.promise().ready = [due] { return Time::frameCount() >= due; };
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  h.promise().suspendFrame = Time::frameCount();
  h.promise().ready = predicate;
}

RoutineId RoutineRunner::Start(Routine routine) {
  static RoutineId next = 1;
  RoutineId id = next++;
  // Runs at once up to its first wait, like a call; what it throws reaches the caller.
  routine.Resume();
  if (!routine.done()) routines_.push_back({id, std::move(routine)});
  return id;
}

void RoutineRunner::Stop(RoutineId id) {
  std::erase_if(routines_, [id](const Entry& e) { return e.id == id; });
}

void RoutineRunner::StopAll() { routines_.clear(); }

void RoutineRunner::AddDelayedCall(std::function<void()> call, float seconds) {
  calls_.push_back({nextCall_++, Time::frameCount() + FramesFor(seconds), std::move(call)});
}

void RoutineRunner::Advance(int64_t frame, const std::shared_ptr<bool>& alive, bool routinesActive) {
  if (routinesActive) {
    // Routines started or stopped while resuming are handled by id, so the list may change under us.
    std::vector<RoutineId> ids;
    ids.reserve(routines_.size());
    for (auto& e : routines_) ids.push_back(e.id);
    for (RoutineId id : ids) {
      if (!*alive) return;
      auto it = std::find_if(routines_.begin(), routines_.end(), [id](const Entry& e) { return e.id == id; });
      if (it == routines_.end() || !it->routine.ReadyToResume(frame)) continue;
      // Move the routine out while it runs: it may stop itself or start others.
      Routine running = std::move(it->routine);
      try {
        running.Resume();
      } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
        std::erase_if(routines_, [id](const Entry& en) { return en.id == id; });
        continue;
      }
      if (!*alive) return;
      it = std::find_if(routines_.begin(), routines_.end(), [id](const Entry& e) { return e.id == id; });
      if (it == routines_.end()) continue;
      if (running.done()) routines_.erase(it);
      else it->routine = std::move(running);
    }
  }
  std::vector<uint64_t> due;
  for (auto& c : calls_)
    if (c.dueFrame <= frame) due.push_back(c.id);
  for (uint64_t id : due) {
    if (!*alive) return;
    auto it = std::find_if(calls_.begin(), calls_.end(), [id](const Call& c) { return c.id == id; });
    if (it == calls_.end()) continue;
    auto call = std::move(it->call);
    calls_.erase(it);
    call();
  }
}

}  // namespace engine
