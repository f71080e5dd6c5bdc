// The hero screen: the roster places and the selected hero's sheet, reordering by dragging heads,
// the bag view, sell mode, sorting, the auto-sell switches, the badges, and an empty roster.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/event_system.h"
#include "heroes/me_role_attrs.h"
#include "heroes/role_drag.h"
#include "heroes/skill_manager.h"
#include "heroes/role_widgets.h"
#include "hero_screen_fixture.h"
#include "state/red_point_manager.h"

namespace heroes {
namespace {

using engine::GameObject;
using engine::testing::Click;
using engine::testing::Drag;
using engine::testing::FindPath;
using engine::testing::ReadText;
using state::ItemPtr;
using state::PubData;

// A place without a head yields a readable marker, so a failed comparison names the problem
// instead of dereferencing null.
std::string Head(int place) {
  GameObject* head = FindPath("RolesPanel/RolePlaces/Point" + std::to_string(place) + "/Image");
  return head ? head->GetComponent<engine::ui::Image>()->sprite : "(no head)";
}

std::vector<std::string> RosterNumbers() {
  std::vector<std::string> numbers;
  for (const auto& hero : PubData::playerEntity->roles) numbers.push_back(hero->mrNO.value_or(""));
  return numbers;
}

class HeroScreenShowTest : public HeroScreenTest {
 protected:
  // A warrior, an archer and a mage.
  void OpenThree(const std::function<void(state::PlayerEntity&)>& more = {}) {
    // The levels 10, 20 and 30 tell the heroes apart on the sheet. `more` runs after the heroes
    // are added, so it may change p.roles[0] to p.roles[2].
    OpenHeroTab([&](state::PlayerEntity& p) {
      for (int n : {1, 2, 3}) p.roles.push_back(Hero(n, 10 * n));
      if (more) more(p);
    });
  }
};

TEST_F(HeroScreenShowTest, TheSheetShowsTheTotalsWithTheirDisplayOffsets) {
  OpenHeroTab([](state::PlayerEntity& p) {
    auto hero = Hero(1, 30);
    // The sheet adds a small offset to each stored stat: 100 shows as 102, 40 as 42, 20 as 21, 10
    // as 11 and 500 as 503. Experience is the rounded share of the next level, 456 of 1000 giving
    // 46%, and a skyExp of 0.25 shows as a bonus of 125.00%.
    hero->mrLevelAttr.ak = 100;
    hero->mrLevelAttr.mak = 40;
    hero->mrLevelAttr.bk = 20;
    hero->mrLevelAttr.mbk = 10;
    hero->mrLevelAttr.hp = 500;
    hero->mrExp = 456;
    hero->mrNextExp = 1000;
    hero->title = "初出茅庐";
    hero->mrPowerLevel = 2;
    p.roles.push_back(hero);
    p.skyExp = 0.25f;
  });
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"typeTxt", "战士"},           {"nameTxt", "战士"},           {"levTxt", "等级:30"},
      {"rnameTxt", "初出茅庐"},       {"akTxt", "物理攻击:102"},     {"makTxt", "法术攻击:42"},
      {"bkTxt", "物理防御:21"},       {"mbkTxt", "法术防御:11"},     {"hpTxt", "最大气血:503"},
      {"psTxt", "经验加成:125.00%"}, {"expTxt", "经验:46%"},
  };
  for (const auto& [name, text] : expected)
    EXPECT_EQ(ReadText(std::string("RolesPanel/Sheet/") + name), text) << name;
  // The panel holds ten stars whatever the hero's rebirths; the lit ones are those whose showImg
  // is active.
  int lit = 0;
  for (auto* star : FindPath("RolesPanel/Sheet/powPanel")->GetComponentsInChildren<RolePowers>())
    lit += star->showImg->activeSelf() ? 1 : 0;
  EXPECT_EQ(FindPath("RolesPanel/Sheet/powPanel")->childCount(), 10);
  EXPECT_EQ(lit, 2) << "one star per rebirth";
  EXPECT_EQ(FindPath("RolesPanel/Sheet/roleImage")->GetComponent<engine::ui::Image>()->sprite, "PlayerHeadImg/Player001");
}

