// The arena's two policy sets of the fighter core and its status icon.
#include "battle/pk_player_script.h"

#include "battle/pk_attack.h"

namespace battle {
namespace {

// An arena figure is removed through the PKAttack instance while there is one; with none left, the
// engine destroys it directly, so the figure goes either way.
void ThroughArena(engine::GameObject* figure) {
  if (PKAttack::pd) PKAttack::pd->DestoryGameObj(figure);
  else engine::GameObject::Destroy(figure);
}

// What both arena sides share: every fighter is hero-like, in arena rules.
FighterPolicy ArenaBase() {
  FighterPolicy p;
  p.targetHitState = "phit";
  p.pk = 1;
  p.dashSeconds = 0.1f;
  p.attackKindFour = KindFourRule::OrdinaryHit;
  p.skillKindFour = KindFourRule::OrdinaryHit;
  p.criticalGrows = false;
  p.effectAlwaysInFront = true;
  p.logsArmourBreak = false;
  p.destroyFigure = &ThroughArena;
  return p;
}

FighterPolicy MakeOwn() {
  FighterPolicy p = ArenaBase();
  p.tallyPrefix = "p1";
  return p;
}

// The shared arena set comes first and is then overridden, so a rule changed in ArenaBase reaches
// both sides unless it is set again here.
FighterPolicy MakeOpponent() {
  FighterPolicy p = ArenaBase();
  p.side = FieldSide::Enemies;
  p.dashOffsetX = 0.5f;
  p.healthBarExtra = 0;
  p.hasCard = false;
  p.skillProficiency = false;
  p.skillMarker = false;
  p.tallyPrefix = "p2";
  return p;
}

}  // namespace

const FighterPolicy& PKOwnPolicy() {
  // Built on the first call and kept until the program ends; every fighter of this side is
  // constructed from this one object.
  static const FighterPolicy policy = MakeOwn();
  return policy;
}

const FighterPolicy& PKOpponentPolicy() {
  static const FighterPolicy policy = MakeOpponent();
  return policy;
}

PKPlayerScript1::PKPlayerScript1() : Fighter(PKOwnPolicy()) {}

PKPlayerScript2::PKPlayerScript2() : Fighter(PKOpponentPolicy()) {}

// Null when the icon has no owner or its fighter belongs to the other side, so callers must test
// the result.
PKPlayerScript1* PKStateImg::ps() const { return dynamic_cast<PKPlayerScript1*>(owner.get()); }

PKPlayerScript2* PKStateImg::es() const { return dynamic_cast<PKPlayerScript2*>(owner.get()); }

}  // namespace battle
