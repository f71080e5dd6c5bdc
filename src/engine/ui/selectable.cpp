// Selectable state and the Button.
#include "engine/ui/selectable.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

// Pointer and selection handlers only record three flags, and the visual state is derived from
// them and from the canvas groups at each query, so nothing cached can go stale. Button sends
// clicks and submits through one guarded path to its listeners.
Selectable::Selectable() { InstallUiSystems(); }

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (GameObject* o = gameObject(); o; o = o->parent()) {
    auto* group = o->GetComponent<CanvasGroup>();
    if (!group || !group->enabled) continue;
    if (!group->interactable) return false;
    // The climb ends after this group's own flag was checked, so groups further up cannot disable
    // the widget.
    if (group->ignoreParentGroups) break;
  }
  return true;
}

SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // The order decides which state wins: a widget both selected and pressed reports Pressed.
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() { EventSystem::SetSelectedGameObject(gameObject()); }

void Selectable::OnSelect(BaseEventData&) { hasSelection_ = true; }
void Selectable::OnDeselect(BaseEventData&) { hasSelection_ = false; }

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) Select();
  isPointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { isPointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { isPointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { isPointerInside_ = false; }

void Selectable::OnDisable() {
  // Without this, a widget disabled in mid-press would still report Pressed once enabled again,
  // until a pointer up arrived.
  isPointerInside_ = isPointerDown_ = hasSelection_ = false;
}

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }
void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine::ui
