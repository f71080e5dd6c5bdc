// The toast: a short coloured text that rises and fades; a tap removes it at once.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace state {

class Message : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> conTxt;
  std::string context;
  engine::Color32 c;

  void Start() override;
  void OnClick();
};

}  // namespace state
