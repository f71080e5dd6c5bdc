// Layout helpers of the hero screens, on top of the windows' boxes and labels: captioned buttons,
// switches, scrolling grids and the colours the screens share.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "state/windows/window_layout.h"

namespace heroes::layout {

using state::layout::AddButton;
using state::layout::Box;
using state::layout::Fill;
using state::layout::kDark;
using state::layout::kWhite;
using state::layout::Label;

inline constexpr engine::Color kPanelColor{167 / 255.0f, 196 / 255.0f, 191 / 255.0f, 1};
inline constexpr engine::Color kButtonColor{27 / 255.0f, 130 / 255.0f, 112 / 255.0f, 1};
inline constexpr engine::Color kCardColor{0.93f, 0.95f, 0.93f, 1};
inline constexpr engine::Color kShade{0, 0, 0, 0.45f};

// A filled button with a white caption; the button sits on `name`, the caption on its child "Text".
engine::ui::Button* TextButton(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                               engine::Vec2 pos, const std::string& caption, int fontSize = 24);

// A switch: a box with a check mark ("Checkmark") and a caption to its right ("Text").
engine::ui::Toggle* Switch(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                           const std::string& caption, float width = 300);

struct ScrollGrid {
  engine::GameObject* viewport = nullptr;
  engine::GameObject* content = nullptr;
  engine::ui::GridLayout* grid = nullptr;
};

// A vertically scrolling list: a clipped viewport `name` with a ScrollRect, and its child "content"
// laid out as a grid of `columns` cells; the content grows with its children (SizeToChildren).
ScrollGrid ScrollingGrid(engine::GameObject& parent, const std::string& name, engine::Vec2 size, engine::Vec2 pos,
                         engine::Vec2 cell, engine::Vec2 spacing, int columns);

// Sizes a scrolling grid's content to hold its live children (at least the viewport's height), with
// its top edge kept at the viewport's top.
class SizeToChildren : public engine::Component {
 public:
  engine::Ref<engine::ui::GridLayout> grid;
  engine::Ref<engine::GameObject> viewport;
  void Update() override;
  void Resize();
};

// Colour32 to the UI's float colour.
inline engine::Color ToColor(engine::Color32 c) { return engine::Color::From32(c); }

}  // namespace heroes::layout
