// The 22 status codes: their names and the stat change each makes when an effect starts and ends.
#include <array>
#include <string_view>

#include "battle/attack_utils.h"
#include "state/pub_data.h"

namespace battle {
namespace {

struct StatusName {
  std::string_view code;
  const char* name;
};

constexpr std::array<StatusName, 22> kStatusNames{{
    {"bd", "冰冻"},   {"xm", "邪魅"},     {"pj", "破甲"},     {"tq", "铜墙铁壁"}, {"zd", "中毒"},     {"bw", "濒亡"},
    {"zg", "战鼓擂"}, {"tt", "图腾"},     {"pd", "普度众生"}, {"qy", "契约"},     {"zy", "镇压"},     {"yz", "压制"},
    {"zx", "窒息"},   {"wf", "万法归宗"}, {"cd", "颤抖"},     {"hc", "回春"},     {"qs", "起死回生"}, {"zs", "灼烧"},
    {"ql", "麒麟臂"}, {"qm", "奇门遁甲"}, {"cm", "沉默"},     {"jg", "禁锢"},
}};

// The combatant's value that a code lowers on its target (or raises on the own side), with the
// twin it changes; nullptr for codes that change nothing of the kind.
struct Lowered {
  float ComboEntity::*base;
  float ComboEntity::*twin;
};

std::optional<Lowered> LoweredBy(std::string_view code) {
  if (code == "bd") return Lowered{&ComboEntity::speed, &ComboEntity::tmpSpeed};
  if (code == "xm") return Lowered{&ComboEntity::mak, &ComboEntity::tmpmak};
  // Armour break: its pair of changes is ours to choose; it lowers the physical defence while it
  // lasts and gives back exactly that at its end.
  if (code == "pj") return Lowered{&ComboEntity::bk, &ComboEntity::tmpbk};
  // "bw" and "zx" write critical-chance twins that no damage rule reads; kept as the table says.
  if (code == "bw") return Lowered{&ComboEntity::mbob, &ComboEntity::tmpmbob};
  if (code == "yz") return Lowered{&ComboEntity::ak, &ComboEntity::tmpak};
  if (code == "zx") return Lowered{&ComboEntity::bob, &ComboEntity::tmpbob};
  if (code == "cd") return Lowered{&ComboEntity::mbk, &ComboEntity::tmpmbk};
  return std::nullopt;
}

std::optional<Lowered> RaisedBy(std::string_view code) {
  if (code == "tq") return Lowered{&ComboEntity::bk, &ComboEntity::tmpbk};
  if (code == "zg") return Lowered{&ComboEntity::ak, &ComboEntity::tmpak};
  if (code == "tt") return Lowered{&ComboEntity::bob, &ComboEntity::tmpbob};
  if (code == "qy") return Lowered{&ComboEntity::mbob, &ComboEntity::tmpmbob};
  if (code == "wf") return Lowered{&ComboEntity::mak, &ComboEntity::tmpmak};
  if (code == "ql") return Lowered{&ComboEntity::speed, &ComboEntity::tmpSpeed};
  if (code == "qm") return Lowered{&ComboEntity::mbk, &ComboEntity::tmpmbk};
  return std::nullopt;
}

std::string_view CodeOf(const SkillEntity& skill) { return skill.seFAttr ? std::string_view(*skill.seFAttr) : ""; }

float Amount(const ComboEntity& ce, float ComboEntity::*base, const SkillEntity& skill) {
  return ce.*base * skill.seAttrXHit + skill.seAttrXVal;
}

}  // namespace

std::string AttackUtils::GetStateNameByAttr(const std::string& code) {
  for (const StatusName& s : kStatusNames)
    if (s.code == code) return s.name;
  return "";
}

std::string AttackUtils::GetStateNameBySkill(const SkillEntity& skill) {
  return GetStateNameByAttr(std::string(CodeOf(skill)));
}

void AttackUtils::SubActiveAttrStart(ComboEntity& ce, const SkillEntity& skill) {
  const std::string_view code = CodeOf(skill);
  if (const auto l = LoweredBy(code)) ce.*(l->twin) -= Amount(ce, l->base, skill);
  else if (code == "zy") ce.isNoAK = true;
  else if (code == "cm") ce.isNoSkill = true;
  else if (code == "jg") ce.isNoAttr = true;
}

void AttackUtils::SubActiveAttrEnd(ComboEntity& ce, const SkillEntity& skill) {
  const std::string_view code = CodeOf(skill);
  if (const auto l = LoweredBy(code)) ce.*(l->twin) += Amount(ce, l->base, skill);
  else if (code == "zy") ce.isNoAK = false;
  else if (code == "cm") ce.isNoSkill = false;
  else if (code == "jg") ce.isNoAttr = false;
}

void AttackUtils::AddActiveAttrStart(ComboEntity& ce, const SkillEntity& skill) {
  const std::string_view code = CodeOf(skill);
  if (const auto r = RaisedBy(code)) {
    ce.*(r->twin) += Amount(ce, r->base, skill);
  } else if (code == "pd" || code == "hc" || code == "qs") {
    if (code == "qs") ce.isDeat = false;
    ce.hp += Amount(ce, &ComboEntity::maxhp, skill);
  }
}

void AttackUtils::AddActiveAttrEnd(ComboEntity& ce, const SkillEntity& skill) {
  if (const auto r = RaisedBy(CodeOf(skill))) ce.*(r->twin) -= Amount(ce, r->base, skill);
}

void AttackUtils::InstallStateNames() { state::PubData::stateNameByAttrHook = &AttackUtils::GetStateNameByAttr; }

}  // namespace battle
