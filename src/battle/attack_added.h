// AttackAdded: the small pop-up on the battle panel that names the battle bonus the player's luck
// granted; it goes away after two seconds or at a tap. CreateAttackAdded rolls the bonus and shows
// it (MainAttack installs it as the state service's hook when it wakes).
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/text.h"

namespace battle {

class AttackAdded : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> attrTxt;
  std::string attr;
  float atotalTime = -1;
  float aintervalTime = 1;

  void Start() override;
  void Update() override;
  void OnClick();
};

// "AttackAdded(Clone)": a band with the bonus text "attrTxt"; a tap anywhere on it closes it.
engine::Template MakeAttackAddedTemplate();

// Rolls one of the ten bonuses into every hero's temporary layer and shows its pop-up under
// "AttackPanelWin".
void CreateAttackAdded();

}  // namespace battle
