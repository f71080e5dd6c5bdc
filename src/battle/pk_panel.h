// The arena tab's builder.
//
// Under `pkPanel` (the main screen's "MainCanvas/Content/PkPanel", 720 x 1060, or a test's panel)
// it makes, in this order:
//   "PKMainPanel"    the arena panel: PKAttackManager; "pkNoTxt", "pkMsgTxt", "pcountTxt",
//                    "countTxt"; "rawBtn" (GetPKRaw), "infoBtn" (ShowPKInfo), "rankBtn" (shows
//                    PKRank); "BGPanel" with the background choices "PKBGImg1".."PKBGImg3"
//                    (PKBGImg; the first one's image is img1, the default background); the lobby
//                    "PKManager" with "matchBtn" (DoPKRun)
//   "PKRank"         hidden: the arena leaderboard (PKRank: "rankLev", "myRankTxt", "timeTxt", the
//                    rows under "RankView/rankPanel", "closeBtn")
//   "PKAttackPanel"  hidden: the arena fight panel (PKAttack); "ContrPanel" with "P1Txt", "P2Txt",
//                    "runTimeTxt", "TimeTxt"; "FightField" with "PlayPos1".."4", "EnemyPos1".."4",
//                    "pcenter", "ecenter"; "ppanel" with the cards "PlayPanel1".."4"
//   "PKSuccessPanel" hidden: the arena result (PKAttackSuccess: "succImg", the rows under
//                    "content", "sortAttackBtn", "sortHitBtn", "continueBtn")
// `attackPanel` and `successPanel` are the map battle's panels, which the arena refuses to run
// beside. The leaderboards' row templates go to the state service with AttachRankTemplates.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace battle {

void BuildPKPanel(engine::GameObject* pkPanel, engine::GameObject* attackPanel, engine::GameObject* successPanel);

// A leaderboard panel, hidden: the arena's "PKRank" or the ladder's "SkyRank" with its title,
// "rankLev", "myRankTxt", "timeTxt", the column header, the rows under "RankView/rankPanel" and
// "closeBtn", which hides it.
engine::GameObject* BuildLeaderBoard(engine::GameObject& parent, engine::Vec2 size, bool arena);

// A scroll list "name" of `size` at `pos`: a masked viewport whose content child "content" holds
// the rows of `rowSize` one above the other; returns the content.
engine::GameObject* BuildRowList(engine::GameObject& parent, const char* name, const char* content,
                                 engine::Vec2 size, engine::Vec2 pos, engine::Vec2 rowSize);

// The row template of a fighter's tallies (RestPanel): name, damage dealt, taken, healing, MVP.
engine::Template MakeRestRowTemplate();

}  // namespace battle
