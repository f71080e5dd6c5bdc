// The reward and level-up windows' object trees. Sizes are canvas units of the 720 x 1280 portrait
// canvas; each window starts with a full-canvas dimmer that takes the tap that closes it.
#include "state/windows/reward_window_templates.h"

#include <string>

#include "engine/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/text.h"
#include "state/pub_data.h"
#include "state/windows/reward_windows.h"
#include "state/windows/up_level_win.h"
#include "state/windows/window_layout.h"

namespace state {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;

using namespace layout;

// Background, picture and count of a reward: the currency pop-up, the item pop-up and a list row.
template <class Window>
void BuildReward(GameObject& parent, Window* window, Vec2 size) {
  // Fills the three fields that the window types share (BG, itemImg, countTxt), all placed in
  // proportion to `size`. At 240 x 260 the picture is 120 x 120, raised by 31.2, and the count
  // sits 93.6 below the middle; at 150 x 170 that becomes 75 x 75, 20.4 and 61.2.
  GameObject* bg = Box(parent, "BG", size);
  window->BG = Fill(bg, kWhite, false);
  window->itemImg = Fill(Box(*bg, "ItemImg", {size.x * 0.5f, size.x * 0.5f}, {0, size.y * 0.12f}), kWhite, false);
  window->countTxt = Label(*bg, "CountTxt", {size.x, 40}, {0, -size.y * 0.36f}, 28, ui::TextAnchor::MiddleCenter, kWhite);
}

// One compared value: caption, old value, arrow, new value.
void CompareRow(GameObject& bg, float y, const std::string& caption, Ref<ui::Text>& oldTxt,
                const std::string& oldName, Ref<ui::Text>& newTxt, const std::string& newName) {
  // The caption and arrow take their names from the old value's label ("OldHpTxtCaption",
  // "OldHpTxtArrow"), so the rows under one BG keep distinct names.
  Label(bg, oldName + "Caption", {160, 44}, {-200, y}, 26)->text = caption;
  // Both label parameters are references to the window's own Ref fields, so these assignments are
  // what connects the row to the window.
  oldTxt = Label(bg, oldName, {140, 44}, {-40, y}, 26);
  Label(bg, oldName + "Arrow", {60, 44}, {70, y}, 26)->text = "→";
  newTxt = Label(bg, newName, {140, 44}, {180, y}, 26, ui::TextAnchor::MiddleCenter, Color::From32(PubData::buttonColor));
}

}  // namespace

// Returns only a name and a builder; the objects come into being when the builder runs on a root.
engine::Template GetCountItemTemplate() {
  return {"GetCountItem", [](GameObject& root) {
            // The component comes first because BuildReward stores its labels and images in it and
            // ClosesOnTap binds to it.
            auto* window = root.AddComponent<GetCountItem>();
            BuildReward(Dimmer(root), window, {240, 260});
            ClosesOnTap(root, window);
          }};
}

engine::Template GetItemTemplate() {
  return {"GetItem", [](GameObject& root) {
            auto* window = root.AddComponent<GetItem>();
            BuildReward(Dimmer(root), window, {240, 260});
            ClosesOnTap(root, window);
          }};
}

engine::Template GetItemOneTemplate() {
  return {"GetItemOne", [](GameObject& root) {
            auto* row = root.AddComponent<GetItemOne>();
            // Same size as the grid cell in GetItemsTemplate; change the two together, along with
            // the size given to BuildReward below.
            root.sizeDelta = {150, 170};
            // The row catches its own taps, so a tap on it does not close the whole list.
            Fill(&root, {0, 0, 0, 0});
            // Built straight on the root without a dimmer, since a row shares the canvas with its
            // siblings and the list brings the dimmer.
            BuildReward(root, row, {150, 170});
            ClosesOnTap(root, row);
          }};
}

