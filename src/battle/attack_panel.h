// The battle panel's builder.
//
// Under `parent` (the main screen's content area, 720 x 1060, or a test's canvas) it makes, in
// this order:
//   "AttackPanel"   hidden; fills the parent; MainAttack; its image shows PubData::attackBG
//     "TopBar"        "boTxt", "TimeTxt", "autoBtn" (label "autoAttackTxt"), "AttackMove" and
//                     "AttackWait" (each with "OnPanel" / "OffPanel"), "ExitBtn"
//     "Field"         the slots "PlayPos1".."PlayPos4" (pos), "EnemyPos1".."EnemyPos4" (eos) and
//                     the centres "pcenter" and "ecenter"
//     "ppanel"        the hero cards "PlayPanel1".."PlayPanel4", hidden until a hero takes one
//     "AttackPanelWin" where the battle bonus pop-up "AttackAdded(Clone)" goes
//   "SuccessPanel"  hidden: the result panel of a finished battle (AttackSuccess, attack_success.h)
//   "AttackManager" AttackManager (attackPanel set; mapPanel and mainPanel are the scene's to set)
// The state service's attackPanel and successPanel are set now when it exists, else by the manager
// when it starts (a scene's service wakes after the scene is built). The battle's status names are
// handed to the state service's skill texts. The figure templates are RegisterBattleTemplates'
// (battle_templates.h).
#pragma once

#include "engine/object.h"

namespace battle {

engine::GameObject* BuildAttackPanel(engine::GameObject* parent);

}  // namespace battle
