// Player input from the window, handed to the UI's event system in canvas units.
#pragma once

#include <SDL.h>

#include "engine/math.h"
#include "render/letterbox.h"

namespace render {

// How window points (mouse positions) reach the canvas; pixels and points differ on dense screens.
struct PointerMapping {
  Letterbox box;
  float pixelsPerPointX = 1;
  float pixelsPerPointY = 1;
  engine::Vec2 ToCanvas(float windowX, float windowY) const;
  bool OnCanvas(engine::Vec2 canvasPoint) const;
};

// The left mouse button is the one pointer of a touch screen. A press on the bars around the
// canvas is ignored, and so is its release; moves and a release after a press on the canvas are
// passed on wherever they happen, so a drag can leave the canvas and still end.
class InputForwarder {
 public:
  void Handle(const SDL_Event& e, const PointerMapping& mapping);
  bool pressed() const { return pressed_; }

 private:
  bool pressed_ = false;
};

}  // namespace render
