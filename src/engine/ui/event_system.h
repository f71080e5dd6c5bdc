// The event system: queued pointer and key input in canvas coordinates, the hit test, and the
// dispatch of pointer, click, drag, drop, selection and key events to handler components.
//
// Input queued between frames is handled in order in FramePhase::Input of the next frame. A press
// and a release on the same click handler is a click. Moving the pressed pointer past
// dragThreshold starts a drag on the nearest drag handler above the pressed object; on release
// the drop handlers under the pointer get OnDrop, then the drag source gets OnEndDrag with
// pointerCurrentRaycast holding the object under the pointer. Keys go to the focused input field,
// else to the selected object (Enter as submit, Escape as cancel, arrows as move).
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/events.h"

namespace engine::ui {

// Registers the UI's frame systems and reset hook once per process (widgets call it; it is also
// done when the program starts).
void InstallUiSystems();

enum class Key { Backspace, Enter, Escape, Left, Right, Up, Down };

class EventSystem {
 public:
  // Pointer travel, in canvas units, before a press becomes a drag.
  static constexpr float dragThreshold = 10;

  static void PointerDown(Vec2 canvasPoint);
  static void PointerMove(Vec2 canvasPoint);
  static void PointerUp(Vec2 canvasPoint);
  static void Scroll(Vec2 canvasPoint, Vec2 delta);
  static void TextInput(std::string utf8);
  static void KeyPress(Key key);
  static void Backspace() { KeyPress(Key::Backspace); }
  static void Enter() { KeyPress(Key::Enter); }
  static size_t queuedInput();

  // Handles the queued input now; the Input system runs it every frame.
  static void Process();

  // Raycast targets under the point, topmost first: active, enabled graphics with raycastTarget
  // whose rect holds the point and whose raycast filters (hole masks, canvas groups, on the object
  // or above it) let it through, in reverse draw order.
  static std::vector<GameObject*> RaycastAll(Vec2 canvasPoint);
  static GameObject* Raycast(Vec2 canvasPoint);

  static GameObject* currentSelectedGameObject();
  static void SetSelectedGameObject(GameObject* object);
  static bool IsPointerOverGameObject();
  static bool isPointerPressed();
  // The pointer's state as the handlers last saw it.
  static const PointerEventData& pointer();

  // The object at or above `object` with an active handler of type T.
  template <class T>
  static GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
      if (HasHandler<T>(o)) return o;
    return nullptr;
  }

  // Calls `fn` on every active, enabled component of `target` that implements T.
  template <class T, class D>
  static bool Execute(GameObject* target, D& data, void (T::*fn)(D&)) {
    if (!target) return false;
    bool any = false;
    for (Component* c : target->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<T*>(c)) {
        (h->*fn)(data);
        any = true;
      }
    }
    return any;
  }

  // Execute on the nearest handler at or above `object`; returns the object that handled it.
  template <class T, class D>
  static GameObject* ExecuteHierarchy(GameObject* object, D& data, void (T::*fn)(D&)) {
    GameObject* handler = GetEventHandler<T>(object);
    if (handler) Execute(handler, data, fn);
    return handler;
  }

 private:
  template <class T>
  static bool HasHandler(GameObject* o) {
    for (Component* c : o->components())
      if (c->isActiveAndEnabled() && dynamic_cast<T*>(c)) return true;
    return false;
  }
};

}  // namespace engine::ui
