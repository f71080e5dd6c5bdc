// The chest shop's layout and the shop tab's pages (canvas units; the tab fills the content area,
// 720 x 1060, and its pages the 720 x 990 under the page buttons).
#include "economy/shop_screen.h"

#include "economy/black_shop_screen.h"
#include "economy/rotary_table_screen.h"
#include "economy/shop.h"
#include "heroes/hero_layout.h"
#include "state/red_point_manager.h"

namespace economy {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;
namespace layout = heroes::layout;

// Holders and the chest template's root share this size, so a chest placed at the centre of its
// holder covers it exactly.
constexpr Vec2 kTile{210, 220};
const Color kCaption{0.12f, 0.2f, 0.18f, 1};
const Color kTileColor{0.93f, 0.95f, 0.93f, 1};
const Color kPageOn{27 / 255.0f, 130 / 255.0f, 112 / 255.0f, 1};
const Color kPageOff{0.45f, 0.55f, 0.52f, 1};

// The listener keeps a Ref to the shop and tests it on each click, so a click that finds no shop
// does nothing.
void Bind(ui::Button* button, Shop* shop, void (Shop::*handler)()) {
  button->onClick.AddPersistentListener([s = Ref<Shop>(shop), handler] {
    if (s) (s.get()->*handler)();
  });
}

// The faint fill marks a position even while it holds no chest. The name passed in is the one the
// object tree in the header lists.
GameObject* Holder(GameObject& root, const std::string& name, Vec2 pos) {
  GameObject* holder = layout::Box(root, name, kTile, pos);
  layout::Fill(holder, Color{0, 0, 0, 0.06f}, false);
  return holder;
}

// A wide offer button: its caption on the left and the day's remaining count on the right.
ui::Text* OfferButton(GameObject& root, const char* name, Vec2 pos, const char* caption, const char* countName,
                      Shop* shop, void (Shop::*handler)()) {
  // The button is made with an empty caption, then its "Text" child is moved 40 units left and
  // filled in. That leaves room for the count label, which is 90 wide around x = 110 and so spans
  // 65 to 155, inside the button's right edge at 160.
  ui::Button* b = layout::TextButton(root, name, {320, 64}, pos, "", 24);
  GameObject& o = *b->gameObject();
  o.FindChild("Text")->localPosition = {-40, 0, 0};
  o.FindChild("Text")->GetComponent<ui::Text>()->text = caption;
  Bind(b, shop, handler);
  return layout::Label(o, countName, {90, 50}, {110, 0}, 26, ui::TextAnchor::MiddleCenter, layout::kWhite);
}

}  // namespace

