// The sort order of the equipment bag and the warehouse pages, shared by every screen that sorts them.
#pragma once

#include "state/records_item.h"

namespace heroes {

// Equipment level descending, then slot ascending (no equipment part counts as slot 99); used with a
// stable sort, so equal items keep their previous order. Empty entries go last.
bool SortsBefore(const state::ItemPtr& a, const state::ItemPtr& b);

// Re-orders the equipment bag by SortsBefore; nothing without a bag.
void SortEquipmentBag();

}  // namespace heroes
