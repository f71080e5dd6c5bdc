// Dragging one hero head onto another to swap the two heroes in the roster (the first four are
// the battle team), and the moves both drags (heads and skill icons) animate with.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"

namespace heroes {

// The id of every tween a head drag starts; the hero screen kills them when it is rebuilt or hidden.
inline constexpr const char* kHeadMoveId = "RoleHeadMove";

// On each head ("Image" of a place, tag "Good"). index: the roster position the head stands for.
class OnDragRole : public engine::Component,
                   public engine::ui::IBeginDragHandler,
                   public engine::ui::IDragHandler,
                   public engine::ui::IEndDragHandler {
 public:
  int index = 0;
  // "RolesPanel", the layer a dragged head hangs under (drawn on top), found when the head starts.
  engine::Ref<engine::GameObject> topOfUiT;
  // The place the head belongs to.
  engine::Ref<engine::GameObject> beginParentTransform;

  void Start() override;
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;

  // Back into its place, catching the pointer again.
  void RePoint();
  // Into `place` at its centre, catching the pointer again.
  void PlaceInto(engine::GameObject* place);
  bool Hanging() const;
  void SetCatchesPointer(bool on);
  // Forgets a drag that a rebuild of the screen cut short.
  void CancelDrag() { dragging_ = false; }

 private:
  void FindTop();
  bool dragging_ = false;
};

// The same drag, for scenes that bind this name.
class OnDragItem : public OnDragRole {};

// A move of the target's world y to `y` over `seconds` with an in-out quintic ease.
engine::TweenPtr DOMoveYInOutQuint(engine::GameObject* target, float y, float seconds);
// In-out quintic easing of t in [0, 1].
float InOutQuint(float t);

// The end of a swap by drag, for heads and skill icons alike: `moved` (lifted above the places) slides
// into `home`, across first unless it stays in its column, then up or down; it is then placed there
// and `dropped` catches the pointer again. `id` names the tweens so that a rebuild can kill them.
template <class Drag>
void SlideIntoPlace(Drag* dropped, Drag* moved, engine::GameObject* home, bool sameColumn, const char* id) {
  const engine::Ref<Drag> self(dropped);
  const engine::Ref<Drag> other(moved);
  const engine::Ref<engine::GameObject> place(home);
  auto sequence = engine::Tweens::Sequence();
  if (!sameColumn) sequence->Append(engine::DOMoveX(moved->gameObject(), home->position().x, 0.2f));
  sequence->Append(DOMoveYInOutQuint(moved->gameObject(), home->position().y, 0.3f));
  sequence->SetId(id);
  sequence->OnComplete([self, other, place] {
    if (other && place) other->PlaceInto(place.get());
    if (self) self->SetCatchesPointer(true);
  });
}

}  // namespace heroes
