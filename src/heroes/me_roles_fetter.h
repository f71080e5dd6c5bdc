// MeRolesFetter: the bonds panel, a sub-panel of the hero screen that shows the two team bonds a
// hero belongs to: each bond's name, its four heroes' heads and its bonus lines.
#pragma once

#include <array>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "state/records_player.h"
#include "state/records_role.h"

namespace heroes {

class MeRolesFetter : public engine::Component {
 public:
  state::RolePtr currSelMR;
  int currMREIndex = 0;
  engine::Ref<engine::ui::Image> roleImg;
  engine::Ref<engine::ui::Text> fetterNameTxt1, fetterMsgTxt1;
  // rImg1[0] to rImg1[3] are rImg11 to rImg14.
  std::array<engine::Ref<engine::ui::Image>, 4> rImg1;
  engine::Ref<engine::ui::Text> fetterNameTxt2, fetterMsgTxt2;
  std::array<engine::Ref<engine::ui::Image>, 4> rImg2;

  void OnEnable() override;
  void LeftRole();
  void RightRole();

 private:
  void Draw();
  void Fill(const state::Fetter& fetter, const engine::Ref<engine::ui::Text>& name,
            const engine::Ref<engine::ui::Text>& msg, const std::array<engine::Ref<engine::ui::Image>, 4>& heads);
  void Browse(int step);
};

}  // namespace heroes
