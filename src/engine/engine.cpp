// The frame loop, deferred destruction and scene loading.
#include "engine/engine.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

int Screen::width = 720;
int Screen::height = 1280;
int Application::targetFrameRate = -1;

namespace {

bool quitFlag = false;

std::vector<std::function<void()>>& Systems(FramePhase phase) {
  static std::vector<std::function<void()>> systems[6];
  return systems[static_cast<int>(phase)];
}

std::vector<std::function<void()>>& ResetHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

// Frames a scene load takes before the swap, so that a loading bar visibly moves.
constexpr int kLoadFrames = 5;

}  // namespace

Engine* Engine::instance_ = nullptr;

void Application::Quit() { quitFlag = true; }
bool Application::quitRequested() { return quitFlag; }

int64_t Time::frameCount() { return Engine::Get().frameCount(); }
float Time::time() { return static_cast<float>(static_cast<double>(Engine::Get().frameCount()) * deltaTime); }

Engine::Engine() = default;

Engine::~Engine() {
  // Objects may look the engine up while they go away (a component unregistering itself).
  suspendAwake_++;
  sceneRoots_.clear();
  keptRoots_.clear();
}

Engine& Engine::Get() {
  if (!instance_) instance_ = new Engine();
  return *instance_;
}

void Engine::Reset() {
  if (instance_) {
    // Everything goes as in a frame's end (OnDisable, OnDestroy: singletons let go of themselves),
    // while the engine still exists; then the engine.
    Engine* old = instance_;
    for (GameObject* root : old->roots()) old->MarkDestroy(root);
    old->FlushDestroys();
    old->suspendAwake_++;
    old->sceneRoots_.clear();
    old->keptRoots_.clear();
    delete old;
    instance_ = nullptr;
  }
  quitFlag = false;
  Application::targetFrameRate = -1;
  Screen::width = 720;
  Screen::height = 1280;
  for (auto& hook : ResetHooks()) hook();
}

void Engine::AddSystem(FramePhase phase, std::function<void()> system) { Systems(phase).push_back(std::move(system)); }
void Engine::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

void Engine::AddRoot(std::unique_ptr<GameObject> object) { sceneRoots_.push_back(std::move(object)); }

std::unique_ptr<GameObject> Engine::TakeRoot(GameObject* object) {
  for (auto* list : {&sceneRoots_, &keptRoots_}) {
    auto it = std::find_if(list->begin(), list->end(), [object](auto& r) { return r.get() == object; });
    if (it != list->end()) {
      auto owned = std::move(*it);
      list->erase(it);
      return owned;
    }
  }
  return nullptr;
}

void Engine::Unregister(Component* c) {
  if (auto it = std::find(all_.begin(), all_.end(), c); it != all_.end()) all_.erase(it);
  if (c->inFrameList_) {
    if (auto it = std::find(frameList_.begin(), frameList_.end(), c); it != frameList_.end()) frameList_.erase(it);
    c->inFrameList_ = false;
  }
  if (c->inRoutineOwners_) {
    if (auto it = std::find(routineOwners_.begin(), routineOwners_.end(), c); it != routineOwners_.end())
      routineOwners_.erase(it);
    c->inRoutineOwners_ = false;
  }
}

std::vector<GameObject*> Engine::roots() const {
  std::vector<GameObject*> out;
  out.reserve(sceneRoots_.size() + keptRoots_.size());
  for (auto& r : sceneRoots_) out.push_back(r.get());
  for (auto& r : keptRoots_) out.push_back(r.get());
  return out;
}

void Engine::RunFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) Step();
}

