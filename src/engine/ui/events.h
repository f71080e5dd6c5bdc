// UI events: the listener list widgets expose (onClick, onValueChanged, ...), the pointer event
// data, and the handler interfaces that components implement to receive pointer, drag, drop,
// selection and key events from the event system.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine::ui {

using ListenerId = uint64_t;

// A list of callables invoked in order. Listeners bound by a screen's builder are persistent (the
// scene's bindings): RemoveAllListeners leaves them, as it leaves a scene's bindings in the usual
// toolkit, and they run before the others. Listeners added or removed while the event runs take
// effect from the next Invoke.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId AddListener(Listener fn) { return Add(runtime_, std::move(fn)); }
  ListenerId AddPersistentListener(Listener fn) { return Add(persistent_, std::move(fn)); }
  void RemoveListener(ListenerId id) {
    std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; });
    std::erase_if(persistent_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { runtime_.clear(); }
  size_t listenerCount() const { return runtime_.size() + persistent_.size(); }

  void Invoke(Args... args) const {
    std::vector<Entry> calls = persistent_;
    calls.insert(calls.end(), runtime_.begin(), runtime_.end());
    for (const Entry& e : calls) e.fn(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener fn;
  };
  ListenerId Add(std::vector<Entry>& list, Listener fn) {
    list.push_back({++nextId_, std::move(fn)});
    return nextId_;
  }
  std::vector<Entry> persistent_;
  std::vector<Entry> runtime_;
  ListenerId nextId_ = 0;
};

struct BaseEventData {
  // A handler may mark the event used; the event system does not read it.
  bool used = false;
  void Use() { used = true; }
};

struct RaycastResult {
  Ref<GameObject> gameObject;
  int depth = 0;  // 0 for the topmost hit
  bool isValid() const { return static_cast<bool>(gameObject); }
};

// One pointer's state, as handlers see it. Object fields are weak handles: a destroyed object
// reads as null.
struct PointerEventData : BaseEventData {
  Vec2 position;       // current pointer position (canvas units)
  Vec2 delta;          // movement since the last event
  Vec2 pressPosition;  // where the press began
  Vec2 scrollDelta;
  Ref<GameObject> pointerEnter;     // the object the pointer is over (topmost hit)
  Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
  Ref<GameObject> rawPointerPress;  // the object hit by the press, handler or not
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  // The object under the pointer now (game code reads it when a drag ends), and at the press.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  // A drag starts only past the threshold; a handler's OnInitializePotentialDrag may turn it off.
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

enum class MoveDirection { Left, Up, Right, Down, None };

struct AxisEventData : BaseEventData {
  MoveDirection moveDir = MoveDirection::None;
};

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

// Pointer handlers. The event system finds the handler on the hit object or the nearest parent
// that has one, and calls every active component of that object that implements the interface.
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

// Selection and key handlers: sent to the selected object.
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnMove(AxisEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace engine::ui
