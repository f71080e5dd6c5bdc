// Toggle and ToggleGroup.
#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine::ui {

// Toggles hold their own on state, and a group holds references to its toggles and switches the
// others off when one goes on. Toggle::Set is the guarded path for single changes; the group's
// methods write isOn_ directly, so they must refresh the graphic and notify by themselves.
// Joining, leaving and destruction keep the group's list in step.
Toggle::~Toggle() {
  if (auto* g = group_.get()) g->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (auto* old = group_.get()) old->Unregister(this);
  group_ = group;
  if (group) {
    group->Register(this);
    // A toggle that joins while on wins: the members already on are switched off.
    if (isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(this, true);
  }
}

void Toggle::Awake() { UpdateGraphic(); }

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  ToggleGroup* g = group_.get();
  // The group rules apply only while both the group and this toggle are active; otherwise the
  // toggle changes freely.
  bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  if (grouped && !on && !g->allowSwitchOff) {
    auto members = g->Members();
    bool othersOn = std::any_of(members.begin(), members.end(), [this](Toggle* t) { return t != this && t->isOn_; });
    if (!othersOn) return;  // the last one on stays on
  }
  isOn_ = on;
  // isOn_ is already true here, so listeners of the toggles being switched off see the new one on.
  if (grouped && on) g->NotifyToggleOn(this, notify);
  UpdateGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
  if (auto* g = graphic.get()) g->rendererAlpha = isOn_ ? 1.0f : 0.0f;
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsActive() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
  if (IsActive() && IsInteractable()) SetIsOn(!isOn_);
}

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> out;
  for (const auto& ref : toggles_)
    if (Toggle* t = ref.get(); t && t->isActiveAndEnabled()) out.push_back(t);
  return out;
}

void ToggleGroup::Register(Toggle* t) {
  // Registering twice must not add a second entry, or Members would list the toggle twice.
  if (std::none_of(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return r == t; })) toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  // Also sweeps out references whose toggle is gone.
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  for (Toggle* t : Members()) {
    if (t == on || !t->isOn_) continue;
    t->isOn_ = false;
    t->UpdateGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Members())
    if (t->isOn_) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : Members()) {
    if (!t->isOn_) continue;
    // Written directly because Set would refuse to turn off the last toggle when allowSwitchOff is
    // false.
    t->isOn_ = false;
    t->UpdateGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::EnsureValidState() {
  auto members = Members();
  // Inactive toggles do not count: if the only toggle on is inactive, the first active one is
  // still turned on.
  if (!allowSwitchOff && !members.empty() && !AnyTogglesOn()) {
    members.front()->isOn_ = true;
    members.front()->UpdateGraphic();
    members.front()->onValueChanged.Invoke(true);
  }
  auto on = ActiveToggles();
  // The earliest toggle to join stays on: with A off and B and C on, only C is switched off.
  for (size_t k = 1; k < on.size(); ++k) {
    on[k]->isOn_ = false;
    on[k]->UpdateGraphic();
    on[k]->onValueChanged.Invoke(false);
  }
}

}  // namespace engine::ui
