// The lottery wheel's layout: eight cells round a 3 x 3 square, clockwise from the top left, with the
// draw button in the middle.
#include "economy/rotary_table_screen.h"

#include "economy/rotary_table.h"
#include "heroes/hero_layout.h"

namespace economy {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;
namespace layout = heroes::layout;

constexpr float kCell = 200;
// The distance between cell centres. With cells of 200 it leaves a gap of 20, and three of them
// make the 660 square used below.
constexpr float kPitch = 220;
const Color kCaption{0.12f, 0.2f, 0.18f, 1};
// Clockwise from the top left: (column, row) with row 0 at the top.
constexpr int kRing[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};

// Subtracting 1 puts the middle cell at the centre, and the row is negated because row 0 is at the
// top. Around a centre height of 0, cell 0 lies at (-220, 220) and cell 3 at (220, 0).
Vec2 CellPos(int i, float centreY) {
  return {(kRing[i][0] - 1) * kPitch, centreY - (kRing[i][1] - 1) * kPitch};
}

}  // namespace

GameObject* BuildRotaryTablePanel(GameObject* parent) {
  GameObject* root = layout::Box(*parent, "RotaryTablePanel", parent->sizeDelta);
  // Kept inactive while it is built, so that Awake and OnEnable find the fields and the labels in
  // place.
  root->SetActive(false);
  auto* wheel = root->AddComponent<RotaryTablePanel>();
  const float top = parent->sizeDelta.y / 2;
  wheel->drawTxt = layout::Label(*root, "drawTxt", {600, 44}, {0, top - 40}, 30, ui::TextAnchor::MiddleCenter, kCaption);
  wheel->acTxt = layout::Label(*root, "acTxt", {600, 40}, {0, top - 90}, 26, ui::TextAnchor::MiddleCenter, kCaption);

  // 330 is half of the square, which puts its upper edge 130 below the top of the panel. For a
  // parent 1000 high, top is 500, the centre lies at 40 and the edge at 370, with the second
  // caption ending 20 above it.
  const float centreY = top - 130 - 330;
  // 20 larger than the square, so a border of 10 shows on each side. The panel's setters switch
  // this frame and the next one.
  GameObject* turnFrame = layout::Box(*root, "eff_TurnFrame", {3 * kPitch + 20, 3 * kPitch + 20}, {0, centreY});
  layout::Fill(turnFrame, Color{0.2f, 0.55f, 0.95f, 0.35f}, false);
  turnFrame->SetActive(false);
  wheel->eff_TurnFrame = turnFrame;
  GameObject* selectFrame = layout::Box(*root, "eff_SelectFrame", {3 * kPitch + 20, 3 * kPitch + 20}, {0, centreY});
  layout::Fill(selectFrame, Color{1, 0.75f, 0.1f, 0.45f}, false);
  selectFrame->SetActive(false);
  wheel->eff_SelectFrame = selectFrame;

  GameObject* cells = layout::Box(*root, "rewardImgTran", {3 * kPitch, 3 * kPitch}, {0, centreY});
  // The prize labels have a holder of their own with the same size and place as the cells. Cell i
  // and prize i meet because both use the same pos and are added in the same order, which the
  // panel relies on when it indexes them.
  GameObject* labels = layout::Box(*root, "rewardPanel", {3 * kPitch, 3 * kPitch}, {0, centreY});
  // Eight is the size of both kRing and luckItems; the three must agree.
  for (int i = 0; i < 8; ++i) {
    const Vec2 pos = CellPos(i, 0);
    GameObject* cell = layout::Box(*cells, "cell" + std::to_string(i), {kCell, kCell}, pos);
    layout::Fill(cell, layout::kCardColor, false);
    auto* rc = cell->AddComponent<RotaryCell>();
    GameObject* turn = layout::Box(*cell, "turnEff", {kCell, kCell});
    layout::Fill(turn, Color{0.2f, 0.6f, 1, 0.55f}, false);
    turn->SetActive(false);
    // RotaryCell switches just the objects in its lists, so an effect that is not added here would
    // never light up.
    rc->turnEff.emplace_back(turn);
    GameObject* select = layout::Box(*cell, "seletEff", {kCell, kCell});
    layout::Fill(select, Color{1, 0.7f, 0.05f, 0.75f}, false);
    select->SetActive(false);
    rc->seletEff.emplace_back(select);

    GameObject* label = layout::Box(*labels, "prize" + std::to_string(i), {kCell, kCell}, pos);
    // The panel finds the picture and the text by the names "ItemIcon" and "Text" when it paints
    // the prizes. A renamed child would stay blank.
    layout::Fill(layout::Box(*label, "ItemIcon", {100, 100}, {0, 25}), layout::kWhite, false);
    layout::Label(*label, "Text", {kCell - 10, 44}, {0, -65}, 28, ui::TextAnchor::MiddleCenter, kCaption);
  }
  wheel->rewardImgTran = cells;
  wheel->rewardPanel = labels;

  // The ring leaves the middle place of the square free, and the button is exactly one cell in
  // size.
  ui::Button* draw = layout::TextButton(*root, "drawBtn", {kCell, kCell}, {0, centreY}, "抽奖", 34);
  // Moves the caption down to make room for the arrow above it. The lookup is used without a test,
  // so the button must have a child named "Text".
  draw->gameObject()->FindChild("Text")->localPosition = {0, -40, 0};
  wheel->drawBtn = draw;
  draw->onClick.AddPersistentListener([w = Ref<RotaryTablePanel>(wheel)] {
    if (w) w->OnClickDrawFun();
  });
  GameObject* arrow = layout::Box(*draw->gameObject(), "arrow", {70, 70}, {0, 35});
  wheel->arrow = layout::Fill(arrow, Color{1, 0.85f, 0.3f, 1}, false);

  // One and a half pitches reach the lower edge of the square, and the row sits 60 below that.
  // With the centre at 40, the edge is at -290 and the row at -350.
  const float bottomRow = centreY - 1.5f * kPitch - 60;
  wheel->jumpTgl = layout::Switch(*root, "jumpTgl", {-150, bottomRow}, "跳过动画", 220);
  ui::Button* help = layout::TextButton(*root, "helpBtn", {180, 56}, {200, bottomRow}, "抽奖说明", 24);
  auto* luck = help->gameObject()->AddComponent<LuckDraw>();
  help->onClick.AddPersistentListener([l = Ref<LuckDraw>(luck)] {
    if (l) l->ShowLuckExplain();
  });
  // Now Awake can pick the prizes and OnEnable can write them onto the labels.
  root->SetActive(true);
  return root;
}

}  // namespace economy
