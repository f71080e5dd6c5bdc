// The hero screen's sub-panels: attribute points, bonds, the skill order window and the skill
// learning panel, and the pieces they share.
#include <array>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "heroes/hero_layout.h"
#include "heroes/hero_screen_parts.h"
#include "heroes/me_role_attrs.h"
#include "heroes/me_roles_fetter.h"
#include "heroes/me_roles_skills.h"
#include "heroes/skill_manager.h"
#include "state/pub_data.h"

namespace heroes::parts {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;

// Positions in these builders are offsets from the parent's centre with y pointing up. Half of
// 1060 is 530, so the 50-high title placed at y 495 spans 470 to 520, just under the top edge.
constexpr float kWidth = 720;
constexpr float kHeight = 1060;
constexpr Color kBadgeColor{0.86f, 0.1f, 0.1f, 1};
constexpr Color kText{0.12f, 0.15f, 0.15f, 1};
constexpr Color kGain{0.05f, 0.55f, 0.15f, 1};

ui::Text* Caption(GameObject& parent, const std::string& name, Vec2 size, Vec2 pos, const std::string& text,
                  int font = 22) {
  ui::Text* t = layout::Label(parent, name, size, pos, font, ui::TextAnchor::MiddleLeft, kText);
  t->text = text;
  return t;
}

// Like Caption but left without text; the screen component that receives the returned label is the
// one to fill it.
ui::Text* Value(GameObject& parent, const std::string& name, Vec2 size, Vec2 pos, int font = 22) {
  return layout::Label(parent, name, size, pos, font, ui::TextAnchor::MiddleLeft, kText);
}

}  // namespace

// The count is a child of the dot, so showing or hiding the dot takes the number with it. The dot
// image passes false to Fill so that it does not take the tap meant for what lies beneath it.
Badge MakeBadge(GameObject& parent, const std::string& imageName, const std::string& countName, Vec2 pos) {
  Badge b;
  b.dot = layout::Box(parent, imageName, {30, 30}, pos);
  b.image = layout::Fill(b.dot, kBadgeColor, false);
  b.count = layout::Label(*b.dot, countName, {30, 30}, {}, 18, ui::TextAnchor::MiddleCenter, layout::kWhite);
  b.dot->SetActive(false);
  return b;
}

GameObject* SubPanel(GameObject& rolesPanel, const std::string& name, const std::string& title) {
  GameObject* panel = layout::Box(rolesPanel, name, {kWidth, kHeight});
  // Opaque and catching the pointer: nothing of the hero screen below can be tapped.
  layout::Fill(panel, layout::kPanelColor);
  layout::Label(*panel, "TitleTxt", {300, 50}, {0, 495}, 32, ui::TextAnchor::MiddleCenter, kText)->text = title;
  // Closing only hides the panel, so its component and widgets stay for the next opening. The
  // listener holds a Ref and tests it, so a click arriving after the panel was destroyed does
  // nothing.
  layout::TextButton(*panel, "CloseBtn", {110, 50}, {290, 495}, "关闭", 26)
      ->onClick.AddPersistentListener([p = Ref<GameObject>(panel)] {
        if (p) p->SetActive(false);
      });
  // The panel is already inactive when it is returned: the builders below add their component and
  // widgets to a hidden object, and whoever opens the window must activate it.
  panel->SetActive(false);
  return panel;
}

// The arrows come back unbound, because each panel binds them to its own component. They sit 85
// units either side of the head: with pos.x = -240 the left one is centred at -325 and spans -353
// to -297, so only 7 units remain before the panel's edge at -360.
HeroHeader MakeHeroHeader(GameObject& panel, Vec2 pos) {
  HeroHeader h;
  GameObject* head = layout::Box(panel, "roleImg", {100, 100}, pos);
  h.roleImg = layout::Fill(head, layout::kWhite, false);
  h.left = layout::TextButton(panel, "LeftBtn", {56, 70}, {pos.x - 85, pos.y}, "◀", 30);
  h.right = layout::TextButton(panel, "RightBtn", {56, 70}, {pos.x + 85, pos.y}, "▶", 30);
  return h;
}

// ---- Attribute points ----

