// Building the equipment sheet row by row, its row widgets and their templates.
#include "heroes/attr_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "heroes/hero_layout.h"
#include "heroes/tooltips.h"
#include "state/pub_data.h"
#include "state/split.h"
#include "state/texts.h"

namespace heroes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Template;
using engine::Vec3;
using state::PubData;
namespace ui = engine::ui;

// The rows' origin lies this far below the body's top; the title and picture sit above the
// first row.
constexpr float kRowsOrigin = 30;

// Lays out an item's sheet from top to bottom in Start, using `local` as a cursor that each helper
// moves down before placing a row. A helper instantiates a row template and fills in the widget's
// fields; the widget's own Start later copies them to its labels, so the fields must be set before
// that Start runs. rowCount gathers the text and attribute rows and finally sets the body's
// height. The template builders at the end supply the objects and names that the sheet looks up.
constexpr float kTextStep = 40;
constexpr float kLineStep = 10;
constexpr float kLineDrop = 15;
constexpr float kPowerStep = 50;
constexpr float kLevelStep = 55;

engine::Color32 Level(int colorLevel) { return PubData::GetColorByLevel(colorLevel, 255); }

}  // namespace

// Finds the parent for new rows, falling back from the "Rows" child to the body, and to the
// sheet's own object when there is no body.
GameObject* ShowAttrPanel::Rows() const {
  GameObject* body = showAttrPanel.get();
  if (!body) return gameObject();
  GameObject* rows = body->FindChild("Rows");
  return rows ? rows : body;
}

GameObject* ShowAttrPanel::PlaceRow(const Template& tmpl, Vec3 at) {
  // Callers must handle null. They have moved the cursor by then, so a row that could not be made
  // leaves its gap.
  if (!tmpl) return nullptr;
  GameObject* row = GameObject::Instantiate(tmpl, Rows());
  row->localPosition = at;
  row->localScale = {1, 1, 1};
  return row;
}

void ShowAttrPanel::Start() {
  // The first text or attribute row after this lands at -75 - 40 = -115, or 10 lower if a line
  // comes first.
  local = {0, -75, 0};
  rowCount = 0;
  if (item) {
    if (titleTxt) {
      titleTxt->text = item->itemName.value_or("");
      titleTxt->color = layout::ToColor(Level(item->itemLevel));
    }
    if (itemImg) itemImg->sprite = "ItemImg/" + item->itemImagePath.value_or("");
    // Other kinds of item show only the title and picture, so rowCount stays 0 and the height 380.
    if (item->itemType == 1 && item->equipItem) {
      const state::EquipItem& equip = *item->equipItem;
      if (powImg) powImg->go().SetActive(equip.setPowLev == "1");
      const auto [name, value] = PubData::GetEquipMainAttrTxt(equip);
      if (mainAttrTxt) mainAttrTxt->text = name;
      if (mainAttrValTxt) mainAttrValTxt->text = value;
      // The calls from here on share the cursor, so their order is the order on the sheet.
      ShowOtherAttr(equip);
      if (equip.isSet == 1) ShowSet(equip);
      ShowPCount(std::to_string(equip.itemEquipPCount), item);
      ShowLevel(item->itemEquipLevel);
    }
  }
  // Must follow the rows, as rowCount is final only now. Four counted rows give 4 * 45 + 380 =
  // 560. Lines, the pcount row and the level row are not counted, so the fixed 380 has to cover
  // them.
  const float height = static_cast<float>(rowCount) * 45 + 380;
  if (GameObject* body = showAttrPanel.get()) {
    body->sizeDelta = {kWidth, height};
    // The body has just been resized, so the rows' origin is moved to stay 30 below its top: for
    // height 560 that is 280 - 30 = 250.
    if (GameObject* rows = body->FindChild("Rows")) rows->localPosition = {0, height / 2 - kRowsOrigin, 0};
  }
}

void ShowAttrPanel::CreateText(const std::string& text, int colorLevel) {
  local.y -= kTextStep;
  // An unset template falls back to the built-in one, as in the other row helpers.
  if (GameObject* row = PlaceRow(txtPanel ? txtPanel : MakeTxtPanelTemplate(), local)) {
    if (auto* t = row->GetComponent<TxtPanel>()) {
      t->str = text;
      t->txtColor = Level(colorLevel);
    }
  }
  rowCount += 1;
}

