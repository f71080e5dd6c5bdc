// The two fighters of the map battle: the hero on its figure (with its card on the battle panel)
// and the enemy. Both are the fighter core under their policy sets.
#pragma once

#include "battle/fighter.h"

namespace battle {

class PlayerScript : public Fighter {
 public:
  PlayerScript();
  void Attack() override {}
};

class EnemyScript : public Fighter {
 public:
  EnemyScript();
  // Declared by every fighter; an enemy has none, and nothing calls it.
  void Attack() override;
};

}  // namespace battle
