// The player record tree's root PlayerEntity and its small companions, and the new-player record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/records_fields.h"
#include "state/records_item.h"
#include "state/records_ordered_map.h"
#include "state/records_role.h"

namespace state {

// Reward state of the current ladder floor; replaced whole when the floor changes.
struct SkyEntity {
  std::int32_t lev = 0;
  std::optional<std::string> pow;
  std::optional<std::string> res;

  template <class V>
  static void Fields(V& v) {
    using Self = SkyEntity;
    STATE_FIELD(lev);
    STATE_FIELD(pow);
    STATE_FIELD(res);
  }
};

// A named bag keyed by bag key; the save's only one is "ebag". Held by shared_ptr: the state
// service's EBag is the same object as the entry in PlayerEntity::bas. A stored bag without
// `bagContent` reads as an empty bag, so the content is a plain (never absent) map.
struct Bag {
  std::optional<std::string> bagID;
  std::optional<std::string> bagName;
  OrderedMap<std::string, ItemPtr> bagContent;

  template <class V>
  static void Fields(V& v) {
    using Self = Bag;
    STATE_FIELD(bagID);
    STATE_FIELD(bagName);
    STATE_FIELD(bagContent);
  }
};

using BagPtr = std::shared_ptr<Bag>;

// Daily allowances and their used counts; replaced whole by the daily notice.
struct CountManager {
  std::int32_t bshopCount = 0;
  std::int32_t bshopDoneCount = 0;
  std::int32_t rawCount = 0;
  std::int32_t rawDoneCount = 0;
  std::int32_t ggChestCount = 0;
  std::int32_t ggChestDoneCount = 0;
  std::int32_t luck = 0;
  std::int32_t wlimitCount = 0;
  std::int32_t wlimitDoneCount = 0;
  std::int32_t flimitCount = 0;
  std::int32_t flimitDoneCount = 0;
  std::int32_t mlimitCount = 0;
  std::int32_t mlimitDoneCount = 0;
  std::int32_t alimitCount = 0;
  std::int32_t alimitDoneCount = 0;
  std::int32_t pkCount = 0;
  std::int32_t pkDoneCount = 0;
  std::int32_t ggCount = 0;
  std::int32_t ggDoneCount = 0;
  std::int32_t loginDoneCount = 0;
  std::int32_t lookCount = 0;
  std::int32_t lookDoneCount = 0;

  template <class V>
  static void Fields(V& v) {
    using Self = CountManager;
    STATE_FIELD(bshopCount);
    STATE_FIELD(bshopDoneCount);
    STATE_FIELD(rawCount);
    STATE_FIELD(rawDoneCount);
    STATE_FIELD(ggChestCount);
    STATE_FIELD(ggChestDoneCount);
    STATE_FIELD(luck);
    STATE_FIELD(wlimitCount);
    STATE_FIELD(wlimitDoneCount);
    STATE_FIELD(flimitCount);
    STATE_FIELD(flimitDoneCount);
    STATE_FIELD(mlimitCount);
    STATE_FIELD(mlimitDoneCount);
    STATE_FIELD(alimitCount);
    STATE_FIELD(alimitDoneCount);
    STATE_FIELD(pkCount);
    STATE_FIELD(pkDoneCount);
    STATE_FIELD(ggCount);
    STATE_FIELD(ggDoneCount);
    STATE_FIELD(loginDoneCount);
    STATE_FIELD(lookCount);
    STATE_FIELD(lookDoneCount);
  }
};

// A team-bond definition built by the state service; never saved.
struct Fetter {
  std::optional<std::string> fetterNo;
  std::optional<std::string> fetterName;
  OrderedMap<std::string, float> fetterAddAttr;
  std::optional<std::string> fetterRoles;

  template <class V>
  static void Fields(V& v) {
    using Self = Fetter;
    STATE_FIELD(fetterNo);
    STATE_FIELD(fetterName);
    STATE_FIELD(fetterAddAttr);
    STATE_FIELD(fetterRoles);
  }
};

// A record no rule creates or reads; kept so that the record set is whole.
struct MeAddAttr {
  std::int32_t addLi = 0;
  std::int32_t addTi = 0;
  std::int32_t addMin = 0;
  std::int32_t addWu = 0;
  std::int32_t addJing = 0;
  float ak = 0;
  float mak = 0;
  float bk = 0;
  float mbk = 0;
  float bob = 0;
  float mbob = 0;
  float miss = 0;
  float hit = 0;
  float hp = 0;
  float retHp = 0;

