// Hero attribute totals: layer sums, the pairing of the ten layers, one worn item's values, set
// bonus strings, pet growth, emptying the temporary layer and the figures' sorting order.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "state/data_manager.h"
#include "state/pub_data.h"
#include "state/records_player.h"

namespace state {
namespace {

// Engine objects, PubData's statics and the log sinks are process-wide, so they are reset on both
// sides of a test. Without that, a set count or a player left by one test would show up in the
// next.
class AttrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
    // The sink keeps a pointer to this fixture and copies each line into log_, which lets a test
    // count what was logged.
    engine::Log::SetSinks({[this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); }});
  }
  void TearDown() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
    // The sink installed in SetUp points into this fixture, so it has to be replaced before the
    // fixture and its log_ are destroyed.
    engine::Log::ResetToStderr();
  }

  // Builds an item that CalcEquip2Attr counts: itemType 1 with an EquipItem attached. Tests that
  // need an ignored item start from this one and spoil a single property. The slot goes into
  // itemEquipType, and the attribute values are left for the test to set.
  static ItemPtr Equipment(int slot) {
    auto item = std::make_shared<Item>();
    item->itemID = "EQ";
    item->itemType = 1;
    item->itemCount = 1;
    item->equipItem = std::make_shared<EquipItem>();
    item->equipItem->itemEquipType = slot;
    return item;
  }

  std::vector<std::string> log_;
};

// Sets every float member of a layer to f and every int member but raID to i.
struct FillLayer {
  RoleAttr& layer;
  float f;
  std::int32_t i;
  void operator()(std::string_view, float RoleAttr::*m) const { layer.*m = f; }
  // The id gets 7 whatever i is, so that a sum which carried it over would differ from the 0 that
  // ExpectLayer wants.
  void operator()(std::string_view name, std::int32_t RoleAttr::*m) const { layer.*m = name == "raID" ? 7 : i; }
};

// Checks every member against a float and an int expectation.
struct ExpectLayer {
  const RoleAttr& layer;
  float f;
  std::int32_t i;
  // EXPECT_EQ on floats is an exact comparison without tolerance. The member's name is added to
  // the message because one visitor call covers a single member of many.
  void operator()(std::string_view name, float RoleAttr::*m) const { EXPECT_EQ(layer.*m, f) << name; }
  void operator()(std::string_view name, std::int32_t RoleAttr::*m) const {
    EXPECT_EQ(layer.*m, name == "raID" ? 0 : i) << name;
  }
};

// Checks every member against another layer's.
struct ExpectLayerEq {
  const RoleAttr& got;
  const RoleAttr& want;
  const char* label;
  // One template serves both the float and the int32 members, since T is deduced from the member
  // pointer. Unlike ExpectLayer it makes no exception for raID, which must match too.
  template <class T>
  void operator()(std::string_view name, T RoleAttr::*m) const {
    EXPECT_EQ(got.*m, want.*m) << label << " " << name;
  }
};

TEST_F(AttrTest, LayerSumsAddEveryValueDecimallyAndDropTheId) {
  RoleAttr a, b;
  // The values differ between the layers, so returning either operand unchanged would fail: 0.1 +
  // 0.2 must give the float written 0.3f, and 3 + 4 must give 7.
  FillLayer fillA{a, 0.1f, 3}, fillB{b, 0.2f, 4};
  RoleAttr::Fields(fillA);
  RoleAttr::Fields(fillB);
  const RoleAttr sum = PubData::AFM007(a, b);
  ExpectLayer expect{sum, 0.3f, 7};
  RoleAttr::Fields(expect);
}

