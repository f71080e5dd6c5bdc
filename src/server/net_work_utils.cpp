// The server client component, its busy overlay and the start of a call.
#include "server/net_work_utils.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "server/request_sequence.h"
#include "state/content.h"
#include "state/pub_data.h"
#include "state/windows/window_host.h"

namespace server {

// Keeps the list of running server calls and drives the overlay that blocks input meanwhile. Send
// and SendUnchecked build a sequence through NewSequence, attach the answer handler and pass it to
// Start, which lists it before sending. The sequence later calls back into HideBusy and then
// Ended, which drops it from the list. InFlight and Refused read that same list, so a starter can
// turn down a repeated request before any overlay is shown.
std::function<void(const AnswerArray&)> NetWorkUtils::parseRawByDay = &state::PubData::ParseRawByDay;
std::function<void()> NetWorkUtils::unLineRaw = &state::PubData::UnLineRaw;

// Repeats the start values given in the header and above, so a change there must be made here too.
// Sequences of a living client stay listed.
void NetWorkUtils::ResetStatics() {
  pd = nullptr;
  timeout = std::chrono::milliseconds(10000);
  downloadTimeout = std::chrono::milliseconds(60000);
  loadingOnError = nullptr;
  parseRawByDay = &state::PubData::ParseRawByDay;
  unLineRaw = &state::PubData::UnLineRaw;
  setFreeChestHook = nullptr;
}

// The first client wins. A later one destroys its own object, and the test of pd in OnDestroy
// keeps that from unregistering the first.
void NetWorkUtils::Awake() {
  if (pd && pd != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void NetWorkUtils::OnDestroy() {
  // Once the list is cleared the response callback finds no sequence, so neither the answer
  // handler nor onEnded runs for calls dropped here.
  for (auto& s : sequences_) platform::Http::Cancel(s->request);
  sequences_.clear();
  if (pd == this) pd = nullptr;
}

std::shared_ptr<RequestSequence> NetWorkUtils::NewSequence(const CallSpec& call, state::Form dic) {
  if (call.overlay) ShowBusy();
  const std::string& base = call.fileServer ? state::Content::SERVERS_FILESURL() : state::Content::SERVERS_URL();
  return std::make_shared<RequestSequence>(call, base + call.path, std::move(dic));
}

void NetWorkUtils::Send(const CallSpec& call, state::Form dic, AnswerHandler onSuccess) {
  auto sequence = NewSequence(call, std::move(dic));
  sequence->onSuccess = std::move(onSuccess);
  Start(std::move(sequence));
}

void NetWorkUtils::SendUnchecked(const CallSpec& call, state::Form dic, TextHandler onAnswer) {
  auto sequence = NewSequence(call, std::move(dic));
  sequence->onText = std::move(onAnswer);
  Start(std::move(sequence));
}

void NetWorkUtils::Start(std::shared_ptr<RequestSequence> sequence) {
  // The response callback holds the sequence only weakly, so this list is what keeps it alive
  // while it waits.
  sequences_.push_back(sequence);
  if (!sequence->Send(*this, sequence)) {
    // Nothing is on its way, so nothing would ever hide the overlay this call showed.
    HideBusy();
    std::function<void()> ended = std::move(sequence->onEnded);
    Ended(sequence.get());
    if (ended) ended();
  }
}

bool NetWorkUtils::InFlight(const CallSpec& call, const std::string& key, const std::string& value) const {
  return std::any_of(sequences_.begin(), sequences_.end(), [&](const std::shared_ptr<RequestSequence>& s) {
    // Rows are compared by address: callers must pass the shared row itself, not a copy.
    if (&s->call != &call || s->step == RequestSequence::Step::Finished) return false;
    if (key.empty()) return true;
    auto at = s->dic.find(key);
    // With chestpoint "1" waiting, another "1" matches but "2" does not. A field that is absent
    // never matches.
    return at != s->dic.end() && at->second == value;
  });
}

bool NetWorkUtils::Refused(const CallSpec& call, const std::string& key, const std::string& value) const {
  if (!InFlight(call, key, value)) return false;
  engine::Log::Info(std::string(call.starter) + ": the same request is still on its way; nothing more is sent");
  return true;
}

// Any call that ends hides the overlay, even while a download is still waiting; this puts it back
// on the next frame.
void NetWorkUtils::Update() {
  if (pd != this) return;
  const bool downloading = std::any_of(sequences_.begin(), sequences_.end(), [](const auto& s) {
    return s->kind == RequestSequence::Kind::Download && s->step == RequestSequence::Step::Waiting;
  });
  if (downloading) ShowBusy();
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
  // Until this is set, ShowBusy and HideBusy do nothing and busyShown is false.
  client->loadPanel = panel;
  return client;
}

}  // namespace server
