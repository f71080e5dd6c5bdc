// The hero screen's object tree: roster places, hero sheet, worn items, tool bars, bag view and
// auto-sell settings, the sub-panels, and the badges.
#include "heroes/hero_screen.h"

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout.h"
#include "heroes/hero_layout.h"
#include "heroes/hero_screen_parts.h"
#include "heroes/item_tiles.h"
#include "heroes/me_roles.h"
#include "heroes/role_drag.h"
#include "heroes/role_widgets.h"
#include "state/pub_data.h"
#include "state/red_point_manager.h"
#include "state/windows/skill_windows.h"

namespace heroes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using parts::Bind;
using state::PubData;
namespace ui = engine::ui;

constexpr float kWidth = 720;
// The sections below are placed by their centres, measured from the middle of this area, so its
// top edge is at 530. From top to bottom they cover 405 to 525 (places), 228 to 408 (sheet), 3 to
// 229 (worn items), -112 to -8 (tools) and -513 to -157 (bag). Making one taller means moving its
// neighbours.
constexpr float kHeight = 1060;
// Shared by the worn slots, the bag's cells and the tile templates, so a tile fits either holder
// without scaling.
constexpr float kTile = 108;
constexpr Color kPlaceColor{0.3f, 0.36f, 0.35f, 1};
constexpr Color kSheetText{0.12f, 0.15f, 0.15f, 1};

ui::Text* SheetLabel(GameObject& parent, const char* name, Vec2 size, Vec2 pos, int font = 24) {
  return layout::Label(parent, name, size, pos, font, ui::TextAnchor::MiddleLeft, kSheetText);
}

void BuildPlaces(GameObject& root, MeRoles* screen) {
  GameObject* places = layout::Box(root, "RolePlaces", {kWidth, 120}, {0, 465});
  screen->rolePanel = places;
  using Select = void (MeRoles::*)();
  // The click handlers take no argument, so each place needs a method of its own. The order of
  // this table is what ties a place to its handler: entry i belongs to the place named "Point"
  // plus i + 1.
  const Select selects[MeRoles::kPlaces] = {&MeRoles::SelPoint1, &MeRoles::SelPoint2, &MeRoles::SelPoint3,
                                            &MeRoles::SelPoint4, &MeRoles::SelPoint5, &MeRoles::SelPoint6};
  for (int i = 0; i < MeRoles::kPlaces; ++i) {
    const std::string n = std::to_string(i + 1);
    // Centres run from -300 for the first place to 300 for the sixth, in steps of 120, which
    // leaves 14 between places 106 wide.
    GameObject* place = layout::Box(*places, "Point" + n, {106, 106}, {-300 + 120.0f * i, 0});
    layout::Fill(place, kPlaceColor);
    Bind(layout::AddButton(*place), screen, selects[i]);
    GameObject* highlight = layout::Box(*place, "BGImage", {106, 106});
    // Alpha 0 keeps the highlight invisible until its colour is changed.
    layout::Fill(highlight, Color{1, 173 / 255.0f, 0, 0}, false);
    GameObject* head = layout::Box(*place, "Image", {92, 92});
    head->tag = "Good";
    layout::Fill(head, layout::kWhite);
    auto* drag = head->AddComponent<OnDragRole>();
    // The drag index counts from 0 while the object names count from 1: the picture under "Point3"
    // has index 2.
    drag->index = i;
    drag->beginParentTransform = place;
    // BindRoleBadges looks these badges up by path, for example "RolePlaces/Point1/role1Img", so a
    // renamed object here needs the same change there.
    parts::MakeBadge(*place, "role" + n + "Img", "role" + n + "Num", {42, 42});
  }
}

