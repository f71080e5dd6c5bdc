// MyBags: the bag screen. The equipment bag (18 places) beside one page of the warehouse (30 places)
// with a pager of page buttons; tooltips of its tiles store into the page shown or take out of it.
// Sorting, sell mode and the advert offer of more warehouse slots. BagPage: one page button.
#pragma once

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "heroes/sell_mode.h"
#include "state/records_item.h"

namespace economy {

class MyBags : public engine::Component {
 public:
  static inline MyBags* pd = nullptr;
  static constexpr int kBagPlaces = 18;
  static constexpr int kPagePlaces = 30;
  static constexpr int kPagerWindow = 5;

  engine::Ref<engine::GameObject> bagContent, ibagContent, pageContent;
  engine::Template itemTemplate, ibagItemTemplate, emptyTemplate, lockTemplate, pageTemplate;
  engine::Ref<engine::ui::Image> leftImg, rightImg, refBagImg, refIBagImg;
  engine::Ref<engine::GameObject> toolPanel, buyPanel;
  engine::Ref<engine::ui::Toggle> tog;
  engine::Ref<engine::ui::Text> buyTxt, ibagSlotTxt;
  // The first page of the pager window: 0 or 5.
  int pageIndex = 0;

  void Awake() override;
  // Draws the bag, then page 1 of the warehouse.
  void OnEnable() override;
  // Leaves sell mode and takes the tooltip actions out while the screen is not shown.
  void OnDisable() override;
  void OnDestroy() override;

  void Refresh();
  void InitBags();
  void InitIBags();
  void InitIBag();
  void InitPages();

  void PPage();
  void NPage();
  void RefBag();
  void RefIBag();

  void OnClickBuy();
  void OnCancelBuy();
  void OnSelAllEquips();
  void OnBuyOK();
  void CalcCurrSelEquipedSale();

  void OnClickAddIBagSlot();
  void DoClickAddIBagSlot();

  // The store and take-out buttons of the tooltips (codes 3 and 2); `host` is the tooltip's host.
  void OnInItem(engine::GameObject* host, const state::ItemPtr& item);
  void OnOutItem(engine::GameObject* host, const state::ItemPtr& item);

 private:
  heroes::SellPanels SellView() const;
  heroes::SellMode sellMode_;
};

class BagPage : public engine::Component {
 public:
  // 1 when the page has at least one unlocked slot.
  int flag = 0;
  int pageNum = 1;
  engine::Ref<engine::ui::Text> numTxt;
  engine::Ref<engine::GameObject> lockImg;
  engine::Ref<engine::ui::Image> myImg;

  void Start() override;
  void OnClick();
};

}  // namespace economy
