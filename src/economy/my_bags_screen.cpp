// The bag screen's layout (canvas units; the panel is the content area, 720 x 1060).
#include "economy/my_bags_screen.h"

#include "economy/my_bags.h"
#include "engine/ui/grid_layout.h"
#include "heroes/hero_layout.h"
#include "heroes/item_tiles.h"
#include "heroes/slot_codes.h"

namespace economy {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;
namespace layout = heroes::layout;

// Builds the bag screen's object tree in code: the equipment bag above, the warehouse page below
// it and the pager at the bottom. The builders store each view, label and template in the MyBags
// component and bind the buttons to its methods. The root stays inactive until all that is done,
// because MyBags draws both bags as soon as it is enabled.
constexpr float kBagTile = 100;
constexpr float kIBagTile = 90;
const Color kCaption{0.12f, 0.2f, 0.18f, 1};

// Ties a click to a MyBags method given as a member pointer. The Ref is tested at each click, so a
// button outliving the screen does nothing.
template <class Handler>
void Bind(ui::Button* button, MyBags* screen, Handler handler) {
  button->onClick.AddPersistentListener([s = Ref<MyBags>(screen), handler] {
    if (s) (s.get()->*handler)();
  });
}

// Returns the image on the button's own object, so MyBags can pulse the whole button by scaling
// that object. Callers that need no pulse ignore the result.
ui::Image* ImageButton(GameObject& parent, const char* name, Vec2 size, Vec2 pos, const char* caption, MyBags* screen,
                       void (MyBags::*handler)()) {
  ui::Button* b = layout::TextButton(parent, name, size, pos, caption, 24);
  Bind(b, screen, handler);
  return b->gameObject()->GetComponent<ui::Image>();
}

void BuildBagPart(GameObject& root, MyBags* screen) {
  layout::Label(root, "BagTitle", {200, 36}, {-250, 505}, 28, ui::TextAnchor::MiddleLeft, kCaption)->text = "背包";
  // Three rows of 100 and two gaps of 8 make the height of 316, so with 6 columns exactly the 18
  // places of kBagPlaces are in view; more entries scroll.
  const layout::ScrollGrid bag =
      layout::ScrollingGrid(root, "BagView", {700, 316}, {0, 320}, {kBagTile, kBagTile}, {8, 8}, 6);
  screen->bagContent = bag.content;

  GameObject* tools = layout::Box(root, "toolPanel", {700, 56}, {0, 125});
  screen->refBagImg = ImageButton(*tools, "refBagImg", {130, 50}, {140, 0}, "整理", screen, &MyBags::RefBag);
  ImageButton(*tools, "buyBtn", {130, 50}, {285, 0}, "出售", screen, &MyBags::OnClickBuy);
  screen->toolPanel = tools;

  // Takes the same spot as toolPanel and is switched off below, so only one of the two shows at
  // the start. Both are handed to the sell mode through SellView.
  GameObject* buy = layout::Box(root, "buyPanel", {700, 56}, {0, 125});
  ui::Toggle* all = layout::Switch(*buy, "tog", {-255, 0}, "全选", 150);
  // The new value is ignored here: OnSelAllEquips passes the toggle itself on to the sell mode.
  all->onValueChanged.AddPersistentListener([s = Ref<MyBags>(screen)](bool) {
    if (s) s->OnSelAllEquips();
  });
  screen->tog = all;
  layout::Label(*buy, "buyCaption", {120, 40}, {-115, 0}, 24, ui::TextAnchor::MiddleLeft, kCaption)->text = "出售金币:";
  screen->buyTxt = layout::Label(*buy, "buyTxt", {140, 40}, {15, 0}, 26, ui::TextAnchor::MiddleLeft, Color{0.75f, 0.45f, 0, 1});
  screen->buyTxt->text = "0";
  Bind(layout::TextButton(*buy, "buyOkBtn", {140, 50}, {165, 0}, "确定出售", 24), screen, &MyBags::OnBuyOK);
  Bind(layout::TextButton(*buy, "buyCancelBtn", {100, 50}, {295, 0}, "取消", 24), screen, &MyBags::OnCancelBuy);
  buy->SetActive(false);
  screen->buyPanel = buy;
}

void BuildWarehousePart(GameObject& root, MyBags* screen) {
  layout::Label(root, "IBagTitle", {120, 36}, {-280, 65}, 28, ui::TextAnchor::MiddleLeft, kCaption)->text = "仓库";
  screen->ibagSlotTxt = layout::Label(root, "ibagSlotTxt", {140, 36}, {-150, 65}, 26, ui::TextAnchor::MiddleLeft, kCaption);
  screen->refIBagImg = ImageButton(root, "refIBagImg", {130, 50}, {140, 65}, "整理", screen, &MyBags::RefIBag);
  ImageButton(root, "addSlotBtn", {130, 50}, {285, 65}, "扩充", screen, &MyBags::OnClickAddIBagSlot);

  // 6 columns by 5 rows are the 30 places of kPagePlaces, in a view of 580 x 482. This view does
  // not scroll, so a change to kPagePlaces needs a change here too.
  GameObject* view = layout::Box(root, "IBagView", {6 * kIBagTile + 5 * 8, 5 * kIBagTile + 4 * 8}, {0, -200});
  layout::Fill(view, Color{0, 0, 0, 0.04f}, false);
  auto* grid = view->AddComponent<ui::GridLayout>();
  grid->cellSize = {kIBagTile, kIBagTile};
  grid->spacing = {8, 8};
  grid->constraint = ui::GridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 6;
  grid->childAlignment = ui::TextAnchor::UpperCenter;
  screen->ibagContent = view;

  GameObject* pager = layout::Box(root, "Pager", {700, 60}, {0, -480});
  screen->leftImg = ImageButton(*pager, "leftImg", {80, 54}, {-290, 0}, "<", screen, &MyBags::PPage);
  screen->rightImg = ImageButton(*pager, "rightImg", {80, 54}, {290, 0}, ">", screen, &MyBags::NPage);
  // Room for five buttons of 76 with four gaps of 14, 436 in all. The five must follow
  // kPagerWindow, and the width leaves 32 free on each side before the arrows.
  GameObject* pages = layout::Box(*pager, "pageContent", {5 * 76 + 4 * 14, 56});
  auto* row = pages->AddComponent<ui::GridLayout>();
  row->cellSize = {76, 56};
  row->spacing = {14, 0};
  row->constraint = ui::GridLayout::Constraint::FixedRowCount;
  row->constraintCount = 1;
  row->childAlignment = ui::TextAnchor::MiddleCenter;
  screen->pageContent = pages;
}

}  // namespace

