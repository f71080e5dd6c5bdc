// The event system: hit-test order, clicks, drags with the object under the pointer, drops,
// the hole mask, canvas groups and hover.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

// Small canvases of images and buttons receive pointer and key input, and the tests compare what
// was hit, clicked or written down. EventSystem queues input and the next engine step delivers it
// in order, so several events can be queued before one step, while Raycast answers at once from
// the current scene. Probe components append a line for each handler call to a journal owned by
// the test, which lets the order of calls be compared as one list. Each test starts from a reset
// engine with a fresh root canvas.
std::string NameOf(const Ref<GameObject>& o) { return o ? o->name : "(none)"; }

// Writes the drag events it receives into a journal and, like the game's head drag, stops
// catching the pointer while dragged so that the drop finds what lies below.
class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  explicit DragProbe(std::vector<std::string>* j) : journal(j) {}
  // Borrowed from the test, which keeps it as a local variable; it has to stay alive as long as
  // events can reach the probe.
  std::vector<std::string>* journal;
  void OnBeginDrag(PointerEventData&) override {
    journal->push_back("begin " + go().name);
    go().GetComponent<Image>()->raycastTarget = false;
  }
  void OnDrag(PointerEventData& e) override {
    // The pointer position is used directly as a local position, which fits only a parent standing
    // at the canvas origin.
    go().localPosition = {e.position.x, e.position.y, 0};
    // Consecutive drags are written as one entry, so the expected journals do not depend on the
    // number of moves.
    if (journal->empty() || journal->back() != "drag") journal->push_back("drag");
  }
  void OnEndDrag(PointerEventData& e) override {
    journal->push_back("end over " + NameOf(e.pointerCurrentRaycast.gameObject));
    // Undoes the change made at the start of the drag, so that the object catches the pointer
    // again and can be picked up once more.
    go().GetComponent<Image>()->raycastTarget = true;
  }
};

class DropProbe : public Component, public IDropHandler {
 public:
  explicit DropProbe(std::vector<std::string>* j) : journal(j) {}
  std::vector<std::string>* journal;
  // One entry names both the dragged object and the receiver, so a drop sent to the wrong object
  // or carrying the wrong source fails the comparison.
  void OnDrop(PointerEventData& e) override { journal->push_back("drop " + NameOf(e.pointerDrag) + " on " + go().name); }
};

// Has both hover handlers, so that the order of exits and enters between nested objects can be
// read from a shared journal.
class HoverProbe : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  explicit HoverProbe(std::vector<std::string>* j) : journal(j) {}
  std::vector<std::string>* journal;
  void OnPointerEnter(PointerEventData&) override { journal->push_back("enter " + go().name); }
  void OnPointerExit(PointerEventData&) override { journal->push_back("exit " + go().name); }
};

class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
  }

  // A 100 x 100 image at `pos`.
  static GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size = {100, 100}) {
    auto* o = GameObject::Create(name, parent);
    o->localPosition = {pos.x, pos.y, 0};
    o->sizeDelta = size;
    o->AddComponent<Image>();
    return o;
  }

  // The listener keeps the raw counter pointer, so the counter must live as long as the button can
  // be clicked.
  Button* ButtonAt(const std::string& name, Vec2 pos, int* clicks) {
    GameObject* o = Box(name, canvas, pos);
    auto* b = o->AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }

  // Press and release are both queued before the step, so a whole tap is handled within a single
  // frame.
  static void Tap(Vec2 p) {
    EventSystem::PointerDown(p);
    EventSystem::PointerUp(p);
    Engine::Get().Step();
  }

  GameObject* canvas = nullptr;
};

