// Currency caps, the equipment bag, the warehouse pages and slots, sale sums and the automatic sale.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "state/pub_data.h"
#include "state/records_player.h"
#include "state/windows/message.h"
#include "state/windows/window_host.h"

#include "window_test_fixture.h"

namespace state {
namespace {

using engine::GameObject;

// Calls PubData's static currency, bag and warehouse functions directly and checks the balances,
// items, toasts and title redraws they leave behind. The fixture resets the engine and the statics
// around each test, then points PubData::EBag and PubData::IBag at a new player's record, so the
// functions under test and the helpers work on the same objects. The tests fill that state with
// items from the two builders, make a call and compare keys, counts and balances. Toasts are read
// from the canvas by TakeToast, which also destroys them, so that a later check does not read an
// old message.
ItemPtr Equipment(const std::string& id, std::int64_t code, int quality, std::int64_t sale, int isSet = 0) {
  auto item = std::make_shared<Item>();
  item->itemID = id;
  item->itemType = 1;
  item->itemCode = code;
  item->itemCount = 1;
  // The quality goes into itemLevel, which AutoSale matches against its switches: 1 with autog, 2
  // with autob, 3 with autoy. Quality 4 has no switch.
  item->itemLevel = quality;
  item->itemSale = sale;
  item->equipItem = std::make_shared<EquipItem>();
  item->equipItem->isSet = isSet;
  return item;
}

// A stackable has no code and no equipItem, so its bag key is the bare itemID and further stacks
// of that id add to the same entry.
ItemPtr Stack(const std::string& id, std::int64_t count) {
  auto item = std::make_shared<Item>();
  item->itemID = id;
  item->itemType = 0;
  item->itemCount = count;
  item->itemLevel = 4;
  item->itemSale = 10;
  return item;
}

class BagTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // PubData and the engine keep their state in statics that outlive a test, so both are reset
    // before the window host is built.
    engine::Engine::Reset();
    PubData::ResetStatics();
    // The sink captures this fixture, so TearDown has to put the stderr sink back before the
    // fixture is destroyed.
    engine::Log::SetSinks({[this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); }});
    BuildWindowHost(CreateMainCanvas());
    // The new player's record, installed as the file service does.
    PubData::playerEntity = NewPlayerEntity("001", "1");
    // EBag shares the Bag object of the player's record; at() throws if the new record has no
    // "ebag" entry.
    PubData::EBag = PubData::playerEntity->bas.at("ebag");
    PubData::IBag = PubData::playerEntity->ibags;
    PubData::initGlodGemHook = [this] { ++titleRedraws_; };
  }
  void TearDown() override {
    // The hook captures the fixture as well, and a later currency change would call into a dead
    // object if it stayed set.
    PubData::initGlodGemHook = nullptr;
    engine::Engine::Reset();
    PubData::ResetStatics();
    engine::Log::ResetToStderr();
  }

  // The text of the toast on screen, which is then taken away; nothing when none is shown.
  static std::optional<std::string> TakeToast() {
    GameObject* layer = GameObject::Find("BGMain");
    for (GameObject* child : layer->children()) {
      // Destroy only marks an object, so a toast taken earlier can still be among the children;
      // without this test it would be reported again.
      if (child->name != "Message(Clone)" || child->destroyPending()) continue;
      GameObject::Destroy(child);
      // The component is still readable here because the destruction is deferred. Returning at
      // once also ends the walk over the children after the first match.
      return child->GetComponent<Message>()->context;
    }
    return std::nullopt;
  }

  static PlayerEntity& Player() { return *PubData::playerEntity; }
  static OrderedMap<std::string, ItemPtr>& Content() { return PubData::EBag->bagContent; }
  // Stores the caller's own pointer, unlike Item2Bag, which copies. Tests can therefore set or
  // read itemSeled on the item they hold and see the bag's entry. An equal key replaces the entry
  // instead of adding to its count.
  static void Put(const ItemPtr& item) { Content().insert_or_assign(PubData::GetItemKey(*item), item); }
  // Keys come in the map's own order, which is insertion order: "TF006_7" stored before "L001" is
  // listed first. The expected lists depend on it.
  static std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, item] : Content()) keys.push_back(key);
    return keys;
  }

  std::vector<std::string> log_;
  int titleRedraws_ = 0;
};

