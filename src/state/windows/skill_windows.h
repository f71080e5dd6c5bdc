// The three skill pop-ups: a skill obtained in battle (AddSkill), a skill level gained by use
// (UpLevelSkill) and an awakening (SkillPower). Each closes itself after Content::GET_SKILL_TIME
// seconds whatever the auto-battle switch says, or on a tap; their factories are PubData's
// CreateGetSkill, CreateSkillUp and CreateSkillPower.
//
// Names, for tests and players (a tap anywhere on a pop-up closes it):
//   AddSkill(Clone)       BG/skImg, BG/nameTxt, BG/typeTxt, BG/rangTxt
//   UpLevelSkill(Clone)   BG/skillImg, BG/oldTxt, BG/newTxt
//   SkillPower(Clone)     BG/oldSkillImg, BG/newSkillImg, BG/oldTxt, BG/newTxt
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "state/records_skill.h"

namespace state {

class PubData;

// "物理技能", "法术技能" or "辅助技能" by seType.
std::string SkillKindText(int seType);
// "单体", "全体", "前排", "后排" by seRang; "" for any other range.
std::string SkillRangeText(int seRang);

// The pop-ups' whole-second countdown: -1 until the pop-up starts.
class SkillPopUp : public engine::Component {
 public:
  float atotalTime = -1;
  float aintervalTime = 1;

  void Update() override;
  void OnClick();

 protected:
  void StartCountdown();
};

class AddSkill : public SkillPopUp {
 public:
  engine::Ref<engine::ui::Text> nameTxt;
  engine::Ref<engine::ui::Text> typeTxt;
  engine::Ref<engine::ui::Text> rangTxt;
  engine::Ref<engine::ui::Image> skImg;
  SkillEntity se;

  // Also raises the learn dot "Main.Roles.Role1.Edu".
  void Start() override;
};

class UpLevelSkill : public SkillPopUp {
 public:
  engine::Ref<engine::ui::Image> skillImg;
  engine::Ref<engine::ui::Text> oldTxt;
  engine::Ref<engine::ui::Text> newTxt;
  SkillEntity se;

  void Start() override;
};

class SkillPower : public SkillPopUp {
 public:
  engine::Ref<engine::ui::Image> oldSkillImg;
  engine::Ref<engine::ui::Image> newSkillImg;
  engine::Ref<engine::ui::Text> oldTxt;
  engine::Ref<engine::ui::Text> newTxt;
  SkillEntity oldse;
  SkillEntity newse;

  void Start() override;
};

engine::Template AddSkillTemplate();
engine::Template UpLevelSkillTemplate();
engine::Template SkillPowerTemplate();

// Hands the three templates to the scene's state service, and lets the awakening and the skill
// level-up by use and a skill dropped in battle open their pop-ups (PubData::createSkillPowerHook,
// createSkillUpHook, createGetSkillHook).
void AttachSkillWindows(PubData& service);

}  // namespace state
