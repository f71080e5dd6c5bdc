// The new player's record.
#include "state/records_player.h"

namespace state {

// Builds the record in memory only; fields not set here keep their struct defaults, so the new
// player has no heroes and zero currency.
PlayerPtr NewPlayerEntity(const std::string& area, const std::string& meid) {
  auto player = std::make_shared<PlayerEntity>();
  player->area = area;
  player->meid = meid;
  player->roleVal = 2;
  player->luck = 50;
  player->attackMove = 1;
  player->attackWait = 1;
  player->reNameCount = 1;
  player->maps.push_back(1);

  auto bag = std::make_shared<Bag>();
  bag->bagID = "ebag";
  bag->bagName = "装备背包";
  player->bas.insert_or_assign("ebag", bag);

  constexpr int kPages = 10;
  constexpr int kFirstPageSlots = 18;
  // The pages must exist before front() is taken, since a later resize could invalidate that
  // reference.
  player->ibags->resize(kPages);
  auto& firstPage = player->ibags->front();
  for (int i = 0; i < kFirstPageSlots; ++i) {
    auto slot = std::make_shared<Item>();
    slot->itemType = 2;
    firstPage.push_back(slot);
  }
  return player;
}

}  // namespace state
