// MainAttack: the battle panel's component. Each time the panel is shown it runs one battle of the
// set-up a launcher wrote into the state service: the heroes at full strength every wave, the
// wave's enemies drawn and spawned, the turn scheduler frame by frame, and one second after a wave
// the next wave or the result panel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/fighter.h"
#include "battle/turn_scheduler.h"
#include "engine/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "state/records_combat.h"

namespace battle {

class MainAttack : public engine::Component {
 public:
  static inline MainAttack* pd = nullptr;

  // Runs once the result panel of a finished battle is shown (and has granted its rewards); nothing
  // in the game needs it, tests and tools watch results through it.
  static inline std::function<void()> attackSuccessHook;

  // ---- Scene fields ----
  std::vector<engine::Ref<engine::GameObject>> pos;  // the four hero slots (index 0 = position 1)
  std::vector<engine::Ref<engine::GameObject>> eos;  // the four enemy slots
  engine::Ref<engine::GameObject> ecenter, pcenter;
  engine::Ref<engine::GameObject> ppanel;
  engine::Template stateImg;
  engine::Ref<engine::ui::Text> boTxt;
  engine::Ref<engine::ui::Text> TimeTxt;
  engine::Ref<engine::GameObject> successPanel;
  engine::Ref<engine::GameObject> attackPanel;
  engine::Ref<engine::ui::Text> autoAttackTxt;
  engine::Ref<engine::ui::Button> autoBtn;

  // ---- The current wave ----
  std::vector<engine::Ref<engine::GameObject>> playObjs, enemyObjs;
  std::vector<state::EnemyData> enemys;
  FighterList playScs, eneScs;
  std::vector<std::string> plays;
  std::vector<std::string> ems;
  engine::Ref<Fighter> ps, es;
  bool isEndAttack = false;
  bool isPlayerEnd = false;
  std::int32_t currBo = 0;
  std::int32_t currIndexBo = 0;
  float atotalTime = -1;
  float aintervalTime = 1;
  bool isLoad = false;
  bool isAttackEnd = false;
  bool isFirstAttack = true;

  void Awake() override;
  // Showing the panel starts a battle.
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The next wave: clear the field, draw and spawn.
  void Attack();
  void ClearEnemys();
  void InitRoles();
  void RoundEnemys();
  void InitEnemys();
  void DoAttack();
  // The gauge fast-forward; nothing when `f` is true.
  void StepFirstAttackTime(bool f);
  // The auto battle button.
  void AutoAttackClick();
  // Removes a fighter's figure once its death animation has played.
  void DestoryGameObj(engine::GameObject* obj);
  // The result panel's continue button.
  void AttackSuccessClick();

  const TurnScheduler& scheduler() const { return scheduler_; }
  // What the scheduler saw and did in the last frame of a running wave.
  const SchedulerFrame& lastFrame() const { return lastFrame_; }

 private:
  void StartBattle();
  void RegisterTally(std::int32_t position, const state::ComboEntity& ce, const std::string& name);
  void SetAutoLabel();
  void WaveEnded();

  TurnScheduler scheduler_;
  SchedulerFrame lastFrame_;
};

}  // namespace battle
