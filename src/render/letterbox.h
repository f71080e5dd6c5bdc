// Where the portrait canvas sits in the window: uniform scale to fit, centred, bars on the rest.
#pragma once

#include "engine/math.h"

namespace render {

// Window pixels have their origin at the top-left corner and y down; canvas units have their origin
// at the canvas centre and y up (the UI's convention).
struct Letterbox {
  float scale = 1;
  float left = 0;  // window x of the canvas's left edge
  float top = 0;   // window y of the canvas's top edge
  float canvasWidth = 720;
  float canvasHeight = 1280;
};

// Window-space rectangle (top-left corner, y down), in pixels.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(PixelRect, PixelRect) = default;
};

Letterbox FitCanvas(int windowWidth, int windowHeight, int canvasWidth, int canvasHeight);

engine::Vec2 WindowToCanvas(const Letterbox& box, engine::Vec2 windowPoint);
engine::Vec2 CanvasToWindow(const Letterbox& box, engine::Vec2 canvasPoint);
// A canvas rectangle (lower-left corner, y up) as window pixels.
PixelRect CanvasToWindow(const Letterbox& box, const engine::Rect& canvasRect);
// The window area the canvas covers.
PixelRect CanvasArea(const Letterbox& box);

}  // namespace render
