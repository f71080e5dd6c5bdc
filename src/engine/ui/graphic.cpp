// Graphic and Image.
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/ui/event_system.h"

namespace engine::ui {

Graphic::Graphic() { InstallUiSystems(); }

Rect Image::DrawnRect() const {
  Rect r = rect();
  if (type != ImageType::Filled) return r;
  float f = std::clamp(fillAmount, 0.0f, 1.0f);
  if (fillMethod == FillMethod::Horizontal) {
    float w = r.width * f;
    return {fillOrigin == 1 ? r.x + r.width - w : r.x, r.y, w, r.height};
  }
  float h = r.height * f;
  return {r.x, fillOrigin == 1 ? r.y + r.height - h : r.y, r.width, h};
}

}  // namespace engine::ui
