// The black market's object tree.
//
//   BlackShop        countTxt; bpanel (BlackItem(Clone) x 9: itemImg/Slot(Clone), saleTxt,
//                    buyBtn/buyTxt); refreshBtn
#pragma once

#include "engine/object.h"

namespace economy {

engine::Template MakeBlackItemTemplate();
engine::GameObject* BuildBlackShop(engine::GameObject* parent);

}  // namespace economy