// Creates the widgets and hands them to the screen through its fields. Apart from the character on
// the bond badge no text is set here, so the labels have no content from this builder.
void BuildSheet(GameObject& root, MeRoles* screen) {
  GameObject* sheet = layout::Box(root, "Sheet", {kWidth, 180}, {0, 318});
  // Shares its centre with the portrait below and is 22 larger, so a rim of 11 shows around the
  // picture.
  GameObject* turning = layout::Box(*sheet, "BGImgRoles", {130, 130}, {-275, 14});
  layout::Fill(turning, Color{1, 0.85f, 0.4f, 0.35f}, false);
  turning->AddComponent<BGImgRoles>();
  GameObject* head = layout::Box(*sheet, "roleImage", {108, 108}, {-275, 14});
  screen->roleImage = layout::Fill(head, layout::kWhite, false);
  screen->typeTxt = layout::Label(*sheet, "typeTxt", {150, 32}, {-275, -64}, 22, ui::TextAnchor::MiddleCenter, kSheetText);

  screen->nameTxt = SheetLabel(*sheet, "nameTxt", {220, 36}, {-75, 78}, 28);
  screen->levTxt = SheetLabel(*sheet, "levTxt", {220, 28}, {-75, 48}, 22);
  screen->rnameTxt = SheetLabel(*sheet, "rnameTxt", {220, 28}, {-75, 20}, 22);
  screen->psTxt = SheetLabel(*sheet, "psTxt", {220, 28}, {-75, -8}, 22);
  screen->expTxt = SheetLabel(*sheet, "expTxt", {220, 28}, {-75, -36}, 22);

  screen->akTxt = SheetLabel(*sheet, "akTxt", {230, 28}, {230, 78}, 22);
  screen->makTxt = SheetLabel(*sheet, "makTxt", {230, 28}, {230, 50}, 22);
  screen->bkTxt = SheetLabel(*sheet, "bkTxt", {230, 28}, {230, 22}, 22);
  screen->mbkTxt = SheetLabel(*sheet, "mbkTxt", {230, 28}, {230, -6}, 22);
  screen->hpTxt = SheetLabel(*sheet, "hpTxt", {230, 28}, {230, -34}, 22);

  GameObject* stars = layout::Box(*sheet, "powPanel", {340, 30}, {-40, -70});
  auto* grid = stars->AddComponent<ui::GridLayout>();
  grid->cellSize = {30, 30};
  grid->spacing = {4, 0};
  grid->childAlignment = ui::TextAnchor::MiddleLeft;
  screen->powPanel = stars;
  GameObject* badge = layout::Box(*sheet, "fetterImg", {30, 30}, {160, -70});
  screen->fetterImg = layout::Fill(badge, Color{0.75f, 0.2f, 0.2f, 1}, false);
  layout::Label(*badge, "Text", {30, 30}, {}, 20, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "羁";
  // The badge starts hidden, together with its character, which is its child.
  badge->SetActive(false);
  screen->fetterTxt = SheetLabel(*sheet, "fetterTxt", {170, 30}, {260, -70}, 22);
}

void BuildEquipment(GameObject& root, MeRoles* screen) {
  GameObject* area = layout::Box(root, "EquipPanel", {kWidth, 226}, {0, 116});
  layout::Fill(area, Color{0, 0, 0, 0.06f}, false);
  for (int type = 1; type <= 9; ++type) {
    // Types 1 to 5 fill the upper row and 6 to 9 the lower one. Type 7, for example, gets column 1
    // and sits at (-140, -57). The lower row's fifth position, x = 280, stays free for the effect
    // button added after the loop.
    const int row = type <= 5 ? 0 : 1;
    const int column = type <= 5 ? type - 1 : type - 6;
    GameObject* slot = layout::Box(*area, "panel" + std::to_string(type), {kTile, kTile},
                                   {-280 + 140.0f * column, row == 0 ? 57.0f : -57.0f});
    layout::Fill(slot, layout::kWhite);
    // The nine slots share one handler, which is given no slot number as an argument.
    Bind(layout::AddButton(*slot), screen, &MeRoles::OnClickEquiped);
    // The slot's name shows while nothing is worn there; a tile covers it.
    layout::Label(*slot, "Text", {kTile, kTile}, {}, 24, ui::TextAnchor::MiddleCenter, Color{0.6f, 0.6f, 0.6f, 1})->text =
        PubData::GetEquipPoint(type);
    // Equipment types count from 1 and the array from 0, so type 1 is stored in panel[0].
    screen->panel[type - 1] = slot;
  }
  Bind(layout::TextButton(*area, "effBtn", {130, 60}, {280, -57}, "效果说明", 24), screen, &MeRoles::OnShowEffExplain);
}

// Returns the button's image, which some callers keep on the screen; callers that need the button
// itself, to hang a badge on it or to store it, pass `out`.
ui::Image* ToolButton(GameObject& bar, const char* name, Vec2 pos, const char* caption, MeRoles* screen,
                      void (MeRoles::*handler)(), ui::Button** out = nullptr) {
  ui::Button* b = layout::TextButton(bar, name, {130, 46}, pos, caption, 24);
  Bind(b, screen, handler);
  if (out) *out = b;
  return b->go().GetComponent<ui::Image>();
}

void BuildToolBars(GameObject& root, MeRoles* screen) {
  GameObject* tools = layout::Box(root, "toolPanel", {kWidth, 104}, {0, -60});
  screen->toolPanel = tools;
  constexpr float kTop = 27;
  constexpr float kBottom = -27;
  ui::Button* skills = nullptr;
  ToolButton(*tools, "skillBtn", {-280, kTop}, "技能", screen, &MeRoles::ShowRoleSkills, &skills);
  // The badge hangs on the button object, which is why the button is fetched through `out`.
  // BindRoleBadges finds it under "toolPanel/skillBtn".
  parts::MakeBadge(skills->go(), "role1EduImg", "role1EduNum", {55, 15});
  ui::Button* attrs = nullptr;
  ToolButton(*tools, "roleAttrBtn", {-140, kTop}, "属性", screen, &MeRoles::ShowRoleAttrs, &attrs);
  screen->roleAttrBtn = attrs;
  for (int i = 0; i < MeRoles::kPlaces; ++i) {
    const std::string n = std::to_string(i + 1);
    // Each place's dot sits on the button; only the selected hero's holder is shown.
    GameObject* holder = layout::Box(attrs->go(), "AttrDot" + n, {30, 30}, {55, 15});
    parts::MakeBadge(*holder, "role" + n + "AttImg", "role" + n + "AttNum", {});
    holder->SetActive(false);
    screen->attrDots[i] = holder;
  }
  ui::Button* bonds = nullptr;
  ToolButton(*tools, "roleLiuBtn", {0, kTop}, "流派", screen, &MeRoles::ShowRoleFetter, &bonds);
  screen->roleLiuBtn = bonds;
  ToolButton(*tools, "powerBtn", {140, kTop}, "重生", screen, &MeRoles::OnAddPower);
  ToolButton(*tools, "oneKeyBtn", {-280, kBottom}, "一键装备", screen, &MeRoles::OneKeyActi);
  screen->refBagImg = ToolButton(*tools, "refBagBtn", {-140, kBottom}, "整理", screen, &MeRoles::RefBag);
  screen->setBagImg = ToolButton(*tools, "setBagBtn", {0, kBottom}, "设置", screen, &MeRoles::SetEquipBag);
  ToolButton(*tools, "buyBtn", {140, kBottom}, "出售", screen, &MeRoles::OnClickBuy);

  // Has the same size and position as toolPanel, so the two must be shown in turn or their buttons
  // overlap. It starts hidden, with the tool bar showing.
  GameObject* buy = layout::Box(root, "buyPanel", {kWidth, 104}, {0, -60});
  ui::Toggle* all = layout::Switch(*buy, "tog", {-220, 25}, "全选", 180);
  // The new value is dropped, so the handler has to read the switch from the screen's `tog`. The
  // listener holds a Ref and tests it first, so nothing is called once the screen is gone.
  all->onValueChanged.AddPersistentListener([s = Ref<MeRoles>(screen)](bool) {
    if (s) s->OnSelAllEquips();
  });
  screen->tog = all;
  layout::Label(*buy, "buyCaption", {130, 40}, {-220, -27}, 24, ui::TextAnchor::MiddleLeft, kSheetText)->text = "出售金币:";
  screen->buyTxt =
      layout::Label(*buy, "buyTxt", {170, 40}, {-65, -27}, 26, ui::TextAnchor::MiddleLeft, Color{0.75f, 0.45f, 0, 1});
  screen->buyTxt->text = "0";
  Bind(layout::TextButton(*buy, "buyOkBtn", {150, 50}, {120, 0}, "确定出售", 24), screen, &MeRoles::OnBuyOK);
  Bind(layout::TextButton(*buy, "buyCancelBtn", {120, 50}, {275, 0}, "取消", 24), screen, &MeRoles::OnCancelBuy);
  buy->SetActive(false);
  screen->buyPanel = buy;
}

void BuildBag(GameObject& root, MeRoles* screen) {
  // Six tiles of 108 with five gaps of 8 take 688 of the 704 available; a seventh column would not
  // fit.
  const layout::ScrollGrid bag =
      layout::ScrollingGrid(root, "BagView", {704, 356}, {0, -335}, {kTile, kTile}, {8, 8}, 6);
  bag.grid->padding = {0, 0, 4, 4};
  screen->bagContent = bag.content;
  screen->itemTemplate = MakeSlotTemplate({kTile, 0, 0});
  screen->petTemplate = MakePSlotTemplate({kTile, 0, 0});
  screen->emptyTemplate = MakeESlotTemplate(kTile);
}

void BuildSettings(GameObject& root, MeRoles* screen) {
  // This panel lies over the bag view, covering -415 to -185 of its height, and is created after
  // it.
  GameObject* settings = layout::Box(root, "setPanel", {440, 230}, {60, -300});
  layout::Fill(settings, layout::kCardColor);
  layout::Label(*settings, "Title", {400, 40}, {0, 85}, 26)->text = "自动出售";
  // Builds one labelled switch and connects it to a handler without arguments. The listener
  // outlives this function, so it takes its own copies of the Ref and the method pointer instead
  // of referring to the locals.
  const auto row = [&](const char* name, float y, const char* caption, void (MeRoles::*handler)()) {
    ui::Toggle* t = layout::Switch(*settings, name, {0, y}, caption, 380);
    t->onValueChanged.AddPersistentListener([s = Ref<MeRoles>(screen), handler](bool) {
      if (s) (s.get()->*handler)();
    });
    return t;
  };
  // The screen keeps all three switches, since their handlers are not told the new value and must
  // read it from the switch.
  screen->togg = row("togg", 30, "自动出售绿色装备", &MeRoles::SetAutoGreen);
  screen->togb = row("togb", -25, "自动出售蓝色装备", &MeRoles::SetAutoBlue);
  screen->togy = row("togy", -80, "自动出售橙色装备", &MeRoles::SetAutoYellow);
  settings->SetActive(false);
  screen->setPanel = settings;
}

}  // namespace

