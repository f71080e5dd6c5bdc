// The event system: input queue, hit test, and the pointer, drag, selection and key dispatch.
#include "engine/ui/event_system.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"

namespace engine::ui {
namespace {

struct QueuedInput {
  enum class Kind { Down, Move, Up, Scroll, Text, Key } kind;
  Vec2 position{};
  Vec2 delta{};
  std::string text{};
  Key key = Key::Enter;
};

struct State {
  std::vector<QueuedInput> queue;
  PointerEventData pointer;
  bool hasPosition = false;
  bool pressed = false;
  Ref<GameObject> selected;
  Ref<GameObject> lastPress;  // for counting double clicks
};

State& S() {
  static State state;
  return state;
}

// Two clicks on the same object within this time count as a double click.
constexpr float kDoubleClickSeconds = 0.3f;

void Queue(QueuedInput input) {
  InstallUiSystems();
  S().queue.push_back(std::move(input));
}

// Hit filters on the object and above it; a canvas group with ignoreParentGroups hides the groups
// further up, and a sorting canvas ends the walk, as in the usual toolkit.
bool PassesFilters(GameObject* object, Vec2 p) {
  bool groupsIgnored = false;
  for (GameObject* o = object; o; o = o->parent()) {
    bool stop = false;
    for (Component* c : o->components()) {
      if (!c->enabled) continue;
      if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->overrideSorting) stop = true;
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
      if (!filter) continue;
      auto* group = dynamic_cast<CanvasGroup*>(c);
      if (group && groupsIgnored) continue;
      if (!filter->IsRaycastLocationValid(p)) return false;
      if (group && group->ignoreParentGroups) groupsIgnored = true;
    }
    if (stop) break;
  }
  return true;
}

GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

// Pointer exit for the objects left, enter for the objects reached, up to their common parent.
void HandleEnterExit(GameObject* target) {
  PointerEventData& e = S().pointer;
  if (!target || !e.pointerEnter) {
    // Leaving everything: exits from the innermost object outwards, then any left over.
    auto hovered = std::move(e.hovered);
    e.hovered.clear();
    for (GameObject* o = e.pointerEnter.get(); o; o = o->parent()) {
      auto it = std::find(hovered.begin(), hovered.end(), Ref<GameObject>(o));
      if (it == hovered.end()) continue;
      hovered.erase(it);
      EventSystem::Execute(o, e, &IPointerExitHandler::OnPointerExit);
    }
    for (auto& h : hovered) EventSystem::Execute(h.get(), e, &IPointerExitHandler::OnPointerExit);
    if (!target) {
      e.pointerEnter = nullptr;
      return;
    }
  }
  GameObject* old = e.pointerEnter.get();
  if (old == target) return;
  GameObject* common = FindCommonRoot(old, target);
  for (GameObject* o = old; o && o != common; o = o->parent()) {
    EventSystem::Execute(o, e, &IPointerExitHandler::OnPointerExit);
    std::erase_if(e.hovered, [o](const Ref<GameObject>& h) { return !h || h == o; });
  }
  e.pointerEnter = target;
  for (GameObject* o = target; o && o != common; o = o->parent()) {
    EventSystem::Execute(o, e, &IPointerEnterHandler::OnPointerEnter);
    e.hovered.emplace_back(o);
  }
}

// Moves the pointer to `p` and hit-tests there; the tree may have changed since the last event.
void UpdatePointer(Vec2 p) {
  State& s = S();
  PointerEventData& e = s.pointer;
  e.delta = s.hasPosition ? p - e.position : Vec2{};
  e.position = p;
  s.hasPosition = true;
  e.pointerCurrentRaycast = {Ref<GameObject>(EventSystem::Raycast(p)), 0};
  HandleEnterExit(e.pointerCurrentRaycast.gameObject.get());
}

void ProcessDrag() {
  PointerEventData& e = S().pointer;
  GameObject* drag = e.pointerDrag.get();
  if (!e.IsPointerMoving() || !drag) return;
  if (!e.dragging) {
    Vec2 d = e.position - e.pressPosition;
    float threshold = EventSystem::dragThreshold;
    if (!e.useDragThreshold || d.x * d.x + d.y * d.y >= threshold * threshold) {
      EventSystem::Execute(drag, e, &IBeginDragHandler::OnBeginDrag);
      e.dragging = true;
    }
  }
  if (!e.dragging) return;
  // A drag cancels the press of another object: it gets its pointer up and no click.
  if (e.pointerPress.get() != e.pointerDrag.get()) {
    EventSystem::Execute(e.pointerPress.get(), e, &IPointerUpHandler::OnPointerUp);
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
  }
  EventSystem::Execute(e.pointerDrag.get(), e, &IDragHandler::OnDrag);
}

void HandleMove(Vec2 p) {
  UpdatePointer(p);
  if (S().pressed) ProcessDrag();
}

void HandleDown(Vec2 p) {
  State& s = S();
  if (s.pressed) return;  // one pointer: a second press before the release is ignored
  UpdatePointer(p);
  PointerEventData& e = s.pointer;
  e.eligibleForClick = true;
  e.delta = {};
  e.dragging = false;
  e.useDragThreshold = true;
  e.pressPosition = e.position;
  e.pointerPressRaycast = e.pointerCurrentRaycast;
  GameObject* over = e.pointerCurrentRaycast.gameObject.get();

  // Pressing something that cannot be selected clears the selection (and ends an edit).
  if (EventSystem::GetEventHandler<ISelectHandler>(over) != EventSystem::currentSelectedGameObject())
    EventSystem::SetSelectedGameObject(nullptr);

  GameObject* pressed = EventSystem::ExecuteHierarchy(over, e, &IPointerDownHandler::OnPointerDown);
  if (!pressed) pressed = EventSystem::GetEventHandler<IPointerClickHandler>(over);
  float now = Time::time();
  if (pressed && s.lastPress.get() == pressed && now - e.clickTime < kDoubleClickSeconds) ++e.clickCount;
  else e.clickCount = 1;
  e.clickTime = now;
  s.lastPress = pressed;
  e.pointerPress = pressed;
  e.rawPointerPress = over;
  e.pointerDrag = EventSystem::GetEventHandler<IDragHandler>(over);
  if (GameObject* drag = e.pointerDrag.get())
    EventSystem::Execute(drag, e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  s.pressed = true;
}

void HandleUp(Vec2 p) {
  State& s = S();
  if (!s.pressed) {
    HandleMove(p);
    return;
  }
  HandleMove(p);  // a move in the same event may still start the drag
  PointerEventData& e = s.pointer;
  GameObject* over = e.pointerCurrentRaycast.gameObject.get();
  EventSystem::Execute(e.pointerPress.get(), e, &IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = EventSystem::GetEventHandler<IPointerClickHandler>(over);
  GameObject* press = e.pointerPress.get();
  // As in the usual toolkit, a drag whose source also took the press still clicks when released on
  // that same object.
  if (press && press == clickHandler && e.eligibleForClick)
    EventSystem::Execute(press, e, &IPointerClickHandler::OnPointerClick);
  else if (e.pointerDrag && e.dragging)
    EventSystem::ExecuteHierarchy(over, e, &IDropHandler::OnDrop);
  e.eligibleForClick = false;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  if (e.pointerDrag && e.dragging) EventSystem::Execute(e.pointerDrag.get(), e, &IEndDragHandler::OnEndDrag);
  e.dragging = false;
  e.pointerDrag = nullptr;
  s.pressed = false;
}

void HandleScroll(Vec2 p, Vec2 delta) {
  HandleMove(p);
  PointerEventData& e = S().pointer;
  e.scrollDelta = delta;
  EventSystem::ExecuteHierarchy(e.pointerCurrentRaycast.gameObject.get(), e, &IScrollHandler::OnScroll);
  e.scrollDelta = {};
}

InputField* FocusedField() {
  GameObject* selected = S().selected.get();
  if (!selected) return nullptr;
  auto* field = selected->GetComponent<InputField>();
  return field && field->isFocused() && field->isActiveAndEnabled() ? field : nullptr;
}

void HandleText(const std::string& text) {
  if (InputField* field = FocusedField()) field->ProcessTextInput(text);
}

void HandleKey(Key key) {
  if (InputField* field = FocusedField()) {
    field->ProcessKey(key);
    return;
  }
  GameObject* selected = S().selected.get();
  if (!selected) return;
  BaseEventData data;
  switch (key) {
    case Key::Enter: EventSystem::Execute(selected, data, &ISubmitHandler::OnSubmit); break;
    case Key::Escape: EventSystem::Execute(selected, data, &ICancelHandler::OnCancel); break;
    case Key::Backspace: break;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down: {
      AxisEventData axis;
      axis.moveDir = key == Key::Left ? MoveDirection::Left
                     : key == Key::Right ? MoveDirection::Right
                     : key == Key::Up    ? MoveDirection::Up
                                         : MoveDirection::Down;
      EventSystem::Execute(selected, axis, &IMoveHandler::OnMove);
      break;
    }
  }
}

// The systems exist from program start, so no frame loop is ever running while they are added.
[[maybe_unused]] const bool kInstalledAtStart = (InstallUiSystems(), true);

}  // namespace

void InstallUiSystems() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::AddSystem(FramePhase::Input, [] { EventSystem::Process(); });
  // Grids first: a scroll view's content may have just been resized by its grid.
  Engine::AddSystem(FramePhase::LateSystems, [] {
    LayoutAllGrids();
    UpdateAllScrollRects();
  });
  Engine::AddResetHook([] { S() = State{}; });
}

void EventSystem::PointerDown(Vec2 p) { Queue({.kind = QueuedInput::Kind::Down, .position = p}); }
void EventSystem::PointerMove(Vec2 p) { Queue({.kind = QueuedInput::Kind::Move, .position = p}); }
void EventSystem::PointerUp(Vec2 p) { Queue({.kind = QueuedInput::Kind::Up, .position = p}); }
void EventSystem::Scroll(Vec2 p, Vec2 delta) { Queue({.kind = QueuedInput::Kind::Scroll, .position = p, .delta = delta}); }
void EventSystem::TextInput(std::string utf8) { Queue({.kind = QueuedInput::Kind::Text, .text = std::move(utf8)}); }
void EventSystem::KeyPress(Key key) { Queue({.kind = QueuedInput::Kind::Key, .key = key}); }
size_t EventSystem::queuedInput() { return S().queue.size(); }

void EventSystem::Process() {
  State& s = S();
  if (!s.queue.empty()) {
    // Hits are tested on an up-to-date layout, also for objects made since the last frame.
    LayoutAllGrids();
    UpdateAllScrollRects();
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (const QueuedInput& in : queue) {
      switch (in.kind) {
        case QueuedInput::Kind::Down: HandleDown(in.position); break;
        case QueuedInput::Kind::Move: HandleMove(in.position); break;
        case QueuedInput::Kind::Up: HandleUp(in.position); break;
        case QueuedInput::Kind::Scroll: HandleScroll(in.position, in.delta); break;
        case QueuedInput::Kind::Text: HandleText(in.text); break;
        case QueuedInput::Kind::Key: HandleKey(in.key); break;
      }
    }
  }
  if (GameObject* selected = s.selected.get()) {
    BaseEventData data;
    Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
  }
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 p) {
  std::vector<GameObject*> hits;
  auto drawables = CollectDrawables();
  for (auto it = drawables.rbegin(); it != drawables.rend(); ++it) {
    Graphic* g = it->graphic;
    if (!g || !g->raycastTarget) continue;
    if (it->rect.width <= 0 || it->rect.height <= 0 || !it->rect.Contains(p)) continue;
    if (it->clipped && (it->clip.width <= 0 || it->clip.height <= 0 || !it->clip.Contains(p))) continue;
    if (!PassesFilters(it->object, p)) continue;
    if (std::find(hits.begin(), hits.end(), it->object) == hits.end()) hits.push_back(it->object);
  }
  return hits;
}

GameObject* EventSystem::Raycast(Vec2 p) {
  auto hits = RaycastAll(p);
  return hits.empty() ? nullptr : hits.front();
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
  State& s = S();
  GameObject* old = s.selected.get();
  if (old == object) return;
  BaseEventData data;
  // The old selection hears of it first; its handler may select something else meanwhile.
  s.selected = nullptr;
  Execute(old, data, &IDeselectHandler::OnDeselect);
  s.selected = object;
  Execute(object, data, &ISelectHandler::OnSelect);
}

bool EventSystem::IsPointerOverGameObject() { return static_cast<bool>(S().pointer.pointerEnter); }
bool EventSystem::isPointerPressed() { return S().pressed; }
const PointerEventData& EventSystem::pointer() { return S().pointer; }

}  // namespace engine::ui
