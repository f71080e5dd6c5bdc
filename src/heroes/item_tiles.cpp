// Drawing and tapping the item tiles, their templates, and the tile factories of the state service.
#include "heroes/item_tiles.h"

#include <cmath>
#include <cstdio>

#include "engine/log.h"
#include "engine/tween.h"
#include "heroes/hero_layout.h"
#include "heroes/me_roles.h"
#include "heroes/slot_codes.h"
#include "heroes/tooltips.h"
#include "state/pub_data.h"
#include "state/windows/open_window.h"

namespace heroes {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Ref;
using state::Item;
using state::PubData;
namespace ui = engine::ui;

constexpr Color32 kTransparent{0, 0, 0, 0};
constexpr Color32 kUpArrow{0, 255, 0, 255};

// An unset label is skipped, so a tile template lacking one of the widgets can still be drawn with
// the rest.
void SetText(const Ref<ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void Show(const Ref<ui::Image>& image, bool shown) {
  if (image) image->go().SetActive(shown);
}

// The worn item of the item's slot on the selected hero, if any.
state::ItemPtr WornOfSameSlot(const Item& item) {
  // Null when no hero is selected, when the item has no equipment part, or when the lookup finds
  // nothing worn of that type. Callers treat all three as "nothing to compare with".
  const state::RolePtr& hero = PubData::currSelMREntity;
  if (!hero || !item.equipItem) return nullptr;
  return PubData::GetRoleEquipingItemByType(item.equipItem->itemEquipType, hero->roleEquiping);
}

// Matches the names that instantiated hosts carry, including the "(Clone)" suffix, so renaming
// either host template means changing this line too. Only direct children of the layer are looked
// at.
void DestroyOpenTooltips(GameObject* layer) {
  for (GameObject* child : layer->children())
    if (child->name == "ShowEquip(Clone)" || child->name == "ShowEquip2(Clone)") GameObject::Destroy(child);
}

}  // namespace

Color32 FrameColor(int itemLevel, bool wearable) {
  switch (itemLevel) {
    case 1: return wearable ? Color32{10, 176, 42, 255} : Color32{0, 75, 15, 255};
    case 2: return wearable ? Color32{10, 79, 176, 255} : Color32{0, 12, 116, 255};
    case 3: return wearable ? Color32{207, 163, 34, 255} : Color32{128, 96, 0, 255};
    case 4: return wearable ? Color32{176, 24, 10, 255} : Color32{116, 12, 0, 255};
    default: return kTransparent;
  }
}

std::string ExpShare(const Item& item, int decimals) {
  // A threshold of zero or less gives 0 instead of dividing by it. The share is not capped: 45 of
  // 100 gives "45%", while 300 of 200 gives "150%".
  const double share = item.itemNextExp > 0 ? static_cast<double>(item.itemExp) / static_cast<double>(item.itemNextExp) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.*f%%", decimals, share * 100);
  return text;
}

// Needs itemSlot to be set beforehand; with a null item the tile keeps the look its template gave
// it.
void Slot::Start() {
  if (!itemSlot) return;
  Item& item = *itemSlot;
  // Type 2 is left undrawn, as is any type other than 0 and 1, which matches neither branch below.
  if (item.itemType == 2) return;
  // Stacked items show their count whatever showCount says. Their frame and level text are not
  // touched, so they keep the template's neutral frame.
  if (item.itemType == 0) {
    if (IMGPanel) IMGPanel->sprite = "ItemImg/" + item.itemImagePath.value_or("");
    SetText(countTxt, std::to_string(item.itemCount));
    SetText(powerLevel, "");
    DrawEnd(item);
    return;
  }
  if (item.itemType == 1) DrawUnique(item);
}

// Besides drawing, this writes flags into the shared item record, so the same item drawn in
// another list can change what later readers of those flags see.
void Slot::DrawUnique(Item& item) {
  const bool pet = IsPetTile() || item.itemPType >= 1;
  SetText(equipLevel, "L" + std::to_string(pet ? item.itemPLev : item.itemEquipLevel));

  const state::RolePtr& hero = PubData::currSelMREntity;
  // Without a selected hero nobody can wear a bag item of the hero screen.
  const bool wearable = point != SlotCode::kHeroBag || (hero && hero->mrLevel >= item.itemEquipLevel);
  // The level check applies to hero bag tiles alone. An item of level 35 with a level 30 hero gets
  // the dim frame there, but the bright one in every other context.
  const Color32 frame = FrameColor(item.itemLevel, wearable);
  if (FRPanel) FRPanel->color = layout::ToColor(frame);
  // Written for quality levels 1 to 4 only; at other levels isEquip keeps whatever value it had.
  if (item.equipItem && item.itemLevel >= 1 && item.itemLevel <= 4) item.equipItem->isEquip = wearable;

  SetText(countTxt, showCount >= 1 ? std::to_string(item.itemCount) : "");
  // Without an equipment part there is nothing to read for the set, the picture or the comparison,
  // so drawing ends here. DrawEnd still runs, so a pet tile gets its experience text.
  if (!item.equipItem) {
    DrawEnd(item);
    return;
  }
  state::EquipItem& equip = *item.equipItem;
  Show(powImg, equip.setPowLev == "1");
  const bool inSet = equip.isSet >= 1;
  if (BGPanel) BGPanel->color = inSet ? layout::kWhite : Color{0, 0, 0, 0};
  if (GameObject* label = Label.get()) {
    label->SetActive(inSet);
    if (auto* text = label->FindChild("Text"); text && text->GetComponent<ui::Text>())
      text->GetComponent<ui::Text>()->text = inSet ? equip.setName.value_or("") : "";
  }
  if (IMGPanel) IMGPanel->sprite = "ItemImg/" + item.itemImagePath.value_or("");

  if (point == SlotCode::kHeroBag) {
    const state::ItemPtr worn = WornOfSameSlot(item);
    // Equal scores count as better: 120 against a worn 120 shows the arrow, 119 does not. An empty
    // slot always shows it, a worn item without an equipment part counts as 0, and without a
    // selected hero the result is false.
    const bool better = hero && (!worn || equip.itemEquipPCount >= (worn->equipItem ? worn->equipItem->itemEquipPCount : 0));
    if (pcImg) {
      pcImg->sprite = "FMGUI/Up";
      pcImg->color = layout::ToColor(kUpArrow);
    }
    Show(pcImg, better);
    // Stored for hero bag tiles only; drawing the item elsewhere leaves the last result in place.
    equip.itemIsPower = better ? 1 : 0;
    ShowSelIcon();
  } else if (SlotCode::IsBagLike(point)) {
    Show(pcImg, false);
    ShowSelIcon();
  } else {
    // Outside the bags the sale mark is hidden even if the item is still flagged as selected.
    Show(pcImg, false);
    if (GameObject* mark = go().FindChild("SelImg")) mark->SetActive(false);
  }

  // A pet tile leaves this label alone because its share goes to expTxt. A pet item in an ordinary
  // tile shows its share here, such as "45%", where other equipment shows "+3".
  if (!IsPetTile()) {
    if (item.itemPType <= 0) SetText(powerLevel, "+" + std::to_string(equip.itemPower));
    else SetText(powerLevel, ExpShare(item, 0));
  }
  equip.itemIsCheck = false;
  DrawEnd(item);
}

// Start reaches this hook at the end of each path that draws, for type 0 and type 1 items alike;
// the base version does nothing.
void PSlot::DrawEnd(const Item& item) {
  if (expTxt) expTxt->text = ExpShare(item, 0);
}

void Slot::ShowSelIcon() {
  GameObject* mark = go().FindChild("SelImg");
  if (!mark) return;
  mark->SetActive(itemSlot && itemSlot->itemSeled > 0);
}

void Slot::ToggleSaleMark(Item& item) {
  // The flag has to flip first, since both the mark and the sale total refreshed afterwards depend
  // on it.
  item.itemSeled = item.itemSeled == 0 ? 1 : 0;
  ShowSelIcon();
  if (point == SlotCode::kHeroBag) {
    // The hero bag's total belongs to the MeRoles screen, reached through a static pointer that
    // may be null; the other bags go through SlotActions with their own code.
    if (MeRoles::pd) MeRoles::pd->CalcCurrSelEquipedSale();
  } else {
    SlotActions::RefreshSaleTotal(point);
  }
}

void Slot::OnClick() {
  if (!itemSlot) return;
  GameObject* layer = state::FindWindowLayer("Slot.OnClick");
  // Stacked items go straight to the tooltip, so they take no sale mark even while sale selection
  // is on.
  if (itemSlot->itemType == 0) {
    if (layer) ShowItem(layer, itemSlot, point, 1);
    return;
  }
  if (itemSlot->itemType != 1) return;
  // Only tiles of items in the equipment bag take a sale mark: a worn, stored or benched item
  // marked here could otherwise leave with a later sale without being counted on its screen.
  if (PubData::SelectEquiped && SlotCode::IsBagLike(point)) {
    ToggleSaleMark(*itemSlot);
    return;
  }
  // Tap feedback: the tile jumps to 1.1 and is tweened back to 1. It plays even when no window
  // layer was found and no tooltip can open.
  go().localScale = {1.1f, 1.1f, 1};
  engine::DOScale(gameObject(), 1.0f, 1.0f);
  if (!layer) return;
  // Clears earlier tooltips before either kind opens, so that they do not pile up on the layer.
  DestroyOpenTooltips(layer);
  if (point == SlotCode::kHeroBag) {
    // A hero bag item whose slot is already filled opens the two-item host, with the tapped item
    // first and the worn one second. In all other cases control falls through to the single
    // tooltip.
    if (const state::ItemPtr worn = WornOfSameSlot(*itemSlot)) {
      const engine::Template tmpl = se2 ? se2 : MakeShowEquip2Template();
      if (auto* host = state::OpenWindow<ShowEquip2>(layer, tmpl, "Slot.OnClick")) {
        host->item1 = itemSlot;
        host->item2 = worn;
        host->point = SlotCode::kHeroBag;
      }
      PubData::currSelRoleEquiping = PubData::currSelMREntity;
      return;
    }
  }
  ShowItem(layer, itemSlot, point, 0);
}

// The kind runs opposite to the item's own type: OnClick passes 1 for an item of type 0, and 0 for
// an item of type 1. The host's itemType field receives this kind, not item->itemType.
void Slot::ShowItem(GameObject* bgMain, const state::ItemPtr& item, int code, int kind) {
  if (!bgMain) return;
  const engine::Template tmpl = se ? se : MakeShowEquipTemplate();
  if (auto* host = state::OpenWindow<ShowEquip>(bgMain, tmpl, "Slot.ShowItem")) {
    host->item = item;
    host->point = code;
    host->itemType = kind;
  }
  PubData::currSelRoleEquiping = PubData::currSelMREntity;
}

// ---- Templates ----

namespace {

constexpr Color kEmptyFrame{0.35f, 0.38f, 0.37f, 1};

template <class Tile>
Tile* BuildTile(GameObject& root, TileLook look) {
  const float s = look.size;
  root.sizeDelta = {s, s};
  auto* tile = root.AddComponent<Tile>();
  tile->point = look.point;
  tile->showCount = look.showCount;
  // The frame sits on the root and is the one image here that catches the pointer, so taps on any
  // part of the tile land on the object carrying the button.
  tile->FRPanel = layout::Fill(&root, kEmptyFrame);
  GameObject* bg = layout::Box(root, "BGPanel", {s - 8, s - 8});
  tile->BGPanel = layout::Fill(bg, Color{0, 0, 0, 0}, false);
  GameObject* picture = layout::Box(*bg, "IMGPanel", {s - 16, s - 16});
  tile->IMGPanel = layout::Fill(picture, layout::kWhite, false);

  // Sizes derive from the cell. At 100 the font is 18 and the band 24, so the top band is centred
  // at 50 - 4 - 12 = 34 and spans 22 to 46; below 90 the font is 15 and the band 21.
  const int font = s >= 90 ? 18 : 15;
  const float band = font + 6.0f;
  GameObject* top = layout::Box(root, "TopBand", {s - 8, band}, {0, s / 2 - 4 - band / 2});
  layout::Fill(top, layout::kShade, false);
  tile->equipLevel = layout::Label(*top, "equipLevel", {s / 2 - 4, band}, {-s / 4 + 2, 0}, font,
                                   ui::TextAnchor::MiddleLeft, layout::kWhite);
  tile->powerLevel = layout::Label(*top, "powerLevel", {s / 2 - 4, band}, {s / 4 - 4, 0}, font,
                                   ui::TextAnchor::MiddleRight, Color{1, 0.85f, 0.3f, 1});

  // The arrow, the badge, the set label and the sale mark all start hidden, because an undrawn
  // tile must not show them; drawing switches on those that apply.
  GameObject* arrow = layout::Box(root, "pcImg", {22, 22}, {s / 2 - 16, 0});
  tile->pcImg = layout::Fill(arrow, Color{0, 1, 0, 1}, false);
  arrow->SetActive(false);
  GameObject* badge = layout::Box(root, "powImg", {26, 26}, {-s / 2 + 18, 0});
  tile->powImg = layout::Fill(badge, Color{0.85f, 0.65f, 0.13f, 1}, false);
  layout::Label(*badge, "Text", {26, 26}, {}, 18, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "重";
  badge->SetActive(false);

  GameObject* label = layout::Box(root, "Label", {s - 8, band}, {0, -s / 2 + 4 + band / 2});
  layout::Fill(label, Color{0.55f, 0.2f, 0.55f, 0.85f}, false);
  layout::Label(*label, "Text", {s - 8, band}, {}, font - 2, ui::TextAnchor::MiddleCenter, layout::kWhite);
  label->SetActive(false);
  tile->Label = label;
  tile->countTxt = layout::Label(root, "countTxt", {s - 14, band}, {0, -s / 2 + 6 + band / 2}, font,
                                 ui::TextAnchor::MiddleRight, layout::kWhite);

  // Created after the other parts and as large as the tile, so its translucent red covers them
  // all. Slot finds it by the name SelImg, not through a field.
  GameObject* mark = layout::Box(root, "SelImg", {s, s});
  layout::Fill(mark, Color{0.8f, 0.1f, 0.1f, 0.45f}, false);
  layout::Label(*mark, "Text", {s, s}, {}, 30, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "售";
  mark->SetActive(false);

  layout::AddButton(root)->onClick.AddPersistentListener([t = Ref<Tile>(tile)] {
    if (t) t->OnClick();
  });
  return tile;
}

// Placeholders get no button and their image does not catch the pointer, so they do not react to
// taps.
void BuildPlaceholder(GameObject& root, float size, Color color, const char* caption) {
  root.sizeDelta = {size, size};
  layout::Fill(&root, color, false);
  if (caption)
    layout::Label(root, "Text", {size, size}, {}, 22, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = caption;
}

}  // namespace

engine::Template MakeSlotTemplate(TileLook look) {
  // The look is captured by value because the template outlives this call and builds its tiles
  // later.
  return {"Slot", [look](GameObject& root) { BuildTile<Slot>(root, look); }};
}

engine::Template MakePSlotTemplate(TileLook look) {
  return {"PSlot", [look](GameObject& root) {
            auto* tile = BuildTile<PSlot>(root, look);
            const float s = look.size;
            // Shares the bottom strip with countTxt: this text is aligned left and the count
            // right, so both can be read at once.
            tile->expTxt = layout::Label(root, "expTxt", {s - 14, 22}, {0, -s / 2 + 17}, 16,
                                         ui::TextAnchor::MiddleLeft, layout::kWhite);
          }};
}

engine::Template MakeESlotTemplate(float size) {
  return {"ESlot", [size](GameObject& root) {
            // An empty marker type: code searching for a Slot finds none here and so leaves the
            // placeholder alone.
            root.AddComponent<ESlot>();
            BuildPlaceholder(root, size, Color{0.55f, 0.6f, 0.58f, 1}, nullptr);
          }};
}

engine::Template MakeLockSlotTemplate(float size) {
  return {"LockSlot", [size](GameObject& root) {
            root.AddComponent<LockSlot>();
            BuildPlaceholder(root, size, Color{0.25f, 0.27f, 0.27f, 1}, "未解锁");
          }};
}

}  // namespace heroes

// ---- The tile factories of the state service ----

namespace state {
namespace {

// Returns null after logging when either input is missing, so callers that go on to use the tile
// must check. The factory name serves only the log message.
engine::GameObject* PlaceTile(const engine::Template& tmpl, engine::GameObject* container, const char* factory) {
  if (!container || !tmpl) {
    engine::Log::Error(std::string(factory) + ": no container or no template; no tile is made");
    return nullptr;
  }
  engine::GameObject* tile = engine::GameObject::Instantiate(tmpl, container);
  // Resets position and scale so that the tile starts from neutral values under its new parent.
  tile->localPosition = {};
  tile->localScale = {1, 1, 1};
  return tile;
}

}  // namespace

void PubData::CreateItem(const engine::Template& tmpl, engine::GameObject* container, const ItemPtr& item, int code) {
  engine::GameObject* tile = PlaceTile(tmpl, container, "CreateItem");
  if (!tile) return;
  if (auto* slot = tile->GetComponent<heroes::Slot>()) {
    // The item and code are assigned after instantiation, so they must be in place before the
    // tile's Start runs, which draws from both.
    slot->itemSlot = item;
    slot->point = code;
  }
}

void PubData::CreateItem(const engine::Template& tmpl, engine::GameObject* container, const ItemPtr& item) {
  engine::GameObject* tile = PlaceTile(tmpl, container, "CreateItem");
  if (!tile) return;
  // Leaves point as the template set it, so this overload suits templates whose TileLook already
  // carries the right code.
  if (auto* slot = tile->GetComponent<heroes::Slot>()) slot->itemSlot = item;
}

void PubData::CreateEItem(const engine::Template& tmpl, engine::GameObject* container) {
  PlaceTile(tmpl, container, "CreateEItem");
}

void PubData::CreateLockItem(const engine::Template& tmpl, engine::GameObject* container) {
  PlaceTile(tmpl, container, "CreateLockItem");
}

}  // namespace state