// An addition is all or nothing: with 500 of room, 501 is refused whole and the balance stays.
// Subtractions have no lower bound, so 100 minus 300 gives -200.
TEST_F(BagTest, AdditionsStopAtTheCapAndSubtractionsDoNotCheck) {
  enum Op { GoldAdd, GemAdd, GoldSub, GemSub };
  struct Case {
    const char* name;
    Op op;
    std::int64_t balance;
    std::int64_t amount;
    std::int64_t after;
    const char* toast;  // "" for none
  };
  const std::int64_t gold = PubData::maxGlod;
  const std::int64_t gems = PubData::maxGem;
  // In the INT64_MAX row the sum of balance and amount does not fit in 64 bits, so the cap has to
  // hold without relying on that sum.
  const std::vector<Case> cases = {
      {"gold reaches the cap exactly", GoldAdd, gold - 500, 500, gold, ""},
      {"gold passes the cap by one", GoldAdd, gold - 500, 501, gold - 500, "金币存量已超上限"},
      {"gold at the cap takes nothing more", GoldAdd, gold, 1, gold, "金币存量已超上限"},
      {"gold takes nothing at the cap", GoldAdd, gold, 0, gold, ""},
      {"a huge amount cannot wrap round", GoldAdd, 1, INT64_MAX, 1, "金币存量已超上限"},
      {"gems reach the cap exactly", GemAdd, gems - 1, 1, gems, ""},
      {"gems pass the cap by one", GemAdd, gems - 1, 2, gems - 1, "钻石存量已超上限"},
      {"gold subtraction from the cap", GoldSub, gold, 300, gold - 300, ""},
      {"gold subtraction does not check the balance", GoldSub, 100, 300, -200, ""},
      {"gem subtraction does not check the balance", GemSub, 5, 6, -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool isGold = c.op == GoldAdd || c.op == GoldSub;
    std::int64_t& balance = isGold ? Player().glod : Player().gem;
    std::int64_t& other = isGold ? Player().gem : Player().glod;
    balance = c.balance;
    // An arbitrary marker in the other currency, which shows that a call touches only its own
    // balance.
    other = 77;
    titleRedraws_ = 0;
    switch (c.op) {
      case GoldAdd: PubData::GlodAdd(c.amount); break;
      case GemAdd: PubData::GemAdd(c.amount); break;
      case GoldSub: PubData::GlodSub(c.amount); break;
      case GemSub: PubData::GemSub(c.amount); break;
    }
    EXPECT_EQ(balance, c.after);
    EXPECT_EQ(other, 77);
    // The std::string makes this a comparison of text; two const char pointers would compare
    // addresses.
    const bool refused = std::string(c.toast) != "";
    EXPECT_EQ(TakeToast(), refused ? std::optional<std::string>(c.toast) : std::nullopt);
    // An accepted call redraws once even for an amount of 0, as in the row that adds nothing at
    // the cap.
    EXPECT_EQ(titleRedraws_, refused ? 0 : 1) << "the title bar shows every change and only changes";
  }
}

TEST_F(BagTest, BagKeysAndStoring) {
  auto slot = std::make_shared<Item>();
  // Type 2 marks an empty warehouse slot. It has no key, and Item2Bag reports success for it
  // without storing anything.
  slot->itemType = 2;
  EXPECT_EQ(PubData::GetItemKey(*Equipment("TF001", 42, 1, 5)), "TF001_42");
  EXPECT_EQ(PubData::GetItemKey(*Stack("L001", 3)), "L001");
  EXPECT_EQ(PubData::GetItemKey(*slot), "");

  EXPECT_TRUE(PubData::Item2Bag(*slot));
  EXPECT_TRUE(Content().empty()) << "an empty warehouse slot is ignored";

  auto sword = Equipment("TF006", 7, 2, 50);
  PubData::Item2Bag(*sword);
  PubData::Item2Bag(*Stack("L001", 3));
  PubData::Item2Bag(*Stack("L001", 2));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"TF006_7", "L001"}));
  EXPECT_EQ(Content().at("L001")->itemCount, 5);
  EXPECT_NE(Content().at("TF006_7"), sword) << "the bag holds a copy";
  // Because the equipment part is shared, a change made through sword->equipItem would also show
  // in the bag's copy.
  EXPECT_EQ(Content().at("TF006_7")->equipItem, sword->equipItem) << "a shallow one";
  EXPECT_EQ(PubData::CheckBagItem("L001"), 5);
  EXPECT_EQ(PubData::CheckBagItem("L002"), 0);

  EXPECT_TRUE(PubData::DeleteBagItem(*sword));
  EXPECT_FALSE(PubData::DeleteBagItem(*sword));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"L001"}));
}

