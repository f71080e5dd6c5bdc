// PKAttack: the arena fight panel's component. Each time the panel is shown it runs one match of
// the player's first four heroes against the opponent team the server client rebuilt
// (PubData::pkCombos): both teams spawned once, the turn scheduler frame by frame without the early
// release of the action lock, a match countdown of Content::PK_RUN_TIME seconds after which the
// remaining health decides, and two seconds after the end the arena result panel.
#pragma once

#include <string>
#include <vector>

#include "battle/fighter.h"
#include "battle/turn_scheduler.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace battle {

class PKAttack : public engine::Component {
 public:
  static inline PKAttack* pd = nullptr;

  // ---- Scene fields ----
  std::vector<engine::Ref<engine::GameObject>> pos1, pos2;  // spawn places by battle position
  engine::Ref<engine::GameObject> pcenter, ecenter;
  engine::Ref<engine::GameObject> ppanel;
  engine::Template stateImg;
  engine::Ref<engine::ui::Text> P1Txt, P2Txt;
  engine::Ref<engine::ui::Text> TimeTxt;
  engine::Ref<engine::ui::Text> runTimeTxt;
  engine::Ref<engine::GameObject> successPanel;
  engine::Ref<engine::GameObject> attackPanel;
  engine::Ref<engine::GameObject> contrPanel;
  engine::Ref<engine::GameObject> pkMainPanel;
  engine::Ref<engine::GameObject> pkAttackPanel;

  // ---- The current match ----
  std::vector<engine::Ref<engine::GameObject>> playObjs1, playObjs2;
  FighterList playScs1, playScs2;
  std::vector<std::string> plays1, plays2;
  engine::Ref<Fighter> ps1, ps2;
  bool isEndAttack = false;
  bool isPlayerEnd = false;
  bool isAttackEnd = false;
  bool isLoad = false;
  float atotalTime = -1, aintervalTime = 1;
  float ratotalTime = -1, raintervalTime = 1;
  double p1hp = 0, p2hp = 0;

  void Awake() override;
  // Showing the panel starts a match.
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void Attack();
  void ClearEnemys();
  void InitRoles1();
  void InitRoles2();
  void DoAttack();
  // Removes a fighter's figure once its death animation has played.
  void DestoryGameObj(engine::GameObject* obj);
  // The arena result panel's continue button.
  void AttackSuccessClick();

  const TurnScheduler& scheduler() const { return scheduler_; }
  const SchedulerFrame& lastFrame() const { return lastFrame_; }

 private:
  void Running();
  void Over();
  void TimeUp();

  TurnScheduler scheduler_{SchedulerPolicy{false}};
  SchedulerFrame lastFrame_;
};

}  // namespace battle
