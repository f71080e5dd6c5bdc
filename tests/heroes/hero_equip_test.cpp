// Equipping on the hero screen: wearing a bag item from its tooltip, taking a worn item off, the
// ordered refusals, and one-key equipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hero_screen_fixture.h"

namespace heroes {
namespace {

using engine::testing::Click;
using engine::testing::FindPath;
using state::ItemPtr;
using state::PubData;

const std::string kSheet = "BGMain/ShowEquip(Clone)/ShowAttrPanel(Clone)/BG/Rows/EquipLevel(Clone)/";
// When the slot is taken, the bag item's own sheet sits under parent2 of the comparison window, so
// its equip button has another path than in the single tooltip.
const std::string kCompare = "BGMain/ShowEquip2(Clone)/parent2/ShowAttrPanel(Clone)/BG/Rows/EquipLevel(Clone)/";

class HeroEquipTest : public HeroScreenTest {
 protected:
  // A warrior of `level` (with `rebirths`) wearing `worn`, the bag holding `bag` and filled up to
  // `bagSize` entries with chests.
  void OpenWith(int level, std::vector<ItemPtr> worn, std::vector<ItemPtr> bag, int rebirths = 0, int bagSize = 0) {
    OpenHeroTab([&](state::PlayerEntity& p) {
      auto hero = Hero(1, level);
      hero->mrPowerLevel = rebirths;
      for (const ItemPtr& w : worn) {
        switch (w->equipItem->itemEquipType) {
          case 1: hero->roleEquiping.headItem = w; break;
          case 2: hero->roleEquiping.chestItem = w; break;
          // FAIL returns from the enclosing function, which works here because the lambda returns
          // void. A test that needs another worn slot has to add a case.
          default: FAIL() << "slot not used by these tests";
        }
      }
      p.roles.push_back(hero);
      for (const ItemPtr& b : bag) PutInBag(p, b);
      // Counting starts after the given items, so bagSize is the total: one item and a size of 18
      // add 17 chests. Codes from 9000 upwards keep their bag keys apart from those of the tested
      // items.
      for (int i = static_cast<int>(bag.size()); i < bagSize; ++i)
        PutInBag(p, Piece({.slot = 8, .level = 1, .code = 9000 + i}));
    });
  }

