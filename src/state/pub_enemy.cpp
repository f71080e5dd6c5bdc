// Enemy definitions per battle mode, enemy skills and names, the battle panel's opening and
// automatic restart, the fight tallies and the skill proficiency earned by casting.
#include "state/pub_enemy.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "engine/resources.h"
#include "state/json_codec.h"
#include "state/pub_data.h"
#include "state/utils.h"

namespace state {
namespace {

// Builds the enemies a battle mode puts up, draws their skills, restarts fights and books what a
// fight earned. The three-argument GetEnemyData is the entry point: in attackType 1 it clones a
// definition from edList, rolls for a stronger rank and then adds the tier's growth, while other
// modes go to the overload that takes just the number, which shapes its enemy from the battle team
// or from the ladder floor. The state lives in PubData's static members, so attackType, limitLev,
// boEnemyType and enemysLevel must be set before an enemy is requested. InitEnemyNames has to run
// before names are looked up, or the numbers themselves are shown.
struct NameEntry {
  const char* number;
  const char* name;
};

// Enemy904 (the boss challenge) has no entry: it is always named by its own rule.
constexpr std::array<NameEntry, 42> kEnemyNames{{
    {"Enemy001", "螃蟹"},     {"Enemy002", "老鼠"},     {"Enemy003", "乌龟"},     {"Enemy004", "鳄鱼"},
    {"Enemy005", "猩猩"},     {"Enemy006", "泰坦"},     {"Enemy007", "森林之狼"}, {"Enemy008", "雪野孤魂"},
    {"Enemy009", "狼王"},     {"Enemy010", "小红帽"},   {"Enemy011", "钢盔雪人"}, {"Enemy012", "雪妖"},
    {"Enemy013", "蓝精灵"},   {"Enemy014", "红肉丸"},   {"Enemy015", "独角"},     {"Enemy016", "泥人"},
    {"Enemy017", "龙果怪"},   {"Enemy018", "异邢"},     {"Enemy019", "僵尸兵"},   {"Enemy020", "木乃伊"},
    {"Enemy021", "僵尸老兵"}, {"Enemy022", "夜叉"},     {"Enemy023", "斧头僵尸"}, {"Enemy024", "降尘"},
    {"Enemy025", "法王"},     {"Enemy026", "国师"},     {"Enemy027", "深渊"},     {"Enemy028", "骷髅海盗"},
    {"Enemy029", "骷髅水手"}, {"Enemy030", "骷髅船长"}, {"Enemy031", "大毛"},     {"Enemy032", "二毛"},
    {"Enemy033", "三毛"},     {"Enemy034", "流氓"},     {"Enemy035", "盗贼"},     {"Enemy036", "土匪"},
    {"Enemy037", "蓝藏"},     {"Enemy038", "黑藏"},     {"Enemy039", "白藏"},     {"Enemy901", "碧龙"},
    {"Enemy902", "紫龙"},     {"Enemy903", "棕龙"},
}};

// Multipliers of the difficulty tier's growth: m for attacks, defences, health and level, b for the
// critical chances, h added to both accuracies.
struct TierGrowth {
  float m, b, h;
};

// Tier 1 and any value outside 2 to 5 give no growth, which EnemyDataPower takes as leaving the
// definition as it is.
std::optional<TierGrowth> GrowthOfTier(std::int32_t tier) {
  switch (tier) {
    case 2: return TierGrowth{1, 1, 500};
    case 3: return TierGrowth{2, 2, 1000};
    case 4: return TierGrowth{3, 2, 1500};
    case 5: return TierGrowth{4, 2, 2000};
    default: return std::nullopt;
  }
}

// The limit difficulty's factor: 1 x1.1, 2 x1.25, 0 and 3 x1.5; none for any other value.
std::optional<float> LimitFactor(std::int32_t limitLev, float at1, float at2, float at3) {
  // The caller passes the three factors because they are not the same for every value:
  // GetEnemyData gives 1.2 instead of 1.25 as the middle factor for hp in mode 3.
  switch (limitLev) {
    case 1: return at1;
    case 2: return at2;
    case 0:
    case 3: return at3;
    default: return std::nullopt;
  }
}

// The battle team is the first four roster places, or fewer in a short roster, and it is empty
// without a player record. Null places are kept, so callers test each pointer.
std::vector<RolePtr> BattleTeam() {
  std::vector<RolePtr> team;
  if (!PubData::playerEntity) return team;
  const auto& roles = PubData::playerEntity->roles;
  team.assign(roles.begin(), roles.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(roles.size(), 4)));
  return team;
}

// The stored default definition, used for a map enemy whose class and level have no definition.
EnemyData DefaultEnemy() {
  EnemyData def;
  const std::string file = engine::Resources::folder() + "/" + kDefaultEnemyAsset + ".json";
  std::ifstream in(file, std::ios::binary);
  // A missing file is logged and yields an empty definition, so the fight can still be set up.
  if (!in) {
    engine::Log::Error("the default enemy definition " + file + " cannot be read; an empty one fights instead");
    return def;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    FromJson(text.str(), def);
  } catch (const JsonError& e) {
    engine::Log::Error("the default enemy definition " + file + " is malformed: " + std::string(e.what()));
    // Parsing may stop after some fields were already written, so the half-filled definition is
    // dropped for an empty one.
    def = EnemyData{};
  }
  return def;
}

// The floor modifier "code_percent" raises one value of the ladder enemy by that percentage.
void ApplySkyPower(EnemyData& def, const std::string& pow) {
  // The text is split at its first underscore. With "ak_20" an ak of 1100 becomes 1100 + 1100 * 20
  // / 100 = 1320; a negative number lowers the value. Text without an underscore, without a number
  // after it or with an unknown code changes nothing.
  const auto cut = pow.find('_');
  if (cut == std::string::npos) return;
  const std::string code = pow.substr(0, cut);
  char* end = nullptr;
  const long percent = std::strtol(pow.c_str() + cut + 1, &end, 10);
  if (end == pow.c_str() + cut + 1) return;
  float* value = code == "ak"     ? &def.ak
                 : code == "mak"  ? &def.mak
                 : code == "bk"   ? &def.bk
                 : code == "mbk"  ? &def.mbk
                 : code == "bob"  ? &def.bob
                 : code == "mbob" ? &def.mbob
                                  : nullptr;
  if (value) *value += *value * static_cast<float>(percent) / 100;
}

// Rank kind 1 marks an elite (type 8), 2 a boss (type 9); class 2 shows as type 6 once built.
void FinishEnemy(EnemyData& def, std::int32_t rankKind) {
  // The rank checks come last so that they win over the class: a class 2 boss ends as type 9, not
  // 6. This has to run after EnemyDataPower, which looks up the level-120 definition by the
  // original class type.
  if (def.type == 2) def.type = 6;
  if (rankKind == 1) def.type = 8;
  if (rankKind == 2) def.type = 9;
}

}  // namespace

