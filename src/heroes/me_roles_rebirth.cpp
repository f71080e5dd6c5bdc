// The rebirth of a hero: its price, its refusals, the confirm window and the rebirth itself.
#include <algorithm>
#include <string>

#include "engine/log.h"
#include "heroes/me_roles.h"
#include "state/content.h"
#include "state/data_manager.h"
#include "state/pub_data.h"
#include "state/windows/conform.h"

namespace heroes {
namespace {

using state::Content;
using state::PubData;

// Prices a hero's rebirth, asks for confirmation and carries it out. OnAddPower runs the refusals,
// remembers the hero in rebirthHero_ and opens the confirm window; DoAddPower later works on that
// remembered hero, runs the same refusals again, takes the payment and resets the hero to level 1.
// Prices depend on the number of rebirths already done, so both steps derive them from
// mrPowerLevel instead of passing them along.
constexpr const char* kTitle = "友情提示";
constexpr int kMaxRebirths = 10;
constexpr const char* kToken = "L001";

bool InRoster(const state::RolePtr& hero) {
  // Heroes are compared by pointer, so another object with the same mrNO does not count as being
  // in the roster.
  if (!PubData::playerEntity || !hero) return false;
  const auto& roles = PubData::playerEntity->roles;
  return std::find(roles.begin(), roles.end(), hero) != roles.end();
}

// What each hero's signature layer gains from a rebirth.
void AddSignature(state::MeRoleEntity& hero) {
  // The gains add to what the layer already holds: a doubleAttack of 138, the value Player001 is
  // recruited with, becomes 148.
  state::RoleAttr& s = hero.mrSignAttr;
  const std::string no = hero.mrNO.value_or("");
  if (no == "Player001") s.doubleAttack += 10;
  else if (no == "Player002") s.bob += 10;
  else if (no == "Player003") s.fullHPN += 10;
  else if (no == "Player004") s.diffDamage += 9;
  else if (no == "Player005") s.enemyMS += 10;
  else if (no == "Player006") {
    s.missResHp += 5;
    s.mmissResHp += 5;
    s.miss += 5;
    s.mmiss += 5;
  }
}

}  // namespace

// p is the count before the rebirth: the first (p = 0) adds 200000 to the base price, the tenth (p
// = 9) adds 2000000.
std::int64_t MeRoles::RebirthGems(int p) { return Content::ROLE_REST_GEM + 200000LL * (p + 1); }

std::int64_t MeRoles::RebirthGold(int p) { return Content::ROLE_REST_GLOD + 2000000LL * (p + 1); }

// Returns true when the rebirth is refused, after showing the notice of the first rule that fails.
// It dereferences playerEntity, so callers test that pointer first.
bool MeRoles::RefuseRebirth(const state::MeRoleEntity& hero) {
  const int p = hero.mrPowerLevel;
  const std::int64_t gems = RebirthGems(p);
  const std::int64_t gold = RebirthGold(p);
  const state::PlayerEntity& player = *PubData::playerEntity;
  // A hero with 9 rebirths may still take the tenth; at 10 this branch stops it.
  if (p >= kMaxRebirths) {
    PubData::CreateNotice(kTitle, "角色已达到重生上限!");
  } else if (hero.mrLevel < 120) {
    PubData::CreateNotice(kTitle, "等级达到120级才可以重生!");
  } else if (player.gem < gems || player.glod < gold) {
    PubData::CreateNotice(kTitle, "重生需要钻石:" + std::to_string(gems) + "\r\n重生需要金币:" + std::to_string(gold) +
                                      "\r\n钻石或金币不足!");
  } else if (PubData::CheckBagItem(kToken) == 0) {
    PubData::CreateNotice(kTitle, "重生需要1块江湖令 , 等级相差10级内的精英和头目有概率掉落!");
  } else if (PubData::RoleIsEquip(hero.roleEquiping)) {
    PubData::CreateNotice(kTitle, "重生时 , 不能穿戴任何装备!");
  } else {
    return false;
  }
  return true;
}

void MeRoles::OnAddPower() {
  if (!currMRE || !PubData::playerEntity) return;
  if (RefuseRebirth(*currMRE)) return;
  const int p = currMRE->mrPowerLevel;
  // The confirm's OK acts on this hero, whatever is selected by then.
  rebirthHero_ = currMRE;
  PubData::CreateConform(kTitle,
                         "重生将回到1级,每次升级增加" + std::to_string(p + 6) +
                             "点属性点,且增加该角色的特性值 , 需花费钻石:" + std::to_string(RebirthGems(p)) +
                             " , 金币:" + std::to_string(RebirthGold(p)) + ", 和1块江湖令 ,确定要重生吗?",
                         state::ConformType::AddPower);
}

void MeRoles::DoAddPower() {
  // The local copy shares ownership, so the hero stays alive to the end even if rebirthHero_ is
  // reassigned meanwhile.
  const state::RolePtr hero = rebirthHero_;
  if (!hero || !PubData::playerEntity || !InRoster(hero)) {
    engine::Log::Warning("DoAddPower: the hero of the confirm window is no longer in the roster");
    return;
  }
  // The window may have waited while a battle went on, or a second confirm already reborn the
  // hero: every refusal is checked again, so nothing is paid twice or below zero.
  if (RefuseRebirth(*hero)) return;
  // Kept apart from the hero's field, so that the window and both prices use the old count even
  // after mrPowerLevel is raised.
  const int p = hero->mrPowerLevel;
  PubData::CreateUpPowerWin(p + 1, hero->mrNO.value_or(""), p, p + 5);
  PubData::GemSub(RebirthGems(p));
  PubData::GlodSub(RebirthGold(p));
  PubData::UseItem(kToken, 1);
  hero->mrPowerLevel = p + 1;
  // This also stops a repeated confirm: level 1 is below 120, so RefuseRebirth turns the next call
  // away.
  hero->mrLevel = 1;
  hero->diySum = 0;
  PubData::playerEntity->powerCount += 1;
  // The call receives nothing but the hero, so the new level and rebirth count must be stored
  // before it.
  state::DataManager::GetInstance().GetRoleDataByLevel(*hero);
  AddSignature(*hero);
  // The freely assigned points go back to zero together with diySum, before CalcRoleAttrs works on
  // the hero.
  hero->mrDiyAttr = state::RoleAttr{};
  hero->mrDiyCount = state::RoleDiyAttr{};
  PubData::CalcRoleAttrs(*hero);
  PubData::SavePlayerData();
  SelPoint1();
}

}  // namespace heroes
