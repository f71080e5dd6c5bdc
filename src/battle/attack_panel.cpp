// The battle panel's object tree: the top bar with the wave text, the countdown and the buttons,
// the field with the eight slots and the two side centres, the four hero cards, and beside the
// panel the empty result panel and the battle manager.
#include "battle/attack_panel.h"

#include <string>

#include "battle/attack_manager.h"
#include "battle/attack_utils.h"
#include "battle/battle_templates.h"
#include "battle/main_attack.h"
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
const Color kCardBack{0.1f, 0.12f, 0.14f, 0.82f};

ui::Button* CaptionButton(GameObject& parent, const char* name, Vec2 pos, const char* caption,
                          ui::Text** label = nullptr, const char* labelName = "Text") {
  GameObject* o = layout::Box(parent, name, {112, 50}, pos);
  layout::Fill(o, kButton);
  ui::Text* text = layout::Label(*o, labelName, {112, 50}, {}, 22, ui::TextAnchor::MiddleCenter, layout::kWhite);
  text->text = caption;
  if (label) *label = text;
  return layout::AddButton(*o);
}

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

ui::Slider* CardBar(GameObject& card, const char* name, Vec2 size, Vec2 pos, Color fill, int fontSize) {
  GameObject* o = layout::Box(card, name, size, pos);
  auto* slider = o->AddComponent<ui::Slider>();
  slider->interactable = false;
  layout::Fill(layout::Box(*o, "Background", size), Color{0.03f, 0.03f, 0.03f, 0.9f}, false);
  slider->fillImage = layout::Fill(layout::Box(*o, "Fill", {size.x - 2, size.y - 2}), fill, false);
  ui::Text* value = layout::Label(*o, "ValText", size, {}, fontSize, ui::TextAnchor::MiddleCenter, layout::kWhite);
  value->bold = true;
  return slider;
}

void BuildCard(GameObject& ppanel, int position, float y) {
  GameObject* card = layout::Box(ppanel, "PlayPanel" + std::to_string(position), {712, 94}, {0, y});
  layout::Fill(card, kCardBack, false);
  layout::Fill(layout::Box(*card, "HandImg", {80, 80}, {-310, 0}), layout::kWhite, false);
  layout::Label(*card, "NameTxt", {180, 28}, {-170, 28}, 21, ui::TextAnchor::MiddleLeft, layout::kWhite)->bold = true;
  layout::Label(*card, "LevelTxt", {180, 24}, {-170, 2}, 19, ui::TextAnchor::MiddleLeft, Color{0.9f, 0.9f, 0.7f, 1});
  GameObject* states = layout::Box(*card, "StatePanel", {180, 26}, {-170, -29});
  auto* grid = states->AddComponent<ui::GridLayout>();
  grid->cellSize = {24, 24};
  grid->spacing = {3, 3};
  grid->childAlignment = ui::TextAnchor::MiddleLeft;
  CardBar(*card, "SliderH", {210, 24}, {32, 26}, Color{0.86f, 0.16f, 0.12f, 1}, 17);
  CardBar(*card, "SliderN", {210, 20}, {32, 0}, Color{0.95f, 0.58f, 0.05f, 1}, 15);
  CardBar(*card, "SliderS", {210, 20}, {32, -25}, Color{0.25f, 0.6f, 1.0f, 1}, 15);
  for (int i = 0; i < 4; ++i) {
    GameObject* icon = layout::Box(*card, "SkillImg" + std::to_string(i + 1), {42, 42}, {171 + i * 47.0f, 0});
    // The marker of the skill being cast frames the icon.
    GameObject* marker = layout::Box(*icon, "Image", {48, 48});
    layout::Fill(marker, Color{1, 0.85f, 0.1f, 1}, false);
    marker->SetActive(false);
    layout::Fill(layout::Box(*icon, "ImageS", {40, 40}), layout::kWhite, false);
  }
  card->SetActive(false);
}

GameObject* Slot(GameObject& field, const std::string& name, Vec2 pos) {
  return layout::Box(field, name, {110, 110}, pos);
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
  const float fieldHeight = 560;
  const float fieldY = top - 100 - fieldHeight / 2;
  GameObject* field = layout::Box(*panel, "Field", {size.x, fieldHeight}, {0, fieldY});
  const float rowHigh = 125, rowLow = -110;
  const Vec2 heroSlots[] = {{-110, rowHigh}, {-110, rowLow}, {-270, rowHigh}, {-270, rowLow}};
  for (int i = 0; i < 4; ++i) {
    attack->pos.emplace_back(Slot(*field, "PlayPos" + std::to_string(i + 1), heroSlots[i]));
    attack->eos.emplace_back(Slot(*field, "EnemyPos" + std::to_string(i + 1), {-heroSlots[i].x, heroSlots[i].y}));
  }
  attack->pcenter = layout::Box(*field, "pcenter", {10, 10}, {-190, (rowHigh + rowLow) / 2});
  attack->ecenter = layout::Box(*field, "ecenter", {10, 10}, {190, (rowHigh + rowLow) / 2});

  // ---- Hero cards ----
  const float cardsHeight = 4 * 98;
  GameObject* ppanel = layout::Box(*panel, "ppanel", {size.x, cardsHeight}, {0, bottom + cardsHeight / 2 + 4});
  for (int i = 0; i < 4; ++i) BuildCard(*ppanel, i + 1, cardsHeight / 2 - 49 - i * 98.0f);
  attack->ppanel = ppanel;

  layout::Box(*panel, "AttackPanelWin", {size.x, 200}, {0, 0});

  // ---- Beside the panel ----
  GameObject* success = GameObject::Create("SuccessPanel", parent);
  success->sizeDelta = size;
  success->SetActive(false);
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
  }
  return panel;
}

}  // namespace battle
