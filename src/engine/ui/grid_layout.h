// A grid that places its active children in cells (item tiles, skill slots, week days).
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ui/text_anchor.h"

namespace engine::ui {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

// Cells run from startCorner along startAxis; with a fixed column (row) count the rows (columns)
// grow as needed, a flexible grid fits as many cells as its width (height) holds. The cells as a
// block sit in the grid's rect by childAlignment, inside the padding. Each laid-out child is
// centred in its cell and sized to cellSize. Children that are inactive or about to be destroyed
// take no cell.
//
// As in the usual toolkit, a grid lays out again only when something it depends on changed (its
// settings, its size, which children it has and which are active) or when marked dirty, so code
// may still move a laid-out child (a bobbing arrow) until the next change. The check runs every
// frame (LateSystems) and before input is hit-tested; LayoutNow lays out at once.
class GridLayout : public Component {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  GridLayout();
  ~GridLayout() override;

  RectOffset padding;
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  std::vector<GameObject*> rectChildren() const;
  void LayoutNow();
  void SetDirty() { dirty_ = true; }
  // Lays out when dirty or when the grid's input differs from the last layout.
  void LayoutIfChanged();

  void OnEnable() override { SetDirty(); }

 private:
  struct Input {
    std::vector<GameObject*> children;
    Vec2 size;
    RectOffset padding;
    Vec2 cellSize, spacing;
    Corner startCorner;
    Axis startAxis;
    TextAnchor childAlignment;
    Constraint constraint;
    int constraintCount;
    bool operator==(const Input&) const;
  };
  Input CurrentInput() const;
  Input last_{};
  bool dirty_ = true;
};

// Lays out every active grid, in creation order.
void LayoutAllGrids();

}  // namespace engine::ui
