// The state service's presentation vocabulary: the colour table, attribute, class and slot names,
// the main-attribute line of equipment, the battle caption and the help windows.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/log.h"
#include "state/pub_data.h"
#include "state/texts.h"
#include "state/windows/text_effects.h"

namespace state {
namespace {

// The level is stored in the entry, not taken from its position, because the table has a gap at 7.
struct LevelColour {
  int level;
  std::uint8_t r, g, b;
};

constexpr std::array<LevelColour, 11> kColours{{
    {0, 0, 255, 0},
    {1, 3, 123, 36},
    {2, 0, 66, 255},
    {3, 255, 123, 0},
    {4, 255, 10, 0},
    {5, 255, 186, 180},
    {6, 255, 255, 0},
    {8, 62, 147, 238},
    {9, 8, 75, 147},
    {10, 77, 77, 77},
    {11, 181, 181, 181},
}};

struct AttrName {
  std::string_view key;
  const char* name;
};

// The declared size must equal the number of entries: a spare one would have an empty key and a
// null name, and Attr2Txt would build a string from that null when asked for an empty key.
constexpr std::array<AttrName, 36> kAttrNames{{
    {"hp", "气血"},
    {"ak", "物理攻击"},
    {"mak", "法术攻击"},
    {"bk", "物理防御"},
    {"mbk", "法术防御"},
    {"bob", "物理暴击"},
    {"mbob", "法术暴击"},
    {"hit", "物理命中"},
    {"mhit", "法术命中"},
    {"miss", "物理闪避"},
    {"mmiss", "法术闪避"},
    {"nobk", "物理穿透"},
    {"nombk", "法术穿透"},
    {"abs", "物理吸血"},
    {"absm", "法术吸血"},
    {"da", "物理连击"},
    {"mda", "技能连击"},
    {"ms", "秒杀"},
    {"fmr", "法闪回复"},
    {"wmr", "物闪回复"},
    {"subhpn", "减敌怒气"},
    {"hpnda", "受击怒气"},
    {"addhpn", "吸取怒气"},
    {"dd", "物理免伤"},
    {"dmd", "技能免伤"},
    {"full", "初始满怒"},
    {"hpn", "初始怒气"},
    {"hpnadd", "出手怒气"},
    {"jshpn", "怒消减少"},
    {"speed", "出手速度"},
    {"skill-s-skill010", "普度众生效果"},
    {"skill-s-skill037", "真刃虬斩伤害"},
    {"skill-s-skill038", "真天罚伤害"},
    {"skill-s-skill039", "真地狱烈焰伤害"},
    {"skill-s-skill040", "真毒泷恶雾伤害"},
    {"skill-t-skill041", "嘲讽效果"},
}};

// Index = type; 7 and everything outside the list read "!".
constexpr std::array<const char*, 10> kRoleTypes{"!", "战士", "射手", "法师", "辅助", "术士", "坦克", "!", "精英", "头目"};

// Index = equipment slot number.
constexpr std::array<const char*, 10> kSlotNames{"", "头部", "上衣", "裤子", "肩部", "副手", "主手", "手套", "鞋子", "宠物"};

// CreateExplain replaces the explanation already on screen, so opening a second help text closes
// the first instead of stacking on it.
void OpenHelp(const HelpText& help) { PubData::CreateExplain(help.title, help.content); }

}  // namespace

// Shows at most seven significant digits without trailing zeros: 120.0f reads "120", and
// 12345678.0f reads "1.234568E+07" with the exponent mark in upper case.
std::string GeneralNumber(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  std::string out = buf;
  for (char& ch : out)
    if (ch == 'e') ch = 'E';
  return out;
}

// Works on the decimal digits as a whole number of hundredths, so no binary rounding comes in
// after the first conversion to text.
std::string TwoDecimals(float value) {
  if (!std::isfinite(value)) return GeneralNumber(value);
  // The float is first taken to the 7 significant digits it shows and only then rounded to two
  // decimals, halves away from zero: 1.005f (binary 1.00499999...) reads "1.01", as its roll was
  // meant, where rounding the binary value would give "1.00".
  char buf[32];
  // The sign is dropped here and put back at the end, which makes negative values round like
  // positive ones. The fixed layout matters below: digit at 0, point at 1, six decimals at 2 to 7,
  // "e" at 8, signed exponent from 9.
  std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(std::fabs(value)));  // d.dddddde+XX
  // Joins the seven digits into one integer: 1.005f prints as "1.005000e+00" and gives mantissa
  // 1005000 with exponent 0.
  std::int64_t mantissa = buf[0] - '0';
  for (int i = 2; i < 8; ++i) mantissa = mantissa * 10 + (buf[i] - '0');
  const int exponent = std::atoi(buf + 9);
  // value = mantissa x 10^(exponent - 6), so in hundredths mantissa x 10^(exponent - 4).
  const int shift = exponent - 4;
  if (shift > 10) {
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    return buf;
  }
  // Stays 0 when shift is -8 or lower: such a value is below 0.001 and cannot round up to a
  // hundredth.
  std::int64_t hundredths = 0;
  if (shift >= 0) {
    // Shift is at most 10 here, so seven digits grow to no more than 17 and fit in 64 bits.
    hundredths = mantissa;
    for (int i = 0; i < shift; ++i) hundredths *= 10;
  } else if (shift > -8) {
    std::int64_t divisor = 1;
    for (int i = 0; i < -shift; ++i) divisor *= 10;
    // Adding half the divisor before the integer division rounds halves up. For 1.005f shift is -4
    // and the divisor 10000: (1005000 + 5000) / 10000 = 101, shown as "1.01".
    hundredths = (mantissa + divisor / 2) / divisor;
  }
  // The minus sign depends on the rounded result, so -0.003f reads "0.00" and not "-0.00".
  std::snprintf(buf, sizeof buf, "%s%lld.%02lld", value < 0 && hundredths != 0 ? "-" : "",
                static_cast<long long>(hundredths / 100), static_cast<long long>(hundredths % 100));
  return buf;
}

