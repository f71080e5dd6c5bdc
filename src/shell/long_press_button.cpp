// The press-and-hold button.
#include "shell/long_press_button.h"

#include "engine/engine.h"

namespace shell {

// The press lives in mIsDown and mDownTime: pressing sets them and invokes onClick, Update reads
// them to repeat it, and release or disabling clears them.
void LongPressButton::OnPointerDown(engine::ui::PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsActive() || !IsInteractable()) return;
  mDownTime = engine::Time::time();
  mIsDown = true;
  onClick.Invoke();
}

void LongPressButton::OnPointerUp(engine::ui::PointerEventData& eventData) {
  Selectable::OnPointerUp(eventData);
  mIsDown = false;
  mDownTime = 0;
}

void LongPressButton::OnPointerClick(engine::ui::PointerEventData&) {}

void LongPressButton::Update() {
  if (!mIsDown || !IsInteractable()) return;
  // The comparison is strict: with 0.5, a press at 10.0 repeats from the first frame after 10.5.
  if (engine::Time::time() - mDownTime > mCheckTime) onClick.Invoke();
}

void LongPressButton::OnDisable() {
  Selectable::OnDisable();
  mIsDown = false;
  mDownTime = 0;
}

}  // namespace shell
