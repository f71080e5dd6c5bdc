// The item catalogue on a small in-memory catalogue: indexes, code-built items, look-ups and copies,
// equipment creation with scripted draws (level-120 sets, enhanced tier, ids, refusals), item
// codes and the pets' special attributes.
#include "state/pub_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "state/data_manager.h"
#include "state/equip_utils.h"
#include "state/json_codec.h"
#include "state/pub_data.h"

#include "scripted_draws.h"

namespace state {
namespace {

struct EntrySpec {
  const char* id;
  std::int32_t level;
  std::int32_t slot;
  const char* setName;  // "" for a non-set piece
  const char* setId;
  std::int32_t setType;
  const char* powLev;
};

ItemPtr Entry(const EntrySpec& s) {
  auto item = std::make_shared<Item>();
  item->itemID = s.id;
  item->itemName = std::string("name of ") + s.id;
  item->itemType = 1;
  item->itemEquipLevel = s.level;
  item->itemLevel = 1;
  item->equipItem = std::make_shared<EquipItem>();
  EquipItem& e = *item->equipItem;
  e.itemEquipType = s.slot;
  e.setName = s.setName;
  e.setID = s.setId;
  e.setType = s.setType;
  e.isSet = *s.setName ? 1 : 0;
  e.setPowLev = s.powLev;
  e.itemEquipHP = 100;
  e.itemEquipAk = 20;
  e.itemPower = 3;  // catalogue enhancement fields are copied as they are
  return item;
}

std::vector<std::string> Ids(const std::vector<ItemPtr>& items) {
  std::vector<std::string> ids;
  for (const auto& i : items) ids.push_back(i->itemID.value_or("?"));
  return ids;
}

// A few entries per level and slot: levels 1 and 120, a three-piece set of which only two count,
// a level-120 set list ending in six enhanced-tier pieces, one ending in a basic piece, and a
// level-120 slot that holds nothing but enhanced-tier pieces.
class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PubData::ResetStatics();
    engine::Guid::Seed(11);
    engine::Log::SetSinks({[this](engine::LogLevel level, std::string_view line) {
      log.push_back(std::string(engine::LogLevelName(level)) + ": " + std::string(line));
    }});
    const EntrySpec basic[] = {
        {"E1_1a", 1, 1, "", "", 0, "0"},
        {"S1_1", 1, 1, "青锋", "SET1", 2, "0"},
        {"E1_1b", 1, 1, "", "", 0, "0"},
        {"E1_6", 1, 6, "", "", 0, "0"},
        {"S1_2", 1, 2, "青锋", "SET1", 2, "0"},
        {"S1_3", 1, 3, "青锋", "SET1", 2, "0"},
        {"E120_1", 120, 1, "", "", 0, "0"},
        {"S120_1a", 120, 1, "玄铁", "SET120", 8, "0"},
        {"S120_1b", 120, 1, "玄铁", "SET120", 8, "0"},
        {"S120_2", 120, 2, "玄铁", "SET120", 8, "0"},
    };
    const EntrySpec enhanced[] = {
        {"P120_1a", 120, 1, "玄铁·极", "SETP", 6, "1"}, {"P120_1b", 120, 1, "玄铁·极", "SETP", 6, "1"},
        {"P120_1c", 120, 1, "玄铁·极", "SETP", 6, "1"}, {"P120_1d", 120, 1, "玄铁·极", "SETP", 6, "1"},
        {"P120_1e", 120, 1, "玄铁·极", "SETP", 6, "1"}, {"P120_1f", 120, 1, "玄铁·极", "SETP", 6, "1"},
        {"P120_3", 120, 3, "", "", 0, "1"},  // no set name: in no index
        {"P120_4a", 120, 4, "极", "SETQ", 6, "1"},      {"P120_4b", 120, 4, "极", "SETQ", 6, "1"},
        {"P120_4c", 120, 4, "极", "SETQ", 6, "1"},      {"P120_4d", 120, 4, "极", "SETQ", 6, "1"},
        {"P120_4e", 120, 4, "极", "SETQ", 6, "1"},      {"P120_4f", 120, 4, "极", "SETQ", 6, "1"},
        // The same id as a basic entry: look-ups find the basic one first.
        {"E1_6", 1, 6, "", "", 0, "1"},
    };
    PubData::itemList = std::vector<ItemPtr>{};
    PubData::itemPowList = std::vector<ItemPtr>{};
    for (const auto& s : basic) PubData::itemList->push_back(Entry(s));
    for (const auto& s : enhanced) PubData::itemPowList->push_back(Entry(s));
    PubData::InitSetEquips();
  }
  void TearDown() override {
    PubData::ResetStatics();
    engine::Log::ResetToStderr();
  }

