// A full-screen dim with a rectangular hole: the guidance's highlight. The pointer passes through
// the hole to what lies beneath and is caught everywhere else.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace engine::ui {

class HoleMask : public Image, public ICanvasRaycastFilter {
 public:
  HoleMask();

  // The drawn hole, in canvas units. A hole without area lets nothing through.
  Vec2 holeCenter;
  Vec2 holeHalfSize;
  // When set, the pointer passes inside this object's rect instead of inside the drawn hole, so a
  // hole that is still shrinking onto its target lets only the target through.
  Ref<GameObject> passThroughTarget;

  Rect HoleRect() const;
  // The parts of the mask's rect outside the hole (up to four), for drawing the dim.
  std::vector<Rect> DimRects() const;
  bool IsRaycastLocationValid(Vec2 canvasPoint) const override;
};

}  // namespace engine::ui
