// The battle bonus: its texts and what each one adds to the temporary layer.
#include "state/pub_bonus.h"

#include <array>

#include "state/pub_data.h"

namespace state {
namespace {

// A share of the hero's own total (`share` > 0) or a fixed amount.
struct Bonus {
  const char* text;
  float RoleAttr::*value;
  float share;
  float amount;
};

constexpr std::array<Bonus, PubBonus::kBonusCount> kBonuses{{
    {"物理攻击力加成 30%", &RoleAttr::ak, 0.3f, 0},
    {"法术攻击力加成 30%", &RoleAttr::mak, 0.3f, 0},
    {"物理防御力加成 30%", &RoleAttr::bk, 0.3f, 0},
    {"法术防御力加成 30%", &RoleAttr::mbk, 0.3f, 0},
    {"气血上限加成 30%", &RoleAttr::hp, 0.3f, 0},
    {"物理暴击加成 300", &RoleAttr::bob, 0, 300},
    {"法术暴击加成 300", &RoleAttr::mbob, 0, 300},
    {"连击概率加成 300", &RoleAttr::doubleAttack, 0, 300},
    {"初始满怒加成 300", &RoleAttr::fullHPN, 0, 300},
    {"攻击速度加成 200", &RoleAttr::speed, 0, 200},
}};

bool Valid(std::int32_t index) { return index >= 0 && index < PubBonus::kBonusCount; }

}  // namespace

std::string PubBonus::GetAttackAddAttr(std::int32_t index) {
  AddRoleAttr(index);
  return Valid(index) ? kBonuses[static_cast<std::size_t>(index)].text : "";
}

void PubBonus::AddRoleAttr(std::int32_t index) {
  if (!PubData::playerEntity) return;
  for (const RolePtr& hero : PubData::playerEntity->roles) {
    if (!hero) continue;
    hero->mrTempAttr = RoleAttr{};
    if (Valid(index)) {
      const Bonus& b = kBonuses[static_cast<std::size_t>(index)];
      float& v = hero->mrTempAttr.*b.value;
      v = b.share > 0 ? v + hero->mrAttr.*b.value * b.share : v + b.amount;
    }
    PubData::CalcRoleAttrs(*hero);
  }
}

}  // namespace state
