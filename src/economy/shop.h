// Shop: the chest shop. Nine chest tiles of one chest level (three free chests with the main
// screen's timers, three for gold, three for gems), the level arrows, the paid and the advert
// refresh of the six paid chests, and the two advert offers. Chest: one chest tile.
#pragma once

#include <array>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "state/pub_chest.h"

namespace economy {

class Shop : public engine::Component {
 public:
  static inline Shop* pd = nullptr;

  engine::Template chestTemplate;
  engine::Ref<engine::GameObject> freePanel1, freePanel2, freePanel3;
  engine::Ref<engine::GameObject> goldPanel1, goldPanel2, goldPanel3;
  engine::Ref<engine::GameObject> gemPanel1, gemPanel2, gemPanel3;
  engine::Ref<engine::ui::Text> chestLevelTxt;
  // The chest level shown: a level band 1, 10, 20 ... 120.
  int actiLevel = 1;
  engine::Ref<engine::ui::Text> gcTxt, gmTxt;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void ShowGGCount();
  void SetLevelChest();
  void SetChest(int type, int point, engine::GameObject* holder);
  void InitFreeChest();
  void InitGlodChest();
  void InitGemChest();
  void CreateChests();
  void SetFreeChest1();
  void SetFreeChest2();
  void SetFreeChest3();
  void SetGlodChest1();
  void SetGlodChest2();
  void SetGlodChest3();
  void SetGemChest1();
  void SetGemChest2();
  void SetGemChest3();
  void ClearChests();
  void ClearChests1();

  void LeftLevel();
  void RightLevel();
  void OnGemRefresh();
  void OnGlodRefresh();
  void DoGemRefresh();
  void DoGlodRefresh();
  void ShowVideo();
  void DoGGRefresh();
  void OnClickGChest();
  void OnClickGem();
  void DoGGGlod();
  void DoGGGem();
  void ShowGChestVideo();

  // The holder of payment type 1 to 3 and shop position 1 to 3 (nullptr for any other).
  engine::GameObject* Holder(int type, int point) const;

 private:
  void Refresh();
  void ClearHolder(engine::GameObject* holder);
  bool shownOnce_ = false;
};

class Chest : public engine::Component {
 public:
  state::PubChest::ChestPtr chest;
  engine::Ref<engine::ui::Text> titleTxt;
  engine::Ref<engine::ui::Image> setImg;
  engine::Ref<engine::ui::Image> chestTypeImg;
  engine::Ref<engine::ui::Image> freeImg;
  engine::Ref<engine::ui::Text> freeTxt;
  engine::Ref<engine::GameObject> saleObj;
  engine::Ref<engine::ui::Image> chestSaleImg;
  engine::Ref<engine::ui::Text> chestSaleTxt;
  // The tile's own button: off while its free-chest request is on its way.
  engine::Ref<engine::ui::Button> button;

  void Start() override;
  // A free chest follows the main screen's timer of its shop position.
  void Update() override;
  void FreeChest();
  void SaleChest();
  void ShowSale();
  void ShowFreeTime(int freeType, float atotalTime);
  void OnClick();

  // This tile's free-chest request has been sent and has not ended.
  bool Waiting() const;

 private:
  void OpenPaidChest();
};

}  // namespace economy
