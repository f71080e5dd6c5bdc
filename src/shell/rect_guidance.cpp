// The guidance mask's geometry, shrink and touch filter.
#include "shell/rect_guidance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/log.h"

namespace shell {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec3;

namespace {

// Opens a hole in the dim around a target image, shrinks it frame by frame, and decides which
// touches the dim takes. Awake looks up the mask and the filter on its own object, so it has to
// run before Init. Init hands the target to the filter, measures it, and opens the hole wide
// enough to reach past the canvas's edges. Update then eases the current half sizes towards the
// target's and copies each change to the mask.
std::array<Vec3, 4> WorldCorners(const engine::GameObject& o) {
  const engine::Rect r = ui::NormalizedRect(o.WorldRect());
  return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.y + r.height, 0}, Vec3{r.x + r.width, r.y + r.height, 0},
          Vec3{r.x + r.width, r.y, 0}};
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The tolerance grows with the values: at 600 it is 0.0006. The epsilon term keeps it above zero
// when both values are close to 0.
bool Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
}

}  // namespace

void GuidanceEventPenetrate::SetTargetImage(ui::Image* target) {
  targetImage = target;
  // The dim's own hit test follows the same target, so the two never disagree while the hole shrinks.
  if (auto* mask = go().GetComponent<ui::HoleMask>()) mask->passThroughTarget = target ? &target->go() : nullptr;
}

bool GuidanceEventPenetrate::IsRaycastLocationValid(Vec2 screenPoint) const {
  const ui::Image* image = targetImage.get();
  if (!image) return true;
  // Tests the target's own rectangle, not the hole, so the target takes touches while the hole is
  // still wide.
  return !ui::NormalizedRect(image->go().WorldRect()).Contains(screenPoint);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = (output - target) / deltaTime;
  }
  return output;
}

void RectGuidance::Awake() {
  instance = this;
  material = go().GetComponent<ui::HoleMask>();
  eventPenetrate = go().GetComponent<GuidanceEventPenetrate>();
}

void RectGuidance::OnDestroy() {
  // A panel that woke later has replaced the pointer, and its entry must survive this one's
  // destruction.
  if (instance == this) instance = nullptr;
}

Vec2 RectGuidance::WorldToCanvasPos(const ui::Canvas& canvas, Vec3 world) {
  const Vec3 origin = canvas.go().position();
  return {world.x - origin.x, world.y - origin.y};
}

void RectGuidance::Init(ui::Image* targetImage) {
  target = targetImage;
  // Comes before the checks below, so the filter follows the new target even without a canvas;
  // with a null target it claims every touch.
  if (auto* filter = eventPenetrate.get()) filter->SetTargetImage(targetImage);
  engine::GameObject* canvasObject = engine::GameObject::Find("MainCanvas");
  ui::Canvas* canvas = canvasObject ? canvasObject->GetComponent<ui::Canvas>() : nullptr;
  if (!canvas || !targetImage) {
    engine::Log::Error("RectGuidance: no MainCanvas or no target to highlight");
    return;
  }
  const std::array<Vec3, 4> world = WorldCorners(targetImage->go());
  for (std::size_t i = 0; i < 4; ++i) corners[i] = WorldToCanvasPos(*canvas, world[i]);
  // Corners run from (x, y) up, across and down, so 0 to 3 is the width and 0 to 1 the height. A
  // target 200 wide gives a half size of 100.
  targetOffsetX = Distance(corners[0], corners[3]) / 2.0f;
  targetOffsetY = Distance(corners[0], corners[1]) / 2.0f;

  const Vec3 mid{world[0].x + (world[2].x - world[0].x) / 2.0f, world[0].y + (world[2].y - world[0].y) / 2.0f, 0};
  const Vec2 centre = WorldToCanvasPos(*canvas, mid);
  ui::HoleMask* mask = material.get();
  if (mask) mask->holeCenter = centre;

  const std::array<Vec3, 4> own = WorldCorners(canvas->go());
  for (std::size_t i = 0; i < 4; ++i) {
    const float d = Distance(WorldToCanvasPos(*canvas, own[i]), centre);
    // Corners 0 and 2 feed x, 1 and 3 feed y, and the larger distance wins. The distances are
    // diagonal: on a 600 x 800 canvas with a centred target both become 500. A larger size left
    // from before is kept.
    float& offset = i % 2 == 0 ? currentOffsetX : currentOffsetY;
    if (offset < d) offset = d;
  }
  if (mask) mask->holeHalfSize = {currentOffsetX, currentOffsetY};
}

void RectGuidance::Update() {
  const float dt = engine::Time::deltaTime;
  ui::HoleMask* mask = material.get();
  const float x = SmoothDamp(currentOffsetX, targetOffsetX, shrinkVelocityX, shrinkTime, dt);
  // Once the step is too small to matter, the size and the mask are left alone.
  if (!Approximately(currentOffsetX, x)) {
    currentOffsetX = x;
    if (mask) mask->holeHalfSize.x = x;
  }
  const float y = SmoothDamp(currentOffsetY, targetOffsetY, shrinkVelocityY, shrinkTime, dt);
  if (!Approximately(currentOffsetY, y)) {
    currentOffsetY = y;
    if (mask) mask->holeHalfSize.y = y;
  }
}

engine::Template MakeRectGuidanceTemplate() {
  return {"RectGuidance_Panel", [](engine::GameObject& root) {
            root.sizeDelta = {ui::Canvas::referenceWidth, ui::Canvas::referenceHeight};
            root.AddComponent<ui::HoleMask>();
            root.AddComponent<GuidanceEventPenetrate>();
            root.AddComponent<RectGuidance>();
          }};
}

}  // namespace shell
