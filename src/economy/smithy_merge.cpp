// The merge bench's draws and its put-in, take-out and merge.
#include "economy/smithy_merge.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "state/content.h"
#include "state/pub_data.h"

namespace economy {
namespace {

using engine::GameObject;
using state::Item;
using state::ItemPtr;
using state::PubData;
using state::Utils;

// Tile code handed to DrawPlace for both places, so left and right pieces are drawn alike.
constexpr int kBenchTileCode = 5;

// Puts the draw first, so each call can end in its braced list of value and weight pairs.
std::int32_t Weighted(const Utils::Draw& draw, Utils::WeightList weights) {
  return Utils::GetWeightRandom(weights, draw);
}

}  // namespace

// Both equipment parts are dereferenced unchecked, so the caller has to test them first, as
// DoMerge does. How many draws are used depends on the pieces: two of equal quality other than 3,
// of the same slot or of the same set state skip theirs. A scripted `draw` has to allow for that.
MergeOutcome DrawMerge(const Item& left, const Item& right, bool gems, const Utils::Draw& draw) {
  MergeOutcome out;
  const state::EquipItem& l = *left.equipItem;
  const state::EquipItem& r = *right.equipItem;

  const std::int32_t high = std::max(left.itemLevel, right.itemLevel);
  const std::int32_t low = std::min(left.itemLevel, right.itemLevel);
  // Qualities 3 and 2 paid in gems give 3 with weight 20 and 2 with weight 80. Two pieces of
  // quality 3 reach 4 with weight 8 against 100, or 4 against 100 for gold. Any other equal pair
  // keeps its quality.
  if (high != low)
    out.quality = Weighted(draw, {{high, gems ? 20 : 10}, {low, gems ? 80 : 90}});
  else if (high == 3)
    out.quality = Weighted(draw, {{4, gems ? 8 : 4}, {3, 100}});
  else
    out.quality = high;

  // Only the left level is read, because both are required to be equal. Level 50 gives 60 with
  // weight 10 or 50 with weight 90, and level 1 steps to 10 rather than 11. At 120 the result is
  // put back to 120, though the draw is still used up.
  const std::int32_t L = left.itemEquipLevel;
  const std::int32_t K = L == 120 ? 110 : L;
  out.level = Weighted(draw, {{L == 1 ? 10 : K + 10, 10}, {K, 90}});
  if (L == 120) out.level = 120;

  out.slot = l.itemEquipType == r.itemEquipType ? l.itemEquipType : draw(1, 9);

  if (l.isSet == 1 && r.isSet == 1) out.set = 1;
  else if (l.isSet == 1 || r.isSet == 1) out.set = Weighted(draw, {{1, 10}, {0, 90}});
  else out.set = 0;

  if (left.itemID == right.itemID) out.id = left.itemID.value_or("");
  out.power = draw(l.itemPower, r.itemPower);

  // The conditions are tested first, so this draw happens only for a gem merge that came out at
  // level 120 as a set piece.
  if (gems && out.level == 120 && out.set == 1) out.enhancedTier = Weighted(draw, {{1, 3}, {0, 100}}) == 1 ? 1 : 0;
  return out;
}

void Merge::Awake() { ClaimSingleton(pd, this); }
// A duplicate that lost the claim is destroyed too, and it must not clear the pointer to the
// surviving bench.
void Merge::OnDestroy() {
  if (pd == this) pd = nullptr;
}

std::int32_t Merge::TabLevel() const { return state::Content::MODIFY_MERGE_LEVEL; }

void Merge::Refresh() {
  const ItemPtr left = PubData::GetMergeItem("left");
  const ItemPtr right = PubData::GetMergeItem("right");
  DrawPlace(equipPanel1.get(), left, kBenchTileCode, equipName1.get(), equipLevel1.get());
  DrawPlace(equipPanel2.get(), right, kBenchTileCode, equipName2.get(), equipLevel2.get());
  // Prices need both pieces. The left one stands for the pair, just as it sets the price in
  // DoMerge.
  DrawPrices(left && right ? left.get() : nullptr);
}

// Fills the left place first, then the right. With both taken, the item stays in the bag and
// `parent` is hidden.
void Merge::OnMergeEquip(GameObject* parent, const ItemPtr& item) {
  if (!item) return;
  const bool leftFree = !PubData::GetMergeItem("left");
  if (!leftFree && PubData::GetMergeItem("right")) {
    PubData::CreateNotice("温馨提示", "待合并装备均已放入");
    if (parent) parent->SetActive(false);
    return;
  }
  // Out of the bag first; only then onto the bench.
  if (!PubData::DeleteBagItem(*item)) {
    PubData::CreateMessage("放入物品异常,请检查", -1);
    return;
  }
  PubData::SetMergeItem(leftFree ? "left" : "right", item);
  RedrawBag();
  Refresh();
  PubData::SavePlayerData();
  if (parent) parent->SetActive(false);
}

void Merge::OnUnMergeEquip(GameObject* parent, const ItemPtr& item) {
  if (item) {
    // Matches by itemCode and returns the bench's own item to the bag, not the one passed in. A
    // null item still redraws, saves and hides `parent`.
    for (const char* side : {"left", "right"}) {
      const ItemPtr onBench = PubData::GetMergeItem(side);
      if (!onBench || onBench->itemCode != item->itemCode) continue;
      PubData::Item2Bag(*onBench);
      PubData::RemoveMergeItem(side);
    }
  }
  RedrawBag();
  Refresh();
  PubData::SavePlayerData();
  if (parent) parent->SetActive(false);
}

void Merge::DoMerge(bool gems) {
  const ItemPtr left = PubData::GetMergeItem("left");
  const ItemPtr right = PubData::GetMergeItem("right");
  if (!left || !right) return;
  if (left->itemPLev > 0 || right->itemPLev > 0) {
    PubData::CreateMessage("宠物暂时不能合成!", -1);
    return;
  }
  if (left->itemEquipLevel != right->itemEquipLevel) {
    PubData::CreateMessage("需要放入两件同等级装备才能合成", -1);
    return;
  }
  if (!left->equipItem || !right->equipItem) {
    engine::Log::Error("merge: an item on the bench has no equipment part");
    PubData::CreateMessage("出现异常,请稍后再试或联系管理员!", -1);
    return;
  }
  // At equipment level 50 this is 5000 gems or 22900 gold.
  const std::int64_t price = Price(*left, gems);
  if (!CanPay(gems, price, "钻石不足 , 无法合成", "金币不足 , 无法合成")) return;

  // The new piece is made before the price is taken and the places are cleared: when the
  // catalogue has nothing to make, both pieces stay and nothing is paid.
  const auto random = [](std::int32_t a, std::int32_t b) { return Utils::GetRandom(a, b); };
  const MergeOutcome o = DrawMerge(*left, *right, gems, random);
  const ItemPtr made = PubData::CreateEquipItem(o.level, o.quality, o.slot, o.set, o.id, o.enhancedTier);
  if (!made || !made->equipItem) {
    engine::Log::Error("merge: nothing to make at level " + std::to_string(o.level) + ", slot " + std::to_string(o.slot));
    PubData::CreateMessage("出现异常,请稍后再试或联系管理员!", -1);
    return;
  }
  PubData::EquipPowerSuccess2Level(made, o.power);
  // The steps raised the main attribute, so the score is taken again.
  PubData::EquipPowerValCalc(*made->equipItem);

  // No refusal can follow from here on. The save comes after the new piece is in the bag and
  // AutoSale has run, and the redraws come last so that they show the final state.
  Take(gems, price);
  PubData::RemoveMergeItem("left");
  PubData::RemoveMergeItem("right");
  PubData::Item2Bag(*made);
  PubData::CreateGetItemWin(made);
  PubData::AutoSale();
  PubData::SavePlayerData();
  RedrawBag();
  Refresh();
}

void Merge::ShowMergeExplain() { PubData::ShowMergeExplain(); }

}  // namespace economy
