// The tooltip hosts, the stackable-item sheet, the button line, the power line and the attribute
// bar, and their templates.
#include "heroes/tooltips.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "heroes/attr_sheet.h"
#include "heroes/hero_layout.h"
#include "heroes/item_tiles.h"
#include "heroes/me_roles.h"
#include "heroes/slot_codes.h"
#include "state/pub_data.h"
#include "state/texts.h"

namespace heroes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Template;
using engine::Vec2;
using state::PubData;
namespace ui = engine::ui;

// Builds the item tooltip windows and fills their sheets and lines with an item's data. A host's
// Start instantiates its sheets and hands them the item and slot code; the stackable sheet passes
// both on to its button line. A tapped button calls MeRoles or the SlotActions entry for its code,
// along with the panel to close. Update closes a host once its sheet is hidden, and hiding the
// host closes it through OnDisable. For equipment the hosts also record the item in PubData,
// currSelItem1 for the worn one and currSelItem2 for the other, and the unequip button reads
// currSelItem1 back.
constexpr Color kHostDim{0, 0, 0, 0.45f};
// The two sheets of the comparison stand side by side on the portrait canvas.
constexpr float kCompareScale = 0.88f;

// An unset template falls back to the default equipment sheet. The caller fills in item and point
// on the returned component, which is null if the template has no ShowAttrPanel, so callers test
// it.
ShowAttrPanel* PlaceSheet(const Template& tmpl, GameObject* under) {
  GameObject* sheet = GameObject::Instantiate(tmpl ? tmpl : MakeShowAttrPanelTemplate(), under);
  sheet->localPosition = {};
  sheet->localScale = {1, 1, 1};
  return sheet->GetComponent<ShowAttrPanel>();
}

// True while the host still shows one of its sheets (a sheet's own close button hides it).
bool ShowsASheet(const GameObject* under) {
  if (!under) return false;
  // Looks at direct children only, so a sheet has to be instantiated right under the object passed
  // in.
  for (const GameObject* child : under->children())
    if (child->activeSelf() && (child->GetComponent<ShowAttrPanel>() || child->GetComponent<ShowItemPanel>()))
      return true;
  return false;
}

// Update, OnDisable and a tap can each ask to close the same window; the pending check keeps
// Destroy from being called again.
void CloseWindow(engine::Component& host) {
  if (!host.go().destroyPending()) GameObject::Destroy(host.gameObject());
}

}  // namespace

// ---- ShowEquip ----

void ShowEquip::Start() {
  GameObject* under = parent ? parent.get() : gameObject();
  // Without an item no sheet is made, so the next Update finds none and closes the window.
  if (!item) return;
  if (itemType == 1) {
    GameObject* sheet = GameObject::Instantiate(showItemPanel ? showItemPanel : MakeShowItemPanelTemplate(), under);
    sheet->localPosition = {};
    sheet->localScale = {1, 1, 1};
    if (auto* panel = sheet->GetComponent<ShowItemPanel>()) {
      // The panel's Start reads item and point, so both must be set before it runs.
      panel->item = item;
      panel->point = point;
    }
    return;
  }
  if (ShowAttrPanel* sheet = PlaceSheet(showAttrPanel, under)) {
    sheet->point = point;
    sheet->item = item;
  }
  // Any code other than kHeroWorn counts as the not-worn side. The stackable branch returned
  // earlier and leaves both selections as they were.
  if (point == SlotCode::kHeroWorn) PubData::currSelItem1 = item;
  else PubData::currSelItem2 = item;
}

void ShowEquip::Update() {
  if (!ShowsASheet(parent ? parent.get() : gameObject())) CloseWindow(*this);
}

void ShowEquip::OnDisable() { CloseWindow(*this); }

void ShowEquip::OnClick() { CloseWindow(*this); }

// ---- ShowEquip2 ----

void ShowEquip2::Start() {
  // The numbers cross over: item1 is the bag item and goes to currSelItem2, item2 is the worn one
  // and goes to currSelItem1. This happens before the null check, so a missing item is recorded as
  // null too.
  PubData::currSelItem2 = item1;
  PubData::currSelItem1 = item2;
  if (!item1 || !item2) return;
  if (ShowAttrPanel* worn = PlaceSheet(showAttrPanel, parent1.get() ? parent1.get() : gameObject())) {
    // kWornCompared keeps buttons off the worn side, and pcflag 0 keeps the better-or-worse arrow
    // off it; only the bag side carries them.
    worn->point = SlotCode::kWornCompared;
    worn->item = item2;
    worn->pcflag = 0;
  }
  if (ShowAttrPanel* bag = PlaceSheet(showAttrPanel, parent2.get() ? parent2.get() : gameObject())) {
    bag->point = SlotCode::kHeroBag;
    bag->item = item1;
    // An item without equipItem scores 0. A bag score of 120 against a worn 150 gives 2 (down
    // arrow); 150 against 150 gives 1 (up arrow).
    const auto score = [](const state::Item& it) { return it.equipItem ? it.equipItem->itemEquipPCount : 0; };
    bag->pcflag = score(*item1) < score(*item2) ? 2 : 1;
  }
}

