// The build list.
#include "app/scenes.h"

#include "shell/main_scene.h"
#include "shell/scene_control.h"
#include "shell/story_scene.h"

namespace app {

// Pairs each scene name with its builder; reordering the entries changes which scene StartGame's
// LoadScene(0) opens first.
std::vector<engine::SceneInfo> GameScenes() {
  return {
      {"Start", shell::BuildTitleScene},
      {"Story", shell::BuildStoryScene},
      {"Main", shell::BuildMainScene},
  };
}

}  // namespace app
