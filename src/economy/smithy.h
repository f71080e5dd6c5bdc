// The smithy tab: six bench tabs opened by team level, the equipment bag drawn with the selected
// tab's tile code, sorting, and the sell mode.
#pragma once

#include <array>
#include <cstdint>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "heroes/sell_mode.h"

namespace state {
class PubData;
}

namespace economy {

class Modify : public engine::Component {
 public:
  static constexpr int kTabs = 6;
  static constexpr int kBagTiles = 18;
  static inline Modify* pd = nullptr;

  // The tab row; its children "p1" to "p6" are looked up each time the panel is shown.
  engine::Ref<engine::GameObject> modifyPanel;
  engine::Ref<engine::GameObject> p1, p2, p3, p4, p5, p6;
  // The bench panels in tab order: Merge, Rest, UpLevel, Power, Rest2, Open.
  std::array<engine::Ref<engine::GameObject>, kTabs> panels;
  engine::Ref<engine::GameObject> bagContent;
  engine::Template itemTemplate;
  engine::Template emptyTemplate;
  engine::Ref<engine::ui::Image> refBagImg;
  engine::Ref<engine::GameObject> toolPanel;
  engine::Ref<engine::GameObject> buyPanel;
  engine::Ref<engine::ui::Toggle> tog;
  engine::Ref<engine::ui::Text> buyTxt;
  std::int32_t maxLev = 0;
  int currSelModel = 4;

  // The gate level and the bag tile code of tab n (1 to 6).
  static std::int32_t GateLevel(int n);
  static int BagCode(int n);

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

  void Select1() { Select(1); }
  void Select2() { Select(2); }
  void Select3() { Select(3); }
  void Select4() { Select(4); }
  void Select5() { Select(5); }
  void Select6() { Select(6); }
  void Select(int n);
  void RefBag();
  void OnClickBuy();
  void OnCancelBuy();
  void OnSelAllEquips();
  void OnBuyOK();
  void Refresh();
  void InitBag();
  void CalcCurrSelEquipedSale();

 private:
  engine::Ref<engine::GameObject>& Tab(int n);
  void TintTabs();
  heroes::SellPanels SellView() const;
  heroes::SellMode sellMode_;
};

}  // namespace economy
