// The account SDK stand-in: answers queued by frame and delivered by a frame system.
#include "platform/account_sdk.h"

#include <algorithm>
#include <cstdint>

#include "engine/engine.h"
#include "engine/log.h"

namespace platform {
namespace {

// Plays the account SDK locally by queueing scripted answers and delivering them from an
// Update-phase system. Each request copies its answer from the script, stamps it with a due frame
// and leaves it in the pending list until Deliver runs it. All calls share one static State, which
// an engine reset replaces. Init and InitAntiAddiction must both come before StartAntiAddiction,
// which otherwise logs an error and queues nothing.
struct Pending {
  int64_t dueFrame;
  bool antiAddiction;  // dropped by ExitAntiAddiction
  std::function<void()> deliver;
};

struct State {
  AccountSdk::Script script;
  bool initialised = false;
  SdkBootstrap bootstrap;
  AntiAddictionConfig config;
  AntiAddictionCallback callback;
  std::vector<std::string> checks;
  int exits = 0;
  std::vector<Pending> pending;
};

State& S() {
  static State s;
  return s;
}

void Deliver() {
  const int64_t frame = engine::Time::frameCount();
  std::vector<Pending> due;
  auto& p = S().pending;
  // Answers not yet due stay in front. On frame 10, due frames 10, 12 and 9 leave 12 queued and
  // run 10, then 9, in the order they were asked.
  auto split = std::stable_partition(p.begin(), p.end(), [frame](const Pending& x) { return x.dueFrame > frame; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(p.end()));
  // Due entries leave the list before any runs, so a callback may queue a new request without
  // disturbing the loop.
  p.erase(split, p.end());
  for (auto& d : due) d.deliver();
}

void InstallOnce() {
  // Kept outside State, so a reset does not lead to a second registration.
  static bool installed = false;
  if (installed) return;
  installed = true;
  engine::Engine::AddSystem(engine::FramePhase::Update, Deliver);
  engine::Engine::AddResetHook([] { S() = State{}; });
}

void Queue(bool antiAddiction, std::function<void()> deliver) {
  InstallOnce();
  // At least one frame ahead: on frame 50, answerFrames 0 gives 51 and 3 gives 53.
  const int64_t frame = engine::Time::frameCount() + std::max(1, S().script.answerFrames);
  S().pending.push_back({frame, antiAddiction, std::move(deliver)});
}

}  // namespace

void AccountSdk::Init(const SdkBootstrap& bootstrap) {
  InstallOnce();
  S().bootstrap = bootstrap;
  S().initialised = true;
  if (bootstrap.clientId.empty() || bootstrap.clientToken.empty())
    engine::Log::Warning("account SDK: started without a client id or token");
}

void AccountSdk::InitAntiAddiction(const AntiAddictionConfig& config, AntiAddictionCallback callback) {
  InstallOnce();
  S().config = config;
  S().callback = std::move(callback);
}

void AccountSdk::StartAntiAddiction(const std::string& userId) {
  // Recorded before the check below, so a refused start is listed too.
  S().checks.push_back(userId);
  if (!S().initialised || !S().callback) {
    engine::Log::Error("account SDK: the play-time check was started before its initialisation");
    return;
  }
  const int code = S().script.antiAddictionCode;
  const std::string message = S().script.antiAddictionMessage;
  // The code and message are fixed at the request, but the callback is looked up on delivery, so
  // one replaced meanwhile gets the answer.
  Queue(true, [code, message] {
    if (S().callback) S().callback(code, message);
  });
}

void AccountSdk::ExitAntiAddiction() {
  ++S().exits;
  // Only play-time results are dropped; user and login answers stay queued.
  std::erase_if(S().pending, [](const Pending& p) { return p.antiAddiction; });
}

void AccountSdk::GetCurrentUser(UserCallback done) {
  const auto user = S().script.currentUser;
  const auto error = S().script.currentUserError;
  Queue(false, [done = std::move(done), user, error] {
    // A scripted error wins over a scripted user.
    if (error) done(std::nullopt, error);
    else done(user, std::nullopt);
  });
}

void AccountSdk::Login(UserCallback done) {
  const auto user = S().script.loginUser;
  const auto error = S().script.loginError;
  Queue(false, [done = std::move(done), user, error] {
    if (error) {
      done(std::nullopt, error);
      return;
    }
    // Stored before done runs, so a GetCurrentUser call made from the callback already finds this
    // user.
    S().script.currentUser = user;
    done(user, std::nullopt);
  });
}

AccountSdk::Script& AccountSdk::script() {
  // Installs the reset hook even when the script is edited before any request.
  InstallOnce();
  return S().script;
}
bool AccountSdk::initialised() { return S().initialised; }
const SdkBootstrap& AccountSdk::bootstrap() { return S().bootstrap; }
const AntiAddictionConfig& AccountSdk::antiAddictionConfig() { return S().config; }
const std::vector<std::string>& AccountSdk::checksStarted() { return S().checks; }
int AccountSdk::exits() { return S().exits; }

}  // namespace platform
