// The battle field's object templates: the hero figures "Prefabs/Players/Player001" to
// "Player006", the arena's own-side and opponent-side figures "Prefabs/PKPlayers/PKPlayer001" and
// "Prefabs/PKEnemys/PKPlayer001" to "...006", an enemy figure "Prefabs/Enemys/<number>" for every
// enemy number a battle can draw, the skill effects "Prefabs/Skills/<skill number>" and the status
// icons "Prefabs/StateImg" and "Prefabs/PKStateImg", each figure and effect with the animator table
// of its template.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/object.h"

namespace battle {

// One animation of a template's table: its name, its length in seconds, whether it loops.
struct ClipRow {
  const char* state;
  float seconds;
  bool loop = false;
  bool terminal = false;
};

// The clip tables. Attack and cast clips are short: the action lock waits for them, and an action
// that outlasts the others' gauges frees the lock early (which lets two actions overlap).
std::shared_ptr<const engine::AnimatorController> HeroClips();
std::shared_ptr<const engine::AnimatorController> EnemyClips();
std::shared_ptr<const engine::AnimatorController> SkillEffectClips();

// The status icon templates of the map battle and of the arena (copies "StateImg(Clone)" and
// "PKStateImg(Clone)").
engine::Template MakeStateImgTemplate();
engine::Template MakePKStateImgTemplate();

// The enemy numbers that get a figure: every enemy of the display-name table, Enemy904, and the
// numbers of the loaded enemy definitions, each once.
std::vector<std::string> FigureEnemyNumbers();

// Registers every template of the battle field (again, replacing older registrations).
void RegisterBattleTemplates();

}  // namespace battle
