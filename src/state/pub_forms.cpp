// Server forms and arena opponents.
#include "state/pub_forms.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "server/answer_reader.h"
#include "server/net_work_utils.h"
#include "state/pub_data.h"
#include "state/split.h"
#include "state/utils.h"

namespace state {
namespace {

using nlohmann::ordered_json;

// Each piece is copied into a string of its own, so the result does not depend on the lifetime of
// text.
std::vector<std::string> Pieces(std::string_view text, std::string_view separator) {
  std::vector<std::string> out;
  for (std::string_view piece : Split(text, separator)) out.emplace_back(piece);
  return out;
}

// An ordered_json keeps its keys in the order they are added, so the object repeats the form's
// order. An absent value becomes JSON null and keeps its key, which sets it apart from an empty
// text.
ordered_json FormObject(const Form& form) {
  ordered_json o = ordered_json::object();
  for (const auto& [key, value] : form) o[key] = value ? ordered_json(*value) : ordered_json(nullptr);
  return o;
}

// Throws where a null record would otherwise be dereferenced. The form builders let the exception
// through to their caller; GetEveryDayReward catches and logs it. The reference lasts only as long
// as the loaded record.
const PlayerEntity& Player() {
  if (!PubData::playerEntity) throw std::runtime_error("no player record is loaded");
  return *PubData::playerEntity;
}

std::optional<std::string> Area() { return PubData::area; }

// The six hero numbers; a sheet's number becomes part of a figure's template path, so nothing else
// may pass.
bool IsHeroNumber(const std::string& no) { return !PubData::GetRoleNameByNo(no).empty(); }

// Emptying pkCombos before the throw also drops the heroes that CreateComboEntitys has already
// appended from the same answer. Code that throws MalformedAnswer directly leaves them in place,
// so use this function when the whole team must go.
[[noreturn]] void RefuseTeam(const std::string& where, const std::string& why) {
  PubData::pkCombos.clear();
  throw server::MalformedAnswer(where + ": " + why + "; the opponent team is refused");
}

// The ranges the server keeps stored sheets in; a sheet outside them would make a fight the game
// cannot show (no end, a heal for a hit, endless rage), so the whole team is refused.
void CheckSheet(const server::AnswerObject& r, const ComboEntity& c) {
  // The names are the sheet's own keys, so that r.Where can point at the offending member. The
  // values are those ReadSheet has already combined: hpnbydamage and hpnadd include their bond
  // parts, and speed is the sum divided by 1000.
  const std::pair<const char*, float> values[] = {
      {"hp", c.hp},
      {"resthp", c.restHp},
      {"hpn", c.hpn},
      {"ak", c.ak},
      {"mak", c.mak},
      {"bk", c.bk},
      {"mbk", c.mbk},
      {"bob", c.bob},
      {"mbob", c.mbob},
      {"hit", c.hit},
      {"mhit", c.mhit},
      {"miss", c.miss},
      {"mmiss", c.mmiss},
      {"nobk", c.nobk},
      {"nombk", c.nombk},
      {"mmissreshp", c.mmissResHp},
      {"missreshp", c.missResHp},
      {"absorbhp", c.absorbHp},
      {"absorbmhp", c.absorbMHp},
      {"hpnbydamage", c.hpnByDamage},
      {"doubleattack", c.doubleAttack},
      {"diffdamage", c.diffDamage},
      {"mdiffdamage", c.mdiffDamage},
      {"fullhpn", c.fullHPN},
      {"hpnadd", c.hpnAdd},
      {"speed", c.speed},
      {"rhpn", c.rhpn},
      {"fetterControlTime", c.fetterControlTime},
      {"fetterEffe", c.fetterEffe},
      {"fetterSpeed", c.fetterSpeed},
  };
  // Must come before the range checks: NaN compares false with both v > 600 and v < 0 and would
  // pass them.
  for (const auto& [name, v] : values)
    if (!std::isfinite(v)) RefuseTeam(r.Where(name), "the value is not a finite number");
  if (c.mrLevel < 1 || c.mrLevel > 120) RefuseTeam(r.Where("roleLevel"), "a level must be 1 to 120");
  if (c.mrPowerLevel < 0) RefuseTeam(r.Where("powerLevel"), "a rebirth count must not be negative");
  // The chances and shares that the player's own heroes fight with capped at 600 per mille.
  const std::pair<const char*, float> perMille[] = {
      {"bob", c.bob},           {"mbob", c.mbob},           {"nobk", c.nobk},
      {"nombk", c.nombk},       {"absorbhp", c.absorbHp},   {"absorbmhp", c.absorbMHp},
      {"doubleattack", c.doubleAttack}, {"diffdamage", c.diffDamage}, {"mdiffdamage", c.mdiffDamage},
  };
  // The limit itself is allowed: 600 passes, 600.5 refuses the team.
  for (const auto& [name, v] : perMille)
    if (v > 600) RefuseTeam(r.Where(name), "a per-mille value must be at most 600");
  // fetterSpeed needs its own entry because the sum can hide it: speed 1000 with fetterSpeed -200
  // gives a combined 0.8, which passes, while the -200 is refused. Zero is accepted for all four.
  const std::pair<const char*, float> notNegative[] = {
      {"hp", c.hp}, {"speed", c.speed}, {"fetterSpeed", c.fetterSpeed}, {"fetterControlTime", c.fetterControlTime}};
  for (const auto& [name, v] : notNegative)
    if (v < 0) RefuseTeam(r.Where(name), "the value must not be negative");
}

// Adds the sheet's skill bonuses to a copy of a catalogue skill.
void AddSkillBonuses(SkillEntity& skill, const std::string& skillpro, const std::string& where) {
  // Four parts need three underscores, so a shorter text cannot hold an entry and the skill stays
  // as it is.
  if (skillpro.size() < 3) return;
  for (const std::string& piece : Pieces(skillpro, ",")) {
    std::vector<std::string> parts = Pieces(piece, "_");
    // Entries for other skills are passed over before their parts are counted, so a short entry is
    // refused only when it names this skill.
    if (parts.empty() || !skill.seNO || parts[0] != *skill.seNO) continue;
    if (parts.size() < 4)
      throw server::MalformedAnswer(where + ".skillpro: \"" + piece + "\" has fewer than four parts");
    const float value = server::ParseFloat(parts[2], where + ".skillpro");
    const std::int32_t time = server::ParseInt32(parts[3], where + ".skillpro");
    // An entry reads number_type_value_time, as Role2Dic writes it. For skill S1, "S1_0_25_2" adds
    // 2 to seAttrTime and 25 to seWHit; with any type other than "0" the 25 goes to seFHit.
    // Several entries for one skill add up.
    skill.seAttrTime += time;
    if (parts[1] == "0") skill.seWHit += value;
    else skill.seFHit += value;
  }
}

// Works in three steps: read every member, check the combined numbers, then attach the skills. The
// combatant is returned only when all three succeed, so CreateComboEntitys never appends a
// half-read one.
ComboEntity ReadSheet(const server::AnswerObject& r) {
  const std::string& at = r.where();
  ComboEntity c;
  c.mrPowerLevel = r.Int32("powerLevel");
  c.mrid = std::string();
  c.mrNO = r.Text("roleNo");
  if (!IsHeroNumber(*c.mrNO)) RefuseTeam(r.Where("roleNo"), "\"" + *c.mrNO + "\" is not a hero number");
  c.mrName = PubData::GetRoleNameByNo(*c.mrNO);
  c.mrLevel = r.Int32("roleLevel");
  // Both come from "hp", so the combatant starts with full health.
  c.maxhp = c.hp = r.Float("hp");
  c.restHp = r.Float("resthp");
  c.hpn = r.Float("hpn");
  c.currspeed = 0;
  c.ak = r.Float("ak");
  c.mak = r.Float("mak");
  c.bk = r.Float("bk");
  c.mbk = r.Float("mbk");
  c.bob = r.Float("bob");
  c.mbob = r.Float("mbob");
  c.hit = r.Float("hit");
  c.mhit = r.Float("mhit");
  c.miss = r.Float("miss");
  c.mmiss = r.Float("mmiss");
  c.nobk = r.Float("nobk");
  c.nombk = r.Float("nombk");
  c.mmissResHp = r.Float("mmissreshp");
  c.missResHp = r.Float("missreshp");
  c.absorbHp = r.Float("absorbhp");
  c.absorbMHp = r.Float("absorbmhp");
  c.subhpn = r.Int32("subhpn");
  // The bond parts are added on top of the sheet's values, which already hold them.
  c.hpnByDamage = r.Float("hpnbydamage") + r.Float("fetterDamaHpn");
  c.enemyMS = r.Int32("enemyms");
  c.doubleAttack = r.Float("doubleattack");
  c.absorbHpn = r.Int32("absorbhpn");
  c.diffDamage = r.Float("diffdamage");
  c.mdiffDamage = r.Float("mdiffdamage");
  c.fullHPN = r.Float("fullhpn");
  // With hpnadd 15 and fetterHitHpn 5 the combatant gets 20.
  c.hpnAdd = r.Float("hpnadd") + r.Float("fetterHitHpn");
  // The sheet holds speed in thousandths: 1000 with a bond part of 200 becomes 1.2. The
  // fetterSpeed field below keeps the undivided 200.
  c.speed = (r.Float("speed") + r.Float("fetterSpeed")) / 1000;
  c.rhpn = r.Float("rhpn");
  c.jsHPN = r.Int32("jshpn");
  c.fetterControlTime = r.Float("fetterControlTime");
  c.fetterEffe = r.Float("fetterEffe");
  c.fetterSpeed = r.Float("fetterSpeed");
  c.fetterDamaHpn = r.Int32("fetterDamaHpn");
  c.fetterHitHpn = r.Int32("fetterHitHpn");

  // Has to follow all the assignments above, since it tests the fields of c and not the raw
  // members.
  CheckSheet(r, c);

  const std::string skillstr = r.Text("skillstr");
  const std::string skillpro = r.Text("skillpro");
  for (const std::string& piece : Pieces(skillstr, ",")) {
    // The shortest entry with a number and a level, such as "1_2", has three characters. This also
    // skips an empty piece after the closing comma that Role2Dic writes.
    if (piece.size() < 3) continue;
    std::vector<std::string> parts = Pieces(piece, "_");
    if (parts.size() < 2) throw server::MalformedAnswer(at + ".skillstr: \"" + piece + "\" has no level");
    const std::int32_t level = server::ParseInt32(parts[1], at + ".skillstr");
    // Number and level must both match, and the first match in catalogue order wins. Without a
    // loaded catalogue the pointer stays null.
    const SkillEntity* found = nullptr;
    if (PubData::skList)
      for (const SkillEntity& s : *PubData::skList)
        if (s.seNO && *s.seNO == parts[0] && s.seLevel == level) {
          found = &s;
          break;
        }
    // A skill or level the catalogue does not have is left out without an error; the rest of the
    // sheet still counts.
    if (!found) continue;
    // found points into the shared catalogue, which later sheets search too, so the bonuses go to
    // a clone.
    SkillEntity copy = found->clone();
    AddSkillBonuses(copy, skillpro, at);
    // Tested on the sum, so a negative bonus alone is no reason to refuse: a duration of 3 with -2
    // leaves 1 and passes, with -4 it gives -1 and the team is refused.
    if (copy.seAttrTime < 0) RefuseTeam(at + ".skillpro", "a skill's duration must not be negative");
    c.skills.push_back(std::move(copy));
  }
  return c;
}

}  // namespace

// An indent of -1 makes dump write compact text. dump throws when a text is not valid UTF-8.
std::string FormJson(const Form& form, int indent) { return FormObject(form).dump(indent); }

std::string IntText(std::int64_t value) { return std::to_string(value); }

// NaN and the infinities are handled first because %G would spell them differently. snprintf takes
// the decimal point from the C locale, so the "." in the forms needs a numeric locale that uses
// it.
std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Also catches negative zero, which %G would print as "-0".
  if (value == 0) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  return buf;
}

