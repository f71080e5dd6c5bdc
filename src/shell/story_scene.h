// The story scene's controller: a returning player passes straight on to the main scene. The
// new player's typed dialogue is still to come; until then every player takes the returning path.
#pragma once

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace shell {

class DlalogSystem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> dpanel;
  engine::Ref<engine::ui::Slider> objProcessBar;
  engine::Ref<engine::ui::Text> processTxt;

  void Awake() override;
  engine::Routine StartLoading();
};

void BuildStoryScene();

}  // namespace shell
