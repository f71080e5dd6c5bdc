// The smithy's object tree: the bench tabs, the six bench panels, the tool rows and the bag view.
#include "economy/smithy_screen.h"

#include <string>

#include "economy/smithy.h"
#include "economy/smithy_bench.h"
#include "economy/smithy_merge.h"
#include "engine/ui/grid_layout.h"
#include "heroes/hero_layout.h"
#include "heroes/hero_screen_parts.h"
#include "heroes/item_tiles.h"
#include "heroes/tooltips.h"
#include "state/red_point_manager.h"

namespace economy {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using heroes::parts::Bind;
namespace layout = heroes::layout;
namespace ui = engine::ui;

// Positions are measured from the centre of the parent, so the root spans -530 to 530 vertically
// and the tab row, 70 high at 495, ends exactly at its top edge.
constexpr float kWidth = 720;
constexpr float kHeight = 1060;
constexpr float kTile = 108;
// The bench area between the tab row and the tool row.
constexpr float kBenchHeight = 530;
// 195 plus or minus half of 530 gives -70 to 460: the lower edge of the tab row and the upper edge
// of the tool row. Changing one height means moving its neighbours.
constexpr float kBenchY = 195;
constexpr Color kText{0.12f, 0.15f, 0.15f, 1};
constexpr Color kPlaceColor{0.3f, 0.36f, 0.35f, 1};
constexpr Color kBenchColor{0.93f, 0.95f, 0.93f, 1};
constexpr Color kGemColor{0.55f, 0.2f, 0.75f, 1};
constexpr Color kGoldColor{0.75f, 0.45f, 0, 1};

// Indexed like the Select handlers, Modify::panels and the badges. A new order here has to be
// repeated in all of them.
const char* const kTabCaptions[Modify::kTabs] = {"合成", "重铸", "精炼", "强化", "淬炼", "开光"};

// Returns the text so that a caller can set its content or keep it in a component's field.
ui::Text* Line(GameObject& parent, const char* name, Vec2 size, Vec2 pos, int font = 24,
               ui::TextAnchor anchor = ui::TextAnchor::MiddleLeft, Color color = kText) {
  return layout::Label(parent, name, size, pos, font, anchor, color);
}

// Tabs are 110 wide at a step of 120, from -300 to 300, which leaves gaps of 10 and keeps the
// outer edges at 355, inside the half width of 360.
void BuildTabs(GameObject& root, Modify* screen) {
  GameObject* row = layout::Box(root, "modifyPanel", {kWidth, 70}, {0, 495});
  screen->modifyPanel = row;
  using Select = void (Modify::*)();
  const Select selects[Modify::kTabs] = {&Modify::Select1, &Modify::Select2, &Modify::Select3,
                                         &Modify::Select4, &Modify::Select5, &Modify::Select6};
  for (int i = 0; i < Modify::kTabs; ++i) {
    // Names count from 1 while the tables count from 0. BindModifyBadges looks up the same "p" and
    // "m" names by path and skips what it can't find, so a rename on one side leaves a dot unbound
    // without any message.
    const std::string n = std::to_string(i + 1);
    GameObject* tab = layout::Box(*row, "p" + n, {110, 60}, {-300 + 120.0f * i, 0});
    layout::Fill(tab, layout::kWhite);
    Line(*tab, "Text", {110, 60}, {}, 26, ui::TextAnchor::MiddleCenter)->text = kTabCaptions[i];
    Bind(layout::AddButton(*tab), screen, selects[i]);
    GameObject* lock = layout::Box(*tab, "LockImg", {26, 26}, {-40, 17});
    layout::Fill(lock, Color{0.25f, 0.25f, 0.25f, 1}, false);
    heroes::parts::MakeBadge(*tab, "m" + n + "Img", "m" + n + "Num", {45, 20});
  }
}

// A place for an item tile in a dark frame (the place's own picture is tinted white when drawn).
GameObject* Place(GameObject& bench, const char* name, Vec2 pos) {
  // The frame is 132 wide and the place 120, both on one centre, which leaves a border of 6 on
  // each side. That border stays dark when the place is tinted white.
  GameObject* frame = layout::Box(bench, std::string(name) + "Frame", {kTile + 24, kTile + 24}, pos);
  layout::Fill(frame, kPlaceColor, false);
  GameObject* place = layout::Box(bench, name, {kTile + 12, kTile + 12}, pos);
  layout::Fill(place, kPlaceColor);
  return place;
}

GameObject* BenchPanel(GameObject& root, const char* name) {
  GameObject* panel = layout::Box(root, name, {kWidth, kBenchHeight}, {0, kBenchY});
  layout::Fill(panel, kBenchColor);
  // Showing a bench redraws it through its texts and templates. The panel therefore stays off
  // while the builders add the component and fill those fields.
  panel->SetActive(false);
  return panel;
}

// The gem and gold buttons with their prices, and the rules button.
template <class B>
void PriceRow(GameObject& panel, B* bench, void (B::*gem)(), void (B::*gold)(), void (B::*explain)(), const char* verb) {
  // `money` is the gem price and `money1` the gold price, matching the order of the `gem` and
  // `gold` handlers. B is deduced from the bench and from all three handlers, so in a direct call
  // they must agree on one class.
  Bind(layout::TextButton(panel, "gemBtn", {170, 56}, {-255, -215}, std::string("钻石") + verb, 24), bench, gem);
  bench->money = Line(panel, "money", {120, 40}, {-105, -215}, 26, ui::TextAnchor::MiddleLeft, kGemColor);
  Bind(layout::TextButton(panel, "goldBtn", {170, 56}, {65, -215}, std::string("金币") + verb, 24), bench, gold);
  bench->money1 = Line(panel, "money1", {120, 40}, {215, -215}, 26, ui::TextAnchor::MiddleLeft, kGoldColor);
  Bind(layout::TextButton(panel, "explainBtn", {100, 46}, {295, 228}, "说明", 24), bench, explain);
  // Placeholders until the bench draws its own prices.
  bench->money->text = "0";
  bench->money1->text = "0";
  bench->itemTemplate = heroes::MakeSlotTemplate({kTile, 0, 0});
}

// The place, the name and the level line of a one-place bench.
void SinglePlace(GameObject& panel, SingleBench* bench) {
  // Fills the three fields that SingleBench inherits and its redraw uses, so every one-place
  // builder has to call this before its panel can be shown.
  bench->equipPanel1 = Place(panel, "equipPanel1", {-230, 150});
  bench->equipName1 = Line(panel, "equipName1", {400, 40}, {90, 175}, 28);
  bench->equipLevel1 = Line(panel, "equipLevel1", {400, 36}, {90, 125}, 24);
}

// The two halves mirror each other at x = -170 and 170. Texts 330 wide end at -5 and start at 5,
// so even full-width names don't run into each other.
GameObject* BuildMerge(GameObject& root) {
  GameObject* panel = BenchPanel(root, "MergePanel");
  auto* bench = panel->AddComponent<Merge>();
  bench->equipPanel1 = Place(*panel, "equipPanel1", {-170, 130});
  bench->equipPanel2 = Place(*panel, "equipPanel2", {170, 130});
  Line(*panel, "plusTxt", {60, 60}, {0, 130}, 44, ui::TextAnchor::MiddleCenter)->text = "+";
  bench->equipName1 = Line(*panel, "equipName1", {330, 40}, {-170, 30}, 26, ui::TextAnchor::MiddleCenter);
  bench->equipLevel1 = Line(*panel, "equipLevel1", {330, 36}, {-170, -12}, 22, ui::TextAnchor::MiddleCenter);
  bench->equipName2 = Line(*panel, "equipName2", {330, 40}, {170, 30}, 26, ui::TextAnchor::MiddleCenter);
  bench->equipLevel2 = Line(*panel, "equipLevel2", {330, 36}, {170, -12}, 22, ui::TextAnchor::MiddleCenter);
  PriceRow(*panel, bench, &Merge::EquipMerge, &Merge::EquipMerge1, &Merge::ShowMergeExplain, "合成");
  return panel;
}

template <class B>
GameObject* BuildReroll(GameObject& root, const char* name, void (B::*gem)(), void (B::*gold)(), void (B::*explain)(),
                        const char* verb) {
  // Same steps as BuildSingle, plus the bar grid and bar template that RerollBench needs.
  GameObject* panel = BenchPanel(root, name);
  auto* bench = panel->AddComponent<B>();
  SinglePlace(*panel, bench);
  GameObject* bars = layout::Box(*panel, "eaiPanel", {kWidth - 10, 290}, {0, -35});
  auto* grid = bars->AddComponent<ui::GridLayout>();
  // The bars' own frames have 10 units of margin at each end, so two fit side by side.
  grid->cellSize = {355, 70};
  grid->spacing = {0, 2};
  // Two columns of 355 fill the box's width of 710 exactly. Four rows take 4 x 70 + 3 x 2 = 286 of
  // its 290, so eight bars fit; more would run towards the price row.
  grid->constraint = ui::GridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  bench->eaiPanel = bars;
  bench->barTemplate = heroes::MakeEquipAttrItemTemplate();
  PriceRow(*panel, bench, gem, gold, explain, verb);
  return panel;
}

template <class B>
GameObject* BuildSingle(GameObject& root, const char* name, void (B::*gem)(), void (B::*gold)(), void (B::*explain)(),
                        const char* verb) {
  // Returns the panel rather than the component, so a caller that adds parts of its own has to
  // fetch the bench with GetComponent.
  GameObject* panel = BenchPanel(root, name);
  auto* bench = panel->AddComponent<B>();
  SinglePlace(*panel, bench);
  PriceRow(*panel, bench, gem, gold, explain, verb);
  return panel;
}

// toolPanel and buyPanel occupy the same strip, and only toolPanel starts visible. Both being
// active at once would lay their buttons over each other.
void BuildToolRows(GameObject& root, Modify* screen) {
  GameObject* tools = layout::Box(root, "toolPanel", {kWidth, 70}, {0, -105});
  screen->toolPanel = tools;
  ui::Button* sort = layout::TextButton(*tools, "refBagBtn", {130, 50}, {150, 0}, "整理", 24);
  Bind(sort, screen, &Modify::RefBag);
  screen->refBagImg = sort->go().GetComponent<ui::Image>();
  Bind(layout::TextButton(*tools, "buyBtn", {130, 50}, {290, 0}, "出售", 24), screen, &Modify::OnClickBuy);

  GameObject* buy = layout::Box(root, "buyPanel", {kWidth, 70}, {0, -105});
  ui::Toggle* all = layout::Switch(*buy, "tog", {-260, 0}, "全选", 130);
  // The listener holds a Ref and tests it, so a toggle without its screen does nothing. The new
  // value is not passed on; the toggle itself is kept in `tog`.
  all->onValueChanged.AddPersistentListener([s = Ref<Modify>(screen)](bool) {
    if (s) s->OnSelAllEquips();
  });
  screen->tog = all;
  Line(*buy, "buyCaption", {120, 40}, {-120, 0}, 24)->text = "出售金币:";
  screen->buyTxt = Line(*buy, "buyTxt", {150, 40}, {15, 0}, 26, ui::TextAnchor::MiddleLeft, kGoldColor);
  screen->buyTxt->text = "0";
  Bind(layout::TextButton(*buy, "buyOkBtn", {140, 50}, {165, 0}, "确定出售", 24), screen, &Modify::OnBuyOK);
  Bind(layout::TextButton(*buy, "buyCancelBtn", {100, 50}, {300, 0}, "取消", 24), screen, &Modify::OnCancelBuy);
  buy->SetActive(false);
  screen->buyPanel = buy;
}

void BuildBag(GameObject& root, Modify* screen) {
  // Six tiles of 108 with five gaps of 8 take 688 of the 704 width. Three rows take 340 of the 356
  // height, and further rows are reached by scrolling. A larger kTile would break this fit.
  const layout::ScrollGrid bag =
      layout::ScrollingGrid(root, "BagView", {704, 356}, {0, -335}, {kTile, kTile}, {8, 8}, 6);
  bag.grid->padding = {0, 0, 4, 4};
  screen->bagContent = bag.content;
  screen->itemTemplate = heroes::MakeSlotTemplate({kTile, 0, 0});
  screen->emptyTemplate = heroes::MakeESlotTemplate(kTile);
}

}  // namespace

