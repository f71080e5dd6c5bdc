// The generator's balance knobs: every number the data set is shaped by that is not a rule of the
// game. Tune these (with a battle simulation) rather than the generated files.
#pragma once

#include <array>

namespace gamedata::knobs {

// ---- The reference hero the enemies are sized against ----------------------------------------
// A hero "playing as intended" at level L: its class table row, its attribute points spent, and
// basic equipment a little below its level worn at an average quality.
inline constexpr double kPointShareMain = 0.6;    // points into the class's main stat, the rest into 体格
inline constexpr double kRefQualityBonus = 0.08;  // average quality bonus on the main attributes
inline constexpr double kRefRollsPerStat = 12;    // basic rolls landing on one stat, x equipment level
// Its equipment is of the level this many below its own: half a band behind, on average (taken as
// a smooth level rather than the band, so enemies do not jump at every tenth level).
inline constexpr int kRefGearLag = 5;

// ---- Enemies ------------------------------------------------------------------------------------
struct EnemyShape {
  const char* name;           // the definition's own name (the map node's name is shown instead)
  double defShare;            // physical defence as a share of the reference physical attack
  double mdefShare;           // magic defence as a share of the reference magic attack
  double heroHitsToFall;      // reference hits the enemy survives
  double hitsToKillHero;      // its normal hits that kill the reference hero
  double skillHitsToKillHero; // its magic skill hits that would (magic attack); 0: a type that casts
                              // no magic, its mak only half the heroes' magic defence
  double speed;               // at level 1; grows by kEnemySpeedPerLevel
};
// Class types 1 to 3: the spawn draws one of the three uniformly; type 3 uses the magic skills.
inline constexpr std::array<EnemyShape, 3> kEnemyShapes = {{
    {"刀客", 0.02, 0.02, 0.25, 14, 0, 510},
    {"铁卫", 0.03, 0.02, 0.30, 18, 0, 500},
    {"妖道", 0.02, 0.03, 0.20, 16, 12, 520},
}};
inline constexpr double kEnemySpeedPerLevel = 0.1;
inline constexpr double kEnemyRagePerAction = 20;  // hpnAdd: a skill every fourth action or so
inline constexpr double kEnemyRageWhenHit = 5;     // hpnByDamage
inline constexpr double kEnemyCritBase = 20, kEnemyCritPerLevel = 0.5;    // per mille
inline constexpr double kEnemyHitBase = 60, kEnemyHitPerLevel = 0.8;      // both accuracies
inline constexpr double kEnemyMissBase = 0, kEnemyMissPerLevel = 0;     // physical evasion
inline constexpr double kEnemyMMissBase = 0, kEnemyMMissPerLevel = 0;   // magic evasion
inline constexpr double kGuardReductionPerLevel = 1.0;  // type 2 physical reduction, per mille per level
// The first definition: four copies per wave, two waves, at team level 20, scaled again by the
// chosen limit difficulty (x1.1, x1.25, x1.5).
inline constexpr int kLimitLevel = 20;
inline constexpr double kLimitStrength = 1.0;

// ---- Equipment ----------------------------------------------------------------------------------
// Catalogue main attributes at level 1, grown with the heroes' growth (hp, attacks, defences) or
// linearly with the equipment level (accuracy, evasion). "Main" is the attribute of the piece's
// role type (physical or magic), "off" the other one.
inline constexpr double kHeadHp = 70;
inline constexpr double kChestBk = 14, kPantsBk = 10;
inline constexpr double kShoulderMbk = 10, kShieldMbk = 14;
inline constexpr double kWeaponMain = 30, kWeaponOff = 6;
inline constexpr double kGlovesMainBase = 40, kGlovesMainPerLevel = 1.5;
inline constexpr double kGlovesOffBase = 10, kGlovesOffPerLevel = 0.5;
inline constexpr double kBootsMainBase = 15, kBootsMainPerLevel = 0.5;
inline constexpr double kBootsOffBase = 8, kBootsOffPerLevel = 0.25;
inline constexpr double kSetFactor = 1.2;       // ordinary set pieces over basic ones
inline constexpr double kEnhancedFactor = 1.5;  // the six enhanced sets at level 120
inline constexpr double kSaleBase = 100, kSalePerLevel = 60;
inline constexpr double kSaleSetFactor = 3, kSaleEnhancedFactor = 6;

// ---- Skills -------------------------------------------------------------------------------------
// Damage multiplier at level 1 and its gain per level, by range: one target, a whole side, a row.
inline constexpr double kSingleHit = 1.5, kSingleHitPerLevel = 0.25;
inline constexpr double kSideHit = 0.8, kSideHitPerLevel = 0.12;
inline constexpr double kRowHit = 1.1, kRowHitPerLevel = 0.18;
// Support: a heal of one ally, a heal of the whole side, the two buffs (share of magic attack).
inline constexpr double kHealOne = 1.2, kHealOnePerLevel = 0.2;
inline constexpr double kHealAll = 0.8, kHealAllPerLevel = 0.15;
inline constexpr double kBuff = 0.3, kBuffPerLevel = 0.05;
// Status strength seAttrXHit: damage per second as a share of the hit, or the share of a lowered stat.
inline constexpr double kDotShare = 0.15, kDotSharePerLevel = 0.03;
inline constexpr double kDebuffShare = 0.1, kDebuffSharePerLevel = 0.02;
inline constexpr double kControlShare = 0.05;
inline constexpr double kSlowShare = 0.3, kSlowSharePerLevel = 0.05;  // seAttrXVal of the back-row slows
// Status seconds by skill level 1 to 5.
inline constexpr std::array<int, 5> kStatusSeconds = {2, 2, 3, 3, 4};
inline constexpr std::array<int, 5> kControlSeconds = {1, 2, 2, 3, 3};
inline constexpr std::array<int, 5> kBuffSeconds = {6, 7, 8, 9, 10};
// Casts needed at each level before the next, and the rebirths the next level waits for.
inline constexpr std::array<int, 5> kSkillProficiency = {30, 80, 160, 300, 500};
inline constexpr std::array<int, 5> kSkillRebirths = {0, 0, 0, 1, 1};

// ---- Maps ---------------------------------------------------------------------------------------
// Enemies per wave by place: one new hero clears place 1, two places 2 and 3; places 4 and 7 are
// where the game asks for a third and a fourth hero.
inline constexpr int kPerWaveFirst = 1, kPerWaveUntil3 = 2, kPerWaveUntil6 = 3, kPerWaveRest = 4;

}  // namespace gamedata::knobs
