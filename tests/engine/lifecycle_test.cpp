// Object lifecycle, deferred destruction, lookups, routines and scene loading of the engine core.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"

namespace engine {
namespace {

// Checks the order in which the engine core wakes, starts, updates and destroys components, and
// when routines, delayed calls, deferred destruction and scene loads take effect. Most of the
// engine tests add small recording components, step the engine by frames of 0.02 s and compare
// what was recorded. This pointer is the shared link: the fixture aims it at its own list of
// calls, and the components append to that list in the order the engine reaches them. The random
// number tests at the end use neither the fixture nor the journal.
std::vector<std::string>* journal = nullptr;

// Writes every lifecycle call it receives into the journal as "<label>.<call>".
class Probe : public Component {
 public:
  explicit Probe(std::string l) : label(std::move(l)) {}
  std::string label;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* call) {
    // The journal is null outside a running test, for instance while TearDown resets the engine,
    // and calls made then are dropped.
    if (journal) journal->push_back(label + "." + call);
  }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs before the journal is set, so that nothing the reset destroys can write into this
    // test's list.
    Engine::Reset();
    journal = &calls;
  }
  void TearDown() override {
    // Cleared before the reset, because the reset calls OnDisable and OnDestroy on the objects
    // that are left.
    journal = nullptr;
    Engine::Reset();
  }
  std::vector<std::string> calls;
};

TEST_F(EngineTest, SceneLoadWakesEveryObjectBeforeAnyStart) {
  Engine::Get().SetBuildList({{"first", [] {
                                 GameObject::Create("A")->AddComponent<Probe>("a");
                                 GameObject::Create("B")->AddComponent<Probe>("b");
                               }}});
  // Builds the scene within the call: the wake calls are in the journal before any frame has run.
  Engine::Get().LoadScene(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  calls.clear();
  Engine::Get().Step();
  // Within one frame all pending starts come before the first update, so a's Update can rely on b
  // having started.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

// Start only; the frame loop skips it once it has started.
class StartOnly : public Component {
 public:
  void Start() override { journal->push_back("plain.Start"); }
};

// Update inherited from its base: still updated every frame.
class InheritedUpdate : public Probe {
 public:
  InheritedUpdate() : Probe("inherited") {}
};

TEST_F(EngineTest, ComponentsWithoutUpdateStillStartAndInheritedUpdatesRun) {
  GameObject* o = GameObject::Create("O");
  o->AddComponent<StartOnly>();
  o->AddComponent<InheritedUpdate>();
  // Drops the Awake and OnEnable that InheritedUpdate noted when it was added to an active object.
  calls.clear();
  Engine::Get().RunFrames(2);
  // Frame 1 gives both starts and one update, frame 2 only the update. The override sits in Probe,
  // so a check of the most derived class alone would miss it.
  EXPECT_EQ(calls, (std::vector<std::string>{"plain.Start", "inherited.Start", "inherited.Update", "inherited.Update"}));
}

TEST_F(EngineTest, InstantiateWakesAtOnceAndStartsBeforeFirstUpdate) {
  Template tmpl{"Window", [](GameObject& root) {
                  root.AddComponent<Probe>("w");
                  GameObject::Create("Label", &root);
                }};
  GameObject* copy = GameObject::Instantiate(tmpl);
  EXPECT_EQ(copy->name, "Window(Clone)");
  EXPECT_NE(copy->FindChild("Label"), nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"w.Awake", "w.OnEnable"}));
  // A factory sets fields here, between Instantiate and Start.
  copy->GetComponent<Probe>()->label = "set";
  Engine::Get().Step();
  EXPECT_EQ(calls.back(), "set.Update");
  // The new label shows up in Start already, so values set right after Instantiate are in place
  // when Start reads them.
  EXPECT_EQ(calls[calls.size() - 2], "set.Start");
}

