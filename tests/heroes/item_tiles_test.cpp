// The item tiles and their tooltips: drawing by slot context code (frames, flags, arrows, marks),
// what a tap opens, the sale-mark toggle, and the buttons of the button line with the actions they
// reach.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "heroes/item_tiles.h"
#include "heroes/tooltips.h"
#include "state/texts.h"
#include "hero_screen_fixture.h"

namespace heroes {
namespace {

using engine::Color32;
using engine::GameObject;
using engine::testing::Click;
using engine::testing::FindPath;
using engine::testing::ReadText;
using state::ItemPtr;
using state::PubData;

// Each test starts with the hero tab open, draws tiles through Tile, taps them by calling OnClick
// directly, lets Settle run the frames in which the tooltip builds itself, and then looks the
// result up by path. The selection and sell mode are read from PubData statics, and the button
// actions from SlotActions, so a test sets those before it taps.
class ItemTilesTest : public HeroScreenTest {
 protected:
  // The hero tab with a level-25 warrior wearing a head piece of score 50.
  void SetUp() override {
    // The base fixture has to be set up before OpenHeroTab uses it.
    HeroScreenTest::SetUp();
    // Level 25 and the worn head of score 50 are the limits the expected values below are worked
    // out from; changing either shifts the frame, arrow and comparison cases.
    OpenHeroTab([](state::PlayerEntity& p) {
      auto hero = Hero(1, 25);
      hero->roleEquiping.headItem = Piece({.slot = 1, .level = 20, .quality = 2, .score = 50, .code = 900});
      p.roles.push_back(hero);
    });
  }

  // A tile of `code` showing `item` in a list of its own above the hero screen, drawn.
  Slot* Tile(const ItemPtr& item, int code, bool pet = false) {
    // The list is made by the first call and shared by later ones, so a test can show several
    // tiles side by side.
    if (!list_) {
      list_ = GameObject::Create("TestList", FindPath("MainCanvas"));
      list_->sizeDelta = {720, 1060};
    }
    const engine::Template tmpl = pet ? MakePSlotTemplate({100, code, 0}) : MakeSlotTemplate({100, code, 0});
    PubData::CreateItem(tmpl, list_, item, code);
    // The new tile is taken to be the last child, which holds as long as CreateItem appends to the
    // list.
    GameObject* tile = list_->GetChild(list_->childCount() - 1);
    // The child count already includes the new tile: the first lands at x = -250, the second at
    // -140, the third at -30. In long loops tiles run past the list's 720 width, which does no
    // harm because they are tapped through OnClick and not by position.
    tile->localPosition = {-250 + 110.0f * static_cast<float>(list_->childCount() - 1), 0, 0};
    // The texts, frames and flags that the tests read are checked after this frame, so item fields
    // must be set before Tile is called.
    engine::testing::RunFrames(1);
    return tile->GetComponent<Slot>();
  }

  // A tooltip builds its sheet and the sheet its rows over the next frames.
  static void Settle() { engine::testing::RunFrames(3); }

  // Converts the frame's colour to 8-bit channels so that it can be compared exactly with the
  // tables.
  static Color32 Frame(const Slot* tile) { return tile->FRPanel->color.To32(); }

