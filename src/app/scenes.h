// The game's scenes in build order.
#pragma once

#include <vector>

#include "engine/engine.h"

namespace app {

// The build list the program loads from: 0 title, 1 story, 2 main.
std::vector<engine::SceneInfo> GameScenes();

}  // namespace app
