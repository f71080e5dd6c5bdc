// The read-or-create sequence at start: a newcomer's save as the openssl command line reads it, an
// existing save read and kept, an empty or blank file taken as no save, and unreadable, hostile or
// unsound saves refused and left untouched.
#include "state/start_up.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "state/file_utils.h"
#include "state/json_codec.h"
#include "state/pub_data.h"
#include "state/records_player.h"
#include "state/security_helper.h"
#include "support/file_text.h"

#include "save_folder_fixture.h"

namespace fs = std::filesystem;

namespace state {
namespace {

using test_support::ReadText;

// Two lower-case digits per byte, high half first, so 'A' (0x41) becomes "41". Going through
// unsigned char keeps bytes of 0x80 and above from turning into negative indexes. openssl takes
// its key in this form.
std::string HexOf(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

// Gives the enciphered text as it stands in a save file. A failed encryption is recorded against
// the running test, and the empty string returned then keeps the test going.
std::string Encipher(const std::string& plain, const std::string& key = kKey) {
  auto cipher = SecurityHelper::AESEncrypt(plain, key);
  EXPECT_TRUE(cipher.ok()) << cipher.error;
  return cipher.text.value_or("");
}

class StartUpTest : public SaveFolderTest {
 protected:
  void PutSave(const std::string& bytes) const {
    fs::create_directories(playerFile().parent_path());
    // Binary mode writes the bytes as given. The temporary stream is closed at the end of the
    // statement, so the whole file is on disk before LoadOrCreatePlayer opens it.
    std::ofstream(playerFile(), std::ios::binary) << bytes;
  }
};

TEST_F(StartUpTest, NewcomersSaveDeciphersWithOpensslIntoTheNewPlayer) {
  ASSERT_EQ(LoadOrCreatePlayer(), "");
  ASSERT_TRUE(fs::is_regular_file(playerFile()));
  EXPECT_EQ(PubData::area, "001");
  EXPECT_TRUE(PubData::isFirst);
  EXPECT_TRUE(PubData::isFired);

  // An outside program does the deciphering, so an error shared by the game's own encryption and
  // decryption cannot hide. ECB needs no initialisation vector, -A reads the Base64 as one
  // unbroken run, and 2>&1 puts openssl's complaints into the captured text.
  const std::string cmd = "openssl enc -d -aes-128-ecb -K " + HexOf(kKey) + " -base64 -A -in '" +
                          playerFile().string() + "' 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string plain;
  char buf[4096];
  // Reads blocks until fread returns 0 and appends exactly the n bytes received, since the buffer
  // is not null-terminated.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) plain.append(buf, n);
  // pclose gives the command's exit status, so a failed decipher stops here and prints what
  // openssl said.
  ASSERT_EQ(::pclose(p), 0) << plain;

  // The id is the fixed clock's yyMMddHHmmssfff.
  EXPECT_EQ(plain, ToJson(NewPlayerEntity("001", "240315123045123")));
  PlayerEntity read;
  // Reading the text into a blank record shows that the values checked below come from the file
  // itself and not from the player in memory.
  FromJson(plain, read);
  EXPECT_EQ(read.meid, "240315123045123");
  EXPECT_EQ(read.roleVal, 2);
  EXPECT_EQ(read.luck, 50);
  EXPECT_EQ(read.maps, std::vector<std::int32_t>{1});
  ASSERT_TRUE(read.bas.contains("ebag"));
  EXPECT_EQ(read.bas.at("ebag")->bagName, "装备背包");
  ASSERT_EQ(read.ibags->size(), 10u);
  EXPECT_EQ(read.ibags->front().size(), 18u);
  EXPECT_TRUE(read.roles.empty());
  // Installed as the record of the run.
  ASSERT_NE(PubData::playerEntity, nullptr);
  EXPECT_EQ(ToJson(PubData::playerEntity), plain);
}

TEST_F(StartUpTest, AnExistingSaveIsReadAndKept) {
  auto player = NewPlayerEntity("001", "230101000000001");
  player->meName = "逍遥子";
  player->glod = 12345;
  PutSave(Encipher(ToJson(player)));
  // Taken before the load, so the last check shows that reading a save does not write it again.
  const auto before = ReadText(playerFile());

  ASSERT_EQ(LoadOrCreatePlayer(), "");
  ASSERT_NE(PubData::playerEntity, nullptr);
  EXPECT_EQ(PubData::playerEntity->meName, "逍遥子");
  EXPECT_EQ(PubData::playerEntity->glod, 12345);
  EXPECT_FALSE(PubData::isFirst);
  EXPECT_EQ(ReadText(playerFile()), before);
}

TEST_F(StartUpTest, AnUnreadableSaveStopsTheGameNamesTheFileAndIsLeftAsItWas) {
  const std::string whole = Encipher(ToJson(NewPlayerEntity("001", "230101000000001")));
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The rows fail at successively later stages: decoding the Base64, deciphering, parsing the
  // JSON, and fitting it to the record's members and shape.
  const std::vector<Case> cases = {
      {"not Base64", "this is not a save file!"},
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"another key", Encipher(ToJson(NewPlayerEntity("001", "1")), "ZZZZ9ABCDEF01234")},
      {"not JSON", Encipher("hello, world")},
      {"wrong member type", Encipher("{\"roles\": 5}")},
      {"not a record", Encipher("[1, 2, 3]")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts with no player and with isFirst back at its default, so the checks cannot
    // pass or fail on what the row before left behind.
    PubData::ResetStatics();
    FileUtils::ResetForTests();
    PutSave(c.bytes);

    const std::string message = LoadOrCreatePlayer();
    EXPECT_NE(message.find(playerFile().string()), std::string::npos) << message;
    EXPECT_EQ(ReadText(playerFile()), c.bytes);
    EXPECT_EQ(PubData::playerEntity, nullptr);
    // A damaged save must not be mistaken for a missing one: a newcomer created here would
    // overwrite the player's file.
    EXPECT_FALSE(PubData::isFirst);
    EXPECT_FALSE(log_.empty());
  }
}

// A sound save with a hero, a bag item and a bench item, for the hostile cases to spoil.
PlayerPtr SoundPlayer() {
  auto player = NewPlayerEntity("001", "230101000000001");
  auto hero = std::make_shared<MeRoleEntity>();
  hero->mrNO = "Player001";
  hero->mrLevel = 12;
  player->roles.push_back(hero);
  auto item = std::make_shared<Item>();
  item->itemID = "TF001";
  item->itemType = 1;
  item->itemCode = 7;
  item->itemEquipLevel = 10;
  item->equipItem = std::make_shared<EquipItem>();
  item->equipItem->itemEquipType = 1;
  // The key is the itemID and the itemCode joined by an underscore; the hostile cases look the
  // item up as "TF001_7" and expect that key in the message.
  player->bas.at("ebag")->bagContent.insert_or_assign("TF001_7", item);
  auto onBench = item->clone();
  // The bench copy has an equip part of its own. A case that spoils the bench item therefore
  // leaves the bag item sound, and the refusal has to name the modify path and not the bas path.
  onBench->equipItem = item->equipItem->clone();
  (*player->modify)["power"]["left"] = onBench;
  return player;
}

// The record's text with more members appended: a member given again replaces the one before.
std::string SaveText(const PlayerEntity& player, const std::string& members = "") {
  std::string json = ToJson(player);
  // The insertion goes before the last two characters, so the text must end in one character and
  // the closing brace, and must already hold a member for the leading comma to follow.
  if (!members.empty()) json.insert(json.size() - 2, ",\n" + members);
  return json;
}

// Two ways to spoil a save: `spoil` changes the record before it is written out, and `members`
// adds raw text for shapes that are easier to give as JSON, such as a null among the heroes. An
// empty `spoil` is skipped.
std::string SoundSave(const std::function<void(PlayerEntity&)>& spoil, const std::string& members = "") {
  auto player = SoundPlayer();
  if (spoil) spoil(*player);
  return SaveText(*player, members);
}

// An item whose use part holds a use part, `levels` deep.
std::string NestedUseParts(int levels) {
  std::string json;
  // Each level adds 12 characters in front and one behind, so 16 per level leaves room to spare.
  json.reserve(static_cast<std::size_t>(levels) * 16 + 64);
  // Built by loops and not by recursion, so 100,000 levels cost the test itself no stack. With
  // levels = 2 the item reads {"useItem": {"useItem": {}}}.
  for (int i = 0; i < levels; ++i) json += "{\"useItem\": ";
  json += "{}";
  for (int i = 0; i < levels; ++i) json += "}";
  return "\"bas\": {\"ebag\": {\"bagID\": \"ebag\", \"bagContent\": {\"X_1\": " + json + "}}}";
}

std::string BigBag(int entries) {
  std::string json = "\"bas\": {\"ebag\": {\"bagID\": \"ebag\", \"bagContent\": {";
  for (int i = 0; i < entries; ++i) {
    // The number after the underscore differs for every entry, so no key repeats and the bag must
    // end up with exactly `entries` items.
    const std::string key = "TF00" + std::to_string(i % 8 + 1) + "_" + std::to_string(1000000 + i);
    json += (i ? ",\n" : "") + std::string("\"") + key + "\": {\"itemID\": \"TF001\", \"itemType\": 1, " +
            "\"itemCode\": " + std::to_string(1000000 + i) +
            ", \"itemEquipLevel\": 10, \"equipItem\": {\"itemEquipType\": 1, \"itemEquipHP\": 12.5}}";
  }
  return json + "}}}";
}

std::string ManyKeys(int keys) {
  std::string json = "\"fromAnotherVersion\": {";
  // Produces "k0": 0, "k1": 1 and so on, under a member name the record does not know. Loading has
  // to pass over all of it.
  for (int i = 0; i < keys; ++i) json += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": " + std::to_string(i);
  return json + "}";
}

// Every hostile or unsound save that start-up must survive: refused with a message naming the
// file and the fault and left byte for byte as it was, or read as far as it is sound.
TEST_F(StartUpTest, HostileSavesAreRefusedOrReadSafelyAndKeptAsTheyWere) {
  // Refused leaves no player and an untouched file, Loads installs a player and leaves the file as
  // it was, and NewPlayer replaces the file with a newcomer's save.
  enum class Outcome { Refused, Loads, NewPlayer };
  struct Case {
    const char* fault;
    std::string plain;  // the JSON, enciphered into the file, or the file's bytes when raw
    Outcome outcome;
    std::string says;  // for Refused: the member and the problem the message names
    // A Loads row must supply this: the loop calls it without asking, and calling an empty
    // std::function throws.
    std::function<void()> check = {};
    bool raw = false;
  };
  // The nesting limit counts from the record itself: record 1, bas 2, ebag 3, bagContent 4, the
  // item 5. The sixteenth useItem is then at level 21, the first beyond 20, which is why the
  // expected path repeats it sixteen times. Two use parts stay within that limit and are refused
  // by a separate rule.
  const std::vector<Case> cases = {
      {"use parts nested 30,000 deep", SoundSave(nullptr, NestedUseParts(30000)), Outcome::Refused,
       "useItem.useItem.useItem.useItem.useItem.useItem.useItem.useItem.useItem.useItem.useItem.useItem.useItem."
       "useItem.useItem.useItem: objects and arrays nested deeper than 20 levels"},
      {"use parts nested 100,000 deep", SoundSave(nullptr, NestedUseParts(100000)), Outcome::Refused,
       "nested deeper than 20 levels"},
      {"a use part inside a use part", SoundSave(nullptr, NestedUseParts(2)), Outcome::Refused,
       "bas[\"ebag\"].bagContent[\"X_1\"].useItem.useItem: a use part cannot hold another use part"},
      {"a null hero among the heroes",
       SoundSave(nullptr, "\"roles\": [{\"mrNO\": \"Player001\", \"mrLevel\": 1}, null, "
                          "{\"mrNO\": \"Player002\", \"mrLevel\": 1}]"),
       Outcome::Refused, "roles[1]: expected an object, found null"},
      {"a null item in the bag", SoundSave(nullptr, "\"bas\": {\"ebag\": {\"bagContent\": {\"TF001_7\": null}}}"),
       Outcome::Refused, "bas[\"ebag\"].bagContent[\"TF001_7\"]: expected an object, found null"},
      {"a null place on a warehouse page",
       SoundSave(nullptr, "\"ibags\": [[{\"itemType\": 2}, null],[],[],[],[],[],[],[],[],[]]"), Outcome::Refused,
       "ibags[0][1]: expected an object, found null"},
      {"a null item on a bench", SoundSave(nullptr, "\"modify\": {\"merge\": {\"left\": null}}"), Outcome::Refused,
       "modify[\"merge\"][\"left\"]: expected an object, found null"},
      {"a null chest", SoundSave(nullptr, "\"chests\": {\"10\": {\"1\": {\"1\": null}}}"), Outcome::Refused,
       "chests[\"10\"][\"1\"][\"1\"]: expected an object, found null"},
      {"null chest table", SoundSave([](PlayerEntity& p) { p.chests = nullptr; }, "\"chests\": null"), Outcome::Loads,
       "",
       [] {
         // A null table loads as a real one, and the global pointer and the record must share it,
         // so that chests changed during play are the ones saved.
         ASSERT_NE(PubData::chests, nullptr);
         EXPECT_EQ(PubData::chests, PubData::playerEntity->chests);
       }},
      {"null benches", SoundSave([](PlayerEntity& p) { p.modify = nullptr; }, "\"modify\": null"), Outcome::Loads, "",
       [] {
         ASSERT_NE(PubData::modifyItem, nullptr);
         EXPECT_EQ(PubData::modifyItem, PubData::playerEntity->modify);
         // Storing an item and reading it back shows that the benches made in place of the null
         // can really be used.
         PubData::SetPowerItem("left", std::make_shared<Item>());
         EXPECT_NE(PubData::GetPowerItem("left"), nullptr);
       }},
      {"null warehouse", SoundSave([](PlayerEntity& p) { p.ibags = nullptr; }, "\"ibags\": null"), Outcome::Refused,
       "ibags: holds 0 warehouse pages, the warehouse has 10"},
      {"nine warehouse pages", SoundSave([](PlayerEntity& p) { p.ibags->pop_back(); }), Outcome::Refused,
       "ibags: holds 9 warehouse pages"},
      {"a page of 31 places",
       SoundSave([](PlayerEntity& p) { (*p.ibags)[4].resize(31, (*p.ibags)[0][0]); }), Outcome::Refused,
       "ibags[4]: holds 31 places, a page has at most 30"},
      {"no equipment bag", SoundSave([](PlayerEntity& p) { p.bas.clear(); }), Outcome::Refused,
       "bas: the equipment bag \"ebag\" is missing"},
      {"no unlocked map", SoundSave([](PlayerEntity& p) { p.maps.clear(); }), Outcome::Refused,
       "maps: no map is unlocked"},
      {"an enhancement level of -2e9 (the replay would run two billion steps)",
       SoundSave([](PlayerEntity& p) {
         p.bas.at("ebag")->bagContent.at("TF001_7")->equipItem->itemPower = -2000000000;
       }),
       Outcome::Refused, "bas[\"ebag\"].bagContent[\"TF001_7\"].equipItem.itemPower: -2000000000 is outside 0 to 14"},
      {"an enhancement level whose next step overflows",
       SoundSave([](PlayerEntity& p) { (*p.modify)["power"]["left"]->equipItem->itemPower = 2147483647; }),
       Outcome::Refused, "modify[\"power\"][\"left\"].equipItem.itemPower: 2147483647 is outside 0 to 14"},
      {"a huge equipment level on a worn item",
       SoundSave([](PlayerEntity& p) {
         // A copy is worn and only the copy gets the huge level, so the bag item stays sound and
         // the message must lead to the hero's headItem.
         p.roles[0]->roleEquiping.headItem = p.bas.at("ebag")->bagContent.at("TF001_7")->clone();
         p.roles[0]->roleEquiping.headItem->itemEquipLevel = 1000000000;
       }),
       Outcome::Refused, "roles[0].roleEquiping.headItem.itemEquipLevel: 1000000000 is outside 1 to 120"},
      {"a hero above the top level", SoundSave([](PlayerEntity& p) { p.roles[0]->mrLevel = 121; }), Outcome::Refused,
       "roles[0].mrLevel: 121 is outside 1 to 120"},
      {"a pet level below 0 (the pet level-up would loop)",
       SoundSave([](PlayerEntity& p) { (*p.ibags)[0][3]->itemPLev = -2000000000; }), Outcome::Refused,
       "ibags[0][3].itemPLev: -2000000000 is outside 0 to 120"},
      {"experience beyond what the level needs",
       SoundSave([](PlayerEntity& p) {
         // mrNextExp sets the upper limit for mrExp, hence "0 to 100" in the message. The
         // experience is the largest 64-bit signed value, to which not even 1 can be added without
         // overflow.
         p.roles[0]->mrNextExp = 100;
         p.roles[0]->mrExp = 9223372036854775807;
       }),
       Outcome::Refused, "roles[0].mrExp: 9223372036854775807 is outside 0 to 100"},
      {"a number beyond the float range in a float member", SoundSave(nullptr, "\"skyExp\": 1e39"), Outcome::Refused,
       "skyExp: the number 1e39 is beyond the range of a float"},
      {"numbers beyond the float range in members of another version",
       SoundSave(nullptr, "\"fromAnotherVersion\": 1e39, \"other\": {\"x\": [-1e999, 123456789012345678901234567890]}"),
       Outcome::Loads, "", [] { EXPECT_EQ(PubData::playerEntity->roles.size(), 1u); }},
      {"80,000 keys in a member of another version", SoundSave(nullptr, ManyKeys(80000)), Outcome::Loads, "",
       [] { EXPECT_EQ(PubData::playerEntity->roles.size(), 1u); }},
      {"a bag of 20,000 entries", SoundSave(nullptr, BigBag(20000)), Outcome::Loads, "",
       [] {
         // The last entry has i = 19999: 19999 % 8 + 1 = 8 and 1000000 + 19999 = 1019999, which
         // gives the key TF008_1019999. Finding it there shows that the bag was read to its end.
         EXPECT_EQ(PubData::EBag->bagContent.size(), 20000u);
         EXPECT_EQ(PubData::EBag->bagContent.at("TF008_1019999")->itemCode, 1019999);
       }},
      {"a file of white space only", " \n\t\r\n  ", Outcome::NewPlayer, "", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    PubData::ResetStatics();
    FileUtils::ResetForTests();
    // A raw row goes into the file as it is, since white space put through the cipher would no
    // longer be a blank file.
    const std::string bytes = c.raw ? c.plain : Encipher(c.plain);
    PutSave(bytes);

    const std::string message = LoadOrCreatePlayer();
    switch (c.outcome) {
      case Outcome::Refused:
        EXPECT_NE(message.find(playerFile().string()), std::string::npos) << message;
        // Matched as a part of the message, so a row may give only the piece that matters to it.
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(PubData::playerEntity, nullptr);
        break;
      case Outcome::Loads:
        ASSERT_EQ(message, "");
        ASSERT_NE(PubData::playerEntity, nullptr);
        EXPECT_FALSE(PubData::isFirst);
        c.check();
        break;
      case Outcome::NewPlayer:
        ASSERT_EQ(message, "");
        EXPECT_TRUE(PubData::isFirst);
        {
          // The blank file has been written over, so it is deciphered and compared with the same
          // newcomer that a missing save would get.
          auto plain = SecurityHelper::AESDecrypt(ReadText(playerFile()), kKey);
          ASSERT_TRUE(plain.ok()) << plain.error;
          EXPECT_EQ(*plain.text, ToJson(NewPlayerEntity("001", "240315123045123")));
        }
        // Goes on to the next row, past the unchanged-file check after the switch, which cannot
        // hold for a file that was just replaced. The two break cases above do reach that check.
        continue;
    }
    EXPECT_EQ(ReadText(playerFile()), bytes);
  }
}

TEST_F(StartUpTest, AZeroLengthSaveGetsTheNewPlayer) {
  // A file of no bytes exists on disk but holds nothing to lose, so it counts as no save, unlike
  // the damaged ones that are refused.
  PutSave("");
  ASSERT_EQ(LoadOrCreatePlayer(), "");
  EXPECT_TRUE(PubData::isFirst);
  auto plain = SecurityHelper::AESDecrypt(ReadText(playerFile()), kKey);
  ASSERT_TRUE(plain.ok()) << plain.error;
  EXPECT_EQ(*plain.text, ToJson(NewPlayerEntity("001", "240315123045123")));
}

TEST_F(StartUpTest, StagedSavesLeftByACrashAreRemoved) {
  PutSave(Encipher(ToJson(NewPlayerEntity("001", "230101000000001"))));
  fs::create_directories(data_ / "001" / "tmp");
  // The leftover lies in the tmp folder while a sound Player.json is in place, so the clean-up has
  // to happen on an ordinary load too, not just when a newcomer is created.
  std::ofstream(data_ / "001" / "tmp" / "Player.json.AbC123") << "half a save";
  ASSERT_EQ(LoadOrCreatePlayer(), "");
  // The folder itself has to remain: fs::is_empty throws for a path that does not exist.
  EXPECT_TRUE(fs::is_empty(data_ / "001" / "tmp"));
}

}  // namespace
}  // namespace state
