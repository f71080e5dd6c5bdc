// The small layout helpers the window templates build their object trees with: boxes, fills, labels,
// buttons, the tap that closes a window, the full-canvas dimmer and the window panel.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace state::layout {

inline constexpr engine::Vec2 kFullCanvas{engine::ui::Canvas::referenceWidth, engine::ui::Canvas::referenceHeight};
inline constexpr engine::Color kDimmer{0, 0, 0, 0.55f};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kDark{0.16f, 0.16f, 0.16f, 1};

engine::GameObject* Box(engine::GameObject& parent, const std::string& name, engine::Vec2 size, engine::Vec2 pos = {});

engine::ui::Image* Fill(engine::GameObject* o, engine::Color color, bool catchesPointer = true);

engine::ui::Text* Label(engine::GameObject& parent, const std::string& name, engine::Vec2 size, engine::Vec2 pos,
                        int fontSize, engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter,
                        engine::Color color = kDark);

engine::ui::Button* AddButton(engine::GameObject& o);

// A tap anywhere on `o` (children included, unless one takes it itself) runs the window's OnClick.
template <class Window>
void ClosesOnTap(engine::GameObject& o, Window* window) {
  AddButton(o)->onClick.AddPersistentListener([w = engine::Ref<Window>(window)] {
    if (w) w->OnClick();
  });
}

engine::GameObject& Dimmer(engine::GameObject& root);

engine::GameObject& Panel(engine::GameObject& root, engine::Vec2 size, bool catchesPointer = true);

}  // namespace state::layout
