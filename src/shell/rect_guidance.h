// The guidance mask: a full-screen dim whose rectangular hole starts about as large as the screen
// and shrinks onto the highlighted button, and its touch filter, which lets only touches on that
// button through.
#pragma once

#include <array>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hole_mask.h"

namespace shell {

class GuidanceEventPenetrate : public engine::Component, public engine::ui::ICanvasRaycastFilter {
 public:
  engine::Ref<engine::ui::Image> targetImage;

  void SetTargetImage(engine::ui::Image* target);
  // True when the touch lands on the mask: always without a target, else outside the target.
  bool IsRaycastLocationValid(engine::Vec2 screenPoint) const override;
};

class RectGuidance : public engine::Component {
 public:
  static inline RectGuidance* instance = nullptr;

  engine::Ref<engine::ui::Image> target;
  std::array<engine::Vec2, 4> corners{};
  float targetOffsetX = 0, targetOffsetY = 0;
  float currentOffsetX = 0, currentOffsetY = 0;
  float shrinkTime = 0.5f;
  float shrinkVelocityX = 0, shrinkVelocityY = 0;
  // The drawn dim: its hole centre and half size are the shader's "_Center", "_SliderX" and
  // "_SliderY".
  engine::Ref<engine::ui::HoleMask> material;
  engine::Ref<GuidanceEventPenetrate> eventPenetrate;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Init(engine::ui::Image* targetImage);
  // The canvas space is the world space here; the point is taken relative to the canvas's centre.
  static engine::Vec2 WorldToCanvasPos(const engine::ui::Canvas& canvas, engine::Vec3 world);
};

// Critically damped smoothing towards `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// "GuideFile/RectGuidance_Panel": the full-canvas dim with its hole, the filter and RectGuidance.
engine::Template MakeRectGuidanceTemplate();

}  // namespace shell
