// The checks of records read from files.
#include "state/record_checks.h"

#include <cstdint>
#include <string>

#include "state/json_codec.h"

namespace state {
namespace {

constexpr std::int64_t kMaxLevel = 120;
constexpr std::int64_t kMaxRebirths = 10;
constexpr std::int64_t kMaxSkillLevel = 5;
constexpr std::int64_t kMaxEnhancement = 14;
constexpr std::size_t kWarehousePages = 10;
constexpr std::size_t kPagePlaces = 30;

[[noreturn]] void Refuse(std::string path, std::string reason) { throw JsonError(std::move(path), std::move(reason)); }

std::string Member(std::string_view path, std::string_view member) {
  std::string out(path);
  if (!out.empty()) out += '.';
  out += member;
  return out;
}

// Keys come from the file; a message quotes no more than the start of one.
std::string Key(std::string_view path, std::string_view key) {
  return std::string(path) + "[\"" + std::string(key.substr(0, 80)) + "\"]";
}

std::string Index(std::string_view path, std::size_t i) { return std::string(path) + "[" + std::to_string(i) + "]"; }

void InRange(std::string_view path, std::string_view member, std::int64_t value, std::int64_t lo, std::int64_t hi) {
  if (value < lo || value > hi)
    Refuse(Member(path, member), std::to_string(value) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
}

// Gathered experience lies between 0 and what the level needs: the level-up loops subtract one
// from the other and carry the rest on.
void Experience(std::string_view path, std::string_view gathered, std::int64_t exp, std::string_view needed,
                std::int64_t next) {
  if (next < 0) Refuse(Member(path, needed), std::to_string(next) + " is below 0");
  InRange(path, gathered, exp, 0, next);
}

void CheckItem(const Item& item, std::string_view path, bool insideUsePart) {
  // Equipment is worn from its level on; stacks and empty warehouse places have level 0.
  InRange(path, "itemEquipLevel", item.itemEquipLevel, item.equipItem ? 1 : 0, kMaxLevel);
  InRange(path, "itemPLev", item.itemPLev, 0, kMaxLevel);
  Experience(path, "itemExp", item.itemExp, "itemNextExp", item.itemNextExp);
  if (item.equipItem) InRange(Member(path, "equipItem"), "itemPower", item.equipItem->itemPower, 0, kMaxEnhancement);
  if (item.useItem) {
    const std::string use = Member(path, "useItem");
    if (insideUsePart) Refuse(use, "a use part cannot hold another use part");
    CheckItem(*item.useItem, use, true);
  }
}

void CheckSkill(const SkillEntity& skill, std::string_view path) {
  InRange(path, "seLevel", skill.seLevel, 1, kMaxSkillLevel);
}

void CheckHero(const MeRoleEntity& hero, std::string_view path) {
  InRange(path, "mrLevel", hero.mrLevel, 1, kMaxLevel);
  InRange(path, "mrPowerLevel", hero.mrPowerLevel, 0, kMaxRebirths);
  Experience(path, "mrExp", hero.mrExp, "mrNextExp", hero.mrNextExp);
  for (std::size_t i = 0; i < hero.skills.size(); ++i) CheckSkill(hero.skills[i], Index(Member(path, "skills"), i));
  const std::string worn = Member(path, "roleEquiping");
  struct Slot {
    const char* name;
    ItemPtr RoleEquiping::*member;
  };
  static constexpr Slot kSlots[] = {
      {"headItem", &RoleEquiping::headItem},     {"chestItem", &RoleEquiping::chestItem},
      {"pantsItem", &RoleEquiping::pantsItem},   {"sloulderItem", &RoleEquiping::sloulderItem},
      {"shieldItem", &RoleEquiping::shieldItem}, {"swordItem", &RoleEquiping::swordItem},
      {"glovesItem", &RoleEquiping::glovesItem}, {"bootsItem", &RoleEquiping::bootsItem},
      {"petItem", &RoleEquiping::petItem},
  };
  for (const Slot& slot : kSlots)
    if (const ItemPtr& item = hero.roleEquiping.*slot.member) CheckItem(*item, Member(worn, slot.name), false);
}

}  // namespace

void CheckPlayerRecord(const PlayerEntity& p) {
  for (std::size_t i = 0; i < p.roles.size(); ++i) CheckHero(*p.roles[i], Index("roles", i));

  if (!p.bas.contains("ebag")) Refuse("bas", "the equipment bag \"ebag\" is missing");
  for (const auto& [bagKey, bag] : p.bas)
    for (const auto& [itemKey, item] : bag->bagContent)
      CheckItem(*item, Key(Member(Key("bas", bagKey), "bagContent"), itemKey), false);

  const WarehousePages& pages = *p.ibags;
  if (pages.size() != kWarehousePages)
    Refuse("ibags", "holds " + std::to_string(pages.size()) + " warehouse pages, the warehouse has " +
                        std::to_string(kWarehousePages));
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const std::string at = Index("ibags", page);
    if (pages[page].size() > kPagePlaces)
      Refuse(at, "holds " + std::to_string(pages[page].size()) + " places, a page has at most " +
                     std::to_string(kPagePlaces));
    for (std::size_t slot = 0; slot < pages[page].size(); ++slot) CheckItem(*pages[page][slot], Index(at, slot), false);
  }

  for (const auto& [bench, places] : *p.modify)
    for (const auto& [place, item] : places) CheckItem(*item, Key(Key("modify", bench), place), false);

  if (p.maps.empty()) Refuse("maps", "no map is unlocked; map 1 is unlocked from the start");
}

PlayerPtr ReadPlayerRecord(std::string_view json) {
  auto player = std::make_shared<PlayerEntity>();
  FromJson(json, *player);
  CheckPlayerRecord(*player);
  return player;
}

void CheckCatalogueItem(const Item& item, std::string_view path) { CheckItem(item, path, false); }

void CheckCatalogueSkill(const SkillEntity& skill, std::string_view path) { CheckSkill(skill, path); }

}  // namespace state