// MaxLevel covers the whole roster, not just the battle team, and is "0" without heroes.
Form PubForms::GetPlayerEntity2Dic() {
  const PlayerEntity& p = Player();
  std::int32_t maxLevel = 0;
  for (const RolePtr& r : p.roles)
    if (r && r->mrLevel > maxLevel) maxLevel = r->mrLevel;
  Form f;
  f["Area"] = Area();
  f["RVersion"] = std::string("BuildV1.1Final");
  f["UserID"] = p.meid;
  f["UserCpuNo"] = p.meCpuSer;
  f["MaxLevel"] = IntText(maxLevel);
  return f;
}

Form PubForms::GetUserDic() {
  const PlayerEntity& p = Player();
  Form f;
  f["Area"] = Area();
  f["UserID"] = p.meid;
  f["GemCount"] = IntText(p.gem);
  f["GlodCount"] = IntText(p.glod);
  f["Luck"] = IntText(p.luck);
  f["VIPLevel"] = IntText(p.meVIP);
  f["MaxSkyLevel"] = IntText(p.meMaxSkyLevel);
  f["SkyExp"] = FloatText(p.skyExp);
  f["SkyGem"] = FloatText(p.skyGem);
  f["SkyGlod"] = FloatText(p.skyGlod);
  return f;
}

