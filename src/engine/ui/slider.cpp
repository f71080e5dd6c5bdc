// Slider: clamping, rounding, pointer control and the fill.
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
  // std::clamp needs lo <= hi, so a reversed range such as 10 to 0 is sorted first.
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  // The usual toolkit rounds half to even; nearbyint does so in the default rounding mode.
  if (wholeNumbers_) v = std::nearbyint(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  float next = Clamp(v);
  // The comparison uses the clamped value: setting 5 on a 0..1 slider already at 1 notifies
  // nobody.
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  // Set returns early when the value survives the new range, yet its share has changed: value 5 in
  // 0..10 fills 0.5, and after raising the minimum to 4 it fills 1/6.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero below. A reversed one works: value 7 in 10 to 0 gives -3 /
  // -10 = 0.3.
  if (std::fabs(maxValue_ - minValue_) < 1e-6f) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
  Image* fill = fillImage.get();
  if (!fill) return;
  fill->type = ImageType::Filled;
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  fill->fillMethod = vertical ? FillMethod::Vertical : FillMethod::Horizontal;
  fill->fillOrigin = direction == Direction::RightToLeft || direction == Direction::TopToBottom ? 1 : 0;
  fill->fillAmount = normalizedValue();
}

void Slider::SetFromPointer(Vec2 p) {
  Rect r = NormalizedRect(go().WorldRect());
  float t = 0;
  switch (direction) {
    // With a rect from x 100 and width 200, a pointer at 150 gives 0.25 here and 0.75 for
    // RightToLeft. Positions outside the rect are clamped by SetNormalizedValue.
    case Direction::LeftToRight: t = r.width > 0 ? (p.x - r.x) / r.width : 0; break;
    case Direction::RightToLeft: t = r.width > 0 ? (r.x + r.width - p.x) / r.width : 0; break;
    case Direction::BottomToTop: t = r.height > 0 ? (p.y - r.y) / r.height : 0; break;
    case Direction::TopToBottom: t = r.height > 0 ? (r.y + r.height - p.y) / r.height : 0; break;
  }
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // The base handler selects the slider and marks it pressed before the value jumps to the
  // pointer.
  Selectable::OnPointerDown(eventData);
  if (IsActive() && IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsActive() && IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine::ui
