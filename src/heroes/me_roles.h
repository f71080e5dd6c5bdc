// MeRoles: the hero screen, the panel of the hero tab. It shows the six roster places with their
// heads (dragged onto each other to reorder the roster), the selected hero's sheet, its nine worn
// items and the equipment bag, and runs equipping, one-key equipping, sell mode, bag sorting, the
// auto-sell switches and the rebirth. The sub-panels (attribute points, bonds, skills) open from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "heroes/sell_mode.h"
#include "state/records_item.h"
#include "state/records_role.h"

namespace heroes {

class OnDragRole;

class MeRoles : public engine::Component {
 public:
  // The scene singleton; a later copy destroys itself when it wakes.
  static inline MeRoles* pd = nullptr;
  static constexpr int kPlaces = 6;
  static constexpr int kBagTiles = 18;

  // Holds the places "Point1" to "Point6"; each has "BGImage" (highlight) and "Image" (the head).
  engine::Ref<engine::GameObject> rolePanel;
  // p[0] to p[5] are the places p1 to p6, looked up in rolePanel whenever the screen is shown.
  std::array<engine::Ref<engine::GameObject>, kPlaces> p;
  engine::Ref<engine::GameObject> currPlayer;
  state::RolePtr currMRE;
  int currMREIndex = 0;

  engine::Ref<engine::ui::Text> nameTxt, levTxt, rnameTxt, typeTxt, akTxt, makTxt, bkTxt, mbkTxt, hpTxt, psTxt, expTxt;
  engine::Ref<engine::ui::Image> roleImage;
  engine::Ref<engine::ui::Text> fetterTxt;
  engine::Ref<engine::ui::Image> fetterImg;
  engine::Ref<engine::GameObject> powPanel;
  // panel[0] to panel[8] are panel1 (head) to panel9 (pet).
  std::array<engine::Ref<engine::GameObject>, 9> panel;
  engine::Ref<engine::GameObject> bagContent;
  engine::Template itemTemplate;
  engine::Template petTemplate;
  engine::Template emptyTemplate;
  engine::Ref<engine::GameObject> toolPanel, buyPanel;
  engine::Ref<engine::ui::Toggle> tog;
  engine::Ref<engine::ui::Text> buyTxt;
  engine::Ref<engine::ui::Image> refBagImg, setBagImg;
  engine::Ref<engine::GameObject> setPanel;
  engine::Ref<engine::ui::Toggle> togg, togb, togy;
  engine::Ref<engine::GameObject> skillsPanel;
  engine::Ref<engine::ui::Button> roleAttrBtn, roleLiuBtn;
  // The sub-panels: attribute points and bonds (opened by the two buttons above), and the skill
  // learning panel (opened from skillsPanel).
  engine::Ref<engine::GameObject> attrsPanel, fetterPanel, learnPanel;
  // One badge holder per roster place on the attribute button; only the selected hero's shows.
  std::array<engine::Ref<engine::GameObject>, kPlaces> attrDots;

  void Awake() override;
  // Showing the screen.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- Handlers bound in the scene ----
  void SelPoint1() { SelPoint(1); }
  void SelPoint2() { SelPoint(2); }
  void SelPoint3() { SelPoint(3); }
  void SelPoint4() { SelPoint(4); }
  void SelPoint5() { SelPoint(5); }
  void SelPoint6() { SelPoint(6); }
  // Place n (1 to 6); nothing when fewer than n heroes exist.
  void SelPoint(int n);
  void OnAddPower();
  void RefBag();
  void SetEquipBag();
  void SetAutoGreen();
  void SetAutoBlue();
  void SetAutoYellow();
  void OneKeyActi();
  void OnClickBuy();
  void OnCancelBuy();
  void OnBuyOK();
  void OnSelAllEquips();
  void ShowRoleSkills();
  void ShowRoleAttrs();
  void ShowRoleFetter();
  void OnClickEquiped();
  void OnShowEffExplain();

  // ---- Called from the tooltips and the confirm window ----
  void OnActiEquip(engine::GameObject* parentPanel);
  void OnUnActiEquip(engine::GameObject* parentPanel, const state::ItemPtr& item);
  // The rebirth of the hero captured when its confirm window opened (confirm type code 15).
  void DoAddPower();
  void CalcCurrSelEquipedSale();
  // Bag view, worn items and sheet.
  void Refresh();
  // After two heroes swapped places: the selected hero stays selected at its new place.
  void FollowSelectedHero();

  // The rebirth's price for a hero with p rebirths.
  static std::int64_t RebirthGems(int p);
  static std::int64_t RebirthGold(int p);

 private:
  void FindPlaces();
  void ShowHeads();
  void InitBag();
  void DestroyEquips();
  void InitEquips();
  void InitRoleInfo();
  void ShowAttrDot();
  // Puts the bag item on the selected hero; false when it is not in the bag or has no slot.
  bool OnActiEquiping(const state::ItemPtr& item, engine::GameObject* panel);
  // Takes the worn item off into the bag; with a panel also recalculates, redraws, saves and hides it.
  bool UnEquip(engine::GameObject* panel, const state::ItemPtr& item);
  // The first refusal of a rebirth of `hero`, shown as a notice; false when there is none.
  bool RefuseRebirth(const state::MeRoleEntity& hero);
  heroes::SellPanels SellView() const;
  void SyncSwitches();

  state::RolePtr rebirthHero_;
  SellMode sellMode_;
};

// The left and right arrows of the hero sub-panels: moves `index` and `hero` `step` places along the
// roster and selects that hero on the hero screen too, so that what the screen acts on is the hero
// shown; false (nothing changed) when no hero stands there.
bool BrowseHero(int& index, state::RolePtr& hero, int step);

}  // namespace heroes
