// Equipping: the nine slots, the refusals of the slot rules, what a hero wears of a set, and the
// equipment recalculation with set bonuses and percentage items.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "state/pub_data.h"

namespace state {
namespace {

using Slot = ItemPtr RoleEquiping::*;

// Ties a slot type to the RoleEquiping member that holds it. The member pointer lets a loop read
// or set any slot with hero->roleEquiping.*s.slot.
struct SlotName {
  int type;
  Slot slot;
};
constexpr SlotName kSlots[] = {
    {1, &RoleEquiping::headItem},     {2, &RoleEquiping::chestItem},  {3, &RoleEquiping::pantsItem},
    {4, &RoleEquiping::sloulderItem}, {5, &RoleEquiping::shieldItem}, {6, &RoleEquiping::swordItem},
    {7, &RoleEquiping::glovesItem},   {8, &RoleEquiping::bootsItem},  {9, &RoleEquiping::petItem},
};

class EquipTest : public ::testing::Test {
 protected:
  // EquipActi and EquipUnActi take no hero and act on PubData::currSelMREntity, so the hero is
  // selected here, after the statics have been reset.
  void SetUp() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
    engine::Log::SetSinks({[this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); }});
    hero = std::make_shared<MeRoleEntity>();
    hero->mrNO = "Player001";
    PubData::currSelMREntity = hero;
  }
  void TearDown() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
    engine::Log::ResetToStderr();
  }

  // Every piece gets a new itemCode, starting at 101. Two pieces for one slot share the itemID but
  // remain different owned items, which the unequipping test relies on. Without a set name the set
  // fields keep their defaults.
  ItemPtr Piece(int slot, const char* set = nullptr, const char* name = "piece") {
    auto item = std::make_shared<Item>();
    item->itemID = "EQ" + std::to_string(slot);
    item->itemName = name;
    item->itemType = 1;
    item->itemCode = ++nextCode_;
    item->itemCount = 1;
    item->equipItem = std::make_shared<EquipItem>();
    item->equipItem->itemEquipType = slot;
    if (set) {
      item->equipItem->isSet = 1;
      item->equipItem->setID = set;
    }
    return item;
  }
  // The catalogue list of a set, as the catalogue fills it: its first item carries the bonus.
  void Catalogue(const char* set, const char* bonus) {
    // Only the first item carries the bonus text, so a bonus can be found only through the head of
    // the list.
    auto first = Piece(1, set);
    first->equipItem->setAttr = bonus;
    PubData::setEquipList[set] = {first, Piece(2, set)};
  }

  RolePtr hero;
  std::vector<std::string> log_;

 private:
  std::int64_t nextCode_ = 100;
};

TEST_F(EquipTest, AnItemGoesIntoTheSlotOfItsSlotType) {
  for (const SlotName& s : kSlots) {
    auto item = Piece(s.type);
    PubData::EquipActi(item);
    EXPECT_EQ(hero->roleEquiping.*s.slot, item) << s.type;
    EXPECT_EQ(PubData::GetRoleEquipingItemByType(s.type, hero->roleEquiping), item) << s.type;
  }
  // The slot is still taken by the sword from the loop. EquipActi overwrites it without asking, so
  // checking for a worn item with IsActiEquip is left to the caller.
  auto sword = Piece(6);
  PubData::EquipActi(sword);
  EXPECT_EQ(hero->roleEquiping.swordItem, sword) << "the slot's reference is replaced";
}

