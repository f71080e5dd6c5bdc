// The equipment sheet of the tooltips: the main attribute, the other attributes by quality group with
// the slot's main attribute left out, pets' percentage bonuses, the set section with the bonuses in
// force, and the body sized to the rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/testing/testing.h"
#include "heroes/attr_sheet.h"
#include "heroes/tooltips.h"
#include "hero_screen_fixture.h"
#include "state/pub_data.h"

namespace heroes {
namespace {

using engine::GameObject;
using state::ItemPtr;
using state::PubData;

// One row of the sheet as a player reads it.
struct Row {
  std::string kind;  // "text", "attr" or "line"
  std::string text;
  std::string value;
  // -99 lies outside the levels that LevelOf tries, so it stands for no known colour and for
  // separators, which have none.
  int colour = -99;  // the colour level it is drawn in
  bool operator==(const Row&) const = default;
};

// GoogleTest picks this operator up when a Row comparison fails; without it the message would show
// the object's raw bytes.
std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << r.kind << " '" << r.text << "' '" << r.value << "' colour " << r.colour;
}

// Inverts GetColorByLevel by trying the levels from -1 to 12 at full alpha. The first match wins,
// so the lowest level is reported if two share a colour; a colour drawn with another alpha gives
// -99.
int LevelOf(engine::Color32 c) {
  for (int level = -1; level <= 12; ++level)
    if (PubData::GetColorByLevel(level, 255) == c) return level;
  return -99;
}

class AttrSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The selected hero and the set lists are statics of PubData, so both resets are needed to
    // keep one test's hero or sets out of the next.
    engine::Engine::Reset();
    PubData::ResetStatics();
  }
  void TearDown() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
  }

  ShowAttrPanel* Sheet(const ItemPtr& item, int code = SlotCode::kBagScreen) {
    GameObject* host = GameObject::Create("Host");
    GameObject* o = GameObject::Instantiate(MakeShowAttrPanelTemplate(), host);
    auto* sheet = o->GetComponent<ShowAttrPanel>();
    // Item and slot code are set before a frame runs, because the sheet fills its rows from them
    // during the frames below. Each call builds a new sheet under its own host, so a test may call
    // this repeatedly.
    sheet->item = item;
    sheet->point = code;
    engine::testing::RunFrames(2);
    return sheet;
  }

  // The rows under the header, in order.
  static std::vector<Row> Rows(const ShowAttrPanel* sheet) {
    std::vector<Row> rows;
    // A row's kind comes from the component it carries. Children with none of the three panels,
    // such as the header, are skipped.
    for (GameObject* child : sheet->showAttrPanel->FindChild("Rows")->children()) {
      if (auto* t = child->GetComponent<TxtPanel>()) rows.push_back({"text", t->txt->text, "", LevelOf(t->txtColor)});
      else if (auto* a = child->GetComponent<AttrPanel>())
        rows.push_back({"attr", a->attrTxt->text, a->attrValTxt->text, LevelOf(a->txtColor)});
      else if (child->GetComponent<LinePanel>()) rows.push_back({"line", "", "", -99});
    }
    return rows;
  }

  static int Count(const std::vector<Row>& rows, const std::string& kind) {
    int n = 0;
    for (const Row& r : rows) n += r.kind == kind ? 1 : 0;
    return n;
  }
};

ItemPtr Sword(int roleType, int quality) {
  ItemPtr item = Piece({.slot = 6, .level = 40, .quality = quality, .score = 321, .code = 1});
  state::EquipItem& e = *item->equipItem;
  // Piece gives its items 10 hp; zeroing it leaves the two attacks as the only attributes set
  // here.
  e.itemEquipHP = 0;
  e.itemEquipRoleType = roleType;
  e.itemEquipAk = 120;
  e.itemEquipMAk = 30;
  return item;
}

TEST_F(AttrSheetTest, TheSlotsMainAttributeHeadsTheSheetAndIsNotRepeated) {
  struct Case {
    int roleType;
    const char* main;
    const char* mainValue;
    Row row;
  };
  const Case cases[] = {
      {1, "物理攻击", "120", {"attr", "法术攻击", "30.00", 1}},
      {2, "法术攻击", "30", {"attr", "物理攻击", "120.00", 1}},
  };
  // Both cases use the same sword, and only the role type decides which attack moves to the head:
  // type 1 puts 120 there and leaves 30.00 as a row, type 2 does the reverse. The head prints
  // whole numbers, the rows two decimals.
  for (const Case& c : cases) {
    ShowAttrPanel* sheet = Sheet(Sword(c.roleType, 1));
    EXPECT_EQ(sheet->mainAttrTxt->text, c.main);
    EXPECT_EQ(sheet->mainAttrValTxt->text, c.mainValue);
    const std::vector<Row> rows = Rows(sheet);
    EXPECT_EQ(Count(rows, "attr"), 1) << "role type " << c.roleType;
    EXPECT_EQ(rows.front(), c.row);
  }
}

