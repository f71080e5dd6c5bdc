// The chest shop's rules: stocking the nine places of the level shown, the level arrows, the
// refreshes, the advert offers, and the chest tiles (free timer, purchase, the free-chest call).
#include "economy/shop.h"

#include <string>

#include "engine/log.h"
#include "server/calls.h"
#include "server/net_work_utils.h"
#include "shell/main_panel.h"
#include "state/pub_data.h"
#include "state/pub_forms.h"
#include "state/pub_reward.h"
#include "state/utils.h"
#include "state/windows/conform.h"

namespace economy {
namespace {

using engine::GameObject;
using state::PubData;

// These values are stored as the chest's type, and Holder also uses them, less 1, as the row of
// its table, so they must stay 1 to 3.
constexpr int kFree = 1;
constexpr int kGold = 2;
constexpr int kGem = 3;

state::PlayerEntity* Player() { return PubData::playerEntity.get(); }

// The highest chest level the player may look at: the shop opens on it and the right arrow stops
// at it.
int Band() { return PubData::GetActiRoleMaxLevel().second; }

}  // namespace

void Shop::Awake() {
  // A second shop removes its whole object and returns before it registers anything, so the
  // handlers stay with the first.
  if (pd != nullptr && pd != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
  // The handlers look up Shop::pd when they are called instead of keeping this pointer. A
  // confirmation that comes after the shop is gone then does nothing.
  state::ConformActions::Set(state::ConformType::GemRefresh, [] {
    if (Shop::pd) Shop::pd->DoGemRefresh();
  });
  state::ConformActions::Set(state::ConformType::GlodRefresh, [] {
    if (Shop::pd) Shop::pd->DoGlodRefresh();
  });
  state::PubReward::doGGGlodHook = [] {
    if (Shop::pd) Shop::pd->DoGGGlod();
  };
  state::PubReward::doGGGemHook = [] {
    if (Shop::pd) Shop::pd->DoGGGem();
  };
  state::PubReward::doGGRefreshHook = [] {
    if (Shop::pd) Shop::pd->DoGGRefresh();
  };
  // Lets the server client restock one free place without knowing the shop; a point other than 1
  // to 3 is ignored.
  server::NetWorkUtils::setFreeChestHook = [](int point) {
    if (!Shop::pd) return;
    switch (point) {
      case 1: Shop::pd->SetFreeChest1(); break;
      case 2: Shop::pd->SetFreeChest2(); break;
      case 3: Shop::pd->SetFreeChest3(); break;
      default: break;
    }
  };
}

void Shop::OnDestroy() {
  // Only the registered shop takes the handlers away. A removed copy also gets here and must leave
  // them in place.
  if (pd != this) return;
  state::ConformActions::Clear(state::ConformType::GemRefresh);
  state::ConformActions::Clear(state::ConformType::GlodRefresh);
  state::PubReward::doGGGlodHook = nullptr;
  state::PubReward::doGGGemHook = nullptr;
  state::PubReward::doGGRefreshHook = nullptr;
  server::NetWorkUtils::setFreeChestHook = nullptr;
  pd = nullptr;
}

// The advert counts are renewed at each showing, but the places are stocked only the first time.
// The level the player had chosen and its tiles are still there when the shop is opened again.
void Shop::OnEnable() {
  if (pd != this) return;
  ShowGGCount();
  if (shownOnce_) return;
  shownOnce_ = true;
  actiLevel = Band();
  SetLevelChest();
  InitFreeChest();
  InitGlodChest();
  InitGemChest();
}

// Shows what is left today, the allowance less the number done: 5 allowed and 2 done reads "X3".
void Shop::ShowGGCount() {
  const state::PlayerEntity* player = Player();
  if (!player) return;
  const auto& c = player->count;
  if (gcTxt) gcTxt->text = "X" + std::to_string(c.ggChestCount - c.ggChestDoneCount);
  if (gmTxt) gmTxt->text = "X" + std::to_string(c.lookCount - c.lookDoneCount);
}

void Shop::SetLevelChest() {
  if (chestLevelTxt) chestLevelTxt->text = std::to_string(actiLevel) + "级宝箱";
}

// Type and point count from 1, and both are checked before they index the table; a value out of
// range gives null, which SetChest and ClearHolder accept.
GameObject* Shop::Holder(int type, int point) const {
  const engine::Ref<GameObject>* holders[3][3] = {{&freePanel1, &freePanel2, &freePanel3},
                                                  {&goldPanel1, &goldPanel2, &goldPanel3},
                                                  {&gemPanel1, &gemPanel2, &gemPanel3}};
  if (type < 1 || type > 3 || point < 1 || point > 3) return nullptr;
  return holders[type - 1][point - 1]->get();
}

// Fills one place at the level shown. A chest already stored for the place is used again, so
// leafing through the levels does not roll new offers; only an empty place gets a random one,
// which is stored and then read back.
void Shop::SetChest(int type, int point, GameObject* holder) {
  state::PubChest::ChestPtr ce = PubData::GetChestByDic(actiLevel, type, point);
  if (!ce) {
    PubData::AddChest2Dic(actiLevel, type, point, PubData::GetRandomEquip(type, point, actiLevel));
    ce = PubData::GetChestByDic(actiLevel, type, point);
  }
  // The chest is stored even when there is no holder or template to show it.
  if (!ce || !holder || !chestTemplate) return;
  // A holder keeps one tile: a free chest's answer may arrive after its tile was already replaced.
  ClearHolder(holder);
  GameObject* tile = GameObject::Instantiate(chestTemplate, holder);
  tile->localPosition = {};
  tile->localScale = {1, 1, 1};
  // The tile shares the stored chest and does not copy it. The pointer must be set before the
  // tile's Start, which picks the look from it.
  if (auto* c = tile->GetComponent<Chest>()) c->chest = ce;
}

// Destroyed tiles stay among the children until they are really removed, so those already marked
// are passed over.
void Shop::ClearHolder(GameObject* holder) {
  if (!holder) return;
  for (GameObject* child : holder->children())
    if (!child->destroyPending()) GameObject::Destroy(child);
}

void Shop::InitFreeChest() {
  for (int p = 1; p <= 3; ++p) SetChest(kFree, p, Holder(kFree, p));
}
void Shop::InitGlodChest() {
  for (int p = 1; p <= 3; ++p) SetChest(kGold, p, Holder(kGold, p));
}
void Shop::InitGemChest() {
  for (int p = 1; p <= 3; ++p) SetChest(kGem, p, Holder(kGem, p));
}
// Covers the two paid rows only; the free row has its own call.
void Shop::CreateChests() {
  InitGlodChest();
  InitGemChest();
}

void Shop::SetFreeChest1() { SetChest(kFree, 1, freePanel1.get()); }
void Shop::SetFreeChest2() { SetChest(kFree, 2, freePanel2.get()); }
void Shop::SetFreeChest3() { SetChest(kFree, 3, freePanel3.get()); }
void Shop::SetGlodChest1() { SetChest(kGold, 1, goldPanel1.get()); }
void Shop::SetGlodChest2() { SetChest(kGold, 2, goldPanel2.get()); }
void Shop::SetGlodChest3() { SetChest(kGold, 3, goldPanel3.get()); }
void Shop::SetGemChest1() { SetChest(kGem, 1, gemPanel1.get()); }
void Shop::SetGemChest2() { SetChest(kGem, 2, gemPanel2.get()); }
void Shop::SetGemChest3() { SetChest(kGem, 3, gemPanel3.get()); }

// Removes the tiles of all nine places. The stored chests are not touched, so the same offers
// return with the next stocking.
void Shop::ClearChests() {
  for (int type = 1; type <= 3; ++type)
    for (int p = 1; p <= 3; ++p) ClearHolder(Holder(type, p));
}

// The same for the gold and gem rows. The free row stays, because a refresh does not change free
// chests.
void Shop::ClearChests1() {
  for (int type = kGold; type <= kGem; ++type)
    for (int p = 1; p <= 3; ++p) ClearHolder(Holder(type, p));
}

// The levels run 1, 10, 20 and so on up to 120, so the step between 1 and 10 is a special case: 30
// goes to 20, but 10 goes to 1.
void Shop::LeftLevel() {
  if (actiLevel <= 1) return;
  actiLevel = actiLevel == 10 ? 1 : actiLevel - 10;
  ClearChests();
  InitFreeChest();
  InitGlodChest();
  InitGemChest();
  SetLevelChest();
}

void Shop::RightLevel() {
  if (actiLevel >= 120) return;
  // The player's heroes set the limit. With a band of 30, the step from 20 to 30 is allowed and
  // the next one is refused.
  if (actiLevel >= Band()) {
    PubData::CreateMessage("当前出战英雄的等级不足!", -1);
    return;
  }
  // Mirrors LeftLevel: 1 goes to 10, and from there on in tens.
  actiLevel = actiLevel == 1 ? 10 : actiLevel + 10;
  ClearChests();
  InitFreeChest();
  InitGlodChest();
  InitGemChest();
  SetLevelChest();
}

// Only asks; DoGemRefresh takes the payment after the confirmation. It works out the price again,
// 2000 gems at level 20, so the factor of 100 must be the same in both places.
void Shop::OnGemRefresh() {
  PubData::CreateConform("友情提示",
                         "本次刷新需要消耗" + std::to_string(actiLevel * 100) + "钻石, 所有钻石宝箱均会被刷新.确认要刷新吗?",
                         state::ConformType::GemRefresh);
}

// Works like the gem refresh, with a factor of 300 shared with DoGlodRefresh: 6000 gold at level
// 20.
void Shop::OnGlodRefresh() {
  PubData::CreateConform("友情提示",
                         "本次刷新需要消耗" + std::to_string(actiLevel * 300) + "金币, 所有钻石宝箱均会被刷新.确认要刷新吗?",
                         state::ConformType::GlodRefresh);
}

void Shop::DoGemRefresh() {
  state::PlayerEntity* player = Player();
  const std::int64_t price = static_cast<std::int64_t>(actiLevel) * 100;
  if (!player || !(player->gem > price)) {
    PubData::CreateMessage("钻石不足 , 刷新失败!", -1);
    return;
  }
  // Payment comes before the new stock, and Refresh ends with a save that covers both.
  PubData::GemSub(price);
  Refresh();
}

void Shop::DoGlodRefresh() {
  state::PlayerEntity* player = Player();
  const std::int64_t price = static_cast<std::int64_t>(actiLevel) * 300;
  if (!player || !(player->glod > price)) {
    PubData::CreateMessage("金币不足 , 刷新失败!", -1);
    return;
  }
  PubData::GlodSub(price);
  Refresh();
}

// The advert's refresh costs neither gems nor gold.
void Shop::DoGGRefresh() { Refresh(); }

// The stored chests have to go before the rows are filled, or SetChest would find them and put the
// same offers back. Only the level shown is affected, and its free chests stay.
void Shop::Refresh() {
  ClearChests1();
  PubData::RemoveChest(actiLevel, kGold);
  PubData::RemoveChest(actiLevel, kGem);
  InitGlodChest();
  InitGemChest();
  PubData::SavePlayerData();
}

void Shop::ShowVideo() {
  // Set before the advert starts, because it records which reward the advert is for.
  PubData::clickType = state::PubReward::Reason::AdvertRefresh;
  PubData::ShowVideo();
}

void Shop::OnClickGChest() {
  const state::PlayerEntity* player = Player();
  if (!player) return;
  // The day's limit is tested before the bag, so a player with no adverts left is not asked to
  // clear space first.
  if (player->count.ggChestDoneCount >= player->count.ggChestCount) {
    PubData::CreateMessage("今日免费广告宝箱已达上限", -1);
  } else if (PubData::CheckBagIsFull()) {
    PubData::CreateMessage("背包已满 , 无法打开宝箱!", -1);
  } else {
    // The reason is stored before the question is asked, so it is already in place if the player
    // agrees.
    PubData::clickType = state::PubReward::Reason::AdvertGold;
    PubData::CreateConform("友情提醒", "您需要观看一次广告才可以获得10000-100000金币 , 确定要观看广告吗?", 8);
  }
}

void Shop::OnClickGem() {
  const state::PlayerEntity* player = Player();
  if (!player) return;
  if (player->count.lookDoneCount >= player->count.lookCount) {
    PubData::CreateMessage("今日钻石广告已达上限", -1);
  } else {
    PubData::clickType = state::PubReward::Reason::AdvertGem;
    PubData::CreateConform("友情提醒", "您需要观看一次广告才可以获得2000-8000钻石 , 确定要观看广告吗?", 11);
  }
}

// One random amount serves both the item shown and the gold added, so the two cannot differ. The
// counts are redrawn afterwards.
void Shop::DoGGGlod() {
  const std::int32_t gold = state::Utils::GetRandom(10000, 88888);
  PubData::CreateCountItem(1, gold);
  PubData::GlodAdd(gold);
  ShowGGCount();
}

// The gem counterpart, which likewise uses a single roll for display and balance.
void Shop::DoGGGem() {
  const std::int32_t gems = state::Utils::GetRandom(2000, 6666);
  PubData::CreateCountItem(2, gems);
  PubData::GemAdd(gems);
  ShowGGCount();
}

void Shop::ShowGChestVideo() {
  PubData::OpenGChest(actiLevel);
  ShowGGCount();
}

// ---- Chest tile ----

void Chest::Start() {
  // A tile without a chest keeps its template look.
  if (!chest) return;
  if (chest->chestype == kFree)
    FreeChest();
  else
    SaleChest();
  if (chestTypeImg) chestTypeImg->sprite = "Chest/" + chest->cimg.value_or("");
  if (setImg) setImg->gameObject()->SetActive(chest->cset == 1);
  if (titleTxt) titleTxt->text = PubData::GetEquipPoint(chest->cpoint);
}

// The free picture and the sale group exclude each other. This and SaleChest set both, so the
// template's own state does not matter.
void Chest::FreeChest() {
  if (freeImg) freeImg->gameObject()->SetActive(true);
  if (saleObj) saleObj->SetActive(false);
}

void Chest::SaleChest() {
  if (freeImg) freeImg->gameObject()->SetActive(false);
  if (saleObj) saleObj->SetActive(true);
  ShowSale();
}

void Chest::ShowSale() {
  if (!chest) return;
  // Only the gem type gets the gem icon; another type is priced in gold.
  if (chestSaleImg) chestSaleImg->sprite = chest->chestype == kGem ? "Chest/status_icon_gem" : "Chest/status_icon_gold";
  if (chestSaleTxt) chestSaleTxt->text = std::to_string(chest->csaleCount);
}

// Runs each frame. It turns the button back on when a request ends, and copies the countdown for a
// free chest from the main panel.
void Chest::Update() {
  if (button) button->interactable = !Waiting();
  if (!chest || chest->free != 1) return;
  shell::MainPanel* main = shell::MainPanel::pd;
  if (!main) return;
  std::pair<int, float> pair;
  // The main panel holds one timer per free place, so the countdown does not depend on this tile
  // and goes on when the tile is replaced.
  switch (chest->point) {
    case 1: pair = main->GetChest1(); break;
    case 2: pair = main->GetChest2(); break;
    case 3: pair = main->GetChest3(); break;
    default: return;
  }
  // OnClick decides by this copied value, so a free chest cannot be claimed before Update has seen
  // its timer run out.
  chest->freeType = pair.first;
  ShowFreeTime(pair.first, pair.second);
}

void Chest::ShowFreeTime(int freeType, float atotalTime) {
  if (!freeTxt) return;
  // 0 means the countdown is still running and the time left is shown. Other values show the claim
  // text in its own colour.
  if (freeType == 0) {
    freeTxt->text = state::Utils::GetTime(atotalTime);
  } else {
    freeTxt->color = engine::Color::From32(PubData::GetColorByLevel(0, 255));
    freeTxt->text = "免费领取";
  }
}

// Looks for an open request for this very place, by its point. A claim for place 1 therefore does
// not block places 2 and 3. Paid chests never wait.
bool Chest::Waiting() const {
  const server::NetWorkUtils* client = server::NetWorkUtils::pd;
  return chest && chest->chestype == kFree && client &&
         client->InFlight(server::calls::FreeChest, "chestpoint", std::to_string(chest->point));
}

void Chest::OnClick() {
  if (!chest) return;
  if (chest->chestype == kFree) {
    // The checks run in order: timer, bag, open request, client. Each of them returns before
    // anything is sent.
    if (chest->freeType != 1) {
      PubData::CreateNotice("提示", "免费宝箱倒计时还未结束!");
      return;
    }
    if (PubData::CheckBagIsFull()) {
      PubData::CreateMessage("背包已满 , 无法打开宝箱!", -1);
      return;
    }
    // One request per tile: the button is off until it ends, and a second tap sends nothing.
    if (Waiting()) return;
    server::NetWorkUtils* client = server::NetWorkUtils::pd;
    if (!client) {
      engine::Log::Error("Chest: the server client is missing; the free chest cannot be claimed");
      return;
    }
    state::Form dic = PubData::GetPlayerEntity2Dic();
    // The key and the text form of the point must match those in Waiting, or the open request
    // would not be recognised. An entry already under this key is replaced.
    dic.insert_or_assign("chestpoint", std::to_string(chest->point));
    // The answer comes later, when the tile may have been replaced, so the call gets a Ref to the
    // tile and the shared chest instead of a bare pointer.
    client->FreeChest(dic, engine::Ref<GameObject>(gameObject()), chest);
    // Switches the button off at once, without waiting for the next Update.
    if (button) button->interactable = !Waiting();
    return;
  }
  if (chest->chestype == kGold || chest->chestype == kGem) OpenPaidChest();
}

// The order is: check bag and balance, take the price, open the chest, then replace the tile and
// save. A chest that cannot be opened is paid back.
void Chest::OpenPaidChest() {
  state::PlayerEntity* player = Player();
  if (!player) return;
  if (PubData::CheckBagIsFull()) {
    PubData::CreateMessage("背包已满 , 无法打开宝箱!", -1);
    return;
  }
  const std::int64_t price = chest->csaleCount;
  const bool gems = chest->chestype == kGem;
  // A balance equal to the price is enough here.
  if ((gems ? player->gem : player->glod) < price) {
    PubData::CreateMessage(gems ? "钻石不足 , 无法购买!" : "金币不足 , 无法购买!", -1);
    return;
  }
  // Works on a copy, so the point needed for restocking is still known whatever opening does to
  // the stored chest.
  state::ChestEntity place = *chest;
  if (gems)
    PubData::GemSub(price);
  else
    PubData::GlodSub(price);
  if (!PubData::OpenChest(place)) {
    // The catalogue had nothing for this chest (logged): the chest stays and the price goes back.
    (gems ? player->gem : player->glod) += price;
    PubData::RefTitle();
    return;
  }
  // The tile is only marked here, and ClearHolder passes over marked tiles, so restocking the
  // place right away does not destroy it twice.
  GameObject::Destroy(gameObject());
  Shop* shop = Shop::pd;
  if (shop) {
    // Only the place just emptied is filled again; the other tiles keep their offers.
    switch (place.point) {
      case 1: gems ? shop->SetGemChest1() : shop->SetGlodChest1(); break;
      case 2: gems ? shop->SetGemChest2() : shop->SetGlodChest2(); break;
      case 3: gems ? shop->SetGemChest3() : shop->SetGlodChest3(); break;
      default: break;
    }
  }
  // Saved last, so that the payment and the new stock go into the same save.
  PubData::SavePlayerData();
}

}  // namespace economy
