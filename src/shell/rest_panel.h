// RestPanel: one fighter's row of the battle tallies (name, damage dealt, damage taken, healing),
// with the MVP mark. Its values are set on its scene object.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace shell {

class RestPanel : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> nameTxt, attackTxt, hitTxt, reHpTxt;
  engine::Ref<engine::ui::Image> mvpImg;
  std::string rname, attack, hit, rehp;
  bool isMvp = false;

  void Start() override;
};

}  // namespace shell
