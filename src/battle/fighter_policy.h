// The policies of the fighter core: everything in which the hero, the enemy and the two arena
// sides differ. A side is one policy set; the core reads nothing else about who it is.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object.h"

namespace battle {

class Fighter;

// The field's length unit: the portrait screen is ten of them tall, so half a unit is about half a
// figure, which keeps a dashing fighter beside its target rather than on top of it.
inline constexpr float kFieldUnit = 128;
using FighterList = std::vector<engine::Ref<Fighter>>;

// Index in `foes` of the fighter that the one at battle position `point` attacks; -1 for none.
using TargetRule = int (*)(int point, const FighterList& foes);

// By battle position: odd positions take the first living foe, even ones the foe at position 2,
// else position 4 when four foes stand with position 1 dead and 4 alive, else the first living foe
// other than position 2.
int PositionTarget(int point, const FighterList& foes);

// How a result of kind 4 (instant kill) is applied.
enum class KindFourRule {
  Banner,       // as a critical hit, with the banner "秒" "杀"
  OrdinaryHit,  // as a plain hit of the returned amount, no banner
  Nothing,      // not applied at all
};

// Which side of the field the fighter stands on: its own side's centre takes its support effects,
// the other side's its damage effects.
enum class FieldSide { Heroes, Enemies };

struct FighterPolicy {
  FieldSide side = FieldSide::Heroes;
  TargetRule target = &PositionTarget;

  // Animator states of the figure, and the hit state it plays on the fighters it strikes.
  const char* attackState = "pattack";
  const char* castState = "pmattack";
  const char* deathState = "pdeat";
  const char* targetHitState = "ehit";

  // Damage rules' arena flag: with 1 a non-critical hit does half.
  std::int32_t pk = 0;
  // The dash (when the player's setting is on): where it stops from the target's x, in field units
  // (kFieldUnit canvas units each), and each way's time.
  float dashOffsetX = -0.5f;
  float dashSeconds = 0.05f;

  // Bars: the figure's health bar maximum is the health plus this.
  float healthBarExtra = 3;
  // The hero card on the battle panel, with its bars, texts, skill icons and status icons.
  bool hasCard = true;
  // The rank label and the bracketed rank in front of the name (enemies).
  bool rankLabel = false;
  bool rebirthBadges = true;
  bool fullRageBanner = true;

  KindFourRule attackKindFour = KindFourRule::Banner;
  KindFourRule skillKindFour = KindFourRule::Banner;
  // A critical number grows as it rises (else it rises like any other number).
  bool criticalGrows = true;
  // Health regained on an evaded hit.
  bool dodgeRecovery = true;

  // Casting: proficiency earned, the caster's bond values in the statuses it inflicts, the card's
  // current-skill marker, the effect's sprite order always in front (else in front only while the
  // battle is), the status icon of a whole-side hit placed before the slow of SKILL035 (else after
  // it), the back row of a team of two or fewer taken whole, the bond formula for every back-row
  // status, the armour-break log lines, and whether the effect is found again by name (else the
  // caster keeps its own).
  bool skillProficiency = true;
  bool statusUsesBonds = true;
  bool skillMarker = true;
  bool effectAlwaysInFront = false;
  bool statusBeforeSlow = false;
  bool backRowTakesSmallTeam = false;
  bool backRowFetterFormula = true;
  bool logsArmourBreak = true;
  bool findsEffectByName = true;

  // Put in front of the number and battle position in the fighter's tally key (the arena tells its
  // two sides apart by it, since both may field the same hero numbers).
  const char* tallyPrefix = "";

  // Removes the figure once its death animation has played: the battle screen that owns it.
  void (*destroyFigure)(engine::GameObject* figure) = nullptr;
};

// The map battle's two sides.
const FighterPolicy& HeroPolicy();
const FighterPolicy& EnemyPolicy();

}  // namespace battle
