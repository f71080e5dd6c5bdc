// The story scene.
#include "shell/story_scene.h"

#include "engine/ui/canvas.h"
#include "shell/scene_loading.h"
#include "state/windows/window_layout.h"

namespace shell {

namespace ui = engine::ui;
using engine::GameObject;

void DlalogSystem::Awake() {
  if (auto* panel = dpanel.get()) panel->SetActive(false);
  StartCoroutine(StartLoading());
}

engine::Routine DlalogSystem::StartLoading() {
  if (auto* bar = objProcessBar.get()) bar->go().SetActive(true);
  if (auto* t = processTxt.get()) t->go().SetActive(true);
  return LoadNextScene(objProcessBar, processTxt);
}

void BuildStoryScene() {
  using namespace state::layout;
  const engine::Color gold = engine::Color::From32({235, 198, 136, 255});
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<ui::Canvas>();
  Fill(Box(*canvas, "BG", kFullCanvas), engine::Color::From32({22, 46, 44, 255}));
  GameObject* story = Box(*canvas, "dpanel", kFullCanvas);

  GameObject* bar = Box(*canvas, "objProcessBar", {560, 28}, {0, -450});
  Fill(bar, engine::Color{0, 0, 0, 0.5f}, false);
  auto* fillImage = Fill(Box(*bar, "Fill", {560, 28}), gold, false);
  fillImage->type = ui::ImageType::Filled;
  auto* slider = bar->AddComponent<ui::Slider>();
  slider->fillImage = fillImage;
  slider->interactable = false;
  bar->SetActive(false);
  ui::Text* progress = Label(*canvas, "processTxt", {200, 48}, {0, -400}, 32, ui::TextAnchor::MiddleCenter, kWhite);
  progress->text = "0%";
  progress->go().SetActive(false);

  auto* dialogue = canvas->AddComponent<DlalogSystem>();
  dialogue->dpanel = story;
  dialogue->objProcessBar = slider;
  dialogue->processTxt = progress;
}

}  // namespace shell
