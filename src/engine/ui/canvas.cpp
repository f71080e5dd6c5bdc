// Canvas, and the draw list in draw order.
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

// Flattens the object tree into one draw list: CollectDrawables starts Walk at each root, Walk
// goes down depth first and adds an entry per enabled graphic or sprite, and a sort by sorting
// order finishes the list. The inherited state is passed by value, so what an object changes
// reaches its descendants but not its siblings. ClipRectOf works the other way, climbing from one
// object through its parents to gather the masks that clip it.
struct Inherited {
  int sortingOrder = 0;
  float alpha = 1;
  float rotation = 0;
  bool clipped = false;
  Rect clip;
};

DrawableKind KindOf(Graphic* g) {
  if (dynamic_cast<HoleMask*>(g)) return DrawableKind::HoleMask;
  if (dynamic_cast<Image*>(g)) return DrawableKind::Image;
  if (dynamic_cast<Text*>(g)) return DrawableKind::Text;
  return DrawableKind::Other;
}

void Walk(GameObject* o, Inherited in, std::vector<Drawable>& out) {
  // Drops the whole subtree, while a disabled component further down drops only itself.
  if (!o->activeSelf() || o->destroyed()) return;
  in.rotation += o->localEulerAngles.z;
  // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 if the inner one ignores its parents.
  if (auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled)
    in.alpha = group->ignoreParentGroups ? group->alpha : in.alpha * group->alpha;
  auto* sprite = o->GetComponent<SpriteRenderer>();
  auto* canvas = o->GetComponent<Canvas>();
  // An enabled sprite wins over a canvas on the same object; a nested canvas without
  // overrideSorting keeps the inherited order.
  if (sprite && sprite->enabled) in.sortingOrder = sprite->sortingOrder;
  else if (canvas && canvas->enabled && (canvas->overrideSorting || canvas->isRootCanvas())) in.sortingOrder = canvas->sortingOrder;
  Rect rect = NormalizedRect(o->WorldRect());
  if (auto* mask = o->GetComponent<RectMask>(); mask && mask->enabled) {
    // Set before the components are visited, so a mask clips its own object's graphics too.
    in.clip = in.clipped ? Intersect(in.clip, rect) : rect;
    in.clipped = true;
  }
  for (Component* c : o->components()) {
    if (!c->enabled) continue;
    if (auto* g = dynamic_cast<Graphic*>(c)) {
      out.push_back({KindOf(g), o, g, nullptr, rect, in.rotation, in.alpha * g->rendererAlpha, in.sortingOrder,
                     in.clipped, in.clip});
    } else if (auto* s = dynamic_cast<SpriteRenderer*>(c)) {
      out.push_back({DrawableKind::Sprite, o, nullptr, s, rect, in.rotation, in.alpha, in.sortingOrder, in.clipped,
                     in.clip});
    }
  }
  for (GameObject* child : o->children()) Walk(child, in, out);
}

}  // namespace

Canvas::Canvas() { InstallUiSystems(); }

void Canvas::Awake() {
  if (isRootCanvas() && go().sizeDelta == Vec2{}) go().sizeDelta = {referenceWidth, referenceHeight};
}

bool Canvas::isRootCanvas() const {
  // Any canvas above counts, even a disabled one.
  for (GameObject* p = go().parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

bool Drawable::Visible() const {
  if (!clipped) return true;
  Rect overlap = Intersect(rect, clip);
  // A sprite without a rect shows at its picture's size; only its position can tell.
  if (kind == DrawableKind::Sprite && (rect.width <= 0 || rect.height <= 0)) return clip.Contains({rect.x, rect.y});
  return overlap.width > 0 && overlap.height > 0;
}

Image* Drawable::image() const { return dynamic_cast<Image*>(graphic); }
Text* Drawable::text() const { return dynamic_cast<Text*>(graphic); }
HoleMask* Drawable::holeMask() const { return dynamic_cast<HoleMask*>(graphic); }

std::vector<Drawable> CollectDrawables() {
  std::vector<Drawable> out;
  for (GameObject* root : Engine::Get().roots()) Walk(root, {}, out);
  // Must be stable: equal orders keep tree order, parents before their children.
  std::stable_sort(out.begin(), out.end(), [](const Drawable& a, const Drawable& b) { return a.sortingOrder < b.sortingOrder; });
  return out;
}

Rect NormalizedRect(Rect r) {
  // x 10 with width -4 becomes x 6 with width 4, the same area.
  if (r.width < 0) r = {r.x + r.width, r.y, -r.width, r.height};
  if (r.height < 0) r = {r.x, r.y + r.height, r.width, -r.height};
  return r;
}

Rect Intersect(Rect a, Rect b) {
  const float left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::max(a.y, b.y), top = std::min(a.y + a.height, b.y + b.height);
  // Rects that only touch count as empty, and intersecting an empty result again stays empty.
  if (right <= left || top <= bottom) return {left, bottom, 0, 0};
  return {left, bottom, right - left, top - bottom};
}

// No value means no enabled mask applies; an empty rect means everything is clipped away.
std::optional<Rect> ClipRectOf(const GameObject* object) {
  std::optional<Rect> clip;
  for (const GameObject* o = object; o; o = o->parent()) {
    auto* mask = o->GetComponent<RectMask>();
    if (!mask || !mask->enabled) continue;
    const Rect r = NormalizedRect(o->WorldRect());
    clip = clip ? Intersect(*clip, r) : r;
  }
  return clip;
}

}  // namespace engine::ui
