// The rebirth star and its factory, and the turning background.
#include "heroes/role_widgets.h"

#include "engine/log.h"
#include "engine/tween.h"
#include "heroes/hero_layout.h"
#include "heroes/skill_manager.h"
#include "state/pub_data.h"

namespace heroes {

using engine::Color;
using engine::GameObject;

// Any value other than 1 leaves the star as the template built it, with noShowImg visible and
// showImg hidden. The value is read only here, so changing show after the start has no effect on
// the picture.
void RolePowers::Start() {
  if (show != 1) return;
  if (showImg) showImg->SetActive(true);
  if (noShowImg) noShowImg->SetActive(false);
}

// Starting from 0 makes each loop run from 0 to -360, the same orientation, so the restart is not
// seen. Linear easing keeps the speed even across that seam.
void BGImgRoles::Start() {
  go().localEulerAngles.z = 0;
  engine::DOLocalRotateZ(gameObject(), -360, kTurnSeconds)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Restart);
}

engine::Template MakeRolePowersTemplate() {
  return {"RolePowers", [](GameObject& root) {
            root.sizeDelta = {30, 30};
            auto* star = root.AddComponent<RolePowers>();
            GameObject* off = layout::Box(root, "noShowImg", {26, 26});
            layout::Fill(off, Color{0.45f, 0.45f, 0.45f, 1}, false);
            GameObject* on = layout::Box(root, "showImg", {26, 26});
            layout::Fill(on, Color{1, 0.8f, 0.1f, 1}, false);
            layout::Label(*on, "Text", {26, 26}, {}, 20, engine::ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "★";
            on->SetActive(false);
            star->showImg = on;
            star->noShowImg = off;
          }};
}

void AttachHeroTemplates(state::PubData& service) {
  service.rolePowersTemplate = MakeRolePowersTemplate();
  service.skillInfoTemplate = MakeSkillInfoTemplate();
  service.skillSlotTemplate = MakeSkillSlotTemplate();
}

}  // namespace heroes

namespace state {

void PubData::CreateRolePowers(engine::GameObject* container, int show) {
  if (!container) {
    engine::Log::Error("CreateRolePowers: no container for the rebirth star");
    return;
  }
  // Without a service, or before AttachHeroTemplates has filled it, the star is built from a fresh
  // template.
  const engine::Template tmpl = pd && pd->rolePowersTemplate ? pd->rolePowersTemplate : heroes::MakeRolePowersTemplate();
  engine::GameObject* star = engine::GameObject::Instantiate(tmpl, container);
  star->localPosition = {};
  star->localScale = {1, 1, 1};
  // The count is set after instantiation, so it takes effect only because Start reads it later.
  if (auto* powers = star->GetComponent<heroes::RolePowers>()) powers->show = show;
}

}  // namespace state