// Unlike CreateText, this leaves rowCount alone; the two callers below add to it, and a new caller
// must do the same or the body comes out too short.
void ShowAttrPanel::CreateAttr(const std::string& name, const std::string& value, int colorLevel) {
  local.y -= kTextStep;
  if (GameObject* row = PlaceRow(attrPanel ? attrPanel : MakeAttrPanelTemplate(), local)) {
    if (auto* a = row->GetComponent<AttrPanel>()) {
      a->attr = name;
      a->attrVal = value;
      a->txtColor = Level(colorLevel);
    }
  }
}

void ShowAttrPanel::DAddShowContent(const std::string& key, float value, int colorLevel) {
  CreateAttr(PubData::Attr2Txt(key), state::TwoDecimals(value), colorLevel);
  rowCount += 1;
}

void ShowAttrPanel::AbsAddShowContent(const std::string& key, float value, int colorLevel) {
  // The sign is dropped, so a stored negative appears as a positive percentage.
  CreateAttr(PubData::Attr2Txt(key), state::TwoDecimals(std::fabs(value)) + "%", colorLevel);
  rowCount += 1;
}

void ShowAttrPanel::CreateLine() {
  local.y -= kLineStep;
  // The line is drawn below the cursor, midway between text rows: after a row at -115 the cursor
  // goes to -125, the line to -140 and the next row to -165.
  PlaceRow(line ? line : MakeLinePanelTemplate(), {0, local.y - kLineDrop, 0});
}

void ShowAttrPanel::ShowPCount(const std::string& power, const state::ItemPtr& it) {
  CreateLine();
  local.y -= kPowerStep;
  if (GameObject* row = PlaceRow(pcount ? pcount : MakePCountTemplate(), local)) {
    if (auto* p = row->GetComponent<PCount>()) {
      p->attrVal = power;
      p->item = it;
      // The widget gets the sheet's own flag along with the item, so pcflag must be set before
      // Start builds the rows.
      p->pcflag = pcflag;
    }
  }
  CreateLine();
}

void ShowAttrPanel::ShowLevel(int level) {
  local.y -= kLevelStep;
  if (GameObject* row = PlaceRow(el ? el : MakeEquipLevelTemplate(), local)) {
    if (auto* e = row->GetComponent<EquipLevel>()) {
      e->level = std::to_string(level);
      e->point = point;
      e->item = item;
      // This is the parent of the whole sheet, not of the row.
      e->parentPanel = go().parent();
    }
  }
}

// Lists the values in four groups, each with its own colour level. Zero values give no row, and
// outside group 1 negative ones give none either.
void ShowAttrPanel::ShowOtherAttr(const state::EquipItem& e) {
  const int slot = e.itemEquipType;
  const bool physical = e.itemEquipRoleType == 1;
  const bool petLevel = item && item->itemPLev >= 1;
  // Group 1: the slot's main attribute is shown above, so it is left out here. A negative value on
  // a pet is a percentage of the wearer's total.
  const auto group1 = [&](const char* key, float value, bool isMain) {
    // isMain hides only a positive value; a negative main attribute on a pet still gets its
    // percentage row.
    if (value > 0 && !isMain) DAddShowContent(key, value, 1);
    else if (value < 0 && petLevel) AbsAddShowContent(key, value, 1);
  };
  // For slot 6 the role type decides which attack is the main one: with type 1, ak is skipped here
  // while a positive mak is still listed.
  group1("ak", e.itemEquipAk, slot == 6 && physical);
  group1("bk", e.itemEquipBk, slot == 2 || slot == 3);
  group1("hp", e.itemEquipHP, slot == 1);
  group1("mak", e.itemEquipMAk, slot == 6 && !physical);
  group1("mbk", e.itemEquipMBk, slot == 4 || slot == 5);

  const int quality = item ? item->itemLevel : 0;
  const auto row = [&](const char* key, float value, int colorLevel, bool isMain = false) {
    if (value > 0 && !isMain) DAddShowContent(key, value, colorLevel);
  };
  // The separators depend on the item's quality, not on the rows: quality 3 draws this one and the
  // next even if both groups are empty, and a lower quality does not hide values that are present.
  if (quality > 1) CreateLine();
  row("bob", e.itemEquipBob, 2);
  row("hit", e.itemEquipHit, 2, slot == 7 && physical);
  row("mbob", e.itemEquipMBob, 2);
  row("mhit", e.itemEquipMHit, 2, slot == 7 && !physical);
  row("miss", e.itemEquipMiss, 2, slot == 8 && physical);
  row("mmiss", e.itemEquipMMiss, 2, slot == 8 && !physical);
  row("nobk", e.itemEquipNoBK, 2);
  row("nombk", e.itemEquipNoMBK, 2);

  if (quality > 2) CreateLine();
  row("abs", e.itemEquipAbsorbHp, 3);
  row("absm", e.itemEquipAbsorbMHp, 3);
  row("da", e.itemEquipDoubleAttack, 3);
  row("fmr", e.itemEquipFMissResHp, 3);
  row("hpnda", e.itemEquipHpnDamage, 3);
  row("ms", static_cast<float>(e.itemEquipMS), 3);
  row("subhpn", e.itemEquipSubHPN, 3);
  row("wmr", e.itemEquipWMissResHp, 3);

  if (quality > 3) CreateLine();
  row("addhpn", e.itemEquipabsorbHpN, 4);
  row("dd", e.itemEquipDiffDamage, 4);
  row("dmd", e.itemEquipDiffMDamage, 4);
  row("full", e.itemEquipFullHPN, 4);
  row("hpn", e.itemEquipHPN, 4);
  row("hpnadd", e.itemEquipHPNAdd, 4);
  row("jshpn", static_cast<float>(e.itemEquipJSHPN), 4);
  row("speed", e.itemEquipSpeed, 4);
}

