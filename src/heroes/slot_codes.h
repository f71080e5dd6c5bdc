// The slot context code of an item tile and its tooltip: where the tile stands, which button its
// tooltip offers, and the table through which the screens that own codes 2 to 15 plug their
// actions in.
//
//   code  tiles                                   button    action
//   0     hero screen's equipment bag             equip     MeRoles::OnActiEquip (built in)
//   1     worn by the selected hero               unequip   MeRoles::OnUnActiEquip (built in)
//   2     warehouse page                          take out  SlotActions
//   3     bag screen's equipment bag              store     SlotActions
//   4..15 smithy: even = bag view of a bench tab  put in    SlotActions
//               odd  = the item on that bench     take out  SlotActions
//   16    black-market preview                    none
//   -1    worn side of the comparison tooltip     none (the button line's default)
#pragma once

#include <functional>

#include "engine/object.h"
#include "state/records_item.h"

namespace heroes {

struct SlotCode {
  static constexpr int kWornCompared = -1;
  static constexpr int kHeroBag = 0;
  static constexpr int kHeroWorn = 1;
  static constexpr int kWarehouse = 2;
  static constexpr int kBagScreen = 3;
  static constexpr int kFirstBench = 4;
  static constexpr int kLastBench = 15;
  static constexpr int kBlackMarket = 16;

  // Tiles whose item lies in the equipment bag: they carry the sale mark, and only they toggle it
  // in sell mode (0, 3 and the smithy's bag views 4, 6, ..., 14).
  static bool IsBagLike(int code);
  // The put-in (store) button's codes: 3, 4, 6, 8, 10, 12, 14.
  static bool HasPutIn(int code);
  // The take-out button's codes: 2, 5, 7, 9, 11, 13, 15.
  static bool HasTakeOut(int code);
};

// Which buttons the button line shows for a code. Codes outside the table keep the template's
// look, which shows none.
struct TooltipButtons {
  bool equip = false;
  bool unequip = false;
  bool putIn = false;
  bool takeOut = false;
  friend bool operator==(TooltipButtons, TooltipButtons) = default;
};
TooltipButtons ButtonsFor(int code);

// The actions of codes 2 to 15 and the sale totals of the bag screen and the smithy. The screens
// of those lists live above this library and install theirs when they wake (and clear them when
// they go); a code without an action does nothing. An engine reset drops them all.
//
//   heroes::SlotActions::Set(SlotCode::kBagScreen, [](GameObject* host, const ItemPtr& item) {
//     if (MyBags::pd) MyBags::pd->OnInItem(host, item);
//   });
//   heroes::SlotActions::SetSaleTotal(SlotCode::kBagScreen, [] { ... CalcCurrSelEquipedSale(); });
class SlotActions {
 public:
  // host: the tooltip's host object, which the action hides or destroys when it is done.
  using Action = std::function<void(engine::GameObject* host, const state::ItemPtr& item)>;
  using SaleTotal = std::function<void()>;

  // Codes 2 to 15 only; any other code is refused (logged) and nothing is stored.
  static bool Set(int code, Action action);
  static void Clear(int code);
  static bool Has(int code);
  // Runs the action of `code`; false when none is set.
  static bool Run(int code, engine::GameObject* host, const state::ItemPtr& item);

  // The sale total that a sale-mark toggle on a tile of `code` refreshes: 3 (bag screen) and the
  // smithy's bag views 4, 6, ..., 14. Code 0 is the hero screen's own and needs none.
  static bool SetSaleTotal(int code, SaleTotal refresh);
  static void ClearSaleTotal(int code);
  static bool RefreshSaleTotal(int code);
};

}  // namespace heroes
