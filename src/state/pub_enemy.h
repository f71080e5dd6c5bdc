// The state service's rules for enemies and the battle set-up: enemy definitions per battle mode,
// their skills and names, opening and restarting the battle panel, the fight tallies and the skill
// proficiency a cast earns; PubData inherits them, so they are called as PubData::Name.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/records_combat.h"
#include "state/records_role.h"
#include "state/records_skill.h"

namespace state {

// The notice shown when a hero of the battle team lacks the stamina to fight again.
inline constexpr const char* kStaminaNoticeTitle = "友情提醒";
inline constexpr const char* kStaminaNoticeText =
    "出战角色体力不足!<color=yellow>体力说明: 每次战斗消耗10点体力 , 每天观看20次广告后 , 不再消耗体力;</color> "
    "每次升级获得体力, 每两分钟恢复1点体力.\r\n";

// Where the stored default definition lies in the resources folder.
inline constexpr const char* kDefaultEnemyAsset = "Prefabs/EnemyData/Enemy001";

struct PubEnemy {
  // Rank kind of a drawn enemy: 0 ordinary, 1 elite (also every limit and ladder enemy), 2 boss.
  using RankedEnemy = std::pair<std::int32_t, EnemyData>;

  // ---- Enemy definitions ----
  // A map enemy of that class type and level (limit and ladder enemies in the other modes).
  static RankedEnemy GetEnemyData(const std::string& enemyNo, std::int32_t classType, std::int32_t level);
  // The elite or boss roll: with a chance of g + 1 in 100 the definition is strengthened (x1.3 for
  // rank 1, x1.7 for rank 2) and the rank kind is `rank`, else 0.
  static RankedEnemy GetEemyData(std::int32_t g, EnemyData definition, std::int32_t rank);
  // hp, ak, mak, bk and mbk times the factor.
  static EnemyData& SetEnemyData(EnemyData& definition, float factor);
  // The difficulty tier's growth by the level-120 definition of the same class type.
  static void EnemyDataPower(EnemyData* definition);
  // A copy of the last level-120 list entry of that class type and level; none when there is none.
  static std::optional<EnemyData> GetEnemyData(std::int32_t level, std::int32_t classType);
  // A limit-challenge or ladder enemy (rank kind 1).
  static RankedEnemy GetEnemyData(const std::string& enemyNo);
  // The hero mirror of the limit enemies: level and values of the strongest of the first four
  // heroes, when the roster holds more than three.
  static EnemyData& GetActiRoleMaxLevel(EnemyData& definition);
  // The ladder floor's enemy.
  static EnemyData GetSkyEnemyData();
  // A catalogue skill for an enemy of that level; `list` 1 draws from the magic list, else from the
  // physical one. An empty candidate set gives an empty skill (no seNO).
  static SkillEntity GetEnemySkillLevel(std::int32_t level, std::int32_t list);
  // The battle-team hero of the highest level, the first of equals.
  static RolePtr GetCurrAttackMaxLevel();
  // The display name of every enemy number, filled only while the table is empty.
  static void InitEnemyNames();
  // The enemy numbers of the display-name table, in its order.
  static std::vector<std::string> NamedEnemies();
  // The display name of an enemy number: its entry, or the number itself when the table has none.
  static std::string EnemyName(const std::string& enemyNo);

  // ---- Battle panel ----
  // Shows the battle panel in front (sprite order 1).
  static void OpenAttackPanel();
  // Whether today's allowance lets this battle mode start again.
  static bool HasAttackCount();
  // The result panel's automatic continue: the same battle again, in front or behind the tab.
  static void AutoAttack();

  // ---- Tallies ----
  // Adds value to the tally of `key`: kind 1 damage dealt, 2 damage taken, 3 health restored.
  static void RestAttackVal(std::int32_t kind, const std::string& key, float value);

  // ---- Skill proficiency earned in battle ----
  // `count` more uses of the hero's learnt skill; a full proficiency raises the skill one level
  // when the hero's rebirth count allows it.
  static void SetSkillCount(const std::string& heroNo, const std::string& skillNo, std::int32_t count);
  // se1 takes the catalogue values of se2 (everything but the learner and the rebirth gate).
  static void SkillEntityConvert(SkillEntity& se1, const SkillEntity& se2);

  // ---- Seams to the layers above (not installed: nothing is shown) ----
  // The battle bonus roll that shows its pop-up (rolled when a battle starts).
  static inline std::function<void()> createAttackAddedHook;
  // The skill level-up window of a skill that rose by use.
  static inline std::function<void(const SkillEntity&)> createSkillUpHook;
};

}  // namespace state
