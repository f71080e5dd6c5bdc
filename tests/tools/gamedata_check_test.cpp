// The checker: it accepts the committed data set and names what is wrong in broken copies of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/tools/gamedata_test_support.h"
#include "tools/gamedata/checker.h"

namespace {

using gamedata::DataSet;
using gamedata_test::Committed;

// Joins problem lines for a failure message, each indented by two spaces and ended by a line
// break; an empty list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += "  " + l + "\n";
  return text;
}

TEST(GamedataCheck, AcceptsTheCommittedData) {
  const auto loaded = gamedata::LoadDataSet(gamedata_test::kDataDir);
  // Stops here when loading failed, so that the checker's findings are not mixed up with those of
  // a half-loaded set.
  ASSERT_TRUE(loaded.problems.empty()) << Lines(loaded.problems);
  const auto problems = gamedata::CheckDataSet(loaded.data);
  EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// Finds one level of a skill and returns a reference into the set, so that a case can edit or swap
// the entry in place. The reference is good until entries are added to or erased from the list.
state::SkillEntity& Skill(DataSet& d, const std::string& no, int level) {
  auto it = std::find_if(d.skills.begin(), d.skills.end(),
                         [&](const auto& s) { return s.seNO == no && s.seLevel == level; });
  // A case that aims at an entry the data no longer has ends with this message instead of writing
  // through the end iterator.
  if (it == d.skills.end()) throw std::runtime_error("no skill " + no);
  return *it;
}

// Removes one level of a skill. When nothing matches the set stays as it was without an error, and
// the case then fails because its expected problem does not appear.
void EraseSkill(DataSet& d, const std::string& no, int level) {
  std::erase_if(d.skills, [&](const auto& s) { return s.seNO == no && s.seLevel == level; });
}

// The equipment entry with this ID, by reference into the set. Its equipItem is reached through a
// pointer, so changes made there are seen by every copy that shares it.
state::Item& Piece(DataSet& d, const std::string& id) {
  auto it = std::find_if(d.equips.begin(), d.equips.end(), [&](const auto& i) { return i.itemID == id; });
  if (it == d.equips.end()) throw std::runtime_error("no item " + id);
  return *it;
}

void ErasePiece(DataSet& d, const std::string& id) {
  std::erase_if(d.equips, [&](const auto& i) { return i.itemID == id; });
}

// The definition map battles draw for a type and level (the first one; index 0 is the limit one).
state::EnemyData& Enemy(DataSet& d, int type, int level) {
  // The search starts at the second entry, so the list must hold at least one.
  auto it = std::find_if(d.enemies.begin() + 1, d.enemies.end(),
                         [&](const auto& e) { return e.type == type && e.mrLevel == level; });
  if (it == d.enemies.end()) throw std::runtime_error("no enemy");
  return *it;
}

// Places are numbered from 1 as in the checker's messages: place 2 is index 1. A number outside
// the list makes at() throw.
gamedata::MapPlace& Place(DataSet& d, int place) { return d.maps.places.at(place - 1); }

// One way to damage the data and the complaint it must cause. The expected text is part of a line,
// not the whole of it, so a case does not depend on how the rest is worded.
struct BrokenCase {
  const char* name;
  std::function<void(DataSet&)> breakIt;
  const char* expected;  // a problem line must contain this
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenCase. Failures then show the case's name instead of the bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// Each name becomes the end of a test name, so it must be unique and made of letters and digits.
// The functions capture nothing and change just the set they are given, so the cases can run alone
// or in any order. For example, MissingEnemyLevel erases the type 2 entry at level 57, and the
// checker must answer with "enemies: no definition of type 2 at level 57". To cover a new rule of
// the checker, add a row with the smallest change that breaks it.
const BrokenCase kCases[] = {
    // Enemies.
    {"MissingEnemyLevel",
     [](DataSet& d) { std::erase_if(d.enemies, [](const auto& e) { return e.type == 2 && e.mrLevel == 57; }); },
     "enemies: no definition of type 2 at level 57"},
    {"LastEntriesNotLevel120", [](DataSet& d) { d.enemies.pop_back(); },
     "must be the level-120 definition of type 1"},
    {"LimitEntryDrawnByMaps", [](DataSet& d) { d.enemies.front().type = 1; },
     "the first entry, which the limit challenges copy"},
    {"EnemyNumberNotItsLevel", [](DataSet& d) { Enemy(d, 1, 57).mrNO = "Enemy012"; }, "mrNO must be Enemy057"},
    {"MagicPenetration", [](DataSet& d) { Enemy(d, 3, 30).nombk = 50; }, "nombk must be 0"},
    {"NoSpeed", [](DataSet& d) { Enemy(d, 1, 9).speed = 0; }, "speed 0 must be 500 to 650"},
    {"FullReduction", [](DataSet& d) { Enemy(d, 2, 9).diffDamage = 1000; }, "diffDamage must be 0 to 999"},
    {"DefenceAboveHeroAttack", [](DataSet& d) { Enemy(d, 2, 40).bk = 100000; },
     "must be below the warrior's table attack"},
    {"AttackBelowHeroDefence", [](DataSet& d) { Enemy(d, 1, 40).ak = 1; },
     "must be above every class's table defence"},
    {"WeakerAtHigherLevel", [](DataSet& d) { Enemy(d, 3, 80).hp = 1; }, "is weaker than the type's level 79"},
    {"BadDefaultEnemy", [](DataSet& d) { d.defaultEnemy.hp = 0; }, "the stored default definition: hp must be above 0"},
    // Skills.
    {"SkillWithoutLevel5", [](DataSet& d) { EraseSkill(d, "SKILL017", 5); }, "skills: SKILL017 has no level 5"},
    {"SkillMissing",
     [](DataSet& d) { std::erase_if(d.skills, [](const auto& s) { return s.seNO == "SKILL033"; }); },
     "skills: SKILL033 is missing"},
    {"SkillLevelsOutOfOrder",
     [](DataSet& d) { std::swap(Skill(d, "SKILL020", 2), Skill(d, "SKILL020", 3)); },
     "SKILL020 must be five consecutive entries, levels 1 to 5 in order"},
    {"UnknownStatusCode", [](DataSet& d) { Skill(d, "SKILL008", 2).seFAttr = "xx"; },
     "unknown status code \"xx\""},
    {"StatusWithoutTime", [](DataSet& d) { Skill(d, "SKILL006", 1).seAttrTime = 0; },
     "status \"zs\" needs seAttrTime of at least 1"},
    {"SupportOnARow", [](DataSet& d) { Skill(d, "SKILL025", 3).seRang = 3; }, "a support skill needs seRang 1 or 2"},
    {"DamageSkillAsSupport", [](DataSet& d) { Skill(d, "SKILL015", 1).seIsMain = 1; },
     "a damage skill needs seIsMain 2"},
    {"NoProficiencyNeed", [](DataSet& d) { Skill(d, "SKILL002", 4).seExp = 0; }, "seExp must be above 0"},
    {"SlowWithoutStatus", [](DataSet& d) { Skill(d, "SKILL004", 1).seFAttr.reset(); },
     "SKILL004 level 1 needs a status code"},
    {"BuffNotSupport",
     [](DataSet& d) {
       // All five levels change together, so the skill's levels still agree on their type; the
       // message looked for is the one for level 1.
       for (int l = 1; l <= 5; ++l) Skill(d, "SKILL011", l).seType = 2;
     },
     "SKILL011 level 1 needs seType 3"},
    {"AwakeningKeyMissing", [](DataSet& d) { EraseSkill(d, "SKILL014", 5); },
     "the tank's awakening key SKILL014 has no level 5"},
    // Equipment.
    {"SetListTooShortAt120", [](DataSet& d) { ErasePiece(d, "SX35"); },
     "the level-120 set list of slot 5 has 2 ordinary and 5 enhanced pieces"},
    {"MissingStartingPiece", [](DataSet& d) { ErasePiece(d, "TZ004"); }, "starting piece TZ004 is missing"},
    {"StartingPieceInWrongSlot", [](DataSet& d) { Piece(d, "TF002").equipItem->itemEquipType = 3; },
     "starting piece TF002 must be a basic level-1 piece of slot 2"},
    {"WrongSetID", [](DataSet& d) { Piece(d, "SF0503").equipItem->setID = "SETZ050"; },
     "set SETZ050: its pieces differ"},
    {"SetWithoutName", [](DataSet& d) { Piece(d, "SF0304").equipItem->setName.reset(); },
     "isSet, setID and setName must be all set or all empty"},
    {"SetBonusThatDoesNothing",
     [](DataSet& d) {
       // Every piece of the set gets the same new text, because pieces of one set that differ are
       // a problem of their own. The code under test is the first bonus, "nobk"; the loop reads
       // equipItem of every entry, so each must have one.
       for (auto& i : d.equips)
         if (i.equipItem->setID == "SETF090") i.equipItem->setAttr = "2_nobk_0.1|3_hp_0.04|4_bk_0.04|5_bob_0.02|6_ak_0.06|7_speed_10|8_da_0.03";
     },
     "code \"nobk\" has no effect on a hero"},
    {"MissingBasicPiece",
     [](DataSet& d) {
       // Both pieces have to go, as the complaint is about a level and slot with no basic piece
       // left at all.
       ErasePiece(d, "EF0704");
       ErasePiece(d, "EZ0704");
     }, "no basic (non-set) piece at level 70 slot 4"},
    {"MainAttributeZero", [](DataSet& d) { Piece(d, "TF006").equipItem->itemEquipMAk = 0; },
     "itemEquipMAk must be a whole number above 0"},
    {"MainAttributeFraction", [](DataSet& d) { Piece(d, "EZ0308").equipItem->itemEquipMiss = 10.5f; },
     "itemEquipMiss must be a whole number above 0"},
    {"SaleNotGrowing", [](DataSet& d) { Piece(d, "EF0502").itemSale = 10; },
     "itemSale of basic pieces of slot 2 does not grow from level 40 to 50"},
    {"EnhancedBelow120", [](DataSet& d) { Piece(d, "SF1101").equipItem->setPowLev = "1"; },
     "must be level-120 set pieces"},
    {"NoPicture", [](DataSet& d) { Piece(d, "SZ0207").itemImagePath = ""; }, "itemImagePath (its picture) is empty"},
    // Maps.
    {"TooManyEnemiesEarly", [](DataSet& d) { Place(d, 2).boEnemys = 3; },
     "place 2: 3 enemies per wave against a team of at most 2"},
    {"SkillMapWithoutElites", [](DataSet& d) { Place(d, 5).eneType = 0; },
     "place 5 shows SKILL007 but has no elites or bosses"},
    {"SkillMapOnOtherLevels", [](DataSet& d) { Place(d, 8).enemyLevs = {24, 25, 27}; },
     "place 8 shows SKILL011 but its level-27 enemies drop SKILL012"},
    {"DropSkillUnreachable", [](DataSet& d) { Place(d, 37).eneType = 0; },
     "no elite or boss place has the levels that drop SKILL032"},
    {"UnnamedEnemyNumber", [](DataSet& d) { Place(d, 12).EnemyIDS.push_back("Enemy040"); },
     "enemy number \"Enemy040\" is not one of Enemy001 to Enemy039"},
    {"UnlockLevelNotLast", [](DataSet& d) { Place(d, 4).enemyLevs = {13, 11, 12}; }, "enemyLevs must ascend"},
    {"MapLevelWithoutEnemy",
     [](DataSet& d) { std::erase_if(d.enemies, [](const auto& e) { return e.type == 3 && e.mrLevel == 104; }); },
     "no definition of type 3 at level 104"},
    {"MissingLimitBackground", [](DataSet& d) { d.maps.limitBackgrounds.pop_back(); },
     "limitBackgrounds has no picture for BossLimit"},
    {"FourLadderBackgrounds", [](DataSet& d) { d.maps.ladderBackgrounds.pop_back(); },
     "ladderBackgrounds must hold five pictures"},
    // Banned words.
    {"BannedWordWithLineBreak", [](DataSet& d) { d.bannedWords.push_back("ad\r\nmin"); }, "holds a line break"},
    {"BannedWordMissing", [](DataSet& d) { std::erase(d.bannedWords, std::string("客服")); },
     "banned words: \"客服\" is missing"},
};

class GamedataBroken : public ::testing::TestWithParam<BrokenCase> {};

// Passes when at least one problem line contains the expected text. Further problems are allowed,
// since one change can break several rules: an erased entry may be missed by more than one check.
TEST_P(GamedataBroken, NamesWhatIsWrong) {
  // The committed set serves all cases, so each breaks a copy of its own. A plain copy would not
  // do, because it would share the equipment parts with the original.
  DataSet data = gamedata::DeepCopy(Committed());
  GetParam().breakIt(data);
  const auto problems = gamedata::CheckDataSet(data);
  const bool named = std::any_of(problems.begin(), problems.end(),
                                 [&](const std::string& p) { return p.find(GetParam().expected) != std::string::npos; });
  // On failure the message lists all that the checker did report, which shows whether the rule
  // stayed silent or its wording changed.
  EXPECT_TRUE(named) << "expected a problem containing \"" << GetParam().expected << "\", got:\n" << Lines(problems);
}

// Without the name function the cases would be numbered. With it a single one can be picked by
// name, such as Table/GamedataBroken.NamesWhatIsWrong/NoSpeed.
INSTANTIATE_TEST_SUITE_P(Table, GamedataBroken, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GamedataBroken, LeavesTheCommittedSetUntouched) {
  // The broken copies must not reach the shared equipment parts of the loaded set.
  DataSet data = gamedata::DeepCopy(Committed());
  // Writes through the equipItem pointer on purpose: this is the part a shallow copy would share,
  // and the zero would then show up in the committed set below.
  Piece(data, "TF001").equipItem->itemEquipHP = 0;
  const auto& original = Committed().equips.front();
  // Makes sure the first entry is the same piece that was changed in the copy; for another piece
  // the check after it would prove nothing.
  ASSERT_EQ(original.itemID, "TF001");
  EXPECT_GT(original.equipItem->itemEquipHP, 0);
}

}  // namespace
