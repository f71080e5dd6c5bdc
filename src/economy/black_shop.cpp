// The black market's rules: drawing the offers, the purchase with its order of refusals, the refresh.
#include "economy/black_shop.h"

#include <string>

#include "engine/log.h"
#include "heroes/slot_codes.h"
#include "state/content.h"
#include "state/pub_data.h"
#include "state/pub_reward.h"
#include "state/utils.h"

namespace economy {
namespace {

using engine::GameObject;
using state::PubData;

}  // namespace

// Runs the black market page: it draws random offers from the catalogue into tiles, sells them for
// gems and redraws them on request. One live shop holds pd, through which the tiles and the
// refresh hook reach it; a second one destroys itself. OnEnable draws the first offers, a tile
// prices its item in Start, and a tap goes from the tile to the shop, which checks and takes the
// payment.
void BlackShop::Awake() {
  if (pd != nullptr && pd != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
  state::PubReward::blackShopDoRefreshHook = [] {
    if (BlackShop::pd) BlackShop::pd->DoRefresh();
  };
}

void BlackShop::OnDestroy() {
  // A duplicate destroyed by Awake must leave the live shop's hook and pd alone.
  if (pd != this) return;
  state::PubReward::blackShopDoRefreshHook = nullptr;
  pd = nullptr;
}

void BlackShop::OnEnable() {
  if (pd != this) return;
  if (const state::PlayerEntity* player = PubData::playerEntity.get()) {
    const auto& c = player->count;
    if (countTxt)
      countTxt->text = "购买次数:" + std::to_string(c.bshopCount - c.bshopDoneCount) + " / " + std::to_string(c.bshopCount);
  }
  // Later shows only update the counter, so reopening the page does not reroll the offers.
  if (shownOnce_) return;
  shownOnce_ = true;
  ClearBlackItems();
  CreateBlackItems();
}

// The cast comes first so that the whole product is 64-bit. With SALE_BSHOP at 1000, equipment
// level 30 and itemLevel 4 give 120000.
std::int64_t BlackShop::Price(const state::Item& item) {
  return static_cast<std::int64_t>(item.itemEquipLevel) * state::Content::SALE_BSHOP * item.itemLevel;
}

bool BlackShop::OnClickBuy(const state::ItemPtr& item, std::int64_t sale) {
  state::PlayerEntity* player = PubData::playerEntity.get();
  if (!player || !item) return false;
  // The refusals all come before the first change, so a false return costs neither gems nor one of
  // the day's purchases.
  if (player->count.bshopDoneCount >= player->count.bshopCount) {
    PubData::CreateMessage("今日购买次数已用完 , 请明日再来!", -1);
    return false;
  }
  if (PubData::CheckBagIsFull()) {
    PubData::CreateMessage("背包已满 , 无法购买!", -1);
    return false;
  }
  if (player->gem < sale) {
    PubData::CreateMessage("钻石不足 , 无法购买", -1);
    return false;
  }
  player->count.bshopDoneCount += 1;
  PubData::GemSub(sale);
  if (PubData::EBag) PubData::EBag->bagContent.insert_or_assign(PubData::GetItemKey(*item), item);
  PubData::CreateGetItemWin(item);
  PubData::AutoSale();
  PubData::SavePlayerData();
  return true;
}

// Changes no offers itself: it notes the reason and asks the player. DoRefresh runs when the hook
// set in Awake is called.
void BlackShop::Refresh() {
  PubData::clickType = state::PubReward::Reason::BlackMarket;
  PubData::CreateConform("友情提醒", "您需要观看一次广告才可以刷新 , 确定要观看广告吗?", 12);
}

void BlackShop::DoRefresh() {
  ClearBlackItems();
  CreateBlackItems();
}

void BlackShop::ClearBlackItems() { PubData::ClearItem(bpanel.get()); }

void BlackShop::CreateBlackItems() {
  if (!PubData::itemList || PubData::itemList->empty()) {
    engine::Log::Error("BlackShop: the catalogue is not loaded; no offers are drawn");
    return;
  }
  const auto& list = *PubData::itemList;
  for (int i = 0; i < kOffers; ++i) {
    const std::int32_t at = state::Utils::GetRandom(0, static_cast<std::int32_t>(list.size()));
    const state::ItemPtr& entry = list[static_cast<std::size_t>(at)];
    // A skipped draw is not repeated, so fewer than kOffers tiles can appear. The draws are
    // independent, so an entry can also come up twice.
    if (!entry || !entry->itemID) continue;
    if (state::ItemPtr item = PubData::GetItemByID(*entry->itemID, true)) CreateBlackItem(item);
  }
}

void BlackShop::CreateBlackItem(const state::ItemPtr& item) {
  GameObject* holder = bpanel.get();
  if (!holder || !offerTemplate) return;
  GameObject* tile = GameObject::Instantiate(offerTemplate, holder);
  tile->localPosition = {};
  tile->localScale = {1, 1, 1};
  // BlackItem::Start reads the item for the price and the picture, so it has to be set before
  // Start runs.
  if (auto* offer = tile->GetComponent<BlackItem>()) offer->item = item;
}

void BlackItem::Start() {
  if (!item) return;
  if (saleTxt) saleTxt->text = std::to_string(BlackShop::Price(*item));
  OnClickShowItem();
}

void BlackItem::OnClickShowItem() {
  GameObject* place = itemImg.get();
  if (!place || !slotTemplate) return;
  PubData::CreateItem(slotTemplate, place, item, heroes::SlotCode::kBlackMarket);
}

void BlackItem::OnClickBuy() {
  if (!item || !BlackShop::pd) return;
  // A refusal leaves the button usable; a sale disables it, so one tile sells once.
  if (!BlackShop::pd->OnClickBuy(item, BlackShop::Price(*item))) return;
  if (buyBtn) buyBtn->interactable = false;
  if (buyTxt) buyTxt->text = "已售";
}

}  // namespace economy