TEST_F(EventSystemTest, HitTestTakesTheTopmostActiveRaycastTarget) {
  // build fills an empty canvas, and top names the object that must be hit at (-30, 0).
  struct Case {
    const char* name;
    std::function<void(GameObject* canvas)> build;
    std::string top;
  };
  const std::vector<Case> cases = {
      {"later sibling on top",
       [](GameObject* c) {
         Box("A", c, {0, 0});
         Box("B", c, {10, 0});
       },
       "B"},
      {"child over parent", [](GameObject* c) { Box("Child", Box("Parent", c, {0, 0}, {300, 300}), {0, 0}); }, "Child"},
      {"inactive ignored",
       [](GameObject* c) {
         Box("A", c, {0, 0});
         Box("B", c, {0, 0})->SetActive(false);
       },
       "A"},
      {"inside an inactive parent ignored",
       [](GameObject* c) {
         Box("A", c, {0, 0});
         auto* hidden = GameObject::Create("Hidden", c);
         Box("B", hidden, {0, 0});
         hidden->SetActive(false);
       },
       "A"},
      {"not a raycast target ignored",
       [](GameObject* c) {
         Box("A", c, {0, 0});
         Box("B", c, {0, 0})->GetComponent<Image>()->raycastTarget = false;
       },
       "A"},
      {"disabled graphic ignored",
       [](GameObject* c) {
         Box("A", c, {0, 0});
         Box("B", c, {0, 0})->GetComponent<Image>()->enabled = false;
       },
       "A"},
      {"transparent image still catches",
       [](GameObject* c) {
         Box("A", c, {0, 0});
         // Alpha plays no part in the hit test, so an invisible image still blocks what lies below
         // it.
         Box("B", c, {0, 0})->GetComponent<Image>()->color.a = 0;
       },
       "B"},
      {"point outside the later box",
       [](GameObject* c) {
         Box("A", c, {0, 0});
         Box("B", c, {80, 0});
       },
       "A"},
      {"higher sorting order above later siblings",
       [](GameObject* c) {
         auto* figure = GameObject::Create("Figure", c);
         // The order set on the parent also lifts its child, so Bar beats the large Panel although
         // Panel comes later in the hierarchy.
         figure->AddComponent<SpriteRenderer>()->sortingOrder = 1;
         Box("Bar", figure, {0, 0});
         Box("Panel", c, {0, 0}, {720, 1280});
       },
       "Bar"},
      {"equal sorting order keeps hierarchy order",
       [](GameObject* c) {
         auto* figure = GameObject::Create("Figure", c);
         // An explicit 0 equals the order of everything else, so Panel wins again by coming later.
         figure->AddComponent<SpriteRenderer>()->sortingOrder = 0;
         Box("Bar", figure, {0, 0});
         Box("Panel", c, {0, 0}, {720, 1280});
       },
       "Panel"},
      {"canvas group that does not block",
       [](GameObject* c) {
         Box("A", c, {0, 0});
         Box("B", c, {0, 0})->AddComponent<CanvasGroup>()->blocksRaycasts = false;
       },
       "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's objects, and with them the fixture's canvas, which is why a new
    // root is made here.
    Engine::Reset();
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    c.build(root);
    // A box at 0 spans x from -50 to 50 and one at 10 from -40 to 60, so both contain -30. The box
    // at 80 starts at 30, so there the point misses it.
    GameObject* hit = EventSystem::Raycast({-30, 0});
    EXPECT_EQ(hit ? hit->name : "(none)", c.top);
  }
}

TEST_F(EventSystemTest, DrawListPutsHigherSortingOrdersOnTopWithTheirChildren) {
  auto* figure = GameObject::Create("Figure", canvas);
  figure->AddComponent<SpriteRenderer>()->sortingOrder = 1;
  Box("Bar", figure, {0, 0});
  Box("Panel", canvas, {0, 0});
  auto* window = GameObject::Create("Windows", canvas);
  auto* layer = window->AddComponent<Canvas>();
  // The nested canvas gets its own order, 5, in place of its parent's, which puts Toast last in
  // the list.
  layer->overrideSorting = true;
  layer->sortingOrder = 5;
  Box("Toast", window, {0, 0});
  std::vector<std::string> order;
  for (const Drawable& d : CollectDrawables()) order.push_back(d.object->name);
  // The list runs from bottom to top: order 0, then 1 with its child, then 5. Canvas and Windows
  // draw nothing themselves and are absent.
  EXPECT_EQ(order, (std::vector<std::string>{"Panel", "Figure", "Bar", "Toast"}));
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  int a = 0, b = 0;
  ButtonAt("A", {-200, 0}, &a);
  Button* buttonB = ButtonAt("B", {200, 0}, &b);

  Tap({-200, 0});
  EXPECT_EQ(a, 1);

  // The boxes span x from -250 to -150 and from 150 to 250, so the press lands on A and the
  // release on B.
  EventSystem::PointerDown({-200, 0});
  EventSystem::PointerUp({200, 0});
  Engine::Get().Step();
  EXPECT_EQ(a, 1) << "released elsewhere: no click";
  EXPECT_EQ(b, 0) << "pressed elsewhere: no click";

  buttonB->interactable = false;
  Tap({200, 0});
  EXPECT_EQ(b, 0);
  // Switched on again first, so that only the canvas group can be what stops the next tap.
  buttonB->interactable = true;
  buttonB->go().AddComponent<CanvasGroup>()->interactable = false;
  Tap({200, 0});
  EXPECT_EQ(b, 0) << "a canvas group switches interaction off";
}

TEST_F(EventSystemTest, ClickOnALabelReachesTheButtonAbove) {
  int clicks = 0;
  Button* button = ButtonAt("OkBtn", {0, 0}, &clicks);
  auto* label = GameObject::Create("Text", button->gameObject());
  label->sizeDelta = {80, 40};
  label->AddComponent<Text>()->text = "确定";
  // Confirms that the label, not the button, catches the pointer; otherwise the tap below would
  // not show that clicks climb to a parent.
  ASSERT_EQ(EventSystem::Raycast({0, 0}), label);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DropThenEndDragReportTheObjectUnderThePointer) {
  std::vector<std::string> journal;
  GameObject* head1 = Box("Head1", canvas, {-200, 0});
  head1->AddComponent<DragProbe>(&journal);
  GameObject* head2 = Box("Head2", canvas, {200, 0});
  head2->AddComponent<DropProbe>(&journal);
  // The dragged head is on top; it lets the pointer through once the drag begins.
  head1->SetAsLastSibling();

  EventSystem::PointerDown({-200, 0});
  Engine::Get().Step();
  // One step per move spreads the drag over several frames. The head follows the pointer, so by
  // the end it lies over Head2 and would hide it if it still caught the pointer.
  for (float x : {-150.0f, -50.0f, 50.0f, 150.0f, 200.0f}) {
    EventSystem::PointerMove({x, 0});
    Engine::Get().Step();
  }
  EventSystem::PointerUp({200, 0});
  Engine::Get().Step();

  // The drop is delivered before the end of the drag, and both name Head2. The five moves collapse
  // into one entry.
  EXPECT_EQ(journal, (std::vector<std::string>{"begin Head1", "drag", "drop Head1 on Head2", "end over Head2"}));
  EXPECT_FLOAT_EQ(head1->localPosition.x, 200);
}

TEST_F(EventSystemTest, EndDragOverNothingReportsNoObject) {
  std::vector<std::string> journal;
  Box("Head1", canvas, {-200, 0})->AddComponent<DragProbe>(&journal);
  EventSystem::PointerDown({-200, 0});
  // A single move is enough both to begin the drag and to deliver the first drag event, as the
  // journal shows.
  EventSystem::PointerMove({0, 300});
  EventSystem::PointerUp({0, 300});
  Engine::Get().Step();
  // There is no drop entry, since nothing lies under the pointer, yet the drag still gets its end
  // event.
  EXPECT_EQ(journal, (std::vector<std::string>{"begin Head1", "drag", "end over (none)"}));
}

TEST_F(EventSystemTest, MovesBelowTheThresholdStayATap) {
  std::vector<std::string> journal;
  int clicks = 0;
  Button* b = ButtonAt("Tile", {0, 0}, &clicks);
  b->go().AddComponent<DragProbe>(&journal);
  EventSystem::PointerDown({0, 0});
  // Measured from the threshold itself, so the test follows a changed setting. The release must
  // also stay within 50 units of the centre, or it would miss the button.
  EventSystem::PointerMove({EventSystem::dragThreshold - 1, 0});
  EventSystem::PointerUp({EventSystem::dragThreshold - 1, 0});
  Engine::Get().Step();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DraggingFromAButtonHandsThePressToTheDragHandlerAbove) {
  std::vector<std::string> journal;
  GameObject* list = Box("List", canvas, {0, 0}, {600, 600});
  list->AddComponent<DragProbe>(&journal);
  int clicks = 0;
  auto* tile = Box("Tile", list, {0, 0});
  tile->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
  EventSystem::PointerDown({0, 0});
  EventSystem::PointerMove({0, 40});
  // Returning to the start puts the tile back under the pointer, so the release lands on the
  // object that was pressed. Only the drag begun in between can explain the missing click.
  EventSystem::PointerMove({0, 0});
  EventSystem::PointerUp({0, 0});
  Engine::Get().Step();
  EXPECT_EQ(clicks, 0) << "a drag cancels the button's press";
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "begin List");
}

