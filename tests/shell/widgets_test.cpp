// The small widgets: the title bar's balances, the attention animations, the grid adapters (a
// minimised window included), the pointer-event forwarder, the rebirth badge, the tally row, the
// pulse, sizing a container to its grid and emptying a list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "shell/attention.h"
#include "shell/event_trigger_listener.h"
#include "shell/grid_adapters.h"
#include "shell/powers.h"
#include "shell/rest_panel.h"
#include "shell/title_panel.h"
#include "state/pub_data.h"
#include "state/records_player.h"

namespace shell {
namespace {

using engine::GameObject;
using engine::Vec2;
using state::PubData;

// Builds widgets by hand under a bare canvas, without loading a scene, then steps frames and reads
// back their text, sizes and scales. Fields a widget reads at its start are filled before the
// first Frames call, because that is when they are used. The engine and PubData are static and are
// reset on both sides of each test. The log is captured for the cases whose outcome is a logged
// line.
class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
    engine::Log::SetSinks({[this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); }});
    canvas = GameObject::Create("MainCanvas");
    canvas->AddComponent<engine::ui::Canvas>();
  }
  void TearDown() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
    engine::Log::ResetToStderr();
  }

  GameObject* Child(const std::string& name, Vec2 size = {100, 100}) {
    GameObject* o = GameObject::Create(name, canvas);
    o->sizeDelta = size;
    return o;
  }
  static void Frames(int n) { engine::Engine::Get().RunFrames(n); }

  GameObject* canvas = nullptr;
  std::vector<std::string> log_;
};

TEST_F(WidgetsTest, TheTitleBarShowsTheBalancesAndFollowsTheServicesRedraw) {
  PubData::playerEntity = state::NewPlayerEntity("001", "1");
  PubData::playerEntity->glod = 98765432;
  PubData::playerEntity->gem = 42;
  GameObject* bar = Child("TitlePanel");
  auto* glod = GameObject::Create("glodTxt", bar)->AddComponent<engine::ui::Text>();
  auto* gem = GameObject::Create("gemTxt", bar)->AddComponent<engine::ui::Text>();
  auto* title = bar->AddComponent<TitlePanel>();
  // The labels are linked before the first frame, so the bar's first drawing already has somewhere
  // to write the balances.
  title->glodTxt = glod;
  title->gemTxt = gem;
  Frames(1);
  EXPECT_EQ(glod->text, "98765432");
  EXPECT_EQ(gem->text, "42");
  // No frame is run between the gain and the check: 98765432 + 8 must read 98765440 at once,
  // through the redraw the bar has hooked into the service.
  PubData::GlodAdd(8);
  EXPECT_EQ(glod->text, "98765440") << "a gain redraws the bar";
  // A second bar destroys itself; the first keeps the redraw.
  Child("Other")->AddComponent<TitlePanel>();
  Frames(1);
  EXPECT_EQ(TitlePanel::pd, title);
  GameObject::Destroy(bar);
  // Destruction is completed by the frame, and with it the bar gives up its static pointer.
  Frames(1);
  EXPECT_EQ(TitlePanel::pd, nullptr);
  PubData::GemAdd(1);  // with no bar the redraw does nothing
  EXPECT_EQ(PubData::playerEntity->gem, 43);
}