// Needs a loaded player record even though the hero is passed in, because the sheet carries the
// player's id.
Form PubForms::Role2Dic(const MeRoleEntity& me) {
  const PlayerEntity& p = Player();
  const RoleAttr& a = me.mrAttr;
  Form f;
  f["Area"] = Area();
  f["UserID"] = p.meid;
  f["RoleNo"] = me.mrNO;
  f["RoleLevel"] = IntText(me.mrLevel);
  f["PowerLevel"] = IntText(me.mrPowerLevel);
  f["HP"] = FloatText(a.hp);
  f["RESTHP"] = FloatText(a.restHp);
  f["HPN"] = FloatText(a.hpn);
  f["AK"] = FloatText(a.ak);
  f["MAK"] = FloatText(a.mak);
  f["BK"] = FloatText(a.bk);
  f["MBK"] = FloatText(a.mbk);
  f["BOB"] = FloatText(a.bob);
  f["MBOB"] = FloatText(a.mbob);
  f["HIT"] = FloatText(a.hit);
  f["MHIT"] = FloatText(a.mhit);
  f["MISS"] = FloatText(a.miss);
  f["MMISS"] = FloatText(a.mmiss);
  f["NOBK"] = FloatText(a.nobk);
  f["NOMBK"] = FloatText(a.nombk);
  f["MMISSRESHP"] = FloatText(a.mmissResHp);
  f["SUBHPN"] = IntText(a.subhpn);
  f["MISSRESHP"] = FloatText(a.missResHp);
  f["ABSORBHP"] = FloatText(a.absorbHp);
  f["ABSORBMHP"] = FloatText(a.absorbMHp);
  // The bond part is sent twice, inside this sum and under its own key: hpnByDamage 20 with
  // fetterDamaHpn 5 gives "25" here and "5" below. HPNADD and SPEED follow the same pattern.
  f["HPNBYDAMAGE"] = FloatText(a.hpnByDamage + static_cast<float>(me.fetterDamaHpn));
  f["ENEMYMS"] = IntText(a.enemyMS);
  f["DOUBLEATTACK"] = FloatText(a.doubleAttack);
  f["ABSORBHPN"] = IntText(a.absorbHpn);
  f["DIFFDAMAGE"] = FloatText(a.diffDamage);
  f["MDIFFDAMAGE"] = FloatText(a.mdiffDamage);
  f["FULLHPN"] = FloatText(a.fullHPN);
  f["HPNADD"] = FloatText(a.hpnAdd + static_cast<float>(me.fetterHitHpn));
  f["SPEED"] = FloatText(a.speed + me.fetterSpeed);
  f["RHPN"] = FloatText(a.rhpn);
  f["JSHPN"] = IntText(a.jsHPN);
  f["fetterControlTime"] = FloatText(me.fetterControlTime);
  f["fetterDamaHpn"] = IntText(me.fetterDamaHpn);
  f["fetterEffe"] = FloatText(me.fetterEffe);
  f["fetterHitHpn"] = IntText(me.fetterHitHpn);
  f["fetterSpeed"] = FloatText(me.fetterSpeed);
  f["diySum"] = IntText(me.diySum);
  std::string skills;
  // Every entry ends with a comma, the last one too: S1 at level 3 and S2 at level 1 give
  // "S1_3,S2_1,".
  for (const SkillEntity& s : me.skills) skills += s.seNO.value_or("") + "_" + IntText(s.seLevel) + ",";
  f["SKILLSTR"] = skills;
  std::string pros;
  // The order of the four parts must stay in step with AddSkillBonuses, which reads them by
  // position.
  for (const SkillPro& s : me.skillPro)
    pros += s.skillNo.value_or("") + "_" + IntText(s.type) + "_" + FloatText(s.skillAttrVal) + "_" +
            IntText(s.skillAttrTime) + ",";
  f["SKILLPRO"] = pros;
  return f;
}

