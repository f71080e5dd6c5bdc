// The scenes of the game by build index: 0 title, 1 story, 2 main.
#pragma once

#include <vector>

#include "engine/engine.h"

namespace app {

std::vector<engine::SceneInfo> SceneList();

}  // namespace app
