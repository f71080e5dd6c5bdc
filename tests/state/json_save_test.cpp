// The save file's JSON form of the player record tree: round trips, constructor values coming
// back, exact numbers, map order, the new player, and reading into records in place.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "state/json_codec.h"
#include "state/records_player.h"

namespace state {
namespace {

// Builds players in memory, writes them with ToJson, reads the text into a newly constructed
// PlayerEntity and checks what came back. MakeEquipment and SavedPlayer supply the data, and
// SaveAndRead does the trip through the text. A value equal to its type's default is not written,
// so after reading, the member holds whatever the constructor gave it; many of the checks turn on
// that difference. The later tests cover reading into existing objects, the new player and a very
// large save.
ItemPtr MakeEquipment(const std::string& id, std::int64_t code, int slot) {
  auto item = std::make_shared<Item>();
  item->itemID = id;
  item->itemName = "青锋剑";
  item->itemType = 1;
  item->itemCode = code;
  item->itemImagePath = "eq_" + id;
  item->itemCount = 1;
  item->itemLevel = 3;
  item->itemSale = 1200;
  item->itemEquipLevel = 20;
  item->equipItem = std::make_shared<EquipItem>();
  item->equipItem->itemEquipType = slot;
  item->equipItem->itemEquipAk = 45.5f;
  item->equipItem->itemEquipBob = 12;
  item->equipItem->setName = "";
  item->equipItem->itemEquipPCount = 321;
  return item;
}

std::vector<std::string> BagKeys(const PlayerEntity& p) {
  std::vector<std::string> keys;
  // Collects the keys in the order in which the bag itself iterates, because that order is what a
  // caller wants to compare. at throws if the player has no "ebag".
  for (const auto& [key, item] : p.bas.at("ebag")->bagContent) keys.push_back(key);
  return keys;
}

// The first integer a double cannot hold.
constexpr std::int64_t kBeyondDouble = (std::int64_t{1} << 53) + 1;

// A player with one hero, a bag, a bench and a chest: the save that the cases below change.
PlayerPtr SavedPlayer() {
  // NewPlayerEntity already makes the "ebag" bag and the modify and chests maps, which the lines
  // below use without creating them.
  auto player = NewPlayerEntity("001", "202401011200001");
  player->meName = "无名氏";
  player->gem = 1234;
  // Five thousand million does not fit in 32 bits, so the plain round trip already needs a 64-bit
  // balance.
  player->glod = 5000000000LL;
  player->skyExp = 0.05f;

  auto hero = std::make_shared<MeRoleEntity>();
  hero->mrNO = "Player001";
  hero->mrName = "战士";
  hero->mrLevel = 12;
  hero->mrType = 1;
  hero->ps = 500;
  hero->mrSignAttr.doubleAttack = 138;
  // Present but all default, and skillstr below is filled too, so that the case which resets both
  // really takes something away.
  hero->mrDiyCount = RoleDiyAttr{};
  hero->skillstr = std::vector<std::string>{"SKILL001_1"};
  SkillEntity skill;
  skill.seNO = "SKILL001";
  skill.seLevel = 1;
  skill.seWHit = 1.5f;
  hero->skills.push_back(skill);
  hero->roleEquiping.swordItem = MakeEquipment("TF006", 42, 6);
  player->roles.push_back(hero);

  auto& content = player->bas.at("ebag")->bagContent;
  // The key joins the item's ID and its code: TF001 with code 7 is kept under "TF001_7". The cases
  // below look items up by these keys.
  content.insert_or_assign("TF001_7", MakeEquipment("TF001", 7, 1));
  content.insert_or_assign("TF002_8", MakeEquipment("TF002", 8, 2));

  (*player->modify)["merge"]["left"] = MakeEquipment("TF003", 9, 3);
  auto chest = std::make_shared<ChestEntity>();
  chest->ctype = 2;
  chest->chestype = 1;
  chest->freetime = 3600;
  chest->cimg = "shop_img_chest_close_m_01";
  (*player->chests)[10][1][1] = chest;
  return player;
}

// Writes the player and reads the text into a newly constructed record.
PlayerEntity SaveAndRead(const PlayerEntity& player, std::string& json) {
  // The text is handed back through json as well, since many cases check both what was written and
  // what was read.
  json = ToJson(player);
  // Starts from constructor values and not from a copy of player, so a member that was left out of
  // the text shows up as its constructor value.
  PlayerEntity read;
  FromJson(json, read);
  return read;
}

TEST(SaveRoundTripTest, UnchangedSaveReadsBackToTheSameText) {
  std::string json;
  const PlayerEntity read = SaveAndRead(*SavedPlayer(), json);
  // Comparing the two texts covers all the written members and their order in one step.
  EXPECT_EQ(ToJson(read), json);
}

TEST(SaveRoundTripTest, ChangedMembersReadBackAsTheSaveRulesSay) {
  const struct {
    const char* name;
    std::function<void(PlayerEntity&)> change;
    std::function<void(const PlayerEntity& read, const std::string& json)> check;
  } cases[] = {
      {"autos saved false comes back true (constructor value)",
       [](PlayerEntity& p) { p.autos = false; },
       [](const PlayerEntity& r, const std::string& json) {
         // false is the default of a bool and is left out, so the reader finds no autos and the
         // constructor's true stays.
         EXPECT_EQ(json.find("\"autos\""), std::string::npos);
         EXPECT_TRUE(r.autos);
       }},
      {"PKNO saved absent comes back \"0\"", [](PlayerEntity& p) { p.PKNO.reset(); },
       [](const PlayerEntity& r, const std::string&) { EXPECT_EQ(r.PKNO, "0"); }},
      {"rawNos saved empty stays empty", [](PlayerEntity& p) { p.rawNos = ""; },
       [](const PlayerEntity& r, const std::string&) { EXPECT_EQ(r.rawNos, ""); }},
      {"level layer 0 comes back 35 and 10",
       [](PlayerEntity& p) {
         p.roles[0]->mrLevelAttr.hpnAdd = 0;
         p.roles[0]->mrLevelAttr.hpnByDamage = 0;
       },
       [](const PlayerEntity& r, const std::string&) {
         // Both zeros are left out of the text, and the hero made while reading starts its level
         // layer at 35 and 10. The same member in mrAttr starts at 0, so there a 0 survives.
         EXPECT_EQ(r.roles[0]->mrLevelAttr.hpnAdd, 35.0f);
         EXPECT_EQ(r.roles[0]->mrLevelAttr.hpnByDamage, 10.0f);
         EXPECT_EQ(r.roles[0]->mrAttr.hpnAdd, 0.0f) << "the other layers start empty";
       }},
      {"fetterNo \"\" stays \"\"", [](PlayerEntity& p) { p.roles[0]->fetterNo = ""; },
       [](const PlayerEntity& r, const std::string&) { EXPECT_EQ(r.roles[0]->fetterNo, ""); }},
      {"fetterNo absent stays absent", [](PlayerEntity& p) { p.roles[0]->fetterNo.reset(); },
       [](const PlayerEntity& r, const std::string&) {
         EXPECT_FALSE(r.roles[0]->fetterNo.has_value());
       }},
      {"skillstr and mrDiyCount absent stay absent, ins \"\" is kept",
       [](PlayerEntity& p) {
         p.roles[0]->skillstr.reset();
         p.roles[0]->mrDiyCount.reset();
       },
       [](const PlayerEntity& r, const std::string& json) {
         EXPECT_FALSE(r.roles[0]->skillstr.has_value());
         EXPECT_FALSE(r.roles[0]->mrDiyCount.has_value());
         // An empty text is present and therefore written, unlike an absent one, so ins keeps its
         // key in the file.
         EXPECT_NE(json.find("\"ins\": \"\""), std::string::npos);
         EXPECT_EQ(r.roles[0]->ins, "");
       }},
      {"64-bit item codes and balances are exact",
       [](PlayerEntity& p) {
         p.roles[0]->roleEquiping.swordItem->itemCode = std::numeric_limits<std::int64_t>::min();
         p.bas.at("ebag")->bagContent.at("TF001_7")->itemCode = kBeyondDouble;
         p.glod = std::numeric_limits<std::int64_t>::max();
       },
       [](const PlayerEntity& r, const std::string& json) {
         EXPECT_EQ(r.roles[0]->roleEquiping.swordItem->itemCode,
                   std::numeric_limits<std::int64_t>::min());
         EXPECT_EQ(r.bas.at("ebag")->bagContent.at("TF001_7")->itemCode, kBeyondDouble);
         // This is kBeyondDouble, 2^53 + 1. A codec that took the number through a double would
         // give 9007199254740992 instead.
         EXPECT_NE(json.find("\"itemCode\": 9007199254740993"), std::string::npos);
         EXPECT_EQ(r.glod, std::numeric_limits<std::int64_t>::max());
       }},
      {"0.05f is written 0.05 and reads back bit-exact",
       [](PlayerEntity& p) {
         p.skyGem = 0.05f;
         p.gg1 = 0.15f;
       },
       [](const PlayerEntity& r, const std::string& json) {
         // The comma in the pattern marks the end of the number, so a longer text such as
         // 0.0500000007 does not match.
         EXPECT_NE(json.find("\"skyGem\": 0.05,"), std::string::npos);
         EXPECT_EQ(std::bit_cast<std::uint32_t>(r.skyGem), std::bit_cast<std::uint32_t>(0.05f));
         EXPECT_EQ(std::bit_cast<std::uint32_t>(r.gg1), std::bit_cast<std::uint32_t>(0.15f));
       }},
      {"integer map keys come back as integers",
       [](PlayerEntity& p) {
         auto chest = std::make_shared<ChestEntity>();
         chest->ctype = 5;
         (*p.chests)[-1][3][2] = chest;
       },
       [](const PlayerEntity& r, const std::string& json) {
         // In the text the key is the quoted "10", and reading must turn it back into the integer
         // 10. The -1 added by this case shows that a sign is handled as well.
         EXPECT_NE(json.find("\"10\": {"), std::string::npos);
         EXPECT_EQ(r.chests->at(10).at(1).at(1)->freetime, 3600);
         EXPECT_EQ(r.chests->at(-1).at(3).at(2)->ctype, 5);
       }},
      {"bag order survives an erase and an insert",
       [](PlayerEntity& p) {
         auto& content = p.bas.at("ebag")->bagContent;
         content.insert_or_assign("L001", std::make_shared<Item>());
         content.erase("TF001_7");
         content.insert_or_assign("A001_1", MakeEquipment("A001", 1, 8));
       },
       [](const PlayerEntity& r, const std::string&) {
         // New keys go to the end and the erased one leaves no gap. A map sorted by key would give
         // A001_1, L001, TF002_8, so this order proves that the bag keeps the order of insertion
         // through both the writing and the reading.
         EXPECT_EQ(BagKeys(r), (std::vector<std::string>{"TF002_8", "L001", "A001_1"}));
       }},
      {"empty slots and empty benches stay empty",
       [](PlayerEntity& p) {
         (*p.modify)["power"];
         p.roles[0]->roleEquiping.swordItem.reset();
       },
       [](const PlayerEntity& r, const std::string&) {
         // The bare operator[] in the change is enough to create the empty "power" bench, and its
         // key must survive the trip. ASSERT leaves only this lambda, so the remaining cases still
         // run.
         ASSERT_TRUE(r.modify->contains("power"));
         EXPECT_TRUE(r.modify->at("power").empty());
         EXPECT_EQ(r.modify->at("merge").at("left")->itemID, "TF003");
         EXPECT_EQ(r.roles[0]->roleEquiping.swordItem, nullptr);
       }},
      {"an item without equipment part reads back without one",
       [](PlayerEntity& p) {
         auto token = std::make_shared<Item>();
         token->itemID = "L001";
         token->itemCount = 3;
         p.bas.at("ebag")->bagContent.insert_or_assign("L001", token);
       },
       [](const PlayerEntity& r, const std::string&) {
         const auto& token = r.bas.at("ebag")->bagContent.at("L001");
         EXPECT_EQ(token->itemCount, 3);
         // A null part is left out of the text, and an item starts without one, so nothing is
         // created for it on reading.
         EXPECT_EQ(token->equipItem, nullptr);
       }},
      {"a shared equipment part is read back as two parts",
       [](PlayerEntity& p) {
         auto& content = p.bas.at("ebag")->bagContent;
         // Both items now point at one EquipItem. The text has no way to say so and holds the part
         // twice, so reading makes two objects. The part came from TF001, which is why TF002_8
         // reads back with slot type 1 and not its own 2.
         content.at("TF002_8")->equipItem = content.at("TF001_7")->equipItem;
       },
       [](const PlayerEntity& r, const std::string&) {
         const auto& content = r.bas.at("ebag")->bagContent;
         EXPECT_NE(content.at("TF001_7")->equipItem, content.at("TF002_8")->equipItem);
         EXPECT_EQ(content.at("TF002_8")->equipItem->itemEquipType, 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case changes its own new player, so no change carries over into the next one.
    const auto player = SavedPlayer();
    c.change(*player);
    std::string json;
    const PlayerEntity read = SaveAndRead(*player, json);
    c.check(read, json);
  }
}

TEST(SaveReadTest, UnknownMembersAreIgnoredAndMissingOnesKeepConstructorValues) {
  PlayerEntity p;
  // Besides the unknown members at two levels, the text names only a few known ones. mrLevelAttr
  // gives hp alone, so hpnAdd must keep its 35: an object in the text is merged into the existing
  // layer and does not replace it.
  FromJson(R"({
    "oldVersionField": {"deep": [1, 2, {"x": null}]},
    "gem": 5,
    "roles": [{"mrNO": "Player002", "legacyPower": 9.5, "mrLevelAttr": {"hp": 120}}],
    "bas": {"ebag": {"bagID": "ebag", "bagName": "装备背包"}},
    "ibags": [[{"itemType": 2}]]
  })",
           p);
  EXPECT_EQ(p.gem, 5);
  EXPECT_EQ(p.PKNO, "0");
  EXPECT_EQ(p.rawNos, ",");
  EXPECT_TRUE(p.autos);
  ASSERT_EQ(p.roles.size(), 1u);
  EXPECT_EQ(p.roles[0]->mrNO, "Player002");
  EXPECT_EQ(p.roles[0]->mrLevelAttr.hp, 120.0f);
  EXPECT_EQ(p.roles[0]->mrLevelAttr.hpnAdd, 35.0f);
  EXPECT_EQ(p.roles[0]->ins, "");

  ASSERT_TRUE(p.bas.contains("ebag"));
  EXPECT_TRUE(p.bas.at("ebag")->bagContent.empty()) << "a bag without bagContent is empty";

  // An item holding only itemType 2 is an empty warehouse slot with every other member default.
  ASSERT_EQ(p.ibags->size(), 1u);
  ASSERT_EQ((*p.ibags)[0].size(), 1u);
  // Writing the slot again shows in one comparison that nothing but itemType differs from the
  // defaults.
  EXPECT_EQ(ToJson(*(*p.ibags)[0][0]), "{\n  \"itemType\": 2\n}");
}

TEST(SaveReadTest, ReadingFillsTheRecordsTheConstructorMadeInPlace) {
  // The state service's warehouse, bench and chest shortcuts point at these very objects.
  auto source = NewPlayerEntity("001", "1");
  (*source->modify)["rest"]["left"] = MakeEquipment("TF004", 3, 4);
  (*source->chests)[1][2][3] = std::make_shared<ChestEntity>();
  const std::string json = ToJson(*source);

  PlayerEntity p;
  // The copies keep pointing at the objects the constructor made. The checks after reading compare
  // the pointers and then look at the contents through these copies, so a reader that swapped in
  // new objects would fail.
  const auto ibags = p.ibags;
  const auto modify = p.modify;
  const auto chests = p.chests;
  FromJson(json, p);
  EXPECT_EQ(p.ibags, ibags);
  EXPECT_EQ(p.modify, modify);
  EXPECT_EQ(p.chests, chests);
  // The ten pages come from the text, since the list is empty in a plain PlayerEntity.
  EXPECT_EQ(ibags->size(), 10u);
  EXPECT_EQ(modify->at("rest").at("left")->itemCode, 3);
  EXPECT_TRUE(chests->at(1).at(2).contains(3));
}

TEST(NewPlayerTest, IsWrittenAndReadBackAsTheStartingState) {
  const auto player = NewPlayerEntity("001", "202401011200001");
  const std::string json = ToJson(*player);
  // The patterns that start with a newline and two spaces match members of the root only. The one
  // for chests includes the closing brace of the root and so also checks that nothing is written
  // after it.
  for (const char* line : {"\n  \"area\": \"001\",", "\n  \"meid\": \"202401011200001\",",
                           "\n  \"attackMove\": 1,", "\n  \"attackWait\": 1,", "\n  \"luck\": 50,",
                           "\n  \"PKNO\": \"0\",", "\n  \"roleVal\": 2,", "\n  \"reNameCount\": 1,",
                           "\n  \"rawNos\": \",\",", "\n  \"autos\": true,", "\n  \"roles\": [],",
                           "\n  \"skyEntity\": {},", "\n  \"count\": {},", "\n  \"chests\": {}\n}",
                           "\n  \"maps\": [\n    1\n  ],", "\"bagName\": \"装备背包\"",
                           "\"bagContent\": {}"}) {
    EXPECT_NE(json.find(line), std::string::npos) << line << "\nin\n" << json;
  }
  // These members hold their type's default or an absent text in a new player, so their keys must
  // not appear at all.
  for (const char* absent : {"\"meName\"", "\"gem\"", "\"isMusic\"", "\"autog\"", "\"skyExp\""}) {
    EXPECT_EQ(json.find(absent), std::string::npos) << absent;
  }

  PlayerEntity read;
  FromJson(json, read);
  EXPECT_TRUE(read.autos);
  EXPECT_EQ(read.PKNO, "0");
  EXPECT_EQ(read.rawNos, ",");
  EXPECT_EQ(read.maps, std::vector<std::int32_t>{1});
  EXPECT_TRUE(read.roles.empty());
  ASSERT_EQ(read.bas.size(), 1u);
  EXPECT_EQ(read.bas.at("ebag")->bagID, "ebag");
  EXPECT_TRUE(read.bas.at("ebag")->bagContent.empty());
  ASSERT_EQ(read.ibags->size(), 10u);
  // The first of the ten pages starts with 18 slots, each an item that holds only itemType 2; the
  // other nine pages start empty.
  ASSERT_EQ((*read.ibags)[0].size(), 18u);
  for (const auto& slot : (*read.ibags)[0]) {
    EXPECT_EQ(slot->itemType, 2);
    EXPECT_FALSE(slot->itemID.has_value());
  }
  for (std::size_t page = 1; page < 10; ++page) EXPECT_TRUE((*read.ibags)[page].empty());
  EXPECT_EQ(ToJson(read), json);
}

// The largest save the game makes: six level-120 heroes wearing nine items, a bag of 18 and ten
// warehouse pages of 30, every value set.
PlayerPtr MaximalSave() {
  auto p = NewPlayerEntity("001", "202401011200001");
  p->meName = "天下第一";
  p->gem = 5000000;
  p->glod = 100000000;
  std::int64_t code = -4611686018427387904LL;
  auto item = [&](int slot) {
    // The code grows by 7919 with each call, so no two items share one. The start is -2^62, which
    // makes the first code -4611686018427379985, far outside the range in which a double holds
    // every integer.
    auto it = MakeEquipment("E120_" + std::to_string(slot), code += 7919, slot);
    float* values = &it->equipItem->itemEquipHP;
    for (int k = 0; k < 16; ++k) values[k] = 1000.0f / static_cast<float>(k + 3) + slot;
    it->equipItem->itemPower = 14;
    it->equipItem->itemPowerSum = 1728.3f;
    return it;
  };
  for (int r = 1; r <= 6; ++r) {
    auto hero = std::make_shared<MeRoleEntity>();
    hero->mrNO = "Player00" + std::to_string(r);
    hero->mrLevel = 120;
    // The list holds addresses, so the loop changes the hero's own layers; a list of RoleAttr
    // values would hold copies.
    for (RoleAttr* layer : {&hero->mrSignAttr, &hero->mrLevelAttr, &hero->mrDiyAttr,
                            &hero->mrEquipAttr, &hero->mrPetsAttr, &hero->mrSetEquipAttr,
                            &hero->mrEquipPowerAttr, &hero->mrPowerAttr, &hero->mrSkillRunAttr,
                            &hero->mrTempAttr, &hero->mrGGAttr, &hero->mrAttr}) {
      float* values = &layer->hpn;
      for (int k = 0; k < 16; ++k) values[k] = 999.5f / static_cast<float>(k + 1);
    }
    ItemPtr* slots = &hero->roleEquiping.headItem;
    for (int s = 0; s < 9; ++s) slots[s] = item(s + 1);
    p->roles.push_back(hero);
  }
  for (int i = 0; i < 18; ++i) {
    auto it = item(i % 8 + 1);
    // The IDs repeat after eight items, so i is added to keep the keys apart: items 0 and 8 are
    // both E120_1 but get the keys E120_1_0 and E120_1_8. Without it insert_or_assign would
    // replace earlier items and the bag would hold 8 instead of 18.
    p->bas.at("ebag")->bagContent.insert_or_assign(*it->itemID + "_" + std::to_string(i), it);
  }
  for (auto& page : *p->ibags) {
    // Drops the 18 empty slots that a new player has on the first page, so all ten pages end up
    // with 30 items.
    page.clear();
    for (int i = 0; i < 30; ++i) page.push_back(item(i % 8 + 1));
  }
  return p;
}

TEST(MaximalSaveTest, ReadsBackToTheSameText) {
  const std::string json = ToJson(*MaximalSave());
  PlayerEntity read;
  FromJson(json, read);
  ASSERT_EQ(read.roles.size(), 6u);
  // Looks at the last of the ten pages. With 54 worn items, 18 in the bag and 300 in the
  // warehouse, 372 items go through the codec here.
  EXPECT_EQ((*read.ibags)[9].size(), 30u);
  EXPECT_EQ(ToJson(read), json);
}

}  // namespace
}  // namespace state
