// The hero screen's bag tools: sell mode, sorting and the auto-sell switches.
#include "engine/tween.h"
#include "heroes/equipment_bag.h"
#include "heroes/me_roles.h"
#include "heroes/sell_mode.h"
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

}  // namespace

void MeRoles::OnClickBuy() { sellMode_.Enter(SellView()); }

void MeRoles::OnSelAllEquips() {
  // The bag is redrawn only when SelectAll returns true.
  if (sellMode_.SelectAll(SellView())) InitBag();
}

void MeRoles::CalcCurrSelEquipedSale() { heroes::SellMode::ShowTotal(SellView()); }

void MeRoles::OnBuyOK() {
  // Sold or refused, sell mode ends; leaving it redraws the bag.
  heroes::ConfirmSale();
  // Comes after the sale because leaving sell mode first would end the selection while ConfirmSale
  // still needs it.
  OnCancelBuy();
}

void MeRoles::OnCancelBuy() {
  sellMode_.Leave(SellView());
  InitBag();
}

// Built anew for each call from the current references; an unassigned one is passed as null.
heroes::SellPanels MeRoles::SellView() const { return {toolPanel.get(), buyPanel.get(), tog.get(), buyTxt.get()}; }

void MeRoles::RefBag() {
  Pulse(refBagImg, 1.3f);
  // Sorting must come before InitBag, or the tiles would still show the old order.
  SortEquipmentBag();
  InitBag();
}

void MeRoles::SetEquipBag() {
  Pulse(setBagImg, 1.3f);
  if (engine::GameObject* settings = setPanel.get()) {
    // Loads the switches from the player's flags before the panel appears, so it opens with the
    // stored settings.
    SyncSwitches();
    settings->SetActive(!settings->activeSelf());
  }
}

void MeRoles::SyncSwitches() {
  if (!PubData::playerEntity) return;
  const state::PlayerEntity& player = *PubData::playerEntity;
  // Set without notifying, so that loading a flag does not fire the toggle's change handlers as if
  // the player had clicked.
  if (togg) togg->SetIsOnWithoutNotify(player.autog);
  if (togb) togb->SetIsOnWithoutNotify(player.autob);
  if (togy) togy->SetIsOnWithoutNotify(player.autoy);
}

void MeRoles::SetAutoGreen() {
  if (!PubData::playerEntity || !togg) return;
  // Copies the toggle's state instead of flipping the flag, so a repeated call leaves the same
  // value.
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
  // Saved on each change, so the setting does not depend on how the panel is closed.
  PubData::SavePlayerData();
}

}  // namespace heroes
