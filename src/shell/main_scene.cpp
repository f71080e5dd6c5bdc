// Building the main scene: its object tree, the tab buttons bound to the main screen, the window
// layer and the templates of the state service, and the badges of the notification dots.
#include "shell/main_scene.h"

#include <string>

#include "battle/acti_screen.h"
#include "battle/attack_manager.h"
#include "battle/attack_panel.h"
#include "battle/battle_templates.h"
#include "battle/fighter.h"
#include "battle/pk_panel.h"
#include "battle/pk_rank.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "heroes/hero_screen.h"
#include "heroes/recruit.h"
#include "shell/dlalog_system1.h"
#include "shell/guide_managers.h"
#include "shell/main_panel.h"
#include "shell/main_scene_start_up.h"
#include "economy/my_bags_screen.h"
#include "economy/off_line.h"
#include "economy/reward_week_screen.h"
#include "economy/shop_screen.h"
#include "economy/smithy_screen.h"
#include "shell/map_manager.h"
#include "shell/powers.h"
#include "shell/sys_panel_screen.h"
#include "shell/title_panel.h"
#include "state/pub_data.h"
#include "state/red_point_manager.h"
#include "state/windows/reward_window_templates.h"
#include "state/windows/window_host.h"
#include "state/windows/window_layout.h"