TEST_F(EngineTest, ActivationIsSynchronousAndInactiveObjectsGetNoUpdate) {
  GameObject* panel = GameObject::Create("Panel");
  panel->SetActive(false);
  // Added while the panel is off, so even Awake waits until the panel is first shown.
  panel->AddComponent<Probe>("p");
  Engine::Get().RunFrames(3);
  EXPECT_TRUE(calls.empty()) << "a hidden panel neither wakes nor updates";
  panel->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  panel->SetActive(false);
  EXPECT_EQ(calls.back(), "p.OnDisable");
  calls.clear();
  Engine::Get().Step();
  EXPECT_TRUE(calls.empty());
  // The second activation gives OnEnable alone; work that must happen on every showing belongs
  // there and not in Awake.
  panel->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.OnEnable"})) << "Awake runs only once";
}

// Shows a hidden panel when it starts.
class Opener : public Component {
 public:
  Ref<GameObject> panel;
  void Start() override {
    if (journal) journal->push_back("opener.Start");
    panel->SetActive(true);
  }
};

TEST_F(EngineTest, APanelShownByAStartStartsOnTheNextFrame) {
  GameObject* opener = GameObject::Create("Opener");
  GameObject* panel = GameObject::Create("Panel");
  panel->SetActive(false);
  panel->AddComponent<Probe>("p");
  // The field is filled after the component has woken but before its Start, which is the first to
  // use it.
  opener->AddComponent<Opener>()->panel = panel;
  Engine::Get().Step();
  // The panel wakes inside the SetActive call, but its Start is not added to the starts of the
  // running frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"opener.Start", "p.Awake", "p.OnEnable"}));
  calls.clear();
  Engine::Get().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Start", "p.Update"}));
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReportIt) {
  GameObject* victim = GameObject::Create("Victim");
  auto* probe = victim->AddComponent<Probe>("v");
  GameObject* child = GameObject::Create("Child", victim);
  // After the frame the raw pointers dangle, so the test asks the refs, which turn false for the
  // object, its component and its child alike.
  Ref<GameObject> ref(victim);
  Ref<Probe> probeRef(probe);
  Ref<GameObject> childRef(child);
  GameObject::Destroy(victim);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  EXPECT_EQ(GameObject::Find("Victim"), victim);
  Engine::Get().Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probeRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(GameObject::Find("Victim"), nullptr);
  EXPECT_EQ(calls.back(), "v.OnDestroy");
}

TEST_F(EngineTest, ResetLetsEveryObjectGoThroughItsDestroyHandlers) {
  GameObject::Create("Kept")->AddComponent<Probe>("k");
  GameObject::DontDestroyOnLoad(GameObject::Find("Kept"));
  GameObject::Create("Plain")->AddComponent<Probe>("p");
  calls.clear();
  Engine::Reset();
  // Sorted because the order in which the reset reaches the objects is not part of the check. The
  // object marked to survive scene loads is destroyed here as well.
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ(calls, (std::vector<std::string>{"k.OnDestroy", "k.OnDisable", "p.OnDestroy", "p.OnDisable"}));
}

TEST_F(EngineTest, DestroyingEveryChildInALoopSeesAllOfThem) {
  GameObject* list = GameObject::Create("List");
  for (int i = 0; i < 20; ++i) GameObject::Create("Tile", list);
  // Works because children stay in the list until the frame ends. If Destroy removed them at once,
  // the index would skip every other child and stop at i = 10 with 10 tiles left.
  for (int i = 0; i < list->childCount(); ++i) GameObject::Destroy(list->GetChild(i));
  EXPECT_EQ(list->childCount(), 20);
  Engine::Get().Step();
  EXPECT_EQ(list->childCount(), 0);
}

TEST_F(EngineTest, DelayedDestroyWaitsItsTime) {
  Ref<GameObject> ref(GameObject::Create("Toast"));
  GameObject::Destroy(ref.get(), 2.0f);
  // 2 s are 100 frames of 0.02 s, so the object is still there after 99 and gone after the next
  // one.
  Engine::Get().RunFrames(99);
  EXPECT_TRUE(ref);
  Engine::Get().Step();
  EXPECT_FALSE(ref);
}