// ---- Enemy definitions ----------------------------------------------------------------------

PubEnemy::RankedEnemy PubEnemy::GetEnemyData(const std::string& enemyNo, std::int32_t classType, std::int32_t level) {
  // Modes other than 1 ignore classType and level.
  if (PubData::attackType != 1) return GetEnemyData(enemyNo);

  std::int32_t rankKind = 0;
  EnemyData def;
  const EnemyData* found = nullptr;
  if (PubData::edList)
    for (const EnemyData& d : *PubData::edList)
      if (d.type == classType && d.mrLevel == level) {
        // The first match wins here, whereas the level-120 lookup takes the last one. The pointer
        // refers into the shared list, so the branches below work on clones and leave the list
        // unchanged for the next fight.
        found = &d;
        break;
      }
  if (found) {
    // The roll passes when g is at least a draw from 0 to 99, so 7 gives an elite in 8 of 100
    // cases and 2 a boss in 3 of 100. eneType is set even when the roll fails, so rankKind alone
    // tells whether the enemy was strengthened.
    switch (PubData::boEnemyType) {
      case 1:
        std::tie(rankKind, def) = GetEemyData(7, found->clone(), 1);
        def.eneType = 1;
        break;
      case 2:
        std::tie(rankKind, def) = GetEemyData(2, found->clone(), 2);
        def.eneType = 2;
        break;
      default: def = found->clone(); break;
    }
    // Growth is added after the roll, so the rank factor multiplies the base values alone. A boss
    // with hp 100 whose level-120 definition has hp 1000 gets 100 * 1.7 + 1000 = 1170 in tier 2.
    EnemyDataPower(&def);
  } else {
    engine::Log::Warning("未找到怪物数据-" + enemyNo + " " + std::to_string(classType) + " " + std::to_string(level));
    // The fallback enemy gets neither a roll nor tier growth; its rank kind stays 0.
    def = DefaultEnemy();
  }
  FinishEnemy(def, rankKind);
  def.mrName = EnemyName(enemyNo);
  return {rankKind, std::move(def)};
}

