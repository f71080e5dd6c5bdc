// What a record read from a file must hold before the rules may use it: the save's whole player
// record and the catalogue entries of the definition resources.
#pragma once

#include <string_view>

#include "state/records_item.h"
#include "state/records_player.h"
#include "state/records_skill.h"

namespace state {

// Throws JsonError naming the member when the player record breaks what the rules rely on: the
// equipment bag "ebag", ten warehouse pages of at most 30 places, at least one unlocked map, and
// the values that rules loop, count or index with in their ranges (hero levels 1 to 120, rebirths
// 0 to 10, skill levels 1 to 5, equipment levels up to 120, pet levels up to 120, enhancement
// levels 0 to 14, experience from 0 up to what the level needs). An item's use part holds no use
// part of its own. Null entries are already refused by the reader.
void CheckPlayerRecord(const PlayerEntity& player);

// A whole save's JSON: read into a new record (FromJson), then checked. Throws JsonError.
PlayerPtr ReadPlayerRecord(std::string_view json);

// The same item and skill ranges for one catalogue entry; `path` names it in the message.
void CheckCatalogueItem(const Item& item, std::string_view path);
void CheckCatalogueSkill(const SkillEntity& skill, std::string_view path);

}  // namespace state
