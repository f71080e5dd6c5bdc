// Checks of the skill catalogue.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "state/data_manager.h"
#include "tools/gamedata/checker.h"

namespace gamedata {
namespace {

// Tests every skill entry by itself, then the catalogue as a whole, and appends one line of text
// per problem. CheckEntry judges a single record; CheckSkills calls it for each one, files the
// entries under their parsed number and runs most later tests through that index: levels and their
// order, the skills the classes and drop tables name, and what the battle rules and set bonuses
// rely on. A problem does not end the run, so an entry with faults is still filed when its number
// can be read, and one mistake may yield several lines.
constexpr int kSkillCount = 42;

// Pads to three digits, so 7 gives "SKILL007", the form ParseSkillNumber reads back.
std::string SkillNumber(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "SKILL%03d", n);
  return text;
}

// "SKILL" and three digits of 1 to 42, else 0.
int ParseSkillNumber(const std::string& no) {
  // Exactly eight characters: "SKILL7" and "SKILL0071" both give 0, and the loop below can read
  // positions 5 to 7 without a bounds test.
  if (no.size() != 8 || no.compare(0, 5, "SKILL") != 0) return 0;
  int n = 0;
  for (std::size_t i = 5; i < 8; ++i) {
    if (no[i] < '0' || no[i] > '9') return 0;
    // For "SKILL037" n goes 0, 3, 37.
    n = n * 10 + (no[i] - '0');
  }
  // "SKILL000" and "SKILL043" are well formed but outside the catalogue, so they give 0 like any
  // malformed text.
  return n >= 1 && n <= kSkillCount ? n : 0;
}

// The match is exact and case counts: "bd" is known, "BD" is not.
bool KnownStatus(const std::string& code) {
  return std::find(kStatusCodes.begin(), kStatusCodes.end(), code) != kStatusCodes.end();
}

// What the battle's rule for one skill number needs of its entries.
struct RuleSkill {
  int number;
  int isMain;       // 2 damage, 1 support
  int range;
  bool status;      // a status code (the rule runs inside the status part)
  bool slow;        // seAttrXVal between 0 and 1 (the share of speed taken)
  // Completes a problem line after the words "the battle ", so each text starts with a verb.
  const char* why;
};
// Each row is tested at every level its skill has; a number without a row gets no battle-rule
// test. SKILL010 is the one row that demands no status code, as only its kind and range are fixed.
constexpr RuleSkill kRuleSkills[] = {
    {1, 2, 1, true, false, "stops the target's gauge while its status lasts"},
    {35, 2, 2, true, false, "stops every enemy's gauge while its status lasts"},
    {4, 2, 4, true, true, "slows the back row by seAttrXVal"},
    {38, 2, 4, true, true, "slows the back row by seAttrXVal"},
    {30, 2, 3, true, false, "lowers the front row's defences while its status lasts"},
    {7, 2, 3, true, false, "books its front-row damage over time with the bond formula"},
    {39, 2, 3, true, false, "books its front-row damage over time with the bond formula"},
    {9, 2, 2, true, false, "books its damage over time on the whole side with the bond formula"},
    {36, 2, 2, true, false, "books its damage over time on the whole side with the bond formula"},
    {40, 2, 2, true, false, "books its damage over time on the whole side with the bond formula"},
    {10, 1, 2, false, false, "heals the whole side"},
    {11, 1, 2, true, false, "raises the side's attacks while its status lasts"},
    {12, 1, 2, true, false, "raises the side's defences while its status lasts"},
};

// What CheckSkills demands per class: first, the three awakening skills and awakened need a level
// 1 entry, key needs a level 5 entry.
struct ClassSkills {
  const char* hero;
  const char* name;
  int first;
  int awakening[3];
  int key;
  int awakened;
};
// In every row first is also awakening[0], and key is among the three awakening numbers. One
// missing skill is therefore reported more than once: without SKILL002 the warrior gets a line for
// the awakening and another for its key.
constexpr ClassSkills kClasses[] = {
    {"Player001", "warrior", 1, {1, 2, 29}, 2, 37},  {"Player002", "archer", 3, {3, 4, 30}, 4, 38},
    {"Player003", "mage", 6, {6, 7, 31}, 7, 39},     {"Player004", "support", 42, {42, 11, 12}, 42, 10},
    {"Player005", "warlock", 8, {8, 9, 26}, 9, 40},  {"Player006", "tank", 13, {13, 14, 27}, 14, 41},
};

// ids carries the seid values seen so far from call to call, so a duplicate is reported at its
// second and later entries, not at the first.
void CheckEntry(const state::SkillEntity& s, std::size_t index, std::set<std::string>& ids,
                std::vector<std::string>& out) {
  const std::string no = s.seNO.value_or("");
  // The index counts from 0 in list order and finds the entry even when its seNO is empty.
  const std::string where = "skills: [" + std::to_string(index) + "] " + (no.empty() ? "(no seNO)" : no) +
                            " level " + std::to_string(s.seLevel) + ": ";
  const auto bad = [&](const std::string& what) { out.push_back(where + what); };
  if (ParseSkillNumber(no) == 0) bad("seNO must be SKILL001 to SKILL042");
  if (s.seLevel < 1 || s.seLevel > 5) bad("seLevel must be 1 to 5");
  // The empty test comes first, so blank ids are never inserted and do not count as duplicates of
  // one another.
  if (!s.seid || s.seid->empty()) {
    bad("seid is empty");
  } else if (!ids.insert(*s.seid).second) {
    bad("seid \"" + *s.seid + "\" is used twice");
  }
  if (!s.seName || s.seName->empty()) bad("seName is empty");
  if (s.seType < 1 || s.seType > 3) bad("seType must be 1 physical, 2 magic or 3 support");
  // A seType outside 1 to 3 is treated as a damage skill from here on, so it can draw further
  // lines about seIsMain and seRang besides its own.
  const bool support = s.seType == 3;
  if (support && s.seIsMain != 1) bad("a support skill (seType 3) needs seIsMain 1");
  if (!support && s.seIsMain != 2) bad("a damage skill needs seIsMain 2");
  if (support && s.seRang != 1 && s.seRang != 2) bad("a support skill needs seRang 1 or 2");
  if (!support && (s.seRang < 1 || s.seRang > 4)) bad("a damage skill needs seRang 1 to 4");
  // seAttr 1 sends a skill down the physical formula whatever its kind.
  if ((s.seType == 1) != (s.seAttr == 1)) bad("seAttr must be 1 exactly for physical skills");
  if (s.seType == 1 && !(s.seWHit > 0)) bad("a physical skill needs seWHit above 0");
  if (s.seType != 1 && !(s.seFHit > 0)) bad("a magic or support skill needs seFHit above 0");
  if (s.seExp <= 0) bad("seExp must be above 0");
  if (s.upRolePowerLevel < 0) bad("upRolePowerLevel must not be negative");
  const std::string code = s.seFAttr.value_or("");
  // No code means no status, and then seAttrTime is not tested at all.
  if (!code.empty()) {
    if (!KnownStatus(code)) bad("unknown status code \"" + code + "\" in seFAttr");
    if (s.seAttrTime < 1) bad("status \"" + code + "\" needs seAttrTime of at least 1");
  }
  if (s.seAttrXHit < 0) bad("seAttrXHit must not be negative");
  // 0 passes here; the skills marked slow in kRuleSkills must also be above 0, which CheckSkills
  // tests.
  if (s.seAttrXVal < 0 || s.seAttrXVal >= 1) bad("seAttrXVal must be at least 0 and below 1");
}

}  // namespace