TEST_F(BagTest, TheBagIsFullFromEighteenEntries) {
  for (const auto& [entries, full] : {std::pair{0, false}, std::pair{17, false}, std::pair{18, true},
                                     std::pair{19, true}}) {
    SCOPED_TRACE(std::to_string(entries) + " entries");
    Content().clear();
    // The code i + 1 keeps the keys distinct. With one code for all, each Put would overwrite the
    // last and the bag would stay at one entry.
    for (int i = 0; i < entries; ++i) Put(Equipment("TF001", i + 1, 1, 5));
    EXPECT_EQ(PubData::CheckBagIsFull(), full);
  }
}

// UseItem either takes the whole count or changes nothing. From a stack of 5, taking 2 leaves 3,
// taking 5 removes the entry, and 6, 0 and -1 are refused.
TEST_F(BagTest, UsingItemsTakesFromTheStackOrNothing) {
  struct Case {
    const char* key;
    int count;
    bool used;
    std::int64_t left;  // 0: the entry is gone (or never was)
  };
  for (const Case c : {Case{"L001", 2, true, 3}, Case{"L001", 5, true, 0}, Case{"L001", 6, false, 5},
                       Case{"L001", 0, false, 5}, Case{"L001", -1, false, 5}, Case{"L002", 1, false, 0}}) {
    SCOPED_TRACE(std::string(c.key) + " x" + std::to_string(c.count));
    Content().clear();
    Put(Equipment("TF001", 1, 1, 5));
    Put(Stack("L001", 5));
    EXPECT_EQ(PubData::UseItem(c.key, c.count), c.used);
    EXPECT_EQ(PubData::CheckBagItem("L001"), c.key == std::string("L001") ? c.left : 5);
    // Checks for the key itself, since a used-up stack must leave the bag and not stay behind with
    // a count of 0.
    EXPECT_EQ(Content().contains("L001"), c.left != 0 || c.key != std::string("L001"));
  }
}

