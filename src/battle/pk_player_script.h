// The arena's fighters: PKPlayerScript1 on the player's side (with its card on the arena's HUD),
// PKPlayerScript2 on the opponent's side (a mirror without card), and the status icon PKStateImg
// of both. They are the fighter core under the arena's two policy sets; only the policies differ
// from the map battle's hero.
#pragma once

#include "battle/fighter.h"
#include "battle/state_img.h"

namespace battle {

// The player's side: damage with the arena flag, a dash of 0.1 s each way, an instant kill applied
// as an ordinary hit without banner (normal attacks and skills alike), the critical number rising
// like any other, skill effects always in front, tally keys starting with "p1".
const FighterPolicy& PKOwnPolicy();
// The opponent's side: the same, mirrored (dash to the right of the target, effects at the
// player side's centre), without card, proficiency or current-skill marker, its field health bar
// at the health itself, tally keys starting with "p2".
const FighterPolicy& PKOpponentPolicy();

class PKPlayerScript1 : public Fighter {
 public:
  PKPlayerScript1();
  void Attack() override {}
};

class PKPlayerScript2 : public Fighter {
 public:
  PKPlayerScript2();
  void Attack() override {}
};

// The arena's status icon: the map battle's icon; exactly one of ps and es is its fighter.
class PKStateImg : public StateImg {
 public:
  PKPlayerScript1* ps() const;
  PKPlayerScript2* es() const;
};

}  // namespace battle
