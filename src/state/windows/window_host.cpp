// Building the window layer and finding it again from the factories.
#include "state/windows/window_host.h"

#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "state/pub_data.h"
#include "state/windows/reward_window_templates.h"
#include "state/windows/window_templates.h"

namespace state {
namespace {

// Builds the layer that pop-up windows live in and lets the factories find their templates again.
// BuildWindowHost creates the layer and the hidden band and stores every template on the host;
// AttachWindows then copies most of them to the state service. A lookup asks the service first and
// falls back to the host, which it finds through the layer's object name, so windows also work in
// a scene without a service.
void SortAboveEverything(engine::GameObject* o) {
  auto* canvas = o->AddComponent<engine::ui::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kWindowSortingOrder;
}

}  // namespace

WindowHost* BuildWindowHost(engine::GameObject* canvas) {
  using engine::GameObject;
  // CurrentWindowHost searches for this exact name, so the two strings have to change together.
  GameObject* layer = GameObject::Create("BGMain", canvas);
  // No graphic of its own: the layer never blocks the screen, only its windows do.
  layer->sizeDelta = {engine::ui::Canvas::referenceWidth, engine::ui::Canvas::referenceHeight};
  SortAboveEverything(layer);
  auto* host = layer->AddComponent<WindowHost>();
  host->messageTemplate = MakeMessageTemplate();
  host->noticeTemplate = MakeNoticeTemplate();
  host->noticeCloseAppTemplate = MakeNoticeCloseAppTemplate();
  host->conformTemplate = MakeConformTemplate();
  host->conformRedTemplate = MakeConformRedTemplate();
  host->explainTemplate = MakeExplainTemplate();
  host->moveMessageTemplate = MakeMoveMessageTemplate();
  host->keyInNameTemplate = MakeKeyInNameTemplate();
  host->getCountItemTemplate = GetCountItemTemplate();
  host->getItemTemplate = GetItemTemplate();
  host->upLevelWinTemplate = UpLevelWinTemplate();
  host->upPowerWinTemplate = UpPowerWinTemplate();

  // The band sits apart from "BGMain" so that it is never counted among the open windows.
  GameObject* band = GameObject::Create("MoveMsgPanel", canvas);
  band->sizeDelta = {engine::ui::Canvas::referenceWidth, 48};
  band->localPosition = {0, 560, 0};
  auto* shade = band->AddComponent<engine::ui::Image>();
  shade->color = {0, 0, 0, 0.45f};
  // The band is only a backdrop: taps on it pass through to whatever lies beneath.
  shade->raycastTarget = false;
  SortAboveEverything(band);
  // Hidden from the start; the host's reference below is how code reaches it while it is inactive.
  band->SetActive(false);
  host->moveMsgPanel = band;
  return host;
}

// A template added to both classes needs a line here as well; without it the service's field stays
// empty and PickWindowTemplate falls back to the host.
void AttachWindows(PubData& service, const WindowHost& host) {
  service.messageTemplate = host.messageTemplate;
  service.noticeTemplate = host.noticeTemplate;
  service.noticeCloseAppTemplate = host.noticeCloseAppTemplate;
  service.conformTemplate = host.conformTemplate;
  service.conformRedTemplate = host.conformRedTemplate;
  service.explainTemplate = host.explainTemplate;
  service.moveMessageTemplate = host.moveMessageTemplate;
  service.getCountItemTemplate = host.getCountItemTemplate;
  service.getItemTemplate = host.getItemTemplate;
  service.upLevelWinTemplate = host.upLevelWinTemplate;
  service.upPowerWinTemplate = host.upPowerWinTemplate;
  service.moveMsgPanel = host.moveMsgPanel;
}

// The two member pointers name the same window's field in either class, and the caller has to pass
// a matching pair. A service that exists but has an empty field does not end the search: the host
// is asked next. An empty result means there is nothing to instantiate.
engine::Template PickWindowTemplate(engine::Template PubData::*serviceField, engine::Template WindowHost::*hostField,
                                    std::string_view factory) {
  if (PubData::pd && PubData::pd->*serviceField) return PubData::pd->*serviceField;
  if (WindowHost* host = CurrentWindowHost(); host && host->*hostField) return host->*hostField;
  engine::Log::Error(std::string(factory) + ": no window template; nothing is shown");
  return {};
}

WindowHost* CurrentWindowHost() {
  // Looked up anew on each call, so no pointer to an earlier scene's layer is kept.
  engine::GameObject* layer = engine::GameObject::Find("BGMain");
  return layer ? layer->GetComponent<WindowHost>() : nullptr;
}

// Returns null when neither the service nor a host has a band, so callers have to check.
engine::GameObject* CurrentMoveMsgPanel() {
  if (PubData::pd && PubData::pd->moveMsgPanel) return PubData::pd->moveMsgPanel.get();
  WindowHost* host = CurrentWindowHost();
  return host ? host->moveMsgPanel.get() : nullptr;
}

}  // namespace state
