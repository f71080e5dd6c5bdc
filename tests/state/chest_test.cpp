// The chest rules on a small catalogue: making and pricing chests, the random chest of each shop
// place, the chest table (stocking, taken places, removal and refresh, band 0 kept as band 1), the
// item inside a chest, opening, the advert chest and the lottery prizes.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/testing/testing.h"
#include "save_folder_fixture.h"
#include "state/data_manager.h"
#include "state/file_utils.h"
#include "state/pub_chest.h"
#include "state/pub_data.h"
#include "state/records_player.h"
#include "state/windows/window_host.h"
#include "window_test_fixture.h"

namespace state {
namespace {

// Exercises the static chest functions of PubData against a small catalogue of pieces and heroes
// built by hand. Fixture setup fills the shared PubData lists and creates a player, then each test
// makes chests, puts them in the band, type and position table, and opens or removes them. Results
// are read back from the table, the bag, the player record and the windows under BGMain. That
// state is static, so save counts are compared as differences and the item lists must be filled
// before the set lists are built.
ItemPtr Piece(const std::string& id, int level, int slot, const char* setName, const char* powLev = "0") {
  auto item = std::make_shared<Item>();
  item->itemID = id;
  item->itemName = id;
  item->itemType = 1;
  item->itemEquipLevel = level;
  item->itemLevel = 1;
  item->equipItem = std::make_shared<EquipItem>();
  EquipItem& e = *item->equipItem;
  e.itemEquipType = slot;
  e.setName = setName;
  e.setID = *setName ? "SET" + std::to_string(level) : "";
  e.setType = *setName ? 8 : 0;
  e.isSet = *setName ? 1 : 0;
  e.setPowLev = powLev;
  e.itemEquipHP = 100;
  return item;
}

// The experience limit is taken from the curve for the same level, so a prize test can place a
// hero one point below a level-up that really belongs to that level.
RolePtr Hero(int level) {
  auto hero = std::make_shared<MeRoleEntity>();
  hero->mrNO = "Player001";
  hero->mrLevel = level;
  hero->mrDiyCount = RoleDiyAttr{};
  hero->mrNextExp = DataManager::GetInstance().AFM001(level);
  return hero;
}

// A saved new player with the window layer up and a catalogue of: levels 1 and 20, two non-set
// pieces for slot 3 and one for every other slot; level 20 slot 3 one set piece; level 120 slot 3
// a set list of two basic pieces followed by the six enhanced-tier ones.
class ChestTest : public SaveFolderTest {
 protected:
  // The order matters: the player must exist before Player() is dereferenced, and InitSetEquips
  // comes last because the set lists are built from the two item lists. The level-up hook is
  // cleared so that experience prizes raise heroes without calling a leftover callback.
  void SetUp() override {
    SaveFolderTest::SetUp();
    BuildWindowHost(CreateMainCanvas());
    PubData::area = "001";
    ASSERT_TRUE(FileUtils::GetInstance().CreatePlayer().done());
    DataManager::GetInstance().showUpLevelWin = nullptr;
    // A fixed seed repeats the same draws on each run, which keeps the tests that compare whole
    // sets of drawn values from failing by chance.
    engine::Random::InitState(5);
    PubData::itemList = std::vector<ItemPtr>{Piece("A1", 1, 3, ""),          Piece("B1", 1, 3, ""),
                                             Piece("A20", 20, 3, ""),        Piece("B20", 20, 3, ""),
                                             Piece("S20", 20, 3, "青锋"),    Piece("S120a", 120, 3, "玄铁"),
                                             Piece("S120b", 120, 3, "玄铁"), Piece("A120", 120, 3, "")};
    // One plain piece for each remaining slot at both levels, 14 in total, so a non-set chest of
    // level 1 or 20 finds a piece whatever slot it draws.
    for (int slot : {1, 2, 4, 5, 6, 7, 8})
      for (int level : {1, 20})
        PubData::itemList->push_back(Piece("N" + std::to_string(level) + "_" + std::to_string(slot), level, slot, ""));
    // Piece derives the set ID from the level alone, so these six share SET120 with S120a and
    // S120b and differ from them in set name and power level "1".
    PubData::itemPowList = std::vector<ItemPtr>{};
    for (char c : std::string("abcdef"))
      PubData::itemPowList->push_back(Piece(std::string("P120") + c, 120, 3, "玄铁·极", "1"));
    PubData::InitSetEquips();
  }
  void TearDown() override {
    DataManager::GetInstance().showUpLevelWin = nullptr;
    SaveFolderTest::TearDown();
  }