// AFM016 and AFM007 get the same operands here, and only the first cuts off fractions. It cuts
// toward zero: -10.9 becomes -10, where rounding down would give -11. The bob and speed rows show
// that other members keep their fraction.
TEST_F(AttrTest, TheTotalFormTruncatesHealthAttacksAndDefencesOnly) {
  using M = float RoleAttr::*;
  struct Case {
    const char* name;
    M member;
    float sum;
    float want;
  } cases[] = {
      {"hp", &RoleAttr::hp, 10.9f, 10},   {"ak", &RoleAttr::ak, -10.9f, -10}, {"mak", &RoleAttr::mak, 10.5f, 10},
      {"bk", &RoleAttr::bk, 0.9f, 0},     {"mbk", &RoleAttr::mbk, -0.9f, 0},  {"bob", &RoleAttr::bob, 10.9f, 10.9f},
      {"speed", &RoleAttr::speed, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    RoleAttr a;
    // Member access binds tighter than .*, so this reads as a.*(c.member). The same holds for the
    // two calls below, where the pointer is applied to the returned layer.
    a.*c.member = c.sum;
    // Adding an empty layer leaves the value alone, so a difference from c.sum can come only from
    // the truncation.
    EXPECT_EQ(PubData::AFM016(a, RoleAttr{}).*c.member, c.want) << c.name;
    EXPECT_EQ(PubData::AFM007(a, RoleAttr{}).*c.member, c.sum) << c.name;
  }
}

// 1000000 + 0.4 is 1000000.375 as a float, which the next sum rounds back to 1000000; so 0.4
// survives in the total only from the layers added last (skill run, temporary, point, set).
TEST_F(AttrTest, ThePairingOfTheLayersDecidesWhichSmallValuesSurvive) {
  using L = RoleAttr MeRoleEntity::*;
  // Floats near 1000000 lie 0.0625 apart, so 1000000.4 is stored as 1000000.375. That fraction
  // lasts only if no further sum follows, which is why regrouping the additions in CalcRoleAttrs
  // would change these results even though the layers stay the same.
  struct Case {
    const char* layer;
    L member;
    float want;
  } cases[] = {
      {"mrPowerAttr", &MeRoleEntity::mrPowerAttr, 1000000},
      {"mrEquipPowerAttr", &MeRoleEntity::mrEquipPowerAttr, 1000000},
      {"mrEquipAttr", &MeRoleEntity::mrEquipAttr, 1000000},
      {"mrSkillRunAttr", &MeRoleEntity::mrSkillRunAttr, 1000000.375f},
      {"mrTempAttr", &MeRoleEntity::mrTempAttr, 1000000.375f},
      {"mrDiyAttr", &MeRoleEntity::mrDiyAttr, 1000000.375f},
      {"mrSetEquipAttr", &MeRoleEntity::mrSetEquipAttr, 1000000.375f},
      {"mrPetsAttr", &MeRoleEntity::mrPetsAttr, 1000000},
      {"mrSignAttr", &MeRoleEntity::mrSignAttr, 1000000},
      {"mrGGAttr", &MeRoleEntity::mrGGAttr, 1000000},  // the advert layer is not in the total
  };
  for (const Case& c : cases) {
    MeRoleEntity hero;
    // The large value sits in the level layer and the small one in the layer under test. bob is a
    // suitable member because the total does not truncate it; with ak or hp the fraction would be
    // lost in every row.
    hero.mrLevelAttr.bob = 1000000;
    (hero.*c.member).bob = 0.4f;
    PubData::CalcRoleAttrs(hero);
    EXPECT_EQ(hero.mrAttr.bob, c.want) << c.layer;
  }
}

// One hero carries a separate rule in each member: truncation, rounding to 7 digits, adding across
// layers, replacing a stale total and dropping the id.
TEST_F(AttrTest, TheTotalOfALevelLayerAlone) {
  MeRoleEntity hero;
  hero.mrLevelAttr.ak = 10.7f;
  hero.mrLevelAttr.hp = 12345678;  // more than 7 digits: rounded before it is added
  // Above 8388608 a float has no room for a fraction, so this literal is already stored as
  // 9876543. It has exactly 7 digits and passes through the sum unchanged, while 12345678 has 8
  // and comes out as 12345680.
  hero.mrLevelAttr.mak = 9876543.4f;
  hero.mrLevelAttr.bob = 0.1f;
  hero.mrLevelAttr.raID = 9;
  hero.mrSkillRunAttr.bob = 0.2f;
  hero.mrEquipAttr.rhpn = 5;
  hero.mrAttr.miss = 99;  // a stale total is replaced, not added to
  PubData::CalcRoleAttrs(hero);
  EXPECT_EQ(hero.mrAttr.ak, 10);
  EXPECT_EQ(hero.mrAttr.hp, 12345680);
  EXPECT_EQ(hero.mrAttr.mak, 9876543);
  EXPECT_EQ(hero.mrAttr.bob, 0.3f);
  EXPECT_EQ(hero.mrAttr.rhpn, 5);
  EXPECT_EQ(hero.mrAttr.miss, 0);
  // No layer in this test sets hpnAdd or hpnByDamage, so the 35 and 10 are amounts that
  // CalcRoleAttrs itself puts into the total.
  EXPECT_EQ(hero.mrAttr.hpnAdd, 35);
  EXPECT_EQ(hero.mrAttr.hpnByDamage, 10);
  EXPECT_EQ(hero.mrAttr.raID, 0);
}

// Maps each item value to the layer member it feeds. Some pairs cannot be guessed from the names:
// itemEquipHPN feeds rhpn rather than hpn, and itemEquipFMissResHp feeds mmissResHp. A new pair
// belongs in this table.
TEST_F(AttrTest, AnItemsValuesGoToTheirLayerValues) {
  using EF = float EquipItem::*;
  using RF = float RoleAttr::*;
  struct Case {
    const char* name;
    EF from;
    RF to;
  } cases[] = {
      {"itemEquipExp", &EquipItem::itemEquipExp, &RoleAttr::addExp},
      {"itemEquipAk", &EquipItem::itemEquipAk, &RoleAttr::ak},
      {"itemEquipBk", &EquipItem::itemEquipBk, &RoleAttr::bk},
      {"itemEquipMAk", &EquipItem::itemEquipMAk, &RoleAttr::mak},
      {"itemEquipMBk", &EquipItem::itemEquipMBk, &RoleAttr::mbk},
      {"itemEquipHP", &EquipItem::itemEquipHP, &RoleAttr::hp},
      {"itemEquipBob", &EquipItem::itemEquipBob, &RoleAttr::bob},
      {"itemEquipMBob", &EquipItem::itemEquipMBob, &RoleAttr::mbob},
      {"itemEquipHit", &EquipItem::itemEquipHit, &RoleAttr::hit},
      {"itemEquipMHit", &EquipItem::itemEquipMHit, &RoleAttr::mhit},
      {"itemEquipMiss", &EquipItem::itemEquipMiss, &RoleAttr::miss},
      {"itemEquipMMiss", &EquipItem::itemEquipMMiss, &RoleAttr::mmiss},
      {"itemEquipNoBK", &EquipItem::itemEquipNoBK, &RoleAttr::nobk},
      {"itemEquipNoMBK", &EquipItem::itemEquipNoMBK, &RoleAttr::nombk},
      {"itemEquipAbsorbHp", &EquipItem::itemEquipAbsorbHp, &RoleAttr::absorbHp},
      {"itemEquipAbsorbMHp", &EquipItem::itemEquipAbsorbMHp, &RoleAttr::absorbMHp},
      {"itemEquipWMissResHp", &EquipItem::itemEquipWMissResHp, &RoleAttr::missResHp},
      {"itemEquipFMissResHp", &EquipItem::itemEquipFMissResHp, &RoleAttr::mmissResHp},
      {"itemEquipDoubleAttack", &EquipItem::itemEquipDoubleAttack, &RoleAttr::doubleAttack},
      {"itemEquipHpnDamage", &EquipItem::itemEquipHpnDamage, &RoleAttr::hpnByDamage},
      {"itemEquipDiffDamage", &EquipItem::itemEquipDiffDamage, &RoleAttr::diffDamage},
      {"itemEquipDiffMDamage", &EquipItem::itemEquipDiffMDamage, &RoleAttr::mdiffDamage},
      {"itemEquipFullHPN", &EquipItem::itemEquipFullHPN, &RoleAttr::fullHPN},
      {"itemEquipHPNAdd", &EquipItem::itemEquipHPNAdd, &RoleAttr::hpnAdd},
      {"itemEquipHPN", &EquipItem::itemEquipHPN, &RoleAttr::rhpn},
      {"itemEquipSpeed", &EquipItem::itemEquipSpeed, &RoleAttr::speed},
  };
  for (const Case& c : cases) {
    MeRoleEntity hero;
    ItemPtr item = Equipment(1);
    // shared_ptr has no ->* operator, so the raw pointer is fetched with get() before the member
    // pointer is applied.
    item->equipItem.get()->*c.from = 0.2f;
    RoleAttr layer;
    // The layer starts at 0.1 rather than 0, so the expected 0.3 shows that the item's value is
    // added to what earlier items left there and does not overwrite it.
    layer.*c.to = 0.1f;
    PubData::CalcEquip2Attr(layer, item, hero);
    EXPECT_EQ(layer.*c.to, 0.3f) << c.name;
  }

  // The whole-number values: the ceiling of the decimal sum, jsHPN by integer addition.
  MeRoleEntity hero;
  ItemPtr item = Equipment(1);
  // Fractions end up in integer members here. subhpn goes 1 + 0.5 = 1.5 and is raised to 2, and
  // absorbHpn goes 0 + 0.1 and is raised to 1, so even a tiny value counts as a whole point.
  item->equipItem->itemEquipSubHPN = 0.5f;
  item->equipItem->itemEquipMS = 3;
  item->equipItem->itemEquipabsorbHpN = 0.1f;
  item->equipItem->itemEquipJSHPN = 4;
  RoleAttr layer;
  layer.subhpn = 1;
  layer.enemyMS = 2;
  layer.jsHPN = 5;
  PubData::CalcEquip2Attr(layer, item, hero);
  EXPECT_EQ(layer.subhpn, 2);
  EXPECT_EQ(layer.enemyMS, 5);
  EXPECT_EQ(layer.absorbHpn, 1);
  EXPECT_EQ(layer.jsHPN, 9);
}

// The sign selects the meaning of a main value. Below zero, its size is a percentage of the hero's
// total in mrAttr: -5 with 1000 hp adds 50, and -0.2 with 200 ak adds 0.4. A positive value, such
// as the 7 for bk, is added as it stands.
TEST_F(AttrTest, ANegativeMainValueIsAPercentageOfThePresentTotal) {
  MeRoleEntity hero;
  // The total is written by hand because CalcEquip2Attr reads it as it finds it. Its result
  // therefore depends on what mrAttr holds at the time of the call.
  hero.mrAttr.hp = 1000;
  hero.mrAttr.ak = 200;
  ItemPtr item = Equipment(1);
  item->equipItem->itemEquipHP = -5;
  item->equipItem->itemEquipAk = -0.2f;
  item->equipItem->itemEquipBk = 7;
  RoleAttr layer;
  PubData::CalcEquip2Attr(layer, item, hero);
  EXPECT_EQ(layer.hp, 50);
  EXPECT_EQ(layer.ak, 0.4f);
  EXPECT_EQ(layer.bk, 7);
}

// Covers an itemType below and above 1, an item without an EquipItem, and a null pointer. All of
// them must leave the layer untouched, and the last two must not be dereferenced.
TEST_F(AttrTest, ItemsThatAreNotWornEquipmentAddNothing) {
  MeRoleEntity hero;
  ItemPtr stack = Equipment(1);
  stack->itemType = 0;
  ItemPtr slot = Equipment(1);
  slot->itemType = 2;
  ItemPtr bare = Equipment(1);
  bare->equipItem.reset();
  for (const ItemPtr& it : {stack, slot, bare, ItemPtr()}) {
    // The spoiled items still carry an attack value, so a layer ak of 0 means the item was passed
    // over and not that it had nothing to give.
    if (it && it->equipItem) it->equipItem->itemEquipAk = 5;
    RoleAttr layer;
    PubData::CalcEquip2Attr(layer, it, hero);
    EXPECT_EQ(layer.ak, 0);
  }
}

// EquipSetInfo adds one piece per call to the static equipSetDic, under the item's setID. The
// counts build up across calls, so the dictionary has to be empty before the worn items are
// counted; SetUp sees to that here.
TEST_F(AttrTest, SetPiecesAreCountedBySetId) {
  ItemPtr a1 = Equipment(1), a2 = Equipment(2), b1 = Equipment(3), plain = Equipment(4);
  for (const ItemPtr& it : {a1, a2}) {
    it->equipItem->isSet = 1;
    it->equipItem->setID = "A";
  }
  b1->equipItem->isSet = 1;
  b1->equipItem->setID = "B";
  plain->equipItem->setID = "A";  // isSet 0: not a set piece
  // B goes in first on purpose. Its place at begin() below shows that the dictionary keeps the
  // order of insertion, since sorting by key would put A first.
  for (const ItemPtr& it : {b1, a1, plain, a2, ItemPtr()}) PubData::EquipSetInfo(it);
  ASSERT_EQ(PubData::equipSetDic.size(), 2u);
  EXPECT_EQ(PubData::equipSetDic.begin()->first, "B");
  EXPECT_EQ(PubData::equipSetDic.at("A"), 2);
  EXPECT_EQ(PubData::equipSetDic.at("B"), 1);
}

// Entries are separated by | and hold a label, a code and a value joined by underscores. The
// position of an entry decides when it applies, not the number in its label: n pieces give the
// first n - 1 entries. With 3 pieces, hp gets 1000 * 0.1 = 100 and bob gets 0.05 * 1000 = 50. Five
// pieces find just three entries and stop there.
TEST_F(AttrTest, ASetBonusStringGivesOneEntryLessThanThePiecesWorn) {
  const std::string bonus = "[2]_hp_0.1|[3]_bob_0.05|[4]_speed_3";
  struct Case {
    int pieces;
    float hp, bob, speed;
  } cases[] = {
      {0, 0, 0, 0}, {1, 0, 0, 0}, {2, 100, 0, 0}, {3, 100, 50, 0}, {4, 100, 50, 3}, {5, 100, 50, 3},
  };
  for (const Case& c : cases) {
    MeRoleEntity hero;
    hero.mrLevelAttr.hp = 1000;
    PubData::AddRoleAttr(bonus, c.pieces, hero);
    EXPECT_EQ(hero.mrSetEquipAttr.hp, c.hp) << c.pieces;
    EXPECT_EQ(hero.mrSetEquipAttr.bob, c.bob) << c.pieces;
    EXPECT_EQ(hero.mrSetEquipAttr.speed, c.speed) << c.pieces;
  }
}

// The codes fall into three kinds. Most multiply the level layer's value, 10 * 2.5 = 25; bob,
// mbob, miss, mmiss, da, mda, dd and dmd multiply the bonus by 1000, giving 2500; speed adds it as
// it is. Several codes share targets: abs and absm both set the two absorb values, and wmr and fmr
// both set the two miss values.
TEST_F(AttrTest, EachSetBonusCodeChangesItsValues) {
  using F = float RoleAttr::*;
  using I = std::int32_t RoleAttr::*;
  struct Case {
    const char* code;
    std::vector<F> floats;
    std::vector<I> ints;
    float want;  // with level values 10 and x = 2.5
  } cases[] = {
      {"ak", {&RoleAttr::ak}, {}, 25},         {"mak", {&RoleAttr::mak}, {}, 25},
      {"bk", {&RoleAttr::bk}, {}, 25},         {"mbk", {&RoleAttr::mbk}, {}, 25},
      {"hp", {&RoleAttr::hp}, {}, 25},         {"hit", {&RoleAttr::hit}, {}, 25},
      {"mhit", {&RoleAttr::mhit}, {}, 25},     {"nobk", {&RoleAttr::nobk}, {}, 25},
      {"nombk", {&RoleAttr::nombk}, {}, 25},
      {"abs", {&RoleAttr::absorbHp, &RoleAttr::absorbMHp}, {}, 25},
      {"absm", {&RoleAttr::absorbHp, &RoleAttr::absorbMHp}, {}, 25},
      {"wmr", {&RoleAttr::missResHp, &RoleAttr::mmissResHp}, {}, 25},
      {"fmr", {&RoleAttr::missResHp, &RoleAttr::mmissResHp}, {}, 25},
      {"hpnda", {&RoleAttr::hpnByDamage}, {}, 25}, {"hpnadd", {&RoleAttr::hpnAdd}, {}, 25},
      {"hpn", {&RoleAttr::hpn}, {}, 25},       {"full", {&RoleAttr::fullHPN}, {}, 25},
      {"subhpn", {}, {&RoleAttr::subhpn}, 25}, {"ms", {}, {&RoleAttr::enemyMS}, 25},
      {"addhpn", {}, {&RoleAttr::absorbHpn}, 25}, {"jshpn", {}, {&RoleAttr::jsHPN}, 25},
      {"bob", {&RoleAttr::bob}, {}, 2500},     {"mbob", {&RoleAttr::mbob}, {}, 2500},
      {"miss", {&RoleAttr::miss}, {}, 2500},   {"mmiss", {&RoleAttr::mmiss}, {}, 2500},
      {"da", {&RoleAttr::doubleAttack}, {}, 2500}, {"mda", {&RoleAttr::doubleAttack}, {}, 2500},
      {"dd", {&RoleAttr::diffDamage}, {}, 2500}, {"dmd", {&RoleAttr::mdiffDamage}, {}, 2500},
      {"speed", {&RoleAttr::speed}, {}, 2.5f},
      {"AK", {}, {}, 0},  // codes are case-sensitive
      {"unknown", {}, {}, 0},
  };
  for (const Case& c : cases) {
    MeRoleEntity hero;
    FillLayer fill{hero.mrLevelAttr, 10, 10};
    RoleAttr::Fields(fill);
    // Two pieces are the smallest number that applies an entry, and the text has just one. Its
    // first field can be any label.
    PubData::AddRoleAttr(std::string("label_") + c.code + "_2.5", 2, hero);
    // Starts from an all-zero layer and fills in the listed members, so a code that also changes
    // some other member fails the comparison.
    RoleAttr want;
    for (F f : c.floats) want.*f = c.want;
    for (I i : c.ints) want.*i = static_cast<std::int32_t>(c.want);
    ExpectLayerEq expect{hero.mrSetEquipAttr, want, c.code};
    RoleAttr::Fields(expect);
    EXPECT_TRUE(hero.skillPro.empty()) << c.code;
  }
}

// 3 * 0.5 = 1.5 becomes 1 and -3 * 0.5 = -1.5 becomes -1, where rounding down would give -2. This
// differs from item values, whose sums are raised to the next whole number for the same members.
TEST_F(AttrTest, IntegerSetBonusesTruncateTowardZero) {
  MeRoleEntity hero;
  hero.mrLevelAttr.subhpn = 3;
  hero.mrLevelAttr.enemyMS = -3;
  PubData::AddRoleAttr("a_subhpn_0.5|b_ms_0.5", 3, hero);
  EXPECT_EQ(hero.mrSetEquipAttr.subhpn, 1);
  EXPECT_EQ(hero.mrSetEquipAttr.enemyMS, -1);
}

// A skill code has three parts joined by hyphens. The middle one chooses the field: s stores the
// number in skillAttrVal, t stores it in skillAttrTime. The skill name is upper-cased, and the
// type depends on the skill: 0 for 037 and 038, 1 for 039, 040 and 010. Seven pieces are needed to
// reach all six entries.
TEST_F(AttrTest, SkillCodesAddSkillBonuses) {
  MeRoleEntity hero;
  PubData::AddRoleAttr(
      "a_skill-s-skill037_0.1|b_skill-s-skill038_0.2|c_skill-s-skill039_0.3|d_skill-s-skill040_0.4|"
      "e_skill-s-skill010_0.5|f_skill-t-skill041_3",
      7, hero);
  struct Want {
    const char* no;
    float val;
    std::int32_t time;
    std::int32_t type;
  } want[] = {
      {"SKILL037", 0.1f, 0, 0}, {"SKILL038", 0.2f, 0, 0}, {"SKILL039", 0.3f, 0, 1},
      {"SKILL040", 0.4f, 0, 1}, {"SKILL010", 0.5f, 0, 1}, {"SKILL041", 0, 3, 0},
  };
  // The size must be asserted and not just expected, because the loop indexes skillPro up to the
  // length of want. The entries are compared in the order of the bonus string.
  ASSERT_EQ(hero.skillPro.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(hero.skillPro[i].skillNo, want[i].no);
    EXPECT_EQ(hero.skillPro[i].skillAttrVal, want[i].val) << want[i].no;
    EXPECT_EQ(hero.skillPro[i].skillAttrTime, want[i].time) << want[i].no;
    EXPECT_EQ(hero.skillPro[i].type, want[i].type) << want[i].no;
  }
}

// Four entries are bad in different ways: no value, a value that is no number, one with two
// points, and a fractional time for a skill. Each costs one log line and nothing else, so ak still
// gets 100 * 0.5 = 50 and speed gets 2 from the entries after them.
TEST_F(AttrTest, MalformedSetBonusEntriesAreSkippedAndTheRestApply) {
  MeRoleEntity hero;
  hero.mrLevelAttr.ak = 100;
  PubData::AddRoleAttr("a_speed|b_speed_x|c_speed_1.5.2|d_skill-t-skill041_2.5|e_ak_0.5|f_speed_2", 7, hero);
  EXPECT_EQ(hero.mrSetEquipAttr.ak, 50);
  EXPECT_EQ(hero.mrSetEquipAttr.speed, 2);
  EXPECT_TRUE(hero.skillPro.empty());
  EXPECT_EQ(log_.size(), 4u);
}

// A pet of quality q gains its own column and every lower one; each gain is a plain float step.
TEST_F(AttrTest, APetLevelUpGainsByIdAndQuality) {
  using EF = float EquipItem::*;
  // A main value such as itemEquipHP gains -0.2 because negative main values are percentages: the
  // step is 0.2 percent of the wearer's total, not a loss.
  struct Gain {
    EF member;
    float want;
  };
  struct Case {
    const char* id;
    int quality;
    std::vector<Gain> gains;
  } cases[] = {
      {"PT1", 3, {{&EquipItem::itemEquipBob, 1}, {&EquipItem::itemEquipHit, 5}, {&EquipItem::itemEquipDiffDamage, 1}}},
      {"PT2", 2, {{&EquipItem::itemEquipHP, -0.2f}, {&EquipItem::itemEquipBk, -0.2f}}},
      {"PT5", 3, {{&EquipItem::itemEquipNoBK, 1}, {&EquipItem::itemEquipWMissResHp, 1},
                  {&EquipItem::itemEquipabsorbHpN, 0.1f}}},
      {"PT12", 4, {{&EquipItem::itemEquipAk, -0.2f}, {&EquipItem::itemEquipHit, 5}, {&EquipItem::itemEquipNoBK, 1},
                   {&EquipItem::itemEquipAbsorbHp, 1}}},
      {"PT13", 1, {{&EquipItem::itemEquipMAk, -0.2f}}},
      {"PT1", 4, {}},  // no column for quality 4
      {"PT99", 2, {}},
  };
  for (const Case& c : cases) {
    MeRoleEntity hero;
    auto pet = Equipment(9);
    pet->itemID = c.id;
    // itemLevel holds the quality that picks the columns, while itemPLev is the level that rises
    // from 5 to 6. The last two rows show that the level and the next experience amount still
    // advance when the id or quality has no gains.
    pet->itemLevel = c.quality;
    pet->itemPType = 1;
    pet->itemPLev = 5;
    hero.roleEquiping.petItem = pet;
    EquipItem before = *pet->equipItem;
    PubData::ARM003(*pet, hero);
    EXPECT_EQ(pet->itemPLev, 6) << c.id;
    EXPECT_EQ(pet->itemNextExp, DataManager::GetInstance().AFM001(6)) << c.id;
    // The expectation is a copy of the pet from before the call with the listed gains written in.
    // Members compared below but not listed for a pet must therefore be unchanged.
    for (const Gain& g : c.gains) before.*g.member = g.want;
    EXPECT_EQ(pet->equipItem->itemEquipBob, before.itemEquipBob) << c.id;
    EXPECT_EQ(pet->equipItem->itemEquipHit, before.itemEquipHit) << c.id;
    EXPECT_EQ(pet->equipItem->itemEquipDiffDamage, before.itemEquipDiffDamage) << c.id;
    EXPECT_EQ(pet->equipItem->itemEquipHP, before.itemEquipHP) << c.id;
    EXPECT_EQ(pet->equipItem->itemEquipBk, before.itemEquipBk) << c.id;
    EXPECT_EQ(pet->equipItem->itemEquipAk, before.itemEquipAk) << c.id;
    EXPECT_EQ(pet->equipItem->itemEquipMAk, before.itemEquipMAk) << c.id;
    EXPECT_EQ(pet->equipItem->itemEquipNoBK, before.itemEquipNoBK) << c.id;
    EXPECT_EQ(pet->equipItem->itemEquipWMissResHp, before.itemEquipWMissResHp) << c.id;
    EXPECT_EQ(pet->equipItem->itemEquipabsorbHpN, before.itemEquipabsorbHpN) << c.id;
    EXPECT_EQ(pet->equipItem->itemEquipAbsorbHp, before.itemEquipAbsorbHp) << c.id;
  }
}

// ARM003 changes the pet and then rebuilds the hero's layers and total in the same call. The 999
// values would survive if it added to the old layers; mrEquipAttr.ak drops to 0 because the hero
// wears no equipment besides the pet.
TEST_F(AttrTest, APetLevelUpRecalculatesTheWearersLayers) {
  MeRoleEntity hero;
  auto pet = Equipment(9);
  pet->itemID = "PT4";
  pet->itemLevel = 2;
  pet->itemPLev = 1;
  hero.roleEquiping.petItem = pet;
  hero.mrPetsAttr.hit = 999;    // stale contents are rebuilt, not added to
  hero.mrEquipAttr.ak = 999;
  PubData::ARM003(*pet, hero);
  EXPECT_EQ(pet->equipItem->itemEquipMS, 1);
  EXPECT_EQ(hero.mrPetsAttr.hit, 5);
  EXPECT_EQ(hero.mrPetsAttr.enemyMS, 1);
  EXPECT_EQ(hero.mrEquipAttr.ak, 0);
  EXPECT_EQ(hero.mrAttr.hit, 5);

  // Absorbing 0.1 of rage makes a whole point in the pet layer.
  auto pt5 = Equipment(9);
  pt5->itemID = "PT5";
  pt5->itemLevel = 3;
  hero.roleEquiping.petItem = pt5;
  PubData::ARM003(*pt5, hero);
  EXPECT_EQ(pt5->equipItem->itemEquipabsorbHpN, 0.1f);
  // The pet itself keeps the exact 0.1. The raising to 1 happens when its values enter the integer
  // member of the layer, so repeated level-ups do not each add a whole point.
  EXPECT_EQ(hero.mrPetsAttr.absorbHpn, 1);
}

// The heroes have different level values, so a total computed from the wrong hero would show.
TEST_F(AttrTest, ClearingTheTemporaryLayerRecomputesEveryHero) {
  PubData::playerEntity = NewPlayerEntity("001", "1");
  for (int i = 0; i < 5; ++i) {
    auto hero = std::make_shared<MeRoleEntity>();
    hero->mrLevelAttr.ak = 10.0f * (i + 1);
    hero->mrTempAttr.ak = 3;
    hero->mrTempAttr.raID = 4;
    // Brings the temporary 3 into the total first, 13 for the first hero. The 10 expected at the
    // end can then only come from a new calculation after the layer was emptied.
    PubData::CalcRoleAttrs(*hero);
    PubData::playerEntity->roles.push_back(hero);
  }
  PubData::ClearRoleAttr();
  for (int i = 0; i < 5; ++i) {
    const auto& hero = *PubData::playerEntity->roles[i];
    EXPECT_EQ(hero.mrTempAttr.ak, 0);
    EXPECT_EQ(hero.mrTempAttr.raID, 0);
    EXPECT_EQ(hero.mrAttr.ak, 10.0f * (i + 1));
  }
}

// The hero and the icon have the same tag and a renderer each and differ in name alone, so it is
// the name that exempts the status icon. The background keeps its order because of its tag.
TEST_F(AttrTest, FiguresTakeTheSortingOrderButStatusIconsDoNot) {
  auto* field = engine::GameObject::Create("Field");
  auto figure = [&](const char* name, const char* tag, bool sprite) {
    auto* o = engine::GameObject::Create(name, field);
    o->tag = tag;
    if (sprite) o->AddComponent<engine::ui::SpriteRenderer>()->sortingOrder = 5;
    return o;
  };
  auto* hero = figure("Player001(Clone)", "Finish", true);
  auto* icon = figure("StateImg(Clone)", "Finish", true);
  auto* bare = figure("Enemy001(Clone)", "Finish", false);
  auto* other = figure("Background", "Untagged", true);
  PubData::ModifRoleLayer(1);
  EXPECT_EQ(hero->GetComponent<engine::ui::SpriteRenderer>()->sortingOrder, 1);
  EXPECT_EQ(icon->GetComponent<engine::ui::SpriteRenderer>()->sortingOrder, 5);
  // A figure without a renderer is passed over, and none is added to it.
  EXPECT_EQ(bare->GetComponent<engine::ui::SpriteRenderer>(), nullptr);
  EXPECT_EQ(other->GetComponent<engine::ui::SpriteRenderer>()->sortingOrder, 5);
  // A second call with a lower number shows that the order is set outright, not just raised.
  PubData::ModifRoleLayer(0);
  EXPECT_EQ(hero->GetComponent<engine::ui::SpriteRenderer>()->sortingOrder, 0);
}

}  // namespace
}  // namespace state
