// Finding objects by path and what the screen shows.
#include "engine/testing/find.h"

#include <optional>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace engine::testing {
namespace {

// Collects a parent before its children and siblings in order, which gives FindPath its scene
// order. A destroyed object hides its whole subtree.
void CollectNamed(GameObject* o, std::string_view name, std::vector<GameObject*>& out) {
  if (o->destroyed()) return;
  if (o->name == name) out.push_back(o);
  for (GameObject* c : o->children()) CollectNamed(c, name, out);
}

std::vector<GameObject*> AllNamed(std::string_view name) {
  std::vector<GameObject*> out;
  for (GameObject* r : Engine::Get().roots()) CollectNamed(r, name, out);
  return out;
}

// Strict comparison: rects that only share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
  const Rect both = ui::Intersect(a, b);
  return both.width > 0 && both.height > 0;
}

}  // namespace

GameObject* FindPath(std::string_view path) {
  if (path.empty()) return nullptr;
  // Without a slash `first` is the whole path. "A/" leaves `rest` empty too and is looked up like
  // the bare name "A".
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  std::vector<GameObject*> starts;
  if (rest.empty()) {
    starts = AllNamed(first);
  } else {
    // Roots are tried before deeper objects of the same name. An active match still wins over an
    // inactive one found earlier: with "A/B" inactive under root A and active under a nested A,
    // the nested one is returned.
    for (GameObject* r : Engine::Get().roots())
      if (r->name == first && !r->destroyed()) starts.push_back(r);
    for (GameObject* o : AllNamed(first))
      if (o->parent()) starts.push_back(o);
  }
  GameObject* inactiveMatch = nullptr;
  for (GameObject* s : starts) {
    GameObject* found = rest.empty() ? s : s->FindChild(rest);
    if (!found || found->destroyed()) continue;
    if (found->activeInHierarchy()) return found;
    if (!inactiveMatch) inactiveMatch = found;
  }
  return inactiveMatch;
}

Vec2 Centre(const GameObject* object) {
  Rect r = ui::NormalizedRect(object->WorldRect());
  return {r.x + r.width / 2, r.y + r.height / 2};
}

bool OnScreen(const GameObject* object) {
  if (!object || object->destroyed() || object->destroyPending() || !object->activeInHierarchy()) return false;
  // No clip rect means no scroll view limits the object; its place on the canvas is not tested
  // here.
  const std::optional<Rect> clip = ui::ClipRectOf(object);
  if (!clip) return true;
  return clip->width > 0 && clip->height > 0 && clip->Contains(Centre(object));
}

std::vector<ScreenText> VisibleTexts() {
  // The canvas is centred on the origin, so it reaches from minus half to plus half of the
  // reference size on both axes.
  const Rect canvas{-ui::Canvas::referenceWidth / 2, -ui::Canvas::referenceHeight / 2, ui::Canvas::referenceWidth,
                    ui::Canvas::referenceHeight};
  std::vector<ScreenText> out;
  for (const ui::Drawable& d : ui::CollectDrawables()) {
    const ui::Text* label = d.text();
    if (!label || label->text.empty() || d.object->destroyPending()) continue;
    // The label's own alpha is multiplied by the inherited one, so either being 0 hides it.
    if (label->color.a * d.alpha <= 0 || !d.Visible()) continue;
    // A label without a rect still shows its first line around its position.
    const bool hasArea = d.rect.width > 0 && d.rect.height > 0;
    if (hasArea ? !Overlaps(d.rect, canvas) : !canvas.Contains({d.rect.x, d.rect.y})) continue;
    out.push_back({d.object->Path(), label->text});
  }
  return out;
}

}  // namespace engine::testing