TEST_F(HeroScreenShowTest, ANewPlayerIsShownThePointButtonsAndTheBackgroundTurns) {
  OpenThree([](state::PlayerEntity& p) { p.roles[0]->mrDiyCount->sumCount = 5; });
  // Free points alone do not set the button moving; that takes isFirst as well.
  EXPECT_FALSE(engine::Tweens::IsTweening(FindPath("RolesPanel/toolPanel/roleAttrBtn")));
  ASSERT_TRUE(Click("mapBtn"));
  // Set while another tab is open, so that the flag is already there when the hero screen is shown
  // again.
  PubData::isFirst = true;
  ASSERT_TRUE(Click("roleBtn"));
  for (const char* button : {"roleAttrBtn", "roleLiuBtn"})
    EXPECT_TRUE(engine::Tweens::IsTweening(FindPath(std::string("RolesPanel/toolPanel/") + button))) << button;
  GameObject* turning = FindPath("RolesPanel/Sheet/BGImgRoles");
  const float start = turning->localEulerAngles.z;
  engine::testing::RunSeconds(2.5f);
  // 2.5 of five seconds is half a turn. The absolute value accepts either direction and a wrap of
  // the angle past 360, and the 4 degrees leave room for the frame step.
  EXPECT_NEAR(std::fabs(turning->localEulerAngles.z - start), 180, 4) << "a full turn takes five seconds";
}

TEST_F(HeroScreenShowTest, APlaceShowsItsHeroAndATapSelectsIt) {
  OpenThree();
  EXPECT_EQ(Head(1), "PlayerHeadImg/Player001");
  EXPECT_EQ(Head(3), "PlayerHeadImg/Player003");
  EXPECT_EQ(Head(4), "PlayerHeadImg/Lock");
  EXPECT_EQ(Screen().currMREIndex, 0);
  ASSERT_TRUE(Click("RolesPanel/RolePlaces/Point3"));
  // Places are counted from 1 and the roster from 0, so Point3 selects index 2.
  EXPECT_EQ(Screen().currMREIndex, 2);
  EXPECT_EQ(PubData::currSelMREntity, Player().roles[2]);
  EXPECT_EQ(ReadText("RolesPanel/Sheet/levTxt"), "等级:30");
  // The selection is drawn through the alpha of the place's background, 255 for the selected place
  // and 0 for another.
  const auto highlight = [](int place) {
    return FindPath("RolesPanel/RolePlaces/Point" + std::to_string(place) + "/BGImage")
        ->GetComponent<engine::ui::Image>()
        ->color.To32()
        .a;
  };
  EXPECT_EQ(highlight(3), 255);
  EXPECT_EQ(highlight(1), 0);
  // A place without a hero changes nothing.
  ASSERT_TRUE(Click("RolesPanel/RolePlaces/Point5"));
  EXPECT_EQ(Screen().currMREIndex, 2);
}

TEST_F(HeroScreenShowTest, DraggingAHeadOntoAnotherSwapsTheTwoHeroes) {
  OpenThree();
  const auto saves = Saves();
  // The warrior, selected on opening, moves from index 0 to index 2, and the selection has to
  // follow the hero rather than the place. The roster changes at once; the heads take a moment
  // longer to arrive.
  ASSERT_TRUE(Drag("RolesPanel/RolePlaces/Point1/Image", "RolesPanel/RolePlaces/Point3/Image"));
  EXPECT_EQ(RosterNumbers(), (std::vector<std::string>{"Player003", "Player002", "Player001"}));
  EXPECT_GT(Saves(), saves);
  // With fewer than four heroes no bond check selects again: the selected hero stays selected at
  // its new place.
  EXPECT_EQ(Screen().currMREIndex, 2);
  EXPECT_EQ(Screen().currMRE, Player().roles[2]);
  EXPECT_EQ(PubData::currSelMREntity, Player().roles[2]);
  // Leaves the heads time to finish moving before their positions are compared.
  engine::testing::RunSeconds(1);
  EXPECT_EQ(Head(1), "PlayerHeadImg/Player003");
  EXPECT_EQ(Head(3), "PlayerHeadImg/Player001");
  for (int place : {1, 3}) {
    GameObject* head = FindPath("RolesPanel/RolePlaces/Point" + std::to_string(place) + "/Image");
    EXPECT_EQ(head->position(), head->parent()->position()) << "place " << place;
    // The drag reads its source and target from this index. If it kept the old value, the next
    // drag would swap the wrong heroes.
    EXPECT_EQ(head->GetComponent<OnDragRole>()->index, place - 1);
    // A head that does not take raycasts could be neither picked up nor dropped on, so it has to
    // be switched back on after the move.
    EXPECT_TRUE(head->GetComponent<engine::ui::Image>()->raycastTarget);
  }
  // The heads are in their new places: dragging back swaps back.
  ASSERT_TRUE(Drag("RolesPanel/RolePlaces/Point3/Image", "RolesPanel/RolePlaces/Point1/Image"));
  EXPECT_EQ(RosterNumbers(), (std::vector<std::string>{"Player001", "Player002", "Player003"}));
}

