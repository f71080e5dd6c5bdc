// The equipment sheet inside every item tooltip (ShowAttrPanel) and its row widgets: title and
// picture, the main attribute, the other attributes grouped by quality, the set section, the power
// line and the button line, one below the other; the body is then sized to the rows.
//
// Names: ShowAttrPanel(Clone)/BG is the body; BG/Rows holds titleTxt, itemImg, mainAttrTxt,
// mainAttrValTxt, powImg, CloseBtn and the rows AttrPanel(Clone) (attrTxt, attrValTxt),
// TxtPanel(Clone) (txt), LinePanel(Clone), PCount(Clone) and EquipLevel(Clone).
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "state/records_item.h"
#include "state/records_role.h"

namespace heroes {

class ShowAttrPanel : public engine::Component {
 public:
  static constexpr float kWidth = 400;

  // The body: its height follows the rows.
  engine::Ref<engine::GameObject> showAttrPanel;
  engine::Ref<engine::GameObject> mainPanel;  // not used
  state::ItemPtr item;
  engine::Ref<engine::ui::Text> titleTxt;
  engine::Ref<engine::ui::Image> itemImg;
  engine::Ref<engine::ui::Text> mainAttrTxt;
  engine::Ref<engine::ui::Text> mainAttrValTxt;
  engine::Template line;
  engine::Template attrPanel;
  engine::Template pcount;
  engine::Template el;
  engine::Template txtPanel;
  state::RolePtr mre;  // not used
  engine::Ref<engine::ui::Image> powImg;
  // Power flag of the power line: 0 none, 1 better, 2 worse.
  int pcflag = 0;
  int point = 0;
  int rowCount = 0;
  // Layout cursor, in the coordinates of the rows' origin.
  engine::Vec3 local;

  // Builds the sheet; no other entry point does.
  void Start() override;

  void CreateText(const std::string& text, int colorLevel);
  void CreateAttr(const std::string& name, const std::string& value, int colorLevel);
  // A row of the key's display name and the value with two decimals.
  void DAddShowContent(const std::string& key, float value, int colorLevel);
  // A row of the key's display name and the value's absolute value with two decimals and "%".
  void AbsAddShowContent(const std::string& key, float value, int colorLevel);
  void CreateLine();
  void ShowPCount(const std::string& power, const state::ItemPtr& it);
  void ShowLevel(int level);
  void ShowOtherAttr(const state::EquipItem& equip);
  // The sheet's close button.
  void OnClose();

 private:
  engine::GameObject* Rows() const;
  engine::GameObject* PlaceRow(const engine::Template& tmpl, engine::Vec3 at);
  void ShowSet(const state::EquipItem& equip);
};

class AttrPanel : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> attrTxt;
  engine::Ref<engine::ui::Text> attrValTxt;
  engine::Color32 txtColor;
  std::string attr;
  std::string attrVal;
  void Start() override;
};

class TxtPanel : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> txt;
  engine::Color32 txtColor;
  std::string str;
  void Start() override;
};

class LinePanel : public engine::Component {};

engine::Template MakeShowAttrPanelTemplate();
engine::Template MakeAttrPanelTemplate();
engine::Template MakeTxtPanelTemplate();
engine::Template MakeLinePanelTemplate();

}  // namespace heroes
