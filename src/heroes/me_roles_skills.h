// MeRolesSkills: the skill order panel. It shows the hero's skills in five slots; dragging one skill
// icon onto another (OnDragSkill) swaps their order, the order in which the battle uses them.
#pragma once

#include <array>
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "state/records_role.h"

namespace heroes {

// The id of every tween a skill drag starts; the panel kills them when it is rebuilt or hidden.
inline constexpr const char* kSkillMoveId = "SkillIconMove";

class MeRolesSkills : public engine::Component {
 public:
  static constexpr int kSlots = 5;

  // p[0] to p[4] are the slots p1 to p5 ("Point1" to "Point5" of skillsPanel).
  std::array<engine::Ref<engine::GameObject>, kSlots> p;
  engine::Ref<engine::ui::Image> roleImg;
  engine::Ref<engine::GameObject> skillsPanel;
  state::RolePtr currSelMR;
  int currMREIndex = 0;
  engine::Ref<engine::ui::Text> skillTxt;
  // The slots' backgrounds "BImage".
  std::array<engine::Ref<engine::ui::Image>, kSlots> bgImgs;
  engine::Ref<engine::ui::Text> inTxt;

  void OnEnable() override;
  void OnDisable() override;

  void SelectSkill1() { SelectSkill(1); }
  void SelectSkill2() { SelectSkill(2); }
  void SelectSkill3() { SelectSkill(3); }
  void SelectSkill4() { SelectSkill(4); }
  // Slot n (1 to 5), when the hero holds at least n skills.
  void SelectSkill(int n);
  void LeftRole();
  void RightRole();
  void OnShowSkillExplain();
  // Builds the slots from the hero's skill list.
  void InitSkills();

  // The class motto of a hero number; "" for any other number.
  static std::string GetInsByNo(const std::string& mrNO);

 private:
  void Browse(int step);
};

// On the icon "Image" of each slot (tag "SSkill").
class OnDragSkill : public engine::Component,
                    public engine::ui::IBeginDragHandler,
                    public engine::ui::IDragHandler,
                    public engine::ui::IEndDragHandler {
 public:
  // The position in the hero's skill list the icon stands for.
  int index = 0;
  engine::Ref<engine::GameObject> beginParentTransform;
  // "SkillsMsgPanel", the layer above the slots that carries a dragged icon.
  engine::Ref<engine::GameObject> topOfUiT;
  engine::Ref<engine::GameObject> srcTransform;  // not used
  // (0, 0, 0): none yet in this drag.
  engine::Vec3 LasteMousePosition;

  void Start() override;
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;

  // Back into the slot where the drag began, accepting hits again.
  void RePoint();
  void PlaceInto(engine::GameObject* slot);
  bool Hanging() const;
  void SetCatchesPointer(bool on);
  // Forgets a drag that a rebuild of the panel cut short.
  void CancelDrag() { dragging_ = false; }

 private:
  void FindTop();
  bool HasSkill() const;
  bool dragging_ = false;
};

}  // namespace heroes