TEST_F(HeroScreenTest, ASwapThatMakesABondRedrawsTheScreenWithItsFirstHero) {
  OpenHeroTab([](state::PlayerEntity& p) {
    for (int n : {2, 5, 1, 4, 3}) p.roles.push_back(Hero(n, 10));
  });
  // Selecting the second hero first makes the later jump to index 0 visible.
  ASSERT_TRUE(Click("RolesPanel/RolePlaces/Point2"));
  EXPECT_EQ(ReadText("RolesPanel/Sheet/fetterTxt"), "");
  EXPECT_FALSE(FindPath("RolesPanel/Sheet/fetterImg")->activeSelf());
  // Turns the order 2, 5, 1, 4, 3 into 2, 5, 1, 3, 4. The same five heroes are present before and
  // after, so the bond depends on who stands in which place.
  ASSERT_TRUE(Drag("RolesPanel/RolePlaces/Point5/Image", "RolesPanel/RolePlaces/Point4/Image"));
  EXPECT_EQ(Player().roles[3]->mrNO, "Player003");
  EXPECT_EQ(Player().roles[0]->fetterNo, "Fetter01");
  // Making the bond redraws the screen and selects the first hero, unlike a plain swap, where the
  // selection stays with its hero.
  EXPECT_EQ(Screen().currMREIndex, 0);
  EXPECT_FALSE(ReadText("RolesPanel/Sheet/fetterTxt").value_or("").empty());
  EXPECT_TRUE(FindPath("RolesPanel/Sheet/fetterImg")->activeSelf());
}

TEST_F(HeroScreenShowTest, AHeadDroppedOnAnEmptyPlaceOrOutsideGoesBack) {
  OpenThree();
  for (const char* target : {"RolesPanel/RolePlaces/Point5/Image", "RolesPanel/Sheet/nameTxt"}) {
    // The drag itself succeeds for both targets, a lock head and a label outside the places. What
    // must not happen is a change of the roster.
    ASSERT_TRUE(Drag("RolesPanel/RolePlaces/Point2/Image", target)) << target;
    EXPECT_EQ(RosterNumbers(), (std::vector<std::string>{"Player001", "Player002", "Player003"})) << target;
    GameObject* head = FindPath("RolesPanel/RolePlaces/Point2/Image");
    ASSERT_TRUE(head) << target;
    // Without the return the head would stay where it was let go, away from its place.
    EXPECT_EQ(head->position(), head->parent()->position()) << target;
    EXPECT_TRUE(head->GetComponent<engine::ui::Image>()->raycastTarget) << target;
  }
  // A lock head is not picked up.
  ASSERT_TRUE(Drag("RolesPanel/RolePlaces/Point6/Image", "RolesPanel/RolePlaces/Point1/Image"));
  EXPECT_EQ(RosterNumbers(), (std::vector<std::string>{"Player001", "Player002", "Player003"}));
}

TEST_F(HeroScreenShowTest, LeavingTheTabDuringASwapPutsEveryHeadBackIntoAPlace) {
  OpenThree();
  ASSERT_TRUE(Drag("RolesPanel/RolePlaces/Point1/Image", "RolesPanel/RolePlaces/Point2/Image"));
  // No time passes after the drag, so the tab is left while the two heads are still on their way.
  ASSERT_TRUE(Click("mapBtn"));
  ASSERT_TRUE(Click("roleBtn"));
  // Gives leftovers of the interrupted swap the chance to move a head before the places are
  // checked.
  engine::testing::RunSeconds(1);
  for (int place = 1; place <= 6; ++place) {
    GameObject* point = FindPath("RolesPanel/RolePlaces/Point" + std::to_string(place));
    int heads = 0;
    // A head stranded under another place would show up as a count of 2 there and 0 at its own
    // place.
    for (GameObject* child : point->children()) heads += child->GetComponent<OnDragRole>() ? 1 : 0;
    EXPECT_EQ(heads, 1) << "place " << place;
    GameObject* head = point->FindChild("Image");
    EXPECT_EQ(head->position(), point->position()) << "nothing of the old swap moves it";
    EXPECT_TRUE(head->GetComponent<engine::ui::Image>()->raycastTarget);
  }
  // The swap itself is kept, because the roster changed at the drop and not at the end of the
  // movement.
  EXPECT_EQ(Head(1), "PlayerHeadImg/Player002");
  EXPECT_EQ(Head(2), "PlayerHeadImg/Player001");
}

