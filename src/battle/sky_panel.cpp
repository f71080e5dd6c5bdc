// The ladder panel: its texts, the first opening, and the floor's launcher.
#include "battle/sky_panel.h"

#include <string>

#include "battle/acti_panel.h"
#include "engine/log.h"
#include "state/data_manager.h"
#include "state/pub_data.h"
#include "state/texts.h"
#include "state/utils.h"

namespace battle {
namespace {

using state::PubData;

// A bonus is stored as a fraction: 0.25 is shown as 25%.
std::string Percent(float bonus) { return state::GeneralNumber(bonus * 100) + "%"; }

// A text that is not wired up is skipped, so a panel with only some of its texts still works.
void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& text) {
  if (t) t->text = text;
}

}  // namespace

void SkyPanel::OnEnable() { InitSkyPanel(); }

void SkyPanel::InitSkyPanel() {
  if (!PubData::playerEntity) return;
  state::PlayerEntity& p = *PubData::playerEntity;
  // Floor 0 marks a ladder that was never opened. The first showing falls through to the defaults
  // below and sets the floor to 1, so later showings take this branch.
  if (p.meMaxSkyLevel != 0) {
    SetText(expTxt, Percent(p.skyExp));
    SetText(gemTxt, Percent(p.skyGem));
    SetText(glodTxt, Percent(p.skyGlod));
    SetText(elTxt, "等级: " + std::to_string(p.meMaxSkyLevel));
    SetText(levTxt, "第 " + std::to_string(p.meMaxSkyLevel) + " 关");
    // A modifier that is absent and one that is empty both count as none; ParseSkyPower is called
    // only when there is something to parse.
    const bool power = p.skyEntity.pow && !p.skyEntity.pow->empty();
    SetText(powTxt, power ? "强化:" + PubData::ParseSkyPower() : "强化: --");
    const bool reward = p.skyEntity.res && !p.skyEntity.res->empty();
    SetText(resTxt, reward ? "奖励:" + PubData::ParseRes() : "奖励: --");
    return;
  }
  SetText(expTxt, "0%");
  SetText(gemTxt, "0%");
  SetText(glodTxt, "0%");
  SetText(levTxt, "第 1 关");
  SetText(powTxt, "强化: --");
  SetText(resTxt, "奖励: --");
  // Kept in memory; the next save writes them.
  p.meMaxSkyLevel = 1;
  // The two floor fields must start together: the launcher takes the enemies' level from this one
  // and the background from meMaxSkyLevel.
  p.skyEntity.lev = 1;
}

void SkyPanel::OnClickRunSky() {
  if (!PubData::playerEntity || RefusedForArena()) return;
  if (!PubData::CheckRolePS()) {
    PubData::autoAttack = false;
    PubData::CreateNotice(state::kStaminaNoticeTitle, state::kStaminaNoticeText);
    return;
  }
  LeaveBattleAndResult();
  const state::PlayerEntity& p = *PubData::playerEntity;
  // The instance fills the list when it is made.
  const std::vector<std::string>& pool = state::DataManager::GetInstance().enemys;
  if (pool.empty()) {
    engine::Log::Error("the ladder has no enemy numbers to draw from");
    return;
  }
  std::vector<std::string> drawn;
  // Each draw is independent, so one enemy can appear several times and a pool of one is enough.
  // The index stays in range only if GetRandom excludes its upper bound.
  for (int i = 0; i < 4; ++i)
    drawn.push_back(pool[static_cast<std::size_t>(state::Utils::GetRandom(0, static_cast<std::int32_t>(pool.size())))]);
  PubData::currAttackEnemys = std::move(drawn);
  PubData::currAttackEnemyLevel = std::vector<std::int32_t>{p.skyEntity.lev};
  // Floor 7 uses image 2 and floor 5 wraps to image 0. If that image is missing, the background
  // set earlier remains.
  const std::size_t background = static_cast<std::size_t>(p.meMaxSkyLevel % 5);
  if (background < imgs.size() && imgs[background]) PubData::attackBG = imgs[background]->sprite;
  PubData::attackType = 6;
  PubData::boCount = 1;
  // Must equal the number of enemies drawn above, since they all come in the single wave.
  PubData::boEnemys = 4;
  PubData::boEnemyType = 0;
  // Comes last, after the enemies, their level, the background and the wave settings have been
  // stored in PubData.
  OpenBattle();
}

}  // namespace battle
