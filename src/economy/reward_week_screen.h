// The sign-in panel's object tree, built into a panel of the main screen.
//
//   RewardWeekLoop             fills the parent: TitleTxt, content (the six day slots), Day7
//     content                  RewardWeek(Clone) x 6: BG, dayTxt, iconImg, countTxt, selImg, getImg
//     Day7                     dayTxt "DAY7", day7Img, day7Txt, selImg, getImg; a tap claims day 7
#pragma once

#include "engine/object.h"

namespace economy {

// The template of one day slot (a tap on it claims).
engine::Template MakeRewardWeekTemplate();
// Builds the panel under `parent` and returns its object.
engine::GameObject* BuildRewardWeekLoop(engine::GameObject* parent);

}  // namespace economy
