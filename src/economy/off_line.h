// The offline-reward panel: what the player earned while away (gems, gold, each team hero's
// experience), claimed once, or twice through the reward dispatcher.
#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace state {
class PubData;
}

namespace economy {

class OffLine : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> item1Txt;  // gems
  engine::Ref<engine::ui::Text> item2Txt;  // gold
  engine::Ref<engine::ui::Text> offTimeTxt;
  engine::Ref<engine::ui::Slider> offTimeSlider;
  engine::Ref<engine::GameObject> parent;
  // Minutes away, set when the panel is first shown.
  std::int64_t ut = 0;

  void Start() override;
  void OnClick();
  void OnDoubleClick();

 private:
  // A second tap before the panel is gone (it goes at the end of the frame) claims nothing more.
  bool claimed_ = false;
};

// One hero row of the panel.
class OffLineExp : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> rimg;
  engine::Ref<engine::ui::Text> expTxt;
  std::string rNo;
  std::int64_t exp = 0;

  void Start() override;
};

// The panel's and the row's templates, and their hand-over to the scene's state service.
engine::Template MakeOffLineTemplate();
engine::Template MakeOffLineExpTemplate();
void AttachOffLineTemplates(state::PubData& service);

}  // namespace economy
