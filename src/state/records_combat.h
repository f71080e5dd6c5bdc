// Combat records: the combatant ComboEntity, the tally SuccessEntity and the definition forms
// EnemyData, SkillData and PlayerData. None is part of the save file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/records_fields.h"
#include "state/records_skill.h"

namespace state {

// One fighter of a battle wave or an arena match. A value's `tmp` twin holds the running sum of
// its timed changes; the fight uses the value plus its twin.
struct ComboEntity {
  // An absent text and an empty one are different states here: the optional starts without a
  // value, so test it before dereferencing.
  std::optional<std::string> mrid;
  std::optional<std::string> mrNO;
  std::optional<std::string> mrName;
  std::int32_t mrLevel = 0;
  std::optional<std::string> mrImage;
  std::int32_t type = 0;
  std::int32_t eneType = 0;
  std::int32_t mrISAct = 0;
  // Both experience values are 64-bit, since a 32-bit integer ends at 2,147,483,647; keep sums and
  // intermediates 64-bit too, or a large total overflows before it is stored here.
  std::int64_t mrExp = 0;
  std::int64_t mrNextExp = 0;
  std::int32_t ps = 0;
  float maxhp = 0;
  std::optional<std::string> title;
  float currspeed = 0;
  float hpn = 0;
  float restHp = 0;
  // A float holds whole numbers exactly only up to 16,777,216. At 20,000,000 neighbouring values
  // lie 2 apart, so subtracting or adding 1 leaves the value unchanged.
  float hp = 0;
  float ak = 0;
  // With ak 100, one change of +30 and another of -10 leave 20 here, and the fight works with 120.
  // When the +30 runs out, exactly that amount has to come off, leaving -10 and 90; resetting the
  // twin to zero would also cancel the change that is still running.
  float tmpak = 0;
  float mak = 0;
  float tmpmak = 0;
  float bk = 0;
  float tmpbk = 0;
  float mbk = 0;
  float tmpmbk = 0;
  float bob = 0;
  float tmpbob = 0;
  float mbob = 0;
  float tmpmbob = 0;
  float nobk = 0;
  float tmpnobk = 0;
  float nombk = 0;
  float tmpnombk = 0;
  float miss = 0;
  float tmpmiss = 0;
  float mmiss = 0;
  float tmpmmiss = 0;
  float hit = 0;
  float tmphit = 0;
  float mhit = 0;
  float tmpmhit = 0;
  // An integer among floats: assigning a float result drops the fraction, so 2.9 is stored as 2.
  std::int32_t subhpn = 0;
  float missResHp = 0;
  float mmissResHp = 0;
  float absorbHp = 0;
  float absorbMHp = 0;
  float hpnByDamage = 0;
  std::int32_t enemyMS = 0;
  float doubleAttack = 0;
  float rhpn = 0;
  float hpnAdd = 0;
  float speed = 0;
  // This twin and the two damage twins below take a capital after tmp, unlike tmpak or tmphit, so
  // a twin's name cannot be formed by just putting tmp before the member's name.
  float tmpSpeed = 0;
  float diffDamage = 0;
  float tmpDiffDamage = 0;
  float mdiffDamage = 0;
  float tmpMDiffDamage = 0;
  std::int32_t absorbHpn = 0;
  float fullHPN = 0;
  std::int32_t jsHPN = 0;
  // Held by value, so growing the list can move its elements; a pointer or reference to a skill
  // must not be kept across an insertion.
  std::vector<SkillEntity> skills;
  // Starts at 0 while the list above starts empty, so a zero here does not prove that there is a
  // skill to use.
  std::int32_t currSkillsNo = 0;
  std::int32_t point = 0;
  std::int32_t mrPowerLevel = 0;
  // Plain stored flags: nothing in the record derives them from hp or from one another, so code
  // that changes the fighter's state has to set them itself.
  bool isDeat = false;
  bool isNoAttr = false;
  bool isNoAK = false;
  bool isNoSkill = false;
  float fetterControlTime = 0;
  float fetterSpeed = 0;
  std::int32_t fetterHitHpn = 0;
  std::int32_t fetterDamaHpn = 0;
  float fetterEffe = 0;

