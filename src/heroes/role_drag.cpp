// The head drag: lifting a head, following the pointer, and the drop that swaps two heroes.
#include "heroes/role_drag.h"

#include <cmath>
#include <memory>

#include "heroes/me_roles.h"
#include "state/pub_data.h"

namespace heroes {
namespace {

using engine::GameObject;
using engine::Ref;
using state::PubData;
namespace ui = engine::ui;

bool HeroAt(int index) {
  return PubData::playerEntity && index >= 0 && static_cast<std::size_t>(index) < PubData::playerEntity->roles.size();
}

}  // namespace

float InOutQuint(float t) {
  if (t < 0.5f) return 16 * t * t * t * t * t;
  const float u = -2 * t + 2;
  return 1 - u * u * u * u * u / 2;
}

engine::TweenPtr DOMoveYInOutQuint(GameObject* target, float y, float seconds) {
  struct From {
    float y = 0;
  };
  auto from = std::make_shared<From>();
  const Ref<GameObject> ref(target);
  // The tween runs a linear progress from 0 to 1; its getter, read on the first frame, takes the
  // start height.
  return engine::Tweens::To(
             target,
             [ref, from] {
               if (ref) from->y = ref->position().y;
               return 0.0f;
             },
             [ref, from, y](float t) {
               if (!ref) return;
               engine::Vec3 p = ref->position();
               p.y = from->y + (y - from->y) * InOutQuint(t);
               ref->SetPosition(p);
             },
             1.0f, seconds)
      ->SetEase(engine::Ease::Linear);
}

void OnDragRole::Start() { FindTop(); }

void OnDragRole::FindTop() {
  if (!topOfUiT) topOfUiT = GameObject::Find("RolesPanel");
  if (!beginParentTransform) beginParentTransform = go().parent();
}

bool OnDragRole::Hanging() const { return topOfUiT && go().parent() == topOfUiT.get(); }

void OnDragRole::SetCatchesPointer(bool on) {
  if (auto* image = go().GetComponent<ui::Image>()) image->raycastTarget = on;
}

void OnDragRole::RePoint() { PlaceInto(beginParentTransform.get()); }

void OnDragRole::PlaceInto(GameObject* place) {
  if (place) {
    go().SetParent(place, false);
    go().localPosition = {};
    beginParentTransform = place;
  }
  SetCatchesPointer(true);
}

void OnDragRole::OnBeginDrag(ui::PointerEventData&) {
  FindTop();
  // A head still on its way to a place (after a swap) is not picked up again.
  if (!topOfUiT || Hanging()) return;
  dragging_ = true;
  beginParentTransform = go().parent();
  go().SetParent(topOfUiT.get(), true);
  go().SetAsLastSibling();
  if (!HeroAt(index)) {
    dragging_ = false;
    RePoint();
  }
}

void OnDragRole::OnDrag(ui::PointerEventData& eventData) {
  if (!dragging_) return;
  if (!HeroAt(index)) {
    dragging_ = false;
    RePoint();
    return;
  }
  engine::Vec3 at = go().position();
  at.x += eventData.delta.x;
  at.y += eventData.delta.y;
  go().SetPosition(at);
  // The drop must find what lies under the head.
  SetCatchesPointer(false);
}

void OnDragRole::OnEndDrag(ui::PointerEventData& eventData) {
  if (!dragging_) return;
  dragging_ = false;
  GameObject* over = eventData.pointerCurrentRaycast.gameObject.get();
  if (!over || (over->tag != "Grid" && over->tag != "Good")) {
    RePoint();
    return;
  }
  if (over->tag == "Grid") {
    PlaceInto(over);
    return;
  }
  auto* other = over->GetComponent<OnDragRole>();
  // The other head must stand in a place and for a hero; one still moving has no place yet.
  if (!other || other == this || other->Hanging() || !HeroAt(other->index)) {
    RePoint();
    return;
  }
  GameObject* vacated = beginParentTransform.get();
  GameObject* taken = other->go().parent();
  if (!vacated || !taken) {
    RePoint();
    return;
  }
  go().SetParent(taken, false);
  go().localPosition = {};
  beginParentTransform = taken;

  const bool sameColumn = taken->position().x == vacated->position().x;
  if (!sameColumn) {
    PubData::Swap(index, other->index);
    std::swap(index, other->index);
    if (MeRoles::pd) MeRoles::pd->FollowSelectedHero();
  }
  // The other head is lifted above the places for its move into the place this one left.
  other->go().SetParent(other->topOfUiT ? other->topOfUiT.get() : topOfUiT.get(), true);
  other->go().SetAsLastSibling();
  SlideIntoPlace(this, other, vacated, sameColumn, kHeadMoveId);
}

}  // namespace heroes
