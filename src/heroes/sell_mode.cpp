// Sell mode over the equipment bag.
#include "heroes/sell_mode.h"

#include <string>

#include "state/pub_data.h"

namespace heroes {

using state::PubData;

// An empty result means there is no bag, while 0 is a real total to show. The values are added up
// in both cases, but the sum is dropped when unmarking.
std::optional<std::int64_t> SelectAllForSale(bool all) {
  if (!PubData::EBag) return std::nullopt;
  std::int64_t sum = 0;
  for (const auto& [key, item] : PubData::EBag->bagContent) {
    if (!item) continue;
    item->itemSeled = all ? 1 : 0;
    sum += item->itemSale;
  }
  return all ? sum : 0;
}

SaleResult ConfirmSale() {
  const std::int64_t sum = PubData::CalcCurrSelEquipedSale();
  if (sum <= 0 || !PubData::playerEntity) return SaleResult::Nothing;
  // Comparing with the room left avoids adding sum to the gold, which could overflow. With a cap
  // of 1000 and 900 gold, a sale of 100 passes and one of 101 is refused.
  if (sum > PubData::maxGlod - PubData::playerEntity->glod) {
    PubData::CreateMessage("金币存量已超上限", -1);
    return SaleResult::Refused;
  }
  // The total was taken before this call, while the marks were still there. Saving comes last so
  // that the save includes the new gold.
  PubData::ClearCurrSelEquipedSale();
  PubData::GlodAdd(sum);
  PubData::SavePlayerData();
  return SaleResult::Sold;
}

void ClearSaleMarks() {
  if (!PubData::EBag) return;
  for (const auto& [key, item] : PubData::EBag->bagContent)
    if (item) item->itemSeled = 0;
}

void SellMode::Enter(const SellPanels& panels) {
  if (panels.toolPanel) panels.toolPanel->SetActive(false);
  if (panels.buyPanel) panels.buyPanel->SetActive(true);
  PubData::SelectEquiped = true;
  active_ = true;
}

bool SellMode::SelectAll(const SellPanels& panels) {
  // A screen without a toggle counts as unticked, so the marks are cleared and the total is 0.
  const std::optional<std::int64_t> total = SelectAllForSale(panels.tog && panels.tog->isOn());
  if (!total) return false;
  if (panels.buyTxt) panels.buyTxt->text = std::to_string(*total);
  return true;
}

void SellMode::ShowTotal(const SellPanels& panels) {
  if (panels.buyTxt) panels.buyTxt->text = std::to_string(PubData::CalcCurrSelEquipedSale());
}

void SellMode::Leave(const SellPanels& panels) {
  if (panels.toolPanel) panels.toolPanel->SetActive(true);
  if (panels.buyPanel) panels.buyPanel->SetActive(false);
  // Resetting the toggle without notification keeps its change listeners from running in the
  // middle of leaving.
  if (panels.tog) panels.tog->SetIsOnWithoutNotify(false);
  ClearSaleMarks();
  // Written as a number: GCC 12 warns falsely about assigning this short literal here.
  if (panels.buyTxt) panels.buyTxt->text = std::to_string(0);
  PubData::SelectEquiped = false;
  active_ = false;
}

}  // namespace heroes
