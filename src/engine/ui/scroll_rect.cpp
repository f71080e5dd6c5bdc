// Scroll views: the offset, its limits, the content's place, and the pointer and wheel handlers.
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

namespace {

// Every scroll view in creation order, so the per-frame pass need not search all components.
std::vector<ScrollRect*>& Views() {
  static std::vector<ScrollRect*> views;
  return views;
}

}  // namespace

ScrollRect::ScrollRect() {
  InstallUiSystems();
  Views().push_back(this);
}

ScrollRect::~ScrollRect() { std::erase(Views(), this); }

Vec2 ScrollRect::maxScrollOffset() const {
  const GameObject* c = content.get();
  if (!c) return {};
  const Vec2 view = go().sizeDelta;
  const Vec2 size{std::fabs(c->sizeDelta.x * c->localScale.x), std::fabs(c->sizeDelta.y * c->localScale.y)};
  return {std::max(0.0f, size.x - view.x), std::max(0.0f, size.y - view.y)};
}

Vec2 ScrollRect::Clamped(Vec2 offset) const {
  const Vec2 max = maxScrollOffset();
  // NaN (a content of undefined size) counts as the start.
  auto clamp = [](float v, float hi) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, hi); };
  return {clamp(offset.x, max.x), clamp(offset.y, max.y)};
}

void ScrollRect::UpdateContent() {
  offset_ = Clamped(offset_);
  GameObject* c = content.get();
  if (!c) return;
  const Vec2 view = go().sizeDelta;
  const Vec2 size{c->sizeDelta.x * c->localScale.x, c->sizeDelta.y * c->localScale.y};
  // The content's centre, from its top-left corner at the viewport's top-left corner less the offset.
  c->localPosition.x = -view.x / 2 + size.x / 2 - offset_.x;
  c->localPosition.y = view.y / 2 - size.y / 2 + offset_.y;
}

void ScrollRect::MoveTo(Vec2 offset) {
  if (!horizontal) offset.x = offset_.x;
  if (!vertical) offset.y = offset_.y;
  const Vec2 before = offset_;
  offset_ = offset;
  UpdateContent();
  if (offset_ != before) onValueChanged.Invoke(offset_);
}

void ScrollRect::SetScrollOffset(Vec2 offset) {
  // Code may set a disabled axis too; only the pointer is limited to the enabled ones.
  const Vec2 before = offset_;
  offset_ = offset;
  UpdateContent();
  if (offset_ != before) onValueChanged.Invoke(offset_);
}

Vec2 ScrollRect::normalizedPosition() const {
  const Vec2 max = maxScrollOffset();
  return {max.x > 0 ? offset_.x / max.x : 0, max.y > 0 ? offset_.y / max.y : 0};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  const Vec2 max = maxScrollOffset();
  SetScrollOffset({position.x * max.x, position.y * max.y});
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled()) return;
  UpdateContent();
  dragging_ = true;
  dragStartOffset_ = offset_;
  // From where the press began, so the content keeps to the finger over the drag threshold too.
  dragStartPointer_ = eventData.pressPosition;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || !isActiveAndEnabled()) return;
  const Vec2 moved = eventData.position - dragStartPointer_;
  // The content follows the pointer: dragging up shows what lies further down the list.
  MoveTo({dragStartOffset_.x - moved.x, dragStartOffset_.y + moved.y});
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled()) return;
  Vec2 delta = eventData.scrollDelta;
  // A plain wheel turns a view that only scrolls sideways.
  if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta = {-delta.y, 0};
  // The wheel turned away from the player (positive y) goes back towards the top.
  MoveTo({offset_.x + delta.x * scrollSensitivity, offset_.y - delta.y * scrollSensitivity});
}

void UpdateAllScrollRects() {
  // A copy: a listener of a moved view may add another view.
  const std::vector<ScrollRect*> views = Views();
  for (ScrollRect* view : views)
    if (view->isActiveAndEnabled()) view->UpdateContent();
}

}  // namespace engine::ui