  template <class V>
  static void Fields(V& v) {
    using Self = MeAddAttr;
    STATE_FIELD(addLi);
    STATE_FIELD(addTi);
    STATE_FIELD(addMin);
    STATE_FIELD(addWu);
    STATE_FIELD(addJing);
    STATE_FIELD(ak);
    STATE_FIELD(mak);
    STATE_FIELD(bk);
    STATE_FIELD(mbk);
    STATE_FIELD(bob);
    STATE_FIELD(mbob);
    STATE_FIELD(miss);
    STATE_FIELD(hit);
    STATE_FIELD(hp);
    STATE_FIELD(retHp);
  }
};

// Warehouse pages; an unlocked empty slot is an Item of itemType 2.
using WarehousePages = std::vector<std::vector<ItemPtr>>;
// Smithy benches: bench key ("merge", "rest", ...) to bench slot ("left", "right") to the item.
using BenchTable = OrderedMap<std::string, OrderedMap<std::string, ItemPtr>>;
// Chest shop: level band to chest payment type to shop position (ChestPlaces) to chest.
using ChestPlaces = OrderedMap<std::int32_t, std::shared_ptr<ChestEntity>>;
using ChestTable = OrderedMap<std::int32_t, OrderedMap<std::int32_t, ChestPlaces>>;

// The whole saved state of one player. `ibags`, `modify` and `chests` are held by shared_ptr
// because the state service's IBag, modifyItem and chests are the same objects; reading a save
// fills them in place.
struct PlayerEntity {
  std::optional<std::string> area;
  std::optional<std::string> meid;
  std::optional<std::string> meName;
  std::optional<std::string> meCpuSer;
  std::optional<std::string> mePID;
  std::optional<std::string> mePhone;
  std::int32_t attackMove = 0;
  std::int32_t attackWait = 0;
  std::int32_t isMusic = 0;
  std::int32_t meVIP = 0;
  std::int32_t meMoney = 0;
  std::int64_t gem = 0;
  std::int64_t glod = 0;
  std::int32_t powerCount = 0;
  std::int32_t loginCount = 0;
  std::int32_t meMaxSkyLevel = 0;
  float skyExp = 0;
  float skyGem = 0;
  float skyGlod = 0;
  SkyEntity skyEntity;
  std::int32_t meRank = 0;
  std::int32_t luck = 0;
  std::int32_t PKCount = 0;
  std::int32_t PKWinCount = 0;
  std::int32_t PKRankCount = 0;
  std::optional<std::string> PKNO = std::string("0");
  std::vector<std::string> pkraws;
  std::int32_t IsRead = 0;
  std::int32_t IsWrite = 0;
  std::int32_t roleVal = 0;
  std::vector<std::int32_t> maps;
  std::optional<std::string> meCreateTime;
  std::optional<std::string> meLastLoginTime;
  std::optional<std::string> meRewardDate;
  std::optional<std::string> gameVersion;
  std::int32_t reNameCount = 0;
  std::optional<std::string> rawNos = std::string(",");
  float ggTime = 0;
  float ggTime1 = 0;
  std::vector<RolePtr> roles;
  OrderedMap<std::string, BagPtr> bas;
  std::shared_ptr<WarehousePages> ibags = std::make_shared<WarehousePages>();
  std::vector<std::string> actiWSkills;
  std::vector<std::string> actiFSkills;
  std::shared_ptr<BenchTable> modify = std::make_shared<BenchTable>();
  CountManager count;
  float freeChest1Time = 0;
  float freeChest2Time = 0;
  float freeChest3Time = 0;
  bool autog = false;
  bool autob = false;
  bool autoy = false;
  // Always true: the save omits false members, so a stored false reads back as true.
  bool autos = true;
  float gg = 0;
  float gg1 = 0;
  std::shared_ptr<ChestTable> chests = std::make_shared<ChestTable>();

  template <class V>
  static void Fields(V& v) {
    using Self = PlayerEntity;
    STATE_FIELD(area);
    STATE_FIELD(meid);
    STATE_FIELD(meName);
    STATE_FIELD(meCpuSer);
    STATE_FIELD(mePID);
    STATE_FIELD(mePhone);
    STATE_FIELD(attackMove);
    STATE_FIELD(attackWait);
    STATE_FIELD(isMusic);
    STATE_FIELD(meVIP);
    STATE_FIELD(meMoney);
    STATE_FIELD(gem);
    STATE_FIELD(glod);
    STATE_FIELD(powerCount);
    STATE_FIELD(loginCount);
    STATE_FIELD(meMaxSkyLevel);
    STATE_FIELD(skyExp);
    STATE_FIELD(skyGem);
    STATE_FIELD(skyGlod);
    STATE_FIELD(skyEntity);
    STATE_FIELD(meRank);
    STATE_FIELD(luck);
    STATE_FIELD(PKCount);
    STATE_FIELD(PKWinCount);
    STATE_FIELD(PKRankCount);
    STATE_FIELD(PKNO);
    STATE_FIELD(pkraws);
    STATE_FIELD(IsRead);
    STATE_FIELD(IsWrite);
    STATE_FIELD(roleVal);
    STATE_FIELD(maps);
    STATE_FIELD(meCreateTime);
    STATE_FIELD(meLastLoginTime);
    STATE_FIELD(meRewardDate);
    STATE_FIELD(gameVersion);
    STATE_FIELD(reNameCount);
    STATE_FIELD(rawNos);
    STATE_FIELD(ggTime);
    STATE_FIELD(ggTime1);
    STATE_FIELD(roles);
    STATE_FIELD(bas);
    STATE_FIELD(ibags);
    STATE_FIELD(actiWSkills);
    STATE_FIELD(actiFSkills);
    STATE_FIELD(modify);
    STATE_FIELD(count);
    STATE_FIELD(freeChest1Time);
    STATE_FIELD(freeChest2Time);
    STATE_FIELD(freeChest3Time);
    STATE_FIELD(autog);
    STATE_FIELD(autob);
    STATE_FIELD(autoy);
    STATE_FIELD(autos);
    STATE_FIELD(gg);
    STATE_FIELD(gg1);
    STATE_FIELD(chests);
  }
};

using PlayerPtr = std::shared_ptr<PlayerEntity>;

// The new player's record, built as the file service's InitPlayer needs it: area and id as given
// (the id is the decimal text of Utils.InitPlayerID), 2 recruit tokens, luck 50, both battle
// settings on, one rename, map 1 unlocked, the empty equipment bag "ebag" and ten warehouse pages
// with eighteen empty slots on the first. Writing and installing it are the file service's.
PlayerPtr NewPlayerEntity(const std::string& area, const std::string& meid);

}  // namespace state
