// MeRoleAttrs: the attribute-point screen, a sub-panel of the hero screen. The player spends the
// hero's unspent points on five stats, sees the pending gains, takes pending points back, confirms
// them into the hero's point layer or resets every point for free; the screen also shows the hero's
// whole derived-value sheet.
#pragma once

#include <array>
#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "heroes/attr_points.h"
#include "state/records_role.h"

namespace heroes {

// The values of the sheet, in screen order: the key names the text object ("<key>Txt").
struct SheetRow {
  const char* key;
  const char* caption;
};
inline constexpr int kSheetRows = 29;
extern const std::array<SheetRow, kSheetRows> kSheet;

class MeRoleAttrs : public engine::Component {
 public:
  static inline MeRoleAttrs* pd = nullptr;

  state::RolePtr currSelMR;
  int currMREIndex = 0;
  engine::Ref<engine::ui::Image> roleImg;
  engine::Ref<engine::ui::Text> nameTxt, levTxt, rnameTxt, cexpTxt, addExpTxt;
  // The sheet's value texts, by kSheet.
  std::array<engine::Ref<engine::ui::Text>, kSheetRows> valueTxts;
  engine::Ref<engine::ui::Text> sumCountTxt, tgValTxt, llValTxt, jsValTxt, mjValTxt, wxValTxt;
  // Pending gains of hp, ak, bk, mak, mbk, miss, mmiss and speed, by Gained: a number as text,
  // "0" and hidden when nothing is pending.
  engine::Ref<engine::ui::Text> tmphpVal, tmpakVal, tmpbkVal, tmpmakVal, tmpmbkVal, tmpmissVal, tmpmmissVal,
      tmpspeedVal;
  int tmpCout = 0;
  int tmptgCount = 0, tmpllCount = 0, tmpjsCount = 0, tmpmjCount = 0, tmpwxCount = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void TGAdd() { AddPoint(Stat::TG); }
  void LLAdd() { AddPoint(Stat::LL); }
  void JSAdd() { AddPoint(Stat::JS); }
  void MJAdd() { AddPoint(Stat::MJ); }
  void WXAdd() { AddPoint(Stat::WX); }
  void TGDiff() { TakePoint(Stat::TG); }
  void LLDiff() { TakePoint(Stat::LL); }
  void JSDiff() { TakePoint(Stat::JS); }
  void MJDiff() { TakePoint(Stat::MJ); }
  void WXDiff() { TakePoint(Stat::WX); }
  void AddPoint(Stat stat);
  void TakePoint(Stat stat);
  void ConfirmAttr();
  void ResetAttr();
  // The free reset of every point of the hero shown (also the reward dispatcher's reason 3).
  void DoRestAttr();
  void LeftRole();
  void RightRole();
  void RoleAttrExplain();

  engine::ui::Text* Pending(Gained value) const;
  int& PendingCount(Stat stat);

 private:
  void ShowHero();
  void InitSheet();
  void InitPoints();
  void DrawPointTexts();
  void ClearPending();
  void Browse(int step);
};

}  // namespace heroes
