// Skills of the heroes: skill strings, learning and forgetting, rebuilding from the strings,
// awakening, the two order swaps and the skill description texts.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/log.h"
#include "state/pub_data.h"
#include "state/texts.h"

namespace state {
namespace {

// One hero's awakening: entry joins the three skill numbers the hero must hold, key is the one of
// them that must be at level 5, and awakened is the skill that takes the place of key.
struct AwakeningRow {
  const char* mrNO;
  const char* entry;
  const char* key;
  const char* awakened;
};

// IsContansSkill expects exactly three matches, so each entry text must name three skills and
// include its key.
constexpr AwakeningRow kAwakening[] = {
    {"Player001", "SKILL001_SKILL002_SKILL029", "SKILL002", "SKILL037"},
    {"Player002", "SKILL003_SKILL004_SKILL030", "SKILL004", "SKILL038"},
    {"Player003", "SKILL006_SKILL007_SKILL031", "SKILL007", "SKILL039"},
    {"Player004", "SKILL042_SKILL011_SKILL012", "SKILL042", "SKILL010"},
    {"Player005", "SKILL008_SKILL009_SKILL026", "SKILL009", "SKILL040"},
    {"Player006", "SKILL013_SKILL014_SKILL027", "SKILL014", "SKILL041"},
};

// Null is the normal answer for a hero who has no awakening, not an error. A found row stays valid
// for the whole run.
const AwakeningRow* AwakeningOf(const std::optional<std::string>& mrNO) {
  if (!mrNO) return nullptr;
  for (const auto& row : kAwakening)
    if (*mrNO == row.mrNO) return &row;
  return nullptr;
}

// The number part of a skill string: the text before its first "_" (all of it without one).
std::string_view NumberPart(std::string_view skillStr) { return skillStr.substr(0, skillStr.find('_')); }

// Number and level of a skill string; nothing without "_" or with a level that is no integer.
std::optional<std::pair<std::string, std::int32_t>> ParseSkillStr(std::string_view skillStr) {
  // "SKILL002_5" gives the number SKILL002 and level 5.
  const auto cut = skillStr.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  std::string_view levelText = skillStr.substr(cut + 1);
  // Anything from a second "_" on is dropped, so "SKILL002_5_1" also reads as level 5.
  levelText = levelText.substr(0, levelText.find('_'));
  std::int32_t level = 0;
  const auto* end = levelText.data() + levelText.size();
  const auto [ptr, ec] = std::from_chars(levelText.data(), end, level);
  // from_chars stops at the first character that is no digit without reporting an error, so "5a"
  // is caught only by comparing ptr with end. An overflowing level is caught by ec.
  if (levelText.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return std::make_pair(std::string(skillStr.substr(0, cut)), level);
}

// An entry without a number matches nothing, not even an empty number.
bool SameNumber(const SkillEntity& a, const std::string& number) { return a.seNO && *a.seNO == number; }

// Finds the roster's own object for a hero, so that changes reach the player record even when the
// caller holds a copy. The roster keeps ownership.
MeRoleEntity* RosterHero(const std::optional<std::string>& mrNO) {
  if (!PubData::playerEntity) {
    engine::Log::Error("skills: no player record is loaded");
    return nullptr;
  }
  for (const auto& hero : PubData::playerEntity->roles)
    if (hero->mrNO == mrNO) return hero.get();
  engine::Log::Error("skills: no hero " + mrNO.value_or("(none)") + " in the roster");
  return nullptr;
}

std::string Percent(float fraction) {
  // The catalogue holds fractions: 1.5 is shown as 150.
  const float hundredths = fraction * 100.0f;
  return GeneralNumber(hundredths) + "%";
}

std::string StateName(const std::optional<std::string>& code) {
  // The state names come from a hook; until it is installed the texts simply leave the name empty.
  if (!PubData::stateNameByAttrHook) return "";
  return PubData::stateNameByAttrHook(code.value_or(""));
}

void AddUnique(std::vector<std::string>& list, const std::string& number) {
  if (std::find(list.begin(), list.end(), number) == list.end()) list.push_back(number);
}

// Catalogue copies for the hero's skill strings, in order; strings without an entry are skipped.
template <class OnEntry>
void RebuildSkills(MeRoleEntity& hero, OnEntry onEntry) {
  // Cleared before the strings are looked at, so a hero without any ends up with no skills instead
  // of stale ones.
  hero.skills.clear();
  if (!hero.skillstr) return;
  for (const auto& text : *hero.skillstr) {
    const auto parsed = ParseSkillStr(text);
    if (!parsed) continue;
    SkillEntity* entry = PubData::GetSkill(parsed->first, parsed->second);
    if (entry == nullptr) continue;
    // The hero gets a clone, while onEntry receives the catalogue entry itself. What the callback
    // changes is therefore seen in the catalogue and not in the clone just made.
    hero.skills.push_back(entry->clone());
    onEntry(*entry);
  }
}

}  // namespace

// Must have run before IsContansSkill, which finds no hero in an empty map and so lets nobody
// awaken. Later calls do nothing.
void PubSkill::InitSkillPower() {
  if (!PubData::skillPowerDic.empty()) return;
  for (const auto& row : kAwakening) PubData::skillPowerDic.insert_or_assign(row.mrNO, row.entry);
}

// Works on the roster hero with mr's number, not on mr itself, and does not save. New skills start
// at level 1 and go to the end of both lists.
void PubSkill::AddRoleSkill(const MeRoleEntity& mr, const SkillEntity& currSE) {
  MeRoleEntity* hero = RosterHero(mr.mrNO);
  if (hero == nullptr) return;
  const std::string number = currSE.seNO.value_or("");
  if (!hero->skillstr) hero->skillstr.emplace();
  hero->skillstr->push_back(number + "_1");
  // The string above is stored even when the catalogue lacks the skill; in that case only the
  // built list goes without it.
  if (SkillEntity* entry = GetSkill(number, 1)) {
    hero->skills.push_back(entry->clone());
    entry->eduPlayer = hero->mrNO;
  }
}

void PubSkill::RemoveRoleSkill(const MeRoleEntity& mr, SkillEntity& se) {
  // se may be an element of the hero's own list, which the removal below destroys.
  const SkillEntity removed = se;
  // Done before the roster lookup, so it happens even for an unknown hero, and before the removal,
  // after which se may no longer exist.
  se.eduPlayer = std::string();
  MeRoleEntity* hero = RosterHero(mr.mrNO);
  if (hero == nullptr) return;
  RemoveSkill(hero->skills, removed);
  if (hero->skillstr) RemoveSkillStr(*hero->skillstr, removed);
}

// True means the skill may be forgotten. Refused are the hero's awakened skill and, for Player004,
// also SKILL042, the key of that hero's awakening.
bool PubSkill::DelSkillByRole(const MeRoleEntity& currSelMR, const SkillEntity& currSE) {
  const AwakeningRow* row = AwakeningOf(currSelMR.mrNO);
  if (row == nullptr || !currSE.seNO) return true;
  if (*currSE.seNO == row->awakened) return false;
  return !(*currSelMR.mrNO == "Player004" && *currSE.seNO == "SKILL042");
}

// Looks at the skill strings and not the built skills, so it also works before a rebuild; the
// level plays no part.
bool PubSkill::IsExtSkill(const MeRoleEntity& mr, const std::string& sno) {
  if (!mr.skillstr) return false;
  return std::any_of(mr.skillstr->begin(), mr.skillstr->end(),
                     [&](const std::string& text) { return NumberPart(text) == sno; });
}

// Gives the name of the first hero in roster order who holds the skill. Empty text means nobody,
// or a holder without a name.
std::string PubSkill::CheckSkillEdu(const SkillEntity& se) {
  if (!PubData::playerEntity || !se.seNO) return "";
  for (const auto& hero : PubData::playerEntity->roles) {
    for (const auto& skill : hero->skills)
      if (SameNumber(skill, *se.seNO)) return hero->mrName.value_or("");
  }
  return "";
}

void PubSkill::RemoveSkill(std::vector<SkillEntity>& ses, const SkillEntity& se) {
  if (!se.seNO) return;
  // Copied because se may be an element of the list that is about to change.
  const std::string number = *se.seNO;
  // Searching from the back removes only the last of several equal entries and leaves the earlier
  // ones in place.
  auto last = std::find_if(ses.rbegin(), ses.rend(), [&](const SkillEntity& s) { return SameNumber(s, number); });
  // A reverse iterator's base() points one element further on, so the step by next is needed to
  // erase the element that was found.
  if (last != ses.rend()) ses.erase(std::next(last).base());
}

void PubSkill::RemoveSkillStr(std::vector<std::string>& ses, const SkillEntity& se) {
  if (!se.seNO) return;
  const std::string number = *se.seNO;
  // Only the number part is compared, so the string goes whatever level it records.
  auto last = std::find_if(ses.rbegin(), ses.rend(), [&](const std::string& s) { return NumberPart(s) == number; });
  if (last != ses.rend()) ses.erase(std::next(last).base());
}

void PubSkill::RemoveSkillPro(std::vector<SkillPro>& ses, const SkillEntity& se) {
  if (!se.seNO) return;
  const std::string number = *se.seNO;
  auto last = std::find_if(ses.rbegin(), ses.rend(), [&](const SkillPro& p) { return p.skillNo == number; });
  if (last != ses.rend()) ses.erase(std::next(last).base());
}

// Rebuilds the hero's skills and also marks the catalogue entries as learned by this hero and
// unlocks them in the player record.
void PubSkill::InitRolesSkills(MeRoleEntity& me) {
  RebuildSkills(me, [&](SkillEntity& entry) {
    entry.eduPlayer = me.mrNO;
    if (!PubData::playerEntity) {
      engine::Log::Error("skills: no player record to unlock " + entry.seNO.value_or("") + " in");
      return;
    }
    // Type 1 goes to one unlock list and higher types to the other; a type below 1 is unlocked in
    // neither. AddUnique keeps repeated calls from adding duplicates.
    if (entry.seType == 1) AddUnique(PubData::playerEntity->actiWSkills, entry.seNO.value_or(""));
    else if (entry.seType > 1) AddUnique(PubData::playerEntity->actiFSkills, entry.seNO.value_or(""));
  });
}

// Rebuilds the list alone, leaving the catalogue marks and the unlock lists untouched.
void PubSkill::InstRoleSkills(MeRoleEntity& mr) {
  RebuildSkills(mr, [](SkillEntity&) {});
}

// Returns pointers into the catalogue, valid only while PubData::skList is neither replaced nor
// resized. Numbers without a level 1 entry are left out, so the result can be shorter than the
// input.
std::vector<SkillEntity*> PubSkill::GetSkillsByStrs(const std::vector<std::string>& actiWSkills) {
  std::vector<SkillEntity*> found;
  for (const auto& number : actiWSkills)
    if (SkillEntity* entry = GetSkill(number, 1)) found.push_back(entry);
  return found;
}

// Number and level must both match exactly. The result is the shared catalogue entry, so anyone
// giving it to a hero has to clone it.
SkillEntity* PubSkill::GetSkill(const std::string& skillNo, std::int32_t skillLevel) {
  if (!PubData::skList) return nullptr;
  for (auto& entry : *PubData::skList)
    if (SameNumber(entry, skillNo) && entry.seLevel == skillLevel) return &entry;
  return nullptr;
}

void PubSkill::UpdateRoleSkillStrLevel(MeRoleEntity& mr, const SkillEntity& tmpSe) {
  if (!mr.skillstr || !tmpSe.seNO) return;
  for (auto& text : *mr.skillstr) {
    if (NumberPart(text) != *tmpSe.seNO) continue;
    // With SKILL002 at level 3 in tmpSe, "SKILL002_2" becomes "SKILL002_3". Only the first
    // matching string changes, and the built skills are not touched.
    text = *tmpSe.seNO + "_" + std::to_string(tmpSe.seLevel);
    return;
  }
}

void PubSkill::IsSkillPower(MeRoleEntity& me) {
  const AwakeningRow* row = AwakeningOf(me.mrNO);
  if (row == nullptr) return;
  // Reading *me.mrNO is allowed here because AwakeningOf returns a row only for a hero that has a
  // number.
  if (IsContansSkill(*me.mrNO, me.skills, row->key)) SkillPower(me, row->key, row->awakened);
}

bool PubSkill::IsContansSkill(const std::string& mrNo, const std::vector<SkillEntity>& ses, const std::string& sno) {
  const auto entry = PubData::skillPowerDic.find(mrNo);
  if (entry == PubData::skillPowerDic.end()) return false;
  int count = 0;
  bool keyAtFive = false;
  for (const auto& skill : ses) {
    if (!skill.seNO) continue;
    // A skill counts when its number occurs in the joined text. For Player001, holding SKILL001,
    // SKILL029 and SKILL002 at level 5 gives 3 and true; an extra SKILL005 changes nothing, while
    // SKILL002 at level 4 gives false.
    if (entry->second.find(*skill.seNO) != std::string::npos) ++count;
    if (*skill.seNO == sno && skill.seLevel == 5) keyAtFive = true;
  }
  return count == 3 && keyAtFive;
}

void PubSkill::SkillPower(MeRoleEntity& me, const std::string& se, const std::string& nse) {
  // Searched from the back like RemoveSkill, so the copy kept for the window is the same duplicate
  // that would be removed.
  auto old = std::find_if(me.skills.rbegin(), me.skills.rend(), [&](const SkillEntity& s) { return SameNumber(s, se); });
  if (old == me.skills.rend()) {
    engine::Log::Warning("awakening: " + me.mrNO.value_or("") + " holds no " + se);
    return;
  }
  // Looked up before anything is removed: if the catalogue lacks the awakened skill, the hero
  // keeps the old one.
  SkillEntity* awakened = GetSkill(nse, 1);
  if (awakened == nullptr) return;
  // Forgetting destroys the hero's copy; the window shows what it was.
  SkillEntity oldSkill = *old;
  oldSkill.eduPlayer = std::string();
  RemoveRoleSkill(me, *old);
  AddRoleSkill(me, *awakened);
  if (createSkillPowerHook) createSkillPowerHook(oldSkill, *awakened);
}

void PubSkill::SwapSkill(std::int32_t index1, std::int32_t index2) {
  const RolePtr& hero = PubData::currSelMREntity;
  if (!hero) {
    engine::Log::Error("skill order: no hero is selected");
    return;
  }
  // The sign is tested before the cast, because a negative index would turn into a huge unsigned
  // value.
  const auto inside = [](std::int32_t i, std::size_t size) { return i >= 0 && static_cast<std::size_t>(i) < size; };
  const std::size_t strings = hero->skillstr ? hero->skillstr->size() : 0;
  // All four checks come before the first swap, so the built skills and the strings are either
  // both reordered or both left alone.
  if (!inside(index1, hero->skills.size()) || !inside(index2, hero->skills.size()) || !inside(index1, strings) ||
      !inside(index2, strings))
    return;
  std::swap(hero->skills[index1], hero->skills[index2]);
  std::swap((*hero->skillstr)[index1], (*hero->skillstr)[index2]);
  PubData::SavePlayerData();
}

void PubSkill::Swap(std::int32_t index1, std::int32_t index2) {
  if (!PubData::playerEntity) {
    engine::Log::Error("roster order: no player record is loaded");
    return;
  }
  auto& roles = PubData::playerEntity->roles;
  const auto inside = [&](std::int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < roles.size(); };
  if (!inside(index1) || !inside(index2)) return;
  std::swap(roles[index1], roles[index2]);
  // Each hero stores its own place, so both are rewritten to match: after Swap(0, 3) the two hold
  // 0 and 3 at those positions.
  roles[index1]->point = index1;
  roles[index2]->point = index2;
  // Runs on the new order and ahead of the save, so the save comes after whatever it changes in
  // the record.
  PubData::CheckFetter();
  PubData::SavePlayerData();
}

std::string PubSkill::ShowOneSkillTxt(const SkillEntity& se) {
  std::string target;
  // Type 3 acts on the own side, where a range of 1 is one ally and any other value all of them.
  // Other types aim at enemies, and an unlisted range leaves the target empty.
  if (se.seType == 3) {
    target = se.seRang == 1 ? "我方单体" : "我方全体";
  } else {
    switch (se.seRang) {
      case 1: target = "敌方单人"; break;
      case 2: target = "敌方全体"; break;
      case 3: target = "敌方前排"; break;
      case 4: target = "敌方后排"; break;
      default: break;
    }
  }

  std::string effect;
  switch (se.seType) {
    case 1:
      effect = "造成自身 <color=red>" + Percent(se.seWHit) + "</color> 的物理伤害";
      break;
    case 2:
      effect = "造成自身 <color=red>" + Percent(se.seFHit) + "</color> 的法术伤害";
      break;
    case 3:
      effect = "施加自身法术 <color=red>" + Percent(se.seFHit) + "</color> 的 <color=red>" + StateName(se.seFAttr) +
               "</color> 效果 , 持续 <color=red>" + std::to_string(se.seAttrTime) + "</color> 秒";
      break;
    default:
      break;
  }

  std::string status;
  // Type 3 is left out because its state and duration already stand in the effect text.
  if (se.seType != 3 && se.seFAttr && !se.seFAttr->empty())
    status = " , 附带 <color=red>" + StateName(se.seFAttr) + "</color> 效果 , 持续 " + std::to_string(se.seAttrTime) +
             " 秒";

  return "技能(" + se.seName.value_or("") + ")说明:\r\n" + "对<color=red>" + target + "</color>" + effect + status;
}

std::string PubSkill::ShowSkillTxt(const SkillEntity* se) {
  if (se == nullptr) return "";
  // The rebirth count belongs to the selected hero, not to the skill; the skill supplies only the
  // figure after the slash.
  std::int32_t rebirths = 0;
  if (PubData::currSelMREntity) rebirths = PubData::currSelMREntity->mrPowerLevel;
  else engine::Log::Warning("skill sheet: no hero is selected; its rebirth count shows 0");

  std::string text = se->seName.value_or("") + "\r\n";
  text += "类型:";
  text += "等级: " + std::to_string(se->seLevel) + "\r\n";
  text += "熟练度:" + std::to_string(se->seCurrExp) + " / " + std::to_string(se->seExp) + "\r\n";
  text += "重生次数:" + std::to_string(rebirths) + " / " + std::to_string(se->upRolePowerLevel) + "\r\n";
  text += "\r\n";
  text += ShowOneSkillTxt(*se);
  text += "\r\n";
  if (se->seNO) {
    // A level 3 skill looks for level 4. At the highest level the catalogue has no such entry, and
    // the next-level block is left out.
    if (const SkillEntity* next = GetSkill(*se->seNO, se->seLevel + 1))
      text += "\r\n下一级:\r\n" + ShowOneSkillTxt(*next);
  }
  return text;
}

}  // namespace state
