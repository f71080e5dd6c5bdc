// The server client component, its busy overlay and the start of a call.
#include "server/net_work_utils.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "server/request_sequence.h"
#include "state/content.h"
#include "state/windows/window_host.h"

namespace server {

void NetWorkUtils::ResetStatics() {
  pd = nullptr;
  timeout = std::chrono::milliseconds(10000);
  downloadTimeout = std::chrono::milliseconds(0);
  loadingOnError = nullptr;
  parseRawByDay = nullptr;
  unLineRaw = nullptr;
}

void NetWorkUtils::Awake() {
  if (pd && pd != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void NetWorkUtils::OnDestroy() {
  for (auto& s : sequences_) platform::Http::Cancel(s->request);
  sequences_.clear();
  if (pd == this) pd = nullptr;
}

void NetWorkUtils::Send(const CallSpec& call, state::Form dic, AnswerHandler onSuccess) {
  if (call.overlay) ShowBusy();
  const std::string& base = call.fileServer ? state::Content::SERVERS_FILESURL() : state::Content::SERVERS_URL();
  auto sequence = std::make_shared<RequestSequence>(call, base + call.path, std::move(dic));
  sequence->onSuccess = std::move(onSuccess);
  Start(std::move(sequence));
}

void NetWorkUtils::SendUnchecked(const CallSpec& call, state::Form dic, TextHandler onAnswer) {
  if (call.overlay) ShowBusy();
  const std::string& base = call.fileServer ? state::Content::SERVERS_FILESURL() : state::Content::SERVERS_URL();
  auto sequence = std::make_shared<RequestSequence>(call, base + call.path, std::move(dic));
  sequence->onText = std::move(onAnswer);
  Start(std::move(sequence));
}

void NetWorkUtils::Start(std::shared_ptr<RequestSequence> sequence) {
  sequences_.push_back(sequence);
  if (!sequence->Send(*this, sequence)) {
    // Nothing is on its way, so nothing would ever hide the overlay this call showed.
    HideBusy();
    Ended(sequence.get());
  }
}

void NetWorkUtils::Ended(const RequestSequence* sequence) {
  std::erase_if(sequences_, [sequence](const auto& s) { return s.get() == sequence; });
}

void NetWorkUtils::ShowBusy() {
  if (auto* panel = loadPanel.get()) panel->SetActive(true);
}

void NetWorkUtils::HideBusy() {
  if (auto* panel = loadPanel.get()) panel->SetActive(false);
}

bool NetWorkUtils::busyShown() const {
  auto* panel = loadPanel.get();
  return panel && panel->activeSelf();
}

NetWorkUtils* BuildNetWorkUtils() {
  using engine::GameObject;
  GameObject* root = GameObject::Create("NetWorkUtils");
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  // Over every screen, under the pop-up windows: a notice shown while a call waits stays tappable.
  canvas->overrideSorting = true;
  canvas->sortingOrder = state::kWindowSortingOrder - 10;

  GameObject* panel = GameObject::Create("loadPanel", root);
  panel->sizeDelta = {engine::ui::Canvas::referenceWidth, engine::ui::Canvas::referenceHeight};
  auto* shade = panel->AddComponent<engine::ui::Image>();
  shade->color = {0, 0, 0, 0.35f};
  // Catches every tap while shown, so nothing below it reacts.
  shade->raycastTarget = true;
  panel->SetActive(false);

  auto* client = root->AddComponent<NetWorkUtils>();
  client->loadPanel = panel;
  return client;
}

}  // namespace server
