// Leaving a battle (AttackManager) and the two battle settings of the battle screen: the dash to
// the target (AttackMove) and the gauge fast-forward at a battle's start (AttackWait).
#pragma once

#include <cstdint>

#include "engine/object.h"
#include "state/records_player.h"

namespace battle {

class AttackManager : public engine::Component {
 public:
  static inline AttackManager* pd = nullptr;

  engine::Ref<engine::GameObject> attackPanel;
  // Set by whoever builds the scene: the map battle returns to the map, any other to the main panel.
  engine::Ref<engine::GameObject> mapPanel;
  engine::Ref<engine::GameObject> mainPanel;

  void Awake() override;
  // Hands the battle panel and the result panel to the scene's state service, which wakes with the
  // scene after the panels were built.
  void Start() override;
  void OnDestroy() override;

  // Leaves the battle: the battle panel hidden, the map or main panel current and shown.
  void ExitAttack();

  // The result panel that Start hands to the state service.
  engine::Ref<engine::GameObject> resultPanel;
};

// One saved on/off setting of the player shown as two panels; a tap flips it and saves.
class AttackSetting : public engine::Component {
 public:
  engine::Ref<engine::GameObject> offPanel;
  engine::Ref<engine::GameObject> onPanel;

  void OnEnable() override;
  void OnClick();

 protected:
  explicit AttackSetting(std::int32_t state::PlayerEntity::*setting) : setting_(setting) {}

 private:
  void ShowPanels();
  std::int32_t state::PlayerEntity::*setting_;
};

// PlayerEntity::attackMove: 1 lets a fighter dash to its target for a normal attack.
class AttackMove : public AttackSetting {
 public:
  AttackMove() : AttackSetting(&state::PlayerEntity::attackMove) {}
};

// PlayerEntity::attackWait: 1 runs the gauge fast-forward at the start of a battle.
class AttackWait : public AttackSetting {
 public:
  AttackWait() : AttackSetting(&state::PlayerEntity::attackWait) {}
};

}  // namespace battle