void ShowEquip2::Update() {
  // The comparison is about the bag item: without its sheet the window closes.
  GameObject* bagSide = parent2.get();
  if (!bagSide || !bagSide->activeSelf() || !ShowsASheet(bagSide)) CloseWindow(*this);
  // Each side's caption sits just above its sheet, whose height follows its rows.
  for (GameObject* side : {parent1.get(), parent2.get()}) {
    if (!side) continue;
    // The caption is a child of the window, not of the side, and is found by the name
    // MakeShowEquip2Template gives it.
    GameObject* caption = go().FindChild(side->name + "Caption");
    GameObject* body = side->FindChild("ShowAttrPanel(Clone)/BG");
    if (!caption || !body) continue;
    // The caption is outside the scaled side, so the offset is scaled by hand. With the side at y
    // 0, scale 0.88 and a sheet 600 high, it is (300 + 28) * 0.88 = 288.64.
    caption->localPosition.y = side->localPosition.y + (body->sizeDelta.y / 2 + 28) * side->localScale.y;
  }
}

void ShowEquip2::OnDisable() { CloseWindow(*this); }

void ShowEquip2::OnCilck() { CloseWindow(*this); }

// ---- ShowItemPanel ----

void ShowItemPanel::Start() {
  GameObject* body = showAttrPanel.get();
  local = body ? body->localPosition - engine::Vec3{0, 75, 0} : engine::Vec3{0, -75, 0};
  // This is the item's own itemType, where 0 is what this sheet shows; the host's itemType uses 1
  // for the same sheet.
  if (item && item->itemType == 0) {
    if (titleTxt) {
      titleTxt->text = item->itemName.value_or("");
      titleTxt->color = layout::ToColor(PubData::GetColorByLevel(item->itemLevel, 255));
    }
    if (itemImg) itemImg->sprite = "ItemImg/" + item->itemImagePath.value_or("");
    if (mainAttrTxt) mainAttrTxt->text = item->itemDesc.value_or("");
    // Only the warehouse and the bag screen get a button line here; for other codes the sheet just
    // describes the item.
    if (body && (point == SlotCode::kWarehouse || point == SlotCode::kBagScreen)) {
      local.y -= 55;
      GameObject* row = GameObject::Instantiate(el ? el : MakeEquipLevelTemplate(), body);
      // The line sits at the sheet's foot, below the description.
      row->localPosition = {0, -380 / 2.0f + 40, 0};
      row->localScale = {1, 1, 1};
      if (auto* line = row->GetComponent<EquipLevel>()) {
        line->level = std::to_string(item->itemEquipLevel);
        line->point = point;
        line->item = item;
        line->itemType = 1;
        // The sheet's parent is the object the host placed it under. In MakeShowEquipTemplate that
        // is the host itself, so an action that hides this panel closes the whole window.
        line->parentPanel = go().parent();
      }
    }
  }
  // The button line's offset is reckoned from this height: -380 / 2 + 40 = -150 puts it 40 above
  // the bottom edge. Change the two together.
  if (body) body->sizeDelta = {400, 380};
}

// ---- EquipLevel ----

void EquipLevel::Start() {
  if (attrValTxt) attrValTxt->text = level;
  // Code -1 falls outside and keeps the template's hidden buttons; 16 is inside, but ButtonsFor
  // gives it none.
  const bool listed = point >= SlotCode::kHeroBag && point <= SlotCode::kBlackMarket;
  if (!listed) return;
  const TooltipButtons shown = ButtonsFor(point);
  const auto show = [](const Ref<ui::Button>& b, bool on) {
    if (b) b->go().SetActive(on);
  };
  show(actiBtn, shown.equip);
  show(unActiBtn, shown.unequip);
  show(inBtn, shown.putIn);
  show(outBtn, shown.takeOut);
}

void EquipLevel::OnActi() {
  // The item is not passed along; for a hero-bag tile the host has already stored it in
  // PubData::currSelItem2. Without a MeRoles instance the tap does nothing.
  if (MeRoles::pd) MeRoles::pd->OnActiEquip(parentPanel.get());
}

