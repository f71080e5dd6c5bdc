// The fixture of the hero screens' tests: the main scene opened on a save the test shapes (heroes,
// equipment bag, currencies), small makers of heroes and items, and the paths of the hero screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "heroes/item_tiles.h"
#include "heroes/me_roles.h"
#include "heroes/slot_codes.h"
#include "shell/main_scene_fixture.h"
#include "state/pub_data.h"
#include "state/windows/message.h"

namespace heroes {

inline const char* const kClassNames[] = {"", "战士", "射手", "法师", "辅助", "术士", "坦克"};

// A recruited hero of number "Player00N" (class N) at `level`.
inline state::RolePtr Hero(int n, int level) {
  const std::string no = "Player00" + std::to_string(n);
  state::RolePtr hero = shell::TestHero(no.c_str(), level);
  hero->mrType = n;
  hero->mrName = kClassNames[n];
  return hero;
}

struct PieceData {
  int slot = 1;
  int level = 1;
  int quality = 1;
  std::int64_t score = 10;
  std::int64_t code = 1;
};

// A unique piece of equipment as the catalogue makes one, with the given slot, equipment level,
// quality, power score and item code.
inline state::ItemPtr Piece(PieceData s) {
  auto item = std::make_shared<state::Item>();
  item->itemID = "E" + std::to_string(s.slot) + "_" + std::to_string(s.level);
  item->itemName = "装备" + std::to_string(s.code);
  item->itemType = 1;
  item->itemCode = s.code;
  item->itemImagePath = item->itemID;
  item->itemCount = 1;
  item->itemLevel = s.quality;
  item->itemEquipLevel = s.level;
  item->itemSale = 100 * s.code;
  item->itemIsEquip = true;
  item->equipItem = std::make_shared<state::EquipItem>();
  item->equipItem->itemEquipType = s.slot;
  item->equipItem->itemEquipRoleType = 1;
  item->equipItem->itemEquipPCount = s.score;
  item->equipItem->itemEquipHP = 10;
  return item;
}

// A stack of the rebirth token.
inline state::ItemPtr Tokens(std::int64_t count) {
  auto item = std::make_shared<state::Item>();
  item->itemID = "L001";
  item->itemName = "江湖令";
  item->itemType = 0;
  item->itemImagePath = "L001";
  item->itemCount = count;
  item->itemSale = 50;
  return item;
}

inline state::Bag& EquipmentBag(state::PlayerEntity& p) { return *p.bas.at("ebag"); }

inline void PutInBag(state::PlayerEntity& p, const state::ItemPtr& item) {
  EquipmentBag(p).bagContent.insert_or_assign(state::PubData::GetItemKey(*item), item);
}

class HeroScreenTest : public shell::MainSceneTest {
 protected:
  // The main scene on the shaped save, with the hero tab open.
  void OpenHeroTab(const std::function<void(state::PlayerEntity&)>& shape) {
    Open(shape);
    ASSERT_TRUE(engine::testing::Click("roleBtn"));
    ASSERT_TRUE(MeRoles::pd);
  }

  // Starts the next row of a table of cases afresh: no scene, no save.
  void NextCase() {
    TearDown();
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    SetUp();
  }

  static MeRoles& Screen() { return *MeRoles::pd; }
  static state::MeRoleEntity& RosterHero(std::size_t i) { return *Player().roles.at(i); }
  static std::vector<std::string> BagKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, item] : state::PubData::EBag->bagContent) keys.push_back(key);
    return keys;
  }
  static state::ItemPtr BagItem(std::int64_t code) {
    for (const auto& [key, item] : state::PubData::EBag->bagContent)
      if (item && item->itemCode == code) return item;
    return nullptr;
  }
  static engine::GameObject* Bag() { return engine::testing::FindPath("RolesPanel/BagView/content"); }
  // The tile of the bag view in position i (the view draws the bag in order).
  static engine::GameObject* BagTile(int i) {
    std::vector<engine::GameObject*> live;
    for (engine::GameObject* child : Bag()->children())
      if (!child->destroyPending()) live.push_back(child);
    return i < static_cast<int>(live.size()) ? live[i] : nullptr;
  }
  static engine::GameObject* WornTile(int slot) {
    engine::GameObject* panel = engine::testing::FindPath("RolesPanel/EquipPanel/panel" + std::to_string(slot));
    for (engine::GameObject* child : panel->children())
      if (!child->destroyPending() && child->name.find("Slot(Clone)") != std::string::npos) return child;
    return nullptr;
  }
  // The open windows under "BGMain".
  static std::vector<std::string> Windows() { return engine::testing::WindowsUnder("BGMain"); }
  // The text of the last toast, "" when none is on screen.
  static std::string Toast() { return engine::testing::ReadText("BGMain/Message(Clone)/ConTxt").value_or(""); }
  // The colour level of the toast on screen (-99 when there is none or its colour is outside the table).
  static int ToastLevel() {
    engine::GameObject* toast = engine::testing::FindPath("BGMain/Message(Clone)");
    if (!toast || !toast->GetComponent<state::Message>()) return -99;
    const engine::Color32 c = toast->GetComponent<state::Message>()->c;
    for (int level = -1; level <= 11; ++level)
      if (state::PubData::GetColorByLevel(level, 255) == c) return level;
    return -99;
  }
  static std::string NoticeText() {
    return engine::testing::ReadText("BGMain/Notice(Clone)/BG/ContentTxt").value_or("");
  }
  // Presses OK on the confirm window on screen.
  static ::testing::AssertionResult ConfirmOk() { return engine::testing::Click("BGMain/Conform(Clone)/BG/OkBtn"); }
};

}  // namespace heroes