TEST_F(HeroScreenShowTest, TheBagViewShowsTheBagInOrderAndFillsUpTo18Tiles) {
  OpenThree([](state::PlayerEntity& p) {
    PutInBag(p, Piece({.slot = 2, .level = 5, .code = 1}));
    PutInBag(p, Tokens(2));
  });
  int tiles = 0, empty = 0;
  for (GameObject* child : Bag()->children()) {
    // Redrawing destroys the old tiles with a delay, so those still waiting for it must not be
    // counted.
    if (child->destroyPending()) continue;
    ++tiles;
    empty += child->GetComponent<ESlot>() ? 1 : 0;
  }
  EXPECT_EQ(tiles, 18);
  // Two entries leave 18 - 2 = 16 tiles, which carry an ESlot in place of an item.
  EXPECT_EQ(empty, 16);
  EXPECT_EQ(BagTile(0)->GetComponent<Slot>()->itemSlot->itemCode, 1);
  EXPECT_EQ(BagTile(1)->GetComponent<Slot>()->itemSlot->itemID, "L001");
}

TEST_F(HeroScreenShowTest, ABagOfMoreThan18ScrollsAndEveryTileCanBeReached) {
  OpenThree([](state::PlayerEntity& p) {
    for (int i = 1; i <= 26; ++i) PutInBag(p, Piece({.slot = 2, .level = 5, .code = i}));
  });
  // The positions count from 0, so 25 is the tile of the 26th piece.
  GameObject* last = BagTile(25);
  ASSERT_TRUE(last);
  engine::testing::RunFrames(1);
  EXPECT_FALSE(engine::testing::OnScreen(last)) << "the last row lies below the view";
  // The wheel acts on whatever lies under the pointer, hence the centre of the bag view. The
  // negative amount scrolls down, far enough for the last row.
  engine::ui::EventSystem::Scroll(engine::testing::Centre(FindPath("RolesPanel/BagView")), {0, -10});
  engine::testing::RunFrames(2);
  EXPECT_TRUE(engine::testing::OnScreen(last));
  // Being on screen is not enough: the tap also proves that the tile can be hit and opens its
  // tooltip.
  ASSERT_TRUE(Click(last));
  engine::testing::RunFrames(3);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"ShowEquip(Clone)"}));
}

class SellModeTest : public HeroScreenShowTest {
 protected:
  void SetUp() override {
    HeroScreenShowTest::SetUp();
    OpenThree([](state::PlayerEntity& p) {
      PutInBag(p, Piece({.slot = 2, .level = 5, .code = 1}));  // sells for 100
      PutInBag(p, Piece({.slot = 3, .level = 5, .code = 2}));  // 200
      // The price counts once for the stack: three tokens sell for 50, not 150.
      PutInBag(p, Tokens(3));                                  // 50
      p.glod = 1000;
    });
    // Sell mode is entered here, so these tests start with no marks and with the sell bar in place
    // of the tool bar.
    ASSERT_TRUE(Click("RolesPanel/toolPanel/buyBtn"));
  }
  static std::string Sum() { return ReadText("RolesPanel/buyPanel/buyTxt").value_or(""); }
};

TEST_F(SellModeTest, ATapMarksABagItemAndOkSellsWhatIsMarked) {
  EXPECT_TRUE(PubData::SelectEquiped);
  EXPECT_FALSE(FindPath("RolesPanel/toolPanel")->activeSelf());
  // The view follows the order of the bag, so tile 1 is the piece with code 2 and the price 200.
  ASSERT_TRUE(Click(BagTile(1)));
  EXPECT_EQ(BagItem(2)->itemSeled, 1);
  EXPECT_EQ(Sum(), "200");
  EXPECT_TRUE(Windows().empty()) << "in sell mode a tap opens no tooltip";
  ASSERT_TRUE(Click(BagTile(0)));
  EXPECT_EQ(Sum(), "300");
  ASSERT_TRUE(Click(BagTile(0)));
  EXPECT_EQ(Sum(), "200") << "a second tap takes the mark off";
  const auto saves = Saves();
  ASSERT_TRUE(Click("RolesPanel/buyPanel/buyOkBtn"));
  // Gold goes from 1000 to 1200. The piece worth 100 was marked and unmarked again, so it stays in
  // the bag.
  EXPECT_EQ(Player().glod, 1200);
  EXPECT_EQ(BagKeys().size(), 2u);
  EXPECT_FALSE(BagItem(2));
  EXPECT_EQ(BagItem(1)->itemSeled, 0);
  EXPECT_GT(Saves(), saves);
  // The sale also leaves sell mode, bringing back the tool bar and setting the sum to 0.
  EXPECT_FALSE(PubData::SelectEquiped);
  EXPECT_TRUE(FindPath("RolesPanel/toolPanel")->activeSelf());
  EXPECT_EQ(Sum(), "0");
}

