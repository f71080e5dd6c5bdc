// The fixture of the bag screen and shop tests: the real main screen on a save the test shapes, the
// server client pointed at a loopback server, and the paths and readers of the two tabs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/black_shop.h"
#include "economy/my_bags.h"
#include "economy/rotary_table.h"
#include "economy/shop.h"
#include "engine/testing/testing.h"
#include "heroes/hero_screen_fixture.h"
#include "heroes/tooltips.h"
#include "shell/rewards_scene_fixture.h"

namespace economy {

inline const std::string kBags = "MainCanvas/Content/BagsPanel/MyBags/";
inline const std::string kShop = "MainCanvas/Content/ShopPanel/ShopPages/Pages/Shop/";
inline const std::string kBlack = "MainCanvas/Content/ShopPanel/ShopPages/Pages/BlackShop/";
inline const std::string kWheel = "MainCanvas/Content/ShopPanel/ShopPages/Pages/RotaryTablePanel/";
inline const std::string kConfirmOk = "BGMain/Conform(Clone)/BG/OkBtn";

using heroes::Piece;
using heroes::PieceData;
using heroes::PutInBag;
using heroes::Tokens;

// An empty warehouse slot as the record keeps one.
inline state::ItemPtr EmptySlot() {
  auto slot = std::make_shared<state::Item>();
  slot->itemType = 2;
  return slot;
}

class ShopsTest : public shell::RewardsSceneTest {
 public:
  // The live children of a container, in order.
  static std::vector<engine::GameObject*> Live(const std::string& path) {
    std::vector<engine::GameObject*> out;
    if (engine::GameObject* o = engine::testing::FindPath(path))
      for (engine::GameObject* child : o->children())
        if (!child->destroyPending()) out.push_back(child);
    return out;
  }

 protected:
  // The main scene on the shaped save, with the server client, and the tab of `tabButton` open.
  void OpenTab(const char* tabButton, const std::function<void(state::PlayerEntity&)>& shape = {}) {
    Open(shape);
    client = server::BuildNetWorkUtils();
    RunFrames(1);
    ASSERT_TRUE(engine::testing::Click(tabButton));
  }
  void OpenBags(const std::function<void(state::PlayerEntity&)>& shape = {}) {
    OpenTab("bagsBtn", shape);
    ASSERT_NE(MyBags::pd, nullptr);
  }
  void OpenShop(const std::function<void(state::PlayerEntity&)>& shape = {}) {
    OpenTab("shopBtn", shape);
    ASSERT_NE(Shop::pd, nullptr);
  }

  // Starts the next row of a table of cases afresh: no scene, no save.
  void NextCase() {
    TearDown();
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    SetUp();
  }

  // "Slot", "ESlot", "LockSlot" ... of each live tile of a container.
  static std::vector<std::string> Kinds(const std::string& path) {
    std::vector<std::string> out;
    for (engine::GameObject* tile : Live(path)) {
      std::string name = tile->name;
      const auto clone = name.find("(Clone)");
      out.push_back(clone == std::string::npos ? name : name.substr(0, clone));
    }
    return out;
  }
  static int Count(const std::vector<std::string>& kinds, const std::string& kind) {
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
  }
  static std::string Text(const std::string& path) { return engine::testing::ReadText(path).value_or("<none>"); }
  static std::string ToastText() { return engine::testing::ReadText("BGMain/Message(Clone)/ConTxt").value_or(""); }
  static std::string NoticeText() { return engine::testing::ReadText("BGMain/Notice(Clone)/BG/ContentTxt").value_or(""); }
  static std::string ConfirmText() { return engine::testing::ReadText("BGMain/Conform(Clone)/BG/ConTxt").value_or(""); }
  static std::vector<state::ItemPtr>& Page(int i) { return (*state::PubData::IBag)[static_cast<std::size_t>(i)]; }
  static std::size_t BagSize() { return state::PubData::EBag->bagContent.size(); }
};

}  // namespace economy