// Nothing is built here: the lambda builds one tile's parts on the root it is given and stores
// them in that root's Chest component. A field added to Chest needs its object created and
// assigned here too.
engine::Template MakeChestTemplate() {
  return {"Chest", [](GameObject& root) {
            root.sizeDelta = kTile;
            layout::Fill(&root, kTileColor);
            auto* chest = root.AddComponent<Chest>();
            chest->titleTxt = layout::Label(root, "titleTxt", {190, 36}, {0, 88}, 26, ui::TextAnchor::MiddleCenter, kCaption);
            chest->chestTypeImg = layout::Fill(layout::Box(root, "chestTypeImg", {110, 110}, {0, 8}), layout::kWhite, false);
            GameObject* set = layout::Box(root, "setImg", {44, 44}, {78, 88});
            chest->setImg = layout::Fill(set, Color{0.8f, 0.55f, 0.1f, 1}, false);
            layout::Label(*set, "Text", {44, 44}, {}, 24, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "套";
            // The set mark starts hidden, so a tile shows it only once something turns it on.
            set->SetActive(false);
            GameObject* free = layout::Box(root, "freeImg", {190, 46}, {-0.0f, -80});
            chest->freeImg = layout::Fill(free, Color{0.2f, 0.25f, 0.25f, 0.85f}, false);
            chest->freeTxt = layout::Label(*free, "freeTxt", {190, 46}, {}, 26, ui::TextAnchor::MiddleCenter, layout::kWhite);
            // The price row has the same size and place as freeImg above, and nothing here hides
            // either one. Only one of them should be showing at a time, or the timer text and the
            // price overlap.
            GameObject* sale = layout::Box(root, "saleObj", {190, 46}, {0, -80});
            chest->chestSaleImg = layout::Fill(layout::Box(*sale, "chestSaleImg", {38, 38}, {-70, 0}), layout::kWhite, false);
            chest->chestSaleTxt = layout::Label(*sale, "chestSaleTxt", {140, 46}, {25, 0}, 26, ui::TextAnchor::MiddleLeft, kCaption);
            chest->saleObj = sale;
            chest->button = layout::AddButton(root);
            chest->button->onClick.AddPersistentListener([c = Ref<Chest>(chest)] {
              if (c) c->OnClick();
            });
          }};
}

// Builds the shop while its root is inactive and switches the root on as the last step. A
// component wakes when its object becomes active, so Shop must not wake before its template,
// panels and texts are assigned. Put new fields before the final SetActive.
GameObject* BuildShop(GameObject* parent) {
  GameObject* root = layout::Box(*parent, "Shop", parent->sizeDelta);
  root->SetActive(false);
  auto* shop = root->AddComponent<Shop>();
  shop->chestTemplate = MakeChestTemplate();
  const float top = parent->sizeDelta.y / 2;

  Bind(layout::TextButton(*root, "leftBtn", {90, 60}, {-250, top - 50}, "<", 30), shop, &Shop::LeftLevel);
  Bind(layout::TextButton(*root, "rightBtn", {90, 60}, {250, top - 50}, ">", 30), shop, &Shop::RightLevel);
  shop->chestLevelTxt = layout::Label(*root, "chestLevelTxt", {320, 50}, {0, top - 50}, 32, ui::TextAnchor::MiddleCenter, kCaption);

  // Row centres are 240 apart for tiles 220 high, which leaves a gap of 20. With a page 990 high,
  // top is 495, so the rows lie at 275, 35 and -205, the refresh buttons at -370 and the offers at
  // -450.
  const float rows[3] = {top - 220, top - 460, top - 700};
  const char* kinds[3] = {"free", "gold", "gem"};
  // The rows of this table, of kinds and of rows must keep the same order. For example, type 1 and
  // p 2 fill goldPanel3 with a holder named "goldPanel3" at x = 230 in the second row.
  engine::Ref<GameObject>* fields[3][3] = {{&shop->freePanel1, &shop->freePanel2, &shop->freePanel3},
                                           {&shop->goldPanel1, &shop->goldPanel2, &shop->goldPanel3},
                                           {&shop->gemPanel1, &shop->gemPanel2, &shop->gemPanel3}};
  for (int type = 0; type < 3; ++type)
    for (int p = 0; p < 3; ++p)
      *fields[type][p] =
          Holder(*root, std::string(kinds[type]) + "Panel" + std::to_string(p + 1), {-230.0f + 230.0f * p, rows[type]});

  const float refreshRow = top - 865;
  Bind(layout::TextButton(*root, "gemRefreshBtn", {210, 60}, {-230, refreshRow}, "钻石刷新", 24), shop, &Shop::OnGemRefresh);
  Bind(layout::TextButton(*root, "glodRefreshBtn", {210, 60}, {0, refreshRow}, "金币刷新", 24), shop, &Shop::OnGlodRefresh);
  Bind(layout::TextButton(*root, "videoBtn", {210, 60}, {230, refreshRow}, "免费刷新", 24), shop, &Shop::ShowVideo);
  const float offerRow = top - 945;
  shop->gcTxt = OfferButton(*root, "gChestBtn", {-170, offerRow}, "广告金币", "gcTxt", shop, &Shop::OnClickGChest);
  shop->gmTxt = OfferButton(*root, "gemBtn", {170, offerRow}, "广告钻石", "gmTxt", shop, &Shop::OnClickGem);
  root->SetActive(true);
  return root;
}

// Missing pages and buttons are skipped. An index outside 0 to 2 matches nothing, so it hides
// every page and dims every button. Going from a later page to an earlier one, the new page is
// switched on before the old one goes off.
void ShopPages::Show(int index) {
  for (int i = 0; i < 3; ++i) {
    if (GameObject* page = pages[i].get()) page->SetActive(i == index);
    if (GameObject* button = buttons[i].get())
      if (auto* image = button->GetComponent<ui::Image>()) image->color = i == index ? kPageOn : kPageOff;
  }
}

GameObject* BuildShopPages(GameObject* shopPanel) {
  GameObject* root = layout::Box(*shopPanel, "ShopPages", shopPanel->sizeDelta);
  auto* pages = root->AddComponent<ShopPages>();
  const float top = shopPanel->sizeDelta.y / 2;
  constexpr float kRow = 70;
  const Vec2 pageSize{shopPanel->sizeDelta.x, shopPanel->sizeDelta.y - kRow};
  // Moving the area down by half the row height leaves the whole 70 units free at the top. For a
  // panel 1060 high, the area is 990 high and runs from 460 down to -530, with the buttons centred
  // at 495.
  GameObject* area = layout::Box(*root, "Pages", pageSize, {0, -kRow / 2});
  const char* names[3] = {"chestTabBtn", "blackTabBtn", "luckTabBtn"};
  const char* captions[3] = {"宝箱商店", "黑市", "幸运抽奖"};
  for (int i = 0; i < 3; ++i) {
    ui::Button* b = layout::TextButton(*root, names[i], {226, 58}, {-236.0f + 236.0f * i, top - kRow / 2}, captions[i], 26);
    b->onClick.AddPersistentListener([p = Ref<ShopPages>(pages), i] {
      if (p) p->Show(i);
    });
    pages->buttons[i] = b->gameObject();
  }
  // The indices must follow the order of names and captions above, because button i shows page i.
  // Show(0) comes after all three builders, so whatever state they leave their roots in, only the
  // chest shop ends up active.
  pages->pages[0] = BuildShop(area);
  pages->pages[1] = BuildBlackShop(area);
  pages->pages[2] = BuildRotaryTablePanel(area);
  pages->Show(0);
  return root;
}

void BindShopBadges(state::RedPointManager& dots, GameObject* shopPages) {
  // The button is found by the name given to it in BuildShopPages, so renaming it there silently
  // drops the badge. With no panel or no button, the manager's fields are left as they were.
  GameObject* button = shopPages ? shopPages->FindChild("luckTabBtn") : nullptr;
  if (!button) return;
  GameObject* dot = layout::Box(*button, "acti1Img", {30, 30}, {100, 20});
  dots.acti1Img = layout::Fill(dot, Color{0.86f, 0.1f, 0.1f, 1}, false);
  dots.acti1Num = layout::Label(*dot, "acti1Num", {30, 30}, {}, 18, ui::TextAnchor::MiddleCenter, layout::kWhite);
  // Hidden until the manager has something to show.
  dot->SetActive(false);
}

}  // namespace economy
