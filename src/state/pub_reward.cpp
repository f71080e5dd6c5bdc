// Reward lists, currency lists, sign-in prizes, the offer request, the reward dispatcher and the
// timed online reward.
#include "state/pub_reward.h"

#include <string>

#include "engine/log.h"
#include "platform/clock.h"
#include "server/answer_reader.h"
#include "server/net_work_utils.h"
#include "state/content.h"
#include "state/main_screen_link.h"
#include "state/pub_data.h"
#include "state/utils.h"
#include "state/windows/reward_windows.h"

namespace state {
namespace {

// Bounds the number of GetReward calls one list entry can cause. CheckPieces refuses a larger
// count whole instead of cutting it down to the limit.
constexpr std::int32_t kMaxPieces = 100;
constexpr std::int32_t kMaxEnhancement = 14;
// Used for the pieces of codes 4, 5 and 6 and for the sign-in equipment. Code 3 instead brings its
// own quality in "powLevel".
constexpr std::int32_t kRewardQuality = 4;
// Milliseconds from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kYearOneToEpochMs = 62135596800000;

// The catalogue holds equipment of levels 1, 10, 20, ... 120.
std::int32_t CatalogueBand(std::int32_t level) { return level < 10 ? 1 : level / 10 * 10; }

// Anything but 0 selects the set catalogue, so a flag from the server has to be checked for 0 or 1
// before it gets here.
const LevelSlotItems& Index(std::int32_t set) {
  return set == 0 ? PubData::levelNotSetEquipList : PubData::levelSetEquipList;
}

// A slot whose list is present but empty counts as missing, just like an absent level or slot. The
// level must already be a catalogue band: 37 is not found, 30 can be.
bool CatalogueHas(std::int32_t level, std::int32_t slot, std::int32_t set) {
  const LevelSlotItems& index = Index(set);
  auto byLevel = index.find(level);
  if (byLevel == index.end()) return false;
  auto bySlot = byLevel->second.find(slot);
  return bySlot != byLevel->second.end() && !bySlot->second.empty();
}

// Returns void so that a caller can refuse and leave in one statement, as GrantOnePiece does.
void Refuse(const server::AnswerObject& entry, const std::string& why) {
  engine::Log::Error("reward list: " + entry.where() + " grants nothing: " + why);
}

// The window is only a display: when CreateCountItem cannot open one it returns quietly and the
// gems are still added. The cast to int loses nothing because the callers pass 32-bit amounts or
// small constants.
void GrantGems(std::int64_t n) {
  PubData::CreateCountItem(CountItemType::Gem, static_cast<int>(n));
  PubData::GemAdd(n);
}

void GrantGold(std::int64_t n) {
  PubData::CreateCountItem(CountItemType::Glod, static_cast<int>(n));
  PubData::GlodAdd(n);
}

// A currency amount the server sent; false (logged) when it is negative.
bool CheckAmount(const server::AnswerObject& entry, std::int32_t n) {
  // Zero passes, so an entry with amount 0 still opens its window and adds 0.
  if (n >= 0) return true;
  Refuse(entry, "the amount " + std::to_string(n) + " is negative");
  return false;
}

bool CheckPieces(const server::AnswerObject& entry, std::int32_t n) {
  // Unlike CheckAmount this refuses 0 as well.
  if (n >= 1 && n <= kMaxPieces) return true;
  Refuse(entry, "the piece count " + std::to_string(n) + " is not 1 to " + std::to_string(kMaxPieces));
  return false;
}

// n pieces of quality 4 at a catalogue level, each in a slot drawn from 1 to 8.
void GrantPieces(std::int32_t n, std::int32_t level, std::int32_t set, std::int32_t epower) {
  for (std::int32_t i = 0; i < n; ++i) {
    // The upper bound is exclusive, hence 9 for slots 1 to 8. Each piece draws its own slot, so
    // one entry can give the same slot several times.
    const std::int32_t slot = Utils::GetRandom(1, 9);
    // The enhanced tier (epower 1) draws from its own list, whatever the slot.
    if (epower != 1 && !CatalogueHas(level, slot, set)) {
      // The slot is not drawn again, so an entry for 5 pieces may grant fewer; the loop goes on
      // with the next piece.
      engine::Log::Error("reward list: the catalogue has no " + std::string(set == 0 ? "non-set" : "set") +
                         " piece of level " + std::to_string(level) + " for slot " + std::to_string(slot) +
                         "; that piece is not granted");
      continue;
    }
    PubData::GetReward(level, kRewardQuality, slot, set, epower);
  }
}

// All four members are read before the first check, so a missing one throws even if another value
// would have been refused, and nothing of this entry is granted by then.
void GrantOnePiece(const server::AnswerObject& entry) {
  const std::int32_t level = entry.Int32("level");
  const std::int32_t quality = entry.Int32("powLevel");
  const std::int32_t slot = entry.Int32("point");
  const std::int32_t set = entry.Int32("set");
  if (level < 1 || level > PubData::kMaxRoleLevel)
    return Refuse(entry, "the level " + std::to_string(level) + " is not 1 to 120");
  if (quality < 1 || quality > 4) return Refuse(entry, "the quality " + std::to_string(quality) + " is not 1 to 4");
  if (slot < 1 || slot > 8) return Refuse(entry, "the slot " + std::to_string(slot) + " is not 1 to 8");
  if (set != 0 && set != 1) return Refuse(entry, "the set flag " + std::to_string(set) + " is not 0 or 1");
  // The range checks use the level as sent, the catalogue its band: level 37 is looked up and
  // granted as 30, level 9 as 1, level 120 as 120.
  const std::int32_t band = CatalogueBand(level);
  if (!CatalogueHas(band, slot, set))
    return Refuse(entry, "the catalogue has no such piece of level " + std::to_string(band));
  PubData::GetReward(band, quality, slot, set, 0);
}

// The sign-in level: 10 below team level 20, else the team level's band.
std::int32_t SignInLevel() {
  // Team level 19 gives 10 and 47 gives 40. Unlike CatalogueBand this never returns 1.
  const std::int32_t team = PubData::GetActiRoleMaxLevel().first;
  return team < 20 ? 10 : team / 10 * 10;
}

// Slots 1 to 8 without the weapon: a drawn 6 becomes gloves, which are then twice as likely.
std::int32_t SignInSlot() {
  const std::int32_t slot = Utils::GetRandom(1, 9);
  // Draws 6 and 7 both end as 7, so 7 comes up in two of eight draws and each other slot in one.
  return slot == 6 ? 7 : slot;
}

std::int32_t SignInSet() { return Utils::GetRandom(0, 2); }

// The pointer leads into the loaded player record and is not owned by the caller; it must not be
// used once that record is replaced.
CountManager* Counts(const char* what) {
  if (!PubData::playerEntity) {
    engine::Log::Error(std::string(what) + ": no player record is loaded");
    return nullptr;
  }
  return &PubData::playerEntity->count;
}

// Calling an empty std::function throws, so a reason whose screen has not installed its hook is
// passed over here.
void RunHook(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

// Entries are granted as they are read, with no rollback. A code outside the handled ones matches
// no branch and is passed over without a log line.
void PubReward::ParseRawByNo(const server::AnswerArray& jarry) {
  for (std::size_t i = 0; i < jarry.size(); ++i) {
    const server::AnswerObject entry = jarry.Object(i);
    const std::string code = entry.Text("itemCode");
    if (code == "0" || code == "1") {
      const std::int32_t n = entry.Int32("itemCount");
      if (!CheckAmount(entry, n)) continue;
      if (code == "0")
        GrantGems(n);
      else
        GrantGold(n);
    } else if (code == "3") {
      GrantOnePiece(entry);
    } else if (code == "4" || code == "5") {
      const std::int32_t n = entry.Int32("itemCount");
      if (!CheckPieces(entry, n)) continue;
      // Code 4 names the highest hero level itself, which the catalogue has only on its bands.
      GrantPieces(n, CatalogueBand(PubData::GetMaxLevel()), code == "4" ? 1 : 0, 0);
    } else if (code == "6") {
      const std::int32_t n = entry.Int32("itemCount");
      const std::int32_t power = entry.Int32("itemPower");
      if (!CheckPieces(entry, n)) continue;
      // The power goes to GetReward as epower. A power of 1 is also the value for which
      // GrantPieces skips its catalogue check.
      if (power < 0 || power > kMaxEnhancement) {
        Refuse(entry, "the enhancement " + std::to_string(power) + " is not 0 to 14");
        continue;
      }
      GrantPieces(n, PubData::kMaxRoleLevel, 1, power);
    }
  }
}

void PubReward::ParseRawByDay(const server::AnswerArray& jarry) {
  for (std::size_t i = 0; i < jarry.size(); ++i) {
    const server::AnswerObject entry = jarry.Object(i);
    const std::string id = entry.Text("itemID");
    // The amount is read and checked before the id is looked at, so even an entry with an unknown
    // id must carry "itemCount".
    const std::int32_t n = entry.Int32("itemCount");
    if (!CheckAmount(entry, n)) continue;
    if (id == "0")
      GrantGems(n);
    else if (id == "1")
      GrantGold(n);
  }
}

void PubReward::GetRawByDay(std::int32_t day) {
  // Needed because C++ keeps the sign in a remainder: -7 % 7 is 0 and would pay out the
  // seventh-day prize.
  if (day < 0) return;
  // Day 9 gives 9 % 7 = 2 and so 10000 gems. Day 0 lands in case 0, together with 7, 14 and so on.
  switch (day % 7) {
    case 1: GrantGold(300000); break;
    case 2: GrantGems(10000); break;
    case 3: {
      // Drawn in its own statement because C++ does not fix the order in which arguments are
      // evaluated; this way the slot is drawn before the set flag.
      const std::int32_t slot = SignInSlot();
      GetRewardWeek(SignInLevel(), slot, SignInSet(), 0);
      break;
    }
    case 4: GrantGems(20000); break;
    case 5: GrantGold(500000); break;
    case 6: GetRewardWeek(SignInLevel(), 6, SignInSet(), 0); break;
    case 0: {
      // Only the first week's seventh day raises roleVal; day 14, 21 and later ones pay gems
      // instead. The two pieces below come in both cases.
      if (day <= 7) {
        if (PubData::playerEntity) PubData::playerEntity->roleVal += 1;
        PubData::CreateCountItem(CountItemType::RoleVal, 1);
      } else {
        GrantGems(100000);
      }
      const std::int32_t slot = SignInSlot();
      GetRewardWeek(SignInLevel(), slot, SignInSet(), 0);
      // Slot 6 is the weapon, which SignInSlot never returns, so the two pieces of this day always
      // differ in slot.
      GetRewardWeek(SignInLevel(), 6, SignInSet(), 0);
      break;
    }
  }
}

// The level is passed on as it stands, without banding or a catalogue check, so callers must give
// a catalogue level, as SignInLevel does.
void PubReward::GetRewardWeek(std::int32_t t, std::int32_t point, std::int32_t set, std::int32_t epower) {
  PubData::GetReward(t, kRewardQuality, point, set, epower);
}

std::int64_t PubReward::NowTicksMs() {
  return platform::EpochMsFromCivil(platform::Clock::Now()) + kYearOneToEpochMs;
}

void PubReward::ShowVideo() {
  CountManager* c = Counts("ShowVideo");
  if (!c) return;
  if (c->ggDoneCount >= c->ggCount) {
    PubData::CreateMessage("今日广告数量已达上限", -1);
    return;
  }
  // inClick is set from the same NowTicksMs in OnReward. Both sides must keep this time base, or
  // the difference means nothing.
  const std::int64_t elapsed = NowTicksMs() - PubData::inClick;
  if (elapsed < PubData::clickTime) {
    // Each term is cut to whole seconds before subtracting, which rounds the wait up: with a
    // clickTime of 30000 and 12500 ms elapsed it shows 30 - 12 = 18, not 17.
    PubData::CreateMessage(std::to_string(PubData::clickTime / 1000 - elapsed / 1000) + "秒后 , 可以再次观看广告", -1);
    return;
  }
  OnReward();
}

void PubReward::OnReward() {
  CountManager* c = Counts("OnReward");
  if (!c) return;
  // Marks the span in which the reward action and its save run; it is cleared before the closing
  // message.
  PubData::IsOnReward = true;
  // From the sixteenth grant of a day on, heroes need no stamina to start a battle.
  if (c->ggDoneCount >= Content::ROLE_PS_NORM) PubData::attackPS = 0;
  // Raised after the stamina test above, which therefore sees only the earlier grants. It is also
  // raised before the action runs, so a reason without a hook still uses up one of the day's
  // offers.
  c->ggDoneCount += 1;
  MainScreenLink* main = MainScreenLink::current;
  // The caller must have set clickType beforehand; it is the only thing that tells the reasons
  // apart.
  switch (PubData::clickType) {
    case Reason::AdvertGold:
      c->ggChestDoneCount += 1;
      RunHook(doGGGlodHook);
      break;
    case Reason::AdvertRefresh: RunHook(doGGRefreshHook); break;
    case Reason::ResetPoints: RunHook(doRestAttrHook); break;
    case Reason::WarehouseSlot: RunHook(doClickAddIBagSlotHook); break;
    case Reason::OfflineDouble: PubData::OffLineExp(2); break;
    case Reason::AdvertGem:
      c->lookDoneCount += 1;
      RunHook(doGGGemHook);
      break;
    case Reason::BlackMarket: RunHook(blackShopDoRefreshHook); break;
    case Reason::AttackBuff:
      // Draws 5 to 15, giving a share of 0.05 to 0.15. The cast comes before the division, since
      // an integer division by 100 would always give 0.
      PubData::gg = static_cast<float>(Utils::GetRandom(5, 16)) / 100;
      // The share is copied into the player record before AddGGAttr, because that call ends with a
      // save which should already hold it.
      PubData::playerEntity->gg = PubData::gg;
      if (main) main->SetGGTime();
      PubData::AddGGAttr();
      break;
    case Reason::DefenceBuff:
      PubData::gg1 = static_cast<float>(Utils::GetRandom(5, 16)) / 100;
      PubData::playerEntity->gg1 = PubData::gg1;
      if (main) main->SetGGTime1();
      PubData::AddGGAttr1();
      break;
    default: break;
  }
  PubData::SavePlayerData();
  // Taken after the action and the save, so the throttle runs from the end of the grant.
  PubData::inClick = NowTicksMs();
  PubData::IsOnReward = false;
  PubData::CreateMessage("当前广告次数:" + std::to_string(c->ggDoneCount) + "/" + std::to_string(c->ggCount), -1);
}

void PubReward::AFM002() {
  MainScreenLink* main = MainScreenLink::current;
  if (!main) {
    engine::Log::Error("AFM002: there is no main screen to pace the online reward");
    return;
  }
  // While a wait is left this returns silently, so it can be called repeatedly.
  if (main->DjTotalTime() > 0) return;
  if (!server::NetWorkUtils::pd) {
    engine::Log::Error("AFM002: this scene has no server client");
    return;
  }
  // Covers building the player data as well as the request; a failure of either is logged and does
  // not reach the caller.
  try {
    server::NetWorkUtils::pd->GetAfm002(PubData::GetPlayerEntity2Dic());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("AFM002: the online reward was not asked for: ") + e.what());
  }
}

void PubReward::AtTime() {
  MainScreenLink* main = MainScreenLink::current;
  if (!main) return;
  const float elapsed = main->SdjTotalTime();
  // The step is chosen by the elapsed time, not by a counter: exactly 0 sets 600 s, 605 sets 1800
  // s and 611 sets 3600 s. The limit of 610 leaves 10 s of slack over the first wait.
  main->SetDjTotalTime(elapsed == 0 ? 600.0f : elapsed <= 610 ? 1800.0f : 3600.0f);
}

}  // namespace state
