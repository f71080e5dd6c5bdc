// The map battle's two policy sets of the fighter core.
#include "battle/fighter_policy.h"

#include "battle/main_attack.h"

namespace battle {
namespace {

// Goes through the battle screen while there is one and destroys the figure directly otherwise.
void ThroughBattleScreen(engine::GameObject* figure) {
  if (MainAttack::pd) MainAttack::pd->DestoryGameObj(figure);
  else engine::GameObject::Destroy(figure);
}

// The defaults in FighterPolicy are the hero's values, so changing a default there changes the
// hero.
FighterPolicy MakeHeroPolicy() {
  FighterPolicy p;
  p.destroyFigure = &ThroughBattleScreen;
  return p;
}

FighterPolicy MakeEnemyPolicy() {
  FighterPolicy p;
  p.side = FieldSide::Enemies;
  p.attackState = "eattack";
  p.castState = "emattack";
  p.deathState = "edeat";
  p.targetHitState = "phit";
  // The mirror of the hero's -0.5: the enemy stops 64 canvas units on the other side of its
  // target.
  p.dashOffsetX = 0.5f;
  p.healthBarExtra = 0;
  p.hasCard = false;
  p.rankLabel = true;
  p.rebirthBadges = false;
  p.fullRageBanner = false;
  p.attackKindFour = KindFourRule::OrdinaryHit;
  // Unlike the normal attack's instant kill, which still lands as a plain hit.
  p.skillKindFour = KindFourRule::Nothing;
  p.dodgeRecovery = false;
  p.skillProficiency = false;
  p.statusUsesBonds = false;
  p.skillMarker = false;
  p.statusBeforeSlow = true;
  p.backRowTakesSmallTeam = true;
  p.backRowFetterFormula = false;
  p.findsEffectByName = false;
  p.destroyFigure = &ThroughBattleScreen;
  return p;
}

}  // namespace

// Built at the first call and kept until the program ends, as each Fighter stores only a pointer
// to its policy.
const FighterPolicy& HeroPolicy() {
  static const FighterPolicy policy = MakeHeroPolicy();
  return policy;
}

const FighterPolicy& EnemyPolicy() {
  static const FighterPolicy policy = MakeEnemyPolicy();
  return policy;
}

}  // namespace battle