// The returned root is the object BindRoleBadges expects: its paths start at the direct children
// "RolePlaces" and "toolPanel". The sub-panels are created after the main sections, as later
// children of the same root.
GameObject* BuildRoleScreen(GameObject* rolePanel, PubData& service) {
  AttachHeroTemplates(service);
  state::AttachSkillWindows(service);
  GameObject* root = layout::Box(*rolePanel, "RolesPanel", {kWidth, kHeight});
  auto* screen = root->AddComponent<MeRoles>();
  BuildPlaces(*root, screen);
  BuildSheet(*root, screen);
  BuildEquipment(*root, screen);
  BuildToolBars(*root, screen);
  BuildBag(*root, screen);
  BuildSettings(*root, screen);

  screen->attrsPanel = parts::BuildRoleAttrsPanel(*root);
  screen->fetterPanel = parts::BuildRoleFetterPanel(*root);
  GameObject* skills = parts::BuildRoleSkillsPanel(*root);
  screen->skillsPanel = skills;
  GameObject* learn = parts::BuildSkillManagerPanel(*root);
  // The learning panel is a sibling of the skills panel, so the button is linked here, where both
  // are known. Without a "learnBtn" the link is left out; an object of that name must carry a
  // Button.
  if (GameObject* button = skills->FindChild("learnBtn"))
    button->GetComponent<ui::Button>()->onClick.AddPersistentListener([l = Ref<GameObject>(learn)] {
      if (l) l->SetActive(true);
    });
  screen->learnPanel = learn;
  return root;
}

