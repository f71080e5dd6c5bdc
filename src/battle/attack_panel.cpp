// The battle panel's object tree: the top bar with the wave text, the countdown and the buttons,
// the field with the eight slots and the two side centres, the four hero cards, and beside the
// panel the empty result panel and the battle manager.
#include "battle/attack_panel.h"

#include <string>

#include "battle/attack_added.h"
#include "battle/attack_manager.h"
#include "battle/attack_success.h"
#include "battle/attack_utils.h"
#include "battle/battle_templates.h"
#include "battle/main_attack.h"
#include "battle/panel_parts.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace battle {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;
namespace layout = state::layout;

// The main screen's content area between the title bar and the tab bar.
constexpr Vec2 kContentSize{720, 1060};

const Color kButton = Color::From32(state::PubData::buttonColor);

// A setting shown as two panels, one of them visible: "OnPanel" with the on caption, "OffPanel"
// with the off caption.
template <class Setting>
void SettingButton(GameObject& parent, const char* name, Vec2 pos, const char* on, const char* off) {
  GameObject* o = layout::Box(parent, name, {112, 50}, pos);
  layout::Fill(o, kButton);
  auto* setting = o->AddComponent<Setting>();
  GameObject* onPanel = layout::Box(*o, "OnPanel", {112, 50});
  layout::Label(*onPanel, "Text", {112, 50}, {}, 22, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = on;
  GameObject* offPanel = layout::Box(*o, "OffPanel", {112, 50});
  layout::Fill(offPanel, Color{0.3f, 0.3f, 0.3f, 1}, false);
  layout::Label(*offPanel, "Text", {112, 50}, {}, 22, ui::TextAnchor::MiddleCenter, Color{0.8f, 0.8f, 0.8f, 1})->text =
      off;
  setting->onPanel = onPanel;
  setting->offPanel = offPanel;
  layout::AddButton(*o)->onClick.AddPersistentListener([s = Ref<Setting>(setting)] {
    if (s) s->OnClick();
  });
}


}  // namespace

GameObject* BuildAttackPanel(GameObject* parent) {
  AttackUtils::InstallStateNames();
  const Vec2 size = parent && parent->sizeDelta.x > 0 && parent->sizeDelta.y > 0 ? parent->sizeDelta : kContentSize;
  const float top = size.y / 2;
  const float bottom = -size.y / 2;

  GameObject* panel = GameObject::Create("AttackPanel", parent);
  panel->sizeDelta = size;
  // Hidden before its components wake: showing it starts a battle.
  panel->SetActive(false);
  // The panel's image: the battle background (a tinted placeholder until pictures exist).
  layout::Fill(panel, Color{0.42f, 0.46f, 0.44f, 1});
  auto* attack = panel->AddComponent<MainAttack>();
  attack->attackPanel = panel;
  attack->stateImg = MakeStateImgTemplate();

  // ---- Top bar ----
  GameObject* bar = layout::Box(*panel, "TopBar", {size.x, 100}, {0, top - 50});
  layout::Fill(bar, Color{0, 0, 0, 0.35f}, false);
  ui::Text* bo = layout::Label(*bar, "boTxt", {200, 44}, {0, 18}, 32, ui::TextAnchor::MiddleCenter, layout::kWhite);
  bo->bold = true;
  attack->boTxt = bo;
  attack->TimeTxt =
      layout::Label(*bar, "TimeTxt", {200, 34}, {0, -24}, 26, ui::TextAnchor::MiddleCenter, Color{1, 0.9f, 0.4f, 1});
  SettingButton<AttackMove>(*bar, "AttackMove", {-290, 0}, "冲锋开", "冲锋关");
  SettingButton<AttackWait>(*bar, "AttackWait", {-168, 0}, "抢攻开", "抢攻关");
  ui::Text* autoLabel = nullptr;
  ui::Button* autoBtn = CaptionButton(*bar, "autoBtn", {290, 0}, "自动开", &autoLabel, "autoAttackTxt");
  attack->autoBtn = autoBtn;
  attack->autoAttackTxt = autoLabel;
  autoBtn->onClick.AddPersistentListener([a = Ref<MainAttack>(attack)] {
    if (a) a->AutoAttackClick();
  });
  ui::Button* exitBtn = CaptionButton(*bar, "ExitBtn", {168, 0}, "退出");

  // ---- Field: heroes on the left, enemies on the right; positions 1 and 2 are the front row ----
  FieldParts field = BuildField(*panel, "Field", {size.x, kFieldHeight}, {0, top - 100 - kFieldHeight / 2});
  attack->pos = std::move(field.heroSlots);
  attack->eos = std::move(field.enemySlots);
  attack->pcenter = field.pcenter;
  attack->ecenter = field.ecenter;

  // ---- Hero cards ----
  GameObject* ppanel =
      layout::Box(*panel, "ppanel", {size.x, kHeroCardsHeight}, {0, bottom + kHeroCardsHeight / 2 + 4});
  BuildHeroCards(*ppanel);
  attack->ppanel = ppanel;

  layout::Box(*panel, "AttackPanelWin", {size.x, 200}, {0, 0});

  // ---- Beside the panel ----
  GameObject* success = GameObject::Create("SuccessPanel", parent);
  success->sizeDelta = size;
  success->SetActive(false);
  BuildSuccessPanel(*success);
  attack->successPanel = success;

  GameObject* managerObject = GameObject::Create("AttackManager", parent);
  auto* manager = managerObject->AddComponent<AttackManager>();
  manager->attackPanel = panel;
  manager->resultPanel = success;
  exitBtn->onClick.AddPersistentListener([m = Ref<AttackManager>(manager)] {
    if (m) m->ExitAttack();
  });

  if (state::PubData* service = state::PubData::pd) {
    service->attackPanel = panel;
    service->successPanel = success;
    service->attackAddedTemplate = MakeAttackAddedTemplate();
  }
  return panel;
}

}  // namespace battle
