// Building the smithy into the smithy tab's panel.
//
// Object tree (canvas units; the tab panel is 720 x 1060):
//   ModifysPanel                       Modify
//     modifyPanel/p1 ... p6            the bench tabs (合成 重铸 精炼 强化 淬炼 开光); each has its
//                                      LockImg and its badge m1Img ... m6Img (count m1Num ...)
//     MergePanel                       Merge: equipPanel1, equipPanel2, equipName1/2, equipLevel1/2,
//                                      gemBtn + money, goldBtn + money1, explainBtn
//     RestPanel, UpLevelPanel,         Rest, UpLevel, Power, Rest2, Open: equipPanel1, equipName1,
//     PowerPanel, Rest2Panel,          equipLevel1, gemBtn + money, goldBtn + money1, explainBtn;
//     OpenPanel                        the re-roll benches also eaiPanel (the bars), refine upImg
//     toolPanel                        refBagBtn, buyBtn
//     buyPanel                         tog, buyTxt, buyOkBtn, buyCancelBtn
//     BagView/content                  the equipment bag, 18 tiles or more, scrolling
#pragma once

#include "engine/object.h"

namespace state {
class RedPointManager;
}  // namespace state

namespace economy {

// Builds the smithy under `modifyPanel` (MainCanvas/Content/ModifyPanel). Returns ModifysPanel.
engine::GameObject* BuildModifyScreen(engine::GameObject* modifyPanel);

// Binds the six tab badges of the smithy.
void BindModifyBadges(state::RedPointManager& dots, engine::GameObject* modifysPanel);

}  // namespace economy