void CheckSkills(const DataSet& data, std::vector<std::string>& out) {
  const auto& skills = data.skills;
  std::set<std::string> ids;
  // Number -> the indices of its entries, in list order.
  std::map<int, std::vector<std::size_t>> byNumber;
  for (std::size_t i = 0; i < skills.size(); ++i) {
    CheckEntry(skills[i], i, ids, out);
    // A number that does not parse gives 0 and is not filed. CheckEntry has already reported it,
    // and the tests by number never see the entry.
    if (int n = ParseSkillNumber(skills[i].seNO.value_or(""))) byNumber[n].push_back(i);
  }

  // Finds the first entry in list order with this number and level, or null. Number 0 is never
  // filed, so it gives null too. The pointer leads into data.skills and holds only while that list
  // is unchanged.
  const auto entry = [&](int n, int level) -> const state::SkillEntity* {
    auto it = byNumber.find(n);
    if (it == byNumber.end()) return nullptr;
    for (std::size_t i : it->second) {
      if (skills[i].seLevel == level) return &skills[i];
    }
    return nullptr;
  };

  for (int n = 1; n <= kSkillCount; ++n) {
    const std::string no = SkillNumber(n);
    auto it = byNumber.find(n);
    if (it == byNumber.end()) {
      out.push_back("skills: " + no + " is missing (every number 1 to 42 needs levels 1 to 5)");
      // Without this the missing number would draw five more lines for its levels, and the code
      // below would read through an end iterator.
      continue;
    }
    for (int level = 1; level <= 5; ++level) {
      if (!entry(n, level)) out.push_back("skills: " + no + " has no level " + std::to_string(level));
    }
    const auto& idx = it->second;
    // Indices 10 to 14 with levels 1 to 5 pass; 10, 11, 13, 14, 15 fail at k = 2, because 13 is
    // not 10 + 2. A missing level fails the size test, so it draws this line as well as its own.
    bool inOrder = idx.size() == 5;
    for (std::size_t k = 0; inOrder && k < 5; ++k) {
      inOrder = idx[k] == idx[0] + k && skills[idx[k]].seLevel == static_cast<int>(k) + 1;
    }
    if (!inOrder) out.push_back("skills: " + no + " must be five consecutive entries, levels 1 to 5 in order");
    for (std::size_t i : idx) {
      if (skills[i].seType != skills[idx[0]].seType) {
        out.push_back("skills: " + no + " changes seType between its levels");
        // One line per number is enough, however many levels differ from the first entry.
        break;
      }
    }
  }

  // The lists the loader splits by kind: enemies take index mod 5 as the level.
  std::vector<const state::SkillEntity*> physical, other;
  // Both lists keep the order of data.skills, which the index test below depends on.
  for (const auto& s : skills) (s.seType == 1 ? physical : other).push_back(&s);
  for (auto [list, name] : {std::pair{&physical, "physical"}, std::pair{&other, "magic and support"}}) {
    if (list->size() < 3) out.push_back(std::string("skills: the ") + name + " list needs at least three entries");
    for (std::size_t i = 0; i < list->size(); ++i) {
      // Entry 7 must be level 3, since 7 mod 5 is 2. One entry too many or too few shifts all that
      // follow, so only the first mismatch of each list is reported.
      if ((*list)[i]->seLevel != static_cast<int>(i % 5) + 1) {
        out.push_back(std::string("skills: entry ") + std::to_string(i) + " of the " + name + " list (" +
                      (*list)[i]->seNO.value_or("?") + " level " + std::to_string((*list)[i]->seLevel) +
                      ") must be level " + std::to_string(i % 5 + 1) + ": enemies pick levels by index mod 5");
        break;
      }
    }
  }

  for (const ClassSkills& c : kClasses) {
    if (!entry(c.first, 1))
      out.push_back(std::string("skills: the ") + c.name + "'s first skill " + SkillNumber(c.first) + " has no level 1");
    for (int n : c.awakening) {
      if (!entry(n, 1))
        out.push_back(std::string("skills: the ") + c.name + "'s awakening needs " + SkillNumber(n));
    }
    if (!entry(c.key, 5))
      out.push_back(std::string("skills: the ") + c.name + "'s awakening key " + SkillNumber(c.key) + " has no level 5");
    if (!entry(c.awakened, 1))
      out.push_back(std::string("skills: the ") + c.name + "'s awakened skill " + SkillNumber(c.awakened) +
                    " has no level 1");
  }

  const auto& dm = state::DataManager::GetInstance();
  // Several maps or enemies may drop the same skill; the set reports each number once.
  std::set<std::string> dropped;
  for (const auto& [map, no] : dm.map2Dic) dropped.insert(no);
  for (const auto& [enemy, no] : dm.eneWDic) dropped.insert(no);
  for (const std::string& no : dropped) {
    // A malformed number parses to 0, which entry never finds, so it is reported as well.
    if (!entry(ParseSkillNumber(no), 1)) out.push_back("skills: the drop tables name " + no + ", which has no level 1");
  }

  for (const RuleSkill& r : kRuleSkills) {
    for (int level = 1; level <= 5; ++level) {
      const state::SkillEntity* s = entry(r.number, level);
      // The missing level already has its line from the loop over all numbers.
      if (!s) continue;
      const std::string where = "skills: " + SkillNumber(r.number) + " level " + std::to_string(level) + " ";
      if (s->seIsMain != r.isMain || s->seRang != r.range)
        out.push_back(where + "needs seIsMain " + std::to_string(r.isMain) + " and seRang " +
                      std::to_string(r.range) + ": the battle " + r.why);
      if (r.status && s->seFAttr.value_or("").empty())
        out.push_back(where + "needs a status code: the battle " + r.why);
      if (r.slow && !(s->seAttrXVal > 0)) out.push_back(where + "needs seAttrXVal above 0: the battle " + r.why);
      if (r.number == 11 || r.number == 12) {
        if (s->seType != 3) out.push_back(where + "needs seType 3: its buff is taken back only for support skills");
      }
    }
  }

  // Set bonuses add to seWHit of 037 and 038, to seFHit of 039, 040 and 010, and to the status
  // time of 041.
  for (int n : {37, 38}) {
    // Level 1 stands for the whole skill, because a seType that changes between levels is reported
    // above. A missing level 1 gives null and stays silent here for the same reason.
    if (const auto* s = entry(n, 1); s && s->seType != 1)
      out.push_back("skills: " + SkillNumber(n) + " must be physical: set bonuses raise its seWHit");
  }
  for (int n : {39, 40, 10}) {
    if (const auto* s = entry(n, 1); s && s->seType == 1)
      out.push_back("skills: " + SkillNumber(n) + " must not be physical: set bonuses raise its seFHit");
  }
  if (const auto* s = entry(41, 1); s && s->seFAttr.value_or("").empty())
    out.push_back("skills: SKILL041 needs a status code: set bonuses lengthen its status");
}

}  // namespace gamedata
