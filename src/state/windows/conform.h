// The confirm window (OK runs the action of its confirm type code), the important (red) notice,
// and the table through which the owning screens supply the OK actions.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/ui/text.h"

namespace state {

// Confirm type codes.
struct ConformType {
  static constexpr int DelSkill = 1;      // MeRolesSkillManager.DelSkill
  static constexpr int AddSkill = 2;      // MeRolesSkillManager.AddSkill
  static constexpr int GemRefresh = 3;    // Shop.DoGemRefresh
  static constexpr int GlodRefresh = 4;   // Shop.DoGlodRefresh
  static constexpr int ReName = 5;        // SysPanel.DoReName
  static constexpr int JoinQQGroup = 6;   // InJoinCommunicationGroup.joinQQGroup (Content::QQ_GROUP_KEY)
  static constexpr int LoadUserInfo = 7;  // SysPanel.OnLoadUserInfo
  // 8 to 14: advert offers; OK only shows the "adverts are coming" notice.
  static constexpr int FirstAdvert = 8;
  static constexpr int LastAdvert = 14;
  static constexpr int AddPower = 15;  // MeRoles.DoAddPower
};

// The owning screens live in libraries above this one, so each screen's singleton plugs its OK
// action in when it wakes and takes it out when it goes. A code without an action (a screen never
// opened) closes the window without acting.
class ConformActions {
 public:
  static void Set(int type, std::function<void()> action);
  static void Clear(int type);
  static bool Has(int type);
  // Runs the action of `type`; false when none is set.
  static bool Run(int type);
};

class Conform : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> titleTxt;
  engine::Ref<engine::ui::Text> conTxt;
  std::string title;
  std::string content;
  int type = 0;

  void Start() override;
  // Runs the action of `type`, then closes.
  void OnOK();
  void OnCencel();
};

class ConformRed : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> titleTxt;
  engine::Ref<engine::ui::Text> conTxt;
  std::string title;
  std::string content;

  void Start() override;
  void OnOK();
  void OnCencel();
};

}  // namespace state
