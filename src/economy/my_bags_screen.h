// The bag screen's object tree, built into the main screen's bag panel.
//
//   MyBags                   fills the parent
//     BagTitle, BagView/content            the equipment bag (scrolls past 18 entries)
//     toolPanel: refBagImg, buyBtn        buyPanel: tog, buyTxt, buyOkBtn, buyCancelBtn
//     IBagTitle, ibagSlotTxt, refIBagImg, addSlotBtn
//     IBagView                             the warehouse page (30 places)
//     Pager: leftImg, pageContent (BagPage(Clone) x 5: numTxt, lockImg), rightImg
#pragma once

#include "engine/object.h"

namespace economy {

engine::Template MakeBagPageTemplate();
engine::GameObject* BuildMyBags(engine::GameObject* parent);

}  // namespace economy
