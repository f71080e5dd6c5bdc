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

// Where a value lies in the record; turned into a member path ("ibags[2][7].itemPLev") only for
// a message, since a sound save is walked whole at every start and every save.
// A Where refers to the one it was made from, which must outlive it: name each step.
struct Where {
  enum class Kind { Root, Member, Index, Key };
  const Where* up = nullptr;
  Kind kind = Kind::Root;
  std::string_view name;  // the member, the key, or the root's own path
  std::size_t index = 0;

  Where Member(std::string_view member) const { return {this, Kind::Member, member, 0}; }
  Where At(std::size_t i) const { return {this, Kind::Index, {}, i}; }
  Where Key(std::string_view key) const { return {this, Kind::Key, key, 0}; }

  std::string Text() const {
    std::string out = up ? up->Text() : std::string();
    switch (kind) {
      case Kind::Root: out += name; break;
      case Kind::Member:
        if (!out.empty()) out += '.';
        out += name;
        break;
      case Kind::Index: out += "[" + std::to_string(index) + "]"; break;
      // Keys come from the file; a message quotes no more than the start of one.
      case Kind::Key: out += "[\"" + std::string(name.substr(0, 80)) + "\"]"; break;
    }
    return out;
  }
};

[[noreturn]] void Refuse(const Where& at, std::string reason) { throw JsonError(at.Text(), std::move(reason)); }

void InRange(const Where& at, std::string_view member, std::int64_t value, std::int64_t lo, std::int64_t hi) {
  if (value < lo || value > hi)
    Refuse(at.Member(member),
           std::to_string(value) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
}

// Gathered experience lies between 0 and what the level needs: the level-up loops subtract one
// from the other and carry the rest on.
void Experience(const Where& at, std::string_view gathered, std::int64_t exp, std::string_view needed,
                std::int64_t next) {
  if (next < 0) Refuse(at.Member(needed), std::to_string(next) + " is below 0");
  InRange(at, gathered, exp, 0, next);
}

void CheckItem(const Item& item, const Where& at, bool insideUsePart) {
  // Equipment is worn from its level on; stacks and empty warehouse places have level 0.
  InRange(at, "itemEquipLevel", item.itemEquipLevel, item.equipItem ? 1 : 0, kMaxLevel);
  InRange(at, "itemPLev", item.itemPLev, 0, kMaxLevel);
  Experience(at, "itemExp", item.itemExp, "itemNextExp", item.itemNextExp);
  if (item.equipItem) InRange(at.Member("equipItem"), "itemPower", item.equipItem->itemPower, 0, kMaxEnhancement);
  if (item.useItem) {
    const Where use = at.Member("useItem");
    if (insideUsePart) Refuse(use, "a use part cannot hold another use part");
    CheckItem(*item.useItem, use, true);
  }
}

void CheckSkill(const SkillEntity& skill, const Where& at) { InRange(at, "seLevel", skill.seLevel, 1, kMaxSkillLevel); }

void CheckHero(const MeRoleEntity& hero, const Where& at) {
  InRange(at, "mrLevel", hero.mrLevel, 1, kMaxLevel);
  InRange(at, "mrPowerLevel", hero.mrPowerLevel, 0, kMaxRebirths);
  Experience(at, "mrExp", hero.mrExp, "mrNextExp", hero.mrNextExp);
  const Where skills = at.Member("skills");
  for (std::size_t i = 0; i < hero.skills.size(); ++i) CheckSkill(hero.skills[i], skills.At(i));
  const Where worn = at.Member("roleEquiping");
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
    if (const ItemPtr& item = hero.roleEquiping.*slot.member) CheckItem(*item, worn.Member(slot.name), false);
}

}  // namespace

void CheckPlayerRecord(const PlayerEntity& p) {
  const Where root;
  const Where roles = root.Member("roles");
  for (std::size_t i = 0; i < p.roles.size(); ++i) CheckHero(*p.roles[i], roles.At(i));

  const Where bas = root.Member("bas");
  if (!p.bas.contains("ebag")) Refuse(bas, "the equipment bag \"ebag\" is missing");
  for (const auto& [bagKey, bag] : p.bas) {
    const Where at = bas.Key(bagKey);
    const Where content = at.Member("bagContent");
    for (const auto& [itemKey, item] : bag->bagContent) CheckItem(*item, content.Key(itemKey), false);
  }

  const WarehousePages& pages = *p.ibags;
  const Where ibags = root.Member("ibags");
  if (pages.size() != kWarehousePages)
    Refuse(ibags, "holds " + std::to_string(pages.size()) + " warehouse pages, the warehouse has " +
                      std::to_string(kWarehousePages));
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const Where at = ibags.At(page);
    if (pages[page].size() > kPagePlaces)
      Refuse(at, "holds " + std::to_string(pages[page].size()) + " places, a page has at most " +
                     std::to_string(kPagePlaces));
    for (std::size_t slot = 0; slot < pages[page].size(); ++slot) CheckItem(*pages[page][slot], at.At(slot), false);
  }

  const Where modify = root.Member("modify");
  for (const auto& [bench, places] : *p.modify) {
    const Where at = modify.Key(bench);
    for (const auto& [place, item] : places) CheckItem(*item, at.Key(place), false);
  }

  if (p.maps.empty()) Refuse(root.Member("maps"), "no map is unlocked; map 1 is unlocked from the start");
}

PlayerPtr ReadPlayerRecord(std::string_view json) {
  auto player = std::make_shared<PlayerEntity>();
  FromJson(json, *player);
  CheckPlayerRecord(*player);
  return player;
}

void CheckCatalogueItem(const Item& item, std::string_view path) {
  CheckItem(item, Where{nullptr, Where::Kind::Root, path, 0}, false);
}

void CheckCatalogueSkill(const SkillEntity& skill, std::string_view path) {
  CheckSkill(skill, Where{nullptr, Where::Kind::Root, path, 0});
}

}  // namespace state
