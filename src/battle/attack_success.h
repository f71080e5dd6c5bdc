// AttackSuccess: the result panel of a PvE battle. When it opens it grants the rewards of a won
// battle (gold, gems, the heroes' and pets' experience), rolls the drops and the map unlock of a
// won map battle, lists every fighter's tallies with the best damage dealer marked, counts the
// battle towards the lottery and saves; three seconds later, with auto battle on, the same battle
// starts again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "state/records_combat.h"
#include "state/records_ordered_map.h"

namespace battle {

using Tallies = state::OrderedMap<std::string, state::SuccessEntity>;

// The rewards a battle's result grants, before they are handed out.
struct BattleRewards {
  std::int64_t glod = 0, gem = 0, exp = 0;
  // The drop level (the highest enemy level, or the last elite's or boss's), the drop enemy (the
  // last elite or boss of the wave; no number and rank 0 when there was none).
  std::int32_t dropLevel = 0;
  std::string dropEnemy;
  std::int32_t dropRank = 0;
};

class AttackSuccess : public engine::Component {
 public:
  engine::Template restPanel;
  engine::Ref<engine::GameObject> content;
  float atotalTime = -1;
  float aintervalTime = 1;
  engine::Ref<engine::ui::Text> expTxt, glodTxt, gemTxt;
  engine::Ref<engine::ui::Image> succImg, faImg;

  // The result opens.
  void OnEnable() override;
  // The auto continue.
  void Update() override;

  void ClearRest();
  void InitAttackRest(const Tallies& tallies);
  // The two sort buttons: the tallies by damage dealt or by damage taken, largest first.
  void SortAttack();
  void SortHit();

  // Rewards of a won battle of the current mode before the tier and ladder bonuses: `r` the team
  // rebirth level, `c` the drawn reward factor.
  static BattleRewards RewardBase(std::int32_t r, std::int32_t c);
  // The experience shared by the battle team: an equal part each, a fifth of it to a worn pet.
  static void ShareExp(std::int64_t total);
  // The range [low, high) the reward factor is drawn from for team rebirth level r.
  static std::pair<std::int32_t, std::int32_t> RewardFactorRange(std::int32_t r);

 private:
  void Open();
  void Grant(BattleRewards& rewards);
  static void Drops(const BattleRewards& rewards, std::int32_t r);
  static void CountForLottery();
};

// Fills the empty "SuccessPanel" that BuildAttackPanel makes:
//   "succImg", "faImg"       the victory and the defeat banner (one of them shows)
//   "Rewards"                "expTxt", "glodTxt", "gemTxt" with their captions
//   "Header"                 column captions; "SortAttackBtn" and "SortHitBtn" sort the rows
//   "content"                up to eight "RestPanel(Clone)" rows
//   "ContinueBtn"            MainAttack::AttackSuccessClick
void BuildSuccessPanel(engine::GameObject& panel);

}  // namespace battle
