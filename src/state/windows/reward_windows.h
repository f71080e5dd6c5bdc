// The pop-ups that show what was just gained: an amount of a currency, one item, a list of items.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "state/records_item.h"

namespace state {

// Currency types of the currency pop-up.
struct CountItemType {
  static constexpr int Glod = 1;
  static constexpr int Gem = 2;
  static constexpr int Exp = 3;
  static constexpr int RoleVal = 4;
};

// The currency pop-up: gold, gems, experience or recruit points.
class GetCountItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> BG;
  engine::Ref<engine::ui::Image> itemImg;
  engine::Ref<engine::ui::Text> countTxt;
  int type = 0;
  int count = 0;

  void Start() override;
  void OnClick();

  // "Chest/" + the picture of the type; "Chest/" alone for an unknown type.
  static std::string PicturePath(int type);
};

// The item-obtained pop-up.
class GetItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> BG;
  engine::Ref<engine::ui::Image> itemImg;
  engine::Ref<engine::ui::Text> countTxt;
  ItemPtr item;

  void Start() override;
  void OnClick();
};

// One row of the multi-item pop-up; its background follows the equipment level, not the quality.
class GetItemOne : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> BG;
  engine::Ref<engine::ui::Image> itemImg;
  engine::Ref<engine::ui::Text> countTxt;
  ItemPtr item;

  void Start() override;
  void OnClick();
};

// The multi-item pop-up: one GetItemOne row per item, made from the row template `gio`.
class GetItems : public engine::Component {
 public:
  std::vector<ItemPtr> items;
  engine::Ref<engine::GameObject> content;
  engine::Template gio;

  void Start() override;
  void OnClick();
};

}  // namespace state