namespace {

// The pending gain shown after a sheet value, with a "+" in front.
ui::Text* PendingText(GameObject& parent, const std::string& name, Vec2 pos) {
  // Hidden from the start, and the plus sign is a child, so toggling this one label shows or hides
  // both. The label's left edge is at -35, and the 16-wide sign centred at -43 ends exactly there.
  ui::Text* t = layout::Label(parent, name, {70, 30}, pos, 21, ui::TextAnchor::MiddleLeft, kGain);
  layout::Label(t->go(), "Plus", {16, 30}, {-43, 0}, 21, ui::TextAnchor::MiddleRight, kGain)->text = "+";
  t->text = "0";
  t->go().SetActive(false);
  return t;
}

// Display text only: no gain is calculated from it, so a change to what a point raises has to be
// repeated here. The return after the switch covers a value outside the five cases.
const char* Raises(Stat stat) {
  switch (stat) {
    case Stat::TG: return "气血 物理防御";
    case Stat::LL: return "物理攻击 物理防御";
    case Stat::JS: return "法术攻击 法术防御";
    case Stat::MJ: return "闪避 出手速度";
    case Stat::WX: return "法术防御 法术闪避";
  }
  return "";
}

}  // namespace

// Widgets are handed to MeRoleAttrs through its public Ref fields, and buttons reach it through
// member pointers. A new widget therefore needs both a field in the component and an assignment
// here.
GameObject* BuildRoleAttrsPanel(GameObject& rolesPanel) {
  GameObject* panel = SubPanel(rolesPanel, "RoleAttrsPanel", "属性加点");
  auto* screen = panel->AddComponent<MeRoleAttrs>();
  const HeroHeader header = MakeHeroHeader(*panel, {-240, 410});
  screen->roleImg = header.roleImg;
  Bind(header.left, screen, &MeRoleAttrs::LeftRole);
  Bind(header.right, screen, &MeRoleAttrs::RightRole);

  screen->nameTxt = Value(*panel, "nameTxt", {170, 40}, {-20, 445}, 28);
  Caption(*panel, "levCaption", {70, 34}, {-70, 405}, "等级:");
  screen->levTxt = Value(*panel, "levTxt", {80, 34}, {5, 405});
  Caption(*panel, "cexpCaption", {120, 32}, {130, 455}, "当前经验:");
  screen->cexpTxt = Value(*panel, "cexpTxt", {150, 32}, {265, 455});
  Caption(*panel, "rnameCaption", {120, 32}, {130, 420}, "升级经验:");
  screen->rnameTxt = Value(*panel, "rnameTxt", {150, 32}, {265, 420});
  Caption(*panel, "addExpCaption", {120, 32}, {130, 385}, "经验加成:");
  screen->addExpTxt = Value(*panel, "addExpTxt", {150, 32}, {265, 385});

  GameObject* sheet = layout::Box(*panel, "Sheet", {kWidth - 20, 460}, {0, 130});
  layout::Fill(sheet, layout::kCardColor, false);
  // Fifteen rows of 30 units take 450 of the card's 460. A sixteenth row on the left would be
  // centred at -240, beyond the card's lower edge at -230.
  constexpr int kLeftRows = 15;
  for (int i = 0; i < kSheetRows; ++i) {
    const bool left = i < kLeftRows;
    const float x0 = left ? -175 : 175;
    // Both columns start at the same height. Row 0 gives 210 and row 14 gives -210; row 15 is the
    // first of the right column, so its offset is 15 - 15 = 0 and it is back at 210.
    const float y = 210 - 30.0f * static_cast<float>(left ? i : i - kLeftRows);
    const std::string key = kSheet[i].key;
    Caption(*sheet, key + "Caption", {140, 30}, {x0 - 100, y}, std::string(kSheet[i].caption) + ":", 21);
    // The index is the row's position in kSheet, so the component has to fill valueTxts in that
    // same order; reordering kSheet moves captions and values together.
    screen->valueTxts[i] = Value(*sheet, key + "Txt", {100, 30}, {x0 + 25, y}, 21);
    const Vec2 at{x0 + 130, y};
    struct Slot {
      const char* key;
      Ref<ui::Text> MeRoleAttrs::*field;
    };
    // Pairs a sheet key with the field that receives its pending text. Rows whose key is not
    // listed get no such label, and a key listed here but absent from kSheet would leave its field
    // empty.
    static constexpr Slot kPending[] = {
        {"hp", &MeRoleAttrs::tmphpVal},     {"ak", &MeRoleAttrs::tmpakVal},       {"bk", &MeRoleAttrs::tmpbkVal},
        {"mak", &MeRoleAttrs::tmpmakVal},   {"mbk", &MeRoleAttrs::tmpmbkVal},     {"miss", &MeRoleAttrs::tmpmissVal},
        {"mmiss", &MeRoleAttrs::tmpmmissVal}, {"speed", &MeRoleAttrs::tmpspeedVal},
    };
    // The comparison is by content, since key is a std::string. The label goes 130 right of the
    // column's centre, past the value text, which ends at 75.
    for (const Slot& p : kPending)
      if (key == p.key) screen->*(p.field) = PendingText(*sheet, std::string("tmp") + p.key + "Val", at);
  }

  screen->sumCountTxt = layout::Label(*panel, "sumCountTxt", {300, 40}, {0, -130}, 28);
  using Handler = void (MeRoleAttrs::*)();
  // One row ties a stat to its two handlers and its value label. All four must belong to the same
  // stat, or a button would change a different number from the one beside it.
  struct StatRow {
    Stat stat;
    Handler add;
    Handler diff;
    Ref<ui::Text> MeRoleAttrs::*value;
  };
  const StatRow rows[] = {
      {Stat::TG, &MeRoleAttrs::TGAdd, &MeRoleAttrs::TGDiff, &MeRoleAttrs::tgValTxt},
      {Stat::LL, &MeRoleAttrs::LLAdd, &MeRoleAttrs::LLDiff, &MeRoleAttrs::llValTxt},
      {Stat::JS, &MeRoleAttrs::JSAdd, &MeRoleAttrs::JSDiff, &MeRoleAttrs::jsValTxt},
      {Stat::MJ, &MeRoleAttrs::MJAdd, &MeRoleAttrs::MJDiff, &MeRoleAttrs::mjValTxt},
      {Stat::WX, &MeRoleAttrs::WXAdd, &MeRoleAttrs::WXDiff, &MeRoleAttrs::wxValTxt},
  };
  // The bound repeats the number of entries in rows and must change with it. Centres run from -180
  // down to -388, so the last row ends at -412, above the buttons that start at -447. A sixth row
  // at -440 would run into them.
  for (int i = 0; i < 5; ++i) {
    const StatRow& r = rows[i];
    // The stat's code prefixes the object names, which keeps the rows and their buttons distinct
    // in the object tree.
    const std::string code = StatCode(r.stat);
    const float y = -180 - 52.0f * static_cast<float>(i);
    GameObject* line = layout::Box(*panel, code + "Row", {kWidth - 20, 48}, {0, y});
    Caption(*line, "Name", {90, 44}, {-280, 0}, StatName(r.stat), 26);
    Bind(layout::TextButton(*line, code + "Diff", {60, 44}, {-170, 0}, "-", 30), screen, r.diff);
    screen->*(r.value) = layout::Label(*line, code + "ValTxt", {80, 44}, {-95, 0}, 26, ui::TextAnchor::MiddleCenter, kText);
    Bind(layout::TextButton(*line, code + "Add", {60, 44}, {-20, 0}, "+", 30), screen, r.add);
    Caption(*line, "Raises", {280, 44}, {190, 0}, std::string("提升:") + Raises(r.stat), 20);
  }
  Bind(layout::TextButton(*panel, "explainBtn", {160, 56}, {-220, -475}, "属性说明", 26), screen,
       &MeRoleAttrs::RoleAttrExplain);
  Bind(layout::TextButton(*panel, "resetBtn", {160, 56}, {0, -475}, "重置", 26), screen, &MeRoleAttrs::ResetAttr);
  Bind(layout::TextButton(*panel, "confirmBtn", {160, 56}, {220, -475}, "确认", 26), screen, &MeRoleAttrs::ConfirmAttr);
  return panel;
}

