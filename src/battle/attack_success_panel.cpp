// The result panel's object tree: the victory and defeat banners, the three rewards, the column
// header with the two sort buttons, the rows and the continue button.
#include <string>

#include "battle/attack_success.h"
#include "battle/main_attack.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/selectable.h"
#include "shell/rest_panel.h"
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

// Builds the whole result panel in one pass and wires it to the AttackSuccess component it adds to
// the same object. Everything is stacked downwards from the panel's top edge, so a new block means
// shifting the offsets below it. The texts, banners and row container are stored in the
// component's fields, through which it fills them later; the buttons reach back through click
// handlers.
const Color kPanel{0.12f, 0.2f, 0.19f, 1};
const Color kButton = Color::From32(state::PubData::buttonColor);
const Color kGold{1, 0.85f, 0.35f, 1};

// Both banners are built at the same spot and inactive, so neither shows until one is activated.
// The caption is a child of the banner and appears and disappears with it.
ui::Image* Banner(GameObject& panel, const char* name, float y, Color fill, const char* caption) {
  GameObject* o = layout::Box(panel, name, {420, 96}, {0, y});
  ui::Image* image = layout::Fill(o, fill, false);
  ui::Text* text = layout::Label(*o, "Text", {420, 96}, {}, 48, ui::TextAnchor::MiddleCenter, layout::kWhite);
  text->text = caption;
  text->bold = true;
  o->SetActive(false);
  return image;
}

// The x is the middle of a caption and value pair, not of the value alone. For x = -220 the
// caption covers -330 to -260 and the value -255 to -105. Only the value is returned, since the
// caption never changes.
ui::Text* Reward(GameObject& row, const char* caption, const char* name, float x) {
  layout::Label(row, std::string(name) + "Label", {70, 50}, {x - 75, 0}, 24, ui::TextAnchor::MiddleRight, kGold)->text =
      caption;
  ui::Text* value = layout::Label(row, name, {150, 50}, {x + 40, 0}, 26, ui::TextAnchor::MiddleLeft, layout::kWhite);
  value->bold = true;
  return value;
}

ui::Button* HeaderButton(GameObject& header, const char* name, const shell::RestColumn& c, const char* caption) {
  // A little narrower than the column, so the two buttons stand apart.
  GameObject* o = layout::Box(header, name, {c.width - 12, 44}, {c.x, 0});
  layout::Fill(o, kButton);
  layout::Label(*o, "Text", {c.width - 12, 44}, {}, 22, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = caption;
  return layout::AddButton(*o);
}

}  // namespace

void BuildSuccessPanel(GameObject& panel) {
  // A panel without a width of its own is laid out as 720 by 1060, which puts top at 530 and the
  // banners' centre at 450.
  const Vec2 size = panel.sizeDelta.x > 0 ? panel.sizeDelta : Vec2{720, 1060};
  const float top = size.y / 2;
  layout::Fill(&panel, kPanel);
  auto* success = panel.AddComponent<AttackSuccess>();
  success->restPanel = shell::MakeRestPanelTemplate();
  // The sort handlers capture this reference and test it on each click, so a click does nothing
  // once it is empty.
  Ref<AttackSuccess> self(success);

  success->succImg = Banner(panel, "succImg", top - 80, Color{0.8f, 0.55f, 0.1f, 1}, "战斗胜利");
  success->faImg = Banner(panel, "faImg", top - 80, Color{0.35f, 0.35f, 0.38f, 1}, "战斗失败");

  GameObject* rewards = layout::Box(panel, "Rewards", {size.x, 50}, {0, top - 175});
  success->expTxt = Reward(*rewards, "经验", "expTxt", -220);
  success->glodTxt = Reward(*rewards, "金币", "glodTxt", 15);
  success->gemTxt = Reward(*rewards, "钻石", "gemTxt", 250);

  GameObject* header = layout::Box(panel, "Header", {shell::kRestRowSize.x, 44}, {0, top - 245});
  layout::Label(*header, "NameLabel", {shell::kRestColumns[0].width, 44}, {shell::kRestColumns[0].x, 0}, 22,
                ui::TextAnchor::MiddleLeft, kGold)
      ->text = "名称";
  // The header takes its positions and widths from kRestColumns, the table it shares with the
  // rows, so captions stay above their figures when a column is changed there.
  HeaderButton(*header, "SortAttackBtn", shell::kRestColumns[1], "输出")->onClick.AddPersistentListener([self] {
    if (self) self->SortAttack();
  });
  HeaderButton(*header, "SortHitBtn", shell::kRestColumns[2], "承伤")->onClick.AddPersistentListener([self] {
    if (self) self->SortHit();
  });
  layout::Label(*header, "ReHpLabel", {shell::kRestColumns[3].width, 44}, {shell::kRestColumns[3].x, 0}, 22,
                ui::TextAnchor::MiddleRight, kGold)
      ->text = "治疗";

  constexpr float kRowGap = 6;
  // Eight rows have seven gaps between them, 42 units in all. The grid's spacing uses the same
  // kRowGap; if the two differed, eight rows would no longer fill the box exactly.
  const float listHeight = 8 * shell::kRestRowSize.y + 7 * kRowGap;
  GameObject* content = layout::Box(panel, "content", {shell::kRestRowSize.x, listHeight},
                                    {0, top - 280 - listHeight / 2});
  auto* grid = content->AddComponent<ui::GridLayout>();
  grid->cellSize = shell::kRestRowSize;
  grid->spacing = {0, kRowGap};
  grid->constraint = ui::GridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 1;
  grid->childAlignment = ui::TextAnchor::UpperCenter;
  success->content = content;

  GameObject* next = layout::Box(panel, "ContinueBtn", {240, 80}, {0, top - 280 - listHeight - 90});
  layout::Fill(next, kButton);
  layout::Label(*next, "Text", {240, 80}, {}, 32, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "继续";
  // The handler captures nothing and looks up MainAttack::pd at the click, so the panel can be
  // built before that instance exists.
  layout::AddButton(*next)->onClick.AddPersistentListener([] {
    if (MainAttack::pd) MainAttack::pd->AttackSuccessClick();
  });
}

}  // namespace battle