TEST_F(EngineTest, FindSkipsInactiveButChildLookupDoesNot) {
  GameObject* root = GameObject::Create("BGMain");
  GameObject* hidden = GameObject::Create("Hidden", root);
  GameObject::Create("Inner", hidden);
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  // Inner is switched on itself; it is its parent being off that hides it from Find.
  EXPECT_EQ(GameObject::Find("Inner"), nullptr);
  EXPECT_NE(root->FindChild("Hidden/Inner"), nullptr);
  EXPECT_EQ(GameObject::Find("BGMain"), root);
  hidden->SetActive(true);
  EXPECT_EQ(GameObject::Find("BGMain/Hidden/Inner"), root->FindChild("Hidden/Inner"));
}

TEST_F(EngineTest, TagsFindOnlyActiveObjects) {
  for (int i = 0; i < 3; ++i) GameObject::Create("Fighter")->tag = "Finish";
  GameObject* off = GameObject::Create("Off");
  off->tag = "Finish";
  off->SetActive(false);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Finish").size(), 3u);
}

TEST_F(EngineTest, ReparentingKeepsWorldPositionAndScale) {
  GameObject* bg = GameObject::Create("BGMain");
  bg->localPosition = {100, 50, 0};
  bg->localScale = {2, 2, 1};
  GameObject* win = GameObject::Create("Win");
  win->localPosition = {100, 50, 0};
  // The world place is kept by recomputing the local values: (100 - 100) / 2 = 0 for x, (50 - 50)
  // / 2 = 0 for y, and 1 / 2 = 0.5 for the scale.
  win->SetParent(bg);
  EXPECT_EQ(win->localPosition, (Vec3{0, 0, 0}));
  EXPECT_EQ(win->position(), (Vec3{100, 50, 0}));
  EXPECT_EQ(win->localScale.x, 0.5f);
}

class Blinker : public Component {
 public:
  std::vector<int64_t> resumed;
  // Notes the frame number at each stage, so the list shows in which frame each wait ended.
  Routine Run() {
    resumed.push_back(Time::frameCount());
    co_await NextFrame();
    resumed.push_back(Time::frameCount());
    co_await WaitSeconds(2.0f);
    resumed.push_back(Time::frameCount());
    co_await WaitUntil([this] { return flag; });
    resumed.push_back(Time::frameCount());
  }
  bool flag = false;
};

TEST_F(EngineTest, RoutinesResumeInGameTimeOnLaterFrames) {
  auto* b = GameObject::Create("B")->AddComponent<Blinker>();
  Engine::Get().Step();  // frame 1
  // The routine runs up to its first wait inside this call, which is why frame 1 is noted without
  // another step.
  b->StartCoroutine(b->Run());
  EXPECT_EQ(b->resumed, (std::vector<int64_t>{1}));
  Engine::Get().Step();
  EXPECT_EQ(b->resumed, (std::vector<int64_t>{1, 2}));
  Engine::Get().RunFrames(99);
  EXPECT_EQ(b->resumed.size(), 2u);
  Engine::Get().Step();  // 100 frames of 0.02 s after frame 2
  EXPECT_EQ(b->resumed, (std::vector<int64_t>{1, 2, 102}));
  // Frames 103 to 107 pass with the condition false; the flag set after them is seen in frame 108,
  // and the routine then ends.
  Engine::Get().RunFrames(5);
  b->flag = true;
  Engine::Get().Step();
  EXPECT_EQ(b->resumed.back(), 108);
  EXPECT_EQ(b->RunningCoroutines(), 0u);
}

// Notes its label in the journal each time its routine resumes.
class Ticker : public Component {
 public:
  explicit Ticker(std::string l) : label(std::move(l)) {}
  std::string label;
  Routine Run() {
    for (;;) {
      // Waits before the first note, so starting the routine writes nothing by itself.
      co_await NextFrame();
      if (journal) journal->push_back(label);
    }
  }
};