TEST_F(SellModeTest, SelectAllMarksEveryEntryTokensIncluded) {
  ASSERT_TRUE(Click("RolesPanel/buyPanel/tog"));
  for (const auto& [key, item] : PubData::EBag->bagContent) {
    EXPECT_EQ(item->itemSeled, 1) << key;
  }
  // 100 + 200 + 50, the token stack included.
  EXPECT_EQ(Sum(), "350");
  ASSERT_TRUE(Click("RolesPanel/buyPanel/tog"));
  for (const auto& [key, item] : PubData::EBag->bagContent) EXPECT_EQ(item->itemSeled, 0) << key;
  EXPECT_EQ(Sum(), "0");
}

TEST_F(SellModeTest, ASaleOverTheGoldCapSellsNothing) {
  // Room for 100 more gold against a sale of 350. The piece worth 100 would fit by itself, but the
  // sale goes through as a whole or not at all.
  Player().glod = PubData::maxGlod - 100;
  ASSERT_TRUE(Click("RolesPanel/buyPanel/tog"));
  ASSERT_TRUE(Click("RolesPanel/buyPanel/buyOkBtn"));
  EXPECT_EQ(Toast(), "金币存量已超上限");
  EXPECT_EQ(BagKeys().size(), 3u);
  EXPECT_EQ(Player().glod, PubData::maxGlod - 100);
  // The refused sale clears its marks too, so the player has to choose again.
  for (const auto& [key, item] : PubData::EBag->bagContent) EXPECT_EQ(item->itemSeled, 0) << key;
}

TEST_F(SellModeTest, LeavingSellModeClearsEveryMark) {
  // By its cancel button, then by leaving for another tab, which must not leave marks behind for
  // the next sale on another screen.
  for (const char* leave : {"RolesPanel/buyPanel/buyCancelBtn", "bagsBtn"}) {
    ASSERT_TRUE(Click("RolesPanel/buyPanel/tog"));
    ASSERT_TRUE(Click(leave)) << leave;
    for (const auto& [key, item] : PubData::EBag->bagContent) EXPECT_EQ(item->itemSeled, 0) << leave << " " << key;
    EXPECT_FALSE(PubData::SelectEquiped) << leave;
    EXPECT_EQ(Player().glod, 1000) << leave;
    EXPECT_EQ(BagKeys().size(), 3u) << leave;
    // Cancelling keeps the hero screen open, so sell mode is entered again for the second way out.
    // After "bagsBtn" the screen is hidden; activeInHierarchy tells the two apart, as the panel's
    // own flag is set in both cases.
    if (FindPath("RolesPanel/toolPanel")->activeInHierarchy()) {
      ASSERT_TRUE(Click("RolesPanel/toolPanel/buyBtn"));
    }
  }
  ASSERT_TRUE(Click("roleBtn"));
  EXPECT_TRUE(FindPath("RolesPanel/toolPanel")->activeSelf()) << "the screen comes back with its tool bar";
  EXPECT_FALSE(FindPath("RolesPanel/buyPanel")->activeSelf());
}

