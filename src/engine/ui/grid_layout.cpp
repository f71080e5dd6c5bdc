// Grid layout: cell counts, the start offset and the cell of each child.
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/event_system.h"

namespace engine::ui {
namespace {

// The grids in creation order: the layout pass visits them every frame, so it must not search
// every component of the scene for them.
std::vector<GridLayout*>& Grids() {
  // Built on the first call, so a grid constructed during static initialization in another file
  // still finds the list ready.
  static std::vector<GridLayout*> grids;
  return grids;
}

}  // namespace

GridLayout::GridLayout() {
  InstallUiSystems();
  Grids().push_back(this);
}

// Removing the pointer here keeps the list free of dead grids. It does not own the objects it
// points to.
GridLayout::~GridLayout() { std::erase(Grids(), this); }

std::vector<GameObject*> GridLayout::rectChildren() const {
  std::vector<GameObject*> out;
  for (GameObject* c : go().children())
    if (c->activeSelf() && !c->destroyPending()) out.push_back(c);
  return out;
}

// Every setting that LayoutNow reads must be compared here, or a change to it goes unnoticed until
// the grid is marked dirty. Children are compared as pointers in order, so reordering them also
// counts as a change. Floats are compared exactly, and a NaN equals nothing, so it would cause a
// new layout at every check.
bool GridLayout::Input::operator==(const Input& o) const {
  auto same = [](Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; };
  return children == o.children && same(size, o.size) && padding.left == o.padding.left &&
         padding.right == o.padding.right && padding.top == o.padding.top && padding.bottom == o.padding.bottom &&
         same(cellSize, o.cellSize) && same(spacing, o.spacing) && startCorner == o.startCorner &&
         startAxis == o.startAxis && childAlignment == o.childAlignment && constraint == o.constraint &&
         constraintCount == o.constraintCount;
}

GridLayout::Input GridLayout::CurrentInput() const {
  return {rectChildren(), go().sizeDelta, padding, cellSize, spacing, startCorner, startAxis, childAlignment,
          constraint, constraintCount};
}

void GridLayout::LayoutIfChanged() {
  Input now = CurrentInput();
  if (!dirty_ && now == last_) return;
  LayoutNow();
}

void GridLayout::LayoutNow() {
  // The snapshot is stored before the empty check, so a grid without children also counts as laid
  // out. Children's own sizes and positions are not part of it, so the writes below do not trigger
  // another layout.
  last_ = CurrentInput();
  dirty_ = false;
  auto children = rectChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const Vec2 size = go().sizeDelta;
  // At least 1, because the count divides below.
  const int k = std::max(1, constraintCount);
  int countX = 1, countY = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      countX = k;
      // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
      if (n > countX) countY = (n + countX - 1) / countX;
      break;
    case Constraint::FixedRowCount:
      countY = k;
      if (n > countY) countX = (n + countY - 1) / countY;
      break;
    case Constraint::Flexible: {
      // The small tolerance lets cells that fit exactly count, despite float rounding.
      auto fit = [](float avail, float cell, float gap) {
        // Avoids dividing by zero or a negative step. INT_MAX stands for no limit; the clamps
        // below bring the block back to the number of children.
        if (cell + gap <= 0) return INT_MAX;
        // N cells have only N - 1 gaps, so one extra gap is added to the space: 320 wide with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3. A grid too small for one cell still
        // gets one.
        return std::max(1, static_cast<int>(std::floor((avail + gap + 0.001f) / (cell + gap))));
      };
      countX = fit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
      countY = fit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
      break;
    }
  }
  // perMainAxis is where the cells wrap, while actualX and actualY measure the block to be
  // aligned. With 5 fixed columns and 3 children on the horizontal axis, wrapping stays at 5 but
  // the block is 3 wide.
  int perMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMainAxis = countX;
    actualX = std::clamp(countX, 1, n);
    actualY = std::clamp(countY, 1, (n - 1) / perMainAxis + 1);
  } else {
    perMainAxis = countY;
    actualY = std::clamp(countY, 1, n);
    actualX = std::clamp(countX, 1, (n - 1) / perMainAxis + 1);
  }
  const float requiredX = static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x;
  const float requiredY = static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y;
  // Offsets from the rect's upper-left corner, x rightwards and y downwards.
  const float startX = static_cast<float>(padding.left) +
                       (size.x - requiredX - static_cast<float>(padding.horizontal())) * HorizontalShare(childAlignment);
  // The space left over by the block and the padding is shared out by the alignment. It turns
  // negative when the block is taller than the room it has.
  const float startY = static_cast<float>(padding.top) +
                       (size.y - requiredY - static_cast<float>(padding.vertical())) * VerticalShare(childAlignment);
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int col = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int row = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // Mirrored within the block, not within countX, so with 3 used columns column 0 becomes 2 and
    // the cells stay inside the aligned area.
    if (fromRight) col = actualX - 1 - col;
    if (fromBottom) row = actualY - 1 - row;
    float left = startX + (cellSize.x + spacing.x) * static_cast<float>(col);
    float top = startY + (cellSize.y + spacing.y) * static_cast<float>(row);
    GameObject* child = children[static_cast<size_t>(i)];
    child->sizeDelta = cellSize;
    // Converts a cell's corner offset into the child's centre relative to the grid's centre, with
    // y upwards. With a width of 320, left 110 and a cell width of 100, x is -160 + 110 + 50 = 0.
    child->localPosition.x = -size.x / 2 + left + cellSize.x / 2;
    child->localPosition.y = size.y / 2 - top - cellSize.y / 2;
  }
}

void LayoutAllGrids() {
  // Laying out moves children only; no grid comes or goes during the pass.
  for (GridLayout* grid : Grids())
    if (grid->isActiveAndEnabled()) grid->LayoutIfChanged();
}

}  // namespace engine::ui
