// Grid layout: cell counts and positions by constraint, corner, padding, spacing and alignment.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/grid_layout.h"

namespace engine::ui {
namespace {

// Each test builds a grid object with children, lets the grid place them and compares their local
// positions with centres worked out by hand. Positions are measured from the middle of the grid
// with y pointing up, so a grid 400 wide has its left edge at -200. Placement happens either in
// the engine's frame step, which leaves the children alone while nothing has changed, or at once
// through LayoutNow. The engine is reset before each test, so no grid carries over.
class GridLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset(); }
};

// Grid of 400 x 300, cells 100 x 80, spacing (10, 20), padding left 5, right 7, top 11, bottom 13.
TEST_F(GridLayoutTest, PlacesActiveChildrenCellByCell) {
  struct Case {
    const char* name;
    std::function<void(GridLayout&)> configure;
    int children;
    // Expected centres in the order the children were created. In the flexible case 400 - 5 - 7 =
    // 388 is left for cells: three need 3 * 100 + 2 * 10 = 320, while a fourth would need 430, so
    // the fourth child wraps.
    std::vector<Vec2> centres;
  };
  // Column centres from the left edge -200: 5 + 50 = -145, then +110; row centres from the top
  // edge 150: -11 - 40 = 99, then -100.
  const std::vector<Case> cases = {
      {"three fixed columns",
       [](GridLayout& g) {
         g.constraint = GridLayout::Constraint::FixedColumnCount;
         g.constraintCount = 3;
       },
       4,
       {{-145, 99}, {-35, 99}, {75, 99}, {-145, -1}}},
      {"two fixed rows fill rows first",
       [](GridLayout& g) {
         g.constraint = GridLayout::Constraint::FixedRowCount;
         // Five children in two rows need three columns, so the first row takes three and the
         // second the remaining two.
         g.constraintCount = 2;
       },
       5,
       {{-145, 99}, {-35, 99}, {75, 99}, {-145, -1}, {-35, -1}}},
      {"flexible fits what the width holds",
       [](GridLayout& g) { g.constraint = GridLayout::Constraint::Flexible; },
       4,
       {{-145, 99}, {-35, 99}, {75, 99}, {-145, -1}}},
      {"vertical start axis",
       [](GridLayout& g) {
         g.constraint = GridLayout::Constraint::FixedRowCount;
         g.constraintCount = 2;
         // Cells now fill downwards first: the second child goes below the first, and the third
         // opens a new column.
         g.startAxis = GridLayout::Axis::Vertical;
       },
       3,
       {{-145, 99}, {-145, -1}, {-35, 99}}},
      {"upper right corner",
       [](GridLayout& g) {
         g.constraint = GridLayout::Constraint::FixedColumnCount;
         g.constraintCount = 3;
         // Two children occupy only two of the three allowed columns. The block stays at the left,
         // and within it the first child takes the right cell, at -35.
         g.startCorner = GridLayout::Corner::UpperRight;
       },
       2,
       {{-35, 99}, {-145, 99}}},
      {"centred block",
       [](GridLayout& g) {
         g.constraint = GridLayout::Constraint::FixedColumnCount;
         g.constraintCount = 2;
         // Moves the block as a whole, so both children shift by the same amount and end at (-56,
         // 1) and (54, 1).
         g.childAlignment = TextAnchor::MiddleCenter;
       },
       2,
       // 210 wide and 80 high in 388 x 276 inside the padding: 89 and 98 to spare, half each.
       {{-145 + 89, 99 - 98}, {-35 + 89, 99 - 98}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    auto* gridObj = GameObject::Create("Grid");
    gridObj->sizeDelta = {400, 300};
    auto* grid = gridObj->AddComponent<GridLayout>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    grid->padding = {5, 7, 11, 13};
    // Runs after the shared settings, so a case states only what differs and could also override
    // them.
    c.configure(*grid);
    std::vector<GameObject*> kids;
    for (int i = 0; i < c.children; ++i) kids.push_back(GameObject::Create("Cell", gridObj));
    Engine::Get().Step();
    ASSERT_EQ(kids.size(), c.centres.size());
    for (size_t i = 0; i < kids.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_FLOAT_EQ(kids[i]->localPosition.x, c.centres[i].x);
      EXPECT_FLOAT_EQ(kids[i]->localPosition.y, c.centres[i].y);
      // The grid sets the size of its children too, not only their position.
      EXPECT_EQ(kids[i]->sizeDelta, (Vec2{100, 80}));
    }
  }
}

TEST_F(GridLayoutTest, InactiveAndDestroyedChildrenTakeNoCell) {
  auto* gridObj = GameObject::Create("Grid");
  gridObj->sizeDelta = {300, 100};
  auto* grid = gridObj->AddComponent<GridLayout>();
  grid->cellSize = {100, 100};
  grid->constraint = GridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  auto* a = GameObject::Create("A", gridObj);
  auto* hidden = GameObject::Create("Hidden", gridObj);
  auto* gone = GameObject::Create("Gone", gridObj);
  auto* b = GameObject::Create("B", gridObj);
  hidden->SetActive(false);
  hidden->localPosition = {7, 7, 0};
  // No step follows before the layout, so a child marked for destruction has to be skipped at
  // once, not only when it is really gone.
  GameObject::Destroy(gone);
  grid->LayoutNow();
  EXPECT_FLOAT_EQ(a->localPosition.x, -100);
  // B gets the second cell, centred at 0. Each of the other two children, if counted, would push
  // it one cell further to the right.
  EXPECT_FLOAT_EQ(b->localPosition.x, 0);
  EXPECT_FLOAT_EQ(hidden->localPosition.x, 7) << "inactive children keep their place";
}

TEST_F(GridLayoutTest, LaysOutAgainOnlyWhenSomethingChanged) {
  auto* gridObj = GameObject::Create("Grid");
  gridObj->sizeDelta = {300, 100};
  auto* grid = gridObj->AddComponent<GridLayout>();
  grid->constraint = GridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  auto* a = GameObject::Create("A", gridObj);
  Engine::Get().Step();
  ASSERT_FLOAT_EQ(a->localPosition.y, 0);
  // Changing a child's position does not count as a change to the grid, so animations on tiles are
  // not overwritten each frame.
  a->localPosition.y = 5;  // an animation moving the tile
  Engine::Get().Step();
  EXPECT_FLOAT_EQ(a->localPosition.y, 5) << "nothing changed: the tile keeps its offset";
  auto* b = GameObject::Create("B", gridObj);
  Engine::Get().Step();
  // The new child triggers a full layout, which puts the first tile back in its cell and drops its
  // offset.
  EXPECT_FLOAT_EQ(a->localPosition.y, 0);
  EXPECT_FLOAT_EQ(b->localPosition.x, 0);
  grid->spacing = {10, 0};
  Engine::Get().Step();
  // The second centre is -150 + 50 + 100 + 10 = 10, so a changed spacing alone is enough to lay
  // out again.
  EXPECT_FLOAT_EQ(b->localPosition.x, 10);
}

TEST_F(GridLayoutTest, TheFramePassLaysOutGridsMadeLaterAndForgetsDestroyedOnes) {
  auto* first = GameObject::Create("First");
  first->sizeDelta = {300, 100};
  first->AddComponent<GridLayout>()->cellSize = {100, 100};
  Engine::Get().Step();
  GameObject::Destroy(first);
  // The destroyed grid has already been through a frame pass, so this step checks that the pass
  // copes with its removal.
  Engine::Get().Step();
  auto* later = GameObject::Create("Later");
  later->sizeDelta = {300, 100};
  auto* grid = later->AddComponent<GridLayout>();
  grid->cellSize = {100, 100};
  grid->constraint = GridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  auto* a = GameObject::Create("A", later);
  // Placed away from its cell on purpose, so the result can only come from the layout: -150 + 50 =
  // -100 across, and 0 down since one row fills the height.
  a->localPosition = {50, 50, 0};
  Engine::Get().Step();
  EXPECT_FLOAT_EQ(a->localPosition.x, -100);
  EXPECT_FLOAT_EQ(a->localPosition.y, 0);
}

}  // namespace
}  // namespace engine::ui
