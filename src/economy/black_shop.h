// BlackShop: the black market. Nine random catalogue pieces for gems, drawn when the page is first
// shown and again on the advert refresh, with a daily purchase limit. BlackItem: one offer tile.
#pragma once

#include <cstdint>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "state/records_item.h"

namespace economy {

class BlackShop : public engine::Component {
 public:
  static inline BlackShop* pd = nullptr;
  static constexpr int kOffers = 9;

  engine::Ref<engine::GameObject> bpanel;
  engine::Template offerTemplate;
  engine::Ref<engine::ui::Text> countTxt;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Buys `item` for `sale` gems; false (with a toast, nothing changed) when refused.
  bool OnClickBuy(const state::ItemPtr& item, std::int64_t sale);
  void Refresh();
  void DoRefresh();
  void ClearBlackItems();
  void CreateBlackItems();
  void CreateBlackItem(const state::ItemPtr& item);

  // The price in gems: equipment level x 1000 x quality.
  static std::int64_t Price(const state::Item& item);

 private:
  bool shownOnce_ = false;
};

class BlackItem : public engine::Component {
 public:
  state::ItemPtr item;
  engine::Ref<engine::GameObject> itemImg;
  engine::Template slotTemplate;
  engine::Ref<engine::ui::Text> saleTxt;
  engine::Ref<engine::ui::Button> buyBtn;
  engine::Ref<engine::ui::Text> buyTxt;

  void Start() override;
  void OnClickShowItem();
  void OnClickBuy();
};

}  // namespace economy