// Fills the badge manager's references from the finished tree, so it has to run after
// BuildRoleScreen. A null panel leaves them all as they were.
void BindRoleBadges(state::RedPointManager& dots, GameObject* rolesPanel) {
  if (!rolesPanel) return;
  // A path that isn't found leaves both references unchanged. The count is taken from the badge's
  // first child whatever its name, so nothing may be inserted before the number; a badge without
  // children still gets its image bound.
  const auto pair = [rolesPanel](const std::string& path, Ref<ui::Image>& image, Ref<ui::Text>& count) {
    GameObject* dot = rolesPanel->FindChild(path);
    if (!dot) return;
    image = dot->GetComponent<ui::Image>();
    if (GameObject* num = dot->children().empty() ? nullptr : dot->children().front()) count = num->GetComponent<ui::Text>();
  };
  // The manager has separate fields for each place, so these tables of pointers let the loop reach
  // them by index. All four must list the places in the same order, or a count would show on
  // another hero's badge.
  Ref<ui::Image>* places[] = {&dots.role1Img, &dots.role2Img, &dots.role3Img,
                              &dots.role4Img, &dots.role5Img, &dots.role6Img};
  Ref<ui::Text>* placeNums[] = {&dots.role1Num, &dots.role2Num, &dots.role3Num,
                                &dots.role4Num, &dots.role5Num, &dots.role6Num};
  Ref<ui::Image>* attrs[] = {&dots.role1AttImg, &dots.role2AttImg, &dots.role3AttImg,
                             &dots.role4AttImg, &dots.role5AttImg, &dots.role6AttImg};
  Ref<ui::Text>* attrNums[] = {&dots.role1AttNum, &dots.role2AttNum, &dots.role3AttNum,
                               &dots.role4AttNum, &dots.role5AttNum, &dots.role6AttNum};
  for (int i = 0; i < MeRoles::kPlaces; ++i) {
    const std::string n = std::to_string(i + 1);
    // For i = 2 this binds "RolePlaces/Point3/role3Img" to role3Img and its number to role3Num.
    pair("RolePlaces/Point" + n + "/role" + n + "Img", *places[i], *placeNums[i]);
    // The holders on this path start inactive, so the lookup has to work through hidden objects
    // too.
    pair("toolPanel/roleAttrBtn/AttrDot" + n + "/role" + n + "AttImg", *attrs[i], *attrNums[i]);
  }
  // Stands outside the loop because the skill button has a single badge, not one for each place.
  pair("toolPanel/skillBtn/role1EduImg", dots.role1EduImg, dots.role1EduNum);
}

}  // namespace heroes
