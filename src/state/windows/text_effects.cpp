// Floating-text and caption animations built from tween sequences.
#include "state/windows/text_effects.h"

#include "engine/tween.h"

namespace state {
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

void SetAlpha(engine::ui::Graphic* graphic, float alpha) {
  engine::Color c = graphic->color;
  c.a = alpha;
  graphic->color = c;
}

}  // namespace

void TextEffects::FlyTo(engine::ui::Graphic* graphic) {
  if (!graphic) return;
  engine::GameObject* object = graphic->gameObject();
  const float y = object->localPosition.y;
  SetAlpha(graphic, 0);
  engine::Tweens::Sequence()
      ->Append(engine::DOLocalMoveY(object, y + 130, 0.5f))
      ->Join(FadeTo(graphic, 1, 0.5f))
      ->AppendInterval(1)
      ->Append(engine::DOLocalMoveY(object, y + 180, 0.5f))
      ->Join(FadeTo(graphic, 0, 0.5f));
}

void TextEffects::ShowST(engine::ui::Graphic* graphic) {
  if (!graphic) return;
  engine::GameObject* object = graphic->gameObject();
  // A banner shown again before its last show ended: finish that one first, so that the scale it
  // returns to is the graphic's own and not a value half-way through.
  engine::Tweens::Kill(object, true);
  const engine::Vec3 own = object->localScale;
  object->localScale = {1.1f, 1.1f, 1.1f};
  SetAlpha(graphic, 0);
  engine::Tweens::Sequence()
      ->Append(engine::DOScale(object, own, 1))
      ->Join(FadeTo(graphic, 1, 0.5f))
      ->Insert(1, FadeTo(graphic, 0, 0.5f));
}

}  // namespace state