// `modifyPanel` is the parent to build under and must not be null. It is not the tab row, which
// has the same name but lies inside the returned root.
GameObject* BuildModifyScreen(GameObject* modifyPanel) {
  GameObject* root = layout::Box(*modifyPanel, "ModifysPanel", {kWidth, kHeight});
  auto* screen = root->AddComponent<Modify>();
  BuildTabs(*root, screen);
  // The index is the tab's: 0 merge, 1 reforge, 2 refine, 3 enhance, 4 temper, 5 consecrate.
  screen->panels[0] = BuildMerge(*root);
  screen->panels[1] = BuildReroll<Rest>(*root, "RestPanel", &Rest::OnEquipRest, &Rest::OnEquipRest1,
                                        &Rest::ShowRestExplain, "重铸");
  GameObject* refine = BuildSingle<UpLevel>(*root, "UpLevelPanel", &UpLevel::OnEquipUpLevel, &UpLevel::OnEquipUpLevel1,
                                            &UpLevel::ShowUpLevelExplain, "精炼");
  // Only refine has this arrow, so it is added after the shared builder. It spans x from -164 to
  // -116, starting where the item's frame ends, and stays hidden until the bench has a reason to
  // show it.
  GameObject* arrow = layout::Box(*refine, "upImg", {48, 48}, {-140, 190});
  auto* up = layout::Fill(arrow, layout::kWhite, false);
  up->sprite = "FMGUI/Up";
  refine->GetComponent<UpLevel>()->upImg = up;
  arrow->SetActive(false);
  screen->panels[2] = refine;
  screen->panels[3] = BuildSingle<Power>(*root, "PowerPanel", &Power::OnEquipPower, &Power::OnEquipPower1,
                                         &Power::ShowPowerExplain, "强化");
  // The temper handlers carry the suffixes 2 and 3: OnEquipRest2 pays in gems and OnEquipRest3 in
  // gold.
  screen->panels[4] = BuildReroll<Rest2>(*root, "Rest2Panel", &Rest2::OnEquipRest2, &Rest2::OnEquipRest3,
                                         &Rest2::ShowRest2Explain, "淬炼");
  screen->panels[5] = BuildSingle<Open>(*root, "OpenPanel", &Open::OnEquipOpen, &Open::OnEquipOpen1,
                                        &Open::ShowOpenExplain, "开光");
  BuildToolRows(*root, screen);
  BuildBag(*root, screen);
  return root;
}