  static const std::vector<ItemPtr>& Listed(const LevelSlotItems& index, std::int32_t level, std::int32_t slot) {
    return index.at(level).at(slot);
  }
  bool Logged(const std::string& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> log;
};

TEST_F(CatalogueTest, IndexesByLevelSlotAndSet) {
  EXPECT_EQ(Ids(Listed(PubData::levelNotSetEquipList, 1, 1)), (std::vector<std::string>{"E1_1a", "E1_1b"}));
  EXPECT_EQ(Ids(Listed(PubData::levelNotSetEquipList, 1, 6)), (std::vector<std::string>{"E1_6"}));
  EXPECT_EQ(Ids(Listed(PubData::levelSetEquipList, 1, 3)), (std::vector<std::string>{"S1_3"}));
  // Basic set pieces first, then the enhanced tier's.
  EXPECT_EQ(Ids(Listed(PubData::levelSetEquipList, 120, 1)),
            (std::vector<std::string>{"S120_1a", "S120_1b", "P120_1a", "P120_1b", "P120_1c", "P120_1d",
                                      "P120_1e", "P120_1f"}));
  // The index and the catalogue share the entry objects.
  EXPECT_EQ(Listed(PubData::levelNotSetEquipList, 1, 1)[0], (*PubData::itemList)[0]);
  // An enhanced-tier piece without a set name is in no index.
  EXPECT_FALSE(PubData::levelNotSetEquipList.at(120).contains(3));
  EXPECT_FALSE(PubData::levelSetEquipList.at(120).contains(3));

  // A set keeps its first setType pieces; the level index keeps them all.
  EXPECT_EQ(Ids(PubData::setEquipList.at("SET1")), (std::vector<std::string>{"S1_1", "S1_2"}));
  EXPECT_EQ(Ids(PubData::setEquipList.at("SETP")).size(), 6u);
  EXPECT_EQ(PubData::setEquipList.size(), 4u);
  EXPECT_TRUE(Logged("套装数量:4"));
}

TEST_F(CatalogueTest, IsExtSetComparesWithTheSetSize) {
  const ItemPtr piece = (*PubData::itemList)[1];  // setType 2
  EXPECT_FALSE(PubData::IsExtSet({piece}, *piece));
  EXPECT_TRUE(PubData::IsExtSet({piece, piece}, *piece));
  EXPECT_TRUE(PubData::IsExtSet({piece, piece, piece}, *piece));
}

TEST_F(CatalogueTest, CodeBuiltTokenPetsAndWings) {
  PubData::InitItem();
  ASSERT_EQ(PubData::itemsList.size(), 1u);
  const Item& token = *PubData::itemsList[0];
  EXPECT_EQ(token.itemID, "L001");
  EXPECT_EQ(token.itemName, "江湖令");
  EXPECT_EQ(token.itemType, 0);
  EXPECT_EQ(token.itemLevel, 4);
  EXPECT_EQ(token.itemSale, 300000);
  EXPECT_EQ(token.itemImagePath, "Bonus_r_5");
  EXPECT_EQ(token.itemDesc, "最近江湖盛传的江湖令 , 据说每一块江湖令都拥有巨大的能量 , 能辅助拥有着变得更强");
  EXPECT_EQ(token.equipItem, nullptr);

  const char* pets[] = {"老鼠",     "神龟",     "鳄鱼",     "黑猩猩", "雪狼", "沙漠狼",  "帽子雪人",
                        "嘻哈雪人", "圣诞雪人", "骷髅水手", "海盗骷髅", "泰坦", "圣诞老人"};
  ASSERT_EQ(PubData::petsList.size(), 13u);
  for (int n = 1; n <= 13; ++n) {
    SCOPED_TRACE(n);
    const Item& pet = *PubData::petsList[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(pet.itemID, "PT" + std::to_string(n));
    EXPECT_EQ(pet.itemImagePath, pet.itemID);
    EXPECT_EQ(pet.itemName, pets[n - 1]);
    EXPECT_EQ(pet.itemType, 1);
    EXPECT_EQ(pet.itemLevel, 1);
    EXPECT_EQ(pet.itemPType, 1);
    EXPECT_EQ(pet.itemPLev, 1);
    EXPECT_EQ(pet.itemSale, 50000);
    EXPECT_EQ(pet.itemEquipLevel, 1);
    EXPECT_EQ(pet.itemDesc, "");
    EXPECT_EQ(pet.itemNextExp, DataManager::GetInstance().AFM001(1));
    ASSERT_NE(pet.equipItem, nullptr);
    EXPECT_EQ(pet.equipItem->itemEquipType, 9);
  }

  const char* wings[] = {"普通的蓝色翅膀", "成型的蓝色翅膀", "完美的蓝色翅膀", "普通的黄色翅膀",
                         "成型的黄色翅膀", "完美的黄色翅膀", "普通的红色翅膀", "成型的红色翅膀",
                         "完美的红色翅膀", "传奇的蓝色翅膀", "传奇的黄色翅膀", "传奇的红色翅膀"};
  ASSERT_EQ(PubData::cbsList.size(), 12u);
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    const Item& wing = *PubData::cbsList[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(wing.itemID, "CB" + std::to_string(n));
    EXPECT_EQ(wing.itemName, wings[n - 1]);
    EXPECT_EQ(wing.itemPType, 1);
    EXPECT_EQ(wing.itemPLev, 0);  // wings have no pet level
    EXPECT_EQ(wing.itemSale, 100000);
    EXPECT_EQ(wing.itemDesc, "拥有各种神秘力量的翅膀!");
    EXPECT_EQ(wing.equipItem->itemEquipType, 0);
    EXPECT_FLOAT_EQ(wing.equipItem->itemEquipHP, n == 1 ? 0.1f : 0.0f);
  }
}

TEST_F(CatalogueTest, LookUpsAreShallowCopiesBasicTierFirst) {
  const ItemPtr copy = PubData::GetItemByID("E1_6");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, (*PubData::itemList)[3]);
  EXPECT_EQ(copy->equipItem, (*PubData::itemList)[3]->equipItem);  // the basic entry, not the enhanced one
  EXPECT_EQ(PubData::GetBaseItemByID("P120_3")->equipItem, (*PubData::itemPowList)[6]->equipItem);
  EXPECT_EQ(PubData::GetItemByID("PT1"), nullptr);  // pets live in their own list
  EXPECT_EQ(PubData::GetItemByID("NOPE", true), nullptr);
  EXPECT_EQ(PubData::GetItemByID("NOPE", 2), nullptr);
}

TEST_F(CatalogueTest, OwnedCopiesHaveTheirOwnCodeAndPart) {
  ScriptedDraws draws;
  const ItemPtr a = PubData::GetItemByID("E1_1a", false);
  const ItemPtr b = PubData::GetItemByID("E1_1a", false);
  const ItemPtr entry = (*PubData::itemList)[0];
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->itemCount, 1);
  EXPECT_NE(a->itemCode, 0);
  EXPECT_NE(a->itemCode, b->itemCode);
  EXPECT_NE(a->equipItem, b->equipItem);
  EXPECT_NE(a->equipItem, entry->equipItem);
  a->equipItem->itemPower = 9;
  EXPECT_EQ(b->equipItem->itemPower, 3);
  EXPECT_EQ(entry->equipItem->itemPower, 3);
  EXPECT_FLOAT_EQ(entry->equipItem->itemEquipHP, 100);
  // Quality 1, no quality draw: one basic position and its value, one bonus factor on health.
  EXPECT_EQ(draws.intRanges, (Ranges{{0, 5}, {3, 7}, {0, 5}, {3, 7}}));
  EXPECT_FLOAT_EQ(a->equipItem->itemEquipHP, 105);  // 100 + 5% bonus
  EXPECT_GT(a->equipItem->itemEquipPCount, 0);
}

