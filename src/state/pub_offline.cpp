// Offline income and the advert attribute buffs.
#include "state/pub_offline.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/log.h"
#include "server/answer_reader.h"
#include "state/content.h"
#include "state/main_screen_link.h"
#include "state/pub_data.h"

namespace state {
namespace {

// Ten hours.
constexpr std::int64_t kMaxAwaySeconds = 36000;

// The caller must have checked that a player record is loaded. With no maps the result is 0, which
// makes the offline experience 0 as well.
std::int32_t LastMap() {
  const auto& maps = PubData::playerEntity->maps;
  return maps.empty() ? 0 : maps.back();
}

}  // namespace

void PubOffline::UnLineRaw() {
  // Without a stored last time, the away time and the chest times keep their values and no offline
  // window is created.
  if (!PubData::lastPantTime || PubData::lastPantTime->empty()) return;
  const std::int64_t now = server::ParseInt64(PubData::utcTime.value_or(""), "utcTime");
  const std::int64_t last = server::ParseInt64(*PubData::lastPantTime, "user.lastPantTime");
  // Two hostile times far apart must not overflow the difference.
  std::int64_t diff = 0;
  if (__builtin_sub_overflow(now, last, &diff))
    diff = now > last ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  // The two times are in milliseconds: a difference of 7200000 gives 7200 seconds, and fifty hours
  // are cut to 36000.
  PubData::unLineTime = std::min(diff / 1000, kMaxAwaySeconds);
  PubData::freeChestTime1 = PubData::unLineTime;
  PubData::freeChestTime2 = PubData::unLineTime;
  PubData::freeChestTime3 = PubData::unLineTime;
  engine::Log::Info("时间差:" + std::to_string(PubData::unLineTime));
  // UNLINE_TIME counts minutes; it is widened before the multiplication so the product is formed
  // in 64 bits.
  if (PubData::unLineTime >= static_cast<std::int64_t>(Content::UNLINE_TIME) * 60) PubData::CreateOffLine();
  // Comes after the chest times are set, and is skipped when no main screen exists.
  if (MainScreenLink* main = MainScreenLink::current) {
    main->SetChest1(0);
    main->SetChest2(0);
    main->SetChest3(0);
  }
}

// bit multiplies every part of the income. With last map 5 and bit 1, each of the first four
// heroes gets 5 x 3 x 150 = 2250 times OfflineUT, and AddRoleExp carries it across level-ups.
// Without a record nothing is granted, gems and gold included.
void PubOffline::OffLineExp(std::int32_t bit) {
  if (!PubData::playerEntity) {
    engine::Log::Error("OffLineExp: no player record is loaded");
    return;
  }
  const std::int64_t mapFactor = static_cast<std::int64_t>(LastMap()) * 3;
  const auto& roles = PubData::playerEntity->roles;
  const std::size_t team = std::min<std::size_t>(roles.size(), 4);
  for (std::size_t i = 0; i < team; ++i)
    if (roles[i]) PubData::AddRoleExp(*roles[i], bit * mapFactor * 150 * PubData::OfflineUT);
  PubData::GemAdd(bit * PubData::OffLineGem);
  PubData::GlodAdd(bit * PubData::OffLineGlod);
}

// Pays one further single share, and only if the pending click was the offline double; other
// reasons leave everything unchanged.
void PubOffline::OffLineExpNG() {
  if (PubData::clickType == PubData::Reason::OfflineDouble) OffLineExp(1);
}

void PubOffline::AddGGAttr() {
  if (!PubData::playerEntity) return;
  for (const RolePtr& hero : PubData::playerEntity->roles) {
    if (!hero) continue;
    hero->mrGGAttr.ak = hero->mrLevelAttr.ak * PubData::gg;
    hero->mrGGAttr.mak = hero->mrLevelAttr.mak * PubData::gg;
  }
  PubData::SavePlayerData();
}

// Writes only defence and health, with its own factor gg1, so this buff and the attack buff can
// run and end independently.
void PubOffline::AddGGAttr1() {
  if (!PubData::playerEntity) return;
  for (const RolePtr& hero : PubData::playerEntity->roles) {
    if (!hero) continue;
    hero->mrGGAttr.bk = hero->mrLevelAttr.bk * PubData::gg1;
    hero->mrGGAttr.mbk = hero->mrLevelAttr.mbk * PubData::gg1;
    hero->mrGGAttr.hp = hero->mrLevelAttr.hp * PubData::gg1;
  }
  PubData::SavePlayerData();
}

// Resets just the two fields AddGGAttr sets; a running defence buff survives.
void PubOffline::ClearGGAttr() {
  if (!PubData::playerEntity) return;
  for (const RolePtr& hero : PubData::playerEntity->roles) {
    if (!hero) continue;
    hero->mrGGAttr.ak = 0;
    hero->mrGGAttr.mak = 0;
  }
  PubData::SavePlayerData();
}

// The counterpart of AddGGAttr1; a field added there must be reset here too.
void PubOffline::ClearGGAttr1() {
  if (!PubData::playerEntity) return;
  for (const RolePtr& hero : PubData::playerEntity->roles) {
    if (!hero) continue;
    hero->mrGGAttr.bk = 0;
    hero->mrGGAttr.mbk = 0;
    hero->mrGGAttr.hp = 0;
  }
  PubData::SavePlayerData();
}

}  // namespace state