PubEnemy::RankedEnemy PubEnemy::GetEemyData(std::int32_t g, EnemyData definition, std::int32_t rank) {
  // A failed roll returns the definition untouched with rank kind 0. It was taken by value, so the
  // caller's source is not changed in either case.
  if (g >= Utils::GetRandom(0, 100)) {
    SetEnemyData(definition, rank == 2 ? 1.7f : 1.3f);
    return {rank, std::move(definition)};
  }
  return {0, std::move(definition)};
}

// Changes the definition in place and returns the same object. Accuracy, evasion, critical
// chances, speed and level are not scaled.
EnemyData& PubEnemy::SetEnemyData(EnemyData& definition, float factor) {
  definition.hp *= factor;
  definition.ak *= factor;
  definition.mak *= factor;
  definition.bk *= factor;
  definition.mbk *= factor;
  return definition;
}

void PubEnemy::EnemyDataPower(EnemyData* definition) {
  if (!definition) return;
  // Growth is added on top of the present values, not set, so a second call on the same definition
  // would add it twice.
  const auto growth = GrowthOfTier(PubData::enemysLevel);
  if (!growth) return;
  // This picks the overload with two integers, which searches edFullList. Without a match nothing
  // has been changed yet, so the enemy stays consistent.
  const auto top = GetEnemyData(120, definition->type);
  if (!top) {
    engine::Log::Error("no level-120 definition of class type " + std::to_string(definition->type) +
                       ": the enemy keeps its tier-1 values");
    return;
  }
  const auto [m, b, h] = *growth;
  EnemyData& d = *definition;
  d.ak += top->ak * m;
  d.bk += top->bk * m;
  d.hp += top->hp * m;
  d.mak += top->mak * m;
  d.mbk += top->mbk * m;
  // The level grows with the attack multiplier: a level 50 enemy in tier 3 becomes 50 + 120 * 2 =
  // 290.
  d.mrLevel += top->mrLevel * static_cast<std::int32_t>(m);
  d.bob += top->bob * b;
  d.mbob += top->mbob * b;
  // Evasion takes the level-120 value once in every growing tier, without a multiplier; accuracy
  // below also takes it once, plus the tier's fixed h.
  d.miss += top->miss;
  d.mmiss += top->mmiss;
  d.hit += top->hit + h;
  d.mhit += top->mhit + h;
}

std::optional<EnemyData> PubEnemy::GetEnemyData(std::int32_t level, std::int32_t classType) {
  const EnemyData* last = nullptr;
  // The scan runs to the end on purpose of its result: with duplicates the last entry counts. The
  // clone lets the caller change it without touching the list.
  for (const EnemyData& d : PubData::edFullList)
    if (d.type == classType && d.mrLevel == level) last = &d;
  if (!last) return std::nullopt;
  return last->clone();
}