// ---- Bonds ----

GameObject* BuildRoleFetterPanel(GameObject& rolesPanel) {
  GameObject* panel = SubPanel(rolesPanel, "RoleFetterPanel", "流派");
  auto* screen = panel->AddComponent<MeRolesFetter>();
  const HeroHeader header = MakeHeroHeader(*panel, {-240, 410});
  screen->roleImg = header.roleImg;
  Bind(header.left, screen, &MeRolesFetter::LeftRole);
  Bind(header.right, screen, &MeRolesFetter::RightRole);
  // Takes the component's fields by reference, so one routine fills either bond's set of widgets.
  // The parameter top is the card's upper edge: 340 puts the 400-high card's centre at 140 and its
  // lower edge at -60, leaving 20 units before the second card, which starts at -80.
  const auto section = [&](int n, float top, Ref<ui::Text>& name, Ref<ui::Text>& msg,
                           std::array<Ref<ui::Image>, 4>& heads) {
    const std::string s = std::to_string(n);
    GameObject* card = layout::Box(*panel, "Fetter" + s, {kWidth - 30, 400}, {0, top - 200});
    layout::Fill(card, layout::kCardColor, false);
    name = layout::Label(*card, "fetterNameTxt" + s, {400, 50}, {0, 165}, 32);
    // Heads are centred at -240, -80, 80 and 240. Their names join section and position, so the
    // third head of the second card is rImg23.
    for (int i = 0; i < 4; ++i) {
      GameObject* head = layout::Box(*card, "rImg" + s + std::to_string(i + 1), {100, 100}, {-240 + 160.0f * i, 70});
      heads[i] = layout::Fill(head, layout::kWhite, false);
    }
    msg = layout::Label(*card, "fetterMsgTxt" + s, {640, 170}, {0, -100}, 24, ui::TextAnchor::UpperLeft, kText);
  };
  section(1, 340, screen->fetterNameTxt1, screen->fetterMsgTxt1, screen->rImg1);
  section(2, -80, screen->fetterNameTxt2, screen->fetterMsgTxt2, screen->rImg2);
  return panel;
}

