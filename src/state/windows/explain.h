// The explanation window (help texts, unlock notes); one at a time, closed by a tap.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/text.h"

namespace state {

class Explain : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> titleTxt;
  engine::Ref<engine::ui::Text> contentTxt;
  std::string title;
  std::string content;

  void Start() override;
  void OnClick();
};

}  // namespace state
