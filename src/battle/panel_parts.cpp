// Pieces shared by the battle panel and the arena's panels.
#include "battle/panel_parts.h"

#include "engine/ui/grid_layout.h"
#include "engine/ui/slider.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace battle {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
namespace layout = state::layout;

const Color kButton = Color::From32(state::PubData::buttonColor);
const Color kCardBack{0.1f, 0.12f, 0.14f, 0.82f};

// Builds a bar that only displays a value, hence not interactable. The fill is 2 units smaller
// than the background in both directions, which leaves a border of 1 unit all round.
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

// Child positions count from the card's centre, so its 712 units run from -356 to 356. Anything
// added or widened has to stay inside that span.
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
    // The icon centres lie at 171, 218, 265 and 312. At 42 units wide they leave gaps of 5, and
    // the last one ends at 333, inside the card.
    GameObject* icon = layout::Box(*card, "SkillImg" + std::to_string(i + 1), {42, 42}, {171 + i * 47.0f, 0});
    // The marker of the skill being cast frames the icon.
    GameObject* marker = layout::Box(*icon, "Image", {48, 48});
    // At 48 units the marker reaches 3 beyond the icon on each side, and the 40 unit picture added
    // after it leaves the rim visible. It stays hidden until a skill is cast.
    layout::Fill(marker, Color{1, 0.85f, 0.1f, 1}, false);
    marker->SetActive(false);
    layout::Fill(layout::Box(*icon, "ImageS", {40, 40}), layout::kWhite, false);
  }
  card->SetActive(false);
}

}  // namespace

// The caption label is handed back only when the caller passes a place for it; null is allowed.
ui::Button* CaptionButton(GameObject& parent, const std::string& name, Vec2 pos, const std::string& caption,
                          ui::Text** label, const char* labelName, Vec2 size) {
  GameObject* o = layout::Box(parent, name, size, pos);
  layout::Fill(o, kButton);
  ui::Text* text = layout::Label(*o, labelName, size, {}, 22, ui::TextAnchor::MiddleCenter, layout::kWhite);
  text->text = caption;
  if (label) *label = text;
  return layout::AddButton(*o);
}

void BuildHeroCards(GameObject& ppanel) {
  // The centres come out at 147, 49, -49 and -147: 49 is half of a 98 unit step, and cards 94 high
  // leave a gap of 4.
  for (int i = 0; i < 4; ++i) BuildCard(ppanel, i + 1, kHeroCardsHeight / 2 - 49 - i * 98.0f);
}

FieldParts BuildField(GameObject& panel, const char* name, Vec2 size, Vec2 pos) {
  FieldParts parts;
  parts.field = layout::Box(panel, name, size, pos);
  const float rowHigh = 125, rowLow = -110;
  // Positions 1 and 2 stand at x -110, next to the middle, and 3 and 4 behind them at -270. Enemy
  // slots flip only the sign of x, so enemy 1 stands at 110, 125, facing hero 1.
  const Vec2 heroSlots[] = {{-110, rowHigh}, {-110, rowLow}, {-270, rowHigh}, {-270, rowLow}};
  for (int i = 0; i < 4; ++i) {
    parts.heroSlots.emplace_back(layout::Box(*parts.field, "PlayPos" + std::to_string(i + 1), {110, 110}, heroSlots[i]));
    parts.enemySlots.emplace_back(
        layout::Box(*parts.field, "EnemyPos" + std::to_string(i + 1), {110, 110}, {-heroSlots[i].x, heroSlots[i].y}));
  }
  // Each centre is the midpoint of its side's four slots: x 190 lies between 110 and 270, and y is
  // (125 - 110) / 2 = 7.5. Slots and centres must stay direct children of the field, because
  // DoMattack copies their local positions to the skill effect.
  parts.pcenter = layout::Box(*parts.field, "pcenter", {10, 10}, {-190, (rowHigh + rowLow) / 2});
  parts.ecenter = layout::Box(*parts.field, "ecenter", {10, 10}, {190, (rowHigh + rowLow) / 2});
  return parts;
}

}  // namespace battle