  // Works without an object: the visitor receives a name and a member pointer, and applies the
  // pointer to whichever record it holds, so one list can serve reading and writing alike. A
  // member left out of the list still compiles but stays invisible to every visitor, so a new
  // member needs a line here as well.
  template <class V>
  static void Fields(V& v) {
    using Self = ComboEntity;
    // Expands to v(std::string_view("mrid"), &Self::mrid), which is why the Self alias must stand
    // before the first line.
    STATE_FIELD(mrid);
    STATE_FIELD(mrNO);
    STATE_FIELD(mrName);
    STATE_FIELD(mrLevel);
    STATE_FIELD(mrImage);
    STATE_FIELD(type);
    STATE_FIELD(eneType);
    STATE_FIELD(mrISAct);
    STATE_FIELD(mrExp);
    STATE_FIELD(mrNextExp);
    STATE_FIELD(ps);
    STATE_FIELD(maxhp);
    STATE_FIELD(title);
    STATE_FIELD(currspeed);
    STATE_FIELD(hpn);
    STATE_FIELD(restHp);
    STATE_FIELD(hp);
    STATE_FIELD(ak);
    STATE_FIELD(tmpak);
    STATE_FIELD(mak);
    STATE_FIELD(tmpmak);
    STATE_FIELD(bk);
    STATE_FIELD(tmpbk);
    STATE_FIELD(mbk);
    STATE_FIELD(tmpmbk);
    STATE_FIELD(bob);
    STATE_FIELD(tmpbob);
    STATE_FIELD(mbob);
    STATE_FIELD(tmpmbob);
    STATE_FIELD(nobk);
    STATE_FIELD(tmpnobk);
    STATE_FIELD(nombk);
    STATE_FIELD(tmpnombk);
    STATE_FIELD(miss);
    STATE_FIELD(tmpmiss);
    STATE_FIELD(mmiss);
    STATE_FIELD(tmpmmiss);
    STATE_FIELD(hit);
    STATE_FIELD(tmphit);
    STATE_FIELD(mhit);
    STATE_FIELD(tmpmhit);
    STATE_FIELD(subhpn);
    STATE_FIELD(missResHp);
    STATE_FIELD(mmissResHp);
    STATE_FIELD(absorbHp);
    STATE_FIELD(absorbMHp);
    STATE_FIELD(hpnByDamage);
    STATE_FIELD(enemyMS);
    STATE_FIELD(doubleAttack);
    STATE_FIELD(rhpn);
    STATE_FIELD(hpnAdd);
    STATE_FIELD(speed);
    STATE_FIELD(tmpSpeed);
    STATE_FIELD(diffDamage);
    STATE_FIELD(tmpDiffDamage);
    STATE_FIELD(mdiffDamage);
    STATE_FIELD(tmpMDiffDamage);
    STATE_FIELD(absorbHpn);
    STATE_FIELD(fullHPN);
    STATE_FIELD(jsHPN);
    // The visitor's call must also accept a pointer to a vector of records, not just to numbers,
    // flags and texts.
    STATE_FIELD(skills);
    STATE_FIELD(currSkillsNo);
    STATE_FIELD(point);
    STATE_FIELD(mrPowerLevel);
    STATE_FIELD(isDeat);
    STATE_FIELD(isNoAttr);
    STATE_FIELD(isNoAK);
    STATE_FIELD(isNoSkill);
    STATE_FIELD(fetterControlTime);
    STATE_FIELD(fetterSpeed);
    STATE_FIELD(fetterHitHpn);
    STATE_FIELD(fetterDamaHpn);
    STATE_FIELD(fetterEffe);
  }
};

// One fighter's tally in the battle's table; tally kinds 1, 2, 3 add to attack, hit, rehp.
struct SuccessEntity {
  std::int32_t index = 0;
  // Spelt mrNo here but mrNO in the fighter and definition records, so the visited names differ
  // too and code matching them by name must allow for the case.
  std::optional<std::string> mrNo;
  std::optional<std::string> mrName;
  // The three tallies start at zero so that amounts can be added straight away. As float sums they
  // lose small additions once they grow past 16,777,216.
  float attack = 0;
  float hit = 0;
  float rehp = 0;

