// The smithy's tabs, bag view, sorting and sell mode, and the tooltip actions of its tiles.
#include "economy/smithy.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "economy/smithy_bench.h"
#include "economy/smithy_merge.h"
#include "engine/tween.h"
#include "heroes/equipment_bag.h"
#include "heroes/slot_codes.h"
#include "state/content.h"
#include "state/pub_data.h"

namespace economy {
namespace {

using engine::GameObject;
using engine::Ref;
using state::ItemPtr;
using state::PubData;

constexpr engine::Color32 kTabDim{182, 182, 182, 255};
constexpr engine::Color32 kTabLit{255, 255, 255, 255};

// The put-in and take-out actions of the smithy's codes 4 to 15, in code order.
void InstallActions() {
  using heroes::SlotActions;
  using Action = SlotActions::Action;
  // Tab n puts in with code 2 + 2n and takes out with the next one: tab 3, UpLevel, uses 8 and 9.
  // Each action looks up its bench's pd when it runs, so the table can be installed before the
  // benches exist, and an action without its bench does nothing.
  const std::pair<int, Action> actions[] = {
      {4, [](GameObject* h, const ItemPtr& i) { if (Merge::pd) Merge::pd->OnMergeEquip(h, i); }},
      {5, [](GameObject* h, const ItemPtr& i) { if (Merge::pd) Merge::pd->OnUnMergeEquip(h, i); }},
      {6, [](GameObject* h, const ItemPtr& i) { if (Rest::pd) Rest::pd->OnRestEquip(h, i); }},
      {7, [](GameObject* h, const ItemPtr& i) { if (Rest::pd) Rest::pd->OnUnRestEquip(h, i); }},
      {8, [](GameObject* h, const ItemPtr& i) { if (UpLevel::pd) UpLevel::pd->OnUpLevelEquip(h, i); }},
      {9, [](GameObject* h, const ItemPtr& i) { if (UpLevel::pd) UpLevel::pd->OnUnUpLevelEquip(h, i); }},
      {10, [](GameObject* h, const ItemPtr& i) { if (Power::pd) Power::pd->OnPowerEquip(h, i); }},
      {11, [](GameObject* h, const ItemPtr& i) { if (Power::pd) Power::pd->OnUnPowerEquip(h, i); }},
      {12, [](GameObject* h, const ItemPtr& i) { if (Rest2::pd) Rest2::pd->OnRestEquip(h, i); }},
      {13, [](GameObject* h, const ItemPtr& i) { if (Rest2::pd) Rest2::pd->OnUnRestEquip(h, i); }},
      {14, [](GameObject* h, const ItemPtr& i) { if (Open::pd) Open::pd->OnOpenEquip(h, i); }},
      {15, [](GameObject* h, const ItemPtr& i) { if (Open::pd) Open::pd->OnUnOpenEquip(h, i); }},
  };
  for (const auto& [code, action] : actions) SlotActions::Set(code, action);
  // Only the even codes get a sale total, because those are the ones the bag is drawn with.
  for (int n = 1; n <= Modify::kTabs; ++n)
    SlotActions::SetSaleTotal(Modify::BagCode(n), [] {
      if (Modify::pd) Modify::pd->CalcCurrSelEquipedSale();
    });
}

void ClearActions() {
  // The range has to cover every code InstallActions sets, or an entry would outlive the smithy.
  for (int code = heroes::SlotCode::kFirstBench; code <= heroes::SlotCode::kLastBench; ++code) {
    heroes::SlotActions::Clear(code);
    heroes::SlotActions::ClearSaleTotal(code);
  }
}

void Tint(GameObject* tab, engine::Color32 c) {
  if (!tab) return;
  if (auto* image = tab->GetComponent<engine::ui::Image>()) image->color = engine::Color::From32(c);
}

}  // namespace

// The gates stand in tab order. A number outside 1 to 6 gives 0, which is no gate at all, so
// callers check the range themselves, as Select does.
std::int32_t Modify::GateLevel(int n) {
  using C = state::Content;
  static constexpr std::int32_t gates[kTabs] = {C::MODIFY_MERGE_LEVEL,   C::MODIFY_REST_LEVEL,
                                                C::MODIFY_UPLEVEL_LEVEL, C::MODIFY_POWER_LEVEL,
                                                C::MODIFY_REST2_LEVEL,   C::MODIFY_OPEN_LEVEL};
  return n >= 1 && n <= kTabs ? gates[n - 1] : 0;
}

int Modify::BagCode(int n) { return 2 + 2 * n; }

// Returns a reference so that OnEnable can assign through it. The number must be 1 to 6, as it is
// not checked here.
engine::Ref<GameObject>& Modify::Tab(int n) {
  std::array<Ref<GameObject>*, kTabs> tabs{&p1, &p2, &p3, &p4, &p5, &p6};
  return *tabs[static_cast<std::size_t>(n - 1)];
}

void Modify::Awake() {
  // An instance that fails to claim pd installs nothing. The pd tests in the other lifecycle
  // methods keep it from clearing the owner's actions or drawing over its bag.
  if (!ClaimSingleton(pd, this)) return;
  InstallActions();
}

void Modify::OnDestroy() {
  if (pd != this) return;
  pd = nullptr;
  ClearActions();
}

void Modify::OnEnable() {
  if (pd != this) return;
  // Read again on each showing, since the team may have gained levels while the panel was hidden.
  // Locks are only ever switched off here.
  maxLev = PubData::GetActiRoleMaxLevel().first;
  for (int n = 1; n <= kTabs; ++n) {
    Tab(n) = modifyPanel ? modifyPanel->FindChild("p" + std::to_string(n)) : nullptr;
    if (GateLevel(n) > maxLev || !Tab(n)) continue;
    if (GameObject* lock = Tab(n)->FindChild("LockImg")) lock->SetActive(false);
  }
  TintTabs();
  // With a top level of 0 no tab is selected: the tabs stay dim and the bag is not drawn.
  if (maxLev > 0) Select1();
}

void Modify::OnDisable() {
  if (pd != this) return;
  // Marks left behind would ride along into the next sale of another screen.
  if (sellMode_.active()) OnCancelBuy();
}

void Modify::TintTabs() {
  for (int n = 1; n <= kTabs; ++n) Tint(Tab(n).get(), kTabDim);
}

void Modify::Select(int n) {
  if (n < 1 || n > kTabs) return;
  // A refused tab changes nothing else: the old bench, bag code and highlight stay.
  if (maxLev < GateLevel(n)) {
    PubData::CreateMessage("等级需要达到 " + std::to_string(GateLevel(n)) + " 级", -1);
    return;
  }
  // Set before the bag is drawn, because the code decides what the tiles' tooltips do. A bag still
  // drawn with 4 would send items to Merge while another bench is open.
  currSelModel = BagCode(n);
  InitBag();
  TintTabs();
  Tint(Tab(n).get(), kTabLit);
  for (int i = 1; i <= kTabs; ++i)
    if (i != n && panels[i - 1]) panels[i - 1]->SetActive(false);
  GameObject* bench = panels[n - 1].get();
  if (!bench) return;
  // A bench that is already active gets no OnEnable from SetActive, so Shown is called directly to
  // bring it up to date.
  if (!bench->activeSelf()) {
    bench->SetActive(true);  // its OnEnable redraws it and clears the tab's dot
  } else if (auto* b = bench->GetComponent<SmithyBench>()) {
    b->Shown();
  }
}

void Modify::Refresh() { InitBag(); }

// Draws the bag with the selected tab's code. The benches also come here through RedrawBag after
// an item moves.
void Modify::InitBag() {
  heroes::DrawEquipmentBag(bagContent.get(), itemTemplate, emptyTemplate, currSelModel, kBagTiles);
}

void Modify::RefBag() {
  if (refBagImg) {
    GameObject* o = refBagImg->gameObject();
    engine::Tweens::Kill(o);
    const engine::Vec3 size = o->localScale;
    o->localScale = {1.3f, 1.3f, 1};
    engine::DOScale(o, size, 1.0f);
  }
  // Sorting changes only the order of the bag, so the tiles must be redrawn after it.
  heroes::SortEquipmentBag();
  InitBag();
}

void Modify::OnClickBuy() { sellMode_.Enter(SellView()); }

void Modify::OnSelAllEquips() {
  if (sellMode_.SelectAll(SellView())) InitBag();
}

void Modify::CalcCurrSelEquipedSale() { heroes::SellMode::ShowTotal(SellView()); }

void Modify::OnBuyOK() {
  // Sold or refused, sell mode ends; leaving it redraws the bag.
  heroes::ConfirmSale();
  OnCancelBuy();
}

void Modify::OnCancelBuy() {
  sellMode_.Leave(SellView());
  InitBag();
}

// Made afresh for each call from the current references, so the raw pointers are not kept between
// calls.
heroes::SellPanels Modify::SellView() const { return {toolPanel.get(), buyPanel.get(), tog.get(), buyTxt.get()}; }

}  // namespace economy
