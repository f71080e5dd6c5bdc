// The black market's layout: the day's purchases, three rows of three offers, the refresh button.
#include "economy/black_shop_screen.h"

#include "economy/black_shop.h"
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

// Builds the black market's objects in code: an offer tile template and the page that holds the
// counter, the grid of offers and the refresh button. The builders fill in the references
// BlackShop and BlackItem work through, and the button listeners lead back to those components.
// The page is switched on only once it is fully wired.
constexpr Vec2 kOffer{220, 270};
constexpr float kItemTile = 110;
const Color kCaption{0.12f, 0.2f, 0.18f, 1};

}  // namespace

engine::Template MakeBlackItemTemplate() {
  return {"BlackItem", [](GameObject& root) {
            root.sizeDelta = kOffer;
            layout::Fill(&root, layout::kCardColor, false);
            auto* offer = root.AddComponent<BlackItem>();
            offer->itemImg = layout::Box(root, "itemImg", {kItemTile, kItemTile}, {0, 55});
            offer->slotTemplate = heroes::MakeSlotTemplate({kItemTile, heroes::SlotCode::kBlackMarket, 0});
            GameObject* price = layout::Box(root, "price", {200, 40}, {0, -30});
            layout::Fill(layout::Box(*price, "gemImg", {32, 32}, {-70, 0}), Color{0.35f, 0.6f, 0.95f, 1}, false)->sprite =
                "Chest/status_icon_gem";
            offer->saleTxt = layout::Label(*price, "saleTxt", {150, 40}, {20, 0}, 26, ui::TextAnchor::MiddleLeft, kCaption);
            ui::Button* buy = layout::TextButton(root, "buyBtn", {170, 54}, {0, -95}, "购买", 26);
            offer->buyBtn = buy;
            // Relies on TextButton naming its caption child "Text". BlackItem rewrites this
            // caption after a sale.
            offer->buyTxt = buy->gameObject()->FindChild("Text")->GetComponent<ui::Text>();
            // The listener keeps a Ref and tests it, so a click after the tile is gone does
            // nothing.
            buy->onClick.AddPersistentListener([o = Ref<BlackItem>(offer)] {
              if (o) o->OnClickBuy();
            });
          }};
}

GameObject* BuildBlackShop(GameObject* parent) {
  GameObject* root = layout::Box(*parent, "BlackShop", parent->sizeDelta);
  // Inactive while it is built: OnEnable draws the offers once only, and without bpanel and the
  // template that one draw would create no tiles.
  root->SetActive(false);
  auto* shop = root->AddComponent<BlackShop>();
  shop->offerTemplate = MakeBlackItemTemplate();
  const float top = parent->sizeDelta.y / 2;
  shop->countTxt = layout::Label(*root, "countTxt", {500, 44}, {0, top - 40}, 30, ui::TextAnchor::MiddleCenter, kCaption);

  // Three tiles and two gaps each way give 680 x 830. The 415 is half that height, so the grid's
  // top edge lies 80 below the page's top.
  GameObject* offers = layout::Box(*root, "bpanel", {3 * kOffer.x + 2 * 10, 3 * kOffer.y + 2 * 10}, {0, top - 80 - 415});
  auto* grid = offers->AddComponent<ui::GridLayout>();
  grid->cellSize = kOffer;
  grid->spacing = {10, 10};
  grid->constraint = ui::GridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->childAlignment = ui::TextAnchor::UpperCenter;
  shop->bpanel = offers;

  // The grid ends 910 below the top; this button, 60 high and centred at 950, starts 10 lower.
  layout::TextButton(*root, "refreshBtn", {220, 60}, {0, top - 950}, "刷新", 26)
      ->onClick.AddPersistentListener([s = Ref<BlackShop>(shop)] {
        if (s) s->Refresh();
      });
  root->SetActive(true);
  return root;
}

}  // namespace economy
