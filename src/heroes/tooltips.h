// The item tooltip: the host with one sheet (ShowEquip), the comparison host with the worn and the
// bag item side by side (ShowEquip2), the stackable-item sheet, the button line at a sheet's
// bottom, the power line, and the benches' attribute bar.
//
// Names, for tests and players:
//   ShowEquip(Clone)                   a tap on it closes it; the sheet is its child
//   ShowEquip2(Clone)/parent1, parent2 the worn item's sheet (left) and the bag item's (right)
//   .../ShowAttrPanel(Clone)           the equipment sheet (attr_sheet.h)
//   .../ShowItemPanel(Clone)           the stackable-item sheet: titleTxt, itemImg, mainAttrTxt
//   .../EquipLevel(Clone)              attrValTxt, actiBtn, inBtn, outBtn, unActiBtn
//   .../PCount(Clone)                  titTxt, attrValTxt, flagImg
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "state/records_item.h"

namespace heroes {

class ShowEquip : public engine::Component {
 public:
  // Receives the sheet; the host's own object unless a template says otherwise.
  engine::Ref<engine::GameObject> parent;
  engine::Template showAttrPanel;
  engine::Template showItemPanel;
  int point = 0;
  state::ItemPtr item;
  // 1: the stackable-item sheet, 0: the equipment sheet.
  int itemType = 0;

  void Start() override;
  // Closes the window once its sheet has been closed.
  void Update() override;
  // Hiding the host (a button's action does) closes it.
  void OnDisable() override;
  void OnClick();
};

class ShowEquip2 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> parent1;
  engine::Ref<engine::GameObject> parent2;
  // The bag item and the worn item.
  state::ItemPtr item1;
  state::ItemPtr item2;
  int point = 0;
  engine::Template showAttrPanel;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  // Spelled as the scene binds it.
  void OnCilck();
};

class ShowItemPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> showAttrPanel;
  state::ItemPtr item;
  engine::Ref<engine::ui::Text> titleTxt;
  engine::Ref<engine::ui::Image> itemImg;
  engine::Ref<engine::ui::Text> mainAttrTxt;
  engine::Template el;
  int point = 0;
  engine::Vec3 local;

  void Start() override;
};

class EquipLevel : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> attrValTxt;
  engine::Ref<engine::ui::Button> actiBtn;
  engine::Ref<engine::ui::Button> inBtn;
  engine::Ref<engine::ui::Button> outBtn;
  engine::Ref<engine::ui::Button> unActiBtn;
  std::string level;
  int point = 0;
  state::ItemPtr item;
  int itemType = 0;
  engine::Ref<engine::GameObject> parentPanel;

  void Start() override;
  void OnActi();
  void OnUnActi();
  void OnIn();
  void OnOut();
};

class PCount : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> attrValTxt;
  std::string attrVal;
  engine::Ref<engine::ui::Image> flagImg;
  // 0 none, 1 better, 2 worse.
  int pcflag = 0;
  state::ItemPtr item;
  engine::Ref<engine::ui::Text> titTxt;

  void Start() override;
};

// The fill bar of one attribute on the reforge and temper benches: current value against the most
// the roll can give.
class EquipAttrItem : public engine::Component {
 public:
  static constexpr float kFullWidth = 350;
  engine::Ref<engine::ui::Image> fullImg;
  engine::Ref<engine::ui::Text> currTxt;
  engine::Ref<engine::ui::Text> maxTxt;
  float currVal = 0;
  float maxVal = 0;
  std::string attr;

  void Start() override;
};

engine::Template MakeShowEquipTemplate();
engine::Template MakeShowEquip2Template();
engine::Template MakeShowItemPanelTemplate();
engine::Template MakeEquipLevelTemplate();
engine::Template MakePCountTemplate();
engine::Template MakeEquipAttrItemTemplate();

}  // namespace heroes
