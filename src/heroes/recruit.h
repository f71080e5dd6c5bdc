// Recruiting: the roles manager of the hub (six recruit buttons, the hero look-up, the start panel,
// the notice and help buttons, the two advert buff offers), the recruit panel that marks the heroes
// already recruited, and the hero-obtained window that greets a new hero.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "state/records_role.h"

namespace heroes {

// One recruitable hero: number, class, name, signature values, first skill and starting set.
struct RecruitHero {
  const char* mrNO;
  std::int32_t mrType;
  const char* mrName;
  const char* firstSkill;
  // "TF" or "TZ": the starting pieces are this prefix followed by 001 to 008.
  const char* equipPrefix;
  void (*signature)(state::RoleAttr&);
};

// The six heroes in recruit-button order.
const std::array<RecruitHero, 6>& RecruitHeroes();

class MeRolesManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> startPanel;

  void Awake() override;
  void OnEnable() override;

  void GetRole1();
  void GetRole2();
  void GetRole3();
  void GetRole4();
  void GetRole5();
  void GetRole6();
  // The first hero of the roster with that number; none when the roster holds no such hero.
  static state::RolePtr GetRoleByID(const std::string& no);
  void LookAddAttr();
  void LookAddAttr1();
  void ShowNotice();
  void NewUserInfo();

  // Recruits the hero of recruit button 1 to 6.
  static void Recruit(std::size_t button);
};

class AddRolePanel : public engine::Component {
 public:
  static inline AddRolePanel* pd = nullptr;
  engine::Ref<engine::ui::Text> role1Txt, role2Txt, role3Txt, role4Txt, role5Txt, role6Txt;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Refresh();
  static bool IsExtRole(const std::string& role);
};

class GetRole : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> roleImg;
  engine::Ref<engine::ui::Text> nameTxt;
  std::string roleNo;

  void Start() override;
  void OnClick();

  // The guidance's second sequence (GuideManagers.AddHelp2), started when the window of the
  // fourth class closes; nothing until the guidance installs it.
  static inline std::function<void()> addHelp2Hook;
};

// "GetRole(Clone)": a modal window, "BG" with "TitleTxt", "roleImg" (the head picture) and
// "nameTxt"; a tap anywhere closes it.
engine::Template MakeGetRoleTemplate();

// Builds the recruiting part of the hub into the core panel (MainCanvas/Content/CorePanel):
//   MeRolesManager on the panel
//   "AddRolePanel"  AddRolePanel; "GetRole1".."GetRole6" (head "roleImg", "nameTxt" and the label
//                   "role1Txt".."role6Txt" reading "可招募" until the hero is recruited)
//   "ToolBar"       "NoticeBtn", "HelpBtn", "AttackBuffBtn", "DefenceBuffBtn"
//   "startPanel"    hidden; shown to a player without heroes, closed by a tap
// The lower half of the panel is left to the activities.
void BuildRecruitScreen(engine::GameObject& corePanel);

}  // namespace heroes
