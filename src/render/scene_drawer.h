// Drawing the object tree: what is visible, in draw order, through the painter.
#pragma once

#include "render/painter.h"
#include "render/pictures.h"

namespace render {

// Only reads the scene.
void DrawScene(Painter& painter, PictureCache& pictures);

}  // namespace render