TEST_F(EquipTest, SlotTypesOutsideOneToNineAreRefused) {
  for (int type : {0, 10, -1}) {
    auto item = Piece(type);
    PubData::EquipActi(item);
    EXPECT_FALSE(PubData::RoleIsEquip(hero->roleEquiping)) << type;
    EXPECT_EQ(PubData::GetRoleEquipingItemByType(type, hero->roleEquiping), nullptr) << type;
    // For an unknown type the answer is "taken" with no worn item, so a caller that tests just the
    // flag refuses it.
    const auto [taken, worn] = PubData::IsActiEquip(hero->roleEquiping, *item);
    EXPECT_TRUE(taken) << type;
    EXPECT_EQ(worn, nullptr) << type;
  }
  // Two more calls that must do nothing: an item without equipment part, and a valid item while no
  // hero is selected. The fixture keeps its own reference to the hero, so the slots can still be
  // checked.
  auto bare = Piece(1);
  bare->equipItem.reset();
  PubData::EquipActi(bare);
  PubData::currSelMREntity.reset();
  PubData::EquipActi(Piece(2));
  EXPECT_FALSE(PubData::RoleIsEquip(hero->roleEquiping));
}

TEST_F(EquipTest, ATakenSlotAnswersWithTheWornItem) {
  auto helmet = Piece(1);
  auto other = Piece(1);
  // The answer depends on the slot type, not on the item: the other helmet is not worn itself, but
  // gets the worn one back.
  EXPECT_EQ(PubData::IsActiEquip(hero->roleEquiping, *other), std::make_pair(false, ItemPtr()));
  PubData::EquipActi(helmet);
  EXPECT_EQ(PubData::IsActiEquip(hero->roleEquiping, *other), std::make_pair(true, helmet));
  EXPECT_TRUE(PubData::RoleIsEquip(hero->roleEquiping));
}

TEST_F(EquipTest, UnequippingClearsTheSlotsOfTheSameItemCode) {
  auto boots = Piece(8);
  auto pet = Piece(9);
  PubData::EquipActi(boots);
  PubData::EquipActi(pet);
  // Same slot and itemID as the worn boots but a different itemCode, so it must not match.
  auto stranger = Piece(8);
  PubData::EquipUnActi(stranger);
  EXPECT_EQ(hero->roleEquiping.bootsItem, boots) << "an item that is not worn changes nothing";

  // A copy with the same code is the same owned item.
  auto copy = boots->clone();
  // The boots are also put into the head slot to show that every slot with the code is cleared,
  // not just the one for the item's type.
  hero->roleEquiping.headItem = boots;
  PubData::EquipUnActi(copy);
  EXPECT_EQ(hero->roleEquiping.bootsItem, nullptr);
  EXPECT_EQ(hero->roleEquiping.headItem, nullptr);
  EXPECT_EQ(hero->roleEquiping.petItem, pet);
  PubData::EquipUnActi(pet);
  EXPECT_FALSE(PubData::RoleIsEquip(hero->roleEquiping));
}

TEST_F(EquipTest, WornPiecesOfASetAreCountedWithoutThePet) {
  hero->roleEquiping.swordItem = Piece(6, "A", "剑");
  hero->roleEquiping.headItem = Piece(1, "A", "盔");
  hero->roleEquiping.bootsItem = Piece(8, "A", "靴");
  hero->roleEquiping.chestItem = Piece(2, "B", "甲");
  hero->roleEquiping.glovesItem = Piece(7, nullptr, "手");
  hero->roleEquiping.petItem = Piece(9, "A", "宠");
  const auto [count, names] = PubData::GetEquipingCountBySetID(hero, "A");
  EXPECT_EQ(count, 3);
  // The names follow the function's own walk over the slots, boots before helmet before sword, and
  // not the order in which the pieces were put on. The gloves have no set and the chest piece
  // belongs to B.
  EXPECT_EQ(names, (std::vector<std::string>{"靴", "盔", "剑"}));
  EXPECT_EQ(PubData::GetEquipingCountBySetID(nullptr, "A"), std::make_pair(0, std::vector<std::string>{}));
  EXPECT_EQ(PubData::GetEquipingCountBySetID(hero, "C").first, 0);
}