engine::Template GetItemsTemplate() {
  return {"GetItems", [](GameObject& root) {
            auto* window = root.AddComponent<GetItems>();
            GameObject& bg = Panel(Dimmer(root), {640, 480}, false);
            GameObject* content = Box(bg, "Content", {600, 400});
            // Rows are made at the container's position; the grid sets them side by side.
            auto* grid = content->AddComponent<ui::GridLayout>();
            // Three columns take 3 x 150 + 2 x 10 = 470 of the container's 600 units, and two rows
            // 2 x 170 + 10 = 350 of its 400.
            grid->cellSize = {150, 170};
            grid->spacing = {10, 10};
            grid->childAlignment = ui::TextAnchor::MiddleCenter;
            grid->constraint = ui::GridLayout::Constraint::FixedColumnCount;
            grid->constraintCount = 3;
            window->content = content;
            // GetItems::Start needs both this row template and `content`; without either it logs
            // an error and makes no rows.
            window->gio = GetItemOneTemplate();
            ClosesOnTap(root, window);
          }};
}

engine::Template UpLevelWinTemplate() {
  return {"UpLevelWin", [](GameObject& root) {
            auto* w = root.AddComponent<UpLevelWin>();
            GameObject& bg = Panel(Dimmer(root), {600, 680}, false);
            w->levelTxt = Label(bg, "LevelTxt", {560, 64}, {0, 290}, 40, ui::TextAnchor::MiddleCenter,
                                Color::From32(PubData::titleColor));
            w->roleImg = Fill(Box(bg, "RoleImg", {140, 140}, {0, 170}), kWhite, false);
            // Six rows, 60 apart with labels 44 high, leave 16 units between rows. They run from
            // 60 down to -240, inside the panel's lower edge at -340. The field is spelled
            // newLevtxt but its object NewLevTxt, and lookups by name need the latter.
            CompareRow(bg, 60, "等级", w->oldLevTxt, "OldLevTxt", w->newLevtxt, "NewLevTxt");
            CompareRow(bg, 0, "气血", w->oldHpTxt, "OldHpTxt", w->newHpTxt, "NewHpTxt");
            CompareRow(bg, -60, "物理攻击", w->oldAkTxt, "OldAkTxt", w->newAkTxt, "NewAkTxt");
            CompareRow(bg, -120, "法术攻击", w->oldMakTxt, "OldMakTxt", w->newMakTxt, "NewMakTxt");
            CompareRow(bg, -180, "物理防御", w->oldBkTxt, "OldBkTxt", w->newBkTxt, "NewBkTxt");
            CompareRow(bg, -240, "法术防御", w->oldMbkTxt, "OldMbkTxt", w->newMbkTxt, "NewMbkTxt");
            ClosesOnTap(root, w);
          }};
}

engine::Template UpPowerWinTemplate() {
  return {"UpPowerWin", [](GameObject& root) {
            auto* w = root.AddComponent<UpPowerWin>();
            GameObject& bg = Panel(Dimmer(root), {600, 560}, false);
            w->powTxt = Label(bg, "PowTxt", {560, 64}, {0, 230}, 40, ui::TextAnchor::MiddleCenter,
                              Color::From32(PubData::titleColor));
            w->roleImg = Fill(Box(bg, "RoleImg", {140, 140}, {0, 110}), kWhite, false);
            // Only three rows here, so they stand 70 apart; the lowest ends at -182, above the
            // panel's lower edge at -280.
            CompareRow(bg, -20, "等级", w->oldLevTxt, "OldLevTxt", w->newLevtxt, "NewLevTxt");
            CompareRow(bg, -90, "重生", w->oldPowTxt, "OldPowTxt", w->newPowTxt, "NewPowTxt");
            CompareRow(bg, -160, "每级点数", w->oldUcdTxt, "OldUcdTxt", w->newUcdTxt, "NewUcdTxt");
            ClosesOnTap(root, w);
          }};
}

void AttachRewardWindows(PubData& service) {
  // Each call overwrites the service's four fields with fresh templates. The row template is not
  // among them: it travels inside GetItemsTemplate as `gio`.
  service.getCountItemTemplate = GetCountItemTemplate();
  service.getItemTemplate = GetItemTemplate();
  service.upLevelWinTemplate = UpLevelWinTemplate();
  service.upPowerWinTemplate = UpPowerWinTemplate();
}

}  // namespace state