PubEnemy::RankedEnemy PubEnemy::GetEnemyData(const std::string& enemyNo) {
  EnemyData def;
  // The first list entry supplies the fields that the hero mirror does not overwrite, and the
  // whole definition when the roster is too small for a mirror.
  if (PubData::edList && !PubData::edList->empty()) def = PubData::edList->front().clone();
  else engine::Log::Error("no enemy definitions are loaded: the challenge enemy has no values");
  GetActiRoleMaxLevel(def);

  const std::int32_t mode = PubData::attackType;
  const std::int32_t lev = PubData::limitLev;
  switch (mode) {
    case 2:
      // The factors apply to the mirrored hero values, so GetActiRoleMaxLevel must run first. A
      // limitLev outside 0 to 3 leaves them unscaled.
      if (const auto f = LimitFactor(lev, 1.1f, 1.25f, 1.5f)) {
        def.ak *= *f;
        def.hp *= *f;
      }
      def.mrName = "武痴";
      def.type = 1;
      break;
    case 3:
      if (const auto f = LimitFactor(lev, 1.1f, 1.25f, 1.5f)) def.mak *= *f;
      // hp has its own middle factor: at limitLev 2, a mak of 1000 becomes 1250 but an hp of 1000
      // becomes 1200.
      if (const auto f = LimitFactor(lev, 1.1f, 1.2f, 1.5f)) def.hp *= *f;
      def.mrName = "术魁";
      def.type = 3;
      break;
    case 4:
      if (const auto f = LimitFactor(lev, 1.1f, 1.25f, 1.5f)) {
        def.bk *= *f;
        def.mbk *= *f;
        def.hp *= *f;
      }
      def.mrName = "铁壁";
      def.type = 2;
      break;
    case 5:
      if (const auto f = LimitFactor(lev, 1.1f, 1.25f, 1.5f)) {
        def.ak *= *f;
        def.mak *= *f;
        def.bk *= *f;
        def.mbk *= *f;
      }
      def.mrName = "预言";
      def.type = Utils::GetRandom(1, 4);
      break;
    case 6:
      // The ladder enemy replaces the whole definition, so no list or hero value carries over.
      // Name and type must therefore be set after this line.
      def = GetSkyEnemyData();
      def.mrName = EnemyName(enemyNo);
      def.type = Utils::GetRandom(1, 4);
      break;
    default: break;
  }
  // This enemy does not pass through FinishEnemy, so class 2 is turned into 6 here, and the type
  // is not changed to 8 although the rank kind returned is 1.
  if (def.type == 2) def.type = 6;
  def.eneType = mode;
  return {1, std::move(def)};
}

EnemyData& PubEnemy::GetActiRoleMaxLevel(EnemyData& definition) {
  // Three heroes or fewer leave the definition exactly as it came in.
  if (!PubData::playerEntity || PubData::playerEntity->roles.size() <= 3) return definition;
  const std::int32_t mode = PubData::attackType;
  std::int32_t maxLevel = 0;
  float best = 0;
  RolePtr chosen;
  for (const RolePtr& hero : BattleTeam()) {
    if (!hero) continue;
    if (hero->mrLevel > maxLevel) {
      maxLevel = hero->mrLevel;
      chosen = hero;
    }
    if (mode < 2 || mode > 5) continue;
    const RoleAttr& a = hero->mrAttr;
    // Mode 3 compares mak, mode 4 bk, and modes 2 and 5 ak. Other modes go by level alone.
    const float value = mode == 3 ? a.mak : mode == 4 ? a.bk : a.ak;
    if (value > best) {
      best = value;
      chosen = hero;
    }
  }
  if (!chosen) return definition;
  const RoleAttr& a = chosen->mrAttr;
  // The level is the team's highest and may belong to another hero than the values. In mode 2, a
  // level 60 hero with ak 500 followed by a level 50 hero with ak 900 gives level 60 with ak 900.
  definition.mrLevel = maxLevel;
  definition.hp = a.hp;
  definition.ak = a.ak;
  definition.mak = a.mak;
  definition.bk = a.bk;
  definition.mbk = a.mbk;
  definition.hit = a.hit;
  definition.mhit = a.mhit;
  definition.miss = a.miss;
  definition.mmiss = a.mmiss;
  definition.speed = a.speed;
  // Both critical chances are mirrored at half the hero's value.
  definition.bob = a.bob / 2;
  definition.mbob = a.mbob / 2;
  return definition;
}