void Engine::Step() {
  ++frame_;
  for (auto& system : Systems(FramePhase::Input)) system();
  StartAndUpdate();
  for (auto& system : Systems(FramePhase::Update)) system();
  AdvanceRoutines();
  for (auto& system : Systems(FramePhase::Routines)) system();
  for (auto& system : Systems(FramePhase::Animators)) system();
  for (auto& system : Systems(FramePhase::Tweens)) system();
  for (auto& system : Systems(FramePhase::LateSystems)) system();
  for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
    if (it->dueFrame <= frame_) {
      if (auto* o = it->target.get()) MarkDestroy(o);
      it = delayedDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  FlushDestroys();
  if (loading_ && !loading_->isDone) {
    if (++loadFrames_ >= kLoadFrames) {
      int index = loading_->buildIndex;
      auto op = loading_;
      loading_.reset();
      SwapScene(index);
      op->progress = 1.0f;
      op->isDone = true;
    } else {
      loading_->progress = 0.9f * static_cast<float>(loadFrames_) / static_cast<float>(kLoadFrames);
    }
  }
}

namespace {

// Where c goes in a list kept in creation order.
std::vector<Component*>::iterator InCreationOrder(std::vector<Component*>& list, const Component* c) {
  return std::upper_bound(list.begin(), list.end(), c,
                          [](const Component* a, const Component* b) { return a->serial() < b->serial(); });
}

}  // namespace

void Engine::StartAndUpdate() {
  // Components made during this phase wait for the next frame; a snapshot of lifetimes keeps the
  // walk safe while handlers destroy objects.
  // Started components without an Update of their own have nothing to do here (they leave the
  // frame list for good), and neither have components that never woke (those of panels never
  // shown, which join the list when they wake): one woken by a Start in this pass starts on the
  // next frame.
  std::vector<std::pair<Component*, Lifetime>> snapshot;
  std::size_t kept = 0;
  for (Component* c : frameList_) {
    if (c->started_ && !c->hasUpdate_) {
      c->inFrameList_ = false;
      continue;
    }
    frameList_[kept++] = c;
    if ((!c->started_ && c->awoken_) || c->hasUpdate_) snapshot.emplace_back(c, c->alive_);
  }
  frameList_.resize(kept);
  for (auto& [c, alive] : snapshot) {
    if (!*alive || !c->awoken_ || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  for (auto& [c, alive] : snapshot) {
    if (!*alive || !c->started_ || !c->hasUpdate_ || !c->isActiveAndEnabled()) continue;
    c->Update();
  }
}

void Engine::AdvanceRoutines() {
  // Only the components that hold routines or delayed calls, in creation order; one left with
  // nothing to run leaves the list until it starts another.
  std::vector<std::pair<Component*, Lifetime>> snapshot;
  std::size_t kept = 0;
  for (Component* c : routineOwners_) {
    if (c->routines_.Count() == 0 && !c->routines_.HasDelayedCalls()) {
      c->inRoutineOwners_ = false;
      continue;
    }
    routineOwners_[kept++] = c;
    snapshot.emplace_back(c, c->alive_);
  }
  routineOwners_.resize(kept);
  for (auto& [c, alive] : snapshot) {
    if (!*alive) continue;
    c->routines_.Advance(frame_, alive, c->isActiveAndEnabled());
  }
}

void Engine::Register(Component* c) {
  c->serial_ = ++nextSerial_;
  all_.push_back(c);
  if (c->hasUpdate_ || c->awoken_) {
    frameList_.push_back(c);
    c->inFrameList_ = true;
  }
  if (c->routines_.Count() > 0 || c->routines_.HasDelayedCalls()) NoteRoutines(c);
}

void Engine::NoteAwake(Component* c) {
  if (c->inFrameList_ || c->serial_ == 0 || c->started_) return;
  frameList_.insert(InCreationOrder(frameList_, c), c);
  c->inFrameList_ = true;
}

void Engine::NoteRoutines(Component* c) {
  if (c->inRoutineOwners_ || c->serial_ == 0) return;
  routineOwners_.insert(InCreationOrder(routineOwners_, c), c);
  c->inRoutineOwners_ = true;
}

void Engine::MarkDestroy(GameObject* o) {
  if (o->destroyPending_) return;
  o->destroyPending_ = true;
  destroyObjects_.emplace_back(o);
}

void Engine::MarkDestroy(Component* c) { destroyComponents_.emplace_back(c); }

void Engine::FlushDestroys() {
  // OnDestroy handlers may destroy more; keep going until nothing is pending.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      GameObject* owner = c->owner_;
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
      auto& list = owner->components_;
      auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
      if (it != list.end()) {
        Unregister(c);
        list.erase(it);
      }
    }
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objects)
      if (GameObject* o = ref.get()) DestroyNow(o);
  }
}

void Engine::DestroyNow(GameObject* o) {
  // Children first, each object's components in order, then free the subtree at once.
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{o};
  while (!stack.empty()) {
    GameObject* at = stack.back();
    stack.pop_back();
    order.push_back(at);
    for (auto& c : at->children_) stack.push_back(c.get());
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    for (auto& c : (*it)->components_) {
      if (!*c->alive_) continue;
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      c->routines_.StopAll();
      c->routines_.CancelDelayedCalls();
      if (c->awoken_) c->OnDestroy();
    }
  }
  auto owned = o->Detach();
  owned.reset();
}

void Engine::SetBuildList(std::vector<SceneInfo> scenes) { buildList_ = std::move(scenes); }

std::string Engine::activeSceneName() const {
  if (activeScene_ < 0 || activeScene_ >= static_cast<int>(buildList_.size())) return "";
  return buildList_[static_cast<size_t>(activeScene_)].name;
}

void Engine::LoadScene(int buildIndex) { SwapScene(buildIndex); }

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex = buildIndex;
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::Error("scene load: no scene at build index " + std::to_string(buildIndex));
    op->isDone = true;
    return op;
  }
  loading_ = op;
  loadFrames_ = 0;
  return op;
}

void Engine::SwapScene(int index) {
  if (index < 0 || index >= static_cast<int>(buildList_.size())) {
    Log::Error("scene load: no scene at build index " + std::to_string(index));
    return;
  }
  // The old scene goes away at once (its OnDestroy handlers run), the kept objects stay.
  for (auto& root : sceneRoots_) MarkDestroy(root.get());
  FlushDestroys();
  activeScene_ = index;
  // Every object of the new scene is built before any Awake, and every Awake runs before any Start.
  suspendAwake_++;
  buildList_[static_cast<size_t>(index)].build();
  suspendAwake_--;
  std::vector<GameObject*> fresh;
  for (auto& r : sceneRoots_) fresh.push_back(r.get());
  for (GameObject* r : fresh)
    if (!r->destroyed() && r->activeSelf()) r->Activate();
}

}  // namespace engine
