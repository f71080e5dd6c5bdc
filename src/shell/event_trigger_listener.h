// EventTriggerListener: forwards each of the UI's seventeen pointer and selection events to the
// callables added for it, with the receiving object (the guidance reacts to a tap on the
// highlighted control through it).
#pragma once

#include "engine/object.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/events.h"

namespace shell {

class EventTriggerListener : public engine::ui::EventTrigger {
 public:
  using Handler = engine::ui::Event<engine::GameObject*>;

  // The object's forwarder; one is added when it has none.
  static EventTriggerListener* GetListener(engine::GameObject* go);

  Handler onEnter, onExit, onDown, onUp, onClick, onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag, onDrop,
      onScroll, onUpdateSelected, onSelect, onDeselect, onMove, onSubmit, onCancel;

  void OnPointerEnter(engine::ui::PointerEventData&) override { onEnter.Invoke(gameObject()); }
  void OnPointerExit(engine::ui::PointerEventData&) override { onExit.Invoke(gameObject()); }
  void OnPointerDown(engine::ui::PointerEventData&) override { onDown.Invoke(gameObject()); }
  void OnPointerUp(engine::ui::PointerEventData&) override { onUp.Invoke(gameObject()); }
  void OnPointerClick(engine::ui::PointerEventData&) override { onClick.Invoke(gameObject()); }
  void OnInitializePotentialDrag(engine::ui::PointerEventData&) override {
    onInitializePotentialDrag.Invoke(gameObject());
  }
  void OnBeginDrag(engine::ui::PointerEventData&) override { onBeginDrag.Invoke(gameObject()); }
  void OnDrag(engine::ui::PointerEventData&) override { onDrag.Invoke(gameObject()); }
  void OnEndDrag(engine::ui::PointerEventData&) override { onEndDrag.Invoke(gameObject()); }
  void OnDrop(engine::ui::PointerEventData&) override { onDrop.Invoke(gameObject()); }
  void OnScroll(engine::ui::PointerEventData&) override { onScroll.Invoke(gameObject()); }
  void OnUpdateSelected(engine::ui::BaseEventData&) override { onUpdateSelected.Invoke(gameObject()); }
  void OnSelect(engine::ui::BaseEventData&) override { onSelect.Invoke(gameObject()); }
  void OnDeselect(engine::ui::BaseEventData&) override { onDeselect.Invoke(gameObject()); }
  void OnMove(engine::ui::AxisEventData&) override { onMove.Invoke(gameObject()); }
  void OnSubmit(engine::ui::BaseEventData&) override { onSubmit.Invoke(gameObject()); }
  void OnCancel(engine::ui::BaseEventData&) override { onCancel.Invoke(gameObject()); }
};

}  // namespace shell
