// The lottery wheel's object tree.
//
//   RotaryTablePanel   drawTxt, acTxt; eff_TurnFrame, eff_SelectFrame (behind the wheel);
//                      rewardImgTran (cell0..cell7: RotaryCell with turnEff/seletEff children);
//                      rewardPanel (prize0..prize7: ItemIcon, Text); drawBtn (arrow) in the middle;
//                      jumpTgl; helpBtn (LuckDraw)
#pragma once

#include "engine/object.h"

namespace economy {

engine::GameObject* BuildRotaryTablePanel(engine::GameObject* parent);

}  // namespace economy