  // Null until the first Tile call; gtest builds a new fixture object for each test, so no list
  // carries over.
  GameObject* list_ = nullptr;
};

// ---- Drawing ----

struct FrameCase {
  const char* what;
  int code;
  int itemLevel;
  int quality;
  Color32 frame;
  // The isEquip value expected after drawing; its opposite is what the item starts with.
  bool wearable;
};

TEST_F(ItemTilesTest, TheFrameShowsQualityAndWhetherTheSelectedHeroMayWearIt) {
  // The level limit is inclusive and counts only in the hero bag: against the level-25 hero, level
  // 25 gives the bright green and level 26 a dimmed orange. The same level-30 item is dim blue in
  // the hero bag but bright blue on the bag screen, and a level-90 item in the warehouse still
  // counts as wearable.
  const FrameCase cases[] = {
      {"hero bag, level too high", SlotCode::kHeroBag, 30, 2, {0, 12, 116, 255}, false},
      {"bag screen, same item", SlotCode::kBagScreen, 30, 2, {10, 79, 176, 255}, true},
      {"hero bag, wearable green", SlotCode::kHeroBag, 25, 1, {10, 176, 42, 255}, true},
      {"hero bag, dim orange", SlotCode::kHeroBag, 26, 3, {128, 96, 0, 255}, false},
      {"warehouse, red", SlotCode::kWarehouse, 90, 4, {176, 24, 10, 255}, true},
  };
  std::int64_t code = 1;
  for (const FrameCase& c : cases) {
    const ItemPtr item = Piece({.slot = 2, .level = c.itemLevel, .quality = c.quality, .code = code++});
    // Starting from the opposite value proves that drawing wrote the flag, since an untouched one
    // would fail the check below.
    item->equipItem->isEquip = !c.wearable;
    Slot* tile = Tile(item, c.code);
    EXPECT_EQ(Frame(tile), c.frame) << c.what;
    EXPECT_EQ(item->equipItem->isEquip, c.wearable) << c.what;
    EXPECT_EQ(tile->equipLevel->text, "L" + std::to_string(c.itemLevel)) << c.what;
  }
}

TEST_F(ItemTilesTest, AQualityOutsideTheTableLeavesTheFrameClearAndTheFlagAlone) {
  // Level 99 is far above the hero's 25, so a quality with a frame colour would have turned the
  // flag false here. It staying true shows that the wearable check is skipped along with the
  // frame.
  const ItemPtr item = Piece({.slot = 2, .level = 99, .quality = 5, .code = 7});
  item->equipItem->isEquip = true;
  Slot* tile = Tile(item, SlotCode::kHeroBag);
  EXPECT_EQ(Frame(tile), (Color32{0, 0, 0, 0}));
  EXPECT_TRUE(item->equipItem->isEquip);
}

struct ArrowCase {
  const char* what;
  int slot;
  std::int64_t score;
  // Stands for both the visible arrow and the itemIsPower value, 1 or 0, that drawing stores in
  // the item.
  bool arrow;
};

TEST_F(ItemTilesTest, TheUpgradeArrowComparesWithTheWornPieceAndTiesCountAsBetter) {
  // The worn head in slot 1 scores 50, so 50 and 80 get the arrow and 49 does not. Nothing is worn
  // in slot 3, so even a score of 1 is an upgrade there.
  const ArrowCase cases[] = {
      {"same score as the worn head", 1, 50, true},
      {"lower than the worn head", 1, 49, false},
      {"higher", 1, 80, true},
      {"nothing worn in that slot", 3, 1, true},
  };
  std::int64_t code = 1;
  for (const ArrowCase& c : cases) {
    // Level 10 is below the hero's 25, so the level limit plays no part in these cases.
    const ItemPtr item = Piece({.slot = c.slot, .level = 10, .score = c.score, .code = code++});
    item->equipItem->itemIsCheck = true;
    Slot* tile = Tile(item, SlotCode::kHeroBag);
    EXPECT_EQ(tile->pcImg->go().activeSelf(), c.arrow) << c.what;
    EXPECT_EQ(item->equipItem->itemIsPower, c.arrow ? 1 : 0) << c.what;
    EXPECT_FALSE(item->equipItem->itemIsCheck) << c.what << ": drawing clears the seen mark";
  }
  // Outside the hero screen's bag no arrow is drawn and the flag is left as it is.
  const ItemPtr elsewhere = Piece({.slot = 3, .level = 10, .score = 5, .code = 50});
  // In the hero bag this piece would earn the arrow, as slot 3 is empty, so a flag still at 0
  // after drawing shows the comparison did not run.
  elsewhere->equipItem->itemIsPower = 0;
  Slot* tile = Tile(elsewhere, SlotCode::kBagScreen);
  EXPECT_FALSE(tile->pcImg->go().activeSelf());
  EXPECT_EQ(elsewhere->equipItem->itemIsPower, 0);
}

TEST_F(ItemTilesTest, TheSaleMarkShowsOnlyOnTilesOfBagItems) {
  struct Case {
    int code;
    bool mark;
  };
  for (const Case c : {Case{SlotCode::kHeroBag, true}, Case{SlotCode::kBagScreen, true}, Case{10, true},
                       Case{SlotCode::kHeroWorn, false}, Case{SlotCode::kWarehouse, false}, Case{11, false}}) {
    const ItemPtr item = Piece({.slot = 4, .level = 10, .code = 100 + c.code});
    // Every item is marked, so whether the mark shows depends on the tile's code alone; 10 shows
    // it and 11 does not.
    item->itemSeled = 1;
    Slot* tile = Tile(item, c.code);
    EXPECT_EQ(tile->go().FindChild("SelImg")->activeSelf(), c.mark) << "code " << c.code;
  }
}

TEST_F(ItemTilesTest, APetTileShowsItsPetLevelAndExperienceShare) {
  const ItemPtr pet = Piece({.slot = 9, .level = 40, .code = 77});
  pet->itemPType = 1;
  // Differs from the piece's level 40, so the expected L12 can only come from the pet level.
  pet->itemPLev = 12;
  pet->itemExp = 45;
  // The share is itemExp over itemNextExp: 45 of 100 reads 45%.
  pet->itemNextExp = 100;
  Slot* slot = Tile(pet, SlotCode::kBagScreen);
  EXPECT_EQ(slot->equipLevel->text, "L12");
  EXPECT_EQ(slot->powerLevel->text, "45%") << "a pet shows its experience instead of an enhancement";
  // The cast is valid only because the tile was made with pet = true, which uses the PSlot
  // template. That tile has its own experience text and leaves the enhancement text empty, while
  // the plain tile above puts the share in the enhancement text.
  auto* pslot = static_cast<PSlot*>(Tile(pet, SlotCode::kHeroWorn, true));
  EXPECT_EQ(pslot->equipLevel->text, "L12");
  EXPECT_EQ(pslot->expTxt->text, "45%");
  EXPECT_EQ(pslot->powerLevel->text, "");
  // Not a pet: the enhancement level.
  const ItemPtr piece = Piece({.slot = 6, .level = 40, .code = 78});
  piece->equipItem->itemPower = 3;
  EXPECT_EQ(Tile(piece, SlotCode::kBagScreen)->powerLevel->text, "+3");
}

TEST_F(ItemTilesTest, ASetPieceShowsItsSetNameAndTheRebirthBadge) {
  const ItemPtr piece = Piece({.slot = 5, .level = 60, .quality = 4, .code = 31});
  piece->equipItem->isSet = 1;
  piece->equipItem->setName = "天罡套";
  piece->equipItem->setPowLev = "1";
  Slot* tile = Tile(piece, SlotCode::kBagScreen);
  EXPECT_TRUE(tile->Label->activeSelf());
  EXPECT_EQ(tile->Label->FindChild("Text")->GetComponent<engine::ui::Text>()->text, "天罡套");
  EXPECT_TRUE(tile->powImg->go().activeSelf());
  // Without the set fields both the label and the badge must be hidden, not just left blank.
  Slot* plain = Tile(Piece({.slot = 5, .level = 60, .code = 32}), SlotCode::kBagScreen);
  EXPECT_FALSE(plain->Label->activeSelf());
  EXPECT_FALSE(plain->powImg->go().activeSelf());
}

// ---- Tapping ----

TEST_F(ItemTilesTest, TwoStackableItemsOpenTwoTooltipsAndAnEquipmentTapReplacesEquipmentTooltips) {
  Slot* a = Tile(Tokens(3), SlotCode::kBagScreen);
  Slot* b = Tile(Tokens(5), SlotCode::kBagScreen);
  EXPECT_EQ(a->countTxt->text, "3");
  a->OnClick();
  b->OnClick();
  Settle();
  // Tooltips of stackable items pile up, one for each tap.
  EXPECT_EQ(Windows(), (std::vector<std::string>{"ShowEquip(Clone)", "ShowEquip(Clone)"}));
  Slot* piece = Tile(Piece({.slot = 2, .level = 1, .code = 5}), SlotCode::kBagScreen);
  piece->OnClick();
  Settle();
  // The equipment tap leaves one window where there were two, so it cleared the earlier tooltips
  // before opening its own.
  EXPECT_EQ(Windows(), (std::vector<std::string>{"ShowEquip(Clone)"}));
  EXPECT_EQ(PubData::currSelItem2, piece->itemSlot);
  EXPECT_EQ(PubData::currSelRoleEquiping, PubData::currSelMREntity);
}

TEST_F(ItemTilesTest, ABagItemCompetingWithTheWornPieceOpensTheComparison) {
  struct Case {
    std::int64_t score;
    const char* flag;
  };
  // A tie counts as better, as on the tile.
  for (const Case c : {Case{50, "FMGUI/Up"}, Case{49, "FMGUI/Down"}}) {
    // Codes come out as 350 and 349, distinct from each other and from the worn head's 900.
    const ItemPtr item = Piece({.slot = 1, .level = 10, .score = c.score, .code = 300 + c.score});
    Slot* tile = Tile(item, SlotCode::kHeroBag);
    tile->OnClick();
    Settle();
    ASSERT_EQ(Windows(), (std::vector<std::string>{"ShowEquip2(Clone)"}));
    EXPECT_EQ(PubData::currSelItem2, item);
    // The worn piece goes into currSelItem1 and the tapped one into currSelItem2, matching parent1
    // and parent2 in the window.
    EXPECT_EQ(PubData::currSelItem1, RosterHero(0).roleEquiping.headItem);
    auto* flag = FindPath("BGMain/ShowEquip2(Clone)/parent2/ShowAttrPanel(Clone)/BG/Rows/PCount(Clone)/flagImg");
    ASSERT_TRUE(flag && flag->activeSelf());
    EXPECT_EQ(flag->GetComponent<engine::ui::Image>()->sprite, c.flag) << c.score;
    // The worn side has no power flag and no button.
    auto* wornLine = FindPath("BGMain/ShowEquip2(Clone)/parent1/ShowAttrPanel(Clone)/BG/Rows/EquipLevel(Clone)");
    ASSERT_TRUE(wornLine);
    for (const char* b : {"actiBtn", "unActiBtn", "inBtn", "outBtn"}) EXPECT_FALSE(wornLine->FindChild(b)->activeSelf()) << b;
    EXPECT_FALSE(FindPath("BGMain/ShowEquip2(Clone)/parent1/ShowAttrPanel(Clone)/BG/Rows/PCount(Clone)/flagImg")->activeSelf());
    // A tap on the comparison itself closes it, which also leaves the next case with no window
    // open.
    ASSERT_TRUE(Click("BGMain/ShowEquip2(Clone)"));
    EXPECT_TRUE(Windows().empty());
  }
}

TEST_F(ItemTilesTest, InSellModeOnlyBagItemTilesToggleTheirMark) {
  int totals = 0;
  SlotActions::SetSaleTotal(SlotCode::kBagScreen, [&totals] { ++totals; });
  // Turns on sell mode, in which a tap on a bag item's tile toggles its mark instead of opening
  // the tooltip.
  PubData::SelectEquiped = true;
  struct Case {
    int code;
    bool toggles;
  };
  for (const Case c : {Case{SlotCode::kBagScreen, true}, Case{SlotCode::kHeroWorn, false},
                       Case{SlotCode::kWarehouse, false}, Case{7, false}, Case{SlotCode::kBlackMarket, false}}) {
    const ItemPtr item = Piece({.slot = 2, .level = 1, .code = 400 + c.code});
    Slot* tile = Tile(item, c.code);
    tile->OnClick();
    Settle();
    EXPECT_EQ(item->itemSeled, c.toggles ? 1 : 0) << "code " << c.code;
    EXPECT_EQ(tile->go().FindChild("SelImg")->activeSelf(), c.toggles) << "code " << c.code;
    // A tile that takes no mark opens its tooltip instead.
    EXPECT_EQ(Windows().empty(), c.toggles) << "code " << c.code;
    // A tooltip left over from one case would let the next tile that takes no mark pass without
    // opening its own.
    for (GameObject* w : FindPath("BGMain")->children()) GameObject::Destroy(w);
    engine::testing::RunFrames(1);
  }
  EXPECT_EQ(totals, 1) << "the bag screen's total is refreshed by its own tiles only";
}

// ---- The button line ----

struct ButtonCase {
  int code;
  const char* shown;  // the one button shown, nullptr for none
};

TEST_F(ItemTilesTest, EachCodeShowsItsButtonAndRoutesItToTheActionInstalledForIt) {
  struct Call {
    int code;
    GameObject* host;
    ItemPtr item;
  };
  std::vector<Call> calls;
  // The code is captured by value because the actions run later, from the taps below, when this
  // loop variable is gone.
  for (int code = 2; code <= 15; ++code)
    ASSERT_TRUE(SlotActions::Set(code, [&calls, code](GameObject* host, const ItemPtr& item) {
      calls.push_back({code, host, item});
    }));
  EXPECT_FALSE(SlotActions::Set(0, [](GameObject*, const ItemPtr&) {})) << "code 0 is the hero screen's own";
  // Installable codes end at 15, which matches the table below, where 16 and 17 show no button.
  EXPECT_FALSE(SlotActions::Set(16, [](GameObject*, const ItemPtr&) {}));

  // From 4 to 15 even codes show inBtn and odd ones outBtn, but 2 and 3 are the other way round,
  // so the button can't be derived from parity alone.
  const ButtonCase cases[] = {
      {2, "outBtn"},  {3, "inBtn"},   {4, "inBtn"},  {5, "outBtn"},  {6, "inBtn"},  {7, "outBtn"},
      {8, "inBtn"},   {9, "outBtn"},  {10, "inBtn"}, {11, "outBtn"}, {12, "inBtn"}, {13, "outBtn"},
      {14, "inBtn"},  {15, "outBtn"}, {16, nullptr}, {17, nullptr},
  };
  for (const ButtonCase& c : cases) {
    // Cleared for each code so that the size check below counts this tap's calls only.
    calls.clear();
    const ItemPtr item = Piece({.slot = 2, .level = 1, .code = 500 + c.code});
    Tile(item, c.code)->OnClick();
    Settle();
    const std::string line = "BGMain/ShowEquip(Clone)/ShowAttrPanel(Clone)/BG/Rows/EquipLevel(Clone)/";
    for (const char* b : {"actiBtn", "unActiBtn", "inBtn", "outBtn"}) {
      GameObject* button = FindPath(line + b);
      ASSERT_TRUE(button) << b;
      // The null test must come first, since building a std::string from a null pointer is
      // undefined.
      EXPECT_EQ(button->activeSelf(), c.shown && std::string(c.shown) == b) << "code " << c.code << " " << b;
    }
    if (c.shown) {
      ASSERT_TRUE(Click(line + c.shown)) << "code " << c.code;
      // Stops the test unless exactly one call was recorded, so reading calls[0] below is valid.
      ASSERT_EQ(calls.size(), 1u) << "code " << c.code;
      EXPECT_EQ(calls[0].code, c.code);
      // Compared while the tooltip is still open, because the recorded host is a plain pointer and
      // the windows are destroyed at the end of the case.
      EXPECT_EQ(calls[0].host, FindPath("BGMain/ShowEquip(Clone)")) << "the action gets the tooltip's host";
      EXPECT_EQ(calls[0].item, item);
    }
    for (GameObject* w : FindPath("BGMain")->children()) GameObject::Destroy(w);
    engine::testing::RunFrames(1);
  }
}

TEST_F(ItemTilesTest, WithoutAnInstalledActionTheButtonDoesNothing) {
  const ItemPtr item = Piece({.slot = 2, .level = 1, .code = 600});
  Tile(item, SlotCode::kWarehouse)->OnClick();
  Settle();
  ASSERT_TRUE(Click("BGMain/ShowEquip(Clone)/ShowAttrPanel(Clone)/BG/Rows/EquipLevel(Clone)/outBtn"));
  // The tooltip stays open: the button does not close it by itself, so closing is up to the
  // installed action.
  EXPECT_EQ(Windows(), (std::vector<std::string>{"ShowEquip(Clone)"}));
}

TEST_F(ItemTilesTest, TheStackableSheetOffersAButtonOnlyInTheBagScreenAndTheWarehouse) {
  for (const int code : {SlotCode::kHeroBag, SlotCode::kWarehouse, SlotCode::kBagScreen, 4}) {
    Tile(Tokens(2), code)->OnClick();
    Settle();
    GameObject* sheet = FindPath("BGMain/ShowEquip(Clone)/ShowItemPanel(Clone)");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(ReadText("BGMain/ShowEquip(Clone)/ShowItemPanel(Clone)/BG/titleTxt"), "江湖令");
    // Code 4 gives equipment an inBtn in the table above, yet a stackable item gets no button line
    // there at all.
    EXPECT_EQ(sheet->FindChild("BG/EquipLevel(Clone)") != nullptr, code == 2 || code == 3) << "code " << code;
    for (GameObject* w : FindPath("BGMain")->children()) GameObject::Destroy(w);
    engine::testing::RunFrames(1);
  }
}

TEST_F(ItemTilesTest, TheAttributeBarFillsByTheShareOfItsMaximum) {
  struct Case {
    float curr;
    float max;
    float width;
  };
  // A full bar is 350 wide: 50 of 200 gives 0.25 * 350 = 87.5, and 300 of 200 is held at 350. A
  // maximum of 0 and a negative value both give an empty bar.
  for (const Case c : {Case{50, 200, 87.5f}, Case{300, 200, 350}, Case{10, 0, 0}, Case{-5, 10, 0}}) {
    GameObject* bar = GameObject::Instantiate(MakeEquipAttrItemTemplate(), FindPath("MainCanvas"));
    auto* item = bar->GetComponent<EquipAttrItem>();
    // The values are set before the first frame runs, as that frame is what turns them into a
    // width and a text.
    item->currVal = c.curr;
    item->maxVal = c.max;
    item->attr = "物理攻击";
    engine::testing::RunFrames(1);
    EXPECT_FLOAT_EQ(item->fullImg->go().sizeDelta.x, c.width) << c.curr << "/" << c.max;
    // The text shows the value as given, not the limited share, so 300 of 200 is still written as
    // 300.
    EXPECT_EQ(item->currTxt->text, "物理攻击:" + state::GeneralNumber(c.curr));
  }
}

}  // namespace
}  // namespace heroes
