// The class growth tables, the experience curve and the skill-drop tables, built once.
#include "state/data_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "state/content.h"
#include "state/records_role.h"

namespace state {
namespace {

// Growth band of a level above 1: the index into Content::ROTES.
int GrowthBand(int32_t level) {
  if (level <= 5) return 0;
  if (level <= 10) return 1;
  if (level <= 15) return 2;
  if (level <= 20) return 3;
  if (level <= 25) return 4;
  if (level <= 30) return 5;
  if (level <= 40) return 6;
  if (level <= 50) return 7;
  if (level <= 60) return 8;
  if (level <= 70) return 9;
  if (level <= 100) return 10;
  return 11;
}

int64_t ExpFactor(int32_t level) {
  if (level <= 15) return 100;
  if (level <= 20) return 210;
  if (level <= 30) return 340;
  if (level <= 40) return 700;
  if (level <= 50) return 990;
  if (level <= 60) return 1200;
  if (level <= 70) return 1430;
  if (level <= 80) return 1680;
  if (level <= 90) return 1950;
  if (level <= 100) return 2520;
  if (level <= 110) return 3150;
  return 4000;
}

void BuildTable(OrderedMap<int32_t, RoleRow>& table, const RoleRow& first) {
  table.reserve(DataManager::kMaxLevel);
  table.insert_or_assign(1, first);
  RoleRow row = first;
  for (int32_t level = 2; level <= DataManager::kMaxLevel; ++level) {
    // Single precision, one rounding per step: the sum, the product, then to the nearest integer
    // with halves to even (nearbyint in the default rounding mode). In double the warrior's level-10
    // bk would come out 114 instead of 113.
    const float factor = 1.0f + Content::ROTES[GrowthBand(level)];
    for (int i = 0; i < 5; ++i) {
      const float product = row[i] * factor;
      row[i] = std::nearbyint(product);
    }
    table.insert_or_assign(level, row);
  }
}

// Saved levels come from the player's file, which can be edited: a level outside 1 to 120 used to
// look up a missing table entry. Lookups now take the nearest level that exists; the hero's own
// level is left as it is.
int32_t ClampLevel(int32_t level) { return std::clamp<int32_t>(level, 1, DataManager::kMaxLevel); }

std::string EnemyNo(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "Enemy%03d", n);
  return buf;
}

}  // namespace

std::unique_ptr<DataManager> DataManager::dm;

DataManager& DataManager::GetInstance() {
  if (!dm) dm.reset(new DataManager());
  return *dm;
}

DataManager::DataManager() {
  BuildTable(ZSData, Content::ZSXI);
  BuildTable(SSData, Content::SSXI);
  BuildTable(FSData, Content::FSXI);
  BuildTable(FZData, Content::FZXI);
  BuildTable(SUSData, Content::SUSXI);
  BuildTable(TKData, Content::TKXI);
  for (int32_t level = 1; level <= kMaxLevel; ++level)
    LevelExpDir.insert_or_assign(level, int64_t{level} * level * ExpFactor(level));

  const std::pair<int32_t, const char*> maps[] = {
      {2, "SKILL002"},  {3, "SKILL004"},  {5, "SKILL007"},  {6, "SKILL009"},  {8, "SKILL011"},
      {9, "SKILL012"},  {11, "SKILL014"}, {12, "SKILL015"}, {14, "SKILL016"}, {15, "SKILL017"},
      {17, "SKILL018"}, {18, "SKILL019"}, {20, "SKILL020"}, {21, "SKILL021"}, {23, "SKILL022"},
      {24, "SKILL023"}, {26, "SKILL024"}, {27, "SKILL025"}, {29, "SKILL026"}, {30, "SKILL027"},
  };
  for (const auto& [map, skill] : maps) map2Dic.insert_or_assign(map, skill);

  // Enemy number ranges (first, last) and the skill they drop.
  const struct {
    int first, last;
    const char* skill;
  } drops[] = {
      {4, 6, "SKILL002"},     {7, 10, "SKILL004"},    {14, 16, "SKILL007"},   {17, 20, "SKILL009"},
      {24, 26, "SKILL011"},   {27, 30, "SKILL012"},   {34, 36, "SKILL014"},   {37, 40, "SKILL015"},
      {44, 46, "SKILL016"},   {47, 50, "SKILL017"},   {54, 56, "SKILL018"},   {57, 60, "SKILL019"},
      {64, 66, "SKILL020"},   {67, 70, "SKILL021"},   {74, 76, "SKILL022"},   {77, 80, "SKILL023"},
      {84, 86, "SKILL024"},   {87, 90, "SKILL025"},   {94, 96, "SKILL026"},   {97, 100, "SKILL027"},
      {104, 106, "SKILL028"}, {107, 110, "SKILL029"}, {114, 115, "SKILL030"}, {116, 117, "SKILL031"},
      {118, 119, "SKILL032"}, {120, 120, "SKILL033"},
  };
  for (const auto& d : drops)
    for (int n = d.first; n <= d.last; ++n) eneWDic.insert_or_assign(EnemyNo(n), d.skill);

  for (int n = 1; n <= 39; ++n) enemys.push_back(EnemyNo(n));
}

const OrderedMap<int32_t, RoleRow>* DataManager::TableOf(const std::string& heroNo) const {
  if (heroNo == "Player001") return &ZSData;
  if (heroNo == "Player002") return &SSData;
  if (heroNo == "Player003") return &FSData;
  if (heroNo == "Player004") return &FZData;
  if (heroNo == "Player005") return &SUSData;
  if (heroNo == "Player006") return &TKData;
  return nullptr;
}

void DataManager::GetRoleDataByLevel(MeRoleEntity& hero) {
  const int32_t level = ClampLevel(hero.mrLevel);
  if (const auto* table = hero.mrNO ? TableOf(*hero.mrNO) : nullptr) {
    const RoleRow& row = table->at(level);
    SetRoleData(row, hero);
    if (hero.mrLevel > 1 && showUpLevelWin)
      showUpLevelWin(hero.mrLevel, *hero.mrNO, table->at(ClampLevel(hero.mrLevel - 1)), row);
  }
  hero.mrExp = 0;
  hero.mrNextExp = LevelExpDir.at(level);
}

void DataManager::SetRoleData(const RoleRow& row, MeRoleEntity& hero) {
  RoleAttr& a = hero.mrLevelAttr;
  a.ak = row[0];
  a.mak = row[1];
  a.bk = row[2];
  a.mbk = row[3];
  a.hp = row[4];
  a.speed = row[5];
  a.restHp = row[6];
  a.bob = row[7];
  a.mbob = row[8];
  a.miss = row[9];
  a.hit = row[10];
  a.nobk = row[11];
  a.diffDamage = row[12];
  a.absorbHp = row[13];
  a.absorbMHp = row[14];
  a.nombk = row[15];
}

int64_t DataManager::AFM001(int32_t level) const {
  // The curve holds levels 1 to 120; a level above 120 is answered with level 119's value, not
  // 120's.
  if (level > kMaxLevel) return LevelExpDir.at(kMaxLevel - 1);
  return LevelExpDir.at(ClampLevel(level));
}

std::string DataManager::GetSkillStrByMapID(int32_t mapId) const {
  auto it = map2Dic.find(mapId);
  return it == map2Dic.end() ? std::string() : it->second;
}

std::string DataManager::GetSkillStrByEneNo(const std::string& enemyNo) const {
  auto it = eneWDic.find(enemyNo);
  return it == eneWDic.end() ? std::string() : it->second;
}

}  // namespace state
