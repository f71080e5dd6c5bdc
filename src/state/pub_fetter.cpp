// Team bonds: the three bonds, the bond check that writes their values into the battle team, and
// the bond texts.
#include <algorithm>
#include <string_view>

#include "engine/log.h"
#include "state/pub_data.h"
#include "state/split.h"
#include "state/texts.h"

namespace state {
namespace {

// Fetter with its values in the order the bonus texts list them.
Fetter MakeFetter(const char* no, const char* name, const char* roles, OrderedMap<std::string, float> values) {
  Fetter fetter;
  fetter.fetterNo = no;
  fetter.fetterName = name;
  fetter.fetterRoles = roles;
  fetter.fetterAddAttr = std::move(values);
  return fetter;
}

// Built on the first call and kept from then on. Every entry has a number, a name and a role list,
// which is why the code below dereferences those without a check.
const std::vector<Fetter>& BondTable() {
  static const std::vector<Fetter> table = {
      MakeFetter("Fetter01", "控制流", "Player001,Player002,Player003,Player005", {{"speed", 60}, {"addTime", 0.5f}}),
      MakeFetter("Fetter02", "怒气流", "Player001,Player002,Player004,Player006",
                 {{"speed", 30}, {"hpnAdd", 5}, {"hpnByDamage", 5}}),
      MakeFetter("Fetter03", "侵蚀流", "Player003,Player004,Player005,Player006", {{"speed", 90}, {"continue", 0.5f}}),
  };
  return table;
}

// Logs the missing service and returns null, so callers just have to leave early.
PubData* Service(std::string_view what) {
  if (PubData::pd == nullptr) engine::Log::Error("bonds: " + std::string(what) + " needs the state service, which is not awake");
  return PubData::pd;
}

}  // namespace

void PubFetter::InitFetterDic() {
  PubData* service = Service("the bond table");
  if (service == nullptr) return;
  // Refilled from the built-in table, so calling this again restores the three bonds. It must run
  // before CheckFetter, which builds its search keys from fetterDic and finds no bond while that
  // is empty.
  service->fetterDic.clear();
  for (const auto& fetter : BondTable()) service->fetterDic.insert_or_assign(*fetter.fetterNo, fetter);
}

void PubFetter::InitFetterKeys() {
  PubData* service = Service("the bond keys");
  if (service == nullptr) return;
  // The keys are a working copy that IsContansNo uses up, so they are rebuilt before each check. A
  // bond without roles gives an empty key, which no hero number matches.
  service->fetterKeys.clear();
  for (const auto& [no, fetter] : service->fetterDic) service->fetterKeys.push_back(fetter.fetterRoles.value_or(""));
}

void PubFetter::ClearRoleFetter() {
  if (!PubData::playerEntity) return;
  // Covers the whole roster, not just the first four, so a hero moved out of the battle team loses
  // the bond too.
  for (const auto& hero : PubData::playerEntity->roles) {
    hero->fetterNo = std::string();
    hero->fetterSpeed = 0;
    hero->fetterControlTime = 0;
    hero->fetterHitHpn = 0;
    hero->fetterDamaHpn = 0;
    hero->fetterEffe = 0;
  }
}

void PubFetter::CheckFetter() {
  if (!PubData::playerEntity) {
    engine::Log::Error("bonds: no player record is loaded");
    return;
  }
  // Clearing comes before the size check, so a team of fewer than four heroes ends without a bond.
  // In that case selPoint1Hook is not called either.
  ClearRoleFetter();
  const auto& roles = PubData::playerEntity->roles;
  if (roles.size() < 4) return;
  PubData* service = Service("the bond check");
  if (service == nullptr) return;

  InitFetterKeys();
  std::string ons;
  // The order of the heroes does not matter, as each number is searched for separately. Team 005,
  // 003, 001, 002 drops Fetter02 at 005 and Fetter03 at 001, which leaves the key of Fetter01.
  for (std::size_t i = 0; i < 4; ++i) ons += (i ? "," : "") + roles[i]->mrNO.value_or("");
  if (const auto found = IsContansNo(ons)) {
    for (const auto& [no, fetter] : service->fetterDic) {
      if (fetter.fetterRoles != *found) continue;
      ModifRoleFetterAttr(fetter.fetterAddAttr, no);
      break;
    }
  }
  if (selPoint1Hook) selPoint1Hook();
}

// Narrows service->fetterKeys itself: a key survives if it contains every number in `ons`. The
// result is the first survivor, so a list shorter than a full team may match several bonds and
// still returns one.
std::optional<std::string> PubFetter::IsContansNo(const std::string& ons) {
  PubData* service = Service("the bond search");
  if (service == nullptr) return std::nullopt;
  auto& keys = service->fetterKeys;
  // Copied before any key is erased: `ons` may be one of the keys.
  const std::vector<std::string_view> pieces = Split(ons, ",");
  const std::vector<std::string> numbers(pieces.begin(), pieces.end());
  for (const auto& number : numbers) {
    // Runs backwards so that erasing a key does not shift the ones still to be tested.
    for (std::size_t i = keys.size(); i-- > 0;)
      if (keys[i].find(number) == std::string::npos) keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (keys.empty()) return std::nullopt;
  return keys.front();
}

// Writes just the values named in `dic` and leaves the others as they are, so ClearRoleFetter has
// to run first or parts of an earlier bond would remain. Fetter02, for example, sets speed 30 and
// both rage values to 5. An unknown code is passed over.
void PubFetter::ModifRoleFetterAttr(const OrderedMap<std::string, float>& dic, const std::string& fno) {
  if (!PubData::playerEntity) return;
  const auto& roles = PubData::playerEntity->roles;
  const std::size_t team = std::min<std::size_t>(roles.size(), 4);
  for (std::size_t i = 0; i < team; ++i) {
    MeRoleEntity& hero = *roles[i];
    hero.fetterNo = fno;
    for (const auto& [code, value] : dic) {
      if (code == "speed") hero.fetterSpeed = value;
      else if (code == "addTime") hero.fetterControlTime = value;
      else if (code == "hpnAdd") hero.fetterHitHpn = static_cast<std::int32_t>(value);
      else if (code == "hpnByDamage") hero.fetterDamaHpn = static_cast<std::int32_t>(value);
      else if (code == "continue") hero.fetterEffe = value;
    }
  }
}

std::string PubFetter::GetFetterTxtByNo(const std::string& no) {
  // Reads the built-in table directly, so names are available without the state service. An
  // unknown number gives an empty text.
  for (const auto& fetter : BondTable())
    if (*fetter.fetterNo == no) return *fetter.fetterName;
  return "";
}

std::vector<Fetter> PubFetter::GetFettersByPlayerNo(const std::string& no) {
  std::vector<Fetter> found;
  PubData* service = Service("the bonds of a hero");
  if (service == nullptr) return found;
  // A hero can belong to several bonds: Player003 is in Fetter01 and Fetter03. The match is a
  // substring search, so an empty number would return every bond that has roles.
  for (const auto& [key, fetter] : service->fetterDic)
    if (fetter.fetterRoles && fetter.fetterRoles->find(no) != std::string::npos) found.push_back(fetter);
  return found;
}

std::string PubFetter::GetFetterAttrs(const std::string& att, float val) {
  // addTime and continue are stored as fractions and shown as percentages, so 0.5 reads as 50%;
  // the other codes show the plain value. The codes are those of ModifRoleFetterAttr, so a new one
  // needs a branch in both places, or its text stays empty.
  const float percent = val * 100.0f;
  if (att == "speed") return "全体出手速度增加:<color=red>" + GeneralNumber(val) + "</color>";
  if (att == "addTime") return "全体控制效果(晕眩,减速)时间增加:<color=red>" + GeneralNumber(percent) + "%</color>";
  if (att == "hpnAdd") return "全体攻击怒气增加:<color=red>" + GeneralNumber(val) + "</color>";
  if (att == "hpnByDamage") return "全体受击怒气增加:<color=red>" + GeneralNumber(val) + "</color>";
  if (att == "continue") return "全体持续伤敌(灼烧,中毒)效果增加:<color=red>" + GeneralNumber(percent) + "%</color>";
  return "";
}

}  // namespace state
