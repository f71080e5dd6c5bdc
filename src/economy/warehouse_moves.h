// Moving items between the equipment bag and the current warehouse page. Each move first checks that
// the item is still where its tile says (the same entry, not only the same key) and that the other
// side has room, and only then changes both sides, so a move either happens whole or not at all. A
// second tooltip of a stack that has already moved is therefore refused and cannot copy the stack.
#pragma once

#include "state/records_item.h"

namespace economy {

enum class MoveResult {
  Moved,
  NoRoom,     // the page (store) or the bag (take out) is full
  NotThere,   // the item is no longer in the bag (store) or on the current page (take out)
};

// Bag entry -> current warehouse page (a stack joins the page's stack of the same id).
MoveResult StoreInWarehouse(const state::ItemPtr& item);
// Current warehouse page -> equipment bag (a stack joins the bag's stack of the same id).
MoveResult TakeOutOfWarehouse(const state::ItemPtr& item);

}  // namespace economy