  template <class V>
  static void Fields(V& v) {
    using Self = SuccessEntity;
    STATE_FIELD(index);
    STATE_FIELD(mrNo);
    STATE_FIELD(mrName);
    STATE_FIELD(attack);
    STATE_FIELD(hit);
    STATE_FIELD(rehp);
  }
};

// The battle-side form of a skill: the like-named members of SkillEntity.
struct SkillData {
  std::optional<std::string> seid;
  std::optional<std::string> seNO;
  std::optional<std::string> seName;
  std::int32_t seType = 0;
  std::int32_t seIsMain = 0;
  std::int32_t seAttr = 0;
  std::int32_t seLevel = 0;
  std::int32_t seRang = 0;
  // Skill experience is 32-bit, unlike the 64-bit experience of fighters and enemies, so moving a
  // value from there to here can narrow it.
  std::int32_t seCurrExp = 0;
  std::int32_t seExp = 0;
  float seWHit = 0;
  float seFHit = 0;
  std::optional<std::string> seFAttr;
  std::int32_t seAttrTime = 0;
  float seAttrXHit = 0;
  float seAttrXVal = 0;

  // Names are taken from this struct's own members; nothing at compile time ties them to
  // SkillEntity, so a rename there has to be repeated here by hand.
  template <class V>
  static void Fields(V& v) {
    using Self = SkillData;
    STATE_FIELD(seid);
    STATE_FIELD(seNO);
    STATE_FIELD(seName);
    STATE_FIELD(seType);
    STATE_FIELD(seIsMain);
    STATE_FIELD(seAttr);
    STATE_FIELD(seLevel);
    STATE_FIELD(seRang);
    STATE_FIELD(seCurrExp);
    STATE_FIELD(seExp);
    STATE_FIELD(seWHit);
    STATE_FIELD(seFHit);
    STATE_FIELD(seFAttr);
    STATE_FIELD(seAttrTime);
    STATE_FIELD(seAttrXHit);
    STATE_FIELD(seAttrXVal);
  }
};

// An enemy definition of the enemies resource; a battle scales a clone, never the definition.
struct EnemyData {
  std::optional<std::string> mrid;
  std::optional<std::string> mrNO;
  std::optional<std::string> mrName;
  std::int32_t type = 0;
  std::int32_t mrLevel = 0;
  // Whole 64-bit amounts, whereas RoleAttr's addExp is a float; multiplying the two converts this
  // one to float and rounds large rewards.
  std::int64_t addExp = 0;
  std::int64_t addSilver = 0;
  float hp = 0;
  // Capital N here, but hpn in ComboEntity, while hpnAdd below is spelt alike in both; copying by
  // matching names would miss this one.
  float hpN = 0;
  float hpnAdd = 0;
  float hpnByDamage = 0;
  std::int32_t eneType = 0;
  float ak = 0;
  float mak = 0;
  float bk = 0;
  float mbk = 0;
  float speed = 0;
  std::optional<std::string> title;
  float restHp = 0;
  float bob = 0;
  float mbob = 0;
  float miss = 0;
  float mmiss = 0;
  float hit = 0;
  float mhit = 0;
  float nobk = 0;
  float nombk = 0;
  float diffDamage = 0;
  float mdiffDamage = 0;
  float absorbHp = 0;
  float absorbMHp = 0;
  std::int32_t absorbHpn = 0;
  float makrun = 0;
  float fullHPN = 0;
  float currspeed = 0;
  // SkillData elements, while a ComboEntity holds SkillEntity, so this list cannot be assigned to
  // a fighter's and has to be converted element by element.
  std::vector<SkillData> skills;
  std::int32_t currSkillIndex = 0;

  // A member-wise copy. The skill list is copied rather than shared: no rule reads it.
  EnemyData clone() const { return *this; }