std::vector<Form> PubForms::GeRolesDic() {
  const PlayerEntity& p = Player();
  std::vector<Form> sheets;
  // An empty slot still uses up its position, so a gap yields fewer sheets and never brings in the
  // fifth hero.
  for (std::size_t i = 0; i < p.roles.size() && i < 4; ++i)
    if (p.roles[i]) sheets.push_back(Role2Dic(*p.roles[i]));
  return sheets;
}

// Both values are JSON text inside a text field, so a receiver has to parse them a second time.
// Without heroes "Roles" is "[]".
Form PubForms::GetPlayerMess2Dic() {
  ordered_json roles = ordered_json::array();
  for (const Form& sheet : GeRolesDic()) roles.push_back(FormObject(sheet));
  Form f;
  f["User"] = FormJson(GetUserDic(), 2);
  f["Roles"] = roles.dump(2);
  return f;
}

// IsHeroNumber accepts exactly the numbers that get a name here, so a number added to this list is
// also admitted in opponents' sheets. The comparison is case-sensitive.
std::string PubForms::GetRoleNameByNo(const std::string& no) {
  if (no == "Player001") return "战士";
  if (no == "Player002") return "射手";
  if (no == "Player003") return "法师";
  if (no == "Player004") return "辅助";
  if (no == "Player005") return "术士";
  if (no == "Player006") return "坦克";
  return "";
}

