// The recruiting part of the hub and the hero-obtained window: their object trees.
#include <string>

#include "engine/ui/selectable.h"
#include "heroes/recruit.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace heroes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using state::PubData;
namespace ui = engine::ui;
namespace layout = state::layout;

const Color kButton = Color::From32(PubData::buttonColor);
const Color kCard{0.17f, 0.22f, 0.24f, 1};
const Color kGold{1, 0.85f, 0.35f, 1};

constexpr Vec2 kCardSize{220, 200};

template <class F>
void ToolButton(GameObject& bar, const char* name, float x, const char* caption, F onClick) {
  GameObject* o = layout::Box(bar, name, {160, 60}, {x, 0});
  layout::Fill(o, kButton);
  layout::Label(*o, "Text", {160, 60}, {}, 24, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = caption;
  layout::AddButton(*o)->onClick.AddPersistentListener(onClick);
}

}  // namespace

engine::Template MakeGetRoleTemplate() {
  return {"GetRole", [](GameObject& root) {
            auto* window = root.AddComponent<GetRole>();
            GameObject& bg = layout::Panel(layout::Dimmer(root), {480, 460});
            layout::Label(bg, "TitleTxt", {440, 64}, {0, 170}, 34, ui::TextAnchor::MiddleCenter)->text = "获得新英雄";
            GameObject* head = layout::Box(bg, "roleImg", {180, 180}, {0, 20});
            window->roleImg = layout::Fill(head, layout::kWhite, false);
            ui::Text* name = layout::Label(bg, "nameTxt", {440, 56}, {0, -120}, 32, ui::TextAnchor::MiddleCenter);
            name->bold = true;
            window->nameTxt = name;
            layout::Label(bg, "HintTxt", {440, 40}, {0, -180}, 22, ui::TextAnchor::MiddleCenter)->text = "点击任意处继续";
            layout::ClosesOnTap(root, window);
          }};
}

void BuildRecruitScreen(GameObject& corePanel) {
  // Offsets here are measured from the panel's centre, so half its height is the upper edge. A
  // panel with no height set counts as 1060 high, which puts the title at 530 - 45 = 485.
  const float top = corePanel.sizeDelta.y > 0 ? corePanel.sizeDelta.y / 2 : 530;
  auto* manager = corePanel.AddComponent<MeRolesManager>();
  // The button listeners capture this reference, not the raw pointer, and test it at each click,
  // so a click without a live manager does nothing.
  Ref<MeRolesManager> m(manager);

  ui::Text* title = layout::Label(corePanel, "TitleTxt", {680, 60}, {0, top - 45}, 32, ui::TextAnchor::MiddleCenter,
                                  layout::kDark);
  title->text = "招募英雄";
  title->bold = true;

  // Two rows of cards with a gap of 16: 2 * 200 + 16 = 416. The box is placed by its centre, so
  // its upper edge lies 90 below the top; with top at 530 the centre is 530 - 90 - 208 = 232.
  const float gridHeight = 2 * kCardSize.y + 16;
  GameObject* recruit = layout::Box(corePanel, "AddRolePanel", {700, gridHeight}, {0, top - 90 - gridHeight / 2});
  auto* panel = recruit->AddComponent<AddRolePanel>();
  // This array and the handlers below run parallel to RecruitHeroes(): entry i of all three must
  // mean the same hero, or a card would show one hero and call the method for another. The entries
  // are pointers to the panel's fields, so the loop can fill those fields.
  engine::Ref<ui::Text>* labels[] = {&panel->role1Txt, &panel->role2Txt, &panel->role3Txt,
                                     &panel->role4Txt, &panel->role5Txt, &panel->role6Txt};
  void (MeRolesManager::*handlers[])() = {&MeRolesManager::GetRole1, &MeRolesManager::GetRole2,
                                          &MeRolesManager::GetRole3, &MeRolesManager::GetRole4,
                                          &MeRolesManager::GetRole5, &MeRolesManager::GetRole6};
  // The bound of 6 must not exceed the length of either array or of the list that RecruitHeroes()
  // gives.
  for (int i = 0; i < 6; ++i) {
    const RecruitHero& hero = RecruitHeroes()[static_cast<std::size_t>(i)];
    // The column i % 3 - 1 is -1, 0 or 1 and the step is 220 + 16, so the cards stand at -236, 0
    // and 236 and span 692 of the 700 width.
    const float x = (i % 3 - 1) * (kCardSize.x + 16);
    // The integer division i / 3 gives the row: y is 208 - 100 = 108 for the first three cards and
    // 108 - 216 = -108 for the rest. Card i = 4 lands at (0, -108).
    const float y = gridHeight / 2 - kCardSize.y / 2 - (i / 3) * (kCardSize.y + 16);
    GameObject* card = layout::Box(*recruit, "GetRole" + std::to_string(i + 1), kCardSize, {x, y});
    layout::Fill(card, kCard);
    layout::Fill(layout::Box(*card, "roleImg", {100, 100}, {0, 38}), layout::kWhite, false)->sprite =
        std::string("PlayerHeadImg/") + hero.mrNO;
    ui::Text* name = layout::Label(*card, "nameTxt", {200, 40}, {0, -36}, 28, ui::TextAnchor::MiddleCenter, layout::kWhite);
    name->text = hero.mrName;
    name->bold = true;
    // Besides its name, this label is stored in the matching role field of the panel, which is how
    // the status can be reached after the build.
    ui::Text* status = layout::Label(*card, "role" + std::to_string(i + 1) + "Txt", {200, 34}, {0, -76}, 22,
                                     ui::TextAnchor::MiddleCenter, kGold);
    status->text = "可招募";
    *labels[i] = status;
    // The handler is copied into the listener because the handlers array is gone once this
    // function returns.
    layout::AddButton(*card)->onClick.AddPersistentListener([m, h = handlers[i]] {
      if (m) (m.get()->*h)();
    });
  }

  // The centre lies 50 below the grid, which leaves a gap of 20 above the bar, as half its height
  // is 30. The four buttons are 176 apart and 160 wide, so 16 remains between neighbours.
  GameObject* tools = layout::Box(corePanel, "ToolBar", {720, 60}, {0, top - 90 - gridHeight - 50});
  ToolButton(*tools, "NoticeBtn", -264, "游戏公告", [m] {
    if (m) m->ShowNotice();
  });
  ToolButton(*tools, "HelpBtn", -88, "新手帮助", [m] {
    if (m) m->NewUserInfo();
  });
  ToolButton(*tools, "AttackBuffBtn", 88, "攻击加成", [m] {
    if (m) m->LookAddAttr();
  });
  ToolButton(*tools, "DefenceBuffBtn", 264, "防御加成", [m] {
    if (m) m->LookAddAttr1();
  });

  // Shown to a player without heroes, below the recruit buttons it points at; a tap puts it away.
  GameObject* start = layout::Box(corePanel, "startPanel", {680, 130}, {0, top - 90 - gridHeight - 160});
  layout::Fill(start, Color{0.98f, 0.93f, 0.75f, 1});
  layout::Label(*start, "Text", {640, 110}, {}, 24, ui::TextAnchor::MiddleCenter, layout::kDark)->text =
      "欢迎来到江湖!\n点击上方的英雄 , 用招募值招募英雄 , 组成你的队伍吧!";
  // The tap hides the panel without destroying it, so manager->startPanel can still be used to
  // show it again.
  layout::AddButton(*start)->onClick.AddPersistentListener([s = Ref<GameObject>(start)] {
    if (s) s->SetActive(false);
  });
  start->SetActive(false);
  manager->startPanel = start;
}

}  // namespace heroes