void EquipLevel::OnUnActi() {
  // currSelItem1 was set by the host's Start when it opened the tooltip for a worn item.
  if (MeRoles::pd) MeRoles::pd->OnUnActiEquip(parentPanel.get(), PubData::currSelItem1);
}

void EquipLevel::OnIn() {
  // The code is checked again here, so this handler can only run an action of a put-in code. If no
  // screen has installed one, Run returns false and the tooltip stays open.
  if (SlotCode::HasPutIn(point)) SlotActions::Run(point, parentPanel.get(), item);
}

void EquipLevel::OnOut() {
  if (SlotCode::HasTakeOut(point)) SlotActions::Run(point, parentPanel.get(), item);
}

// ---- PCount ----

void PCount::Start() {
  // A positive itemPLev switches the line from equipment power (attrVal) to the item's experience
  // share.
  const bool pet = item && item->itemPLev > 0;
  if (titTxt) titTxt->text = pet ? "当前经验:" : "装备战力:";
  if (attrValTxt) attrValTxt->text = pet ? ExpShare(*item, 2) : attrVal;
  if (!flagImg) return;
  if (pcflag == 1) {
    flagImg->sprite = "FMGUI/Up";
    // Green up arrow for 1, red down arrow for any other positive value; 0 or less hides the
    // image.
    flagImg->color = layout::ToColor({0, 255, 0, 255});
  } else if (pcflag > 0) {
    flagImg->sprite = "FMGUI/Down";
    flagImg->color = layout::ToColor({255, 0, 0, 255});
  }
  flagImg->go().SetActive(pcflag > 0);
}

// ---- EquipAttrItem ----

void EquipAttrItem::Start() {
  if (currTxt) currTxt->text = attr + ":" + state::GeneralNumber(currVal);
  if (maxTxt) maxTxt->text = state::GeneralNumber(maxVal);
  if (!fullImg) return;
  // A bar without a maximum stays empty rather than dividing by zero.
  const float share = maxVal > 0 ? std::clamp(currVal / maxVal, 0.0f, 1.0f) : 0.0f;
  GameObject& fill = fullImg->go();
  // With currVal 30 and maxVal 120 the share is 0.25: width 87.5 and x (87.5 - 350) / 2 = -131.25,
  // so the left end stays at -175, the track's own left edge.
  fill.sizeDelta.x = share * kFullWidth;
  // Centred in its track, so it is moved to keep its left end at the track's.
  fill.localPosition.x = (fill.sizeDelta.x - kFullWidth) / 2;
}

// ---- Templates ----

namespace {

// The root covers the whole reference canvas, so the close button that both hosts add to it
// reaches across the screen.
void FillHost(GameObject& root) {
  root.sizeDelta = {ui::Canvas::referenceWidth, ui::Canvas::referenceHeight};
  layout::Fill(&root, kHostDim);
}

}  // namespace

Template MakeShowEquipTemplate() {
  return {"ShowEquip", [](GameObject& root) {
            FillHost(root);
            auto* host = root.AddComponent<ShowEquip>();
            // Sheets go directly under the root, where ShowsASheet looks for them.
            host->parent = &root;
            host->showAttrPanel = MakeShowAttrPanelTemplate();
            host->showItemPanel = MakeShowItemPanelTemplate();
            layout::AddButton(root)->onClick.AddPersistentListener([h = Ref<ShowEquip>(host)] {
              if (h) h->OnClick();
            });
          }};
}

Template MakeShowEquip2Template() {
  return {"ShowEquip2", [](GameObject& root) {
            FillHost(root);
            auto* host = root.AddComponent<ShowEquip2>();
            host->showAttrPanel = MakeShowAttrPanelTemplate();
            // Half the scaled sheet width plus 4, so the two sheets stand 8 units apart around the
            // centre.
            constexpr float kSide = ShowAttrPanel::kWidth * kCompareScale / 2 + 4;
            const auto side = [&root](const char* name, float x, const char* caption) {
              // The height of 10 is only a placeholder; Update takes the real height from the
              // sheet's BG and moves the caption from its starting y of 220.
              GameObject* p = layout::Box(root, name, {ShowAttrPanel::kWidth, 10}, {x, 0});
              p->localScale = {kCompareScale, kCompareScale, 1};
              GameObject* tag = layout::Box(root, std::string(name) + "Caption", {300, 40}, {x, 220});
              layout::Fill(tag, layout::kButtonColor, false);
              layout::Label(*tag, "Text", {300, 40}, {}, 24, ui::TextAnchor::MiddleCenter, layout::kWhite)->text =
                  caption;
              return p;
            };
            host->parent1 = side("parent1", -kSide, "已穿戴");
            host->parent2 = side("parent2", kSide, "背包");
            layout::AddButton(root)->onClick.AddPersistentListener([h = Ref<ShowEquip2>(host)] {
              if (h) h->OnCilck();
            });
          }};
}

