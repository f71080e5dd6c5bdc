// The drawable UI elements: the Graphic base, Image, and the raycast filter interface.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"

namespace engine::ui {

// A component that decides, per canvas point, whether a hit on its object (or on anything below it
// in the hierarchy) counts. The hole mask and canvas groups filter hits this way; the guidance's
// own touch filter can too.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 canvasPoint) const = 0;
};

// Something drawn on the canvas over its object's rect. A graphic with raycastTarget catches the
// pointer even when fully transparent, as in the usual toolkit.
class Graphic : public Component {
 public:
  Graphic();
  Color color;
  bool raycastTarget = true;
  // Draw-only alpha factor that leaves hits alone (a toggle hides its check mark this way).
  float rendererAlpha = 1;

  Rect rect() const { return go().WorldRect(); }
};

// How an image is cut when it is filled (health bars, sliders): horizontal from the left or right,
// vertical from the bottom or top.
enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
 public:
  // Picture path such as "ItemImg/E001"; empty draws a plain rectangle in `color`.
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // 0 left / bottom, 1 right / top
  float fillAmount = 1;

  // The part of the rect that is drawn: all of it for a simple image, the filled share otherwise.
  Rect DrawnRect() const;
};

}  // namespace engine::ui