engine::Template MakeBagPageTemplate() {
  return {"BagPage", [](GameObject& root) {
            root.sizeDelta = {76, 56};
            auto* page = root.AddComponent<BagPage>();
            // BagPage::Start recolours this image when the button stands for the page shown.
            page->myImg = layout::Fill(&root, Color{0.85f, 0.9f, 0.88f, 1});
            page->numTxt = layout::Label(root, "numTxt", {76, 56}, {}, 28, ui::TextAnchor::MiddleCenter, kCaption);
            // Dims the button; its number still shows through.
            GameObject* lock = layout::Box(root, "lockImg", {76, 56});
            layout::Fill(lock, Color{0.15f, 0.17f, 0.17f, 0.55f}, false);
            page->lockImg = lock;
            // Locked pages get the same listener; BagPage::OnClick turns them away by their flag.
            layout::AddButton(root)->onClick.AddPersistentListener([p = Ref<BagPage>(page)] {
              if (p) p->OnClick();
            });
          }};
}

GameObject* BuildMyBags(GameObject* parent) {
  GameObject* root = layout::Box(*parent, "MyBags", parent->sizeDelta);
  root->SetActive(false);
  auto* screen = root->AddComponent<MyBags>();
  // The slot code ties a tile to the handlers MyBags registers under it, so bag tiles store and
  // warehouse tiles take out. Swapping the codes would swap the actions.
  screen->itemTemplate = heroes::MakeSlotTemplate({kBagTile, heroes::SlotCode::kBagScreen, 0});
  screen->ibagItemTemplate = heroes::MakeSlotTemplate({kIBagTile, heroes::SlotCode::kWarehouse, 0});
  // One empty tile serves both views: it is made at the bag's 100 units and also placed in the
  // warehouse grid, whose cells are 90.
  screen->emptyTemplate = heroes::MakeESlotTemplate(kBagTile);
  screen->lockTemplate = heroes::MakeLockSlotTemplate(kIBagTile);
  screen->pageTemplate = MakeBagPageTemplate();
  BuildBagPart(*root, screen);
  BuildWarehousePart(*root, screen);
  root->SetActive(true);
  return root;
}

}  // namespace economy