TEST_F(WidgetsTest, PulsesFlipEveryHalfSecondAndTxtScalWaitsUntilToldToStart) {
  auto* pulse = Child("Pulse")->AddComponent<ImageScal>();
  auto* idle = Child("Idle")->AddComponent<TxtScal>();
  auto* bob = Child("Bob")->AddComponent<ImageMove>();
  const float startY = bob->go().position().y;
  std::vector<int> phases;
  float largest = 1;
  for (int frame = 0; frame < 100; ++frame) {
    Frames(1);
    // Records the index only when it changes, so four entries in 100 frames mean at least three
    // flips.
    if (phases.empty() || phases.back() != pulse->index) phases.push_back(pulse->index);
    largest = std::max(largest, pulse->go().localScale.x);
    EXPECT_EQ(idle->go().localScale.x, 1);
  }
  EXPECT_GE(phases.size(), 4u) << "the phase flips every half second";
  EXPECT_GT(largest, 1.05f);
  // The scale peaks at 1.1; the small margin allows for float error in the steps up to it.
  EXPECT_LE(largest, 1.1f + 1e-4f);
  EXPECT_EQ(idle->index, 0);
  EXPECT_NE(bob->go().position().y, startY) << "it bobs";
  EXPECT_LT(std::abs(bob->go().position().y - startY), 0.05f);

  // Setting the index to 1 is the start signal. It stayed at 0, with the scale at 1, through the
  // 100 frames above; from here it flips to 2 by itself as the pulse runs.
  idle->index = 1;
  Frames(30);
  EXPECT_EQ(idle->index, 2);
  EXPECT_GT(idle->go().localScale.x, 1.0f);
}

// Cell widths follow the screen's width over its height while cell heights stay fixed. For items
// 1080 / 2400 = 0.45 gives 127 and 720 / 1280 = 0.5625 gives 159, both about 282 times the ratio.
// A minimised window has height 0 and so no ratio, and the cells must keep the 50 x 50 they were
// given.
TEST_F(WidgetsTest, GridAdaptersSizeCellsToTheScreensAspect) {
  struct Case {
    const char* what;
    int width, height;
    Vec2 item, black, vict;
  } cases[] = {
      {"1080 x 2400", 1080, 2400, {127, 160}, {206, 288}, {855, 100}},
      {"720 x 1280", 720, 1280, {159, 160}, {257, 288}, {1070, 100}},
      {"minimised", 720, 0, {50, 50}, {50, 50}, {50, 50}},
  };
  for (const Case& c : cases) {
    engine::Screen::width = c.width;
    engine::Screen::height = c.height;
    // The adapter argument carries only a type: callers pass a null pointer, which is not
    // dereferenced, and the lambda strips the pointer to learn which component to add.
    auto grid = [this](const char* name, auto* adapter) {
      GameObject* o = Child(name);
      auto* g = o->AddComponent<engine::ui::GridLayout>();
      // Set before the adapter is added, so that the minimised case can show the size was left
      // alone.
      g->cellSize = {50, 50};
      o->AddComponent<std::remove_pointer_t<decltype(adapter)>>();
      return g;
    };
    auto* item = grid("Items", static_cast<ResetGridItemSize*>(nullptr));
    auto* black = grid("Black", static_cast<ResetGridBlackSize*>(nullptr));
    auto* vict = grid("Vict", static_cast<ResetVictItemSize*>(nullptr));
    Frames(1);
    EXPECT_EQ(item->cellSize, c.item) << c.what;
    EXPECT_EQ(black->cellSize, c.black) << c.what;
    EXPECT_EQ(vict->cellSize, c.vict) << c.what;
  }
}

TEST_F(WidgetsTest, TheForwarderCallsEveryAddedHandlerWithItsObject) {
  GameObject* button = Child("Target");
  button->AddComponent<engine::ui::Image>();
  // The first call adds the forwarder to the object and later calls return that same one, so
  // handlers from several callers gather in one place.
  EventTriggerListener* listener = EventTriggerListener::GetListener(button);
  EXPECT_EQ(EventTriggerListener::GetListener(button), listener) << "no second forwarder";
  EXPECT_EQ(button->GetComponentsInChildren<EventTriggerListener>().size(), 1u);
  std::vector<std::string> calls;
  // The returned handle is kept because RemoveListener needs it to take out this handler and leave
  // the other.
  const auto first = listener->onClick.AddListener([&calls](GameObject* o) { calls.push_back("a " + o->name); });
  listener->onClick.AddListener([&calls](GameObject* o) { calls.push_back("b " + o->name); });
  listener->onDown.AddListener([&calls](GameObject* o) { calls.push_back("down " + o->name); });
  ASSERT_TRUE(engine::testing::Click("Target"));
  // One click sends the press before the click, and the click handlers run in the order they were
  // added.
  EXPECT_EQ(calls, (std::vector<std::string>{"down Target", "a Target", "b Target"}));
  calls.clear();
  listener->onClick.RemoveListener(first);
  ASSERT_TRUE(engine::testing::Click("Target"));
  EXPECT_EQ(calls, (std::vector<std::string>{"down Target", "b Target"}));
}