TEST_F(EngineTest, RoutinesAndDelayedCallsRunInTheOrderTheirComponentsWereMade) {
  auto* a = GameObject::Create("A")->AddComponent<Ticker>("a");
  auto* b = GameObject::Create("B")->AddComponent<Ticker>("b");
  auto* c = GameObject::Create("C")->AddComponent<Ticker>("c");
  Engine::Get().Step();
  calls.clear();
  // Started the other way round, and a delayed call on the first made.
  c->StartCoroutine(c->Run());
  b->StartCoroutine(b->Run());
  // A delay of 0.02 s is one frame, so the call falls due in the same step in which b and c
  // resume.
  a->Invoke([] { journal->push_back("a.call"); }, 0.02f);
  Engine::Get().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.call", "b", "c"}));
  calls.clear();
  b->StopAllCoroutines();
  a->StartCoroutine(a->Run());
  Engine::Get().Step();
  // c's routine was started earlier than a's, yet a comes first: the age of the component decides,
  // not the start of the routine.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(EngineTest, DeactivationStopsRoutinesButDelayedCallsRun) {
  GameObject* o = GameObject::Create("O");
  auto* b = o->AddComponent<Blinker>();
  int invoked = 0;
  b->StartCoroutine(b->Run());
  b->Invoke([&] { ++invoked; }, 0.5f);
  o->SetActive(false);
  EXPECT_EQ(b->RunningCoroutines(), 0u);
  // 0.5 s are 25 frames; the call comes due although its object is still switched off.
  Engine::Get().RunFrames(25);
  EXPECT_EQ(invoked, 1);
}

TEST_F(EngineTest, RoutineStopsWhenItsComponentIsDestroyed) {
  GameObject* o = GameObject::Create("O");
  auto* b = o->AddComponent<Blinker>();
  b->StartCoroutine(b->Run());
  GameObject::Destroy(o);
  // 200 frames outlast the routine's wait of 2 s, or 100 frames, so a routine left behind would
  // have resumed by then.
  Engine::Get().RunFrames(200);  // would touch freed memory under the sanitizers if it ran on
  SUCCEED();
}

TEST_F(EngineTest, AsyncLoadReportsProgressAndKeepsSurvivors) {
  Engine::Get().SetBuildList({{"title", [] { GameObject::Create("TitleOnly"); }},
                              {"main", [] { GameObject::Create("MainOnly"); }}});
  Engine::Get().LoadScene(0);
  GameObject* net = GameObject::Create("Network");
  GameObject::DontDestroyOnLoad(net);
  auto op = Engine::Get().LoadSceneAsync(1);
  std::vector<float> progress;
  // The load moves forward only with the frames, so the loop has to step the engine itself.
  while (!op->isDone) {
    Engine::Get().Step();
    progress.push_back(op->progress);
  }
  // At least two frames are needed for the first value to be an unfinished one and the last a
  // finished one.
  ASSERT_GE(progress.size(), 2u);
  EXPECT_LT(progress.front(), 1.0f);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(GameObject::Find("TitleOnly"), nullptr);
  EXPECT_NE(GameObject::Find("MainOnly"), nullptr);
  EXPECT_EQ(GameObject::Find("Network"), net);
  EXPECT_EQ(Engine::Get().activeSceneName(), "main");
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHoldTheirEnds) {
  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 1000));
  Random::InitState(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);

  bool sawMin = false, sawMaxMinusOne = false;
  // Only the values 3 to 6 can come up, so 10000 draws make a miss of either end practically
  // impossible. Integer ranges leave out their upper end, while float ranges may return it.
  for (int i = 0; i < 10000; ++i) {
    int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    sawMin |= v == 3;
    sawMaxMinusOne |= v == 6;
    float f = Random::Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
  EXPECT_TRUE(sawMin && sawMaxMinusOne);
  // An empty integer range returns its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(RandomTest, GuidsDoNotShiftTheGameSequence) {
  Random::InitState(7);
  int a = Random::Range(0, 1 << 30);
  Random::InitState(7);
  // Drawn between the seeding and the next number: if the guid used the same generator, the number
  // would differ from a.
  std::string g = Guid::NewGuid();
  EXPECT_EQ(g.size(), 36u);
  EXPECT_EQ(Random::Range(0, 1 << 30), a);
}

}  // namespace
}  // namespace engine
