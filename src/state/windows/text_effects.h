// The two text effects the shared windows and the battle banners play: the rise-and-fade of a
// floating text and the show animation of a caption.
#pragma once

#include "engine/ui/graphic.h"

namespace state {

struct TextEffects {
  // Transparent at first; rises 130 units over 0.5 s while fading in, holds 1 s, rises to 180 units
  // over 0.5 s while fading out (local y, from where the graphic stands).
  static void FlyTo(engine::ui::Graphic* graphic);
  // Scale from 1.1 back to the graphic's own scale over 1 s while fading in over 0.5 s; from 1 s on,
  // fades out over 0.5 s.
  static void ShowST(engine::ui::Graphic* graphic);
};

}  // namespace state
