// Powers: the rebirth badge on a battle figure (the hero's rebirth count), its template, and the
// shell's window templates that the scene hands to the state service.
#pragma once

#include "engine/object.h"
#include "engine/ui/text.h"

namespace state {
class PubData;
}

namespace shell {

class Powers : public engine::Component {
 public:
  // The rebirth count, set by PubData::CreateMRPower before the badge's first frame.
  int power = 0;
  engine::Ref<engine::ui::Text> count;

  void Start() override;
};

// "Powers(Clone)": a small gold badge with the count in its middle ("count").
engine::Template MakePowersTemplate();

// Hands the templates of the shell's widgets (the rebirth badge) to the scene's state service.
void AttachWidgetTemplates(state::PubData& service);

}  // namespace shell