TEST_F(EventSystemTest, HoleMaskLetsThePointerThroughOnlyInsideItsHole) {
  int target = 0, other = 0;
  Button* targetBtn = ButtonAt("Target", {0, 0}, &target);
  ButtonAt("Other", {200, 0}, &other);
  auto* maskObj = GameObject::Create("Mask", canvas);
  // The mask covers the full 720 x 1280 area and is created last, so it lies above both buttons.
  maskObj->sizeDelta = {720, 1280};
  auto* mask = maskObj->AddComponent<HoleMask>();
  mask->holeCenter = {0, 0};
  // Half sizes of 50 give a hole from -50 to 50 on both axes, the same area as Target's box.
  // Other, at x = 200, lies outside it.
  mask->holeHalfSize = {50, 50};

  Tap({0, 0});
  Tap({200, 0});
  EXPECT_EQ(target, 1);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(EventSystem::Raycast({200, 0}), maskObj);

  // While the drawn hole still covers the screen, only the target lets touches through.
  mask->holeHalfSize = {360, 640};
  // With a target set, the hole alone no longer decides: the tap at x = 200 lies within it but is
  // still stopped, as it is not on the target.
  mask->passThroughTarget = targetBtn->gameObject();
  Tap({200, 0});
  Tap({0, 0});
  EXPECT_EQ(other, 0);
  EXPECT_EQ(target, 2);

  mask->passThroughTarget = nullptr;
  // The tap goes to the exact centre of the empty hole, the one point that a comparison including
  // the edges could still let through.
  mask->holeHalfSize = {0, 0};
  Tap({0, 0});
  EXPECT_EQ(target, 2) << "a hole without area lets nothing through";
}

