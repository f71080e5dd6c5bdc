// Scroll views and clipping: the offset's limits, dragging and the wheel, items scrolled out of
// the viewport (neither drawn nor hit), clicks on items inside, and content that grows or shrinks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

namespace engine::ui {
namespace {

// A 200 x 300 viewport at the canvas centre over a vertical list of ten 200 x 100 buttons laid out
// by a one-column grid: 1000 units of content, 700 of them out of view.
class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    viewport = GameObject::Create("Viewport", canvas);
    viewport->sizeDelta = {200, 300};
    viewport->AddComponent<Image>()->color = {0, 0, 0, 0};
    viewport->AddComponent<RectMask>();
    view = viewport->AddComponent<ScrollRect>();
    content = GameObject::Create("Content", viewport);
    grid = content->AddComponent<GridLayout>();
    grid->cellSize = {200, 100};
    grid->constraint = GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    view->content = content;
    SetItems(10);
  }

  void SetItems(int n) {
    for (GameObject* c : content->children()) GameObject::Destroy(c);
    Engine::Get().RunFrames(1);
    for (int i = 0; i < n; ++i) {
      GameObject* item = GameObject::Create("Item" + std::to_string(i), content);
      item->AddComponent<Image>();
      item->AddComponent<Button>()->onClick.AddListener([this, i] { clicks.push_back(i); });
    }
    content->sizeDelta = {200, 100.0f * static_cast<float>(n)};
    Engine::Get().RunFrames(1);
  }

  GameObject* Item(int i) const { return content->FindChild("Item" + std::to_string(i)); }

  // Presses at `from`, moves in a few steps to `to` and releases, one frame each.
  static void DragBy(Vec2 from, Vec2 to) {
    EventSystem::PointerDown(from);
    Engine::Get().Step();
    for (int k = 1; k <= 4; ++k) {
      EventSystem::PointerMove(from + (to - from) * (static_cast<float>(k) / 4));
      Engine::Get().Step();
    }
    EventSystem::PointerUp(to);
    Engine::Get().Step();
  }

  GameObject* viewport = nullptr;
  GameObject* content = nullptr;
  ScrollRect* view = nullptr;
  GridLayout* grid = nullptr;
  std::vector<int> clicks;
};

TEST_F(ScrollViewTest, ContentStartsAtTheTopAndScrollsWithinItsLength) {
  EXPECT_EQ(view->maxScrollOffset(), (Vec2{0, 700}));
  // The first item fills the viewport's top 100 units.
  EXPECT_EQ(Item(0)->WorldRect(), (Rect{-100, 50, 200, 100}));
  struct Case {
    Vec2 asked;
    Vec2 kept;
  };
  const Case cases[] = {
      {{0, 250}, {0, 250}}, {{0, 700}, {0, 700}}, {{0, 5000}, {0, 700}}, {{0, -30}, {0, 0}}, {{80, 100}, {0, 100}},
  };
  for (const Case& c : cases) {
    view->SetScrollOffset(c.asked);
    EXPECT_EQ(view->scrollOffset(), c.kept) << c.asked.y;
    EXPECT_FLOAT_EQ(Item(0)->WorldRect().y, 50 + c.kept.y) << c.asked.y;
  }
  view->SetNormalizedPosition({0, 1});
  EXPECT_FLOAT_EQ(Item(9)->WorldRect().y, -150);  // the last item at the viewport's bottom
}