  template <class V>
  static void Fields(V& v) {
    using Self = EnemyData;
    STATE_FIELD(mrid);
    STATE_FIELD(mrNO);
    STATE_FIELD(mrName);
    STATE_FIELD(type);
    STATE_FIELD(mrLevel);
    STATE_FIELD(addExp);
    STATE_FIELD(addSilver);
    STATE_FIELD(hp);
    STATE_FIELD(hpN);
    STATE_FIELD(hpnAdd);
    STATE_FIELD(hpnByDamage);
    STATE_FIELD(eneType);
    STATE_FIELD(ak);
    STATE_FIELD(mak);
    STATE_FIELD(bk);
    STATE_FIELD(mbk);
    STATE_FIELD(speed);
    STATE_FIELD(title);
    STATE_FIELD(restHp);
    STATE_FIELD(bob);
    STATE_FIELD(mbob);
    STATE_FIELD(miss);
    STATE_FIELD(mmiss);
    STATE_FIELD(hit);
    STATE_FIELD(mhit);
    STATE_FIELD(nobk);
    STATE_FIELD(nombk);
    STATE_FIELD(diffDamage);
    STATE_FIELD(mdiffDamage);
    STATE_FIELD(absorbHp);
    STATE_FIELD(absorbMHp);
    STATE_FIELD(absorbHpn);
    STATE_FIELD(makrun);
    STATE_FIELD(fullHPN);
    STATE_FIELD(currspeed);
    STATE_FIELD(skills);
    STATE_FIELD(currSkillIndex);
  }
};

// A hero definition form that no rule creates or reads.
struct PlayerData {
  std::optional<std::string> mrid;
  std::optional<std::string> mrNO;
  std::optional<std::string> mrName;
  std::int32_t mrLevel = 0;
  std::int64_t addExp = 0;
  std::int64_t addSilver = 0;
  float hp = 0;
  float hpN = 0;
  // Spelt hpNAdd, where EnemyData has hpnAdd; likewise retHp below stands against restHp there, so
  // the two definition forms are not interchangeable by name.
  float hpNAdd = 0;
  float hitHPNAdd = 0;
  float ak = 0;
  float mak = 0;
  float bk = 0;
  float mbk = 0;
  float speed = 0;
  std::optional<std::string> title;
  float retHp = 0;
  float bob = 0;
  float mbob = 0;
  float miss = 0;
  float hit = 0;
  float nobk = 0;
  float diffKills = 0;
  float akrun = 0;
  float makrun = 0;
  float fullHPN = 0;
  float currspeed = 0;
  std::vector<SkillData> skills;
  std::int32_t currSkillIndex = 0;

  // Returns an independent value: the members are numbers, texts and a vector of SkillData, which
  // itself holds only numbers and texts, so changing the copy's skills leaves the source alone.
  PlayerData clone() const { return *this; }

  template <class V>
  static void Fields(V& v) {
    using Self = PlayerData;
    STATE_FIELD(mrid);
    STATE_FIELD(mrNO);
    STATE_FIELD(mrName);
    STATE_FIELD(mrLevel);
    STATE_FIELD(addExp);
    STATE_FIELD(addSilver);
    STATE_FIELD(hp);
    STATE_FIELD(hpN);
    STATE_FIELD(hpNAdd);
    STATE_FIELD(hitHPNAdd);
    STATE_FIELD(ak);
    STATE_FIELD(mak);
    STATE_FIELD(bk);
    STATE_FIELD(mbk);
    STATE_FIELD(speed);
    STATE_FIELD(title);
    STATE_FIELD(retHp);
    STATE_FIELD(bob);
    STATE_FIELD(mbob);
    STATE_FIELD(miss);
    STATE_FIELD(hit);
    STATE_FIELD(nobk);
    STATE_FIELD(diffKills);
    STATE_FIELD(akrun);
    STATE_FIELD(makrun);
    STATE_FIELD(fullHPN);
    STATE_FIELD(currspeed);
    // Visits the list as one member; the skills' own names come from SkillData::Fields, so they
    // are not repeated here.
    STATE_FIELD(skills);
    STATE_FIELD(currSkillIndex);
  }
};

}  // namespace state
