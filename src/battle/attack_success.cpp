// The result panel: rewards by battle mode, tier and ladder bonuses, the experience split, drops
// and the map unlock, the tally rows, the lottery count, the save and the auto continue.
#include "battle/attack_success.h"

#include <algorithm>
#include <cmath>

#include "battle/attack_utils.h"
#include "battle/main_attack.h"
#include "battle/pk_attack_success.h"
#include "engine/countdown.h"
#include "engine/log.h"
#include "shell/rest_panel.h"
#include "state/content.h"
#include "state/pub_data.h"

namespace battle {
namespace {

using engine::GameObject;
using state::PubData;

// Enemy types from here up claim the drop fields in RewardBase; lower types can only raise the
// drop level.
constexpr std::int32_t kElite = 8;

// A tally as the rows show it: a whole number, halves away from zero.
std::string NoDecimals(float value) {
  const double rounded = std::round(static_cast<double>(value));
  return std::to_string(static_cast<long long>(rounded == 0 ? 0 : rounded));
}

// Limit-challenge amounts by limit difficulty 0 to 3 (0 and 1 alike); none outside.
std::int64_t ByDifficulty(std::int32_t r, std::int64_t at1, std::int64_t at2, std::int64_t at3) {
  // The amounts are 64-bit, so the product is too. With r 50, difficulty 2 and the amounts 100,
  // 200, 400 the result is 10000.
  switch (PubData::limitLev) {
    case 0:
    case 1: return r * at1;
    case 2: return r * at2;
    case 3: return r * at3;
    default: return 0;
  }
}

// (1 + ladder bonus) x amount x tier, in single precision, truncated.
std::int64_t Multiplied(float bonus, std::int64_t amount, std::int32_t tier) {
  // Amount and tier are multiplied as integers first, then scaled: a bonus of 0.5, amount 101 and
  // tier 3 give 1.5 x 303 = 454.5, so 454. A tier of 0 yields nothing.
  return static_cast<std::int64_t>((1 + bonus) * static_cast<float>(amount * tier));
}

void ShowImage(const engine::Ref<engine::ui::Image>& image, bool shown) {
  if (image) image->go().SetActive(shown);
}

}  // namespace

// The bounds for the random gold factor that Open draws; they shrink as the team's level r grows,
// so r 49 gives 15 and 45 while r 50 gives 10 and 35.
std::pair<std::int32_t, std::int32_t> AttackSuccess::RewardFactorRange(std::int32_t r) {
  if (r <= 49) return {15, 45};
  if (r <= 69) return {10, 35};
  if (r <= 89) return {5, 25};
  return {5, 15};
}

// Computes the amounts before tier and ladder bonuses and hands out nothing; Grant does both. The
// factor c matters only for types 1 and 6, and there only for gold.
BattleRewards AttackSuccess::RewardBase(std::int32_t r, std::int32_t c) {
  BattleRewards out;
  switch (PubData::attackType) {
    case 1:
    case 6: {
      if (r < 1) {
        // A victory without a hero in the team has nobody to scale the rewards by.
        engine::Log::Warning("battle result: no hero in the battle team; the victory brings nothing");
        break;
      }
      // A player with fewer than four heroes, or no player at all, earns experience with the
      // larger factor.
      const bool fewHeroes = !PubData::playerEntity || PubData::playerEntity->roles.size() < 4;
      const std::int32_t k = fewHeroes ? 200 : 150;
      for (const state::EnemyData& def : PubData::currAttackEnemyDatas) {
        const std::int32_t level = def.mrLevel;
        if (def.type < kElite) {
          out.dropLevel = std::max(out.dropLevel, level);
        } else {
          // An elite replaces the level instead of raising it, so with several elites the last one
          // in the list decides the drops. A lower type after it can still raise the level.
          out.dropLevel = level;
          out.dropEnemy = def.mrNO.value_or("");
          out.dropRank = def.type;
        }
        // Divided as floats, since whole numbers would turn every enemy below r into 0. Level 30
        // against r 40 gives 0.75, and with c 20 the gold is 0.75 x 600 = 450.
        const float share = static_cast<float>(level) / static_cast<float>(r);
        out.glod += static_cast<std::int64_t>(share * static_cast<float>(level * c));
        // The cut compares r with the drop level gathered so far, not with this enemy's own level.
        // For one enemy of level 30, r 60 and k 150 the experience is 0.5 x 4500 = 2250, then x
        // 0.8 = 1800.
        const float f = r - out.dropLevel <= 10 ? 1.0f : 0.8f;
        const auto exp = static_cast<std::int64_t>(share * static_cast<float>(level * k));
        out.exp += static_cast<std::int64_t>(f * static_cast<float>(exp));
      }
      break;
    }
    case 2: out.gem = ByDifficulty(r, 100, 200, 400); break;
    case 3: out.glod = ByDifficulty(r, 400, 1600, 2400); break;
    case 4: out.exp = ByDifficulty(r, 1600, 3200, 4000); break;
    case 5:
      out.gem = ByDifficulty(r, 100, 200, 400);
      out.glod = ByDifficulty(r, 400, 1600, 2400);
      out.exp = ByDifficulty(r, 1600, 3200, 4000);
      break;
    default: break;
  }
  return out;
}

void AttackSuccess::OnEnable() { Open(); }

// Settles the finished battle each time the panel is enabled. It changes counters and pays
// rewards, so enabling the panel a second time for the same battle would pay again.
void AttackSuccess::Open() {
  PubData::ClearRoleAttr();
  PubData::attackCount += 1;
  PubData::isAttacking = false;
  PubData::isAttackSuccess = true;
  // Cleared so that heroes converted for the next battle get their mrGGAttr layer again, unless
  // that battle sets the flag itself.
  PubData::isPKAttack = false;
  // Starts the wait that Update counts down before an automatic next battle.
  atotalTime = 3;
  // InitAttackRest only appends rows, so the rows of the previous battle have to go first.
  ClearRest();
  if (PubData::restAttack) InitAttackRest(*PubData::restAttack);

  const std::int32_t r = PubData::GetActiRoleMaxPowLevel();
  const auto [low, high] = RewardFactorRange(r);
  const std::int32_t c = CombatDraws::Int(low, high);
  BattleRewards rewards;
  if (PubData::currPlayerSuccess) {
    rewards = RewardBase(r, c);
    // Grant multiplies the rewards in place, so the texts below show what was really paid. After a
    // defeat they show the untouched defaults.
    Grant(rewards);
  } else {
    ShowImage(succImg, false);
    ShowImage(faImg, true);
  }
  if (expTxt) expTxt->text = std::to_string(rewards.exp);
  if (glodTxt) glodTxt->text = std::to_string(rewards.glod);
  if (gemTxt) gemTxt->text = std::to_string(rewards.gem);
  if (PubData::currPlayerSuccess && PubData::attackType == 1 && rewards.glod > 0 && rewards.exp > 0)
    Drops(rewards, r);
  // Counted before the save, so the saved data includes this step as well as the rewards.
  CountForLottery();
  PubData::SavePlayerData();
}

void AttackSuccess::Grant(BattleRewards& rewards) {
  const auto& player = PubData::playerEntity;
  if (PubData::attackType == 6 && player) {
    // The won floor's reward is claimed before the bonuses multiply this battle's rewards.
    PubData::GetSkyRes();
    // The claim above comes before the step to the next floor, and the new sky entity is made
    // after it, so the claim still sees the floor that was won.
    player->meMaxSkyLevel += 1;
    PubData::CreateSkyEntity();
  }
  const std::int32_t tier = PubData::enemysLevel;
  // Read after the type 6 branch, so the bonuses are as that branch leaves them. Without a player
  // they are 0 and only the tier multiplies.
  const float skyGem = player ? player->skyGem : 0, skyGlod = player ? player->skyGlod : 0;
  const float skyExp = player ? player->skyExp : 0;
  rewards.gem = Multiplied(skyGem, rewards.gem, tier);
  rewards.glod = Multiplied(skyGlod, rewards.glod, tier);
  rewards.exp = Multiplied(skyExp, rewards.exp, tier);
  PubData::GlodAdd(rewards.glod);
  PubData::GemAdd(rewards.gem);

  ShareExp(rewards.exp);
  ShowImage(succImg, true);
  ShowImage(faImg, false);
}

void AttackSuccess::ShareExp(std::int64_t total) {
  const auto& team = PubData::currPlayerData;
  // The split is by team size, counting empty entries too, and the remainder is not handed out:
  // 1000 among three gives 333 each.
  const std::int64_t each = team.empty() ? 0 : total / static_cast<std::int64_t>(team.size());
  const auto petShare = static_cast<std::int64_t>(static_cast<float>(each) * 0.2f);
  for (const state::RolePtr& hero : team) {
    if (!hero) continue;
    if (hero->roleEquiping.petItem) {
      // The pet's part comes out of its hero's share, not on top of it: of 333 the pet gets 66 and
      // the hero 267.
      PubData::ARM002(*hero, petShare);
      PubData::AddRoleExp(*hero, each - petShare);
    } else {
      PubData::AddRoleExp(*hero, each);
    }
  }
}

void AttackSuccess::Drops(const BattleRewards& rewards, std::int32_t r) {
  const std::int32_t t = rewards.dropRank;
  const std::int32_t e = rewards.dropLevel;
  if (t == 8 || t == 9) {
    PubData::GetEnemyDrop(rewards.dropEnemy, t, e);
    // The level gap between team and elite; it is negative when the elite is higher, which counts
    // as within 5. With r 85 and e 78 the gap is 7, so AFM004, AFM006 and AFM005 are each called
    // once, with 1.
    const std::int32_t d = r - e;
    if (r >= 80 && d <= 5) PubData::AFM004(t, 2);
    else if (r >= 80 && d <= 10) PubData::AFM004(t, 1);
    if (r >= 20 && d <= 5) PubData::AFM006(t, 2);
    else if (r >= 20 && d <= 10) PubData::AFM006(t, 1);
    // A gap of up to 5 makes both calls here, while the two checks above choose one or the other.
    if (d <= 5) {
      PubData::AFM005(t, 2);
      PubData::AFM005(t, 1);
    } else if (d <= 10) {
      PubData::AFM005(t, 1);
    }
  }
  // Runs for every rank, so a battle without elites still reaches this one call.
  PubData::AFM003(t, r, e);
}

void AttackSuccess::CountForLottery() {
  // Open has just raised the count, so this passes only on a full multiple of RAW_ATTACK_COUNT;
  // the reset at the end starts the next round from 0.
  if (PubData::attackCount % state::Content::RAW_ATTACK_COUNT != 0) return;
  // Set even when the player has used up the allowance; only the ActiAdd below depends on the
  // remaining count.
  PubData::RawCount = 1;
  if (const auto& player = PubData::playerEntity; player && player->count.rawDoneCount < player->count.rawCount)
    PubData::ActiAdd(1);
  PubData::attackCount = 0;
}

void AttackSuccess::Update() {
  if (atotalTime > 0) {
    // The countdown is rebuilt from the two fields each frame and written back, so they carry all
    // of its state between frames.
    engine::Countdown countdown(atotalTime, aintervalTime);
    countdown.Tick(engine::Time::deltaTime);
    atotalTime = countdown.seconds();
    aintervalTime = countdown.accumulator();
  }
  // Waits for exactly 0, so a negative time never starts a battle. Auto mode is read here each
  // frame, so switching it off during the wait stops the next battle.
  if (atotalTime != 0 || !PubData::autoAttack || !PubData::HasAttackCount()) return;
  if (PubData::playerEntity) {
    state::CountManager& c = PubData::playerEntity->count;
    // The limit challenges are charged for the battle about to start, each to its own counter; the
    // other types have none here.
    switch (PubData::attackType) {
      case 2: c.wlimitDoneCount += 1; break;
      case 3: c.mlimitDoneCount += 1; break;
      case 4: c.flimitDoneCount += 1; break;
      case 5: c.alimitDoneCount += 1; break;
      default: break;
    }
  }
  PubData::AutoAttack();
}

void AttackSuccess::ClearRest() {
  if (content) PubData::ClearItem(content.get());
}

void AttackSuccess::InitAttackRest(const Tallies& tallies) {
  if (!content || !restPanel) return;
  // The same best damage dealer as the arena's result marks.
  const std::string best = MvpKey(tallies);
  // Rows follow the order of the tallies and stop at eight, so after a sort the top eight are
  // shown. The best key is taken from all tallies and may belong to a fighter without a row.
  std::size_t i = 0;
  for (const auto& [key, tally] : tallies) {
    if (i == 8) break;
    GameObject* row = GameObject::Instantiate(restPanel, content.get());
    row->localScale = {1, 1, 1};
    auto* panel = row->GetComponent<shell::RestPanel>();
    if (!panel) {
      engine::Log::Error("the result row template has no RestPanel");
      // All rows come from the same template, so the next one would fail in the same way.
      return;
    }
    panel->rname = tally.mrName.value_or("");
    if (panel->rname.find("(我方)") != std::string::npos && panel->nameTxt) panel->nameTxt->color = engine::Color{0, 0, 0, 1};
    panel->isMvp = !best.empty() && key == best;
    panel->rehp = NoDecimals(tally.rehp);
    panel->attack = NoDecimals(tally.attack);
    panel->hit = NoDecimals(tally.hit);
    ++i;
  }
}

void AttackSuccess::SortAttack() {
  if (!PubData::restAttack) return;
  // Sorts the shared tallies themselves, so the order lasts beyond this panel's rows. Being
  // stable, it keeps equal entries in their former order: sorting by hit and then by attack leaves
  // ties in attack ordered by hit.
  std::stable_sort(PubData::restAttack->begin(), PubData::restAttack->end(),
                   [](const auto& a, const auto& b) { return a.second.attack > b.second.attack; });
  ClearRest();
  InitAttackRest(*PubData::restAttack);
}

void AttackSuccess::SortHit() {
  if (!PubData::restAttack) return;
  std::stable_sort(PubData::restAttack->begin(), PubData::restAttack->end(),
                   [](const auto& a, const auto& b) { return a.second.hit > b.second.hit; });
  ClearRest();
  InitAttackRest(*PubData::restAttack);
}

}  // namespace battle