TEST_F(AttrSheetTest, EachQualityAboveTheFirstSeparatesOneMoreGroup) {
  // Quality changes the separators, not the attributes: quality 1 expects 2 + 0 lines and quality
  // 4 expects 2 + 3 = 5, while the same four attribute rows appear each time.
  for (int quality = 1; quality <= 4; ++quality) {
    ItemPtr item = Sword(1, quality);
    state::EquipItem& e = *item->equipItem;
    e.itemEquipBob = 12;
    e.itemEquipDoubleAttack = 3;
    e.itemEquipSpeed = 7;
    const std::vector<Row> rows = Rows(Sheet(item));
    // The power line brings two separators of its own.
    EXPECT_EQ(Count(rows, "line"), 2 + (quality - 1)) << "quality " << quality;
    std::vector<Row> attrs;
    for (const Row& r : rows)
      if (r.kind == "attr") attrs.push_back(r);
    // The colour level of a row is the number of its group, 1 to 4. The main attack of 120 is
    // missing because it stands in the head, and attributes left at zero give no row.
    EXPECT_EQ(attrs, (std::vector<Row>{{"attr", "法术攻击", "30.00", 1},
                                       {"attr", "物理暴击", "12.00", 2},
                                       {"attr", "物理连击", "3.00", 3},
                                       {"attr", "出手速度", "7.00", 4}}));
  }
}

TEST_F(AttrSheetTest, ANegativeGroupOneValueOfAPetIsAPercentage) {
  ItemPtr pet = Piece({.slot = 9, .level = 30, .code = 2});
  pet->equipItem->itemEquipHP = 0;
  // The minus sign marks the value as a percentage and is not printed: -5 with a pet level of 3
  // reads "5.00%".
  pet->equipItem->itemEquipAk = -5;
  pet->itemPLev = 3;
  EXPECT_EQ(Rows(Sheet(pet)).front(), (Row{"attr", "物理攻击", "5.00%", 1}));
  pet->itemPLev = 0;
  EXPECT_EQ(Count(Rows(Sheet(pet)), "attr"), 0) << "without a pet level the value is no bonus";
}

class SetSheetTest : public AttrSheetTest {
 protected:
  void SetUp() override {
    // The base set-up resets the PubData statics, so it has to run before the set list is
    // registered or the list would be lost.
    AttrSheetTest::SetUp();
    std::vector<ItemPtr> members;
    for (int slot : {1, 2, 3, 4}) {
      ItemPtr m = Piece({.slot = slot, .level = 60, .code = 1000 + slot});
      // Replaces the id made by Piece. SetPiece clones these members, so a worn or shown piece
      // carries the same id as its entry in the list.
      m->itemID = "T" + std::to_string(slot);
      m->itemName = "天罡" + state::PubData::GetEquipPoint(slot);
      members.push_back(m);
    }
    PubData::setEquipList.insert_or_assign("S1", members);
    hero_ = Hero(1, 60);
  }

  // A set piece of S1 in slot `slot`, a copy of the member.
  ItemPtr SetPiece(int slot) {
    ItemPtr item = PubData::setEquipList.at("S1")[slot - 1]->clone();
    // The piece gets an EquipItem of its own, so the set fields written below cannot reach the
    // member in the shared list. The slot must be 1 to 4, as it indexes that list.
    item->equipItem = item->equipItem->clone();
    state::EquipItem& e = *item->equipItem;
    e.isSet = 1;
    e.setID = "S1";
    e.setName = "天罡套";
    e.setType = 4;
    // Bonuses are separated by "|", each written as count, attribute and value: "2_ak_0.05" is
    // shown as "(2) 物理攻击 提升5%" and "4_speed_10" as "(4) 出手速度 提升10点".
    e.setAttr = "2_ak_0.05|4_speed_10";
    return item;
  }

  // The hero wears `worn` pieces of the set (slots 1 upwards).
  void Wear(int worn) {
    state::RoleEquiping& re = hero_->roleEquiping;
    // The order must follow the slot numbers 1 to 4, since entry i receives the piece of slot i +
    // 1.
    state::ItemPtr* slots[] = {&re.headItem, &re.chestItem, &re.pantsItem, &re.sloulderItem};
    // Slots past the worn count are emptied, so a later call with a smaller count leaves nothing
    // behind.
    for (int i = 0; i < 4; ++i) *slots[i] = i < worn ? SetPiece(i + 1) : nullptr;
    PubData::currSelRoleEquiping = hero_;
  }