namespace shell {
namespace {

namespace layout = state::layout;
namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using state::PubData;

// Assembles the main screen in code, parent before child, and returns its canvas for the start-up
// step. The PubData service and the MainPanel component come first, because later builders take
// the service and the panels are stored in MainPanel's fields. The tab panels are then stacked
// under one Content object, where creation order decides what covers what, and the tab bar is
// bound to MainPanel's Open methods. Windows, templates, guidance and notification badges follow
// last, since they look up objects by name in the finished tree.
constexpr float kWidth = ui::Canvas::referenceWidth;
constexpr float kHeight = ui::Canvas::referenceHeight;

const Color kBarColor = Color::From32(PubData::buttonColor);
const Color kTabColor = Color::From32(PubData::otherColor);
const Color kPanelColor = Color::From32(PubData::bgColor);
const Color kBadgeColor{0.86f, 0.1f, 0.1f, 1};

// Carries the four texts out of BuildTitleBar: TitlePanel gets the gold and gem texts there, while
// the two buff texts go to MainPanel, which rewrites them as its countdowns run.
struct TitleBar {
  ui::Text* glodTxt;
  ui::Text* gemTxt;
  ui::Text* ggAttTxt;
  ui::Text* ggAttTxt1;
};

// Gold and gems on the left, the two advert buffs on the right, one above the other.
TitleBar BuildTitleBar(GameObject& canvas) {
  // Positions count from the parent's centre, so half the canvas height less half the bar height
  // puts the bar's top edge on the canvas's top edge.
  GameObject* bar =
      layout::Box(canvas, "TitlePanel", {kWidth, kTitleBarHeight}, {0, kHeight / 2 - kTitleBarHeight / 2});
  layout::Fill(bar, kBarColor);
  auto* title = bar->AddComponent<TitlePanel>();
  constexpr float kRowY = 22;
  const auto caption = [bar](const char* name, const char* text, float y) {
    layout::Label(*bar, name, {70, 40}, {-305, y}, 24, ui::TextAnchor::MiddleLeft, layout::kWhite)->text = text;
  };
  caption("glodLabel", "金币", kRowY);
  caption("gemLabel", "钻石", -kRowY);
  // The columns are laid out by centre and width: captions span -340 to -270, the left values -240
  // to -20 and the right values 120 to 340, which leaves both outer margins equal.
  const auto value = [bar](const char* name, float x, float y, ui::TextAnchor alignment) {
    return layout::Label(*bar, name, {220, 40}, {x, y}, 24, alignment, layout::kWhite);
  };
  TitleBar parts{value("glodTxt", -130, kRowY, ui::TextAnchor::MiddleLeft),
                 value("gemTxt", -130, -kRowY, ui::TextAnchor::MiddleLeft),
                 value("ggAttTxt", 230, kRowY, ui::TextAnchor::MiddleRight),
                 value("ggAttTxt1", 230, -kRowY, ui::TextAnchor::MiddleRight)};
  title->glodTxt = parts.glodTxt;
  title->gemTxt = parts.gemTxt;
  return parts;
}

GameObject* BuildPanel(GameObject& content, const char* name, bool shown) {
  GameObject* panel = layout::Box(content, name, {kWidth, kContentHeight});
  // Opaque and catching the pointer: a tab panel covers the battle and whatever lies beneath.
  layout::Fill(panel, kPanelColor);
  // Screens are filled in while their panel is hidden; MainPanel::OpenTab later hides the current
  // panel and activates the chosen one.
  panel->SetActive(shown);
  return panel;
}

struct Badge {
  ui::Image* image;
  ui::Text* count;
};

// The red dot with its count at a tab button's upper right corner, hidden until a count arrives.
Badge BuildBadge(GameObject& button, const char* imageName, const char* countName) {
  // On a tab button 96 high, whose top edge is at 48, a dot of 30 centred at 36 reaches 51 and so
  // stands 3 above the button.
  GameObject* dot = layout::Box(button, imageName, {30, 30}, {30, 36});
  ui::Image* image = layout::Fill(dot, kBadgeColor, false);
  ui::Text* count = layout::Label(*dot, countName, {30, 30}, {}, 18, ui::TextAnchor::MiddleCenter, layout::kWhite);
  // The count is a child of the dot, so hiding the dot hides both.
  dot->SetActive(false);
  return {image, count};
}

// The button string becomes the object's name, and BuildGuidance and the badge binding find the
// tabs by it, so renaming one means changing those lookups too.
struct Tab {
  const char* button;
  const char* label;
  void (MainPanel::*open)();
};

// The tab bar, left to right.
constexpr Tab kTabs[] = {
    {"mapBtn", "地图", &MainPanel::OpenMapPanel},         {"coreBtn", "集市", &MainPanel::OpenMainPanel},
    {"roleBtn", "英雄", &MainPanel::OpenRolePanel},       {"bagsBtn", "背包", &MainPanel::OpenBagsPanel},
    {"modifyBtn", "铁匠铺", &MainPanel::OpenModifyPanel}, {"shopBtn", "商店", &MainPanel::OpenShopPanel},
    {"pkBtn", "竞技场", &MainPanel::OpenPKPanel},         {"sysBtn", "系统", &MainPanel::OpenSysPanel},
};

GameObject* BuildTabBar(GameObject& canvas, MainPanel* main) {
  GameObject* bar = layout::Box(canvas, "TabBar", {kWidth, kTabBarHeight}, {0, -kHeight / 2 + kTabBarHeight / 2});
  layout::Fill(bar, kBarColor);
  // The divisor, the loop bound and the length of kTabs must agree: a ninth tab needs all three
  // changed. Button i is centred i + 0.5 slots from the left edge, so the first sits at half a
  // slot and the last at 7.5; taking 6 off the width leaves that gap between neighbours.
  constexpr float kSlot = kWidth / 8;
  for (int i = 0; i < 8; ++i) {
    const Tab& tab = kTabs[i];
    GameObject* button = layout::Box(*bar, tab.button, {kSlot - 6, 96}, {-kWidth / 2 + kSlot * (i + 0.5f), 0});
    layout::Fill(button, kTabColor);
    // The Ref makes a click do nothing once the main screen is gone. The Open method reads its
    // panel field when clicked, not when bound.
    layout::AddButton(*button)->onClick.AddPersistentListener([main = Ref<MainPanel>(main), open = tab.open] {
      if (main) (main.get()->*open)();
    });
    layout::Label(*button, "Text", {kSlot - 6, 40}, {}, 22)->text = tab.label;
  }
  return bar;
}

// The battle panel, the result panel and the manager that leaves a battle for the map (map
// battles) or the activities hub (every other battle).
void BuildAttackArea(GameObject& content, MainPanel& main) {
  battle::BuildAttackPanel(&content);
  auto* manager = content.FindChild("AttackManager")->GetComponent<battle::AttackManager>();
  manager->mapPanel = main.MapPanel;
  manager->mainPanel = main.CorePanel;
}

}  // namespace

// The service and the notification manager are created without a parent, beside the canvas and not
// under it.
engine::GameObject* BuildMainScreen() {
  GameObject* serviceObject = GameObject::Create("PubData");
  auto* service = serviceObject->AddComponent<PubData>();

  GameObject* canvas = GameObject::Create("MainCanvas");
  canvas->AddComponent<ui::Canvas>();
  auto* main = canvas->AddComponent<MainPanel>();

  const TitleBar title = BuildTitleBar(*canvas);
  main->ggAttTxt = title.ggAttTxt;
  main->ggAttTxt1 = title.ggAttTxt1;

  GameObject* content = layout::Box(*canvas, "Content", {kWidth, kContentHeight}, {0, kContentCentreY});
  main->MaiPanel = BuildPanel(*content, "MaiPanel", true);
  economy::BuildRewardWeekLoop(main->MaiPanel.get());
  main->MapPanel = BuildPanel(*content, "MapPanel", false);
  MapManager* maps = BuildMapScreen(*main->MapPanel);
  // The battle goes here: above the map panel, so a battle shows in front of the map, and under the
  // other tab panels, which cover it.
  battle::RegisterBattleTemplates();
  // Battle code reaches the service's power display through this hook, so the fighter does not
  // call PubData for it directly.
  battle::Fighter::createMRPowerHook = [](GameObject* container, int32_t power) {
    PubData::CreateMRPower(container, power);
  };
  BuildAttackArea(*content, *main);
  // The map screen is built before the battle panels so that it lies beneath them; its links to
  // them can only be filled in now.
  maps->attackPanel = content->FindChild("AttackPanel");
  maps->successPanel = content->FindChild("SuccessPanel");
  main->CorePanel = BuildPanel(*content, "CorePanel", false);
  heroes::BuildRecruitScreen(*main->CorePanel);
  main->PkPanel = BuildPanel(*content, "PkPanel", false);
  GameObject* attackPanel = content->FindChild("AttackPanel");
  battle::BuildPKPanel(main->PkPanel.get(), attackPanel, content->FindChild("SuccessPanel"));
  // Takes objects from two tabs, so it has to wait for PkPanel although CorePanel was built
  // earlier.
  battle::BuildActiPanel(main->CorePanel.get(), main->PkPanel.get(), attackPanel);
  main->SysSetPanel = BuildPanel(*content, "SysSetPanel", false);
  BuildSysPanel(main->SysSetPanel.get(), content->FindChild("AttackPanel"));
  main->RolePanel = BuildPanel(*content, "RolePanel", false);
  // Kept, like the shop pages and the smithy below, for binding the badges inside these screens
  // once the notification manager exists.
  GameObject* roles = heroes::BuildRoleScreen(main->RolePanel.get(), *service);
  main->BagsPanel = BuildPanel(*content, "BagsPanel", false);
  economy::BuildMyBags(main->BagsPanel.get());
  main->ShopPanel = BuildPanel(*content, "ShopPanel", false);
  GameObject* shopPages = economy::BuildShopPages(main->ShopPanel.get());
  main->ModifyPanel = BuildPanel(*content, "ModifyPanel", false);
  GameObject* smithy = economy::BuildModifyScreen(main->ModifyPanel.get());

  GameObject* tabs = BuildTabBar(*canvas, main);

  state::WindowHost* host = state::BuildWindowHost(canvas);
  state::AttachWindows(*service, *host);
  state::AttachRewardWindows(*service);
  AttachWidgetTemplates(*service);
  economy::AttachOffLineTemplates(*service);
  battle::AttachRankTemplates(*service);
  BuildDlalog1(*canvas, *service);
  // The guidance resolves its buttons by path at this moment, so it follows the recruit screen and
  // the tab bar.
  BuildGuidance(*canvas);

  auto* dots = GameObject::Create("RedPointManager")->AddComponent<state::RedPointManager>();
  // The last two parameters are references to the manager's own fields, which the call fills. The
  // button name must be one from kTabs, as the lookup's result is used unchecked.
  const auto bind = [tabs](const char* button, const char* image, const char* count, Ref<ui::Image>& img,
                           Ref<ui::Text>& num) {
    const Badge badge = BuildBadge(*tabs->FindChild(button), image, count);
    img = badge.image;
    num = badge.count;
  };
  bind("roleBtn", "rolesImg", "rolesNum", dots->rolesImg, dots->rolesNum);
  bind("modifyBtn", "modifyImg", "modifyNum", dots->modifyImg, dots->modifyNum);
  bind("coreBtn", "coresImg", "coresNum", dots->coresImg, dots->coresNum);
  // The activities' entries carry the dots of the three activities they open.
  const auto bindEntry = [content](const char* button, const char* image, const char* count, Ref<ui::Image>& img,
                                   Ref<ui::Text>& num) {
    GameObject* entry = content->FindChild(std::string("CorePanel/ActiPanel/") + button);
    const Badge badge = BuildBadge(*entry, image, count);
    // BuildBadge's offset suits a tab button; entries have their own sizes, so the dot is moved
    // relative to the entry's corner. For an entry of 200 by 100 the centre becomes (82, 32), and
    // the dot of 30 ends 3 inside both edges.
    badge.image->go().localPosition = {entry->sizeDelta.x / 2 - 18, entry->sizeDelta.y / 2 - 18, 0};
    img = badge.image;
    num = badge.count;
  };
  bindEntry("limitBtn", "acti2Img", "acti2Num", dots->acti2Img, dots->acti2Num);
  bindEntry("skyBtn", "acti3Img", "acti3Num", dots->acti3Img, dots->acti3Num);
  bindEntry("arenaBtn", "acti4Img", "acti4Num", dots->acti4Img, dots->acti4Num);
  heroes::BindRoleBadges(*dots, roles);
  economy::BindModifyBadges(*dots, smithy);
  economy::BindShopBadges(*dots, shopPages);
  return canvas;
}

// The whole tree stands before the start-up step receives its canvas.
void BuildMainScene() {
  BuildMainSceneStartUp(BuildMainScreen());
}

}  // namespace shell
