// The frame loop and the engine's global services: time, scenes, the systems each frame runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

// Game time advances only with frames. The step is fixed at 1/50 s so that a run is the same on every
// machine and a headless run is exactly a windowed run without pictures.
struct Time {
  static constexpr float deltaTime = 0.02f;
  static int64_t frameCount();
  // Seconds of game time since the engine started (frameCount x 0.02).
  static float time();
};

struct Screen {
  static int width;
  static int height;
};

struct Application {
  static int targetFrameRate;
  static void Quit();
  static bool quitRequested();
};

// The parts of a frame, in the order they run. Systems (input, animators, tweens) hook in here.
enum class FramePhase { Input, Update, Routines, Animators, Tweens, LateSystems };

using SceneBuilder = std::function<void()>;

struct SceneInfo {
  std::string name;
  SceneBuilder build;
};

// Progress of an asynchronous scene load: rises over a few frames, then the scene is swapped in at
// the end of a frame.
class AsyncOperation {
 public:
  float progress = 0;
  bool isDone = false;
  int buildIndex = -1;
};

class Engine {
 public:
  static Engine& Get();
  // Destroys every object as a frame's end would (OnDisable, OnDestroy) and restores a new engine
  // (tests call it between cases).
  static void Reset();

  // Runs one frame: input, Start then Update, routines and delayed calls, animators, tweens,
  // deferred destruction, then a pending scene swap.
  void Step();
  void RunFrames(int64_t frames);

  // Systems and reset hooks are registered once per process and survive Reset(); a system keeps its
  // own state and clears it in its reset hook.
  static void AddSystem(FramePhase phase, std::function<void()> system);
  static void AddResetHook(std::function<void()> hook);

  // Scenes by build index.
  void SetBuildList(std::vector<SceneInfo> scenes);
  void LoadScene(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  int activeSceneIndex() const { return activeScene_; }
  std::string activeSceneName() const;

  // Root objects in draw order: the scene's, then those that survive loads.
  std::vector<GameObject*> roots() const;

  // Every live component in creation order (for systems that need a type, such as animators).
  template <class T>
  std::vector<T*> ComponentsOfType() const {
    std::vector<T*> out;
    for (auto* c : all_)
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }

  int64_t frameCount() const { return frame_; }

 private:
  friend class GameObject;
  friend class Component;
  Engine();
  ~Engine();

  void AddRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> TakeRoot(GameObject* object);
  void Register(Component* c);
  void Unregister(Component* c);
  // A component that now holds a routine or a delayed call joins the routine pass.
  void NoteRoutines(Component* c);
  // A component that has just woken joins the frame pass.
  void NoteAwake(Component* c);
  void MarkDestroy(GameObject* o);
  void MarkDestroy(Component* c);
  void FlushDestroys();
  void DestroyNow(GameObject* o);
  void StartAndUpdate();
  void AdvanceRoutines();
  void SwapScene(int index);
  bool AwakeSuspended() const { return suspendAwake_ > 0; }

  struct Delayed {
    Ref<GameObject> target;
    int64_t dueFrame;
  };

  std::vector<std::unique_ptr<GameObject>> sceneRoots_;
  std::vector<std::unique_ptr<GameObject>> keptRoots_;
  std::vector<Component*> all_;
  // The frame pass's and the routine pass's own lists, in creation order: components not started
  // yet or with an Update, and components holding routines or delayed calls.
  std::vector<Component*> frameList_;
  std::vector<Component*> routineOwners_;
  std::uint64_t nextSerial_ = 0;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<Delayed> delayedDestroys_;
  std::vector<SceneInfo> buildList_;
  int activeScene_ = -1;
  std::shared_ptr<AsyncOperation> loading_;
  int loadFrames_ = 0;
  int64_t frame_ = 0;
  int suspendAwake_ = 0;

  static Engine* instance_;
};

}  // namespace engine