TEST_F(BagTest, WarehousePageStoresAndRemovesWithoutChangingItsLength) {
  // The warehouse calls work on the page that PubData::pageIndex selects, which is 0 after the
  // reset, so this reference watches the page they change.
  auto& page = (*PubData::IBag)[0];
  ASSERT_EQ(page.size(), 18u);
  EXPECT_FALSE(PubData::CheckCurrPageBagIsFull());

  auto sword = Equipment("TF006", 7, 2, 50);
  EXPECT_TRUE(PubData::Item2IBag(*Stack("L001", 2)));
  EXPECT_TRUE(PubData::Item2IBag(*sword));
  EXPECT_TRUE(PubData::Item2IBag(*Stack("L001", 3)));
  EXPECT_EQ(page.size(), 18u);
  EXPECT_EQ(page[0]->itemID, "L001");
  EXPECT_EQ(page[0]->itemCount, 5) << "the same stackable uses no second slot";
  EXPECT_EQ(page[1]->itemID, "TF006");
  EXPECT_NE(page[1], sword) << "the page holds a copy";
  EXPECT_EQ(page[2]->itemType, 2);
  // The pair is the number of unlocked slots over all pages, then the number of occupied ones.
  EXPECT_EQ(PubData::GetIBagCount(), std::make_pair(18, 2));

  // Not on the page: nothing changes.
  EXPECT_FALSE(PubData::DeleteIBagItem(*Equipment("TF006", 8, 2, 50)));
  EXPECT_EQ(page[1]->itemID, "TF006");
  EXPECT_TRUE(PubData::DeleteIBagItem(*sword));
  // Removal takes the entry out and appends an empty slot, so a page never loses unlocked space.
  EXPECT_EQ(page.size(), 18u);
  EXPECT_EQ(page[1]->itemType, 2) << "later entries moved up";
  EXPECT_EQ(page.back()->itemType, 2) << "and a new empty slot closes the page";

  // A page without empty slots is full; a page that does not exist is full and refuses.
  for (auto& slot : page) slot = Equipment("TF001", 99, 1, 5);
  EXPECT_TRUE(PubData::CheckCurrPageBagIsFull());
  // Page 1 exists but is empty, while 10 and -1 lie outside the ten pages.
  for (const int index : {1, 10, -1}) {
    SCOPED_TRACE("page " + std::to_string(index));
    PubData::pageIndex = index;
    EXPECT_TRUE(PubData::CheckCurrPageBagIsFull()) << "page 1 has no slots yet";
    if (index == 1) continue;
    EXPECT_FALSE(PubData::Item2IBag(*sword));
    EXPECT_FALSE(PubData::DeleteIBagItem(*sword));
  }
}

// Each unlock adds 6 slots. The first page needs (30 - 18) / 6 = 2 unlocks and the other nine need
// 30 / 6 = 5 each, so 2 + 45 = 47 fill all 300 slots.
TEST_F(BagTest, FortySevenUnlocksFillTheWarehouseThenItRefuses) {
  const auto slots = [] {
    std::vector<std::size_t> sizes;
    for (const auto& page : *PubData::IBag) sizes.push_back(page.size());
    return sizes;
  };
  ASSERT_TRUE(PubData::OnAddIBagSlot());
  EXPECT_EQ(TakeToast(), "成功增加存储空间");
  EXPECT_EQ(slots(), (std::vector<std::size_t>{24, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(PubData::OnAddIBagSlot());
  EXPECT_EQ(slots()[0], 30u);
  ASSERT_TRUE(PubData::OnAddIBagSlot());
  EXPECT_EQ(slots()[1], 6u) << "the next page opens once the first holds 30";

  for (int unlock = 4; unlock <= 47; ++unlock) {
    ASSERT_TRUE(PubData::OnAddIBagSlot()) << "unlock " << unlock;
    TakeToast();
  }
  EXPECT_EQ(slots(), std::vector<std::size_t>(10, 30));
  EXPECT_EQ(PubData::GetIBagCount(), std::make_pair(300, 0));
  for (const auto& slot : (*PubData::IBag)[9]) EXPECT_EQ(slot->itemType, 2);

  EXPECT_FALSE(PubData::OnAddIBagSlot());
  EXPECT_EQ(TakeToast(), "仓库已全部解锁!");
  EXPECT_EQ(PubData::GetIBagCount().first, 300);
}

TEST_F(BagTest, SaleSumsAndClearingCoverTheMarkedEntriesOnly) {
  auto a = Equipment("TF001", 1, 1, 120);
  auto b = Equipment("TF002", 2, 3, 4500);
  auto c = Equipment("TF003", 3, 2, 80);
  for (const auto& item : {a, b, c}) Put(item);
  EXPECT_EQ(PubData::CalcCurrSelEquipedSale(), 0);
  // Marking after Put works because the bag holds these same objects. The sum is then 120 + 80 =
  // 200, without the unmarked 4500.
  a->itemSeled = 1;
  c->itemSeled = 1;
  EXPECT_EQ(PubData::CalcCurrSelEquipedSale(), 200);
  PubData::ClearCurrSelEquipedSale();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"TF002_2"}));
  EXPECT_EQ(PubData::CalcCurrSelEquipedSale(), 0);
}

