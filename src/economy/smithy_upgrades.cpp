// The benches that improve an item in place: refine (quality up), enhance (one step that may
// fail) and consecrate (one mythic attribute).
#include <string>

#include "economy/smithy_bench.h"
#include "engine/log.h"
#include "state/content.h"
#include "state/equip_utils.h"
#include "state/pub_data.h"
#include "state/utils.h"

namespace economy {
namespace {

using state::ItemPtr;
using state::PubData;

}  // namespace

// ---- UpLevel (refine) ----

void UpLevel::Awake() { ClaimSingleton(pd, this); }
// Lets go of pd only while it still points here, so the end of one bench cannot clear a pointer
// that another has since claimed.
void UpLevel::OnDestroy() {
  if (pd == this) pd = nullptr;
}

const SingleBench::Bench& UpLevel::bench() const {
  // Built on the first call and kept for the whole run, which is what makes it valid to hand out a
  // reference.
  static const Bench s{&PubData::GetUpLevelItem, &PubData::SetUpLevelItem, &PubData::RemoveUpLevelItem, 8, 9,
                      state::Content::MODIFY_UPLEVEL_LEVEL, "待精炼装备已放入",
                      "钻石不足 , 无法合成", "金币不足 , 无法操作"};
  return s;
}

// The arrow announces the next quality: blue at quality 1, orange at quality 2. An empty bench
// reads as quality 0, which hides the arrow like any value outside 1 and 2.
void UpLevel::RefreshExtra(const ItemPtr& item) {
  if (!upImg) return;
  const int q = item ? item->itemLevel : 0;
  const bool shown = q == 1 || q == 2;
  upImg->go().SetActive(shown);
  if (!shown) return;
  upImg->sprite = "FMGUI/Up";
  upImg->color = engine::Color::From32(q == 1 ? engine::Color32{0, 155, 255, 255} : engine::Color32{255, 155, 0, 255});
}

void UpLevel::Refine(bool gems) {
  const ItemPtr item = Workpiece();
  if (!item) return;
  if (item->itemLevel >= 3) {
    PubData::CreateMessage("装备最高精炼到橙色", -1);
    return;
  }
  // Only a check; the price is taken further down, once the new part exists.
  if (!CanPayFor(*item, gems)) return;
  // The new part is made before anything is paid: an id the catalogue no longer knows costs nothing.
  const std::int32_t quality = item->itemLevel + 1;
  const std::shared_ptr<state::EquipItem> part = PubData::CreateEquipItem(item->itemID.value_or(""), quality);
  if (!part) {
    engine::Log::Error("refine: no catalogue entry " + item->itemID.value_or("") + " to roll anew");
    PubData::CreateMessage("出现异常,请稍后再试或联系管理员!", -1);
    return;
  }
  // The price is worked out while the item still has its old quality and old part, so this line
  // has to stay above the assignments below.
  Take(gems, Price(*item, gems));
  // The enhancement steps sit on the part that is about to be replaced, so they are read first. An
  // item at step 4 passes 4 on to EquipPowerSuccess2Level after the swap.
  const std::int32_t e = item->equipItem->itemPower;
  PubData::EquipPowerValCalc(*part);
  item->itemLevel = quality;
  item->equipItem = part;
  PubData::EquipPowerSuccess2Level(item, e);
  // The steps changed the main attribute, so the score is taken again.
  PubData::EquipPowerValCalc(*item->equipItem);
  PubData::CreateGetItemWin(item);
  Refresh();
  PubData::SavePlayerData();
}

void UpLevel::ShowUpLevelExplain() { PubData::ShowUpLevelExplain(); }

// ---- Power (enhance) ----

void Power::Awake() { ClaimSingleton(pd, this); }
void Power::OnDestroy() {
  if (pd == this) pd = nullptr;
}

const SingleBench::Bench& Power::bench() const {
  static const Bench s{&PubData::GetPowerItem, &PubData::SetPowerItem, &PubData::RemovePowerItem, 10, 11,
                      state::Content::MODIFY_POWER_LEVEL, "待精炼装备已放入",
                      "钻石不足 , 无法合成", "金币不足 , 无法操作"};
  return s;
}

// Steps from 0 to 3 succeed without a draw. From 4 on, success weighs 13 - p against p for
// failure: 9 to 4 at p = 4, 3 to 10 at p = 10. The draw comes from the caller, so the outcome
// depends on nothing else.
bool Power::StepSucceeds(std::int32_t p, const state::Utils::Draw& draw) {
  if (p < 4) return true;
  return state::Utils::GetWeightRandom(state::Utils::WeightList{{1, 13 - p}, {0, p}}, draw) == 1;
}

void Power::Enhance(bool gems) {
  const ItemPtr item = Workpiece();
  if (!item) return;
  const std::int32_t p = item->equipItem->itemPower;
  if (gems ? p >= 14 : p > 13) {
    PubData::CreateMessage("装备已达到最高强化等级", -1);
    return;
  }
  // Gold can pay for the step from 4 to 5 but for none after it.
  if (!gems && p >= 5) {
    PubData::CreateMessage("强化达到5级后 , 高级精炼需使用钻石强化", -1);
    return;
  }
  // Payment comes before the draw, so a failed step costs as much as a successful one.
  if (!PayFor(*item, gems)) return;
  if (!StepSucceeds(p, [](std::int32_t a, std::int32_t b) { return state::Utils::GetRandom(a, b); })) {
    PubData::EquipPowerFail(item);
    PubData::CreateMessage("强化失败!", 4);
  } else {
    PubData::EquipPowerSuccess(item, gems ? 2 : 0);
    PubData::CreateMessage("强化成功!", 0);
  }
  // Runs after both outcomes, so the score and the saved data match whatever the step did to the
  // item.
  PubData::EquipPowerValCalc(*item->equipItem);
  Refresh();
  PubData::SavePlayerData();
}

void Power::ShowPowerExplain() { PubData::ShowPowerExplain(); }

// ---- Open (consecrate) ----

void Open::Awake() { ClaimSingleton(pd, this); }
void Open::OnDestroy() {
  if (pd == this) pd = nullptr;
}

const SingleBench::Bench& Open::bench() const {
  static const Bench s{&PubData::GetOpenItem, &PubData::SetOpenItem, &PubData::RemoveOpenItem, 14, 15,
                      state::Content::MODIFY_OPEN_LEVEL, "待开光装备已放入",
                      "钻石不足 , 无法合成", "金币不足 , 无法合成"};
  return s;
}

void Open::Consecrate(bool gems) {
  const ItemPtr item = Workpiece();
  if (!item) return;
  // Refine stops at quality 3, so that bench cannot produce an item that passes this check.
  if (item->itemLevel < 4) {
    PubData::CreateMessage("只有神话装备才能开光", -1);
    return;
  }
  if (item->equipItem->itemRedPower > 0) {
    PubData::CreateMessage("神话装备已经开过光", -1);
    return;
  }
  if (!PayFor(*item, gems)) return;
  state::EquipUtils::RedEquipAddAttr(*item->equipItem);
  // This count is the mark that the check above reads: it goes from 0 to 1 here, and a second
  // attempt is then turned away before any payment.
  item->equipItem->itemRedPower += 1;
  PubData::EquipPowerValCalc(*item->equipItem);
  PubData::CreateGetItemWin(item);
  Refresh();
  PubData::SavePlayerData();
}

void Open::ShowOpenExplain() { PubData::ShowOpenExplain(); }

}  // namespace economy
