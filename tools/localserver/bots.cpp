// Computer-made accounts: fixed names, levels spread over the three brackets, four heroes each.
#include "tools/localserver/bots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "state/data_manager.h"
#include "tools/gamedata/reference_hero.h"

namespace localserver {
namespace {

struct Bot {
  const char* name;
  int level;
};

// Levels: twelve up to 60, eight from 61 to 99, six from 100 (the arena brackets).
constexpr Bot kBots[] = {
    {"青锋剑客", 8},   {"白衣少侠", 12},  {"铁掌书生", 15},  {"流云刀客", 18},  {"寒江孤影", 20},
    {"紫竹居士", 22},  {"落霞仙子", 25},  {"追风游侠", 30},  {"断水剑君", 35},  {"听雨楼主", 40},
    {"踏雪无痕", 50},  {"醉卧青山", 60},  {"长歌当哭", 65},  {"碧海潮生", 70},  {"独孤求败", 75},
    {"天山飞狐", 80},  {"烟雨江南", 85},  {"惊鸿一瞥", 90},  {"塞北孤狼", 95},  {"南山隐士", 99},
    {"剑胆琴心", 100}, {"风雷神掌", 105}, {"九霄龙吟", 110}, {"一苇渡江", 115}, {"笑傲江湖", 120},
    {"武林盟主", 120},
};

// Each class's first two skills of its awakening line.
constexpr std::array<std::array<const char*, 2>, 6> kClassSkills = {{
    {"SKILL001", "SKILL002"},
    {"SKILL003", "SKILL004"},
    {"SKILL006", "SKILL007"},
    {"SKILL042", "SKILL011"},
    {"SKILL008", "SKILL009"},
    {"SKILL013", "SKILL014"},
}};

std::string IntText(int64_t v) { return std::to_string(v); }

std::string SkillList(int heroClass, int level) {
  const int skillLevel = 1 + std::min(4, level / 25);
  std::string out = std::string(kClassSkills[heroClass - 1][0]) + "_" + std::to_string(skillLevel) + ",";
  if (level >= 10) out += std::string(kClassSkills[heroClass - 1][1]) + "_" + std::to_string(skillLevel) + ",";
  return out;
}

std::string BotId(int index) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "9%014d", index + 1);
  return buf;
}

}  // namespace

std::string FloatText(double value) {
  const float f = static_cast<float>(value);
  if (f == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(f));
  std::string text = buf;
  // %G keeps the exponent's sign and at least two digits, as the game's numbers do; only the
  // mantissa's trailing zeros need to go ("1.500000E+07" -> "1.5E+07").
  const auto e = text.find('E');
  std::string mantissa = text.substr(0, e);
  const std::string exponent = e == std::string::npos ? "" : text.substr(e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  return mantissa + exponent;
}

Json BotSheet(const std::string& area, const std::string& userId, int heroClass, int level) {
  const std::string heroNo = "Player00" + std::to_string(heroClass);
  const state::RoleRow& row = state::DataManager::GetInstance().TableOf(heroNo)->at(level);
  const gamedata::StatLine hero = gamedata::ReferenceHero(heroClass, level);
  auto whole = [](double v) { return FloatText(std::trunc(v)); };
  Json s = Json::object();
  s["Area"] = area;
  s["UserID"] = userId;
  s["RoleNo"] = heroNo;
  s["RoleLevel"] = IntText(level);
  s["PowerLevel"] = IntText(level >= 100 ? 1 : 0);
  s["HP"] = whole(hero.hp);
  s["RESTHP"] = FloatText(row[6]);
  s["HPN"] = "0";
  s["AK"] = whole(hero.ak);
  s["MAK"] = whole(hero.mak);
  s["BK"] = whole(hero.bk);
  s["MBK"] = whole(hero.mbk);
  s["BOB"] = FloatText(row[7]);
  s["MBOB"] = FloatText(row[8]);
  s["HIT"] = FloatText(hero.hit);
  s["MHIT"] = FloatText(hero.mhit);
  s["MISS"] = FloatText(hero.miss);
  s["MMISS"] = FloatText(hero.mmiss);
  s["NOBK"] = FloatText(row[11]);
  s["NOMBK"] = FloatText(row[15]);
  s["MMISSRESHP"] = "0";
  s["SUBHPN"] = "0";
  s["MISSRESHP"] = "0";
  s["ABSORBHP"] = FloatText(row[13]);
  s["ABSORBMHP"] = FloatText(row[14]);
  s["HPNBYDAMAGE"] = "10";
  s["ENEMYMS"] = "0";
  s["DOUBLEATTACK"] = "0";
  s["ABSORBHPN"] = "0";
  s["DIFFDAMAGE"] = FloatText(row[12]);
  s["MDIFFDAMAGE"] = "0";
  s["FULLHPN"] = "0";
  s["HPNADD"] = "35";
  s["SPEED"] = FloatText(row[5]);
  s["RHPN"] = "0";
  s["JSHPN"] = "0";
  s["fetterControlTime"] = "0";
  s["fetterDamaHpn"] = "0";
  s["fetterEffe"] = "0";
  s["fetterHitHpn"] = "0";
  s["fetterSpeed"] = "0";
  s["diySum"] = IntText(5 * (level - 1));
  s["SKILLSTR"] = SkillList(heroClass, level);
  s["SKILLPRO"] = "";
  return s;
}

std::vector<Account> ComputerMadeAccounts(int64_t nowMs) {
  std::vector<Account> accounts;
  int index = 0;
  for (const Bot& bot : kBots) {
    Account a;
    a.key = {kBotArea, BotId(index)};
    a.name = bot.name;
    a.createdMs = nowMs;
    a.maxLevel = bot.level;
    a.computerMade = true;
    a.maxSkyLevel = std::max(1, bot.level * 2 / 3);
    Json user = Json::object();
    user["Area"] = a.key.area;
    user["UserID"] = a.key.userId;
    user["GemCount"] = IntText(int64_t{bot.level} * 1000);
    user["GlodCount"] = IntText(int64_t{bot.level} * 50000);
    user["Luck"] = "50";
    user["VIPLevel"] = "0";
    user["MaxSkyLevel"] = IntText(a.maxSkyLevel);
    user["SkyExp"] = "0";
    user["SkyGem"] = "0";
    user["SkyGlod"] = "0";
    a.summary = CompactText(user);
    // Four of the six classes, a different four for each account; the team leader has the
    // account's level and the others trail it a little.
    for (int k = 0; k < 4; ++k) {
      const int heroClass = (index + k * (index % 2 ? 5 : 1)) % 6 + 1;
      const int level = std::max(1, bot.level - k);
      a.sheets.push_back(CompactText(BotSheet(a.key.area, a.key.userId, heroClass, level)));
    }
    accounts.push_back(std::move(a));
    ++index;
  }
  return accounts;
}

}  // namespace localserver
