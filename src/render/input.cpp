// Mouse, wheel and keyboard events turned into the event system's queued input.
#include "render/input.h"

#include <string>

#include "engine/ui/event_system.h"
#include "platform/clipboard.h"

namespace render {

namespace ui = engine::ui;

engine::Vec2 PointerMapping::ToCanvas(float windowX, float windowY) const {
  // The box is measured in pixels, so the points are scaled first: at 2 pixels per point, x = 100
  // becomes 200 before the bars are taken off.
  return WindowToCanvas(box, {windowX * pixelsPerPointX, windowY * pixelsPerPointY});
}

bool PointerMapping::OnCanvas(engine::Vec2 p) const {
  // The origin is the canvas centre: a canvas 720 wide spans -360 to 360, both edges included.
  return p.x >= -box.canvasWidth / 2 && p.x <= box.canvasWidth / 2 && p.y >= -box.canvasHeight / 2 &&
         p.y <= box.canvasHeight / 2;
}

void InputForwarder::Handle(const SDL_Event& e, const PointerMapping& mapping) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN: {
      // A second press while one is held is dropped, so each PointerDown is followed by its
      // PointerUp before another can come.
      if (e.button.button != SDL_BUTTON_LEFT || pressed_) break;
      const engine::Vec2 p = mapping.ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (!mapping.OnCanvas(p)) break;
      pressed_ = true;
      ui::EventSystem::PointerDown(p);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      // Without an accepted press there is nothing to end; this drops the release of a press that
      // began on the bars.
      if (e.button.button != SDL_BUTTON_LEFT || !pressed_) break;
      pressed_ = false;
      ui::EventSystem::PointerUp(mapping.ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      ui::EventSystem::PointerMove(mapping.ToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      // The pointer position is asked for here, so it is where the mouse is now, not where it was
      // when the event was queued.
      SDL_GetMouseState(&x, &y);
      // With flipped scrolling SDL reports the opposite sign; multiplying by -1 turns a preciseY
      // of -1 back into 1.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      ui::EventSystem::Scroll(mapping.ToCanvas(static_cast<float>(x), static_cast<float>(y)),
                              {e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    case SDL_TEXTINPUT:
      // Typed characters arrive here, while the key-down case below handles editing keys and
      // paste, so no character is entered twice.
      ui::EventSystem::TextInput(e.text.text);
      break;
    case SDL_KEYDOWN:
      // Repeats are not filtered, so a held Backspace or arrow key sends a KeyPress for each
      // repeated event.
      switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: ui::EventSystem::KeyPress(ui::Key::Backspace); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: ui::EventSystem::KeyPress(ui::Key::Enter); break;
        case SDLK_ESCAPE: ui::EventSystem::KeyPress(ui::Key::Escape); break;
        case SDLK_LEFT: ui::EventSystem::KeyPress(ui::Key::Left); break;
        case SDLK_RIGHT: ui::EventSystem::KeyPress(ui::Key::Right); break;
        case SDLK_UP: ui::EventSystem::KeyPress(ui::Key::Up); break;
        case SDLK_DOWN: ui::EventSystem::KeyPress(ui::Key::Down); break;
        case SDLK_v:
          // A plain v does nothing here, since its letter comes as SDL_TEXTINPUT. Pasted text
          // takes the same route as typed text.
          if (e.key.keysym.mod & KMOD_CTRL) {
            const std::string pasted = platform::Clipboard::Get();
            if (!pasted.empty()) ui::EventSystem::TextInput(pasted);
          }
          break;
        default: break;
      }
      break;
    default:
      break;
  }
}

}  // namespace render
