// Captioned buttons, switches and scrolling grids of the hero screens.
#include "heroes/hero_layout.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "state/pub_data.h"

namespace heroes::layout {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

ui::Button* TextButton(GameObject& parent, const std::string& name, Vec2 size, Vec2 pos, const std::string& caption,
                       int fontSize) {
  GameObject* o = Box(parent, name, size, pos);
  Fill(o, kButtonColor);
  Label(*o, "Text", size, {}, fontSize, ui::TextAnchor::MiddleCenter, kWhite)->text = caption;
  return AddButton(*o);
}

ui::Toggle* Switch(GameObject& parent, const std::string& name, Vec2 pos, const std::string& caption, float width) {
  constexpr float kBox = 40;
  GameObject* o = Box(parent, name, {width, kBox + 8}, pos);
  // The whole row takes the tap, so the caption switches too.
  Fill(o, Color{1, 1, 1, 0});
  // Positions are relative to the row's centre, so this sets the box flush with the left edge. At
  // width 300 it is centred at -130 and covers -150 to -110; the caption below is 250 wide,
  // centred at 25, and covers -100 to 150. That leaves a gap of 10 between them.
  GameObject* box = Box(*o, "Background", {kBox, kBox}, {-width / 2 + kBox / 2, 0});
  ui::Image* bg = Fill(box, kWhite, false);
  GameObject* mark = Box(*box, "Checkmark", {kBox - 12, kBox - 12});
  ui::Image* check = Fill(mark, kButtonColor, false);
  Label(*o, "Text", {width - kBox - 10, kBox}, {kBox / 2 + 5, 0}, 24, ui::TextAnchor::MiddleLeft)->text = caption;
  auto* toggle = o->AddComponent<ui::Toggle>();
  toggle->targetGraphic = bg;
  toggle->graphic = check;
  return toggle;
}

ScrollGrid ScrollingGrid(GameObject& parent, const std::string& name, Vec2 size, Vec2 pos, Vec2 cell, Vec2 spacing,
                         int columns) {
  ScrollGrid g;
  g.viewport = Box(parent, name, size, pos);
  // Nearly invisible, but a graphic: a drag that starts between two tiles still scrolls.
  Fill(g.viewport, Color{0, 0, 0, 0.04f});
  g.viewport->AddComponent<ui::RectMask>();
  auto* scroll = g.viewport->AddComponent<ui::ScrollRect>();
  g.content = Box(*g.viewport, "content", size);
  scroll->content = g.content;
  g.grid = g.content->AddComponent<ui::GridLayout>();
  g.grid->cellSize = cell;
  g.grid->spacing = spacing;
  g.grid->constraint = ui::GridLayout::Constraint::FixedColumnCount;
  g.grid->constraintCount = columns;
  g.grid->childAlignment = ui::TextAnchor::UpperCenter;
  // The sizer sits on the content itself and resizes that object, so it needs references to both
  // the grid and the viewport; without either one it does nothing.
  auto* sizer = g.content->AddComponent<SizeToChildren>();
  sizer->grid = g.grid;
  sizer->viewport = g.viewport;
  return g;
}

// Recomputing on each update lets callers add, hide or destroy tiles without asking for a new
// layout.
void SizeToChildren::Update() { Resize(); }

void SizeToChildren::Resize() {
  GameObject* view = viewport.get();
  ui::GridLayout* layout = grid.get();
  if (!view || !layout) return;
  // Destroyed children can still be in the list, so they are skipped along with hidden ones.
  // Otherwise a list that is cleared and refilled at once would be sized for the old and new tiles
  // together.
  int live = 0;
  for (const GameObject* child : go().children())
    if (!child->destroyPending() && child->activeSelf()) ++live;
  state::PubData::SetGrid(gameObject(), layout, live);
  // A short list still fills the view, so it starts at the view's top.
  go().sizeDelta.y = std::max(go().sizeDelta.y, view->sizeDelta.y);
}

}  // namespace heroes::layout