TEST_F(HeroScreenShowTest, SortingOrdersByLevelThenSlotAndKeepsTheOrder) {
  OpenThree([](state::PlayerEntity& p) {
    // The token goes in first and the rest out of order, so an unsorted bag cannot pass.
    PutInBag(p, Tokens(1));
    PutInBag(p, Piece({.slot = 6, .level = 20, .code = 1}));
    PutInBag(p, Piece({.slot = 6, .level = 60, .code = 2}));
    PutInBag(p, Piece({.slot = 2, .level = 60, .code = 3}));
  });
  ASSERT_TRUE(Click("RolesPanel/toolPanel/refBagBtn"));
  std::vector<std::string> order;
  for (const auto& [key, item] : PubData::EBag->bagContent) order.push_back(key);
  // Higher levels come first and lower slots first within a level, so slot 2 of level 60 precedes
  // slot 6 of level 60, then level 20. The token, which has no equipment part, comes last. A key
  // joins item id and code; the token's key is its id alone.
  EXPECT_EQ(order, (std::vector<std::string>{"E2_60_3", "E6_60_2", "E6_20_1", "L001"}));
  EXPECT_EQ(BagTile(0)->GetComponent<Slot>()->itemSlot->itemCode, 3);
  state::FileUtils::GetInstance().SavePlayerJson();
  const state::PlayerEntity saved = SavedRecord();
  std::vector<std::string> savedOrder;
  // Read back from the written save, which shows that the order of the entries survives saving.
  for (const auto& [key, item] : saved.bas.at("ebag")->bagContent) savedOrder.push_back(key);
  EXPECT_EQ(savedOrder, order);
}

TEST_F(HeroScreenShowTest, TheAutoSellSwitchesAreSaved) {
  OpenThree([](state::PlayerEntity& p) { p.autob = true; });
  ASSERT_TRUE(Click("RolesPanel/toolPanel/setBagBtn"));
  ASSERT_TRUE(FindPath("RolesPanel/setPanel")->activeSelf());
  // The switch has to show the stored value on opening. If it started off, the click below would
  // turn it on instead of off.
  EXPECT_TRUE(FindPath("RolesPanel/setPanel/togb")->GetComponent<engine::ui::Toggle>()->isOn());
  ASSERT_TRUE(Click("RolesPanel/setPanel/togg"));
  ASSERT_TRUE(Click("RolesPanel/setPanel/togb"));
  // No save is requested in between, so the clicks themselves must have written both values.
  EXPECT_TRUE(SavedRecord().autog);
  EXPECT_FALSE(SavedRecord().autob);
  ASSERT_TRUE(Click("RolesPanel/toolPanel/setBagBtn"));
  EXPECT_FALSE(FindPath("RolesPanel/setPanel")->activeSelf());
}

TEST_F(HeroScreenShowTest, TheBadgesShowTheSelectedHerosPointsAndEachPlacesCount) {
  OpenThree([](state::PlayerEntity& p) {
    p.roles[0]->mrDiyCount->sumCount = 5;
    p.roles[2]->mrDiyCount->sumCount = 2;
  });
  // The screen raises the dot of the hero it shows; a level-up raises the others' (here, by hand).
  state::RedPointManager::pd->Role3AddAttr(1);
  const auto shown = [](const std::string& path) { return FindPath("RolesPanel/" + path)->activeInHierarchy(); };
  EXPECT_TRUE(shown("RolePlaces/Point1/role1Img"));
  EXPECT_TRUE(shown("RolePlaces/Point3/role3Img"));
  EXPECT_FALSE(shown("RolePlaces/Point2/role2Img"));
  EXPECT_TRUE(shown("toolPanel/roleAttrBtn/AttrDot1/role1AttImg"));
  EXPECT_FALSE(shown("toolPanel/roleAttrBtn/AttrDot3/role3AttImg")) << "only the selected hero's dot is on the button";
  // The tab counts heroes with something to spend, not points: 5 and 2 points on two heroes give
  // "2".
  EXPECT_EQ(ReadText("MainCanvas/TabBar/roleBtn/rolesImg"), "2");
  // Selecting another hero swaps the dot on the attribute button, while the dots at the places
  // belong to their own heroes.
  ASSERT_TRUE(Click("RolesPanel/RolePlaces/Point3"));
  EXPECT_TRUE(shown("toolPanel/roleAttrBtn/AttrDot3/role3AttImg"));
  EXPECT_FALSE(shown("toolPanel/roleAttrBtn/AttrDot1/role1AttImg"));
  state::RedPointManager::pd->Role1AddEdu(1);
  EXPECT_TRUE(shown("toolPanel/skillBtn/role1EduImg"));
  // The place adds up its two kinds of notice: the attribute dot raised on opening and the one
  // added here.
  EXPECT_EQ(ReadText("RolesPanel/RolePlaces/Point1/role1Img"), "2");
}

