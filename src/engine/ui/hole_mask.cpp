// The hole mask: hole geometry, the dim around it and the pass-through test.
#include "engine/ui/hole_mask.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine::ui {

HoleMask::HoleMask() { color = {0, 0, 0, 0.7f}; }

Rect HoleMask::HoleRect() const {
  // A negative half size counts as zero, so the rect never has a negative width or height.
  float hw = std::max(holeHalfSize.x, 0.0f), hh = std::max(holeHalfSize.y, 0.0f);
  return {holeCenter.x - hw, holeCenter.y - hh, 2 * hw, 2 * hh};
}

std::vector<Rect> HoleMask::DimRects() const {
  Rect r = NormalizedRect(rect());
  Rect h = HoleRect();
  // Cuts the hole to the mask's rect. A hole wholly outside collapses to an edge: for a mask from
  // 0 to 100 and a hole from 120 to 140, both sides become 100 and the whole rect is dimmed.
  float left = std::clamp(h.x, r.x, r.x + r.width), right = std::clamp(h.x + h.width, r.x, r.x + r.width);
  float bottom = std::clamp(h.y, r.y, r.y + r.height), top = std::clamp(h.y + h.height, r.y, r.y + r.height);
  if (right <= left || top <= bottom) return {r};
  std::vector<Rect> out;
  auto add = [&out](Rect x) {
    if (x.width > 0 && x.height > 0) out.push_back(x);
  };
  // The upper and lower strips take the full width and the side strips only the hole's height.
  // They never overlap, which would darken a translucent dim twice.
  add({r.x, top, r.width, r.y + r.height - top});        // above the hole
  add({r.x, r.y, r.width, bottom - r.y});                // below
  add({r.x, bottom, left - r.x, top - bottom});          // left of it
  add({right, bottom, r.x + r.width - right, top - bottom});  // right of it
  return out;
}

bool HoleMask::IsRaycastLocationValid(Vec2 p) const {
  Rect pass = HoleRect();
  if (GameObject* target = passThroughTarget.get()) pass = NormalizedRect(target->WorldRect());
  bool inside = pass.width > 0 && pass.height > 0 && pass.Contains(p);
  return !inside;
}

}  // namespace engine::ui