// Shows the set's heading, its members and its bonuses, lit with colour level 9 and dimmed with 8.
// Needs `item` to be set, since the branch without a hero reads its ID.
void ShowAttrPanel::ShowSet(const state::EquipItem& e) {
  CreateLine();
  const std::string setID = e.setID.value_or("");
  std::vector<state::ItemPtr> members;
  // An unknown set ID leaves the list empty; the heading and bonuses are still shown.
  if (auto list = PubData::setEquipList.find(setID); list != PubData::setEquipList.end()) members = list->second;

  // Without a hero only the item on the sheet counts as worn.
  int worn = 1;
  const state::RolePtr hero = PubData::currSelRoleEquiping;
  if (hero) {
    const auto [count, names] = PubData::GetEquipingCountBySetID(hero, setID);
    worn = count;
    CreateText(e.setName.value_or("") + "(" + std::to_string(count) + "/" + std::to_string(e.setType) + ")", 9);
    for (const auto& member : members) {
      if (!member) continue;
      const std::string name = member->itemName.value_or("");
      // Worn members are recognised by name here, while the branch without a hero lights just the
      // item with the same ID.
      const bool on = std::find(names.begin(), names.end(), name) != names.end();
      CreateText(name, on ? 9 : 8);
    }
  } else {
    CreateText(e.setName.value_or("") + "(1/" + std::to_string(e.setType) + ")", 9);
    for (const auto& member : members) {
      if (!member) continue;
      CreateText(member->itemName.value_or(""), member->itemID == item->itemID ? 9 : 8);
    }
  }
  // Placed before the bonus check, so the member list is closed off even when the set has no
  // bonuses.
  CreateLine();

  const std::string bonuses = e.setAttr.value_or("");
  if (bonuses.empty()) return;
  int i = 0;
  // Entries read pieces_key_value. From "2_ak_0.5|3_speed_5" the first shows 0.5 * 100 = 50 as a
  // percentage and the second shows 5 as flat points.
  for (std::string_view entry : state::Split(bonuses, "|")) {
    const std::vector<std::string_view> parts = state::Split(entry, "_");
    // Counted before the length check, so a skipped entry still uses up its place: if the second
    // entry is malformed, the third still needs four worn pieces.
    const int index = i++;
    if (parts.size() < 3) continue;
    const std::string pieces(parts[0]);
    const std::string key(parts[1]);
    const std::string value(parts[2]);
    std::string text = "(" + pieces + ") " + PubData::Attr2Txt(key) + " 提升";
    if (key == "speed") text += value + "点";
    else text += state::GeneralNumber(std::strtof(value.c_str(), nullptr) * 100.0f) + "%";
    // The first entry counts from two worn pieces, the next from three, whatever its own count says.
    CreateText(text, worn >= index + 2 ? 9 : 8);
  }
}

void ShowAttrPanel::OnClose() {
  // PubData shares this selection beyond the sheet. Once cleared, ShowSet takes the branch without
  // a hero until a new one is set.
  PubData::currSelRoleEquiping = nullptr;
  // The sheet is only deactivated, not destroyed.
  go().SetActive(false);
}

