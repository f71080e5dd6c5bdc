// The hero screen's bag tools: sell mode, sorting and the auto-sell switches.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween.h"
#include "heroes/me_roles.h"
#include "state/pub_data.h"

namespace heroes {
namespace {

using state::PubData;

// Scales from `from` back to the object's own size over a second.
void Pulse(const engine::Ref<engine::ui::Image>& image, float from) {
  if (!image) return;
  engine::GameObject* o = image->gameObject();
  engine::Tweens::Kill(o);
  const engine::Vec3 size = o->localScale;
  o->localScale = {from, from, 1};
  engine::DOScale(o, size, 1.0f);
}

int SlotTypeForSort(const state::Item& item) { return item.equipItem ? item.equipItem->itemEquipType : 99; }

}  // namespace

void MeRoles::CalcCurrSelEquipedSale() {
  if (buyTxt) buyTxt->text = std::to_string(PubData::CalcCurrSelEquipedSale());
}

void MeRoles::OnClickBuy() {
  if (toolPanel) toolPanel->SetActive(false);
  if (buyPanel) buyPanel->SetActive(true);
  PubData::SelectEquiped = true;
  sellMode_ = true;
}

void MeRoles::OnSelAllEquips() {
  if (!PubData::EBag) return;
  const bool all = tog && tog->isOn();
  std::int64_t sum = 0;
  for (const auto& [key, item] : PubData::EBag->bagContent) {
    if (!item) continue;
    item->itemSeled = all ? 1 : 0;
    sum += item->itemSale;
  }
  if (buyTxt) buyTxt->text = all ? std::to_string(sum) : "0";
  InitBag();
}

void MeRoles::OnBuyOK() {
  const std::int64_t sum = PubData::CalcCurrSelEquipedSale();
  if (sum > 0 && PubData::playerEntity) {
    if (sum > PubData::maxGlod - PubData::playerEntity->glod) {
      PubData::CreateMessage("金币存量已超上限", -1);
    } else {
      PubData::GlodAdd(sum);
      PubData::ClearCurrSelEquipedSale();
      InitBag();
      PubData::SavePlayerData();
    }
  }
  OnCancelBuy();
}

void MeRoles::OnCancelBuy() {
  if (toolPanel) toolPanel->SetActive(true);
  if (buyPanel) buyPanel->SetActive(false);
  if (tog) tog->SetIsOnWithoutNotify(false);
  ClearSaleMarks();
  // Written as a number: GCC 12 warns falsely about assigning this short literal here.
  if (buyTxt) buyTxt->text = std::to_string(0);
  InitBag();
  PubData::SelectEquiped = false;
  sellMode_ = false;
}

void MeRoles::ClearSaleMarks() {
  if (!PubData::EBag) return;
  for (const auto& [key, item] : PubData::EBag->bagContent)
    if (item) item->itemSeled = 0;
}

void MeRoles::RefBag() {
  Pulse(refBagImg, 1.3f);
  if (!PubData::EBag) return;
  auto& bag = PubData::EBag->bagContent;
  std::vector<std::pair<std::string, state::ItemPtr>> entries(bag.begin(), bag.end());
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    if (!a.second || !b.second) return static_cast<bool>(a.second) && !b.second;
    if (a.second->itemEquipLevel != b.second->itemEquipLevel)
      return a.second->itemEquipLevel > b.second->itemEquipLevel;
    return SlotTypeForSort(*a.second) < SlotTypeForSort(*b.second);
  });
  bag.clear();
  for (auto& [key, item] : entries) bag.insert_or_assign(key, item);
  InitBag();
}

void MeRoles::SetEquipBag() {
  Pulse(setBagImg, 1.3f);
  if (engine::GameObject* settings = setPanel.get()) {
    SyncSwitches();
    settings->SetActive(!settings->activeSelf());
  }
}

void MeRoles::SyncSwitches() {
  if (!PubData::playerEntity) return;
  const state::PlayerEntity& player = *PubData::playerEntity;
  if (togg) togg->SetIsOnWithoutNotify(player.autog);
  if (togb) togb->SetIsOnWithoutNotify(player.autob);
  if (togy) togy->SetIsOnWithoutNotify(player.autoy);
}

void MeRoles::SetAutoGreen() {
  if (!PubData::playerEntity || !togg) return;
  PubData::playerEntity->autog = togg->isOn();
  PubData::SavePlayerData();
}

void MeRoles::SetAutoBlue() {
  if (!PubData::playerEntity || !togb) return;
  PubData::playerEntity->autob = togb->isOn();
  PubData::SavePlayerData();
}

void MeRoles::SetAutoYellow() {
  if (!PubData::playerEntity || !togy) return;
  PubData::playerEntity->autoy = togy->isOn();
  PubData::SavePlayerData();
}

}  // namespace heroes
