// The smithy's tests: the main scene on the real data set with one hero of a chosen level, real
// catalogue pieces in the bag, the smithy tab open, and the tooltip taps that move items.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "economy/smithy.h"
#include "economy/smithy_bench.h"
#include "economy/smithy_merge.h"
#include "engine/testing/testing.h"
#include "heroes/hero_screen_fixture.h"
#include "heroes/item_tiles.h"
#include "state/pub_data.h"

namespace economy {

inline const std::string kSheetButtons = "BGMain/ShowEquip(Clone)/ShowAttrPanel(Clone)/BG/Rows/EquipLevel(Clone)/";

// Shown to the player: active, not being destroyed, inside its scroll view.
inline bool Visible(const std::string& path) {
  engine::GameObject* o = engine::testing::FindPath(path);
  return o && engine::testing::OnScreen(o);
}

class SmithyTest : public heroes::HeroScreenTest {
 protected:
  // The main scene with a warrior of `level` (none for 0), then the smithy tab.
  void OpenSmithy(int level) {
    Open([level](state::PlayerEntity& p) {
      if (level > 0) p.roles.push_back(heroes::Hero(1, level));
    });
    ASSERT_TRUE(engine::testing::Click("modifyBtn"));
    engine::testing::RunFrames(2);
    ASSERT_TRUE(Modify::pd);
  }

  // A new catalogue piece, put into the bag when `inBag`.
  static state::ItemPtr Make(int level, int quality, int slot, int set = 0, bool inBag = true) {
    state::ItemPtr item = state::PubData::CreateEquipItem(level, quality, slot, set, "", 0);
    EXPECT_TRUE(item) << "no catalogue piece of level " << level << " slot " << slot;
    if (item && inBag) heroes::PutInBag(Player(), item);
    return item;
  }

  static void Redraw() {
    Modify::pd->InitBag();
    engine::testing::RunFrames(2);
  }

  static std::vector<engine::GameObject*> Tiles(const std::string& container) {
    std::vector<engine::GameObject*> live;
    if (engine::GameObject* c = engine::testing::FindPath(container))
      for (engine::GameObject* child : c->children())
        if (!child->destroyPending()) live.push_back(child);
    return live;
  }
  static std::vector<engine::GameObject*> BagTiles() { return Tiles("ModifysPanel/BagView/content"); }

  // Taps the smithy bag tile of the item and presses its put-in button.
  static ::testing::AssertionResult PutIn(const state::ItemPtr& item) {
    for (engine::GameObject* tile : BagTiles()) {
      auto* slot = tile->GetComponent<heroes::Slot>();
      if (!slot || !slot->itemSlot || slot->itemSlot->itemCode != item->itemCode) continue;
      if (auto tapped = engine::testing::Click(tile); !tapped) return tapped;
      engine::testing::RunFrames(3);
      auto pressed = engine::testing::Click(kSheetButtons + "inBtn");
      engine::testing::RunFrames(2);
      return pressed;
    }
    return ::testing::AssertionFailure() << "no bag tile of item " << item->itemCode;
  }

  // Taps the tile lying on `place` (a path) and presses its take-out button.
  static ::testing::AssertionResult TakeOut(const std::string& place) {
    if (auto tapped = engine::testing::Click(place + "/Slot(Clone)"); !tapped) return tapped;
    engine::testing::RunFrames(3);
    auto pressed = engine::testing::Click(kSheetButtons + "outBtn");
    engine::testing::RunFrames(2);
    return pressed;
  }

  // Taps away the item-obtained window a merge, refine or consecration opens.
  static void DismissItemWindow() {
    EXPECT_TRUE(engine::testing::Click("BGMain/GetItem(Clone)"));
    engine::testing::RunFrames(2);
    EXPECT_FALSE(Visible("BGMain/GetItem(Clone)"));
  }

  static bool InBag(const state::ItemPtr& item) {
    for (const auto& [key, i] : state::PubData::EBag->bagContent)
      if (i && i->itemCode == item->itemCode) return true;
    return false;
  }
  static void Currency(std::int64_t gems, std::int64_t gold) {
    Player().gem = gems;
    Player().glod = gold;
  }
};

}  // namespace economy
