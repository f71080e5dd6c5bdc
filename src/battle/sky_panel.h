// SkyPanel: the ladder. It shows the current floor, the three ladder bonuses and the floor's
// modifier and reward, and its fight button launches the floor's battle (one wave of four random
// enemies at the floor's level). A won floor is claimed and advanced by the result panel.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace battle {

class SkyPanel : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> expTxt, gemTxt, glodTxt, elTxt, levTxt, powTxt, resTxt;
  engine::Ref<engine::GameObject> attackPanel;
  // The ladder's five battle backgrounds, by floor mod 5.
  std::vector<engine::Ref<engine::ui::Image>> imgs;

  // Each showing redraws the panel.
  void OnEnable() override;
  void InitSkyPanel();
  // The fight button.
  void OnClickRunSky();
};

}  // namespace battle
