// The arena tab's object tree: the arena panel with the lobby and the background choices, the
// arena leaderboard, the fight panel and the result panel.
#include "battle/pk_panel.h"

#include <string>

#include "battle/battle_templates.h"
#include "battle/panel_parts.h"
#include "battle/pk_attack.h"
#include "battle/pk_attack_manager.h"
#include "battle/pk_attack_success.h"
#include "battle/pk_rank.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_rect.h"
#include "shell/rest_panel.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace battle {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;
namespace layout = state::layout;

// Used when the tab's own panel has no usable size.
constexpr Vec2 kContentSize{720, 1060};
const Color kHubBack = Color::From32(state::PubData::bgColor);
const Color kGold{1, 0.84f, 0.2f, 1};
const Color kRed{0.95f, 0.3f, 0.25f, 1};
const Color kBlue{0.35f, 0.65f, 1, 1};
// The arena's background pictures; the first is the default.
constexpr const char* kBackgrounds[] = {"PKBG/bg1", "PKBG/bg2", "PKBG/bg3"};

// Connects a button to a method of a component. The lambda holds a Ref and tests it at the click,
// so a click does nothing once the reference is empty.
template <class C, class Method>
void Bind(ui::Button* button, C* component, Method method) {
  button->onClick.AddPersistentListener([c = Ref<C>(component), method] {
    if (c) (c.get()->*method)();
  });
}

GameObject* FullPanel(GameObject& parent, const char* name, Vec2 size, Color back) {
  GameObject* panel = layout::Box(parent, name, size);
  layout::Fill(panel, back);
  return panel;
}

// Returns the text so that the caller can make it bold or keep it for a component that fills it
// later.
ui::Text* Caption(GameObject& parent, const char* name, Vec2 size, Vec2 pos, int fontSize, const std::string& text,
                  Color colour = layout::kDark) {
  ui::Text* t = layout::Label(parent, name, size, pos, fontSize, ui::TextAnchor::MiddleCenter, colour);
  t->text = text;
  return t;
}

// A header of column captions over a list of rows.
void Header(GameObject& parent, Vec2 pos, std::initializer_list<std::pair<const char*, float>> columns) {
  GameObject* header = layout::Box(parent, "Header", {680, 44}, pos);
  layout::Fill(header, Color{0, 0, 0, 0.25f}, false);
  // The left edge of the 680 wide header, whose own centre is 0. Column widths should add up to
  // 680 to fill it.
  float x = -340;
  int n = 0;
  for (const auto& [text, width] : columns) {
    // Labels are placed by their centre, hence half the width: columns of 100 and 270 get the
    // centres -290 and -105, the second starting at -240.
    Caption(*header, ("Col" + std::to_string(++n)).c_str(), {width, 44}, {x + width / 2, 0}, 22, text, layout::kWhite);
    x += width;
  }
}

