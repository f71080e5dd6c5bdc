// The chest shop's object tree and the shop tab's three pages.
//
//   ShopPages                 fills the shop panel: chestTabBtn, blackTabBtn, luckTabBtn over the pages
//     Shop                    leftBtn, chestLevelTxt, rightBtn;
//                             freePanel1..3, goldPanel1..3, gemPanel1..3 (one Chest(Clone) each:
//                             titleTxt, chestTypeImg, setImg, freeImg/freeTxt,
//                             saleObj/chestSaleImg, chestSaleTxt);
//                             gemRefreshBtn, glodRefreshBtn, videoBtn; gChestBtn/gcTxt, gemBtn/gmTxt
//     BlackShop               (black_shop_screen.h)
//     RotaryTablePanel        (rotary_table_screen.h)
#pragma once

#include "engine/object.h"

namespace state {
class RedPointManager;
}

namespace economy {

engine::Template MakeChestTemplate();
// The chest shop page under `parent` (sized as the parent).
engine::GameObject* BuildShop(engine::GameObject* parent);

// The shop tab: a row of three page buttons over the chest shop (shown first), the black market and
// the lottery wheel. Only the page shown is active, so each screen wakes when its page first opens.
class ShopPages : public engine::Component {
 public:
  engine::Ref<engine::GameObject> pages[3];
  engine::Ref<engine::GameObject> buttons[3];
  void Show(int index);
};
engine::GameObject* BuildShopPages(engine::GameObject* shopPanel);
// The lottery's badge ("a draw waits", acti1Img/acti1Num) on the lottery page's button.
void BindShopBadges(state::RedPointManager& dots, engine::GameObject* shopPages);

}  // namespace economy
