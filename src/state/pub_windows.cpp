// The state service's pop-up factories: toast, notices, confirm windows, explanation, scrolling
// line, and the toast timer.
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/tween.h"
#include "state/pub_data.h"
#include "state/windows/conform.h"
#include "state/windows/explain.h"
#include "state/windows/message.h"
#include "state/windows/move_message.h"
#include "state/windows/notice.h"
#include "state/windows/open_window.h"
#include "state/windows/window_host.h"

namespace state {
namespace {

using engine::GameObject;
using engine::Template;

// The child of that name that is still on screen: one whose destruction is already pending at the
// end of this frame no longer counts, so several toasts in one frame still leave only the last.
GameObject* LiveChild(GameObject* parent, std::string_view name) {
  for (GameObject* child : parent->children())
    if (child->name == name && !child->destroyPending()) return child;
  return nullptr;
}

template <class W>
W* OpenOnLayer(Template PubData::*serviceField, Template WindowHost::*hostField, std::string_view factory,
               std::string_view replaces = {}) {
  GameObject* layer = FindWindowLayer(factory);
  if (!layer) return nullptr;
  Template tmpl = PickWindowTemplate(serviceField, hostField, factory);
  if (!tmpl) return nullptr;
  if (!replaces.empty())
    if (GameObject* old = LiveChild(layer, replaces)) GameObject::Destroy(old);
  return OpenWindow<W>(layer, tmpl, factory);
}

}  // namespace

void PubData::CreateMessage(const std::string& text, int level) {
  auto* toast = OpenOnLayer<state::Message>(&PubData::messageTemplate, &WindowHost::messageTemplate, "CreateMessage", "Message(Clone)");
  if (!toast) return;
  toast->context = text;
  toast->c = GetColorByLevel(level, 255);
  // The timer belongs to the service (or the layer), not to the toast: it removes whichever toast is
  // on screen when it runs out.
  engine::Component* owner = pd;
  if (!owner) owner = toast->go().parent()->GetComponent<WindowHost>();
  if (!owner) {
    engine::Log::Error("CreateMessage: neither a state service nor a window host runs the toast timer");
    return;
  }
  owner->StartCoroutine(InactivePanel("Message(Clone)", 2));
}

void PubData::CreateNotice(const std::string& title, const std::string& content) {
  auto* notice = OpenOnLayer<state::Notice>(&PubData::noticeTemplate, &WindowHost::noticeTemplate, "CreateNotice");
  if (!notice) return;
  notice->title = title;
  notice->content = content;
}

void PubData::CreateNoticeCloseApp(const std::string& title, const std::string& content) {
  auto* notice = OpenOnLayer<state::NoticeCloseApp>(&PubData::noticeCloseAppTemplate, &WindowHost::noticeCloseAppTemplate,
                                                    "CreateNoticeCloseApp");
  if (!notice) return;
  notice->title = title;
  notice->content = content;
}

void PubData::CreateConform(const std::string& title, const std::string& content, int type) {
  auto* conform = OpenOnLayer<state::Conform>(&PubData::conformTemplate, &WindowHost::conformTemplate, "CreateConform");
  if (!conform) return;
  conform->title = title;
  conform->content = content;
  conform->type = type;
}

void PubData::CreateRedConform(const std::string& title, const std::string& content) {
  auto* conform = OpenOnLayer<state::ConformRed>(&PubData::conformRedTemplate, &WindowHost::conformRedTemplate, "CreateRedConform");
  if (!conform) return;
  conform->title = title;
  conform->content = content;
}

void PubData::CreateExplain(const std::string& title, const std::string& content) {
  auto* explain = OpenOnLayer<state::Explain>(&PubData::explainTemplate, &WindowHost::explainTemplate, "CreateExplain", "Explain(Clone)");
  if (!explain) return;
  explain->title = title;
  explain->content = content;
}

void PubData::CreateMoveMessage(const std::string& text, int /*unused*/) {
  GameObject* panel = CurrentMoveMsgPanel();
  if (!panel) {
    engine::Log::Error("CreateMoveMessage: this scene has no band for the scrolling line; nothing is shown");
    return;
  }
  const Template tmpl = PickWindowTemplate(&PubData::moveMessageTemplate, &WindowHost::moveMessageTemplate,
                                           "CreateMoveMessage");
  if (!tmpl) return;
  if (GameObject* old = LiveChild(panel, "MoveMessage(Clone)")) {
    // Its scroll must not finish later in this frame and hide the band the new line needs.
    engine::Tweens::Kill(old);
    GameObject::Destroy(old);
  }
  panel->SetActive(true);
  auto* line = OpenWindow<state::MoveMessage>(panel, tmpl, "CreateMoveMessage");
  if (!line) return;
  line->msg = text;
}

engine::Routine PubData::InactivePanel(std::string childName, float wait) {
  co_await engine::WaitSeconds(wait);
  OnFadeComplete(childName);
}

void PubData::OnFadeComplete(const std::string& childName) {
  GameObject* layer = GameObject::Find("BGMain");
  if (!layer) return;
  if (GameObject* child = LiveChild(layer, childName)) GameObject::Destroy(child);
}

}  // namespace state