void BuildHub(GameObject& pkPanel, Vec2 size, GameObject* fight, GameObject* rank, GameObject* attackPanel,
              GameObject* successPanel) {
  // Positions count from the panel's centre, so top is the upper edge: 530 for a height of 1060,
  // which puts the season line at 470.
  const float top = size.y / 2;
  GameObject* hub = FullPanel(pkPanel, "PKMainPanel", size, kHubBack);
  auto* manager = hub->AddComponent<PKAttackManager>();
  // The names cross over here: the manager's pkPanel is the arena's fight panel, while its
  // attackPanel and successPanel belong to the map battle and serve to refuse or hide it.
  manager->pkPanel = fight;
  manager->attackPanel = attackPanel;
  manager->successPanel = successPanel;

  ui::Text* season = Caption(*hub, "pkNoTxt", {600, 52}, {0, top - 60}, 36, "");
  season->bold = true;
  manager->pkNoTxt = season;
  manager->pkMsgTxt = Caption(*hub, "pkMsgTxt", {600, 36}, {0, top - 108}, 24, "");

  GameObject* stars = layout::Box(*hub, "StarPanel", {300, 60}, {0, top - 175});
  layout::Fill(layout::Box(*stars, "StarImg", {48, 48}, {-60, 0}), kGold, false);
  ui::Text* count = layout::Label(*stars, "pcountTxt", {150, 60}, {40, 0}, 32, ui::TextAnchor::MiddleLeft, layout::kDark);
  count->bold = true;
  manager->pcountTxt = count;
  manager->countTxt = Caption(*hub, "countTxt", {600, 40}, {0, top - 235}, 26, "");

  const float buttonsY = top - 310;
  Bind(CaptionButton(*hub, "rawBtn", {-230, buttonsY}, "赛季奖励", nullptr, "Text", {190, 64}), manager,
       &PKAttackManager::GetPKRaw);
  Bind(CaptionButton(*hub, "infoBtn", {0, buttonsY}, "奖励说明", nullptr, "Text", {190, 64}), manager,
       &PKAttackManager::ShowPKInfo);
  ui::Button* rankBtn = CaptionButton(*hub, "rankBtn", {230, buttonsY}, "排行榜", nullptr, "Text", {190, 64});
  // The board was built before the hub, so its reference can be captured here.
  rankBtn->onClick.AddPersistentListener([r = Ref<GameObject>(rank)] {
    if (r) r->SetActive(true);
  });

  GameObject* backgrounds = layout::Box(*hub, "BGPanel", {size.x, 200}, {0, top - 500});
  Caption(*backgrounds, "BGTitle", {400, 40}, {0, 75}, 24, "战斗背景");
  // The centres fall at -230, 0 and 230, which leaves 30 between pictures 200 wide. The loop's 3
  // must match the number of entries in kBackgrounds.
  for (int i = 0; i < 3; ++i) {
    GameObject* choice = layout::Box(*backgrounds, "PKBGImg" + std::to_string(i + 1), {200, 120},
                                     {-230 + 230.0f * static_cast<float>(i), -15});
    ui::Image* image = layout::Fill(choice, layout::kWhite);
    image->sprite = kBackgrounds[i];
    auto* bg = choice->AddComponent<PKBGImg>();
    Bind(layout::AddButton(*choice), bg, &PKBGImg::OnClickBGImg);
    // The manager's Start reads this image as the default background, so it has to be the first
    // choice.
    if (i == 0) manager->img1 = image;
  }

  // The lobby is a child of the hub and is shown and hidden with it. It sits 200 above the lower
  // edge.
  GameObject* lobby = layout::Box(*hub, "PKManager", {size.x, 200}, {0, -top + 200});
  auto* pk = lobby->AddComponent<PKManager>();
  pk->attackPanel = attackPanel;
  pk->attacksuPanel = successPanel;
  ui::Text* label = nullptr;
  // The button hands its label back through the pointer, so that the size and weight can be
  // changed below.
  ui::Button* match = CaptionButton(*lobby, "matchBtn", {}, "开始竞技", &label, "Text", {320, 100});
  label->fontSize = 34;
  label->bold = true;
  Bind(match, pk, &PKManager::DoPKRun);
}

}  // namespace