TEST_F(EquipTest, SetBonusesFollowThePiecesWornOfEachSet) {
  // Entries are separated by "|", and the digit after the letter is the number of pieces needed.
  // Three pieces of A reach a2 and a3 but not a4; two of B reach b2 only.
  Catalogue("A", "a2_hp_0.1|a3_skill-s-skill037_0.25|a4_speed_9");
  Catalogue("B", "b2_bob_0.05|b3_hp_1");
  hero->mrLevelAttr.hp = 1000;
  auto& re = hero->roleEquiping;
  re.headItem = Piece(1, "A");
  re.chestItem = Piece(2, "A");
  re.swordItem = Piece(6, "B");
  re.bootsItem = Piece(8, "B");
  re.glovesItem = Piece(7, "A");
  PubData::RoleEquipChangeCalc(*hero);

  // Three of A: its first two entries; two of B: its first.
  EXPECT_EQ(hero->mrSetEquipAttr.hp, 100);
  EXPECT_EQ(hero->mrSetEquipAttr.bob, 50);
  EXPECT_EQ(hero->mrSetEquipAttr.speed, 0);
  ASSERT_EQ(hero->skillPro.size(), 1u);
  // The skill is written in lower case in the bonus text and must come out in upper case. The
  // value 0.25 is exact in a float, so it can be compared directly.
  EXPECT_EQ(hero->skillPro[0].skillNo, "SKILL037");
  EXPECT_EQ(hero->skillPro[0].skillAttrVal, 0.25f);
  EXPECT_EQ(hero->mrAttr.hp, 1100);
  EXPECT_EQ(hero->mrAttr.bob, 50);
  EXPECT_EQ(PubData::equipSetDic.at("A"), 3);
  EXPECT_EQ(PubData::equipSetDic.at("B"), 2);

  // Taking pieces off until no set has two: no set layer, no skill bonus.
  re.headItem.reset();
  re.chestItem.reset();
  re.swordItem.reset();
  // The boots of B and the gloves of A stay on, one piece each. The bonuses of the previous
  // calculation must be cleared even though no set applies any more.
  PubData::RoleEquipChangeCalc(*hero);
  EXPECT_EQ(hero->mrSetEquipAttr.hp, 0);
  EXPECT_EQ(hero->mrSetEquipAttr.bob, 0);
  EXPECT_TRUE(hero->skillPro.empty());
  EXPECT_EQ(hero->mrAttr.hp, 1000);
}

TEST_F(EquipTest, ThePetAndNonEquipmentCountForTheirSet) {
  Catalogue("A", "a2_hp_0.1|a3_hp_0.1");
  hero->mrLevelAttr.hp = 1000;
  auto& re = hero->roleEquiping;
  re.headItem = Piece(1, "A");
  re.petItem = Piece(9, "A");
  re.petItem->equipItem->itemEquipBob = 4;
  re.chestItem = Piece(2, "A");
  // Type 0 keeps the item's own values out of the sum, so its 100 must not show in mrEquipAttr,
  // but the piece is still the third of its set. Two entries of 0.1 on 1000 then give 200.
  re.chestItem->itemType = 0;  // adds nothing, still counts
  re.chestItem->equipItem->itemEquipBob = 100;
  PubData::RoleEquipChangeCalc(*hero);
  EXPECT_EQ(PubData::equipSetDic.at("A"), 3);
  EXPECT_EQ(hero->mrSetEquipAttr.hp, 200);
  EXPECT_EQ(hero->mrPetsAttr.bob, 4);
  EXPECT_EQ(hero->mrEquipAttr.bob, 0);
}

TEST_F(EquipTest, SetsWithoutCatalogueListGiveNoBonus) {
  // Two ways of having no bonus: EMPTY has a list without a first item to read, NONE has no entry
  // at all. Both sets have two pieces on, enough for a bonus to be looked up.
  PubData::setEquipList["EMPTY"] = {};
  Catalogue("A", "a2_hp_0.1");
  hero->mrLevelAttr.hp = 1000;
  auto& re = hero->roleEquiping;
  re.headItem = Piece(1, "NONE");
  re.chestItem = Piece(2, "NONE");
  re.pantsItem = Piece(3, "EMPTY");
  re.sloulderItem = Piece(4, "EMPTY");
  re.shieldItem = Piece(5, "A");
  re.swordItem = Piece(6, "A");
  PubData::RoleEquipChangeCalc(*hero);
  EXPECT_EQ(hero->mrSetEquipAttr.hp, 100) << "the next set still applies";
}