TEST_F(CatalogueTest, RollFlagDrawsTheQuality) {
  // Quality 990 -> 4, then three basic codes, two premium, one special and one mythic.
  ScriptedDraws draws({990, 3, 0, 1, 2, 2, 0, 1, 0, 0});
  const ItemPtr item = PubData::GetItemByID("E1_1b", true);
  EXPECT_EQ(item->itemLevel, 4);
  EXPECT_EQ(draws.intRanges.front(), (std::pair<std::int32_t, std::int32_t>{1, 1001}));

  // The in-place form on a copy of the caller's.
  const ItemPtr mine = PubData::GetItemByID("E1_1b");
  mine->itemLevel = 2;
  ScriptedDraws plain;
  EXPECT_EQ(PubData::GetItemByID(mine, false), mine);
  EXPECT_EQ(mine->itemLevel, 2);
  EXPECT_NE(mine->equipItem, (*PubData::itemList)[2]->equipItem);
  EXPECT_EQ(plain.intRanges.front(), (std::pair<std::int32_t, std::int32_t>{1, 3}));  // quality 2's basic count
}

TEST_F(CatalogueTest, QualityAndCountForms) {
  // Quality 3: two basic codes, one premium, one special.
  ScriptedDraws draws({2, 0, 1, 1, 0, 0});
  const ItemPtr q3 = PubData::GetItemByID("E1_6", 3);
  EXPECT_EQ(q3->itemLevel, 3);
  EXPECT_EQ(q3->itemCount, 1);
  EXPECT_NE(q3->itemCode, 0);
  const ItemPtr five = PubData::GetItemByID("E1_6", 2, 5);
  EXPECT_EQ(five->itemLevel, 2);
  EXPECT_EQ(five->itemCount, 5);
}

