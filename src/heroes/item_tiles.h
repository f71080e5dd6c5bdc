// The item tile every item list draws with (Slot, and PSlot for pets), the empty and locked
// placeholders, their templates, and the tap that opens the tooltip or toggles the sale mark.
//
// Tile tree (size s x s, names for tests and players):
//   Slot(Clone)          Button; the frame FRPanel is the tile's own image
//     BGPanel            set background
//       IMGPanel         the item's picture
//     TopBand/equipLevel, TopBand/powerLevel      "L30", "+3"
//     pcImg, powImg      upgrade arrow, set-power badge
//     Label/Text         set name
//     countTxt           count (PSlot: also expTxt)
//     SelImg             sale mark
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "state/records_item.h"

namespace heroes {

// Quality frame colour (alpha 255) by itemLevel 1 to 4, bright when the selected hero may wear the
// item, dim otherwise; any other level fully transparent.
engine::Color32 FrameColor(int itemLevel, bool wearable);

class Slot : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> FRPanel;
  engine::Ref<engine::ui::Image> BGPanel;
  engine::Ref<engine::ui::Image> IMGPanel;
  engine::Ref<engine::GameObject> Label;
  engine::Ref<engine::ui::Text> countTxt;
  engine::Ref<engine::ui::Text> powerLevel;
  engine::Ref<engine::ui::Text> equipLevel;
  engine::Ref<engine::ui::Image> pcImg;
  engine::Ref<engine::ui::Image> powImg;
  state::ItemPtr itemSlot;
  // Set on the template: 1 or more shows the count of unique items too.
  int showCount = 0;
  int point = 0;
  // The tooltip hosts; empty ones use the built-in templates.
  engine::Template se;
  engine::Template se2;

  // Draws the tile (and writes the item's flags isEquip, itemIsPower, itemIsCheck).
  void Start() override;
  void OnClick();
  void ShowSelIcon();
  // Opens the tooltip host under the window layer `bgMain`.
  void ShowItem(engine::GameObject* bgMain, const state::ItemPtr& item, int code, int kind);

 protected:
  virtual bool IsPetTile() const { return false; }
  virtual void DrawEnd(const state::Item&) {}

 private:
  void DrawUnique(state::Item& item);
  void ToggleSaleMark(state::Item& item);
};

// The pet tile: its level text is always the pet level, it has no enhancement text, and it shows
// the pet's experience share.
class PSlot : public Slot {
 public:
  engine::Ref<engine::ui::Text> expTxt;

 protected:
  bool IsPetTile() const override { return true; }
  void DrawEnd(const state::Item& item) override;
};

class ESlot : public engine::Component {};
class LockSlot : public engine::Component {};

// The look of a tile template: its size (the grid cell it fills), the template's slot context
// code and count switch.
struct TileLook {
  float size = 100;
  int point = 0;
  int showCount = 0;
};

engine::Template MakeSlotTemplate(TileLook look);
engine::Template MakePSlotTemplate(TileLook look);
engine::Template MakeESlotTemplate(float size);
engine::Template MakeLockSlotTemplate(float size);

// "45%": the share itemExp / itemNextExp as a whole percentage (0% without a threshold).
std::string ExpShare(const state::Item& item, int decimals);

}  // namespace heroes