TEST_F(ScrollViewTest, DraggingUpShowsTheItemsBelowAndTheDragClicksNothing) {
  DragBy({0, -100}, {0, 100});
  EXPECT_FLOAT_EQ(view->scrollOffset().y, 200);
  EXPECT_TRUE(clicks.empty());
  // Dragging far past the end stops at the last item.
  DragBy({0, -140}, {0, 140});
  DragBy({0, -140}, {0, 140});
  DragBy({0, -140}, {0, 140});
  EXPECT_FLOAT_EQ(view->scrollOffset().y, 700);
  DragBy({0, 100}, {0, -50});
  EXPECT_FLOAT_EQ(view->scrollOffset().y, 550);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollViewTest, TheWheelScrollsByItsSensitivityAndStopsAtTheEnds) {
  struct Case {
    float notches;
    float offset;
  };
  // Turned towards the player (negative) the list moves on; away from the player it goes back.
  const Case cases[] = {{-1, 40}, {-2, 120}, {1, 80}, {-100, 700}, {3, 580}, {100, 0}};
  for (const Case& c : cases) {
    EventSystem::Scroll({0, 0}, {0, c.notches});
    Engine::Get().Step();
    EXPECT_FLOAT_EQ(view->scrollOffset().y, c.offset) << c.notches;
  }
}

TEST_F(ScrollViewTest, ASidewaysViewTurnsWithThePlainWheel) {
  view->horizontal = true;
  view->vertical = false;
  content->sizeDelta = {600, 300};
  grid->enabled = false;
  Engine::Get().Step();
  EventSystem::Scroll({0, 0}, {0, -2});
  Engine::Get().Step();
  EXPECT_EQ(view->scrollOffset(), (Vec2{80, 0}));
  EXPECT_FLOAT_EQ(content->localPosition.x, -100 + 300 - 80);
}

TEST_F(ScrollViewTest, ItemsOutOfTheViewportAreNeitherHitNorDrawnAndInsideOnesClick) {
  // Item 3 lies wholly below the viewport, item 2 half inside it.
  EXPECT_FALSE(engine::testing::OnScreen(Item(3)));
  EXPECT_EQ(EventSystem::Raycast({0, -200}), nullptr);
  EXPECT_EQ(EventSystem::Raycast({0, -120}), Item(2));
  EXPECT_EQ(EventSystem::Raycast({0, -160}), nullptr);
  for (const Drawable& d : CollectDrawables()) {
    if (d.object == Item(3)) {
      EXPECT_TRUE(d.clipped);
      EXPECT_FALSE(d.Visible());
    }
    if (d.object == Item(2)) {
      EXPECT_TRUE(d.Visible());
      EXPECT_EQ(d.clip, (Rect{-100, -150, 200, 300}));
    }
  }
  EXPECT_FALSE(engine::testing::Click("Item3"));
  EXPECT_TRUE(clicks.empty());
  ASSERT_TRUE(engine::testing::Click("Item1"));
  // Scrolled into view, the same item takes the click.
  view->SetScrollOffset({0, 300});
  ASSERT_TRUE(engine::testing::OnScreen(Item(3)));
  ASSERT_TRUE(engine::testing::Click("Item3"));
  EXPECT_EQ(clicks, (std::vector<int>{1, 3}));
}

TEST_F(ScrollViewTest, NestedMasksClipToWhatBothShow) {
  GameObject* inner = GameObject::Create("Inner", content);
  inner->sizeDelta = {100, 1000};
  inner->AddComponent<RectMask>();
  GameObject* label = GameObject::Create("Label", inner);
  label->sizeDelta = {300, 300};
  label->AddComponent<Image>();
  grid->enabled = false;
  Engine::Get().Step();
  const auto clip = ClipRectOf(label);
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(*clip, Intersect(viewport->WorldRect(), inner->WorldRect()));
  EXPECT_FLOAT_EQ(clip->width, 100);
  EXPECT_FLOAT_EQ(clip->height, 300);
}

TEST_F(ScrollViewTest, ShrinkingContentPullsTheOffsetBack) {
  view->SetScrollOffset({0, 700});
  SetItems(4);
  EXPECT_FLOAT_EQ(view->scrollOffset().y, 100);
  EXPECT_FLOAT_EQ(Item(3)->WorldRect().y, -150);
  SetItems(2);
  EXPECT_EQ(view->scrollOffset(), (Vec2{0, 0}));
  EXPECT_EQ(view->normalizedPosition(), (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(Item(0)->WorldRect().y, 50);
}

}  // namespace
}  // namespace engine::ui