TEST_F(EquipTest, TheRecalculationRebuildsTheLayersFromWhatIsWorn) {
  auto& re = hero->roleEquiping;
  re.headItem = Piece(1);
  re.headItem->equipItem->itemEquipAk = 7;
  re.petItem = Piece(9);
  re.petItem->equipItem->itemEquipHit = 5;
  PubData::RoleEquipChangeCalc(*hero);
  // Run twice with the same equipment: the layers must be cleared before adding, or ak would reach
  // 14.
  PubData::RoleEquipChangeCalc(*hero);
  EXPECT_EQ(hero->mrEquipAttr.ak, 7) << "not added twice";
  EXPECT_EQ(hero->mrPetsAttr.hit, 5);
  EXPECT_EQ(hero->mrAttr.ak, 7);
  EXPECT_EQ(hero->mrAttr.hit, 5);
}

// The percentage reads the total from before the recalculation, so each recalculation with
// nothing else changed adds a little more: the game's rule, kept.
TEST_F(EquipTest, APercentageItemCompoundsOverRecalculations) {
  hero->mrLevelAttr.hp = 1000;
  // Sets the total to 1000 first, since that is the base the percentage is taken from.
  PubData::CalcRoleAttrs(*hero);
  hero->roleEquiping.headItem = Piece(1);
  // A negative value means a percentage, here 5 %. The first pass adds 5 % of 1000, which is 50;
  // the second adds 5 % of 1050, which is 52.5. The layer keeps the fraction while the total is
  // the whole number 1052.
  hero->roleEquiping.headItem->equipItem->itemEquipHP = -5;
  PubData::RoleEquipChangeCalc(*hero);
  EXPECT_EQ(hero->mrEquipAttr.hp, 50);
  EXPECT_EQ(hero->mrAttr.hp, 1050);
  PubData::RoleEquipChangeCalc(*hero);
  EXPECT_EQ(hero->mrEquipAttr.hp, 52.5f);
  EXPECT_EQ(hero->mrAttr.hp, 1052);
}

// Percentages adding up to more than 100 % make the total grow without bound. It used to end in
// a failed decimal conversion; now it stops at the decimal range, finite, and the log says so.
TEST_F(EquipTest, ARunawayPercentageTotalSaturatesInsteadOfFailing) {
  hero->mrLevelAttr.hp = 1000;
  hero->mrLevelAttr.ak = 1000;
  PubData::CalcRoleAttrs(*hero);
  for (const SlotName& s : kSlots) {
    // The eight other slots at 50 % each add 400 % of the previous total, so it runs 1000, 5000,
    // 21000 and so on. The pet has a layer of its own and is left out.
    if (s.type == 9) continue;
    auto piece = Piece(s.type);
    piece->equipItem->itemEquipHP = -50;
    piece->equipItem->itemEquipAk = -1e30f;
    hero->roleEquiping.*s.slot = piece;
  }
  // Growing about fourfold each time, 200 passes would go far beyond the range of a float, so the
  // limit has to hold pass after pass.
  for (int i = 0; i < 200; ++i) PubData::RoleEquipChangeCalc(*hero);
  EXPECT_TRUE(std::isfinite(hero->mrAttr.hp));
  EXPECT_TRUE(std::isfinite(hero->mrAttr.ak));
  // The largest decimal is 2^96 - 1, which as a float rounds to 2^96, about 7.9e28.
  EXPECT_EQ(hero->mrAttr.hp, 0x1p96f);
  EXPECT_EQ(hero->mrAttr.ak, 0x1p96f);
  ASSERT_FALSE(log_.empty());
  EXPECT_NE(log_.back().find("saturated"), std::string::npos);
}

}  // namespace
}  // namespace state