// ---- Skill order ----

GameObject* BuildRoleSkillsPanel(GameObject& rolesPanel) {
  GameObject* panel = SubPanel(rolesPanel, "RoleSkillsPanel", "技能");
  auto* screen = panel->AddComponent<MeRolesSkills>();
  // The component also keeps the panel object itself, besides the widgets it writes to.
  screen->skillsPanel = panel;
  const HeroHeader header = MakeHeroHeader(*panel, {-240, 410});
  screen->roleImg = header.roleImg;
  Bind(header.left, screen, &MeRolesSkills::LeftRole);
  Bind(header.right, screen, &MeRolesSkills::RightRole);
  screen->inTxt = layout::Label(*panel, "inTxt", {300, 50}, {150, 410}, 30, ui::TextAnchor::MiddleCenter, kText);
  layout::Label(*panel, "orderHelp", {680, 36}, {0, 320}, 22, ui::TextAnchor::MiddleCenter, kText)->text =
      "拖动技能图标可调整出手顺序";

  using Select = void (MeRolesSkills::*)();
  const Select selects[] = {&MeRolesSkills::SelectSkill1, &MeRolesSkills::SelectSkill2, &MeRolesSkills::SelectSkill3,
                            &MeRolesSkills::SelectSkill4};
  // Slots are 116 wide at a step of 130, which leaves gaps of 14. With five of them the centres
  // run from -260 to 260, symmetric about the middle.
  for (int i = 0; i < MeRolesSkills::kSlots; ++i) {
    GameObject* slot = layout::Box(*panel, "Point" + std::to_string(i + 1), {116, 116}, {-260 + 130.0f * i, 230});
    GameObject* bg = layout::Box(*slot, "BImage", {116, 116});
    ui::Image* back = layout::Fill(bg, layout::ToColor(state::PubData::GetColorByLevel(10, 255)));
    // The list of handlers has four entries, so the check also keeps selects[i] in range. A slot
    // past the fourth still gets its background and draggable icon but no button.
    if (i < 4) {
      auto* button = slot->AddComponent<ui::Button>();
      button->targetGraphic = back;
      Bind(button, screen, selects[i]);
    }
    // The icon is a separate child of the slot so that it can be moved away while the background
    // stays. Its image keeps Fill's default and catches the pointer, which dragging needs.
    GameObject* icon = layout::Box(*slot, "Image", {96, 96});
    icon->tag = "SSkill";
    layout::Fill(icon, layout::kWhite);
    // Each icon starts with its own slot recorded as the parent it was dragged from.
    icon->AddComponent<OnDragSkill>()->beginParentTransform = slot;
    // The skill's name goes with its icon when the icon moves to another slot.
    layout::Label(*icon, "Name", {124, 30}, {0, -78}, 22, ui::TextAnchor::MiddleCenter, kText);
  }
  // Above the slots: a dragged icon hangs here.
  layout::Box(*panel, "SkillsMsgPanel", {kWidth, kHeight});

  GameObject* text = layout::Box(*panel, "SkillTxtBG", {kWidth - 30, 440}, {0, -115});
  layout::Fill(text, layout::kCardColor, false);
  screen->skillTxt = layout::Label(*text, "skillTxt", {kWidth - 60, 420}, {}, 24, ui::TextAnchor::UpperLeft, kText);
  Bind(layout::TextButton(*panel, "explainBtn", {180, 56}, {-200, -475}, "技能说明", 26), screen,
       &MeRolesSkills::OnShowSkillExplain);
  // No handler is attached and the button is neither stored nor returned, so the caller has to
  // look it up in the panel's tree; renaming it breaks that lookup.
  layout::TextButton(*panel, "learnBtn", {180, 56}, {200, -475}, "学习技能", 26);
  return panel;
}

