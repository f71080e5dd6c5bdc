// The battle panel's builder.
//
// Under `parent` (the main screen's content area, 720 x 1060, or a test's canvas) it makes, in
// this order:
//   "AttackPanel"   hidden; fills the parent; MainAttack; its image shows PubData::attackBG
//     "TopBar"        "boTxt", "TimeTxt", "autoBtn" (label "autoAttackTxt"), "AttackMove" and
//                     "AttackWait" (each with "OnPanel" / "OffPanel"), "ExitBtn"
//     "Field"         the slots "PlayPos1".."PlayPos4" (pos), "EnemyPos1".."EnemyPos4" (eos) and
//                     the centres "PCenter" (pcenter), "ECenter" (ecenter)
//     "PPanel"        (ppanel) the hero cards "PlayPanel1".."PlayPanel4", hidden until a hero
//                     takes one
//     "AttackPanelWin" where the battle bonus pop-up goes
//   "SuccessPanel"  hidden, empty: the result panel of a finished battle
//   "AttackManager" AttackManager (attackPanel set; mapPanel and mainPanel are the scene's to set)
// When a state service exists its attackPanel and successPanel are set. The battle's status names
// are handed to the state service's skill texts.
#pragma once

#include "engine/object.h"

namespace battle {

engine::GameObject* BuildAttackPanel(engine::GameObject* parent);

}  // namespace battle
