// The battle bonus pop-up and the roll that shows it.
#include "battle/attack_added.h"

#include "engine/countdown.h"
#include "engine/log.h"
#include "state/content.h"
#include "state/pub_data.h"
#include "state/utils.h"
#include "state/windows/window_layout.h"

namespace battle {

namespace layout = state::layout;
namespace ui = engine::ui;
using engine::GameObject;
using state::PubData;

// Shows one randomly rolled battle bonus as a pop-up that goes away when its time runs out or when
// it is tapped. CreateAttackAdded makes the pop-up under the battle window and then sets attr,
// which Start copies into the label, so attr has to be set before Start runs. Update carries the
// remaining time from frame to frame.
void AttackAdded::Start() {
  atotalTime = state::Content::ATTACKADD_TIME;
  if (attrTxt) attrTxt->text = attr;
}

void AttackAdded::Update() {
  // The countdown is rebuilt each frame from the two fields, so the values written back below are
  // what make the time advance.
  engine::Countdown countdown(atotalTime, aintervalTime);
  if (countdown.TickUntilZero()) {
    GameObject::Destroy(gameObject());
    return;
  }
  atotalTime = countdown.seconds();
  aintervalTime = countdown.accumulator();
}

void AttackAdded::OnClick() { GameObject::Destroy(gameObject()); }

engine::Template MakeAttackAddedTemplate() {
  return {"AttackAdded", [](GameObject& root) {
            root.sizeDelta = {460, 80};
            layout::Fill(&root, engine::Color{0.1f, 0.08f, 0.05f, 0.85f});
            auto* popup = root.AddComponent<AttackAdded>();
            ui::Text* text = layout::Label(root, "attrTxt", {440, 80}, {}, 30, ui::TextAnchor::MiddleCenter,
                                           engine::Color{1, 0.85f, 0.3f, 1});
            text->bold = true;
            popup->attrTxt = text;
            layout::ClosesOnTap(root, popup);
          }};
}

void CreateAttackAdded() {
  GameObject* win = GameObject::Find("AttackPanelWin");
  // The roll and the bonus lookup come before the window check, so both take place even when only
  // the pop-up has to be skipped.
  const std::int32_t index = state::Utils::GetRandom(0, 10);
  const std::string text = PubData::GetAttackAddAttr(index);
  if (!win) {
    engine::Log::Error("CreateAttackAdded: no \"AttackPanelWin\" to show the bonus on");
    return;
  }
  // A template set on PubData wins; the one built in code serves when there is none.
  const engine::Template tmpl =
      PubData::pd && PubData::pd->attackAddedTemplate ? PubData::pd->attackAddedTemplate : MakeAttackAddedTemplate();
  GameObject* popup = GameObject::Instantiate(tmpl, win);
  popup->localPosition = {};
  popup->localScale = {1, 1, 1};
  if (auto* added = popup->GetComponent<AttackAdded>()) added->attr = text;
}

}  // namespace battle
