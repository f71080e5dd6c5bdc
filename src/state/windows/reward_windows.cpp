// The reward pop-ups' start (background colour, count, picture) and their taps.
#include "state/windows/reward_windows.h"

#include "engine/log.h"
#include "state/pub_data.h"

namespace state {
namespace {

// Out of 255, so the reward backgrounds are about 74% opaque.
constexpr int kRewardAlpha = 188;

// What the item-obtained pop-up and its list rows draw; `colourLevel` picks the background.
void ShowItem(const ItemPtr& item, int colourLevel, const engine::Ref<engine::ui::Image>& bg,
              const engine::Ref<engine::ui::Image>& picture, const engine::Ref<engine::ui::Text>& count) {
  // Each widget is tested by itself, so a missing one skips only its own part. The item is not
  // tested: callers must return on a null one first. A count of 3 reads "X 3", and an item without
  // a picture path gives "ItemImg/".
  if (bg) bg->color = engine::Color::From32(PubData::GetColorByLevel(colourLevel, kRewardAlpha));
  if (count) count->text = "X " + std::to_string(item->itemCount);
  if (picture) picture->sprite = "ItemImg/" + item->itemImagePath.value_or("");
}

}  // namespace

std::string GetCountItem::PicturePath(int type) {
  switch (type) {
    case CountItemType::Glod: return "Chest/set_icon_gold_0";
    case CountItemType::Gem: return "Chest/set_icon_gem_1";
    case CountItemType::Exp: return "Chest/icon_itemicon_potionblue";
    case CountItemType::RoleVal: return "Chest/itemicon_hand";
    default: return "Chest/";
  }
}

void GetCountItem::Start() {
  // A currency amount carries no level of its own, so a constant 2 picks the colour.
  if (BG) BG->color = engine::Color::From32(PubData::GetColorByLevel(2, kRewardAlpha));
  if (countTxt) countTxt->text = "X " + std::to_string(count);
  if (itemImg) itemImg->sprite = PicturePath(type);
}

void GetCountItem::OnClick() { engine::GameObject::Destroy(gameObject()); }

void GetItem::Start() {
  // Without an item the widgets stay as the template built them, and a tap still closes the
  // window.
  if (!item) return;
  ShowItem(item, item->itemLevel, BG, itemImg, countTxt);
}

void GetItem::OnClick() { engine::GameObject::Destroy(gameObject()); }

void GetItemOne::Start() {
  if (!item) return;
  ShowItem(item, item->itemEquipLevel, BG, itemImg, countTxt);
}

void GetItemOne::OnClick() { engine::GameObject::Destroy(gameObject()); }

void GetItems::Start() {
  if (!content || !gio) {
    engine::Log::Error("GetItems: the list has no row container or row template; no row is shown");
    return;
  }
  for (const ItemPtr& entry : items) {
    engine::GameObject* row = engine::GameObject::Instantiate(gio, content.get());
    row->localPosition = {};
    row->localScale = {1, 1, 1};
    // GetItemOne::Start returns early on a null item, so the entry has to be in place before the
    // row starts.
    if (auto* one = row->GetComponent<GetItemOne>()) one->item = entry;
    // Sits inside the loop, so an empty list leaves currSelRoleEquiping unchanged.
    PubData::currSelRoleEquiping = PubData::currSelMREntity;
  }
}

void GetItems::OnClick() { engine::GameObject::Destroy(gameObject()); }

}  // namespace state
