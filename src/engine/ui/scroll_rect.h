// A scroll view: a viewport that shows part of a larger content object, scrolled by dragging and
// by the mouse wheel (hero lists, the bag, the warehouse, the shops).
//
// The ScrollRect sits on the viewport object, which also carries a RectMask (so the content is
// clipped to it) and a graphic (so a drag that starts between two items still reaches it).
// `content` is a child of the viewport whose size is the size of the whole list; a grid on it
// lays the items out, and code may resize it at any time. The content's top-left corner stays at
// the viewport's top-left corner moved by the scroll offset, which is kept between 0 and how far
// the content sticks out of the viewport (no elastic overshoot, no inertia).
//
// A press on an item inside the view still clicks the item; once the pointer has moved past the
// event system's drag threshold the press turns into a drag of the view and the item gets no click.
// An item with a drag handler of its own (a hero head that is dragged onto another) keeps its drags.
#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/events.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  ScrollRect();
  ~ScrollRect() override;

  Ref<GameObject> content;
  bool horizontal = false;
  bool vertical = true;
  // Canvas units per notch of the mouse wheel.
  float scrollSensitivity = 40;
  // The offset after every change by the pointer or by code.
  Event<Vec2> onValueChanged;

  // How far the content is scrolled, in canvas units: x rightwards from its left edge, y downwards
  // from its top edge. Both run from 0 to maxScrollOffset().
  Vec2 scrollOffset() const { return offset_; }
  // How far the content reaches past the viewport on each axis (0 where it fits).
  Vec2 maxScrollOffset() const;
  void SetScrollOffset(Vec2 offset);
  // 0..1 per axis, 0 at the start (left, top) and 1 at the end; 0 where nothing scrolls.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  // Clamps the offset to the content's present size and places the content. The UI runs it every
  // frame and before it hit-tests input.
  void UpdateContent();

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 private:
  // Sets the offset (clamped, disabled axes left alone), places the content and tells listeners.
  void MoveTo(Vec2 offset);
  Vec2 Clamped(Vec2 offset) const;

  Vec2 offset_;
  Vec2 dragStartOffset_;
  Vec2 dragStartPointer_;
  bool dragging_ = false;
};

// Places the content of every active scroll view, in creation order.
void UpdateAllScrollRects();

}  // namespace engine::ui
