// The window templates' layout helpers.
#include "state/windows/window_layout.h"

#include "state/pub_data.h"

namespace state::layout {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// Creates the boxes, fills, labels and buttons that window templates are assembled from, each
// helper adding its components to one object. Dimmer and Panel combine them into a window's usual
// background.
GameObject* Box(GameObject& parent, const std::string& name, Vec2 size, Vec2 pos) {
  GameObject* o = GameObject::Create(name, &parent);
  o->sizeDelta = size;
  o->localPosition = {pos.x, pos.y, 0};
  return o;
}

ui::Image* Fill(GameObject* o, Color color, bool catchesPointer) {
  auto* image = o->AddComponent<ui::Image>();
  image->color = color;
  image->raycastTarget = catchesPointer;
  return image;
}

ui::Text* Label(GameObject& parent, const std::string& name, Vec2 size, Vec2 pos, int fontSize,
                ui::TextAnchor alignment, Color color) {
  auto* text = Box(parent, name, size, pos)->AddComponent<ui::Text>();
  text->fontSize = fontSize;
  text->alignment = alignment;
  text->color = color;
  // Labels show; the window or button under them takes the taps.
  text->raycastTarget = false;
  return text;
}

// Takes the graphic already on the object as its target, so a Fill has to come before this call;
// otherwise the button has no target graphic.
ui::Button* AddButton(GameObject& o) {
  auto* button = o.AddComponent<ui::Button>();
  button->targetGraphic = o.GetComponent<ui::Graphic>();
  return button;
}

GameObject& Dimmer(GameObject& root) {
  root.sizeDelta = kFullCanvas;
  Fill(&root, kDimmer);
  return root;
}

GameObject& Panel(GameObject& root, Vec2 size, bool catchesPointer) {
  GameObject* bg = Box(root, "BG", size);
  Fill(bg, Color::From32(PubData::bgColor), catchesPointer);
  return *bg;
}

}  // namespace state::layout