// Expects the root returned by BuildModifyScreen, since the lookup path starts at its child
// "modifyPanel". A null root leaves `dots` untouched.
void BindModifyBadges(state::RedPointManager& dots, GameObject* modifysPanel) {
  if (!modifysPanel) return;
  // Pointers to the fields let one loop fill the twelve separately named references. Entry i
  // belongs to tab i + 1.
  Ref<ui::Image>* images[] = {&dots.modify1Img, &dots.modify2Img, &dots.modify3Img,
                              &dots.modify4Img, &dots.modify5Img, &dots.modify6Img};
  Ref<ui::Text>* counts[] = {&dots.modify1Num, &dots.modify2Num, &dots.modify3Num,
                             &dots.modify4Num, &dots.modify5Num, &dots.modify6Num};
  for (int i = 0; i < Modify::kTabs; ++i) {
    const std::string n = std::to_string(i + 1);
    // For i = 0 the path is "modifyPanel/p1/m1Img". A missing dot is skipped and its two
    // references keep their former values.
    GameObject* dot = modifysPanel->FindChild("modifyPanel/p" + n + "/m" + n + "Img");
    if (!dot) continue;
    *images[i] = dot->GetComponent<ui::Image>();
    // The number is looked up beneath the dot's image, not beside it, and a dot without one still
    // gets its image bound.
    if (GameObject* num = dot->FindChild("m" + n + "Num")) *counts[i] = num->GetComponent<ui::Text>();
  }
}

}  // namespace economy
