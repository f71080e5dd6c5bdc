// The scene-load routine shared by the title and story scenes.
#include "shell/scene_loading.h"

#include <cmath>

#include "engine/engine.h"

namespace shell {

// Loads the scene whose build index follows the active one, and on each frame until it is done
// writes the progress to the slider and, as a percentage, to the label: 0.456 shows as "46%".
std::string ProgressText(float progress) {
  const float percent = progress * 100;
  return std::to_string(static_cast<long long>(std::round(static_cast<double>(percent)))) + "%";
}

engine::Routine LoadNextScene(engine::Ref<engine::ui::Slider> bar, engine::Ref<engine::ui::Text> label) {
  auto& engine = engine::Engine::Get();
  auto load = engine.LoadSceneAsync(engine.activeSceneIndex() + 1);
  while (!load->isDone) {
    // Looked up again on each pass, since either widget may go away between frames.
    if (auto* b = bar.get()) b->SetValue(load->progress);
    if (auto* t = label.get()) t->text = ProgressText(load->progress);
    co_await engine::NextFrame();
  }
}

}  // namespace shell