  static std::vector<Row> SetRows(const std::vector<Row>& rows) {
    std::vector<Row> out;
    for (const Row& r : rows)
      if (r.kind == "text") out.push_back(r);
    return out;
  }

  state::RolePtr hero_;
};

TEST_F(SetSheetTest, TheBonusesInForceFollowTheWornCountWhateverTheirOwnCountSays) {
  struct Case {
    int worn;
    int first;
    int second;
  };
  // A bonus is lit by its position, not by the number in its label: the first needs two worn
  // pieces and the second needs three, although the second is labelled (4). Level 9 marks what is
  // in force, level 8 what is not.
  for (const Case c : {Case{1, 8, 8}, Case{2, 9, 8}, Case{3, 9, 9}}) {
    Wear(c.worn);
    const std::vector<Row> rows = SetRows(Rows(Sheet(SetPiece(1))));
    ASSERT_EQ(rows.size(), 7u) << "header, four members, two bonuses";
    EXPECT_EQ(rows[0], (Row{"text", "天罡套(" + std::to_string(c.worn) + "/4)", "", 9}));
    for (int m = 0; m < 4; ++m)
      EXPECT_EQ(rows[1 + m].colour, m < c.worn ? 9 : 8) << "member " << m << " with " << c.worn << " worn";
    EXPECT_EQ(rows[5], (Row{"text", "(2) 物理攻击 提升5%", "", c.first}));
    EXPECT_EQ(rows[6], (Row{"text", "(4) 出手速度 提升10点", "", c.second}));
  }
}

TEST_F(SetSheetTest, WithoutAHeroTheShownPieceCountsAsTheOneWorn) {
  PubData::currSelRoleEquiping = nullptr;
  const std::vector<Row> rows = SetRows(Rows(Sheet(SetPiece(2))));
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].text, "天罡套(1/4)");
  EXPECT_EQ(rows[1].colour, 8);
  EXPECT_EQ(rows[2].colour, 9) << "the member with the shown item's id";
  EXPECT_EQ(rows[5].colour, 8);
}

TEST_F(SetSheetTest, ASetWithoutAListShowsItsHeaderAndBonusesOnly) {
  Wear(2);
  ItemPtr item = SetPiece(1);
  // No list is registered under this id, so there are no member rows and the header counts 0 of 4
  // even though two pieces are worn.
  item->equipItem->setID = "S404";
  const std::vector<Row> rows = SetRows(Rows(Sheet(item)));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].text, "天罡套(0/4)");
  EXPECT_EQ(rows[1].text, "(2) 物理攻击 提升5%");
}

TEST_F(SetSheetTest, TheBodyGrowsWithTheCountedRows) {
  Wear(3);
  ItemPtr item = SetPiece(1);
  state::EquipItem& e = *item->equipItem;
  // Piece fills itemLevel from the quality, so this raises the piece to quality 4, which brings
  // more separators.
  item->itemLevel = 4;
  e.itemEquipHP = 0;
  // Eight attribute rows: two of group 1 (hp is the head's main attribute), six of the others.
  e.itemEquipAk = 1;
  e.itemEquipMAk = 1;
  e.itemEquipBob = 1;
  e.itemEquipMBob = 1;
  e.itemEquipAbsorbHp = 1;
  e.itemEquipMS = 1;
  e.itemEquipDiffDamage = 1;
  e.itemEquipSpeed = 1;
  ShowAttrPanel* sheet = Sheet(item);
  EXPECT_EQ(Count(Rows(sheet), "attr"), 8);
  // 15 is the eight attribute rows plus the seven set rows (header, four members, two bonuses);
  // separators are not part of the sum.
  EXPECT_EQ(sheet->rowCount, 15);
  EXPECT_FLOAT_EQ(sheet->showAttrPanel->sizeDelta.y, 1055);
  EXPECT_FLOAT_EQ(sheet->showAttrPanel->sizeDelta.x, 400);
}

TEST_F(SetSheetTest, TheCloseButtonHidesTheSheetAndForgetsTheHero) {
  Wear(2);
  ShowAttrPanel* sheet = Sheet(SetPiece(1));
  sheet->OnClose();
  EXPECT_FALSE(sheet->go().activeSelf());
  // If the selection outlived the sheet, a sheet opened later would count the set pieces of the
  // wrong hero.
  EXPECT_EQ(PubData::currSelRoleEquiping, nullptr);
}

}  // namespace
}  // namespace heroes