TEST_F(HeroScreenTest, WithoutHeroesTheScreenShowsNothingAndItsButtonsDoNothing) {
  // The bag is given an item so that the sort button below has something to work on without a
  // hero.
  OpenHeroTab([](state::PlayerEntity& p) { PutInBag(p, Piece({.slot = 2, .level = 5, .code = 1})); });
  EXPECT_FALSE(Screen().currMRE);
  // The buttons stay clickable without a hero, so their handlers do run and must cope with currMRE
  // being null.
  for (const char* button : {"RolePlaces/Point1", "toolPanel/oneKeyBtn", "toolPanel/powerBtn", "toolPanel/roleAttrBtn",
                             "toolPanel/roleLiuBtn", "toolPanel/skillBtn", "toolPanel/refBagBtn"})
    ASSERT_TRUE(Click(std::string("RolesPanel/") + button)) << button;
  EXPECT_TRUE(Windows().empty());
  for (const char* panel : {"RoleAttrsPanel", "RoleFetterPanel", "RoleSkillsPanel"})
    EXPECT_FALSE(FindPath(std::string("RolesPanel/") + panel)->activeSelf()) << panel;
  EXPECT_FALSE(FindPath("RolesPanel/Sheet/roleImage")->activeSelf());
  EXPECT_EQ(BagKeys().size(), 1u);
  EXPECT_EQ(ReadText("RolesPanel/Sheet/nameTxt"), "");
  EXPECT_EQ(Head(1), "PlayerHeadImg/Lock");
}

// Every label drawn now fits its box: a wrapping label in its height, any other in its width too.
void ExpectLabelsFit(const std::string& where) {
  int labels = 0;
  for (const engine::ui::Drawable& d : engine::ui::CollectDrawables()) {
    const engine::ui::Text* label = d.text();
    // Empty labels take no room, and objects about to be destroyed may still hold the layout of
    // the previous view.
    if (!label || label->text.empty() || d.object->destroyPending()) continue;
    ++labels;
    // An overflowing label does not break its line, so its width has to fit as well. A wrapping
    // one is checked by height, where additional lines show. The half unit absorbs rounding.
    if (label->horizontalOverflow == engine::ui::HorizontalWrapMode::Overflow) {
      EXPECT_LE(label->preferredWidth(), d.rect.width + 0.5f) << where << ": " << d.object->Path() << " \"" << label->text << "\"";
    }
    EXPECT_LE(label->preferredHeight(), d.rect.height + 0.5f) << where << ": " << d.object->Path() << " \"" << label->text << "\"";
  }
  // Guards against a pass with nothing drawn, for example when the window did not open.
  EXPECT_GT(labels, 10) << where;
}

