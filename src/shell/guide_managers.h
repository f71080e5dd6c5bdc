// New-player guidance: a sequence of buttons highlighted one after another through the mask. Each
// highlighted button gets a tap action for its step only; the tap moves on, and the last step's tap
// puts the mask away.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ui/events.h"

namespace shell {

struct GuideUIList {
  explicit GuideUIList(engine::GameObject* button) : go(button) {}
  engine::Ref<engine::GameObject> go;
};

class GuideManagers : public engine::Component {
 public:
  static inline GuideManagers* pd = nullptr;

  std::vector<GuideUIList> guideList;
  int currentIndex = 0;
  bool isFinish = false;
  engine::Ref<engine::GameObject> mask;
  engine::Ref<engine::GameObject> addRoleBtn, addZSBtn, addFZBtn, attackBtn, mapBtn, roleBtn;

  void Awake() override;
  void OnDestroy() override;

  void AddHelp1();
  void AddHelp2();
  void AddHelp3();
  void StartAfter();
  void Next();

  // The button whose tap action is pending, if any (the step highlighted last).
  engine::GameObject* hookedButton() const { return hooked_.get(); }

 private:
  void Restart(std::vector<engine::GameObject*> steps);
  void Hook(engine::GameObject* button, bool last);
  void Unhook();

  engine::Ref<engine::GameObject> hooked_;
  engine::ui::ListenerId hookId_ = 0;
};

// The guidance object under the main canvas, above the screens and below the windows, with its
// targets: the recruit buttons of the hub, its attack-buff offer, and the map and hero tabs.
// The mask template is registered here. Paths that the scene lacks leave their step without a
// button, which the sequence reports and skips.
GuideManagers* BuildGuidance(engine::GameObject& mainCanvas);

}  // namespace shell