TEST_F(WidgetsTest, TheRebirthBadgeSitsOnItsContainerAndShowsTheCount) {
  GameObject* figure = Child("PowerPanel", {40, 40});
  // The container is off centre and doubled in size, so a badge placed at the canvas origin, or
  // shrunk to make up for its parent's scale, would fail the checks below.
  figure->localPosition = {120, -80, 0};
  figure->localScale = {2, 2, 1};
  PubData::CreateMRPower(figure, 3);
  ASSERT_EQ(figure->childCount(), 1);
  GameObject* badge = figure->GetChild(0);
  EXPECT_EQ(badge->name, "Powers(Clone)");
  EXPECT_EQ(badge->localScale, (engine::Vec3{1, 1, 1}));
  // Compares world positions: the badge sits exactly on its container, wherever that is.
  EXPECT_EQ(badge->position(), figure->position());
  Frames(1);
  EXPECT_EQ(engine::testing::ReadText("PowerPanel/Powers(Clone)/count"), "3");
  PubData::CreateMRPower(nullptr, 1);  // logged, nothing made
  EXPECT_EQ(figure->childCount(), 1);
}

TEST_F(WidgetsTest, TheTallyRowShowsItsValuesAndTheMvpMark) {
  for (bool mvp : {false, true}) {
    GameObject* row = Child(mvp ? "Mvp" : "Plain");
    auto* panel = row->AddComponent<RestPanel>();
    // Only the first entry names std::pair; it fixes the element type, and the bare braces after
    // it convert to that. Each second value is the address of a panel field, so the loop body
    // links the new label straight into the panel.
    for (auto [name, ref] : {std::pair{"nameTxt", &panel->nameTxt},
                             {"attackTxt", &panel->attackTxt},
                             {"hitTxt", &panel->hitTxt},
                             {"reHpTxt", &panel->reHpTxt}})
      *ref = GameObject::Create(name, row)->AddComponent<engine::ui::Text>();
    GameObject* mark = GameObject::Create("mvpImg", row);
    panel->mvpImg = mark->AddComponent<engine::ui::Image>();
    // The mark starts hidden, so the second pass shows that the panel switches it on, and the
    // first that it leaves it off.
    mark->SetActive(false);
    panel->rname = "侠客";
    panel->attack = "1200";
    panel->hit = "30";
    panel->rehp = "0";
    panel->isMvp = mvp;
    Frames(1);
    EXPECT_EQ(panel->nameTxt->text, "侠客");
    EXPECT_EQ(panel->attackTxt->text, "1200");
    EXPECT_EQ(panel->hitTxt->text, "30");
    EXPECT_EQ(panel->reHpTxt->text, "0");
    EXPECT_EQ(mark->activeSelf(), mvp);
  }
}

// One pair is 25 frames to the target scale and 25 back to 1. The label, with a count of 2, is
// busy for 100 frames; the button, with a count of 1, is done after 50 and must stay at 1 while
// the label grows again. A target below 1 shrinks in the same way.
TEST_F(WidgetsTest, APulseGrowsToItsScaleAndBackCountTimes) {
  auto* label = Child("Label")->AddComponent<engine::ui::Text>();
  auto* button = Child("Button")->AddComponent<engine::ui::Button>();
  PubData::DoScal(label, 2, 1.3f);
  PubData::DoScal(button, 1, 0.8f);
  Frames(25);
  EXPECT_FLOAT_EQ(label->go().localScale.x, 1.3f);
  EXPECT_FLOAT_EQ(button->go().localScale.x, 0.8f);
  Frames(25);
  EXPECT_FLOAT_EQ(label->go().localScale.x, 1);
  EXPECT_FLOAT_EQ(button->go().localScale.x, 1);
  Frames(25);
  EXPECT_FLOAT_EQ(label->go().localScale.x, 1.3f) << "the second pair";
  EXPECT_FLOAT_EQ(button->go().localScale.x, 1) << "one pair only";
  Frames(25);
  EXPECT_FLOAT_EQ(label->go().localScale.x, 1);
}

