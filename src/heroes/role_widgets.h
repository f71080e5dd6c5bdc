// The hero screen's small components: the rebirth star and the turning background, with the star's
// template and factory.
#pragma once

#include "engine/object.h"

namespace state {
class PubData;
}

namespace heroes {

// One of the ten rebirth stars of the hero sheet: lit when `show` is 1 at start.
class RolePowers : public engine::Component {
 public:
  int show = 0;
  engine::Ref<engine::GameObject> showImg;
  engine::Ref<engine::GameObject> noShowImg;
  void Start() override;
};

// Turns its object about the screen axis without end, 360 degrees every 5 seconds.
class BGImgRoles : public engine::Component {
 public:
  static constexpr float kTurnSeconds = 5;
  void Start() override;
};

engine::Template MakeRolePowersTemplate();

// Hands the hero screens' row templates (rebirth star, skill row and tile) to the state service.
void AttachHeroTemplates(state::PubData& service);

}  // namespace heroes
