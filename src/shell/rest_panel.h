// RestPanel: one fighter's row of the battle tallies (name, damage dealt, damage taken, healing),
// with the MVP mark. Its values are set on its scene object before its first frame.
//
// The row template "RestPanel" (680 x 54): "mvpImg" (hidden, left of the name), "nameTxt", "attackTxt", "hitTxt",
// "reHpTxt" from left to right; the columns are those of kRestColumns.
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

// Centres (x) and widths of the row's four labels, for the header above the rows.
struct RestColumn {
  float x, width;
};
inline constexpr RestColumn kRestColumns[4] = {{-160, 216}, {30, 140}, {170, 120}, {285, 100}};
inline constexpr engine::Vec2 kRestRowSize{680, 54};

engine::Template MakeRestPanelTemplate();

}  // namespace shell
