// The rebirth badge, its template and its factory PubData::CreateMRPower.
#include "shell/powers.h"

#include <string>

#include "engine/log.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace shell {

namespace layout = state::layout;

void Powers::Start() {
  if (count) count->text = std::to_string(power);
}

engine::Template MakePowersTemplate() {
  return {"Powers", [](engine::GameObject& root) {
            root.sizeDelta = {28, 28};
            layout::Fill(&root, engine::Color{0.85f, 0.65f, 0.13f, 1}, false);
            auto* powers = root.AddComponent<Powers>();
            powers->count =
                layout::Label(root, "count", {28, 28}, {}, 18, engine::ui::TextAnchor::MiddleCenter, layout::kWhite);
          }};
}

void AttachWidgetTemplates(state::PubData& service) { service.powersTemplate = MakePowersTemplate(); }

}  // namespace shell

namespace state {

void PubData::CreateMRPower(engine::GameObject* container, int power) {
  if (!container) {
    engine::Log::Error("CreateMRPower: no container for the rebirth badge");
    return;
  }
  // The scene's template when the service has one, else the built-in one (a test scene).
  const engine::Template tmpl = pd && pd->powersTemplate ? pd->powersTemplate : shell::MakePowersTemplate();
  engine::GameObject* badge = engine::GameObject::Instantiate(tmpl, container);
  badge->localPosition = {};
  badge->localScale = {1, 1, 1};
  if (auto* powers = badge->GetComponent<shell::Powers>()) powers->power = power;
}

}  // namespace state
