// MeRolesSkillManager: the skill learning panel. It shows the hero's learnt skills (SkillInfo rows)
// and the pool of skills the player has unlocked for the hero's kind (SkillSlot tiles), and learns or
// forgets the selected skill after a confirm window.
//
// Names: SkillInfo(Clone) rows (skillImg, nameTxt, levelTxt, typeTxt, rangTxt, expTxt) and
// SkillSlot(Clone) tiles (skillImg, eduImg); a tap selects one.
#pragma once

#include <optional>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "state/records_role.h"
#include "state/records_skill.h"

namespace heroes {

class MeRolesSkillManager : public engine::Component {
 public:
  // Registers when its panel is first shown; a second copy destroys itself.
  static inline MeRolesSkillManager* pd = nullptr;

  engine::Ref<engine::ui::Image> roleImg;
  engine::Ref<engine::GameObject> roleSkillsPanel;
  engine::Ref<engine::GameObject> unlockSkillPanel;
  engine::Ref<engine::ui::Text> skillInfoTxt;
  state::RolePtr currSelMR;
  int currMREIndex = 0;
  std::optional<state::SkillEntity> currSE;
  // Shown while a battle or an arena match runs.
  engine::Ref<engine::GameObject> attackPanel;
  engine::Ref<engine::GameObject> pkAttackPanel;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnAddSkill();
  void OnDelSkill();
  // The confirm window's OK (confirm type codes 2 and 1), for the hero and skill captured when the
  // window opened.
  void AddSkill();
  void DelSkill();
  void LeftRole();
  void RightRole();
  void SelRoleSkillInfo(const state::SkillEntity& se);
  void SelActiSkill(const state::SkillEntity& se);
  void Refresh();

 private:
  void InitRoleSkills(const state::SkillEntity* selected);
  void InitUnlockSkills(const state::SkillEntity* selected);
  bool FightOn() const;
  void Browse(int step);

  state::RolePtr pendingHero_;
  std::optional<state::SkillEntity> pendingSkill_;
};

class SkillInfo : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> skillImg;
  engine::Ref<engine::ui::Image> bgImg;
  engine::Ref<engine::ui::Text> nameTxt, levelTxt, typeTxt, rangTxt, expTxt;
  int state = 0;
  state::SkillEntity se;

  void Start() override;
  void OnClick();
};

class SkillSlot : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> bgImg;
  engine::Ref<engine::ui::Image> skillImg;
  engine::Ref<engine::GameObject> eduImg;
  // The skill's name under its picture.
  engine::Ref<engine::ui::Text> nameTxt;
  int state = 0;
  int edu = 0;
  state::SkillEntity se;

  void Start() override;
  void OnClick();
};

engine::Template MakeSkillInfoTemplate();
engine::Template MakeSkillSlotTemplate();

}  // namespace heroes