Template MakeShowItemPanelTemplate() {
  return {"ShowItemPanel", [](GameObject& root) {
            auto* sheet = root.AddComponent<ShowItemPanel>();
            GameObject* body = layout::Box(root, "BG", {400, 380});
            layout::Fill(body, layout::kCardColor);
            sheet->showAttrPanel = body;
            sheet->el = MakeEquipLevelTemplate();
            sheet->titleTxt = layout::Label(*body, "titleTxt", {380, 44}, {0, 160}, 28);
            GameObject* picture = layout::Box(*body, "itemImg", {90, 90}, {-140, 80});
            sheet->itemImg = layout::Fill(picture, layout::kWhite, false);
            sheet->mainAttrTxt =
                layout::Label(*body, "mainAttrTxt", {260, 200}, {55, 20}, 22, ui::TextAnchor::UpperLeft);
          }};
}

Template MakeEquipLevelTemplate() {
  return {"EquipLevel", [](GameObject& root) {
            root.sizeDelta = {380, 52};
            auto* line = root.AddComponent<EquipLevel>();
            layout::Label(root, "levelLabel", {120, 44}, {-125, 0}, 22, ui::TextAnchor::MiddleLeft)->text = "装备等级:";
            line->attrValTxt = layout::Label(root, "attrValTxt", {70, 44}, {-30, 0}, 22, ui::TextAnchor::MiddleLeft);
            const Ref<EquipLevel> ref(line);
            // The four buttons share one position, which works because ButtonsFor turns on at most
            // one. The listener outlives this function, so it captures the handle and the member
            // pointer by value.
            const auto button = [&root, ref](const char* name, const char* caption, void (EquipLevel::*fn)()) {
              ui::Button* b = layout::TextButton(root, name, {130, 46}, {115, 0}, caption, 24);
              b->onClick.AddPersistentListener([ref, fn] {
                if (ref) (ref.get()->*fn)();
              });
              // Until a code picks one, the line offers no action.
              b->go().SetActive(false);
              return b;
            };
            line->actiBtn = button("actiBtn", "装备", &EquipLevel::OnActi);
            line->unActiBtn = button("unActiBtn", "卸下", &EquipLevel::OnUnActi);
            line->inBtn = button("inBtn", "放入", &EquipLevel::OnIn);
            line->outBtn = button("outBtn", "取出", &EquipLevel::OnOut);
          }};
}

Template MakePCountTemplate() {
  return {"PCount", [](GameObject& root) {
            root.sizeDelta = {380, 46};
            auto* line = root.AddComponent<PCount>();
            line->titTxt = layout::Label(root, "titTxt", {150, 44}, {-110, 0}, 24, ui::TextAnchor::MiddleLeft);
            line->attrValTxt = layout::Label(root, "attrValTxt", {150, 44}, {40, 0}, 24, ui::TextAnchor::MiddleLeft,
                                             Color{0.75f, 0.3f, 0.05f, 1});
            GameObject* flag = layout::Box(root, "flagImg", {30, 30}, {150, 0});
            line->flagImg = layout::Fill(flag, layout::kWhite, false);
            // Hidden until PCount::Start finds a positive pcflag.
            flag->SetActive(false);
          }};
}

Template MakeEquipAttrItemTemplate() {
  return {"EquipAttrItem", [](GameObject& root) {
            root.sizeDelta = {EquipAttrItem::kFullWidth + 20, 70};
            auto* bar = root.AddComponent<EquipAttrItem>();
            bar->currTxt = layout::Label(root, "currTxt", {250, 30}, {-50, 18}, 22, ui::TextAnchor::MiddleLeft);
            bar->maxTxt = layout::Label(root, "maxTxt", {100, 30}, {125, 18}, 22, ui::TextAnchor::MiddleRight);
            GameObject* track = layout::Box(root, "track", {EquipAttrItem::kFullWidth, 18}, {0, -16});
            layout::Fill(track, Color{0.3f, 0.3f, 0.3f, 1}, false);
            // A child of the track, so its x is measured from the track's centre, as
            // EquipAttrItem::Start expects.
            GameObject* fill = layout::Box(*track, "fullImg", {EquipAttrItem::kFullWidth, 18});
            bar->fullImg = layout::Fill(fill, Color{0.9f, 0.6f, 0.1f, 1}, false);
          }};
}

}  // namespace heroes