// If the second of three sheets lacks a member, pkCombos keeps the first hero; if that sheet is
// out of range, pkCombos ends up empty. Callers that catch the exception must expect both.
void PubForms::CreateComboEntitys(const server::AnswerArray& jarry) {
  PubData::pkCombos.clear();
  for (std::size_t i = 0; i < jarry.size(); ++i) PubData::pkCombos.push_back(ReadSheet(jarry.Object(i)));
}

void PubForms::SetPKList(const server::AnswerArray& jarry) {
  PubData::pkList.clear();
  for (std::size_t i = 0; i < jarry.size(); ++i) {
    const server::AnswerObject entry = jarry.Object(i);
    std::string id = entry.Text("userID");
    std::string name = entry.Text("userName");
    // GetPKUserData takes everything before the first "_" as the id, so an id must not contain
    // that character.
    PubData::pkList.push_back(id + "_" + name);
  }
}

std::optional<std::string> PubForms::GetPKUserData() {
  // Without a player record or id this is empty, and then no entry with an id is filtered out.
  const std::string me = PubData::playerEntity ? PubData::playerEntity->meid.value_or("") : "";
  // The pointers refer to strings in pkList, which must not change until the chosen entry has been
  // split.
  std::vector<const std::string*> others;
  for (const std::string& entry : PubData::pkList)
    if (entry.substr(0, entry.find('_')) != me) others.push_back(&entry);
  if (others.empty()) {
    engine::Log::Warning("GetPKUserData: no arena candidate other than the player");
    return std::nullopt;
  }
  // Relies on GetRandom leaving out its upper bound: with three candidates the index must be 0 to
  // 2.
  const std::string& chosen = *others[static_cast<std::size_t>(Utils::GetRandom(0, static_cast<std::int32_t>(others.size())))];
  std::vector<std::string> parts = Pieces(chosen, "_");
  PubData::currPKUserName = parts.size() > 1 ? parts[1] : "";
  return parts.empty() ? std::string() : parts[0];
}

void PubForms::GetNotice() { GetEveryDayReward(); }

// Even the look-up of the player record happens inside the try, so a missing record ends up in the
// log like a missing client and does not reach the caller.
void PubForms::GetEveryDayReward() {
  try {
    Form form = GetPlayerEntity2Dic();
    form["GlodCount"] = IntText(Player().glod);
    form["GemCount"] = IntText(Player().gem);
    if (!server::NetWorkUtils::pd) throw std::runtime_error("this scene has no server client");
    server::NetWorkUtils::pd->NewNotice(form);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("GetEveryDayReward: the daily notice was not sent: ") + e.what());
  }
}

}  // namespace state
