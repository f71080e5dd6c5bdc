// The attention animations' phases.
#include "shell/attention.h"

#include "engine/tween.h"

namespace shell {
namespace {

constexpr float kFlipSeconds = 0.5f;

void Grow(engine::Component& c, int& index) {
  engine::DOScale(c.gameObject(), 1.1f, kFlipSeconds);
  c.Invoke([&index] { index = 2; }, kFlipSeconds);
}

void Shrink(engine::Component& c, int& index) {
  engine::DOScale(c.gameObject(), 1.0f, kFlipSeconds);
  c.Invoke([&index] { index = 1; }, kFlipSeconds);
}

}  // namespace

// The delayed calls reach `index` only while the component lives: they are dropped with it.
void ImageScal::Update() {
  if (index == 1)
    Grow(*this, index);
  else
    Shrink(*this, index);
}

void TxtScal::Update() {
  if (index == 1)
    Grow(*this, index);
  else if (index == 2)
    Shrink(*this, index);
}

void ImageMove::Update() {
  const float step = index == 1 ? 0.005f : -0.005f;
  const engine::Vec3 at = go().position();
  engine::DOMove(gameObject(), {at.x, at.y + step, at.z}, 0.3f);
  const int next = index == 1 ? 2 : 1;
  Invoke([this, next] { index = next; }, kFlipSeconds);
}

}  // namespace shell