// Builds one layout for two boards. The flag picks the object's name, the title, the third
// column's caption and the component that fills the rows; the rest is shared.
GameObject* BuildLeaderBoard(GameObject& parent, Vec2 size, bool arena) {
  const char* name = arena ? "PKRank" : "SkyRank";
  const char* title = arena ? "竞技排行" : "天梯排行";
  const char* countColumn = arena ? "胜场" : "关卡";
  const float top = size.y / 2;
  GameObject* panel = FullPanel(parent, name, size, kHubBack);
  // Hidden before the board component is added, so it is first shown with its fields already set.
  panel->SetActive(false);
  Caption(*panel, "TitleTxt", {500, 56}, {0, top - 50}, 34, title)->bold = true;
  ui::Text* lev = Caption(*panel, "rankLev", {300, 44}, {0, top - 105}, 28, "", Color{0.7f, 0.15f, 0.1f, 1});
  lev->bold = true;
  ui::Text* mine = Caption(*panel, "myRankTxt", {600, 40}, {0, top - 152}, 24, "");
  ui::Text* time = Caption(*panel, "timeTxt", {600, 36}, {0, top - 192}, 22, "");
  // The widths add up to 100 + 270 + 160 + 150 = 680, the header's full width.
  Header(*panel, {0, top - 245}, {{"排名", 100}, {"昵称", 270}, {countColumn, 160}, {"地区", 150}});
  const float listTop = top - 270;
  const float listBottom = -top + 110;
  // The list fills what lies between the header and the close button. With a height of 1060, top
  // is 530, listTop 260 and listBottom -420, so the list is 680 high and centred at -80.
  GameObject* rows = BuildRowList(*panel, "RankView", "rankPanel", {680, listTop - listBottom},
                                  {0, (listTop + listBottom) / 2}, {680, 56});
  ui::Button* close = CaptionButton(*panel, "closeBtn", {0, -top + 55}, "关闭", nullptr, "Text", {200, 64});
  close->onClick.AddPersistentListener([p = Ref<GameObject>(panel)] {
    if (p) p->SetActive(false);
  });
  // The casts give both branches the common base type, which the conditional operator needs for
  // two unrelated pointer types. The fields below are then set once for both boards.
  LeaderBoard* board = arena ? static_cast<LeaderBoard*>(panel->AddComponent<PKRank>())
                             : static_cast<LeaderBoard*>(panel->AddComponent<SkyRank>());
  board->rankPanel = rows;
  board->myRankTxt = mine;
  board->timeTxt = time;
  board->rankLev = lev;
  return panel;
}

