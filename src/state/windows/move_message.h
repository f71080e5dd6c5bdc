// The scrolling broadcast line: its text runs once across its band from right to left.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/text.h"

namespace state {

class MoveMessage : public engine::Component {
 public:
  // The band whose width bounds the scroll; the hosting panel when the template leaves it unset.
  engine::Ref<engine::GameObject> Parent;
  engine::Ref<engine::ui::Text> msgTxt;
  std::string msg;
  // Canvas units per second.
  int Speed = 12;
  engine::Ref<engine::GameObject> msgPanel;

  void Start() override;
  void OnClick();

 private:
  void Close();
};

}  // namespace state
