// The skill catalogue: SKILL001 to SKILL042, five levels each, from one line per skill.
#include <cmath>
#include <cstdio>

#include "tools/gamedata/generator.h"
#include "tools/gamedata/knobs.h"

namespace gamedata {
namespace {

enum class Kind { Physical = 1, Magic = 2, Support = 3 };

// How the status part of a skill is sized.
enum class Shape {
  Plain,    // no status
  Dot,      // damage over time, seAttrXHit of the hit per second
  Debuff,   // lowers one stat of the target by seAttrXHit of it (and ticks that share)
  Control,  // cannot act / silenced / held: short, with a small tick
  Freeze,   // the skill's own rule stops the gauge; the code adds nothing
  Slow,     // the back-row slows: seAttrXVal of the speed taken, a small tick
  HealOne,
  HealAll,
  Buff,
};

struct SkillLine {
  int number;
  const char* name;
  Kind kind;
  int range;  // 1 one target, 2 a whole side, 3 front row, 4 back row
  const char* status;
  Shape shape;
};

// Who uses what: warrior 001 002 029 -> 037, archer 003 004 030 -> 038, mage 006 007 031 -> 039,
// support 042 011 012 -> 010, warlock 008 009 026 -> 040, tank 013 014 027 -> 041. The battle
// gives 001 and 035 a stop of the gauge, 004 and 038 a slow by seAttrXVal, 030 a lowering of both
// defences, and books 007 009 036 039 040 with the bond formula; 010 heals the side, 011 and 012
// buff it while their status lasts.
constexpr SkillLine kSkills[] = {
    {1, "定身击", Kind::Physical, 1, "jg", Shape::Control},
    {2, "破军斩", Kind::Physical, 1, "", Shape::Plain},
    {3, "穿云箭", Kind::Physical, 1, "", Shape::Plain},
    {4, "奇门箭阵", Kind::Physical, 4, "qm", Shape::Slow},
    {5, "横扫千军", Kind::Physical, 2, "", Shape::Plain},
    {6, "火球术", Kind::Magic, 1, "zs", Shape::Dot},
    {7, "烈焰风暴", Kind::Magic, 3, "zs", Shape::Dot},
    {8, "摄魂咒", Kind::Magic, 1, "xm", Shape::Debuff},
    {9, "万毒噬心", Kind::Magic, 2, "zd", Shape::Dot},
    {10, "妙手回春", Kind::Support, 2, "hc", Shape::HealAll},
    {11, "战鼓擂鸣", Kind::Support, 2, "zg", Shape::Buff},
    {12, "铜墙铁壁", Kind::Support, 2, "tq", Shape::Buff},
    {13, "镇山掌", Kind::Physical, 1, "zy", Shape::Control},
    {14, "泰山压顶", Kind::Physical, 3, "yz", Shape::Debuff},
    {15, "裂石拳", Kind::Physical, 1, "", Shape::Plain},
    {16, "破甲锥", Kind::Physical, 1, "pj", Shape::Debuff},
    {17, "焚天诀", Kind::Magic, 2, "zs", Shape::Dot},
    {18, "追魂箭", Kind::Physical, 4, "", Shape::Plain},
    {19, "禁言咒", Kind::Magic, 1, "cm", Shape::Control},
    {20, "开山斧", Kind::Physical, 3, "", Shape::Plain},
    {21, "夺命梵音", Kind::Magic, 4, "bw", Shape::Debuff},
    {22, "锁喉手", Kind::Physical, 1, "zx", Shape::Debuff},
    {23, "万法归宗", Kind::Magic, 2, "wf", Shape::Dot},
    {24, "旋风斩", Kind::Physical, 2, "", Shape::Plain},
    {25, "起死回生", Kind::Support, 1, "qs", Shape::HealOne},
    {26, "蚀骨毒雾", Kind::Magic, 2, "zd", Shape::Dot},
    {27, "封脉指", Kind::Physical, 1, "cm", Shape::Control},
    {28, "图腾战舞", Kind::Physical, 3, "tt", Shape::Dot},
    {29, "狂龙怒斩", Kind::Physical, 2, "", Shape::Plain},
    {30, "震岳裂甲", Kind::Physical, 3, "cd", Shape::Debuff},
    {31, "天雷引", Kind::Magic, 4, "", Shape::Plain},
    {32, "擒龙手", Kind::Physical, 1, "zy", Shape::Control},
    {33, "魅影迷踪", Kind::Magic, 2, "xm", Shape::Debuff},
    {34, "流星赶月", Kind::Physical, 4, "", Shape::Plain},
    {35, "冰封千里", Kind::Physical, 2, "bd", Shape::Freeze},
    {36, "业火焚城", Kind::Magic, 2, "zs", Shape::Dot},
    {37, "血契狂斩", Kind::Physical, 1, "qy", Shape::Dot},
    {38, "麒麟神弩", Kind::Physical, 4, "ql", Shape::Slow},
    {39, "九天焚灭", Kind::Magic, 3, "zs", Shape::Dot},
    {40, "万蛊噬天", Kind::Magic, 2, "zd", Shape::Dot},
    {41, "不动明王", Kind::Physical, 2, "zy", Shape::Control},
    {42, "疗伤术", Kind::Support, 1, "pd", Shape::HealOne},
};

// Multipliers are kept to two decimals so the files read as the numbers they mean.
float Round2(double value) { return static_cast<float>(std::round(value * 100) / 100); }

double Multiplier(const SkillLine& s, int level) {
  using namespace knobs;
  const int step = level - 1;
  switch (s.shape) {
    case Shape::HealOne: return kHealOne + kHealOnePerLevel * step;
    case Shape::HealAll: return kHealAll + kHealAllPerLevel * step;
    case Shape::Buff: return kBuff + kBuffPerLevel * step;
    default: break;
  }
  if (s.range == 1) return kSingleHit + kSingleHitPerLevel * step;
  if (s.range == 2) return kSideHit + kSideHitPerLevel * step;
  return kRowHit + kRowHitPerLevel * step;
}

state::SkillEntity MakeSkill(const SkillLine& s, int level) {
  using namespace knobs;
  char number[16];
  std::snprintf(number, sizeof number, "SKILL%03d", s.number);
  const int step = level - 1;

  state::SkillEntity e;
  e.seid = std::string(number) + "_" + std::to_string(level);
  e.seNO = number;
  e.seName = s.name;
  e.seType = static_cast<int>(s.kind);
  e.seIsMain = s.kind == Kind::Support ? 1 : 2;
  e.seAttr = static_cast<int>(s.kind);
  e.seLevel = level;
  e.seRang = s.range;
  e.seExp = kSkillProficiency[step];
  e.upRolePowerLevel = kSkillRebirths[step];
  (s.kind == Kind::Physical ? e.seWHit : e.seFHit) = Round2(Multiplier(s, level));

  if (s.shape == Shape::Plain) return e;
  e.seFAttr = s.status;
  switch (s.shape) {
    case Shape::Dot:
      e.seAttrTime = kStatusSeconds[step];
      e.seAttrXHit = Round2(kDotShare + kDotSharePerLevel * step);
      break;
    case Shape::Debuff:
      e.seAttrTime = kStatusSeconds[step];
      e.seAttrXHit = Round2(kDebuffShare + kDebuffSharePerLevel * step);
      break;
    case Shape::Control:
      e.seAttrTime = kControlSeconds[step];
      e.seAttrXHit = Round2(kControlShare);
      break;
    case Shape::Freeze:
      // 冰冻 would take speed x seAttrXHit on top of the skill's own stop: left at 0.
      e.seAttrTime = kControlSeconds[step];
      break;
    case Shape::Slow:
      e.seAttrTime = kStatusSeconds[step];
      e.seAttrXHit = Round2(kControlShare);
      e.seAttrXVal = Round2(kSlowShare + kSlowSharePerLevel * step);
      break;
    case Shape::Buff: e.seAttrTime = kBuffSeconds[step]; break;
    default: e.seAttrTime = kStatusSeconds[step]; break;
  }
  return e;
}

}  // namespace

std::vector<state::SkillEntity> GenerateSkills() {
  // Skill by skill, levels 1 to 5 in a row: enemies pick a level by list index mod 5.
  std::vector<state::SkillEntity> skills;
  for (const SkillLine& s : kSkills) {
    for (int level = 1; level <= 5; ++level) skills.push_back(MakeSkill(s, level));
  }
  return skills;
}

}  // namespace gamedata
