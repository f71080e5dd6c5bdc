// The one-line dialogue.
#include "shell/dlalog_system1.h"

#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "shell/guide_managers.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace shell {

namespace ui = engine::ui;
using engine::GameObject;

// Builds a hidden dialogue panel and runs it: activating the panel adds the line and starts the
// typing coroutine, and the close button hides the panel and hands over to the guidance. Awake has
// to come before OnEnable, because its clearing of the list would otherwise remove the line.
void DlalogSystem1::Awake() {
  index = 0;
  textFinished = true;
  textList.clear();
}

void DlalogSystem1::OnEnable() {
  textList.emplace_back("我不能再让你一个人战斗!");
  // Started after the line is added, so the coroutine has text to work on.
  StartCoroutine(SetTextUI());
}

void DlalogSystem1::OnClose() {
  // Hidden first, so the panel closes even in a scene without guidance.
  go().SetActive(false);
  if (GuideManagers::pd) GuideManagers::pd->AddHelp1();
  else engine::Log::Error("DlalogSystem1: this scene has no guidance");
}

GameObject* BuildDlalog1(GameObject& mainCanvas, state::PubData& service) {
  using namespace state::layout;
  GameObject* panel = Box(mainCanvas, "dlalog1", kFullCanvas);
  // Over the battle figures, under the windows.
  auto* canvas = panel->AddComponent<ui::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = 60;
  Fill(panel, kDimmer);
  GameObject* box = Box(*panel, "BG", {680, 300}, {0, -300});
  Fill(box, engine::Color{0.08f, 0.08f, 0.08f, 1});
  Fill(Box(*panel, "leftImage", {260, 320}, {-200, 0}), kWhite, false)->sprite = "PlayerHeadImg/Player001";
  ui::Text* line = Label(*box, "showText", {630, 120}, {0, 40}, 32, ui::TextAnchor::UpperLeft, kWhite);
  GameObject* close = Box(*box, "CloseBtn", {180, 64}, {220, -100});
  Fill(close, engine::Color::From32({235, 198, 136, 255}));
  Label(*close, "Text", {180, 64}, {}, 28)->text = "关闭";

  auto* dialogue = panel->AddComponent<DlalogSystem1>();
  dialogue->showText = line;
  // Holds a Ref and tests it, so a tap does nothing once the dialogue is gone.
  AddButton(*close)->onClick.AddPersistentListener([d = engine::Ref<DlalogSystem1>(dialogue)] {
    if (d) d->OnClose();
  });
  panel->SetActive(false);
  service.dlalog1 = panel;
  return panel;
}

}  // namespace shell
