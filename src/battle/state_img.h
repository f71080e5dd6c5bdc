// The status effect icons: StateImg, one per effect under its fighter's status panel, and the
// plain countdown component StateScript.
#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "state/records_skill.h"

namespace battle {

class Fighter;

// While it lasts the effect deals its stored amount to its fighter once per whole second; at its
// end it undoes its skill's and its status code's changes and removes itself. It stops with its
// fighter's death and goes with the fighter.
class StateImg : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Text> count;
  std::string stateNo;
  // Damage per second, or the buff amount of SKILL011 and SKILL012.
  std::int32_t xhit = 0;
  // The fighter that carries the effect (the hero or the enemy fighter of the battle field).
  engine::Ref<Fighter> owner;
  state::SkillEntity se;
  float atotalTime = -1;
  float aintervalTime = 1;
  bool aisEnd = false;
  // The status code's start change was applied, so its end change is due at expiry.
  bool startApplied = false;

  void Update() override;

 private:
  void Expire(Fighter& owner);
};

// A whole-second countdown that raises aisRes at 0; nothing in the battle creates one.
class StateScript : public engine::Component {
 public:
  float atotalTime = -1;
  float aintervalTime = 1;
  bool aisEnd = false;
  bool aisRes = false;

  void Update() override;
};

}  // namespace battle
