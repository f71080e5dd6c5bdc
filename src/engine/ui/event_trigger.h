// A receiver of all seventeen UI events with empty default handlers: derive from it and override
// the ones needed (the game's pointer-event forwarder does). Like the usual toolkit's, it takes
// drags and clicks for its object, so they no longer bubble to a parent.
#pragma once

#include "engine/ui/events.h"

namespace engine::ui {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
 public:
  void OnPointerEnter(PointerEventData&) override {}
  void OnPointerExit(PointerEventData&) override {}
  void OnPointerDown(PointerEventData&) override {}
  void OnPointerUp(PointerEventData&) override {}
  void OnPointerClick(PointerEventData&) override {}
  void OnInitializePotentialDrag(PointerEventData&) override {}
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override {}
  void OnDrop(PointerEventData&) override {}
  void OnScroll(PointerEventData&) override {}
  void OnUpdateSelected(BaseEventData&) override {}
  void OnSelect(BaseEventData&) override {}
  void OnDeselect(BaseEventData&) override {}
  void OnMove(AxisEventData&) override {}
  void OnSubmit(BaseEventData&) override {}
  void OnCancel(BaseEventData&) override {}
};

}  // namespace engine::ui
