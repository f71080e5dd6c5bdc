// Record copies: Item.clone shares its equipment part, the other copies are independent.
#include <gtest/gtest.h>

#include <memory>

#include "state/records_combat.h"
#include "state/records_item.h"
#include "state/records_skill.h"

namespace state {
namespace {

TEST(RecordCopyTest, ItemCloneSharesEquipmentPartUntilReplaced) {
  auto entry = std::make_shared<Item>();
  entry->itemID = "E001";
  entry->equipItem = std::make_shared<EquipItem>();

  auto copy = entry->clone();
  copy->itemName = "copy";
  // Both records point to the same equipment object, so this write shows in the entry as well. The
  // item name above is a plain member and belongs to the copy alone.
  copy->equipItem->itemPower = 3;
  EXPECT_FALSE(entry->itemName.has_value());
  EXPECT_EQ(entry->equipItem->itemPower, 3) << "a shallow copy shares the equipment part";

  // Only the copy's pointer is changed here. The entry still holds the old part, with its power of
  // 3.
  copy->equipItem = copy->equipItem->clone();
  copy->equipItem->itemPower = 7;
  EXPECT_EQ(entry->equipItem->itemPower, 3) << "a replaced part is the copy's own";
  EXPECT_EQ(copy->equipItem->itemPower, 7);
}

TEST(RecordCopyTest, SkillAndEnemyClonesChangeWithoutTouchingTheEntry) {
  SkillEntity catalogue;
  catalogue.seNO = "SKILL001";
  catalogue.seLevel = 1;
  catalogue.seWHit = 1.5f;
  SkillEntity learnt = catalogue.clone();
  learnt.seLevel = 2;
  learnt.seWHit = 2.0f;
  learnt.seAttrTime = 4;
  EXPECT_EQ(catalogue.seLevel, 1);
  EXPECT_EQ(catalogue.seWHit, 1.5f);
  // The entry never had a time set, so it must still hold the default of 0.
  EXPECT_EQ(catalogue.seAttrTime, 0);

  EnemyData definition;
  definition.hp = 500;
  definition.skills.push_back(SkillData{});
  EnemyData scaled = definition.clone();
  scaled.hp *= 3;
  // Emptying the copy's list must leave the definition's one skill, so the list itself has to be
  // copied and not shared.
  scaled.skills.clear();
  EXPECT_EQ(definition.hp, 500.0f);
  EXPECT_EQ(definition.skills.size(), 1u);
}

}  // namespace
}  // namespace state
