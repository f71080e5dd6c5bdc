// The state service's small widget operations: the pulse, sizing a container to its grid, and
// emptying a list.
#include <string>

#include "engine/log.h"
#include "engine/tween.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "state/pub_data.h"

namespace state {
namespace {

// Pulses the scale of a label or button, fits a container to its grid's lines, and empties a
// container. Both DoScal overloads turn their widget into a game object for Pulse, which queues
// count pairs of half-second legs, out to r and back to 1, so 3 pulses last 3 seconds.
// AutoGridLayoutSize calls SetGrid with the grid's own object and its child count. A null widget,
// grid or container makes these operations do nothing.
void Pulse(engine::GameObject* target, int count, float r) {
  if (!target) return;
  auto sequence = engine::Tweens::Sequence();
  for (int i = 0; i < count; ++i) {
    sequence->Append(engine::DOScale(target, r, 0.5f));
    sequence->Append(engine::DOScale(target, 1.0f, 0.5f));
  }
}

}  // namespace

void PubData::DoScal(engine::ui::Text* label, int count, float r) {
  Pulse(label ? label->gameObject() : nullptr, count, r);
}

void PubData::DoScal(engine::ui::Button* button, int count, float r) {
  Pulse(button ? button->gameObject() : nullptr, count, r);
}

void PubData::SetGrid(engine::GameObject* container, engine::ui::GridLayout* grid, int count) {
  if (!container || !grid) return;
  using Constraint = engine::ui::GridLayout::Constraint;
  const int k = grid->constraintCount;
  // Rounds up to whole lines: 7 items at 3 per line give (7 + 2) / 3 = 3. The test for 0 keeps the
  // division from failing.
  const int n = k == 0 ? 0 : (count + k - 1) / k;
  const float lines = static_cast<float>(n);
  switch (grid->constraint) {
    case Constraint::FixedRowCount:
      // There is one gap fewer than there are lines: 3 lines of 100 with spacing 10 and padding 5
      // + 5 give 330.
      container->sizeDelta.x = grid->cellSize.x * lines + grid->spacing.x * (lines - 1) +
                               static_cast<float>(grid->padding.left + grid->padding.right);
      break;
    case Constraint::FixedColumnCount:
      container->sizeDelta.y = grid->cellSize.y * lines + grid->spacing.y * (lines - 1) +
                               static_cast<float>(grid->padding.top + grid->padding.bottom);
      break;
    case Constraint::Flexible:
      engine::Log::Info(grid->go().name + "的约束为：Flexibl！");
      break;
  }
}

void PubData::AutoGridLayoutSize(engine::ui::GridLayout* grid) {
  if (!grid) return;
  SetGrid(grid->gameObject(), grid, grid->go().childCount());
}

void PubData::ClearItem(engine::GameObject* container) {
  if (!container) return;
  // Destruction waits for the frame's end, so the walk sees every child.
  for (engine::GameObject* child : container->children()) engine::GameObject::Destroy(child);
}

}  // namespace state