// The flag and level forms share a name; a second argument of any type but their own must not
// compile into one of them (an int level into the flag form, say, or a 64-bit count into the level).
template <class A>
concept LooksUpByIdWith = requires(const std::string& id, A a) { PubData::GetItemByID(id, a); };
template <class A>
concept RollsInPlaceWith = requires(const ItemPtr& item, A a) { PubData::GetItemByID(item, a); };
static_assert(LooksUpByIdWith<bool> && LooksUpByIdWith<std::int32_t> && RollsInPlaceWith<bool>);
static_assert(!LooksUpByIdWith<std::int64_t> && !LooksUpByIdWith<std::uint32_t> && !LooksUpByIdWith<char> &&
              !LooksUpByIdWith<double> && !LooksUpByIdWith<std::int16_t>);
static_assert(!RollsInPlaceWith<std::int32_t> && !RollsInPlaceWith<const char*>);

TEST_F(CatalogueTest, TdiPutsANewItemOfTheQualityIntoTheBagUnderItsKey) {
  PubData::EBag = std::make_shared<Bag>();
  ScriptedDraws draws({2, 0, 1, 1, 0, 0});
  PubData::TDI("E1_6", 3);
  ASSERT_EQ(PubData::EBag->bagContent.size(), 1u);
  const auto& [key, item] = *PubData::EBag->bagContent.begin();
  EXPECT_EQ(key, PubData::GetItemKey(*item));
  EXPECT_EQ(item->itemID, "E1_6");
  EXPECT_EQ(item->itemLevel, 3);

  PubData::TDI("NO_SUCH_ITEM", 3);
  PubData::EBag.reset();
  PubData::TDI("E1_6", 3);  // no bag loaded: logged, nothing happens
  EXPECT_EQ(log.back().rfind("warning: TDI: no equipment bag", 0), 0u) << log.back();
}

TEST_F(CatalogueTest, CreatesACopyOfTheDrawnCandidate) {
  ScriptedDraws draws({1});
  const ItemPtr item = PubData::CreateEquipItem(1, 2, 1, 0, "", 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->itemID, "E1_1b");
  EXPECT_EQ(item->itemEquipLevel, 1);
  EXPECT_EQ(item->itemLevel, 2);
  EXPECT_EQ(item->itemCount, 1);
  EXPECT_NE(item->itemCode, 0);
  EXPECT_NE(item->equipItem, (*PubData::itemList)[2]->equipItem);
  EXPECT_EQ(draws.intRanges.front(), (std::pair<std::int32_t, std::int32_t>{0, 2}));
  EXPECT_EQ(draws.intRanges[1], (std::pair<std::int32_t, std::int32_t>{1, 3}));  // then the creation roll
}

TEST_F(CatalogueTest, LevelOneHundredTwentySetDrawLeavesOutTheEnhancedPieces) {
  {
    // Eight candidates, the last six of the enhanced tier: only the first two are drawn from.
    ScriptedDraws draws({1});
    const ItemPtr item = PubData::CreateEquipItem(120, 1, 1, 1, "", 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemID, "S120_1b");
    EXPECT_EQ(draws.intRanges.front(), (std::pair<std::int32_t, std::int32_t>{0, 2}));
  }
  {
    // A level-120 list whose last entry is of the basic tier is drawn whole.
    ScriptedDraws draws;
    const ItemPtr item = PubData::CreateEquipItem(120, 1, 2, 1, "", 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemID, "S120_2");
    EXPECT_EQ(draws.intRanges.front(), (std::pair<std::int32_t, std::int32_t>{0, 1}));
  }
}

