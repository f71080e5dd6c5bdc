// The build list.
#include "app/scenes.h"

#include "shell/main_scene.h"

namespace app {

std::vector<engine::SceneInfo> GameScenes() {
  return {
      {"Main", shell::BuildMainScene},
  };
}

}  // namespace app