// ---- Skill learning ----

GameObject* BuildSkillManagerPanel(GameObject& rolesPanel) {
  GameObject* panel = SubPanel(rolesPanel, "SkillManagerPanel", "技能学习");
  auto* screen = panel->AddComponent<MeRolesSkillManager>();
  const HeroHeader header = MakeHeroHeader(*panel, {-240, 410});
  screen->roleImg = header.roleImg;
  Bind(header.left, screen, &MeRolesSkillManager::LeftRole);
  Bind(header.right, screen, &MeRolesSkillManager::RightRole);

  Caption(*panel, "learntCaption", {200, 36}, {-250, 335}, "已学技能", 26);
  // A single column of 660 by 100 rows with gaps of 8. Three rows take 3 * 100 + 2 * 8 = 316 of
  // the 330 units of height, and further ones are reached by scrolling.
  const layout::ScrollGrid learnt =
      layout::ScrollingGrid(*panel, "RoleSkills", {690, 330}, {0, 150}, {660, 100}, {8, 8}, 1);
  // Only the scrolling content object is handed over, because entries have to be placed under it
  // rather than under the surrounding view.
  screen->roleSkillsPanel = learnt.content;
  Caption(*panel, "poolCaption", {200, 36}, {-250, -36}, "可学技能", 26);
  // Six columns need 6 * 100 + 5 * 12 = 660 of the 690 units of width, and two rows need 2 * 126 +
  // 12 = 264 of the 272 units of height.
  const layout::ScrollGrid pool =
      layout::ScrollingGrid(*panel, "UnlockSkills", {690, 272}, {0, -190}, {100, 126}, {12, 12}, 6);
  screen->unlockSkillPanel = pool.content;

  // Fits between the pool, which ends at -326, and the buttons, which start at -447: this card
  // covers -335 to -435, so it has little room to grow.
  GameObject* info = layout::Box(*panel, "SkillInfoBG", {kWidth - 30, 100}, {0, -385});
  layout::Fill(info, layout::kCardColor, false);
  screen->skillInfoTxt = layout::Label(*info, "skillInfoTxt", {kWidth - 50, 96}, {}, 21, ui::TextAnchor::UpperLeft, kText);
  Bind(layout::TextButton(*panel, "addBtn", {180, 56}, {-150, -475}, "学习", 26), screen,
       &MeRolesSkillManager::OnAddSkill);
  Bind(layout::TextButton(*panel, "delBtn", {180, 56}, {150, -475}, "遗忘", 26), screen,
       &MeRolesSkillManager::OnDelSkill);
  return panel;
}

}  // namespace heroes::parts