// An item is sold only if it is equipment, is not part of a set and has a quality whose switch is
// on.
TEST_F(BagTest, AutoSaleSellsTheSwitchedQualitiesOfNonSetEquipment) {
  struct Case {
    const char* name;
    bool g, b, y;
    std::vector<std::string> left;
    std::int64_t gold;
  };
  const std::vector<Case> cases = {
      {"all switches off", false, false, false,
       {"G_1", "B_2", "Y_3", "R_4", "S_5", "L001"}, 0},
      {"blue only", false, true, false, {"G_1", "Y_3", "R_4", "S_5", "L001"}, 20},
      {"green and orange", true, false, true, {"B_2", "R_4", "S_5", "L001"}, 10 + 30},
      {"every switch", true, true, true, {"R_4", "S_5", "L001"}, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Content().clear();
    Put(Equipment("G", 1, 1, 10));
    Put(Equipment("B", 2, 2, 20));
    Put(Equipment("Y", 3, 3, 30));
    Put(Equipment("R", 4, 4, 40));
    // Quality 2 like "B", so only the set flag keeps it in the bag when autob is on.
    Put(Equipment("S", 5, 2, 50, /*isSet=*/1));
    Put(Stack("L001", 2));
    // Starting from zero makes the final balance equal to the proceeds of the sale.
    Player().glod = 0;
    Player().autog = c.g;
    Player().autob = c.b;
    Player().autoy = c.y;
    PubData::AutoSale();
    EXPECT_EQ(Keys(), c.left);
    EXPECT_EQ(Player().glod, c.gold);
    for (const auto& [key, item] : Content()) EXPECT_EQ(item->itemSeled, 0) << key;
  }

  // The auto-sale only ever sells while `autos` is on.
  Player().autos = false;
  Player().autob = true;
  Content().clear();
  Put(Equipment("B", 2, 2, 20));
  PubData::AutoSale();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"B_2"}));
}

TEST_F(BagTest, AutoSaleLeavesAHandMarkedItemInTheBagAndPaysForWhatItSold) {
  Player().autob = true;
  auto blue = Equipment("B", 2, 2, 20);
  auto marked = Equipment("R", 4, 4, 900);
  // itemSeled is also what the manual sale sums and clears, so AutoSale must not treat an existing
  // mark as its own. Otherwise it would remove this item too and pay 920 instead of 20.
  marked->itemSeled = 1;  // marked in an open sell mode
  Put(blue);
  Put(marked);

  PubData::AutoSale();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"R_4"}));
  EXPECT_EQ(Player().glod, 20) << "the gold of exactly the sold item";
  EXPECT_EQ(marked->itemSeled, 1) << "the hand mark stays for the sell mode";
  EXPECT_EQ(PubData::CalcCurrSelEquipedSale(), 900);
}

TEST_F(BagTest, AutoSaleOverTheCapSellsNothing) {
  Player().autog = true;
  auto green = Equipment("G", 1, 1, 10);
  auto other = Equipment("G", 2, 1, 15);
  Put(green);
  Put(other);
  // The two items bring 10 + 15 = 25, one more than the room left. The sale is refused as a whole,
  // although either item alone would fit.
  Player().glod = PubData::maxGlod - 24;

  PubData::AutoSale();
  EXPECT_EQ(TakeToast(), "金币存量已超上限");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"G_1", "G_2"}));
  EXPECT_EQ(Player().glod, PubData::maxGlod - 24);
  // A leftover mark would count in the next CalcCurrSelEquipedSale and be removed by the next
  // clearing.
  EXPECT_EQ(green->itemSeled, 0) << "a refused sale leaves no marks behind";
  EXPECT_EQ(other->itemSeled, 0);

  // One gold more room and the same sale goes through, up to the cap exactly.
  Player().glod = PubData::maxGlod - 25;
  PubData::AutoSale();
  EXPECT_EQ(TakeToast(), std::nullopt);
  EXPECT_TRUE(Content().empty());
  EXPECT_EQ(Player().glod, PubData::maxGlod);
}

}  // namespace
}  // namespace state
