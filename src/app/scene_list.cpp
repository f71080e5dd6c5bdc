// The build list of scenes.
#include "app/scene_list.h"

#include "engine/ui/canvas.h"
#include "shell/main_scene_start_up.h"
#include "shell/scene_control.h"
#include "shell/story_scene.h"
#include "state/pub_data.h"
#include "state/windows/reward_window_templates.h"
#include "state/windows/window_host.h"

namespace app {
namespace {

// The main scene as far as it is built in this branch: the canvas, the window layer, the state
// service and the start-up components. The main screen's own builder takes its place.
void BuildMainScene() {
  auto* canvas = engine::GameObject::Create("MainCanvas");
  canvas->AddComponent<engine::ui::Canvas>();
  state::WindowHost* host = state::BuildWindowHost(canvas);
  auto* service = engine::GameObject::Create("PubData")->AddComponent<state::PubData>();
  state::AttachWindows(*service, *host);
  state::AttachRewardWindows(*service);
  shell::BuildMainSceneStartUp(canvas);
}

}  // namespace

std::vector<engine::SceneInfo> SceneList() {
  return {
      {"Start", shell::BuildTitleScene},
      {"Story", shell::BuildStoryScene},
      {"Main", BuildMainScene},
  };
}

}  // namespace app
