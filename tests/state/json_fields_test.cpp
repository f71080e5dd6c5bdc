// Every saved record's field list names the members of the save file, in their declared order.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "state/records_combat.h"
#include "state/records_player.h"

namespace state {
namespace {

// Compares the member names that each record type reports with a list written out by hand.
// T::Fields calls a visitor once for each member; NameCollector is such a visitor and keeps only
// the names, FieldNames runs it for one type, and Split turns the expected text into the same kind
// of list. The one test holds a row for each record and compares the two lists whole, so a
// missing, extra, misspelt or moved name fails it.
struct NameCollector {
  std::vector<std::string> names;
  // A template, because Fields passes members of many different types through the same visitor.
  // The second argument stays unnamed, since only the names matter here.
  template <class M>
  void operator()(std::string_view name, const M&) {
    // Makes a string of its own from the view, so the list does not depend on how long the text
    // behind the name lives.
    names.emplace_back(name);
  }
};

// Works for any type with a static Fields that accepts a visitor; no record is constructed here.
template <class T>
std::vector<std::string> FieldNames() {
  NameCollector collector;
  // The collector is passed as a named object and read afterwards, so Fields has to work on this
  // object and not on a copy, or the list would come back empty.
  T::Fields(collector);
  return collector.names;
}

// Splits at any run of white space. The expected texts are built from adjacent literals that the
// compiler joins without a gap, so each piece but the last must end in a space: without the one
// after "gem", the next piece would turn it into the single word "gemglod".
std::vector<std::string> Split(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  // The loop ends when no further word can be read, so an empty text gives an empty list.
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A member left out of a field list is silently never saved; a misspelt one loses old saves.
TEST(RecordFieldsTest, KeysAreTheMembersOfTheSaveFormInDeclarationOrder) {
  // The expected names are the keys of the save file and stand exactly as they are written there,
  // odd spellings such as sloulderItem and isDeat included. A new member goes into the text of its
  // record at the place where Fields reports it. The row for UseItem starts with the same 19 names
  // as Item, in the same order, and adds four of its own.
  const struct {
    const char* record;
    // Filled while the table is being built, so Fields has run for all the records before the
    // first comparison.
    std::vector<std::string> actual;
    const char* expected;
  } cases[] = {
      {"PlayerEntity", FieldNames<PlayerEntity>(),
       "area meid meName meCpuSer mePID mePhone attackMove attackWait isMusic meVIP meMoney gem "
       "glod powerCount loginCount meMaxSkyLevel skyExp skyGem skyGlod skyEntity meRank luck "
       "PKCount PKWinCount PKRankCount PKNO pkraws IsRead IsWrite roleVal maps meCreateTime "
       "meLastLoginTime meRewardDate gameVersion reNameCount rawNos ggTime ggTime1 roles bas "
       "ibags actiWSkills actiFSkills modify count freeChest1Time freeChest2Time freeChest3Time "
       "autog autob autoy autos gg gg1 chests"},
      {"MeRoleEntity", FieldNames<MeRoleEntity>(),
       "ins mrid mrNO mrName mrLevel mrPowerLevel mrType mrImage mrISAct mrExp mrNextExp ps "
       "title currspeed mrSignAttr mrLevelAttr mrDiyAttr mrEquipAttr mrPetsAttr mrSetEquipAttr "
       "mrEquipPowerAttr mrPowerAttr mrSkillRunAttr mrTempAttr mrGGAttr mrAttr skillPro "
       "mrDiyCount diySum skillstr skills currSkillsNo point isDeat fetterNo fetterControlTime "
       "fetterSpeed fetterHitHpn fetterDamaHpn fetterEffe roleEquiping"},
      {"RoleEquiping", FieldNames<RoleEquiping>(),
       "headItem chestItem pantsItem sloulderItem shieldItem swordItem glovesItem bootsItem "
       "petItem"},
      {"RoleDiyAttr", FieldNames<RoleDiyAttr>(),
       "sumCount tgCount llCount jsCount mjCount wxCount"},
      {"CountManager", FieldNames<CountManager>(),
       "bshopCount bshopDoneCount rawCount rawDoneCount ggChestCount ggChestDoneCount luck "
       "wlimitCount wlimitDoneCount flimitCount flimitDoneCount mlimitCount mlimitDoneCount "
       "alimitCount alimitDoneCount pkCount pkDoneCount ggCount ggDoneCount loginDoneCount "
       "lookCount lookDoneCount"},
      {"SkyEntity", FieldNames<SkyEntity>(), "lev pow res"},
      {"Bag", FieldNames<Bag>(), "bagID bagName bagContent"},
      {"RoleAttr", FieldNames<RoleAttr>(),
       "raID hpn restHp addExp hp ak mak bk mbk bob mbob nobk nombk miss mmiss hit mhit subhpn "
       "missResHp mmissResHp absorbHp absorbMHp hpnByDamage enemyMS doubleAttack rhpn hpnAdd "
       "speed diffDamage mdiffDamage absorbHpn fullHPN jsHPN"},
      {"Item", FieldNames<Item>(),
       "itemID itemName itemType itemCode itemImagePath itemCount itemLevel itemDesc itemSale "
       "itemIsUse useItem itemIsEquip equipItem itemEquipLevel itemSeled itemPType itemPLev "
       "itemExp itemNextExp"},
      {"UseItem", FieldNames<UseItem>(),
       "itemID itemName itemType itemCode itemImagePath itemCount itemLevel itemDesc itemSale "
       "itemIsUse useItem itemIsEquip equipItem itemEquipLevel itemSeled itemPType itemPLev "
       "itemExp itemNextExp itemUseAttr itemUseAttrVal itemUseTime itemUseAttrPer"},
      {"EquipItem", FieldNames<EquipItem>(),
       "itemEquipRoleType isSet setID setType setAttr setName setPowLev isEquip itemRedPower "
       "itemPower itemPowerVal itemPowerSum itemEquipType itemEquipHP itemEquipAk itemEquipMAk "
       "itemEquipBk itemEquipMBk itemEquipBob itemEquipMBob itemEquipNoBK itemEquipNoMBK "
       "itemEquipMiss itemEquipMMiss itemEquipHit itemEquipMHit itemEquipSubHPN "
       "itemEquipWMissResHp itemEquipFMissResHp itemEquipAbsorbHp itemEquipAbsorbMHp "
       "itemEquipHpnDamage itemEquipMS itemEquipDoubleAttack itemEquipHPN itemEquipHPNAdd "
       "itemEquipSpeed itemEquipDiffDamage itemEquipDiffMDamage itemEquipFullHPN "
       "itemEquipabsorbHpN itemEquipJSHPN itemEquipExp itemEquipNoLevel itemResolve "
       "itemEquipPCount itemIsPower itemIsCheck"},
      {"SkillEntity", FieldNames<SkillEntity>(),
       "seid seNO seName seType seIsMain seAttr seLevel seRang seCurrExp seExp upRolePowerLevel "
       "seWHit seFHit seFAttr seAttrTime seAttrXHit seAttrXVal eduPlayer"},
      {"SkillPro", FieldNames<SkillPro>(), "skillNo skillAttrVal skillAttrTime type"},
      {"ChestEntity", FieldNames<ChestEntity>(),
       "ctype cset cpoint clevel chestype csaleCount cimg free freetime freeType point"},
      {"EnemyData", FieldNames<EnemyData>(),
       "mrid mrNO mrName type mrLevel addExp addSilver hp hpN hpnAdd hpnByDamage eneType ak mak "
       "bk mbk speed title restHp bob mbob miss mmiss hit mhit nobk nombk diffDamage mdiffDamage "
       "absorbHp absorbMHp absorbHpn makrun fullHPN currspeed skills currSkillIndex"},
      {"SkillData", FieldNames<SkillData>(),
       "seid seNO seName seType seIsMain seAttr seLevel seRang seCurrExp seExp seWHit seFHit "
       "seFAttr seAttrTime seAttrXHit seAttrXVal"},
  };
  for (const auto& c : cases) {
    // Comparing vectors checks length, order and spelling at once. EXPECT lets the loop go on, so
    // one run reports every record that differs, each under its name.
    EXPECT_EQ(c.actual, Split(c.expected)) << c.record;
  }
}

}  // namespace
}  // namespace state
