// The game's scenes in build order.
#pragma once

#include <vector>

#include "engine/engine.h"

namespace app {

// The build list the program loads from: until the title and story scenes exist, the main scene is
// the only one (the title scene goes in as index 0 and the story as 1, before it).
std::vector<engine::SceneInfo> GameScenes();

}  // namespace app