  // Taps the bag tile of the item with that code and waits for its tooltip.
  ::testing::AssertionResult TapBagItem(std::int64_t code) {
    // BagTile returns null past the last tile, which ends the loop. Filler tiles without a Slot or
    // an item are stepped over.
    for (int i = 0; engine::GameObject* tile = BagTile(i); ++i) {
      auto* slot = tile->GetComponent<Slot>();
      if (!slot || !slot->itemSlot || slot->itemSlot->itemCode != code) continue;
      auto tapped = Click(tile);
      engine::testing::RunFrames(3);
      return tapped;
    }
    return ::testing::AssertionFailure() << "no bag tile of item " << code;
  }
  static ::testing::AssertionResult TapWorn(int slot) {
    auto tapped = Click(WornTile(slot));
    engine::testing::RunFrames(3);
    return tapped;
  }
  // An empty slot reads as 0, so the items of these tests need codes other than 0.
  static std::int64_t WornCode(int slot) {
    const ItemPtr worn = PubData::GetRoleEquipingItemByType(slot, RosterHero(0).roleEquiping);
    return worn ? worn->itemCode : 0;
  }
  static bool InBag(std::int64_t code) { return BagItem(code) != nullptr; }
};

TEST_F(HeroEquipTest, AWearableBagItemGoesOnFromItsTooltip) {
  OpenWith(20, {}, {Piece({.slot = 2, .level = 20, .score = 40, .code = 11})});
  // Taken after the screen is open, so that saves made while opening do not count towards the
  // check.
  const auto saves = Saves();
  ASSERT_TRUE(TapBagItem(11));
  ASSERT_TRUE(Click(kSheet + "actiBtn"));
  EXPECT_EQ(WornCode(2), 11);
  EXPECT_FALSE(InBag(11));
  // Piece gives 10 hp and nothing else is worn, so the layer must hold exactly 10.
  EXPECT_FLOAT_EQ(RosterHero(0).mrEquipAttr.hp, 10) << "the equipment layer is recalculated";
  EXPECT_GT(Saves(), saves);
  // The closed tooltip is gone from the window list only after another frame.
  engine::testing::RunFrames(1);
  EXPECT_TRUE(Windows().empty()) << "the tooltip closes";
  ASSERT_TRUE(WornTile(2));
  EXPECT_EQ(WornTile(2)->GetComponent<Slot>()->point, SlotCode::kHeroWorn);
}

struct Refusal {
  const char* what;
  ItemPtr item;
  int rebirths;
  int bagSize;
  const char* toast;
  // The colour level expected of the toast, as ToastLevel reads it back.
  int level;
};

TEST_F(HeroEquipTest, EquippingIsRefusedInItsOrder) {
  // A chest with setPowLev "1" asks for two rebirths. The chest slot is empty in these cases, so
  // neither refusal can come from a swap.
  const auto setPiece = [](std::int64_t code, int level) {
    ItemPtr item = Piece({.slot = 2, .level = level, .code = code});
    item->equipItem->setPowLev = "1";
    return item;
  };
  // The first piece breaks both rules, being level 30 for a level 20 hero without rebirths, and
  // the level toast shows which check comes first. The second passes on level and fails with one
  // rebirth of two. The third passes both and fails because the worn head has no room in a bag of
  // 18.
  const Refusal cases[] = {
      {"level too low, before the rebirth rule", setPiece(21, 30), 0, 0, "角色等级不足,无法穿戴该装备", 0},
      {"a rebirth set piece with one rebirth", setPiece(22, 10), 1, 0, "角色需要2次重生后才能穿戴", -1},
      {"the slot is taken and the bag is full", Piece({.slot = 1, .level = 10, .code = 23}), 0, 18,
       "无法卸载装备 , 背包空间已满", 0},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    // Bag, worn items and toast of the previous row would otherwise carry over into this one.
    NextCase();
    OpenWith(20, {Piece({.slot = 1, .level = 10, .code = 5})}, {c.item}, c.rebirths, c.bagSize);
    const std::vector<std::string> keys = BagKeys();
    const auto saves = Saves();
    ASSERT_TRUE(TapBagItem(c.item->itemCode));
    // The hero wears a head in each case, so a head from the bag opens the comparison while a
    // chest opens the single tooltip.
    const std::string line = c.item->equipItem->itemEquipType == 1 ? kCompare : kSheet;
    ASSERT_TRUE(Click(line + "actiBtn"));
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(ToastLevel(), c.level);
    // A refusal must come before any change: the same bag keys, the same worn items and no new
    // save.
    EXPECT_EQ(BagKeys(), keys);
    EXPECT_EQ(WornCode(1), 5);
    EXPECT_EQ(WornCode(2), 0);
    EXPECT_EQ(Saves(), saves);
  }
}

TEST_F(HeroEquipTest, EquippingIntoATakenSlotSwapsWithWhatIsWornNow) {
  const ItemPtr old = Piece({.slot = 1, .level = 10, .score = 20, .code = 31});
  OpenWith(20, {old}, {Piece({.slot = 1, .level = 10, .score = 60, .code = 32})});
  ASSERT_TRUE(TapBagItem(32));
  ASSERT_EQ(Windows(), (std::vector<std::string>{"ShowEquip2(Clone)"}));
  // While the comparison is open the hero comes to wear another head (a battle's drop, an older
  // window): the comparison still names the first one.
  const ItemPtr now = Piece({.slot = 1, .level = 10, .score = 30, .code = 33});
  // Changed directly on the hero, behind the open window. From here 31 is merely the piece the
  // window remembers, and 33 is the one a swap has to return.
  RosterHero(0).roleEquiping.headItem = now;
  ASSERT_TRUE(Click(kCompare + "actiBtn"));
  EXPECT_EQ(WornCode(1), 32);
  EXPECT_TRUE(InBag(33)) << "the head worn now went back to the bag";
  // Putting 31 back would create an item the hero no longer owned and lose 33.
  EXPECT_FALSE(InBag(31)) << "the compared head is not worn and must not be copied into the bag";
  engine::testing::RunFrames(1);
  EXPECT_TRUE(Windows().empty()) << "the whole comparison closes";
}

TEST_F(HeroEquipTest, AWornItemNeverCarriesASaleMark) {
  // A mark left on a bag item (an earlier sale screen) does not go along onto the hero, so no
  // later sale can take the item while it is worn, or when it comes back to the bag.
  ItemPtr marked = Piece({.slot = 2, .level = 10, .code = 12});
  marked->itemSeled = 1;
  OpenWith(20, {}, {marked});
  ASSERT_TRUE(TapBagItem(12));
  ASSERT_TRUE(Click(kSheet + "actiBtn"));
  EXPECT_EQ(RosterHero(0).roleEquiping.chestItem->itemSeled, 0);
  // The item makes the whole round trip, bag to hero to bag, so a mark surviving either step would
  // show up below.
  ASSERT_TRUE(TapWorn(2));
  ASSERT_TRUE(Click(kSheet + "unActiBtn"));
  EXPECT_EQ(BagItem(12)->itemSeled, 0);
  // The sum runs over marked items, so 0 confirms that the returned piece is not up for sale.
  EXPECT_EQ(PubData::CalcCurrSelEquipedSale(), 0);
}

TEST_F(HeroEquipTest, AWornItemComesOffIntoTheBag) {
  OpenWith(20, {Piece({.slot = 2, .level = 10, .code = 41})}, {});
  const auto saves = Saves();
  ASSERT_TRUE(TapWorn(2));
  ASSERT_TRUE(Click(kSheet + "unActiBtn"));
  EXPECT_EQ(WornCode(2), 0);
  EXPECT_TRUE(InBag(41));
  // The 10 hp of the chest must leave the layer together with the item.
  EXPECT_FLOAT_EQ(RosterHero(0).mrEquipAttr.hp, 0);
  EXPECT_GT(Saves(), saves);
  EXPECT_EQ(BagTile(0)->GetComponent<Slot>()->itemSlot->itemCode, 41) << "the bag view is redrawn";
}

TEST_F(HeroEquipTest, TakingOffIsRefusedWithAFullBag) {
  // 18 entries make the bag full, so the worn chest has nowhere to go.
  OpenWith(20, {Piece({.slot = 2, .level = 10, .code = 42})}, {}, 0, 18);
  ASSERT_TRUE(TapWorn(2));
  ASSERT_TRUE(Click(kSheet + "unActiBtn"));
  EXPECT_EQ(Toast(), "无法卸载装备 , 背包空间已满");
  EXPECT_EQ(WornCode(2), 42);
  EXPECT_EQ(BagKeys().size(), 18u);
}

TEST_F(HeroEquipTest, AnItemTheHeroDoesNotWearIsNeverCopiedIntoTheBag) {
  OpenWith(20, {Piece({.slot = 2, .level = 10, .code = 43})}, {});
  ASSERT_TRUE(TapWorn(2));
  // The tooltip's item is no longer on the hero when its button is pressed.
  RosterHero(0).roleEquiping.chestItem = nullptr;
  // Taking off has to look at what the hero wears now. Trusting the tooltip's item would put 43
  // into the bag although the hero no longer has it.
  ASSERT_TRUE(Click(kSheet + "unActiBtn"));
  EXPECT_FALSE(InBag(43));
  EXPECT_TRUE(BagKeys().empty());
}

// ---- One-key equip ----

struct OneKeyCase {
  const char* what;
  std::vector<ItemPtr> worn;
  std::vector<ItemPtr> bag;
  std::int64_t head;   // the head worn afterwards (0: none)
  std::int64_t chest;  // the chest worn afterwards
  std::vector<std::int64_t> bagAfter;
};

TEST_F(HeroEquipTest, OneKeyEquipWearsTheBestOfEachSlotFromTheLastBagEntryBackwards) {
  const auto head = [](std::int64_t code, std::int64_t score, int level = 10) {
    return Piece({.slot = 1, .level = level, .score = score, .code = code});
  };
  // These heads need two rebirths, and OpenWith leaves the hero at none.
  const auto rebirthHead = [&](std::int64_t code, std::int64_t score) {
    ItemPtr item = head(code, score);
    item->equipItem->setPowLev = "1";
    return item;
  };
  // The hero is level 50, so the level 99 pieces are out of reach. They are passed over and the
  // next best is worn: of scores 30, 90 and 70 the 70 goes on. A rebirth set piece behaves
  // differently: as the best of its slot it is chosen and refused, and the plain head of 50 is not
  // worn in its place, so the slot stays empty.
  const OneKeyCase cases[] = {
      {"the better of two for an empty slot", {}, {head(1, 50), head(2, 80)}, 2, 0, {1}},
      {"a tie goes to the later entry", {}, {head(1, 60), head(2, 60)}, 2, 0, {1}},
      {"a piece above the hero's level is passed over",
       {},
       {head(1, 30), head(2, 90, 99), head(3, 70)},
       3,
       0,
       {1, 2}},
      {"a better worn piece stays", {head(9, 100)}, {head(1, 80)}, 9, 0, {1}},
      {"a worse worn piece goes back to the bag", {head(9, 40)}, {head(1, 80)}, 1, 0, {9}},
      {"a rebirth set piece stays in the bag without two rebirths", {}, {rebirthHead(1, 80), head(2, 50)}, 0, 0, {1, 2}},
      // The unwearable best piece leaves no pick; both others keep their tile arrows, and the pass
      // from the back wears the later of two equal pieces.
      {"the pass starts from the last entry", {}, {head(1, 100, 99), head(2, 60), head(3, 60)}, 3, 0, {1, 2}},
      {"every slot at once",
       {},
       {head(1, 10), Piece({.slot = 2, .level = 5, .score = 20, .code = 2})},
       1,
       2,
       {}},
  };
  for (const OneKeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    OpenWith(50, c.worn, c.bag);
    ASSERT_TRUE(Click("RolesPanel/toolPanel/oneKeyBtn"));
    EXPECT_EQ(WornCode(1), c.head);
    EXPECT_EQ(WornCode(2), c.chest);
    std::vector<std::int64_t> left;
    for (const auto& [key, item] : PubData::EBag->bagContent) left.push_back(item->itemCode);
    // Sorted because the table lists which items remain, not their order in the bag.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, c.bagAfter);
    float hp = 0;
    // Each piece carries 10 hp, so the layer must be 10 per filled slot, 20 in the last case.
    for (int slot : {1, 2}) hp += WornCode(slot) ? 10 : 0;
    EXPECT_FLOAT_EQ(RosterHero(0).mrEquipAttr.hp, hp) << "the equipment layer matches what is worn";
  }
}

TEST_F(HeroEquipTest, OneKeyEquipIsRefusedWithAFullBag) {
  // The head slot is empty, so equipping would even free a bag entry. The refusal depends on the
  // full bag alone.
  OpenWith(50, {}, {Piece({.slot = 1, .level = 10, .score = 80, .code = 1})}, 0, 18);
  const auto saves = Saves();
  ASSERT_TRUE(Click("RolesPanel/toolPanel/oneKeyBtn"));
  EXPECT_EQ(Toast(), "背包已满,无法一键装备!");
  EXPECT_EQ(ToastLevel(), 0);
  EXPECT_EQ(WornCode(1), 0);
  EXPECT_EQ(Saves(), saves);
}

}  // namespace
}  // namespace heroes
