// On/off switches and the group that keeps at most one of its toggles on.
#pragma once

#include <vector>

#include "engine/ui/selectable.h"

namespace engine::ui {

class ToggleGroup;

// A click (or Enter while selected) flips isOn when interactable. The check mark graphic is drawn
// only while on (through its rendererAlpha).
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  ~Toggle() override;

  Event<bool> onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  // The check mark may be assigned after the toggle wakes; these bring it in line.
  void Awake() override;
  void OnEnable() override { UpdateGraphic(); }
  void Start() override { UpdateGraphic(); }
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void UpdateGraphic();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

// Turning one active toggle of the group on turns the others off (their listeners first). Unless
// allowSwitchOff, the last toggle on cannot be turned off, and when the group starts with none on
// the first active one is turned on. Inactive toggles are left out, as in the usual toolkit.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void Start() override { EnsureValidState(); }

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;  // the active toggles that are on
  void SetAllTogglesOff(bool notify = true);
  void EnsureValidState();

 private:
  friend class Toggle;
  std::vector<Toggle*> Members() const;  // live, active and enabled toggles, in joining order
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyToggleOn(Toggle* on, bool notify);
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
