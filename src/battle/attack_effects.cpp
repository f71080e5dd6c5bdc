// The floating texts and banners of the battle field. The rise and the banner are the state
// service's text effects; the skill caption sinks instead, and a critical number grows as it rises.
#include "battle/attack_utils.h"
#include "engine/tween.h"
#include "state/windows/text_effects.h"

namespace battle {
namespace {

engine::TweenPtr FadeTo(engine::ui::Graphic* graphic, float alpha, float seconds) {
  engine::Ref<engine::ui::Graphic> g(graphic);
  return engine::DOFade(
      graphic, [g] { return g ? g->color : engine::Color{}; },
      [g](engine::Color c) {
        if (g) g->color = c;
      },
      alpha, seconds);
}

void Transparent(engine::ui::Graphic* graphic) {
  engine::Color c = graphic->color;
  c.a = 0;
  graphic->color = c;
}

// Moves to y + first over 0.5 s while fading in, holds 1 s, moves to y + second while fading out.
void Float(engine::ui::Graphic* graphic, float first, float second, bool grow) {
  if (!graphic) return;
  engine::GameObject* object = graphic->gameObject();
  const float y = object->localPosition.y;
  Transparent(graphic);
  auto sequence = engine::Tweens::Sequence();
  sequence->Append(engine::DOLocalMoveY(object, y + first, 0.5f))->Join(FadeTo(graphic, 1, 0.5f));
  if (grow) sequence->Join(engine::DOScale(object, 1.8f, 0.5f));
  sequence->AppendInterval(1)->Append(engine::DOLocalMoveY(object, y + second, 0.5f))->Join(FadeTo(graphic, 0, 0.5f));
}

}  // namespace

void AttackUtils::ShowST(engine::ui::Graphic* graphic) { state::TextEffects::ShowST(graphic); }

void AttackUtils::FlyTo(engine::ui::Graphic* graphic) { state::TextEffects::FlyTo(graphic); }

void AttackUtils::ShowSkillTo(engine::ui::Graphic* graphic) { Float(graphic, -90, -140, false); }

void AttackUtils::FlyBoBTo(engine::ui::Graphic* graphic) { Float(graphic, 130, 180, true); }

}  // namespace battle