  // A running total, so callers take it before and after a step and compare the difference.
  static std::int64_t Saves() { return FileUtils::GetInstance().writeCount(); }
  static PlayerEntity& Player() { return *PubData::playerEntity; }
  // Replaces the whole team and then refreshes the data PubData derives from it; without that call
  // the prizes would still see the previous team. An empty list leaves a player without heroes.
  static void Team(const std::vector<int>& levels) {
    Player().roles.clear();
    for (int level : levels) Player().roles.push_back(Hero(level));
    PubData::InitCurrPlayerData();
  }
  // Items come in the bag's own iteration order, on which the full-bag test depends when it takes
  // the last one as its prize.
  static std::vector<ItemPtr> BagItems() {
    std::vector<ItemPtr> items;
    for (const auto& [key, item] : PubData::EBag->bagContent) items.push_back(item);
    return items;
  }
  // Matches the whole name, so instantiated windows must be asked for with their "(Clone)" suffix.
  static int WindowsNamed(const std::string& name) {
    int n = 0;
    for (const std::string& w : engine::testing::WindowsUnder("BGMain")) n += w == name ? 1 : 0;
    return n;
  }
};

// The expected prices follow grade x band x 300 for type 2 and x 80 for type 3: 3 x 20 x 300 =
// 18000 and 5 x 120 x 80 = 48000. Type 1 costs nothing. The waiting time depends on the free flag
// and doubles by position, 3600, 7200, 14400, with 0 for any other position. Grade n shows picture
// n - 1, and an unknown grade falls back to picture 00 while its price still uses the number 7.
TEST_F(ChestTest, ChestsArePricedAndTimedByKindGradeAndLevel) {
  struct Case {
    const char* what;
    int grade, level, free, point, type, set;
    int chestype, price, freetime, cset, clevel;
    const char* img;
  } cases[] = {
      {"gold grade 3 of band 20", 3, 20, 0, 2, 2, 1, 2, 18000, 0, 1, 20, "shop_img_chest_close_m_02"},
      {"gem grade 5 of band 120", 5, 120, 0, 3, 3, 0, 3, 48000, 0, 0, 120, "shop_img_chest_close_m_04"},
      {"free at position 1", 1, 30, 1, 1, 1, 1, 1, 0, 3600, 1, 30, "shop_img_chest_close_m_00"},
      {"free at position 2", 4, 30, 1, 2, 1, 0, 1, 0, 7200, 0, 30, "shop_img_chest_close_m_03"},
      {"free at position 3", 2, 30, 1, 3, 1, 0, 1, 0, 14400, 0, 30, "shop_img_chest_close_m_01"},
      {"free at no position", 2, 30, 1, 4, 1, 0, 1, 0, 0, 0, 30, "shop_img_chest_close_m_01"},
      {"band 1 never holds a set", 2, 1, 0, 1, 3, 1, 3, 160, 0, 0, 1, "shop_img_chest_close_m_01"},
      {"band 0 is band 1", 2, 0, 0, 1, 2, 1, 2, 600, 0, 0, 1, "shop_img_chest_close_m_01"},
      {"the lottery's chest: type 1 not free", 3, 40, 0, 1, 1, 1, 1, 0, 0, 1, 40, "shop_img_chest_close_m_02"},
      {"unknown grade", 7, 10, 0, 1, 2, 0, 2, 21000, 0, 0, 10, "shop_img_chest_close_m_00"},
  };
  for (const Case& c : cases) {
    const auto ce = PubData::CreateChest(c.grade, c.level, c.free, c.point, c.type, c.set);
    ASSERT_TRUE(ce) << c.what;
    EXPECT_EQ(ce->chestype, c.chestype) << c.what;
    EXPECT_EQ(ce->csaleCount, c.price) << c.what;
    EXPECT_EQ(ce->freetime, c.freetime) << c.what;
    EXPECT_EQ(ce->freeType, 0) << c.what;
    EXPECT_EQ(ce->cset, c.cset) << c.what;
    EXPECT_EQ(ce->clevel, c.clevel) << c.what;
    EXPECT_EQ(ce->ctype, c.grade) << c.what;
    EXPECT_EQ(ce->free, c.free) << c.what;
    EXPECT_EQ(ce->point, c.point) << c.what;
    EXPECT_EQ(ce->cimg, c.img) << c.what;
    // The slot is drawn at random inside CreateChest, so only its range can be checked here.
    EXPECT_GE(ce->cpoint, 1) << c.what;
    EXPECT_LE(ce->cpoint, 8) << c.what;
  }
}

// With 400 draws a grade of weight 20 in 100 is practically certain to turn up, so comparing whole
// sets proves both that each listed grade can appear and that no other grade did.
TEST_F(ChestTest, EachShopPlaceDrawsFromItsOwnGradeTable) {
  struct Case {
    int type, point;
    std::set<int> grades;
  } cases[] = {
      {1, 1, {1, 2}}, {1, 2, {2, 3, 4}}, {1, 3, {3, 4, 5}}, {2, 1, {1, 2, 3, 4, 5}}, {3, 3, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    std::set<int> grades, slots, sets;
    for (int i = 0; i < 400; ++i) {
      const auto ce = PubData::GetRandomEquip(c.type, c.point, 20);
      grades.insert(ce->ctype);
      slots.insert(ce->cpoint);
      sets.insert(ce->cset);
      EXPECT_EQ(ce->chestype, c.type);
      EXPECT_EQ(ce->free, c.type == 1 ? 1 : 0);
    }
    EXPECT_EQ(grades, c.grades) << "type " << c.type << " position " << c.point;
    EXPECT_EQ(slots, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "never the pet slot";
    EXPECT_EQ(sets, (std::set<int>{0, 1}));
  }
  // Band 1 overrides whatever set flag was drawn, the same rule CreateChest applies to an explicit
  // request.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(PubData::GetRandomEquip(2, 1, 1)->cset, 0) << "band 1 has no sets";
  EXPECT_TRUE(PubData::GetChestLevelByPoint(4).empty());
  // The weights add up to 100, so position 2 gives grade 2 in 30, grade 3 in 50 and grade 4 in 20
  // of 100 draws. A position without a table yields an empty list, as for 4 above.
  EXPECT_EQ(PubData::GetChestLevelByPoint(2), (Utils::WeightList{{2, 30}, {3, 50}, {4, 20}}));
}

TEST_F(ChestTest, TheTableKeepsTakenPlacesAndJoinsTheRecordWithItsFirstBand) {
  // The new player's table is not yet the record's.
  PubData::chests = std::make_shared<ChestTable>();
  const auto first = PubData::CreateChest(1, 10, 1, 1, 1, 0);
  const auto before = Saves();
  // The arguments are band, type, position and chest. Adding the first chest of a band also hands
  // the table to the player record, so the pointer comparison below checks that both hold the same
  // table and not a copy.
  PubData::AddChest2Dic(10, 1, 1, first);
  EXPECT_EQ(Saves() - before, 1) << "a new band saves at once";
  EXPECT_EQ(Player().chests, PubData::chests);
  EXPECT_EQ(PubData::GetChestByDic(10, 1, 1), first);

  const auto other = PubData::CreateChest(2, 10, 1, 1, 1, 0);
  // Adding does not replace: a caller who wants a new chest in a taken place has to remove the old
  // one first.
  PubData::AddChest2Dic(10, 1, 1, other);
  EXPECT_EQ(PubData::GetChestByDic(10, 1, 1), first) << "a taken place keeps its chest";
  const auto gold = PubData::CreateChest(2, 10, 0, 2, 2, 0);
  PubData::AddChest2Dic(10, 2, 2, gold);
  PubData::AddChest2Dic(10, 1, 2, other);
  EXPECT_EQ(PubData::GetChestByDic(10, 2, 2), gold);
  EXPECT_EQ(PubData::GetChestByDic(10, 1, 2), other);
  EXPECT_EQ(Saves() - before, 1) << "places of a known band wait for the next save";

  // The three lookups miss at a different depth each: unknown band, unknown type in a known band,
  // unknown position in a known type.
  EXPECT_EQ(PubData::GetChestByDic(20, 1, 1), nullptr);
  EXPECT_EQ(PubData::GetChestByDic(10, 3, 1), nullptr);
  EXPECT_EQ(PubData::GetChestByDic(10, 2, 3), nullptr);
  // A player without a hero (band 0) shops in band 1.
  const auto starter = PubData::CreateChest(1, 0, 1, 1, 1, 0);
  // Band 0 is translated to 1 both when storing and when looking up, so the two lookups find the
  // same chest and no key 0 appears in the table.
  PubData::AddChest2Dic(0, 1, 1, starter);
  EXPECT_EQ(PubData::GetChestByDic(1, 1, 1), starter);
  EXPECT_EQ(PubData::GetChestByDic(0, 1, 1), starter);
  EXPECT_FALSE(PubData::chests->contains(0));
}

TEST_F(ChestTest, RemovalTakesOnePlaceOrAWholePaymentTypeAndSaves) {
  for (int type = 1; type <= 3; ++type)
    for (int point = 1; point <= 3; ++point)
      PubData::AddChest2Dic(20, type, point, PubData::GetRandomEquip(type, point, 20));
  // Taken after the nine places are filled, because adding the first chest of a new band may
  // itself save.
  auto saves = Saves();
  PubData::RemoveChest(20, 3, 2);
  EXPECT_EQ(PubData::GetChestByDic(20, 3, 2), nullptr);
  EXPECT_NE(PubData::GetChestByDic(20, 3, 1), nullptr);
  EXPECT_EQ(Saves() - saves, 1);
  // A place already emptied, a band without chests and a type that does not exist; none of them
  // may cause a write.
  for (auto missing : {std::vector<int>{20, 3, 2}, {30, 1, 1}, {20, 5, 1}})
    PubData::RemoveChest(missing[0], missing[1], missing[2]);
  PubData::RemoveChest(40, 2);
  EXPECT_EQ(Saves() - saves, 1) << "removing nothing changes and saves nothing";

  // The shop's refresh: both paid types go at once, the free chests stay, new chests fill in.
  const auto freeChest = PubData::GetChestByDic(20, 1, 2);
  // The form without a position drops the type's remaining places in one save, even though
  // position 2 of type 3 is already gone. Two calls on top of the earlier single removal make the
  // 3 saves.
  PubData::RemoveChest(20, 2);
  PubData::RemoveChest(20, 3);
  EXPECT_EQ(Saves() - saves, 3);
  for (int point = 1; point <= 3; ++point) {
    EXPECT_EQ(PubData::GetChestByDic(20, 2, point), nullptr);
    EXPECT_EQ(PubData::GetChestByDic(20, 3, point), nullptr);
  }
  EXPECT_EQ(PubData::GetChestByDic(20, 1, 2), freeChest);
  // Refilling works only because the places were emptied first; a place still taken would have
  // kept its old chest.
  for (int type = 2; type <= 3; ++type)
    for (int point = 1; point <= 3; ++point)
      PubData::AddChest2Dic(20, type, point, PubData::GetRandomEquip(type, point, 20));
  EXPECT_NE(PubData::GetChestByDic(20, 2, 3), nullptr);
  EXPECT_EQ(Player().chests, PubData::chests);
}

// The chests are built by hand to pin slot 3, where the catalogue has both plain and set pieces.
// The set flag then picks the list, S20 against A20 and B20, while the grade decides the quality:
// grade 2 gives 1 or 2, grade 4 gives 3 alone.
TEST_F(ChestTest, TheItemComesFromTheChestsLevelSlotAndSetWithTheGradesQuality) {
  struct Case {
    int grade, level, set;
    std::set<std::string> ids;
    std::set<int> qualities;
  } cases[] = {
      {1, 1, 0, {"A1", "B1"}, {1}},
      {2, 20, 0, {"A20", "B20"}, {1, 2}},
      {3, 20, 1, {"S20"}, {2, 3}},
      {4, 20, 0, {"A20", "B20"}, {3}},
      // The six enhanced-tier pieces that end the level-120 set list never come out of a chest.
      {5, 120, 1, {"S120a", "S120b"}, {3, 4}},
  };
  for (const Case& c : cases) {
    ChestEntity ce;
    ce.ctype = c.grade;
    ce.clevel = c.level;
    ce.cpoint = 3;
    ce.cset = c.set;
    std::set<std::string> ids;
    std::set<int> qualities;
    for (int i = 0; i < 200; ++i) {
      const ItemPtr item = PubData::CreateChestItem(ce);
      ASSERT_TRUE(item) << c.grade;
      ids.insert(item->itemID.value_or(""));
      qualities.insert(item->itemLevel);
      EXPECT_EQ(item->itemCount, 1);
      EXPECT_NE(item->itemCode, 0);
      const ItemPtr entry = PubData::GetBaseItemByID(item->itemID.value_or(""));
      // Each drawn item needs an equipment part of its own, since changing a shared one would
      // alter the catalogue entry and later items made from it.
      EXPECT_NE(item->equipItem, entry->equipItem) << "the catalogue's part is never shared";
    }
    EXPECT_EQ(ids, c.ids) << "grade " << c.grade;
    EXPECT_EQ(qualities, c.qualities) << "grade " << c.grade;
  }
  // An unknown grade yields quality 0, which lies outside the 1 to 4 of real grades.
  ChestEntity odd;
  odd.ctype = 9;
  EXPECT_EQ(PubData::GetItemLevelByChestLev(odd), 0);
  ChestEntity none;
  none.ctype = 1;
  none.clevel = 30;
  none.cpoint = 3;
  EXPECT_EQ(PubData::CreateChestItem(none), nullptr) << "no piece of level 30 in this catalogue";
}

// OpenChest receives just the chest, so the place to empty comes from the chest's own band, type
// and position. The chest therefore has to be stored under the same 20, 3, 1 it was created with.
TEST_F(ChestTest, OpeningPutsTheItemInTheBagShowsItAndEmptiesThePlace) {
  auto ce = PubData::CreateChest(2, 20, 0, 1, 3, 0);
  ce->cpoint = 3;
  PubData::AddChest2Dic(20, 3, 1, ce);
  const auto saves = Saves();
  const ItemPtr item = PubData::OpenChest(*ce);
  ASSERT_TRUE(item);
  EXPECT_EQ(PubData::EBag->bagContent.at(PubData::GetItemKey(*item)), item);
  EXPECT_EQ(WindowsNamed("GetItem(Clone)"), 1);
  EXPECT_EQ(PubData::GetChestByDic(20, 3, 1), nullptr);
  EXPECT_GE(Saves() - saves, 1);

  // Without a piece for it the chest stays where it is.
  auto empty = PubData::CreateChest(2, 30, 0, 2, 3, 0);
  PubData::AddChest2Dic(30, 3, 2, empty);
  EXPECT_EQ(PubData::OpenChest(*empty), nullptr);
  EXPECT_EQ(PubData::GetChestByDic(30, 3, 2), empty);
}

TEST_F(ChestTest, TheAdvertChestGrantsAPieceOfItsLevel) {
  PubData::levelSetEquipList = {};  // only non-set pieces: a drawn set flag finds nothing
  int granted = 0;
  for (int i = 0; i < 40; ++i) {
    const auto before = PubData::EBag->bagContent.size();
    PubData::OpenGChest(i % 2 == 0 ? 20 : 0);
    // Counts by bag growth, because a draw that asks for a set piece grants nothing here; the test
    // can only demand that some of the 40 openings succeed.
    granted += static_cast<int>(PubData::EBag->bagContent.size() - before);
  }
  EXPECT_GT(granted, 0);
  for (const ItemPtr& item : BagItems()) {
    EXPECT_TRUE(item->itemEquipLevel == 20 || item->itemEquipLevel == 1) << "level 0 is asked as level 1";
    EXPECT_GE(item->itemLevel, 1);
    EXPECT_LE(item->itemLevel, 4);
  }
}

// A prize is a kind and an amount joined by an underscore. The expected factors fit 1 + level / 40
// in whole numbers: level 30 gives 1, 40 gives 2, 85 gives 3 and 120 gives 4, so 888 becomes 1776
// at level 40. An unknown kind, a missing amount or one that is not a number grants nothing and
// opens no window.
TEST_F(ChestTest, LotteryPrizesScaleWithTheLevelBand) {
  struct Case {
    const char* prize;
    int teamLevel;
    std::int64_t glod, gem;
    const char* window;
  } cases[] = {
      {"Gem_888", 40, 0, 1776, "GetCountItem(Clone)"},
      {"Gem_888", 30, 0, 888, "GetCountItem(Clone)"},
      {"Glod_1000", 85, 3000, 0, "GetCountItem(Clone)"},
      {"Glod_1000", 120, 4000, 0, "GetCountItem(Clone)"},
      {"Silk_5", 40, 0, 0, ""},
      {"Gem", 40, 0, 0, ""},
      {"Gem_x", 40, 0, 0, ""},
  };
  for (const Case& c : cases) {
    Team({c.teamLevel});
    Player().glod = 0;
    Player().gem = 0;
    // Windows of the previous case are destroyed and the engine stepped once, so that the count
    // below sees just the window of this prize.
    for (engine::GameObject* w : engine::GameObject::Find("BGMain")->children()) engine::GameObject::Destroy(w);
    engine::Engine::Get().Step();
    PubData::GetLuckItem(c.prize);
    EXPECT_EQ(Player().glod, c.glod) << c.prize << " at " << c.teamLevel;
    EXPECT_EQ(Player().gem, c.gem) << c.prize << " at " << c.teamLevel;
    EXPECT_EQ(WindowsNamed(c.window), *c.window ? 1 : 0) << c.prize;
  }
}

TEST_F(ChestTest, ExperiencePrizesShareAmongTheTeamAndRaiseOneLevelAtMost) {
  Team({10, 10, 10});
  const std::int64_t start = Player().roles[0]->mrExp;
  // 10000 split three ways gives 3333 each and the remainder is dropped. A level 10 hero needs
  // 10000, so nobody levels up and the gain stays visible in mrExp.
  PubData::GetLuckItem("Exp_10000");
  for (const RolePtr& hero : Player().roles) EXPECT_EQ(hero->mrExp - start, 3333);

  // One point short: the prize gives exactly one level, which starts from 0.
  Team({12});
  RolePtr hero = Player().roles[0];
  hero->mrExp = hero->mrNextExp - 1;
  // Far more than level 12 needs, yet the surplus is discarded and not carried into level 13.
  PubData::GetLuckItem("Exp_900000000");
  EXPECT_EQ(hero->mrLevel, 13);
  EXPECT_EQ(hero->mrExp, 0);

  Team({120});
  Player().roles[0]->mrExp = 0;
  // The amount exceeds the 57600000 the curve asks for at level 120, so the level stays because
  // 120 is the cap.
  PubData::GetLuckItem("Exp_900000000");
  EXPECT_EQ(Player().roles[0]->mrLevel, 120);

  // Nobody to share it with: nothing breaks, nothing is shared.
  Team({});
  const auto saves = Saves();
  PubData::GetLuckItem("Exp_100");
  // The prize still writes the record once, even with an empty team.
  EXPECT_EQ(Saves() - saves, 1);
}

TEST_F(ChestTest, ChestPrizesGoToTheBagEvenWhenItIsFull) {
  Team({20});
  // Distinct keys matter here, as equal ones would overwrite each other and the bag would not
  // reach its limit of 18.
  for (int i = 0; i < 18; ++i)
    PubData::EBag->bagContent.insert_or_assign("filler" + std::to_string(i), Piece("X", 1, 1, ""));
  ASSERT_TRUE(PubData::CheckBagIsFull());
  PubData::GetLuckItem("Chest_3");
  EXPECT_EQ(PubData::EBag->bagContent.size(), 19u);
  EXPECT_EQ(WindowsNamed("GetItem(Clone)"), 1);
  const ItemPtr won = BagItems().back();
  EXPECT_EQ(won->itemEquipLevel, 20);
  // Grades run from 1 to 5, so these two lie just outside either end.
  for (const char* prize : {"Chest_0", "Chest_6"}) PubData::GetLuckItem(prize);
  EXPECT_EQ(PubData::EBag->bagContent.size(), 19u) << "no chest of grade 0 or 6";
}

}  // namespace
}  // namespace state
