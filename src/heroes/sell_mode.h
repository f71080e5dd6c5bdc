// Sell mode over the equipment bag, shared by every screen that shows the bag (hero screen, smithy,
// bag screen): marking items for sale, selling them, and the tool/sell panels that switch with it.
// The screens keep their own handlers and redraw their own bag view after each step.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/object.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace heroes {

// ---- The rules over PubData's equipment bag ----

// Marks every bag item for sale (or unmarks every one) and returns the total shown for it: the sale
// value of the whole bag when marking, 0 when unmarking; empty without a bag.
std::optional<std::int64_t> SelectAllForSale(bool all);

enum class SaleResult { Nothing, Sold, Refused };
// Sells the marked items for their total and saves; refused with "金币存量已超上限" (nothing sold,
// marks kept) when the total would lift the gold past the cap.
SaleResult ConfirmSale();

void ClearSaleMarks();

// ---- The panels of one screen ----

struct SellPanels {
  engine::GameObject* toolPanel = nullptr;
  engine::GameObject* buyPanel = nullptr;
  engine::ui::Toggle* tog = nullptr;
  engine::ui::Text* buyTxt = nullptr;
};

// One screen's sell mode: which panel shows, the select-all toggle and the total text. Entering and
// leaving also switch PubData::SelectEquiped, which makes a tile click mark instead of open a tooltip.
class SellMode {
 public:
  bool active() const { return active_; }
  void Enter(const SellPanels& panels);
  // Follows the select-all toggle; false when there is no bag (nothing to redraw).
  bool SelectAll(const SellPanels& panels);
  // Shows the total of the marked items.
  static void ShowTotal(const SellPanels& panels);
  // Clears every mark and the toggle and shows the tool panel again.
  void Leave(const SellPanels& panels);

 private:
  bool active_ = false;
};

}  // namespace heroes