TEST_F(EventSystemTest, HoleMaskDimCoversItsRectExceptTheHole) {
  auto* maskObj = GameObject::Create("Mask", canvas);
  maskObj->sizeDelta = {720, 1280};
  auto* mask = maskObj->AddComponent<HoleMask>();
  mask->holeCenter = {100, -200};
  mask->holeHalfSize = {60, 40};
  float area = 0;
  for (const Rect& r : mask->DimRects()) {
    area += r.width * r.height;
    EXPECT_FALSE(r.Contains({100, -200}));
  }
  // The pieces must add up to the mask minus the hole, 921600 - 9600 = 912000. The hole lies
  // wholly inside the mask, so none of it is cut off.
  EXPECT_FLOAT_EQ(area, 720 * 1280 - 120 * 80);
}

TEST_F(EventSystemTest, HoverSendsExitsThenEntersUpToTheCommonParent) {
  std::vector<std::string> journal;
  GameObject* panel = Box("Panel", canvas, {0, 0}, {600, 300});
  panel->AddComponent<HoverProbe>(&journal);
  Box("Left", panel, {-200, 0})->AddComponent<HoverProbe>(&journal);
  Box("Right", panel, {200, 0})->AddComponent<HoverProbe>(&journal);
  EventSystem::PointerMove({-200, 0});
  EventSystem::PointerMove({200, 0});
  EventSystem::PointerMove({0, 500});
  Engine::Get().Step();
  // Enters run from the child up to the parent. Going from Left to Right, Panel gets neither call
  // because it contains both; it is left only when the pointer moves outside its 600 x 300 area.
  EXPECT_EQ(journal, (std::vector<std::string>{"enter Left", "enter Panel", "exit Left", "enter Right", "exit Right",
                                               "exit Panel"}));
}

TEST_F(EventSystemTest, EnterSubmitsTheSelectedButton) {
  int clicks = 0;
  ButtonAt("A", {0, 0}, &clicks);
  // The tap also selects the button, and that selection is what the key press below acts on.
  Tap({0, 0});
  ASSERT_EQ(clicks, 1);
  EventSystem::Enter();
  Engine::Get().Step();
  EXPECT_EQ(clicks, 2);
  Tap({300, 500});  // pressing nothing clears the selection
  EventSystem::Enter();
  Engine::Get().Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ResetForgetsAPressInProgress) {
  int clicks = 0;
  ButtonAt("A", {0, 0}, &clicks);
  EventSystem::PointerDown({0, 0});
  // Delivers the press without a release, so the reset finds a button held down.
  Engine::Get().Step();
  ASSERT_TRUE(EventSystem::isPointerPressed());
  Engine::Reset();
  EXPECT_FALSE(EventSystem::isPointerPressed());
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
  // Input still queued must go as well, or it would be delivered to the next scene.
  EXPECT_EQ(EventSystem::queuedInput(), 0u);
}

}  // namespace
}  // namespace engine::ui