namespace {

GameObject* BuildFight(GameObject& pkPanel, Vec2 size) {
  const float top = size.y / 2;
  const float bottom = -size.y / 2;
  GameObject* panel = layout::Box(pkPanel, "PKAttackPanel", size);
  // Hidden before its components wake: showing it starts a match.
  panel->SetActive(false);
  layout::Fill(panel, Color{0.38f, 0.4f, 0.48f, 1});
  auto* attack = panel->AddComponent<PKAttack>();
  // The component keeps its own panel so that AttackSuccessClick can hide it, which makes the next
  // showing start a new match.
  attack->pkAttackPanel = panel;
  attack->stateImg = MakePKStateImgTemplate();

  // The bar is 100 high with its centre 50 below the upper edge, so it ends exactly where the
  // field begins, at top - 100.
  GameObject* bar = layout::Box(*panel, "ContrPanel", {size.x, 100}, {0, top - 50});
  layout::Fill(bar, Color{0, 0, 0, 0.35f}, false);
  // Team names run to twelve characters.
  ui::Text* p1 = layout::Label(*bar, "P1Txt", {272, 44}, {-218, 0}, 22, ui::TextAnchor::MiddleCenter, kRed);
  p1->bold = true;
  // At 218 with a width of 272 the name spans 82 to 354, just clear of the 160 wide countdown,
  // which ends at 80, and inside the 360 of half a panel 720 wide. The other name mirrors it.
  ui::Text* p2 = layout::Label(*bar, "P2Txt", {272, 44}, {218, 0}, 22, ui::TextAnchor::MiddleCenter, kBlue);
  p2->bold = true;
  ui::Text* run = layout::Label(*bar, "runTimeTxt", {160, 48}, {0, 16}, 36, ui::TextAnchor::MiddleCenter, layout::kWhite);
  run->bold = true;
  attack->P1Txt = p1;
  attack->P2Txt = p2;
  attack->runTimeTxt = run;
  // The end pause's counter sits under the match countdown: it reaches from -45 to -11 and the
  // countdown from -8 to 40, both within the bar's 50 either way.
  attack->TimeTxt =
      layout::Label(*bar, "TimeTxt", {160, 34}, {0, -28}, 26, ui::TextAnchor::MiddleCenter, Color{1, 0.9f, 0.4f, 1});
  attack->contrPanel = bar;

  FieldParts field = BuildField(*panel, "FightField", {size.x, kFieldHeight}, {0, top - 100 - kFieldHeight / 2});
  // The slot lists are moved out of field, which must not be asked for them again; the other
  // members stay readable below. The order of the slots decides the battle positions.
  attack->pos1 = std::move(field.heroSlots);
  attack->pos2 = std::move(field.enemySlots);
  attack->pcenter = field.pcenter;
  attack->ecenter = field.ecenter;
  // Here attackPanel is the arena's own field, not the map battle's panel. Over hides it together
  // with the bar when the result appears.
  attack->attackPanel = field.field;

  // Half the cards' height is added because boxes are placed by their centre; the 4 keeps a small
  // margin above the lower edge.
  GameObject* ppanel =
      layout::Box(*panel, "ppanel", {size.x, kHeroCardsHeight}, {0, bottom + kHeroCardsHeight / 2 + 4});
  BuildHeroCards(*ppanel);
  attack->ppanel = ppanel;
  return panel;
}

GameObject* BuildResult(GameObject& pkPanel, Vec2 size, PKAttack& attack) {
  const float top = size.y / 2;
  GameObject* panel = FullPanel(pkPanel, "PKSuccessPanel", size, kHubBack);
  // Must be hidden before the component is added: PKAttackSuccess::OnEnable counts a match, saves
  // and uploads, and none of that may happen while the panel is being built.
  panel->SetActive(false);
  auto* result = panel->AddComponent<PKAttackSuccess>();
  result->restPanel = MakeRestRowTemplate();

  GameObject* victory = layout::Box(*panel, "succImg", {320, 90}, {0, top - 70});
  layout::Fill(victory, kGold, false);
  Caption(*victory, "Text", {320, 90}, {}, 48, "胜利", Color{0.55f, 0.1f, 0.05f, 1})->bold = true;
  // The picture is the Image that Fill put on the box. The component switches the whole object, so
  // the caption inside disappears with it after a defeat.
  result->succImg = victory->GetComponent<ui::Image>();

  Header(*panel, {0, top - 150}, {{"名称", 260}, {"输出", 140}, {"承伤", 140}, {"治疗", 140}});
  // Room for eight rows of 56 plus a gap of 4, as many as the result draws. The upper edge lies at
  // top - 172, the lower edge of the header, whose centre is at top - 150 and whose height is 44.
  GameObject* rows = layout::Box(*panel, "content", {680, 8 * 60}, {0, top - 172 - 4 * 60});
  auto* grid = rows->AddComponent<ui::GridLayout>();
  grid->cellSize = {680, 56};
  grid->spacing = {0, 4};
  grid->constraint = ui::GridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 1;
  result->content = rows;

  const float buttonsY = -top + 150;
  Bind(CaptionButton(*panel, "sortAttackBtn", {-150, buttonsY}, "按输出排序", nullptr, "Text", {240, 64}), result,
       &PKAttackSuccess::SortAttack);
  Bind(CaptionButton(*panel, "sortHitBtn", {150, buttonsY}, "按承伤排序", nullptr, "Text", {240, 64}), result,
       &PKAttackSuccess::SortHit);
  // Unlike the sort buttons, this one calls the component on the fight panel, which closes both
  // panels and returns to the hub.
  Bind(CaptionButton(*panel, "continueBtn", {0, -top + 60}, "继续", nullptr, "Text", {260, 72}), &attack,
       &PKAttack::AttackSuccessClick);
  return panel;
}

}  // namespace