// Alpha is clamped to 0 to 255 before it is narrowed to a byte, where 256 would otherwise wrap to
// 0. A level without an entry, such as 7, gives opaque white whatever alpha was asked for.
engine::Color32 PubData::GetColorByLevel(int level, int alpha) {
  for (const LevelColour& c : kColours)
    if (c.level == level) return {c.r, c.g, c.b, static_cast<std::uint8_t>(std::clamp(alpha, 0, 255))};
  return {255, 255, 255, 255};
}

// Keys must match whole and in the same case; an unknown key gives "", so the caller gets no sign
// of it but the empty name.
std::string PubData::Attr2Txt(const std::string& key) {
  for (const AttrName& a : kAttrNames)
    if (a.key == key) return a.name;
  return "";
}

std::string PubData::GetRoleTypeString(int type) {
  // The range is tested on the signed value, before the cast would turn a negative type into a
  // huge index.
  if (type < 0 || type >= static_cast<int>(kRoleTypes.size())) return "!";
  return kRoleTypes[static_cast<std::size_t>(type)];
}

// Slot 0 and a number outside the list both give "", so the two cannot be told apart by the
// result.
std::string PubData::GetEquipPoint(int point) {
  if (point < 0 || point >= static_cast<int>(kSlotNames.size())) return "";
  return kSlotNames[static_cast<std::size_t>(point)];
}

// Gives name and value of the attribute an enhancement step raises. The choice by slot and role
// type repeats MainAttr in pub_smithy.cpp; both must change together, or the line would show a
// different value from the one enhanced. Slots without a main attribute, such as 9, give two empty
// strings.
std::pair<std::string, std::string> PubData::GetEquipMainAttrTxt(const EquipItem& item) {
  const bool physical = item.itemEquipRoleType == 1;
  switch (item.itemEquipType) {
    case 1:
      return {"气血", GeneralNumber(item.itemEquipHP)};
    case 2:
    case 3:
      return {"物理防御", GeneralNumber(item.itemEquipBk)};
    case 4:
    case 5:
      return {"法术防御", GeneralNumber(item.itemEquipMBk)};
    case 6:
      return physical ? std::pair<std::string, std::string>{"物理攻击", GeneralNumber(item.itemEquipAk)}
                      : std::pair<std::string, std::string>{"法术攻击", GeneralNumber(item.itemEquipMAk)};
    case 7:
      // Hit and dodge go through TwoDecimals and keep both places: 5 reads "5.00" here but "5" for
      // slots 1 to 6.
      return physical ? std::pair<std::string, std::string>{"物理命中", TwoDecimals(item.itemEquipHit)}
                      : std::pair<std::string, std::string>{"法术命中", TwoDecimals(item.itemEquipMHit)};
    case 8:
      return physical ? std::pair<std::string, std::string>{"物理闪避", TwoDecimals(item.itemEquipMiss)}
                      : std::pair<std::string, std::string>{"法术闪避", TwoDecimals(item.itemEquipMMiss)};
    default:
      return {"", ""};
  }
}

void PubData::ShowTXTxt(engine::ui::Image* panel, engine::ui::Text* label1, engine::ui::Text* label2,
                        const std::string& text1, const std::string& text2, int level) {
  // All three parts are checked before the first change, so a missing one never leaves a
  // half-filled caption.
  if (!panel || !label1 || !label2) {
    engine::Log::Error("ShowTXTxt: the battle caption needs its panel and both labels; nothing is shown");
    return;
  }
  // Only the labels take the level's colour; the panel keeps its own. Text and colour are set
  // before the effects start.
  const engine::Color colour = engine::Color::From32(GetColorByLevel(level, 255));
  label1->text = text1;
  label2->text = text2;
  label1->color = colour;
  label2->color = colour;
  TextEffects::ShowST(panel);
  TextEffects::ShowST(label1);
  TextEffects::ShowST(label2);
}

void PubData::ShowPowerExplain() { OpenHelp(help::kPower); }
void PubData::ShowMergeExplain() { OpenHelp(help::kMerge); }
void PubData::ShowRestExplain() { OpenHelp(help::kRest); }
void PubData::ShowUpLevelExplain() { OpenHelp(help::kUpLevel); }
void PubData::ShowRest2Explain() { OpenHelp(help::kRest2); }
void PubData::ShowOpenExplain() { OpenHelp(help::kOpen); }
void PubData::ShowEffExplain() { OpenHelp(help::kEff); }
void PubData::ShowSkillExplain() { OpenHelp(help::kSkill); }
void PubData::ShowMapExplain() { OpenHelp(help::kMap); }
void PubData::ShowLuckExplain() { OpenHelp(help::kLuck); }
void PubData::RoleAttrExplain() { OpenHelp(help::kRoleAttr); }
void PubData::NewPlayerExplain() { OpenHelp(help::kNewPlayer); }
void PubData::PKRawExplain() { OpenHelp(help::kPKRaw); }
// Opens as a notice, not through OpenHelp: CreateNotice replaces no earlier window, so repeated
// calls can put several on screen.
void PubData::PsTitleExplain() { CreateNotice(help::kPsTitle.title, help::kPsTitle.content); }

}  // namespace state
