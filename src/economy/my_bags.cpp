// The bag screen's rules: drawing the bag, the warehouse page and the pager; store and take out;
// sorting; sell mode; more warehouse slots.
#include "economy/my_bags.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "economy/warehouse_moves.h"
#include "engine/tween.h"
#include "heroes/equipment_bag.h"
#include "heroes/slot_codes.h"
#include "state/pub_data.h"
#include "state/pub_reward.h"
#include "state/windows/conform.h"

namespace economy {
namespace {

using engine::GameObject;
using heroes::SlotCode;
using state::PubData;

// Runs the bag screen: it draws the equipment bag beside one warehouse page and redraws them after
// moves, sorting, selling and paging. Tile tooltips reach the live screen through handlers
// registered by slot code while it is shown, and page buttons reach it through pd. Two indexes are
// kept apart: PubData::pageIndex is the warehouse page shown, while the screen's own pageIndex is
// the first page in the pager window.
void Pulse(const engine::Ref<engine::ui::Image>& image, float from) {
  if (!image) return;
  GameObject* o = image->gameObject();
  // The running tween is stopped first, so a quick second tap restarts the pulse instead of
  // leaving two tweens on one scale.
  engine::Tweens::Kill(o);
  const engine::Vec3 size{1, 1, 1};
  o->localScale = {from, from, 1};
  engine::DOScale(o, size, 1.0f);
}

// The index counts from 0. Null means there is no such page; otherwise the pointer looks into IBag
// itself, so it must not be kept across changes to the page list.
const std::vector<state::ItemPtr>* Page(int index) {
  if (!PubData::IBag || index < 0 || static_cast<std::size_t>(index) >= PubData::IBag->size()) return nullptr;
  return &(*PubData::IBag)[static_cast<std::size_t>(index)];
}

void CloseTooltip(GameObject* host) {
  if (host) GameObject::Destroy(host);
}

// The end of a store or take-out: the refusal's notice, or both views redrawn, the tooltip closed and
// the game saved.
void AfterMove(MyBags& screen, MoveResult result, GameObject* host, const char* noRoom, const char* notThere) {
  switch (result) {
    case MoveResult::NoRoom:
      PubData::CreateMessage(noRoom, -1);
      return;
    case MoveResult::NotThere:
      PubData::CreateMessage(notThere, -1);
      return;
    case MoveResult::Moved:
      break;
  }
  // A move changes both bags, so both views are redrawn. The refusals have returned by now,
  // leaving the tooltip open and nothing saved.
  screen.InitBags();
  screen.InitIBags();
  CloseTooltip(host);
  PubData::SavePlayerData();
}

}  // namespace

void MyBags::Awake() {
  if (pd != nullptr && pd != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
}

void MyBags::OnEnable() {
  if (pd != this) return;
  heroes::SlotActions::Set(SlotCode::kBagScreen, [](GameObject* host, const state::ItemPtr& item) {
    if (MyBags::pd) MyBags::pd->OnInItem(host, item);
  });
  heroes::SlotActions::Set(SlotCode::kWarehouse, [](GameObject* host, const state::ItemPtr& item) {
    if (MyBags::pd) MyBags::pd->OnOutItem(host, item);
  });
  heroes::SlotActions::SetSaleTotal(SlotCode::kBagScreen, [] {
    if (MyBags::pd) MyBags::pd->CalcCurrSelEquipedSale();
  });
  state::PubReward::doClickAddIBagSlotHook = [] {
    if (MyBags::pd) MyBags::pd->DoClickAddIBagSlot();
  };
  InitBags();
  // Reset before InitIBags, which reads it both for the page drawn and for the highlighted button.
  PubData::pageIndex = 0;
  InitIBags();
}

void MyBags::OnDisable() {
  if (pd != this) return;
  // Sell mode belongs to the screen shown; marks left behind would be sold by another screen.
  if (sellMode_.active()) OnCancelBuy();
  // The handlers go with each hide and OnEnable sets them again. The warehouse-slot hook stays
  // until OnDestroy, so it can still be called while the screen is hidden.
  heroes::SlotActions::Clear(SlotCode::kBagScreen);
  heroes::SlotActions::Clear(SlotCode::kWarehouse);
  heroes::SlotActions::ClearSaleTotal(SlotCode::kBagScreen);
}

void MyBags::OnDestroy() {
  if (pd != this) return;
  state::PubReward::doClickAddIBagSlotHook = nullptr;
  pd = nullptr;
}

void MyBags::Refresh() {
  InitBags();
  InitIBags();
}

void MyBags::InitBags() {
  heroes::DrawEquipmentBag(bagContent.get(), itemTemplate, emptyTemplate, SlotCode::kBagScreen, kBagPlaces);
}

void MyBags::InitIBags() {
  InitIBag();
  InitPages();
  if (ibagSlotTxt) {
    // The pair holds slots first, but the label shows used first: 12 items in 40 slots read
    // "12/40".
    const auto [slots, used] = PubData::GetIBagCount();
    ibagSlotTxt->text = std::to_string(used) + "/" + std::to_string(slots);
  }
}

// Rebuilds the 30 places of the current page. A page's vector holds only its unlocked slots: with
// 12 entries, places 1 to 12 are drawn from them and 13 to 30 get lock tiles. A page that does not
// exist is all locks, and with no warehouse at all the view stays empty.
void MyBags::InitIBag() {
  GameObject* content = ibagContent.get();
  if (!content) return;
  PubData::ClearItem(content);
  if (!PubData::IBag || PubData::IBag->empty()) return;
  const std::vector<state::ItemPtr>* page = Page(PubData::pageIndex);
  for (int place = 1; place <= kPagePlaces; ++place) {
    if (!page || static_cast<int>(page->size()) < place) {
      PubData::CreateLockItem(lockTemplate, content);
      continue;
    }
    const state::ItemPtr& slot = (*page)[static_cast<std::size_t>(place - 1)];
    // An unlocked slot without an item is either null or an entry of itemType 2; both get the
    // empty tile.
    if (!slot || slot->itemType == 2)
      PubData::CreateEItem(emptyTemplate, content);
    else
      PubData::CreateItem(ibagItemTemplate, content, slot, SlotCode::kWarehouse);
  }
}

void MyBags::InitPages() {
  GameObject* content = pageContent.get();
  if (!content) return;
  PubData::ClearItem(content);
  // A window start of 0 gives buttons 1 to 5, a start of 5 gives 6 to 10. Buttons are made even
  // for pages that do not exist; these get flag 0 and show the lock.
  for (int i = pageIndex; i < pageIndex + kPagerWindow; ++i) {
    GameObject* button = GameObject::Instantiate(pageTemplate, content);
    button->localScale = {1, 1, 1};
    auto* page = button->GetComponent<BagPage>();
    if (!page) continue;
    page->pageNum = i + 1;
    const std::vector<state::ItemPtr>* slots = Page(i);
    page->flag = slots && !slots->empty() ? 1 : 0;
  }
}

void MyBags::PPage() {
  Pulse(leftImg, 1.3f);
  // There are just two windows, so going back works only from the second. The page shown stays the
  // same; only the buttons change.
  if (pageIndex != kPagerWindow) return;
  pageIndex = 0;
  InitIBags();
}

void MyBags::NPage() {
  Pulse(rightImg, 1.3f);
  if (pageIndex != 0) return;
  pageIndex = kPagerWindow;
  InitIBags();
}

void MyBags::RefBag() {
  Pulse(refBagImg, 1.3f);
  heroes::SortEquipmentBag();
  InitBags();
}

void MyBags::RefIBag() {
  Pulse(refIBagImg, 1.3f);
  // Passing this check means that IBag exists and the index is in range, which the two direct
  // accesses below depend on.
  if (!Page(PubData::pageIndex)) return;
  std::vector<state::ItemPtr> sorted = (*PubData::IBag)[static_cast<std::size_t>(PubData::pageIndex)];
  // Only this page is sorted. Its length stays the same, so its unlocked slots do too, and equal
  // items keep their order.
  std::stable_sort(sorted.begin(), sorted.end(), heroes::SortsBefore);
  (*PubData::IBag)[static_cast<std::size_t>(PubData::pageIndex)] = std::move(sorted);
  InitIBag();
  PubData::SavePlayerData();
}

void MyBags::OnClickBuy() { sellMode_.Enter(SellView()); }

void MyBags::OnSelAllEquips() {
  // The bag is redrawn only when SelectAll returns true.
  if (sellMode_.SelectAll(SellView())) InitBags();
}

void MyBags::CalcCurrSelEquipedSale() { heroes::SellMode::ShowTotal(SellView()); }

void MyBags::OnBuyOK() {
  // Sold or refused, sell mode ends; leaving it redraws the bag.
  heroes::ConfirmSale();
  OnCancelBuy();
}

void MyBags::OnCancelBuy() {
  sellMode_.Leave(SellView());
  InitBags();
}

// The order of the values must match the members of SellPanels, since they are filled in by
// position.
heroes::SellPanels MyBags::SellView() const { return {toolPanel.get(), buyPanel.get(), tog.get(), buyTxt.get()}; }

void MyBags::OnClickAddIBagSlot() {
  PubData::clickType = state::PubReward::Reason::WarehouseSlot;
  PubData::CreateConform("友情提醒", "您需要观看一次广告才可以扩充包裹 , 确定要观看广告吗?", 10);
}

void MyBags::DoClickAddIBagSlot() {
  if (PubData::OnAddIBagSlot()) InitIBags();
}

void MyBags::OnInItem(GameObject* host, const state::ItemPtr& item) {
  // The move is done while the arguments are evaluated, so the views redrawn in AfterMove already
  // show its outcome.
  AfterMove(*this, StoreInWarehouse(item), host, "仓库背包空间已满 , 无法存入", "存入物品异常,请检查");
}

void MyBags::OnOutItem(GameObject* host, const state::ItemPtr& item) {
  AfterMove(*this, TakeOutOfWarehouse(item), host, "背包空间已满 , 无法取出", "取出物品异常,请检查");
}

void BagPage::Start() {
  if (numTxt) numTxt->text = std::to_string(pageNum);
  if (lockImg) lockImg->SetActive(flag == 0);
  // pageNum counts from 1 and the index from 0, so button 3 is highlighted when the index is 2.
  if (myImg && pageNum - 1 == PubData::pageIndex) myImg->color = engine::Color{1, 0.85f, 0.4f, 1};
}

void BagPage::OnClick() {
  if (flag != 1) return;
  PubData::pageIndex = pageNum - 1;
  // This clears and rebuilds the pager, this button included, so it stays the last step. The new
  // buttons pick up the highlight in their Start.
  if (MyBags::pd) MyBags::pd->InitIBags();
}

}  // namespace economy
