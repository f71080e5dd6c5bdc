// The start-up failure scene.
#include "app/start_failure.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace app {

namespace layout = state::layout;
namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;

// Builds a canvas of its own with a dark backdrop, a panel for the title and the message, and a
// button that quits the program. Of the game's state it uses only the static button colour, so it
// needs no player data, which may be the very thing that failed to load.
void BuildStartFailureScene(const std::string& message) {
  GameObject* canvas = GameObject::Create("FailureCanvas");
  canvas->AddComponent<ui::Canvas>();
  layout::Fill(canvas, layout::kDark, false);

  GameObject& bg = layout::Panel(*canvas, {640, 900});
  ui::Text* title = layout::Label(bg, "TitleTxt", {600, 80}, {0, 380}, 36, ui::TextAnchor::MiddleCenter);
  title->bold = true;
  title->text = "The game cannot start";
  // Offsets run from the panel's centre: this box spans y -310 to 330, between the title (from 340
  // up) and the button (from -328 down).
  ui::Text* text = layout::Label(bg, "MessageTxt", {580, 640}, {0, 10}, 26, ui::TextAnchor::UpperLeft);
  // File names and member names are shown as they are, whatever brackets they hold.
  text->richText = false;
  text->text = message;

  GameObject* close = layout::Box(bg, "CloseBtn", {240, 84}, {0, -370});
  layout::Fill(close, Color::From32(state::PubData::buttonColor));
  layout::AddButton(*close)->onClick.AddPersistentListener([] { engine::Application::Quit(); });
  layout::Label(*close, "Text", {240, 84}, {}, 30, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "Close";
}

}  // namespace app