TEST_F(CatalogueTest, EnhancedTierPieceOfAnySlotTakesTheAskedLevelAndQuality) {
  ScriptedDraws draws({0, 6});
  const ItemPtr item = PubData::CreateEquipItem(1, 2, 1, 0, "", 1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->itemID, "P120_3");  // slot 3, although slot 1 was asked for
  EXPECT_EQ(item->equipItem->itemEquipType, 3);
  EXPECT_EQ(item->itemEquipLevel, 1);
  EXPECT_EQ(item->itemLevel, 2);
  // The candidate position is drawn first, then the enhanced-tier position.
  EXPECT_EQ(draws.intRanges[0], (std::pair<std::int32_t, std::int32_t>{0, 2}));
  EXPECT_EQ(draws.intRanges[1], (std::pair<std::int32_t, std::int32_t>{0, 14}));
}

TEST_F(CatalogueTest, AnIdGivesThatEntryAtItsOwnLevelRolledTwice) {
  ScriptedDraws draws;
  const ItemPtr item = PubData::CreateEquipItem(120, 1, 2, 1, "E1_1a", 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->itemID, "E1_1a");
  EXPECT_EQ(item->itemEquipLevel, 1);  // the entry's level, not 120
  EXPECT_EQ(item->itemLevel, 1);
  EXPECT_EQ(item->itemCount, 1);
  // The candidate position, then two creation rolls of quality 1 (basic position and value), each
  // with its 5% bonus on health: 100 -> 105 -> 110, and attack (position 0) 20 -> 23 -> 26.
  EXPECT_EQ(draws.intRanges, (Ranges{{0, 1}, {0, 5}, {3, 7}, {0, 5}, {3, 7}}));
  EXPECT_FLOAT_EQ(item->equipItem->itemEquipHP, 110);
  EXPECT_FLOAT_EQ(item->equipItem->itemEquipAk, 26);
  EXPECT_FLOAT_EQ((*PubData::itemList)[0]->equipItem->itemEquipAk, 20);
}

