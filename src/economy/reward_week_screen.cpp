// The sign-in panel's layout: a title, the six day slots in two rows of three, and the wide day-7
// slot under them. Canvas units; the panel fills the content area (720 x 1060).
#include "economy/reward_week_screen.h"

#include "economy/reward_week_loop.h"
#include "engine/ui/grid_layout.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace economy {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
namespace ui = engine::ui;
using namespace state::layout;

// Three slots and two gaps of 12 fill the content box exactly: 3 x 216 + 24 = 672 wide. Two rows
// need 2 x 250 + 12 = 512 in height. A change here means changing that box too.
constexpr engine::Vec2 kSlot{216, 250};
const Color kSlotColor = Color::From32(state::PubData::otherColor);
// The claimable highlight lies over the whole slot, the claimed mark over its picture.
const Color kHighlight{1, 0.85f, 0.2f, 0.45f};
const Color kClaimedShade{0, 0, 0, 0.55f};

// Starts hidden; RewardWeek::Start or the panel's Redraw decides later whether it shows.
GameObject* Highlight(GameObject& parent, engine::Vec2 size) {
  GameObject* sel = Box(parent, "selImg", size);
  Fill(sel, kHighlight, false);
  sel->SetActive(false);
  return sel;
}

// Both callers pass the full size of their slot. It starts hidden like the highlight, since an
// active mark makes Claim refuse.
GameObject* ClaimedMark(GameObject& parent, engine::Vec2 size, engine::Vec2 pos) {
  GameObject* mark = Box(parent, "getImg", size, pos);
  Fill(mark, kClaimedShade, false);
  Label(*mark, "Text", size, {}, 30, ui::TextAnchor::MiddleCenter, kWhite)->text = "已领取";
  mark->SetActive(false);
  return mark;
}

}  // namespace

engine::Template MakeRewardWeekTemplate() {
  return {"RewardWeek", [](GameObject& root) {
            root.sizeDelta = kSlot;
            Fill(&root, kSlotColor);
            auto* week = root.AddComponent<RewardWeek>();
            week->selImg = Highlight(root, kSlot);
            week->dayTxt = Label(root, "dayTxt", {200, 44}, {0, 95}, 30, ui::TextAnchor::MiddleCenter);
            GameObject* icon = Box(root, "iconImg", {120, 120}, {0, 5});
            week->iconImg = Fill(icon, kWhite, false);
            week->countTxt = Label(root, "countTxt", {200, 44}, {0, -90}, 28, ui::TextAnchor::MiddleCenter);
            week->getImg = ClaimedMark(root, kSlot, {});
            // The listener holds a Ref and tests it before the call, so a tap does nothing once
            // the component is gone.
            AddButton(root)->onClick.AddPersistentListener([w = Ref<RewardWeek>(week)] {
              if (w) w->OnClick();
            });
          }};
}

// Heights are offsets from the panel's centre. The title spans 435 to 505, the day grid -96 to 416
// and the day-7 slot -360 to -130, which leaves 34 units between grid and slot. Moving one of them
// means checking these gaps again.
GameObject* BuildRewardWeekLoop(GameObject* parent) {
  GameObject* panel = Box(*parent, "RewardWeekLoop", parent->sizeDelta);
  Label(*panel, "TitleTxt", {680, 70}, {0, 470}, 40, ui::TextAnchor::MiddleCenter)->text = "七日签到";

  GameObject* content = Box(*panel, "content", {672, 512}, {0, 160});
  auto* grid = content->AddComponent<ui::GridLayout>();
  grid->cellSize = kSlot;
  grid->spacing = {12, 12};
  // A fixed count of three columns turns the six slots into two rows, in the order CreateReward
  // adds them.
  grid->constraint = ui::GridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->childAlignment = ui::TextAnchor::UpperCenter;

  GameObject* day7 = Box(*panel, "Day7", {672, 230}, {0, -245});
  Fill(day7, kSlotColor);
  // The day-7 slot has no RewardWeek component. Its two marks and its picture and amount are
  // handed to the panel, whose Redraw sets them.
  GameObject* sel = Highlight(*day7, {672, 230});
  Label(*day7, "dayTxt", {200, 50}, {-200, 60}, 34, ui::TextAnchor::MiddleCenter)->text = "DAY7";
  GameObject* icon = Box(*day7, "day7Img", {130, 130}, {0, 10});
  ui::Image* day7Img = Fill(icon, kWhite, false);
  ui::Text* day7Txt = Label(*day7, "day7Txt", {300, 50}, {200, 0}, 34, ui::TextAnchor::MiddleCenter);
  GameObject* get = ClaimedMark(*day7, {672, 230}, {});

  // Added before the panel wakes, so its first showing finds every field set.
  panel->SetActive(false);
  auto* loop = panel->AddComponent<RewardWeekLoop>();
  // The panel makes days 1 to 6 from this template in OnEnable; without it CreateRewardDay only
  // logs an error.
  loop->r1 = MakeRewardWeekTemplate();
  loop->content = content;
  loop->day7Img = day7Img;
  loop->day7Txt = day7Txt;
  loop->selImg = sel;
  loop->getImg = get;
  AddButton(*day7)->onClick.AddPersistentListener([l = Ref<RewardWeekLoop>(loop)] {
    if (l) l->OnClickWeek7();
  });
  // From here OnEnable can run and create the slots, so no field may be set after this line.
  panel->SetActive(true);
  return panel;
}

}  // namespace economy
