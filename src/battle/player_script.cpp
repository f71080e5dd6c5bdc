// The map battle's hero and enemy fighters.
#include "battle/player_script.h"

#include <stdexcept>

namespace battle {

PlayerScript::PlayerScript() : Fighter(HeroPolicy()) {}

EnemyScript::EnemyScript() : Fighter(EnemyPolicy()) {}

void EnemyScript::Attack() { throw std::logic_error("EnemyScript::Attack is not implemented"); }

}  // namespace battle