TEST_F(CatalogueTest, RefusesWhatTheCatalogueCannotGive) {
  struct Case {
    const char* name;
    std::int32_t level, point, set;
    const char* eid;
    std::int32_t epower;
  };
  const Case cases[] = {
      {"level not in the catalogue", 50, 1, 0, "", 0},
      {"slot not at that level", 1, 8, 0, "", 0},
      {"no set pieces at the level", 50, 1, 1, "", 0},
      {"set slot missing", 1, 7, 1, "", 0},
      {"only enhanced pieces at 120", 120, 4, 1, "", 0},
      {"unknown id", 1, 1, 0, "NOPE", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    ScriptedDraws draws;
    EXPECT_EQ(PubData::CreateEquipItem(c.level, 2, c.point, c.set, c.eid, c.epower), nullptr);
    EXPECT_TRUE(Logged("error: CreateEquipItem")) << (log.empty() ? "" : log.back());
  }

  // The enhanced tier empty.
  PubData::itemPowList->clear();
  log.clear();
  EXPECT_EQ(PubData::CreateEquipItem(1, 2, 1, 0, "", 1), nullptr);
  EXPECT_TRUE(Logged("enhanced tier is empty"));
}

TEST_F(CatalogueTest, EquipmentPartForAnIdAndQuality) {
  ScriptedDraws codes({3, 0, 1, 2, 2, 0, 1, 0, 0});
  const auto part = PubData::CreateEquipItem("E1_1a", 4);
  ASSERT_NE(part, nullptr);
  const ItemPtr entry = (*PubData::itemList)[0];
  EXPECT_NE(part, entry->equipItem);
  EXPECT_EQ(part->itemPower, 3);  // enhancement fields as the catalogue has them
  EXPECT_FLOAT_EQ(part->itemEquipHP, 110);  // quality 4's lowest bonus, 10%
  EXPECT_FLOAT_EQ(entry->equipItem->itemEquipHP, 100);
  EXPECT_EQ(entry->itemLevel, 1);
  EXPECT_EQ(codes.intRanges.front(), (std::pair<std::int32_t, std::int32_t>{3, 5}));  // quality 4's basic count
  EXPECT_EQ(PubData::CreateEquipItem("NOPE", 4), nullptr);
}

TEST(CreateEquipCode, FirstEightBytesOfTheGuidLittleEndian) {
  engine::Guid::Seed(2024);
  const std::string guid = engine::Guid::NewGuid();
  engine::Guid::Seed(2024);
  const std::int64_t code = PubData::CreateEquipCode();

  // The byte form: the first group's four bytes reversed, then the second's two, the third's two.
  auto byteAt = [&](std::size_t hexPos) { return std::stoul(guid.substr(hexPos, 2), nullptr, 16); };
  const std::size_t order[] = {6, 4, 2, 0, 11, 9, 16, 14};
  std::uint64_t expected = 0;
  for (int k = 7; k >= 0; --k) expected = (expected << 8) | byteAt(order[k]);
  EXPECT_EQ(static_cast<std::uint64_t>(code), expected);
  EXPECT_NE(PubData::CreateEquipCode(), code);
}

TEST(PetAttributes, ByPetAndQuality) {
  using Set = std::vector<std::pair<float EquipItem::*, float>>;
  struct Case {
    const char* pet;
    std::int32_t quality;
    Set values;
    std::int32_t ms = 0;
  };
  const Case cases[] = {
      {"PT1", 1, {{&EquipItem::itemEquipBob, 1}}},
      {"PT1", 3, {{&EquipItem::itemEquipBob, 1}, {&EquipItem::itemEquipHit, 5}, {&EquipItem::itemEquipDiffDamage, 1}}},
      // Quality 4 of PT1 to PT11 sets nothing at all.
      {"PT1", 4, {}},
      {"PT11", 4, {}},
      {"PT2", 2, {{&EquipItem::itemEquipHP, -0.2f}, {&EquipItem::itemEquipBk, -0.2f}}},
      {"PT4", 2, {{&EquipItem::itemEquipHit, 5}}, 1},
      {"PT5", 3,
       {{&EquipItem::itemEquipNoBK, 1}, {&EquipItem::itemEquipWMissResHp, 1}, {&EquipItem::itemEquipabsorbHpN, 0.1f}}},
      {"PT10", 2, {{&EquipItem::itemEquipMHit, 5}, {&EquipItem::itemEquipDoubleAttack, 1}}},
      {"PT12", 4,
       {{&EquipItem::itemEquipAk, -0.2f},
        {&EquipItem::itemEquipHit, 5},
        {&EquipItem::itemEquipNoBK, 1},
        {&EquipItem::itemEquipAbsorbHp, 1}}},
      {"PT13", 4,
       {{&EquipItem::itemEquipMAk, -0.2f},
        {&EquipItem::itemEquipMHit, 5},
        {&EquipItem::itemEquipNoMBK, 1},
        {&EquipItem::itemEquipAbsorbMHp, 1}}},
      // A quality outside the table, and a pet outside it.
      {"PT3", 5, {}},
      {"PT3", 0, {}},
      {"PT14", 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pet) + " q" + std::to_string(c.quality));
    Item pet;
    pet.itemID = c.pet;
    pet.itemLevel = c.quality;
    pet.itemPLev = 7;
    EquipItem got;
    got.itemEquipType = 9;
    ARM001::ATF001(got, pet);

    EquipItem want;
    want.itemEquipType = 9;
    for (const auto& [field, v] : c.values) want.*field = v;
    want.itemEquipMS = c.ms;
    PubData::EquipPowerValCalc(want);
    EXPECT_EQ(ToJson(got), ToJson(want));
    EXPECT_EQ(pet.itemNextExp, DataManager::GetInstance().AFM001(7));
  }
}

TEST(PetAttributes, ValuesAreSetNotAdded) {
  Item pet;
  pet.itemID = "PT1";
  pet.itemLevel = 1;
  pet.itemPLev = 1;
  EquipItem ei;
  ei.itemEquipBob = 7;
  ei.itemEquipMBob = 2;
  ARM001::ATF001(ei, pet);
  EXPECT_FLOAT_EQ(ei.itemEquipBob, 1);
  EXPECT_FLOAT_EQ(ei.itemEquipMBob, 2);
  EXPECT_EQ(ei.itemEquipPCount, 3 + 6);
}

}  // namespace
}  // namespace state
