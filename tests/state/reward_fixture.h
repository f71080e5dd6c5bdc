// The scene of the reward tests: a saved new player with the window layer up, and a catalogue with
// one set and one non-set piece for every catalogue level (1, 10, ... 120) and slot 1 to 8, plus the
// six enhanced-tier pieces.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/testing/testing.h"
#include "save_folder_fixture.h"
#include "server/answer_reader.h"
#include "state/data_manager.h"
#include "state/file_utils.h"
#include "state/pub_data.h"
#include "window_test_fixture.h"

namespace state {

// Builds a bare equipment item whose id doubles as its name. Set pieces of one level share an id,
// so level 30 gives SET30; a non-set piece has empty set fields, set type 0 and isSet 0.
inline ItemPtr CataloguePiece(const std::string& id, int level, int slot, bool set, const char* powLev = "0") {
  auto item = std::make_shared<Item>();
  item->itemID = id;
  item->itemName = id;
  item->itemType = 1;
  item->itemEquipLevel = level;
  item->itemLevel = 1;
  item->equipItem = std::make_shared<EquipItem>();
  EquipItem& e = *item->equipItem;
  e.itemEquipType = slot;
  e.setName = set ? "青锋" : "";
  e.setID = set ? "SET" + std::to_string(level) : "";
  e.setType = set ? 8 : 0;
  e.isSet = set ? 1 : 0;
  e.setPowLev = powLev;
  e.itemEquipHP = 100;
  return item;
}

// Only the number, level, zeroed counters and next-level experience are filled in. mrLevelAttr
// keeps its defaults, so a test that needs attributes sets them itself.
inline RolePtr LevelHero(const char* no, int level) {
  auto hero = std::make_shared<MeRoleEntity>();
  hero->mrNO = no;
  hero->mrLevel = level;
  hero->mrDiyCount = RoleDiyAttr{};
  hero->mrNextExp = DataManager::GetInstance().AFM001(level);
  return hero;
}

class RewardTest : public SaveFolderTest {
 protected:
  void SetUp() override {
    SaveFolderTest::SetUp();
    BuildWindowHost(CreateMainCanvas());
    PubData::area = "001";
    ASSERT_TRUE(FileUtils::GetInstance().CreatePlayer().done());
    // The hook sits on a singleton and could open level-up windows, which would upset the window
    // counts.
    DataManager::GetInstance().showUpLevelWin = nullptr;
    // A fixed seed makes the random draws repeat from run to run, which the tests on drawn slots
    // and buff strengths rely on.
    engine::Random::InitState(11);
    // 13 levels, 8 slots and 2 kinds give 208 pieces, with ids such as S30_2 or N1_8.
    PubData::itemList = std::vector<ItemPtr>{};
    std::vector<int> levels{1};
    for (int l = 10; l <= 120; l += 10) levels.push_back(l);
    for (int level : levels)
      for (int slot = 1; slot <= 8; ++slot)
        for (bool set : {false, true})
          PubData::itemList->push_back(CataloguePiece(
              (set ? "S" : "N") + std::to_string(level) + "_" + std::to_string(slot), level, slot, set));
    // These six share level 120 and slot 3. Their P120 prefix occurs nowhere in itemList, so an id
    // tells which list a granted piece came from.
    PubData::itemPowList = std::vector<ItemPtr>{};
    for (char c : std::string("abcdef"))
      PubData::itemPowList->push_back(CataloguePiece(std::string("P120") + c, 120, 3, true, "1"));
    PubData::InitSetEquips();
  }
  void TearDown() override {
    DataManager::GetInstance().showUpLevelWin = nullptr;
    SaveFolderTest::TearDown();
  }

  static PlayerEntity& Player() { return *PubData::playerEntity; }
  // SetUp has already saved a player, so compare two readings instead of expecting a fixed number.
  static std::int64_t Saves() { return FileUtils::GetInstance().writeCount(); }
  // Replaces the whole team; an empty list leaves no hero. Numbers repeat after six, so a seventh
  // hero would be Player001 again.
  static void Team(const std::vector<int>& levels) {
    Player().roles.clear();
    const char* numbers[] = {"Player001", "Player002", "Player003", "Player004", "Player005", "Player006"};
    for (std::size_t i = 0; i < levels.size(); ++i) Player().roles.push_back(LevelHero(numbers[i % 6], levels[i]));
    PubData::InitCurrPlayerData();
  }
  static std::vector<ItemPtr> BagItems() {
    std::vector<ItemPtr> items;
    for (const auto& [key, item] : PubData::EBag->bagContent) items.push_back(item);
    return items;
  }
  static int WindowsNamed(const std::string& name) {
    const auto windows = engine::testing::WindowsUnder("BGMain");
    return static_cast<int>(std::count(windows.begin(), windows.end(), name));
  }
  // The reader parses an object, so the bare array is wrapped under "items" and taken out again.
  static server::AnswerArray List(const std::string& json) {
    return server::AnswerObject::Parse(R"({"items":)" + json + "}").Array("items");
  }
  // Matches part of a line, over all lines since log_ was last cleared.
  bool Logged(const std::string& part) const {
    return std::any_of(log_.begin(), log_.end(), [&part](const std::string& l) { return l.find(part) != std::string::npos; });
  }
};

}  // namespace state
