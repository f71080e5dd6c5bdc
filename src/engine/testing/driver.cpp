// Driving the UI from tests: path lookup, click, drag and typing through the real event system.
#include "engine/testing/driver.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"

namespace engine::testing {
namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;
using ui::EventSystem;

// Move steps of one drag. With the press frame and the release frame a drag takes 1 + 5 + 1 = 7
// frames.
constexpr int kDragSteps = 5;

std::string Where(Vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%g, %g)", static_cast<double>(p.x), static_cast<double>(p.y));
  return buf;
}

// An object counts as within itself; a null `o` gives false.
bool IsWithin(GameObject* o, GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

AssertionResult Missing(std::string_view path) {
  return AssertionFailure() << "no object at path '" << path << "'";
}

// The object must be there and active; names the inactive ancestor otherwise.
AssertionResult CheckActive(GameObject* o) {
  if (!o) return AssertionFailure() << "no object";
  if (o->destroyed() || o->destroyPending()) return AssertionFailure() << "'" << o->Path() << "' is being destroyed";
  for (GameObject* p = o; p; p = p->parent())
    if (!p->activeSelf())
      return AssertionFailure() << "'" << o->Path() << "' is inactive ('" << p->Path() << "' is switched off)";
  return AssertionSuccess();
}

// The object must be the topmost hit at its centre, itself or through a child.
AssertionResult CheckReachable(GameObject* o) {
  if (auto active = CheckActive(o); !active) return active;
  // Layout and scrolling are brought up to date before the centre is taken, so the check and the
  // pointer events that follow use the same place.
  ui::LayoutAllGrids();
  ui::UpdateAllScrollRects();
  Vec2 c = Centre(o);
  // CheckActive has passed by now, so what is left for OnScreen to refuse is the clip rect.
  if (!OnScreen(o)) return AssertionFailure() << "'" << o->Path() << "' is scrolled out of its view at " << Where(c);
  GameObject* hit = EventSystem::Raycast(c);
  if (!hit)
    return AssertionFailure() << "nothing catches the pointer at " << Where(c) << ", the centre of '" << o->Path()
                              << "' (no raycast target there)";
  if (!IsWithin(hit, o))
    return AssertionFailure() << "'" << o->Path() << "' is covered by '" << hit->Path() << "' at " << Where(c);
  return AssertionSuccess();
}

}  // namespace

void RunFrames(int64_t frames) { Engine::Get().RunFrames(frames); }

void RunSeconds(float seconds) {
  // Needed because FramesFor returns at least 1, which would run a frame for a wait of 0.
  if (seconds <= 0) return;
  Engine::Get().RunFrames(FramesFor(seconds));
}

AssertionResult Click(std::string_view path) {
  GameObject* o = FindPath(path);
  if (!o) return Missing(path);
  return Click(o);
}

AssertionResult Click(GameObject* object) {
  // Checked before the first pointer event, so a refused click leaves no press behind.
  if (auto ok = CheckReachable(object); !ok) return ok;
  Vec2 c = Centre(object);
  EventSystem::PointerDown(c);
  EventSystem::PointerUp(c);
  Engine::Get().Step();
  return AssertionSuccess();
}

AssertionResult Drag(std::string_view from, std::string_view to) {
  GameObject* a = FindPath(from);
  if (!a) return Missing(from);
  GameObject* b = FindPath(to);
  if (!b) return Missing(to);
  return Drag(a, b);
}

AssertionResult Drag(GameObject* from, GameObject* to) {
  if (auto ok = CheckReachable(from); !ok) return ok;
  if (auto ok = CheckActive(to); !ok) return ok << " (drag target)";
  // Frames run during the drag and may destroy the target, so it is held by a Ref and asked for
  // again before each use.
  Ref<GameObject> target(to);
  Vec2 start = Centre(from);
  EventSystem::PointerDown(start);
  Engine::Get().Step();
  // The target may move while the drag goes on (a layout closing the gap); aim at where it is now.
  Vec2 end = start;
  for (int k = 1; k <= kDragSteps; ++k) {
    // If the target is gone, `end` keeps its last known centre and the drag still runs through to
    // its release.
    if (GameObject* t = target.get()) end = Centre(t);
    // Fraction of the way from the start: 0.2, 0.4, 0.6, 0.8, then 1, which lands on `end` itself.
    float f = static_cast<float>(k) / kDragSteps;
    EventSystem::PointerMove(start + (end - start) * f);
    Engine::Get().Step();
  }
  // The frame after the last move may have shifted the target once more.
  if (GameObject* t = target.get()) end = Centre(t);
  // Released even when the target is lost, so that the pointer is not left down for the next
  // action; the failure is reported afterwards.
  EventSystem::PointerUp(end);
  Engine::Get().Step();
  if (!target) return AssertionFailure() << "the drag target was destroyed during the drag";
  return AssertionSuccess();
}

AssertionResult Type(std::string_view path, std::string_view text) {
  GameObject* o = FindPath(path);
  if (!o) return Missing(path);
  auto* field = o->GetComponent<ui::InputField>();
  if (!field) return AssertionFailure() << "'" << o->Path() << "' has no InputField";
  // Click runs a frame in which the field may be destroyed. After it only the Ref is used, and the
  // message below prints `path` instead of asking `o`.
  Ref<ui::InputField> ref(field);
  if (auto clicked = Click(o); !clicked) return clicked << " (cannot focus the input field)";
  if (!ref || !ref->isFocused())
    return AssertionFailure() << "'" << path << "' did not take the focus (not interactable or disabled?)";
  EventSystem::TextInput(std::string(text));
  EventSystem::Enter();
  Engine::Get().Step();
  return AssertionSuccess();
}

}  // namespace engine::testing