EnemyData PubEnemy::GetSkyEnemyData() {
  EnemyData def;
  if (!PubData::playerEntity) {
    engine::Log::Error("GetSkyEnemyData: no player record; the ladder enemy has no values");
    return def;
  }
  const PlayerEntity& p = *PubData::playerEntity;
  // Values grow with the floor. Floor 10 gives hp 1500, ak 1100, mak 1000, both defences 380,
  // accuracy 168, evasion 4, critical chance 5 and speed 504. The caps hold evasion at 61 from
  // floor 200, critical chance at 240 from floor 480 and speed at 800 from floor 750.
  const std::int32_t f = p.skyEntity.lev;
  const double F = f;
  def.mrLevel = p.meMaxSkyLevel;
  def.hp = static_cast<float>(f * 100 + 500);
  def.ak = static_cast<float>(f * 100 + 100);
  def.mak = static_cast<float>(f * 85 + 150);
  def.bk = def.mbk = static_cast<float>(f * 30 + 80);
  def.hit = def.mhit = static_cast<float>(f + 158);
  def.miss = def.mmiss = static_cast<float>(std::min(F * 0.3, 60.0) + 1);
  def.bob = def.mbob = static_cast<float>(std::min(F * 0.5, 240.0));
  def.speed = static_cast<float>(std::min(F * 0.4, 300.0) + 500);
  def.hpnAdd = 35;
  def.hpnByDamage = 10;
  // The modifier is a percentage of the finished floor values, so it is applied after they are
  // set.
  if (p.skyEntity.pow && !p.skyEntity.pow->empty()) ApplySkyPower(def, *p.skyEntity.pow);
  return def;
}

SkillEntity PubEnemy::GetEnemySkillLevel(std::int32_t level, std::int32_t list) {
  const std::vector<SkillEntity>& skills = list == 1 ? PubData::skfList : PubData::skwList;
  std::vector<const SkillEntity*> candidates;
  // The catalogue holds each skill's five levels in a row, so every fifth entry is one level.
  const std::size_t first = level <= 60 ? 0 : level <= 80 ? 1 : level <= 100 ? 2 : 0;
  const std::size_t step = level <= 100 ? 5 : 1;
  for (std::size_t i = first; i < skills.size(); i += step) candidates.push_back(&skills[i]);
  if (candidates.empty()) return SkillEntity{};
  // The upper bound is exclusive, which keeps the pick inside the candidates; the check above
  // rules out an empty range.
  const auto pick = Utils::GetRandom(0, static_cast<std::int32_t>(candidates.size()));
  return *candidates[static_cast<std::size_t>(pick)];
}

RolePtr PubEnemy::GetCurrAttackMaxLevel() {
  RolePtr best;
  for (const RolePtr& hero : BattleTeam())
    if (hero && (!best || hero->mrLevel > best->mrLevel)) best = hero;
  return best;
}

void PubEnemy::InitEnemyNames() {
  if (!PubData::enemyNames.empty()) return;
  for (const NameEntry& e : kEnemyNames) PubData::enemyNames.insert_or_assign(e.number, e.name);
}

// Reads the built-in table rather than PubData::enemyNames, so it works before InitEnemyNames and
// does not list names added elsewhere.
std::vector<std::string> PubEnemy::NamedEnemies() {
  std::vector<std::string> numbers;
  for (const NameEntry& e : kEnemyNames) numbers.emplace_back(e.number);
  return numbers;
}

std::string PubEnemy::EnemyName(const std::string& enemyNo) {
  // An unknown number shows as itself rather than as a blank name.
  const auto it = PubData::enemyNames.find(enemyNo);
  return it != PubData::enemyNames.end() ? it->second : enemyNo;
}

// ---- Battle panel ---------------------------------------------------------------------------

void PubEnemy::OpenAttackPanel() {
  if (PubData::pd && PubData::pd->attackPanel) PubData::pd->attackPanel->SetActive(true);
  else engine::Log::Error("OpenAttackPanel: the scene has no battle panel");
  // Layer and flag are set even when the panel is absent. AutoAttack later reads the flag to
  // decide whether the fight restarts in front.
  PubData::ModifRoleLayer(1);
  PubData::currIsAttackPanel = true;
}

bool PubEnemy::HasAttackCount() {
  const std::int32_t mode = PubData::attackType;
  // Mode 1 has no allowance and is answered before the player record is needed. Modes 2 to 5
  // compare done with allowed, so 4 of 5 may start and 5 of 5 may not; other modes give false.
  if (mode == 1) return true;
  if (!PubData::playerEntity) return false;
  const CountManager& c = PubData::playerEntity->count;
  switch (mode) {
    case 2: return c.wlimitDoneCount < c.wlimitCount;
    case 3: return c.mlimitDoneCount < c.mlimitCount;
    case 4: return c.flimitDoneCount < c.flimitCount;
    case 5: return c.alimitDoneCount < c.alimitCount;
    default: return false;
  }
}

