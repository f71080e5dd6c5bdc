// Mapping between window pixels and canvas units with letterboxing.
#include "render/letterbox.h"

#include <algorithm>

namespace render {

Letterbox FitCanvas(int windowWidth, int windowHeight, int canvasWidth, int canvasHeight) {
  Letterbox box;
  // Sizes below 1 are raised to 1, so the scale is never zero and WindowToCanvas can divide by it.
  box.canvasWidth = static_cast<float>(std::max(canvasWidth, 1));
  box.canvasHeight = static_cast<float>(std::max(canvasHeight, 1));
  const float w = static_cast<float>(std::max(windowWidth, 1));
  const float h = static_cast<float>(std::max(windowHeight, 1));
  // The tighter side decides. A 720 x 1280 canvas in a 1080 x 1280 window gets min(1.5, 1) = 1,
  // with left = 180 and top = 0.
  box.scale = std::min(w / box.canvasWidth, h / box.canvasHeight);
  box.left = (w - box.canvasWidth * box.scale) * 0.5f;
  box.top = (h - box.canvasHeight * box.scale) * 0.5f;
  return box;
}

// In that window, pixel (180, 0) becomes (-360, 640), the canvas's top-left corner. Points on the
// bars give values beyond the canvas edges.
engine::Vec2 WindowToCanvas(const Letterbox& box, engine::Vec2 p) {
  return {(p.x - box.left) / box.scale - box.canvasWidth * 0.5f,
          box.canvasHeight * 0.5f - (p.y - box.top) / box.scale};
}

engine::Vec2 CanvasToWindow(const Letterbox& box, engine::Vec2 p) {
  return {box.left + (p.x + box.canvasWidth * 0.5f) * box.scale,
          box.top + (box.canvasHeight * 0.5f - p.y) * box.scale};
}

PixelRect CanvasToWindow(const Letterbox& box, const engine::Rect& r) {
  // With y up, the top edge is y + height; it becomes the smaller window y.
  const engine::Vec2 topLeft = CanvasToWindow(box, engine::Vec2{r.x, r.y + r.height});
  return {topLeft.x, topLeft.y, r.width * box.scale, r.height * box.scale};
}

PixelRect CanvasArea(const Letterbox& box) {
  return {box.left, box.top, box.canvasWidth * box.scale, box.canvasHeight * box.scale};
}

}  // namespace render
