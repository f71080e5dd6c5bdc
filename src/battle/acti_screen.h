// The activities' builder.
//
// Under `corePanel` (the main screen's "MainCanvas/Content/CorePanel", 720 x 1060, which it shares
// with recruiting) it makes:
//   "ActiPanel"   the hub's strip at the bottom (ActiPanel): "limitBtn", "skyBtn", "arenaBtn"; the
//                 arena entry opens `pkPanel` (the arena tab's panel)
//   "LimitPanel"  hidden, over the whole panel (Limit): "LimitLev" with the toggles "tog1".."tog3";
//                 the challenge buttons "AkLimit" (count "wcountTxt"), "MAKLimit", "BKLimit",
//                 "BossLimit" (count "countTxt"); "closeBtn"
//   "SkyPanel"    hidden, over the whole panel (SkyPanel): "levTxt", "elTxt", "expTxt", "gemTxt",
//                 "glodTxt", "powTxt", "resTxt", "runBtn", "rankBtn", "closeBtn", the five hidden
//                 background images "imgs/SkyBG1".."SkyBG5", and the ladder leaderboard "SkyRank"
// `attackPanel` is the battle panel the launchers show.
#pragma once

#include "engine/object.h"

namespace battle {

void BuildActiPanel(engine::GameObject* corePanel, engine::GameObject* pkPanel, engine::GameObject* attackPanel);

}  // namespace battle