// Returns the inner content object, not the viewport, because rows have to be added under the
// object that the scrolling moves.
GameObject* BuildRowList(GameObject& parent, const char* name, const char* contentName, Vec2 size, Vec2 pos,
                         Vec2 rowSize) {
  GameObject* viewport = layout::Box(parent, name, size, pos);
  layout::Fill(viewport, Color{1, 1, 1, 0.2f});
  // Cuts off rows that reach beyond the viewport; without it a long list would be drawn over the
  // header and the button.
  viewport->AddComponent<ui::RectMask>();
  auto* view = viewport->AddComponent<ui::ScrollRect>();
  // Starts with the list's width and no height, since the number of rows is not known here.
  GameObject* content = layout::Box(*viewport, contentName, {size.x, 0});
  auto* grid = content->AddComponent<ui::GridLayout>();
  grid->cellSize = rowSize;
  grid->spacing = {0, 4};
  grid->constraint = ui::GridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 1;
  grid->childAlignment = ui::TextAnchor::UpperCenter;
  view->content = content;
  return content;
}

// Describes a row as a name and a function that builds it on the given root. The function captures
// nothing, so the template can outlive this call.
engine::Template MakeRestRowTemplate() {
  return {"RestPanel", [](GameObject& root) {
            root.sizeDelta = {680, 56};
            layout::Fill(&root, Color{1, 1, 1, 0.55f}, false);
            auto* row = root.AddComponent<shell::RestPanel>();
            // Takes root by reference, which holds because the helper is used inside this one run
            // of the builder and is not stored.
            const auto column = [&root](const char* name, float width, float x) {
              return layout::Label(root, name, {width, 56}, {x, 0}, 24, ui::TextAnchor::MiddleCenter,
                                   Color{0.45f, 0.1f, 0.1f, 1});
            };
            // The name column is 260 wide around -210, so it starts at -340, the row's left edge.
            row->nameTxt = column("nameTxt", 260, -210);
            row->attackTxt = column("attackTxt", 140, 10);
            row->hitTxt = column("hitTxt", 140, 150);
            row->reHpTxt = column("reHpTxt", 140, 290);
            GameObject* mvp = layout::Box(root, "mvpImg", {64, 32}, {-312, 0});
            row->mvpImg = layout::Fill(mvp, kGold, false);
            Caption(*mvp, "Text", {64, 32}, {}, 18, "MVP", Color{0.55f, 0.1f, 0.05f, 1})->bold = true;
            // Starts hidden. InitAttackRest sets isMvp on one row at the most, because the keys of
            // the tallies differ.
            mvp->SetActive(false);
          }};
}

void BuildPKPanel(GameObject* pkPanel, GameObject* attackPanel, GameObject* successPanel) {
  // Both sides must be above 0; otherwise the whole default is taken, so a size of 500 by 0
  // becomes 720 by 1060 and not 500 by 1060.
  const Vec2 size =
      pkPanel && pkPanel->sizeDelta.x > 0 && pkPanel->sizeDelta.y > 0 ? pkPanel->sizeDelta : kContentSize;
  GameObject* fight = nullptr;
  // The board and the fight are made first (hidden) so the hub can point at them; the hub is then
  // put underneath.
  GameObject* rank = BuildLeaderBoard(*pkPanel, size, true);
  fight = BuildFight(*pkPanel, size);
  auto* attack = fight->GetComponent<PKAttack>();
  // The fight and the result point at each other: the continue button needs the match component,
  // and the match needs the result panel to show at its end. The component exists first, so its
  // side is completed on the next line.
  GameObject* result = BuildResult(*pkPanel, size, *attack);
  attack->successPanel = result;
  // The last two arguments are the map battle's panels from the caller, not the arena result built
  // above.
  BuildHub(*pkPanel, size, fight, rank, attackPanel, successPanel);
  // Drawn in this order: the hub under the board, the fight and the result.
  GameObject* hub = pkPanel->FindChild("PKMainPanel");
  // The hub was added last and would cover the other panels; index 0 moves it beneath them. It is
  // looked up by the name given in BuildHub, so the two strings must agree.
  hub->SetSiblingIndex(0);
  attack->pkMainPanel = hub;
}

}  // namespace battle