// The number of lines is children divided by the constraint, rounded up, and only the side along
// which lines are added is changed. Seven children in 3 columns need 3 rows: 240 + 12 + 14 = 266
// high, with the width left at 500. Seven in 2 rows need 4 columns: 240 + 15 + 10 = 265 wide, with
// the height left at 500.
TEST_F(WidgetsTest, AContainerIsSizedToHoldItsGridsLines) {
  using Constraint = engine::ui::GridLayout::Constraint;
  struct Case {
    const char* what;
    Constraint constraint;
    int lines, children;
    Vec2 size;
  } cases[] = {
      // 3 rows: 3 cell heights, 2 spacings, the top and bottom margins.
      {"7 children in 3 columns", Constraint::FixedColumnCount, 3, 7, {500, 3 * 80 + 2 * 6 + 10 + 4}},
      {"6 children in 3 columns", Constraint::FixedColumnCount, 3, 6, {500, 2 * 80 + 6 + 10 + 4}},
      {"7 children in 2 rows", Constraint::FixedRowCount, 2, 7, {4 * 60 + 3 * 5 + 3 + 7, 500}},
      {"flexible", Constraint::Flexible, 2, 7, {500, 500}},
  };
  for (const Case& c : cases) {
    GameObject* container = Child(c.what, {500, 500});
    auto* grid = container->AddComponent<engine::ui::GridLayout>();
    grid->constraint = c.constraint;
    grid->constraintCount = c.lines;
    grid->cellSize = {60, 80};
    grid->spacing = {5, 6};
    // The order is left, right, top, bottom: the first two go into a width (3 + 7) and the last
    // two into a height (10 + 4).
    grid->padding = {3, 7, 10, 4};
    for (int i = 0; i < c.children; ++i) GameObject::Create("Tile", container);
    PubData::AutoGridLayoutSize(grid);
    EXPECT_EQ(container->sizeDelta, c.size) << c.what;
  }
  // A flexible grid has no fixed line count to work from, so the container keeps its size and this
  // line is logged instead.
  EXPECT_NE(std::find(log_.begin(), log_.end(), "flexible的约束为：Flexibl！"), log_.end());
  // An explicit container and count.
  GameObject* list = Child("List", {300, 0});
  auto* grid = Child("Grid")->AddComponent<engine::ui::GridLayout>();
  grid->constraint = Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  grid->cellSize = {70, 100};
  // The grid has no children here, so the count comes from the argument: 9 tiles in 4 columns make
  // 3 rows of 100, a height of 300. The width of 300 is the one the list already had.
  PubData::SetGrid(list, grid, 9);
  EXPECT_EQ(list->sizeDelta, (Vec2{300, 300}));
}

TEST_F(WidgetsTest, ClearingAListLeavesNoTileAtTheNextFrame) {
  GameObject* list = Child("List");
  for (int i = 0; i < 20; ++i) GameObject::Create("Tile" + std::to_string(i), list);
  // The tiles are marked for destruction but stay attached until the frame ends, so code that
  // refills the list in the same frame still finds the old tiles in childCount.
  PubData::ClearItem(list);
  EXPECT_EQ(list->childCount(), 20) << "until the frame ends";
  Frames(1);
  EXPECT_EQ(list->childCount(), 0);
}

}  // namespace
}  // namespace shell
