// LongPressButton: a button that acts on press instead of on release, and keeps acting on every
// frame once it has been held for mCheckTime, until the pointer lets go.
#pragma once

#include "engine/ui/selectable.h"

namespace shell {

class LongPressButton : public engine::ui::Button {
 public:
  bool mIsDown = false;
  // Game time of the press, seconds.
  float mDownTime = 0;
  float mCheckTime = 0.5f;

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;
  // The press has already acted; the release does not act again.
  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
  void Update() override;
  // A button put away while held would otherwise go on firing when it comes back.
  void OnDisable() override;
};

}  // namespace shell
