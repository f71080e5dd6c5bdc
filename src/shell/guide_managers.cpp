// The guidance sequences.
#include "shell/guide_managers.h"

#include <string>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "heroes/recruit.h"
#include "shell/event_trigger_listener.h"
#include "shell/rect_guidance.h"
#include "state/windows/up_level_win.h"

namespace shell {

using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Walks the player through a list of buttons, one step at a time. Each AddHelp method reloads the
// list through Restart, which calls Next; Next drops the previous tap listener, fits the mask to
// the button's image and hooks a new listener, whose tap calls Next again or, on the last step,
// hides the mask. Other modules start a sequence through static hooks that Awake installs and that
// forward to pd, the one live instance.
constexpr const char* kMaskPath = "GuideFile/RectGuidance_Panel";
// Above the screens and the battle figures, below the window layer, so that a window a step opens
// can still be answered.
constexpr int kGuidanceSortingOrder = 50;

}  // namespace

void GuideManagers::Awake() {
  // A second copy leaves pd and the hooks to the first; OnDestroy makes the same test, so the
  // copy's end does not clear them.
  if (pd && pd != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
  state::UpLevelWin::addHelp3 = [] {
    if (pd) pd->AddHelp3();
  };
  heroes::GetRole::addHelp2Hook = [] {
    if (pd) pd->AddHelp2();
  };
}

void GuideManagers::OnDestroy() {
  if (pd != this) return;
  Unhook();
  pd = nullptr;
  state::UpLevelWin::addHelp3 = nullptr;
  heroes::GetRole::addHelp2Hook = nullptr;
}

void GuideManagers::AddHelp1() { Restart({addFZBtn.get()}); }
void GuideManagers::AddHelp2() { Restart({attackBtn.get(), mapBtn.get()}); }
void GuideManagers::AddHelp3() { Restart({roleBtn.get()}); }

// Nothing is reset here, unlike in Restart: on a fresh component currentIndex is 0, so Next
// highlights addRoleBtn, and its tap leads to addZSBtn.
void GuideManagers::StartAfter() {
  guideList.emplace_back(addRoleBtn.get());
  guideList.emplace_back(addZSBtn.get());
  Next();
}

void GuideManagers::Restart(std::vector<GameObject*> steps) {
  // The step still highlighted belongs to the old sequence: its button must not drive the new one.
  Unhook();
  guideList.clear();
  isFinish = false;
  currentIndex = 0;
  for (GameObject* button : steps) guideList.emplace_back(button);
  Next();
}

void GuideManagers::Next() {
  if (isFinish || currentIndex < 0 || currentIndex >= static_cast<int>(guideList.size())) return;
  if (currentIndex > 0) Unhook();
  if (!mask) {
    if (!engine::Resources::HasTemplate(kMaskPath)) {
      engine::Log::Error(std::string("GuideManagers: no template ") + kMaskPath);
      return;
    }
    mask = GameObject::Instantiate(engine::Resources::LoadTemplate(kMaskPath), gameObject());
  }
  GameObject* button = guideList[static_cast<std::size_t>(currentIndex)].go.get();
  ui::Image* image = button ? button->GetComponent<ui::Image>() : nullptr;
  if (!image) {
    // A mask over a step that cannot be tapped would lock the player out of the whole screen.
    engine::Log::Error("GuideManagers: step " + std::to_string(currentIndex + 1) +
                       " has no button to highlight; the guidance ends");
    mask->SetActive(false);
    isFinish = true;
    return;
  }
  if (auto* rect = mask->GetComponent<RectGuidance>()) rect->Init(image);
  mask->SetActive(true);
  ++currentIndex;
  // The index has already moved on, so it equals the list size on the last step. With AddHelp2's
  // two buttons, the first pass compares 1 with 2 and the second 2 with 2, which also sets
  // isFinish while the last tap is still pending.
  Hook(button, currentIndex == static_cast<int>(guideList.size()));
  if (currentIndex == static_cast<int>(guideList.size())) isFinish = true;
}

void GuideManagers::Hook(GameObject* button, bool last) {
  EventTriggerListener* listener = EventTriggerListener::GetListener(button);
  // The listener sits on the button, so it tests a Ref before use instead of relying on this
  // component still existing.
  engine::Ref<GuideManagers> self(this);
  hooked_ = button;
  hookId_ = listener->onClick.AddListener([self, last](GameObject*) {
    if (!self) return;
    if (!last) {
      self->Next();
      return;
    }
    if (GameObject* m = self->mask.get()) m->SetActive(false);
    self->Unhook();
  });
}

void GuideManagers::Unhook() {
  // The button or its listener may be gone by now; the fields are cleared either way, so a second
  // call finds nothing to remove.
  if (GameObject* button = hooked_.get())
    if (auto* listener = button->GetComponent<EventTriggerListener>()) listener->onClick.RemoveListener(hookId_);
  hooked_ = nullptr;
  hookId_ = 0;
}

GuideManagers* BuildGuidance(GameObject& mainCanvas) {
  engine::Resources::RegisterTemplate(kMaskPath, MakeRectGuidanceTemplate());
  GameObject* root = GameObject::Create("GuideManagers", &mainCanvas);
  root->sizeDelta = {ui::Canvas::referenceWidth, ui::Canvas::referenceHeight};
  auto* canvas = root->AddComponent<ui::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kGuidanceSortingOrder;
  auto* guide = root->AddComponent<GuideManagers>();
  // Paths are resolved once, from the main canvas, so the tab bar and the recruit screen must be
  // built before this call.
  const auto find = [&mainCanvas](const char* path) { return mainCanvas.FindChild(path); };
  guide->addRoleBtn = find("TabBar/coreBtn");
  guide->addZSBtn = find("Content/CorePanel/AddRolePanel/GetRole1");
  guide->addFZBtn = find("Content/CorePanel/AddRolePanel/GetRole4");
  guide->attackBtn = find("Content/CorePanel/ToolBar/AttackBuffBtn");
  guide->mapBtn = find("TabBar/mapBtn");
  guide->roleBtn = find("TabBar/roleBtn");
  return guide;
}

}  // namespace shell