// Copies the fields to the labels once; changing attr, attrVal or txtColor afterwards does not
// alter what is shown.
void AttrPanel::Start() {
  const Color c = layout::ToColor(txtColor);
  if (attrTxt) {
    attrTxt->text = attr;
    attrTxt->color = c;
  }
  if (attrValTxt) {
    attrValTxt->text = attrVal;
    attrValTxt->color = c;
  }
}

void TxtPanel::Start() {
  if (!txt) return;
  txt->text = str;
  txt->color = layout::ToColor(txtColor);
}

// ---- Templates ----

Template MakeShowAttrPanelTemplate() {
  return {"ShowAttrPanel", [](GameObject& root) {
            auto* sheet = root.AddComponent<ShowAttrPanel>();
            // 380 is the height for no counted rows; Start replaces it.
            GameObject* body = layout::Box(root, "BG", {ShowAttrPanel::kWidth, 380});
            layout::Fill(body, layout::kCardColor);
            sheet->showAttrPanel = body;
            // Start and Rows() look this child up by name, so renaming it would attach rows to the
            // body and leave the origin unmoved.
            GameObject* rows = layout::Box(*body, "Rows", {ShowAttrPanel::kWidth, 10});
            sheet->titleTxt = layout::Label(*rows, "titleTxt", {320, 44}, {0, 0}, 28);
            GameObject* picture = layout::Box(*rows, "itemImg", {80, 80}, {-145, -62});
            sheet->itemImg = layout::Fill(picture, layout::kWhite, false);
            GameObject* badge = layout::Box(*rows, "powImg", {30, 30}, {-95, -30});
            sheet->powImg = layout::Fill(badge, Color{0.85f, 0.65f, 0.13f, 1}, false);
            layout::Label(*badge, "Text", {30, 30}, {}, 20, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "重";
            // Hidden until Start finds setPowLev equal to "1".
            badge->SetActive(false);
            sheet->mainAttrTxt = layout::Label(*rows, "mainAttrTxt", {250, 34}, {40, -45}, 24, ui::TextAnchor::MiddleLeft);
            sheet->mainAttrValTxt = layout::Label(*rows, "mainAttrValTxt", {250, 34}, {40, -80}, 26,
                                                  ui::TextAnchor::MiddleLeft, Color{0.75f, 0.3f, 0.05f, 1});
            ui::Button* close = layout::TextButton(*rows, "CloseBtn", {44, 44}, {172, 0}, "×", 30);
            // The listener holds a Ref and tests it, so a click after the sheet is gone does
            // nothing.
            close->onClick.AddPersistentListener([s = Ref<ShowAttrPanel>(sheet)] {
              if (s) s->OnClose();
            });
            // These match the fallbacks in the row helpers; assigning another template here
            // changes the look of the rows but not their spacing, which the step constants fix.
            sheet->line = MakeLinePanelTemplate();
            sheet->attrPanel = MakeAttrPanelTemplate();
            sheet->pcount = MakePCountTemplate();
            sheet->el = MakeEquipLevelTemplate();
            sheet->txtPanel = MakeTxtPanelTemplate();
          }};
}

Template MakeAttrPanelTemplate() {
  return {"AttrPanel", [](GameObject& root) {
            // A height of 36 within the 40 step leaves 4 between neighbouring rows.
            root.sizeDelta = {380, 36};
            auto* row = root.AddComponent<AttrPanel>();
            row->attrTxt = layout::Label(root, "attrTxt", {200, 36}, {-85, 0}, 22, ui::TextAnchor::MiddleLeft);
            row->attrValTxt = layout::Label(root, "attrValTxt", {170, 36}, {100, 0}, 22, ui::TextAnchor::MiddleRight);
          }};
}

Template MakeTxtPanelTemplate() {
  return {"TxtPanel", [](GameObject& root) {
            // The same row size as AttrPanel, because both kinds advance the cursor by the same
            // step.
            root.sizeDelta = {380, 36};
            auto* row = root.AddComponent<TxtPanel>();
            row->txt = layout::Label(root, "txt", {370, 36}, {}, 22, ui::TextAnchor::MiddleLeft);
          }};
}

Template MakeLinePanelTemplate() {
  return {"LinePanel", [](GameObject& root) {
            root.sizeDelta = {360, 2};
            root.AddComponent<LinePanel>();
            layout::Fill(&root, Color{0.5f, 0.5f, 0.5f, 1}, false);
          }};
}

}  // namespace heroes