TEST_F(HeroScreenShowTest, EveryLabelOfTheHeroScreensFitsItsBox) {
  OpenThree([](state::PlayerEntity& p) {
    auto& hero = *p.roles[0];
    // Long numbers and names are chosen throughout, since a label that fits these also fits
    // shorter ones.
    hero.mrLevel = 120;
    hero.mrLevelAttr.ak = 123456;
    hero.mrLevelAttr.hp = 9876543;
    hero.mrLevelAttr.bob = 999;
    hero.title = "名震江湖";
    hero.mrPowerLevel = 10;
    hero.mrExp = 123456789;
    hero.mrNextExp = 987654321;
    hero.mrDiyCount->sumCount = 595;
    p.skyExp = 12.5f;
    p.actiWSkills = {"SKILL001", "SKILL002", "SKILL013", "SKILL014", "SKILL015", "SKILL016", "SKILL020", "SKILL022",
                     "SKILL024", "SKILL027", "SKILL028", "SKILL029", "SKILL030", "SKILL032", "SKILL037", "SKILL041"};
    for (int i = 1; i <= 18; ++i) {
      // The slots run 2 to 8 and then 1 again: piece 8 gives 1 + 8 % 8 = 1, a head, which is the
      // one at tile 7 compared further down.
      ItemPtr piece = Piece({.slot = 1 + i % 8, .level = 120, .quality = 4, .score = 123456, .code = i});
      piece->equipItem->itemPower = 13;
      piece->equipItem->isSet = 1;
      piece->equipItem->setName = "天罡套";
      PutInBag(p, piece);
    }
    ItemPtr head = Piece({.slot = 1, .level = 120, .quality = 4, .score = 99999, .code = 99});
    state::EquipItem& e = *head->equipItem;
    e.itemEquipHP = 123456;
    e.itemEquipAk = 9999;
    e.itemEquipBob = 999;
    e.itemEquipAbsorbHp = 99;
    e.itemEquipDiffDamage = 99;
    e.itemEquipSpeed = 99;
    e.isSet = 1;
    e.setID = "S9";
    e.setName = "天罡无极套";
    e.setType = 8;
    // Three bonuses and eight set members make the sheet long as well as wide.
    e.setAttr = "2_ak_0.05|4_speed_10|6_bob_0.125";
    hero.roleEquiping.headItem = head;
  });
  std::vector<ItemPtr> members;
  for (int slot = 1; slot <= 8; ++slot) {
    ItemPtr m = Piece({.slot = slot, .level = 120, .code = 200 + slot});
    m->itemName = "天罡无极" + PubData::GetEquipPoint(slot);
    members.push_back(m);
  }
  // The list has to be there before the tooltip opens. Without it the sheet shows the set's header
  // and bonuses but no members, and their long names would go unchecked.
  PubData::setEquipList.insert_or_assign("S9", members);
  state::PubData::InitRolesSkills(RosterHero(0));
  RosterHero(0).skillstr = std::vector<std::string>{"SKILL041_5", "SKILL029_5", "SKILL037_5"};
  // Called a second time because skillstr was assigned after the first call; the skill screens
  // below work on the result, including skills[0].
  state::PubData::InitRolesSkills(RosterHero(0));

  ASSERT_TRUE(Click("RolesPanel/toolPanel/buyBtn"));
  // Marks the 18 bag pieces, whose prices are 100 times their codes: 100 * 171 = 17100 in the sum
  // label. The worn head is not in the bag and does not count.
  ASSERT_TRUE(Click("RolesPanel/buyPanel/tog"));
  ExpectLabelsFit("hero screen in sell mode");
  ASSERT_TRUE(Click("RolesPanel/buyPanel/buyCancelBtn"));
  ASSERT_TRUE(Click(WornTile(1)));
  engine::testing::RunFrames(3);
  ExpectLabelsFit("tooltip of the worn head");
  // A tap on the window closes it. It has to be gone before the bag tile is tapped, as the check
  // below expects the comparison to be the single open window.
  ASSERT_TRUE(Click("BGMain/ShowEquip(Clone)"));
  // The eighth piece is a head, which competes with the worn one.
  ASSERT_TRUE(Click(BagTile(7)));
  engine::testing::RunFrames(3);
  ASSERT_EQ(Windows(), (std::vector<std::string>{"ShowEquip2(Clone)"}));
  ExpectLabelsFit("comparison");
  ASSERT_TRUE(Click("BGMain/ShowEquip2(Clone)"));
  ASSERT_TRUE(Click("RolesPanel/toolPanel/roleAttrBtn"));
  // Five stats with 99 calls each make 495, within the 595 points given above, so the labels are
  // measured with large values. The points are added directly, which saves 495 clicks.
  for (const char* stat : {"TG", "LL", "JS", "MJ", "WX"})
    for (int i = 0; i < 99; ++i) MeRoleAttrs::pd->AddPoint(stat == std::string("TG") ? Stat::TG
                                                            : stat == std::string("LL") ? Stat::LL
                                                            : stat == std::string("JS") ? Stat::JS
                                                            : stat == std::string("MJ") ? Stat::MJ
                                                                                         : Stat::WX);
  ExpectLabelsFit("attribute points");
  ASSERT_TRUE(Click("RolesPanel/RoleAttrsPanel/CloseBtn"));
  ASSERT_TRUE(Click("RolesPanel/toolPanel/roleLiuBtn"));
  ExpectLabelsFit("bonds");
  ASSERT_TRUE(Click("RolesPanel/RoleFetterPanel/CloseBtn"));
  ASSERT_TRUE(Click("RolesPanel/toolPanel/skillBtn"));
  for (int slot = 1; slot <= 3; ++slot) {
    // Choosing another slot redraws the panel, so the labels are measured again for each of the
    // three.
    ASSERT_TRUE(Click("RolesPanel/RoleSkillsPanel/Point" + std::to_string(slot)));
    ExpectLabelsFit("skill order, slot " + std::to_string(slot));
  }
  ASSERT_TRUE(Click("RolesPanel/RoleSkillsPanel/learnBtn"));
  // Opens the details of a skill directly; the frame after it lets the new texts be laid out
  // before they are measured.
  MeRolesSkillManager::pd->SelRoleSkillInfo(RosterHero(0).skills[0]);
  engine::testing::RunFrames(1);
  ExpectLabelsFit("skill learning");
}

}  // namespace
}  // namespace heroes
