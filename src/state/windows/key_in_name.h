// The name-entry window: title, help text, an entry field and an OK button without an action.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace state {

class KeyInName : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> titleTxt;
  engine::Ref<engine::ui::Text> helpTxt;
  engine::Ref<engine::ui::InputField> input;
  engine::Ref<engine::ui::Button> okBtn;
  std::string title;
  std::string help;
  // Not read.
  int type = 0;

  void Start() override;
  void OnClick();
};

}  // namespace state
