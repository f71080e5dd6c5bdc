// The equipment bag as every screen that shows it draws and sorts it (hero screen, smithy, bag screen),
// and the sort order it shares with the warehouse pages.
#pragma once

#include "engine/object.h"
#include "state/records_item.h"

namespace heroes {

// Equipment level descending, then slot ascending (no equipment part counts as slot 99); used with a
// stable sort, so equal items keep their previous order. Empty entries go last.
bool SortsBefore(const state::ItemPtr& a, const state::ItemPtr& b);

// Re-orders the equipment bag by SortsBefore; nothing without a bag.
void SortEquipmentBag();

// Redraws `content` as the bag: one tile per item (its clicks handled as slot `code`), then empty
// tiles up to `places`.
void DrawEquipmentBag(engine::GameObject* content, const engine::Template& itemTemplate,
                      const engine::Template& emptyTemplate, int code, int places);

}  // namespace heroes
