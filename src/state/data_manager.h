// DataManager: the computed tables: class base values by level, the experience curve, and the two
// skill-drop tables (map to skill shown, enemy to skill dropped).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/records_ordered_map.h"

namespace state {

struct MeRoleEntity;

// One class-table row, in the order ak, mak, bk, mbk, hp, speed, restHp, bob, mbob, miss, hit, nobk,
// diffDamage, absorbHp, absorbMHp, nombk.
using RoleRow = std::array<float, 16>;

class DataManager {
 public:
  static constexpr int32_t kMaxLevel = 120;

  // Builds the tables on first use; they never change afterwards.
  static DataManager& GetInstance();

  // Fills the hero's level layer from its class table at its level, shows the level-up window for
  // levels above 1, then sets mrExp to 0 and mrNextExp from the curve. A hero number outside
  // "Player001" to "Player006" only has its experience reset.
  void GetRoleDataByLevel(MeRoleEntity& hero);
  void SetRoleData(const RoleRow& row, MeRoleEntity& hero);
  // Experience needed at a level; above 120 the value of level 119.
  int64_t AFM001(int32_t level) const;
  std::string GetSkillStrByMapID(int32_t mapId) const;
  std::string GetSkillStrByEneNo(const std::string& enemyNo) const;

  // The class table of a hero number, nullptr for any other number.
  const OrderedMap<int32_t, RoleRow>* TableOf(const std::string& heroNo) const;

  // Opens the level-up window: new level, hero number, previous row, new row. The state service
  // installs its window factory here when it wakes; until then no window is shown.
  std::function<void(int32_t, const std::string&, const RoleRow&, const RoleRow&)> showUpLevelWin;

  OrderedMap<int32_t, RoleRow> ZSData;   // warrior, "Player001"
  OrderedMap<int32_t, RoleRow> SSData;   // archer, "Player002"
  OrderedMap<int32_t, RoleRow> FSData;   // mage, "Player003"
  OrderedMap<int32_t, RoleRow> FZData;   // support, "Player004"
  OrderedMap<int32_t, RoleRow> SUSData;  // warlock, "Player005"
  OrderedMap<int32_t, RoleRow> TKData;   // tank, "Player006"
  OrderedMap<int32_t, int64_t> LevelExpDir;
  OrderedMap<int32_t, std::string> map2Dic;
  OrderedMap<std::string, std::string> eneWDic;
  static inline std::vector<std::string> enemys;

 private:
  DataManager();
  static std::unique_ptr<DataManager> dm;
};

}  // namespace state