void PubEnemy::AutoAttack() {
  // Stamina is checked before any panel changes. On failure the automatic restart is switched off
  // and the result panel stays as it was.
  if (!PubData::CheckRolePS()) {
    PubData::autoAttack = false;
    PubData::CreateNotice(kStaminaNoticeTitle, kStaminaNoticeText);
    return;
  }
  PubData* service = PubData::pd;
  if (service && service->successPanel) service->successPanel->SetActive(false);
  if (PubData::currIsAttackPanel) {
    OpenAttackPanel();
  } else {
    // Behind the tab the panel is activated too, but on layer 0 and without setting
    // currIsAttackPanel, so the player's current view keeps its place in front.
    if (service && service->attackPanel) service->attackPanel->SetActive(true);
    PubData::ModifRoleLayer(0);
  }
  PubData::isAttackSuccess = false;
}

// ---- Tallies --------------------------------------------------------------------------------

void PubEnemy::RestAttackVal(std::int32_t kind, const std::string& key, float value) {
  if (!PubData::restAttack) return;
  const auto it = PubData::restAttack->find(key);
  // Tallies are not created here: a key that was not entered in restAttack beforehand is ignored.
  if (it == PubData::restAttack->end()) return;
  SuccessEntity& tally = it->second;
  switch (kind) {
    case 1: tally.attack += value; break;
    case 2: tally.hit += value; break;
    case 3: tally.rehp += value; break;
    default: break;
  }
}

// ---- Skill proficiency ----------------------------------------------------------------------

void PubEnemy::SetSkillCount(const std::string& heroNo, const std::string& skillNo, std::int32_t count) {
  if (!PubData::playerEntity) return;
  MeRoleEntity* hero = nullptr;
  for (const RolePtr& r : PubData::playerEntity->roles)
    if (r && r->mrNO == heroNo) {
      hero = r.get();
      break;
    }
  if (!hero) return;
  SkillEntity* learnt = nullptr;
  for (SkillEntity& s : hero->skills)
    if (s.seNO == skillNo) {
      learnt = &s;
      break;
    }
  // Level 5 is the top, so such a skill no longer collects proficiency.
  if (!learnt || learnt->seLevel > 4) return;
  learnt->seCurrExp += count;
  // Proficiency is kept and goes on growing while the rebirth count is too low, so the first cast
  // after the gate is met raises the skill.
  if (learnt->seCurrExp < learnt->seExp || hero->mrPowerLevel < learnt->upRolePowerLevel) return;
  const SkillEntity* next = PubData::GetSkill(skillNo, learnt->seLevel + 1);
  if (!next) return;
  // The conversion overwrites seCurrExp, so a surplus is not carried over: 98 + 5 against a need
  // of 100 leaves the next level's catalogue value, not 3. One call raises one level at most. It
  // comes before the hook and the updates so that they receive the new level.
  SkillEntityConvert(*learnt, *next);
  if (createSkillUpHook) createSkillUpHook(*learnt);
  PubData::UpdateRoleSkillStrLevel(*hero, *learnt);
  PubData::IsSkillPower(*hero);
}

void PubEnemy::SkillEntityConvert(SkillEntity& se1, const SkillEntity& se2) {
  // Fields not assigned here keep the learnt skill's own value. A new catalogue field must be
  // added to this list, or it stays at the old level's value after a rise.
  se1.seAttr = se2.seAttr;
  se1.seAttrTime = se2.seAttrTime;
  se1.seAttrXHit = se2.seAttrXHit;
  se1.seAttrXVal = se2.seAttrXVal;
  se1.seCurrExp = se2.seCurrExp;
  se1.seExp = se2.seExp;
  se1.seFAttr = se2.seFAttr;
  se1.seFHit = se2.seFHit;
  se1.seid = se2.seid;
  se1.seIsMain = se2.seIsMain;
  se1.seLevel = se2.seLevel;
  se1.seName = se2.seName;
  se1.seNO = se2.seNO;
  se1.seRang = se2.seRang;
  se1.seType = se2.seType;
  se1.seWHit = se2.seWHit;
}

}  // namespace state
