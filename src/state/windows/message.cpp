// The toast's start (colour, text, rise-and-fade) and its tap.
#include "state/windows/message.h"

#include "engine/log.h"
#include "state/windows/text_effects.h"

namespace state {

void Message::Start() {
  if (!conTxt) {
    engine::Log::Error("Message: the toast has no label; its text is not shown");
    return;
  }
  conTxt->color = engine::Color::From32(c);
  conTxt->text = context;
  TextEffects::FlyTo(conTxt.get());
}

void Message::OnClick() { engine::GameObject::Destroy(gameObject()); }

}  // namespace state
