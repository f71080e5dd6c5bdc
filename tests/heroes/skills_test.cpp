// The hero skills screens: the learning panel (lists, selection, learning and forgetting after the
// confirm window, captured on opening), the order panel (slots, selection, dragging icons to swap
// skills, browsing), and the three skill pop-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "heroes/me_roles_skills.h"
#include "heroes/skill_manager.h"
#include "hero_screen_fixture.h"
#include "state/data_manager.h"
#include "state/pub_drop.h"
#include "state/red_point_manager.h"

namespace heroes {
namespace {

using engine::GameObject;
using engine::testing::Click;
using engine::testing::Drag;
using engine::testing::FindPath;
using engine::testing::ReadText;
using state::PubData;

// These are std::string and not plain literals, so that + can append the rest of a path.
const std::string kLearn = "RolesPanel/SkillManagerPanel/";
const std::string kOrder = "RolesPanel/RoleSkillsPanel/";

// The skill numbers in the hero's order and without levels, so one comparison checks both which
// skills are held and where.
std::vector<std::string> Numbers(const state::MeRoleEntity& hero) {
  std::vector<std::string> numbers;
  for (const auto& s : hero.skills) numbers.push_back(s.seNO.value_or(""));
  return numbers;
}

class SkillsTest : public HeroScreenTest {
 protected:
  // A warrior knowing `warrior` and an archer knowing `archer` (skill strings), with the pools
  // unlocked.
  void OpenWith(std::vector<std::string> warrior, std::vector<std::string> archer = {"SKILL003_1"}) {
    OpenHeroTab([](state::PlayerEntity& p) {
      p.roles.push_back(Hero(1, 30));
      p.roles.push_back(Hero(2, 30));
      // The third hero is the mage that the pool test reaches by browsing; it gets no skill
      // strings here.
      p.roles.push_back(Hero(3, 30));
      // Pool entries are bare skill numbers, while the strings held by a hero carry a level, as in
      // SKILL001_1.
      p.actiWSkills = {"SKILL001", "SKILL002", "SKILL013", "SKILL029", "SKILL003"};
      p.actiFSkills = {"SKILL006"};
    });
    // The skill strings become catalogue copies now that the catalogue is loaded.
    RosterHero(0).skillstr = warrior;
    RosterHero(1).skillstr = archer;
    // The skills are built from skillstr, so the strings have to be assigned before this call.
    PubData::InitRolesSkills(RosterHero(0));
    PubData::InitRolesSkills(RosterHero(1));
  }
  // The learning panel is reached through the order panel, so both screens have been opened once
  // this returns.
  void OpenLearning() {
    ASSERT_TRUE(Click("RolesPanel/toolPanel/skillBtn"));
    ASSERT_TRUE(Click(kOrder + "learnBtn"));
    ASSERT_TRUE(MeRolesSkillManager::pd);
  }
  // A redraw can leave old rows among the children until their destruction takes effect; counting
  // them would give too many, so they are skipped.
  static std::vector<GameObject*> Live(const std::string& list) {
    std::vector<GameObject*> out;
    for (GameObject* child : FindPath(kLearn + list + "/content")->children())
      if (!child->destroyPending()) out.push_back(child);
    return out;
  }
  // Gives null when the pool has no tile for the number, which the mage's part of the pool test
  // uses as its check.
  static GameObject* PoolTile(const std::string& number) {
    for (GameObject* tile : Live("UnlockSkills"))
      if (tile->GetComponent<SkillSlot>()->se.seNO == number) return tile;
    return nullptr;
  }
  static GameObject* LearntRow(const std::string& number) {
    for (GameObject* row : Live("RoleSkills"))
      if (row->GetComponent<SkillInfo>()->se.seNO == number) return row;
    return nullptr;
  }
  // Slots count from 1 while the hero's skills count from 0, so slot 3 shows skills[2].
  static std::string Icon(int slot) {
    return FindPath(kOrder + "Point" + std::to_string(slot) + "/Image")->GetComponent<engine::ui::Image>()->sprite;
  }
};

// ---- Learning panel ----

TEST_F(SkillsTest, TheLearningPanelListsTheHerosSkillsAndThePoolOfItsKind) {
  OpenWith({"SKILL001_1", "SKILL013_2"});
  // The dot is lit first, so that finding it dark afterwards is the work of opening the panel.
  state::RedPointManager::pd->Role1AddEdu(1);
  OpenLearning();
  EXPECT_FALSE(FindPath("RolesPanel/toolPanel/skillBtn/role1EduImg")->activeSelf()) << "opening clears the learn dot";
  ASSERT_EQ(Live("RoleSkills").size(), 2u);
  EXPECT_EQ(LearntRow("SKILL013")->GetComponent<SkillInfo>()->levelTxt->text, "Lv.2");
  // A warrior's pool is the unlocked physical skills.
  ASSERT_EQ(Live("UnlockSkills").size(), 5u);
  // The eduImg mark shows on pool skills the hero already knows: SKILL001 is held, SKILL002 is
  // not.
  EXPECT_TRUE(PoolTile("SKILL001")->FindChild("eduImg")->activeSelf());
  EXPECT_FALSE(PoolTile("SKILL002")->FindChild("eduImg")->activeSelf());
  EXPECT_EQ(ReadText(kLearn + "SkillInfoBG/skillInfoTxt"), "");

  ASSERT_TRUE(Click(PoolTile("SKILL002")));
  EXPECT_EQ(MeRolesSkillManager::pd->currSE->seNO, "SKILL002");
  EXPECT_EQ(ReadText(kLearn + "SkillInfoBG/skillInfoTxt"), PubData::ShowOneSkillTxt(*PubData::GetSkill("SKILL002", 1)));
  // White is the background of the selected tile; the colour from GetColorByLevel(10, 255) is that
  // of the others.
  EXPECT_EQ(PoolTile("SKILL002")->GetComponent<engine::ui::Image>()->color.To32(), (engine::Color32{255, 255, 255, 255}));
  EXPECT_EQ(PoolTile("SKILL001")->GetComponent<engine::ui::Image>()->color.To32(), PubData::GetColorByLevel(10, 255));
  ASSERT_TRUE(Click(LearntRow("SKILL013")));
  EXPECT_EQ(MeRolesSkillManager::pd->currSE->seNO, "SKILL013");
  EXPECT_EQ(PoolTile("SKILL002")->GetComponent<engine::ui::Image>()->color.To32(), PubData::GetColorByLevel(10, 255))
      << "selecting a learnt row unselects the pool";

  // A mage's pool is the unlocked magic and support skills.
  ASSERT_TRUE(Click(kLearn + "RightBtn"));
  // Two steps right from the first hero reach the third, the mage.
  ASSERT_TRUE(Click(kLearn + "RightBtn"));
  // One tile, because the magic pool was given a single skill; the warrior's five are no longer
  // listed.
  ASSERT_EQ(Live("UnlockSkills").size(), 1u);
  EXPECT_TRUE(PoolTile("SKILL006"));
}

TEST_F(SkillsTest, ALearnedSkillIsAppendedAtLevelOneAfterTheConfirm) {
  OpenWith({"SKILL001_1"});
  OpenLearning();
  ASSERT_TRUE(Click(PoolTile("SKILL002")));
  ASSERT_TRUE(Click(kLearn + "addBtn"));
  EXPECT_EQ(ReadText("BGMain/Conform(Clone)/BG/TitleTxt"), "警告");
  EXPECT_EQ(ReadText("BGMain/Conform(Clone)/BG/ConTxt"), "每个角色最多可以学习3个技能,确认要学习吗?");
  // Taken with the confirm already open, so the rise checked below comes from the OK.
  const auto saves = Saves();
  ASSERT_TRUE(ConfirmOk());
  EXPECT_EQ(Numbers(RosterHero(0)), (std::vector<std::string>{"SKILL001", "SKILL002"}));
  // Learning has to extend skillstr as well as skills: the new string is the number with level 1
  // appended.
  EXPECT_EQ(RosterHero(0).skillstr->back(), "SKILL002_1");
  EXPECT_GT(Saves(), saves);
  EXPECT_EQ(Live("RoleSkills").size(), 2u);
  EXPECT_FALSE(MeRolesSkillManager::pd->currSE) << "the redraw drops the selection";
}

struct LearnRefusal {
  const char* what;
  std::vector<std::string> skills;
  bool battle;
  const char* toast;
};

// Both refusals come after OK and not before the window opens. The first case breaks both rules,
// battle and three skills, so its toast shows that the battle is checked first.
TEST_F(SkillsTest, LearningIsRefusedAfterTheConfirmInItsOrder) {
  const LearnRefusal cases[] = {
      {"a battle runs, even with three skills", {"SKILL001_1", "SKILL013_1", "SKILL029_1"}, true, "战斗中无法调整技能!"},
      {"three skills already", {"SKILL001_1", "SKILL013_1", "SKILL029_1"}, false, "每个角色最多只能学习3个技能!"},
  };
  for (const LearnRefusal& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    OpenWith(c.skills);
    OpenLearning();
    ASSERT_TRUE(Click(PoolTile("SKILL002")));
    ASSERT_TRUE(Click(kLearn + "addBtn"));
    // The battle begins while the confirm is waiting, so the check has to be made when OK is
    // tapped.
    if (c.battle) PubData::pd->attackPanel->SetActive(true);
    const auto saves = Saves();
    ASSERT_TRUE(ConfirmOk());
    EXPECT_EQ(Toast(), c.toast);
    // Both cases start with three skills, so this holds for either refusal.
    EXPECT_EQ(RosterHero(0).skills.size(), 3u);
    EXPECT_EQ(Saves(), saves);
  }
}

TEST_F(SkillsTest, ASkillAnotherHeroHoldsIsNamedWithoutAConfirm) {
  // SKILL003 is in the unlocked pool and so has a tile, although the archer already holds it.
  OpenWith({"SKILL001_1"}, {"SKILL003_1"});
  OpenLearning();
  ASSERT_TRUE(Click(PoolTile("SKILL003")));
  ASSERT_TRUE(Click(kLearn + "addBtn"));
  EXPECT_EQ(NoticeText(), "穿云箭 已被 射手 学习");
  // Unlike the battle and the limit of three, this is checked on the add button, before any
  // confirm opens.
  EXPECT_FALSE(FindPath("BGMain/Conform(Clone)"));
}

TEST_F(SkillsTest, TheConfirmLearnsForTheHeroAndSkillItWasOpenedFor) {
  // The archer starts without skills, so one learnt for the wrong hero would show in the last
  // check.
  OpenWith({"SKILL001_1"}, {});
  OpenLearning();
  ASSERT_TRUE(Click(PoolTile("SKILL002")));
  ASSERT_TRUE(Click(kLearn + "addBtn"));
  // While the window waits, the panel moves on to another hero and skill.
  MeRolesSkillManager::pd->RightRole();
  EXPECT_EQ(Screen().currMRE, Player().roles[1]) << "the hero screen follows the panel";
  EXPECT_EQ(PubData::currSelMREntity, Player().roles[1]);
  MeRolesSkillManager::pd->SelActiSkill(*PubData::GetSkill("SKILL013", 1));
  // OK comes with the second hero and SKILL013 selected, yet it must still give SKILL002 to the
  // first hero.
  ASSERT_TRUE(ConfirmOk());
  EXPECT_EQ(Numbers(RosterHero(0)), (std::vector<std::string>{"SKILL001", "SKILL002"}));
  EXPECT_TRUE(RosterHero(1).skills.empty());
}

TEST_F(SkillsTest, LearningTheThirdSkillOfAnAwakeningAwakensAndShowsIt) {
  // SKILL002 is the skill that gives way: with SKILL029 learnt it leaves the list and SKILL037 is
  // appended, so the hero ends with three skills, not four.
  OpenWith({"SKILL001_1", "SKILL002_5"});
  OpenLearning();
  ASSERT_TRUE(Click(PoolTile("SKILL029")));
  ASSERT_TRUE(Click(kLearn + "addBtn"));
  ASSERT_TRUE(ConfirmOk());
  EXPECT_EQ(Numbers(RosterHero(0)), (std::vector<std::string>{"SKILL001", "SKILL029", "SKILL037"}));
  // The window is looked for one frame after the OK.
  engine::testing::RunFrames(1);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"SkillPower(Clone)"}));
  EXPECT_EQ(ReadText("BGMain/SkillPower(Clone)/BG/oldTxt"), "破军斩");
  EXPECT_EQ(ReadText("BGMain/SkillPower(Clone)/BG/newTxt"), "血契狂斩");
}

TEST_F(SkillsTest, ForgettingRemovesTheSkillAfterTheConfirm) {
  OpenWith({"SKILL001_1", "SKILL013_3"});
  OpenLearning();
  // Without a selection the button only shows a toast.
  ASSERT_TRUE(Click(kLearn + "delBtn"));
  EXPECT_EQ(Toast(), "请先选中一个技能");
  ASSERT_TRUE(Click(LearntRow("SKILL013")));
  ASSERT_TRUE(Click(kLearn + "delBtn"));
  EXPECT_EQ(ReadText("BGMain/Conform(Clone)/BG/ConTxt"),
            "遗忘的技能后,当前角色将不再拥有该技能且该技能的熟练度清0,确认遗忘吗?");
  const auto saves = Saves();
  ASSERT_TRUE(ConfirmOk());
  EXPECT_EQ(Numbers(RosterHero(0)), (std::vector<std::string>{"SKILL001"}));
  // The strings have to lose the entry too: the skills are rebuilt from them, so one left here
  // would bring the skill back.
  EXPECT_EQ(*RosterHero(0).skillstr, (std::vector<std::string>{"SKILL001_1"}));
  EXPECT_GT(Saves(), saves);
}

TEST_F(SkillsTest, ABoundSkillCannotBeForgotten) {
  // The hero is given SKILL037 directly, so the test does not depend on an awakening.
  OpenWith({"SKILL001_1", "SKILL037_1"});
  OpenLearning();
  ASSERT_TRUE(Click(LearntRow("SKILL037")));
  ASSERT_TRUE(Click(kLearn + "delBtn"));
  EXPECT_EQ(Toast(), "该技能属于本命仅能 , 不能遗忘!");
  // The refusal comes on the button itself, so no confirm is opened.
  EXPECT_FALSE(FindPath("BGMain/Conform(Clone)"));
}

TEST_F(SkillsTest, TheForgetConfirmChecksAgainOnOk) {
  OpenWith({"SKILL001_1", "SKILL013_3"});
  OpenLearning();
  ASSERT_TRUE(Click(LearntRow("SKILL013")));
  ASSERT_TRUE(Click(kLearn + "delBtn"));
  // While the window waits the skill goes another way.
  PubData::RemoveRoleSkill(RosterHero(0), RosterHero(0).skills[1]);
  ASSERT_TRUE(ConfirmOk());
  EXPECT_EQ(Toast(), "未学习该技能 , 无法遗忘");
  // The skill is already gone when OK is tapped, and the repeated attempt must not take SKILL001
  // in its place.
  EXPECT_EQ(Numbers(RosterHero(0)), (std::vector<std::string>{"SKILL001"}));
}

// ---- Order panel ----

TEST_F(SkillsTest, TheOrderPanelShowsTheSkillsInTheirSlots) {
  OpenWith({"SKILL001_1", "SKILL013_1", "SKILL029_1"});
  ASSERT_TRUE(Click("RolesPanel/toolPanel/skillBtn"));
  EXPECT_EQ(Icon(1), "SkillsImg/SKILL001");
  EXPECT_EQ(Icon(3), "SkillsImg/SKILL029");
  // Three skills leave slots 4 and 5 empty. An empty slot shows the SKILL000 picture and its icon
  // takes no pointer input, so it cannot be picked up.
  EXPECT_EQ(Icon(4), "SkillsImg/SKILL000");
  EXPECT_FALSE(FindPath(kOrder + "Point4/Image")->GetComponent<engine::ui::Image>()->raycastTarget);
  EXPECT_EQ(ReadText(kOrder + "inTxt"), "刀光剑影任我行");
  // Opening the panel selects the first skill.
  EXPECT_EQ(ReadText(kOrder + "SkillTxtBG/skillTxt"), PubData::ShowSkillTxt(&RosterHero(0).skills[0]));
  // Reads the image behind the icon, whose colour marks the selected slot.
  const auto background = [](int slot) {
    return FindPath(kOrder + "Point" + std::to_string(slot) + "/BImage")->GetComponent<engine::ui::Image>()->color.To32();
  };
  EXPECT_EQ(background(1), (engine::Color32{255, 255, 255, 255}));
  EXPECT_EQ(background(2), PubData::GetColorByLevel(10, 255));
  ASSERT_TRUE(Click(kOrder + "Point2"));
  EXPECT_EQ(ReadText(kOrder + "SkillTxtBG/skillTxt"), PubData::ShowSkillTxt(&RosterHero(0).skills[1]));
  EXPECT_EQ(background(2), (engine::Color32{255, 255, 255, 255}));
  // The fourth slot of a hero with three skills selects nothing.
  ASSERT_TRUE(Click(kOrder + "Point4"));
  // Tapping the empty slot keeps the earlier selection, both its text and its white background.
  EXPECT_EQ(ReadText(kOrder + "SkillTxtBG/skillTxt"), PubData::ShowSkillTxt(&RosterHero(0).skills[1]));
  EXPECT_EQ(background(2), (engine::Color32{255, 255, 255, 255}));
}

TEST_F(SkillsTest, DraggingAnIconOntoAnotherSwapsTheSkillsItStandsFor) {
  OpenWith({"SKILL001_1", "SKILL013_1", "SKILL029_1"});
  ASSERT_TRUE(Click("RolesPanel/toolPanel/skillBtn"));
  const auto saves = Saves();
  ASSERT_TRUE(Drag(kOrder + "Point1/Image", kOrder + "Point3/Image"));
  // The two ends change places and the middle stays: 001, 013, 029 becomes 029, 013, 001.
  EXPECT_EQ(Numbers(RosterHero(0)), (std::vector<std::string>{"SKILL029", "SKILL013", "SKILL001"}));
  EXPECT_EQ(*RosterHero(0).skillstr, (std::vector<std::string>{"SKILL029_1", "SKILL013_1", "SKILL001_1"}));
  EXPECT_GT(Saves(), saves);
  // The displaced icon flies to its new slot and is not a child of that slot until it lands, so
  // the icons are read after a pause.
  engine::testing::RunSeconds(1);
  EXPECT_EQ(Icon(1), "SkillsImg/SKILL029");
  EXPECT_EQ(Icon(3), "SkillsImg/SKILL001");
  // The icon that moved to the third slot now stands for position 3: onto the second it swaps 3 and 2.
  ASSERT_TRUE(Drag(kOrder + "Point3/Image", kOrder + "Point2/Image"));
  // Positions 3 and 2 are swapped, so 029, 013, 001 becomes 029, 001, 013. An icon that still
  // stood for its old position 1 would have moved SKILL029.
  EXPECT_EQ(Numbers(RosterHero(0)), (std::vector<std::string>{"SKILL029", "SKILL001", "SKILL013"}));
  engine::testing::RunSeconds(1);
  for (int slot = 1; slot <= 3; ++slot) {
    GameObject* icon = FindPath(kOrder + "Point" + std::to_string(slot) + "/Image");
    EXPECT_EQ(icon->position(), icon->parent()->position()) << slot;
    // The index belongs to the place and not to the skill: after any swap the icon in slot n has
    // index n - 1.
    EXPECT_EQ(icon->GetComponent<OnDragSkill>()->index, slot - 1) << slot;
  }
}

TEST_F(SkillsTest, AnIconOnItsWayToASlotIsNotPickedUp) {
  OpenWith({"SKILL001_1", "SKILL013_1", "SKILL029_1"});
  ASSERT_TRUE(Click("RolesPanel/toolPanel/skillBtn"));
  ASSERT_TRUE(Drag(kOrder + "Point1/Image", kOrder + "Point3/Image"));
  // The third skill's icon now flies to the first slot, above the slots.
  GameObject* moving = FindPath(kOrder + "SkillsMsgPanel/Image");
  ASSERT_TRUE(moving);
  ASSERT_TRUE(Drag(moving, FindPath(kOrder + "Point2/Image")));
  // Drag reports only that the gesture was made; the order is still that of the first swap.
  EXPECT_EQ(Numbers(RosterHero(0)), (std::vector<std::string>{"SKILL029", "SKILL013", "SKILL001"}));
  engine::testing::RunSeconds(1);
  EXPECT_EQ(Icon(1), "SkillsImg/SKILL029");
  EXPECT_EQ(Icon(2), "SkillsImg/SKILL013");
}

TEST_F(SkillsTest, AnEmptySlotOrAMissedDropChangesNothing) {
  OpenWith({"SKILL001_1", "SKILL013_1"});
  ASSERT_TRUE(Click("RolesPanel/toolPanel/skillBtn"));
  // The three drags start from an empty slot, end on an empty slot and end outside the slots. Slot
  // 4 is gripped by its background because its icon takes no pointer input.
  ASSERT_TRUE(Drag(kOrder + "Point4/BImage", kOrder + "Point1/Image"));
  ASSERT_TRUE(Drag(kOrder + "Point1/Image", kOrder + "Point5/BImage"));
  ASSERT_TRUE(Drag(kOrder + "Point2/Image", kOrder + "inTxt"));
  EXPECT_EQ(Numbers(RosterHero(0)), (std::vector<std::string>{"SKILL001", "SKILL013"}));
  for (int slot : {1, 2}) {
    GameObject* icon = FindPath(kOrder + "Point" + std::to_string(slot) + "/Image");
    // A failed drop has to bring the icon back to the centre of its own slot, still able to take
    // the next drag.
    EXPECT_EQ(icon->position(), icon->parent()->position()) << slot;
    EXPECT_TRUE(icon->GetComponent<engine::ui::Image>()->raycastTarget) << slot;
  }
}

TEST_F(SkillsTest, ASwapAfterBrowsingActsOnTheHeroShown) {
  OpenWith({"SKILL001_1", "SKILL013_1"}, {"SKILL003_1", "SKILL004_1"});
  ASSERT_TRUE(Click("RolesPanel/toolPanel/skillBtn"));
  ASSERT_TRUE(Click(kOrder + "RightBtn"));
  EXPECT_EQ(Screen().currMRE, Player().roles[1]) << "the hero screen follows the panel";
  EXPECT_EQ(ReadText(kOrder + "inTxt"), "风驰电掣代天刑");
  // The same slots now stand for the archer's skills; the warrior also has two, so a swap on the
  // wrong hero would show below.
  ASSERT_TRUE(Drag(kOrder + "Point1/Image", kOrder + "Point2/Image"));
  EXPECT_EQ(Numbers(RosterHero(1)), (std::vector<std::string>{"SKILL004", "SKILL003"}));
  EXPECT_EQ(Numbers(RosterHero(0)), (std::vector<std::string>{"SKILL001", "SKILL013"}));
}

TEST_F(SkillsTest, ClosingThePanelDuringASwapLeavesEveryIconInASlot) {
  OpenWith({"SKILL001_1", "SKILL013_1", "SKILL029_1"});
  ASSERT_TRUE(Click("RolesPanel/toolPanel/skillBtn"));
  ASSERT_TRUE(Drag(kOrder + "Point1/Image", kOrder + "Point3/Image"));
  // Closed right after the drop, while an icon is still on its way and belongs to no slot.
  ASSERT_TRUE(Click(kOrder + "CloseBtn"));
  ASSERT_TRUE(Click("RolesPanel/toolPanel/skillBtn"));
  engine::testing::RunSeconds(1);
  for (int slot = 1; slot <= 5; ++slot) {
    GameObject* point = FindPath(kOrder + "Point" + std::to_string(slot));
    int icons = 0;
    // Counts the draggable icons in each slot. Exactly one is expected even in the empty slots 4
    // and 5, so an icon lost or doubled by the early closing is caught.
    for (GameObject* child : point->children()) icons += child->GetComponent<OnDragSkill>() ? 1 : 0;
    EXPECT_EQ(icons, 1) << slot;
    EXPECT_EQ(point->FindChild("Image")->position(), point->position()) << slot;
  }
  // The swap itself stands, although its movement was cut short.
  EXPECT_EQ(Icon(1), "SkillsImg/SKILL029");
  EXPECT_EQ(Icon(3), "SkillsImg/SKILL001");
}

// ---- Pop-ups ----

TEST_F(SkillsTest, TheSkillPopUpsShowTheirSkillAndCloseAfterFiveSeconds) {
  OpenWith({"SKILL001_1"});
  // Set before the pop-up is created, since the closing after five seconds is checked with auto
  // battle off.
  PubData::autoAttack = false;
  PubData::CreateGetSkill(*PubData::GetSkill("SKILL006", 2));
  engine::testing::RunFrames(1);
  EXPECT_EQ(ReadText("BGMain/AddSkill(Clone)/BG/nameTxt"), "火球术");
  EXPECT_EQ(ReadText("BGMain/AddSkill(Clone)/BG/typeTxt"), "法术技能");
  EXPECT_EQ(ReadText("BGMain/AddSkill(Clone)/BG/rangTxt"), "单体");
  EXPECT_TRUE(FindPath("RolesPanel/toolPanel/skillBtn/role1EduImg")->activeSelf()) << "the learn dot goes up";
  // One frame plus 4.8 seconds is still short of five; the further 0.4 brings it to about 5.2,
  // past the limit.
  engine::testing::RunSeconds(4.8f);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"AddSkill(Clone)"}));
  engine::testing::RunSeconds(0.4f);
  EXPECT_TRUE(Windows().empty()) << "it closes itself with auto battle off";

  // A skill that rises by use in battle shows its level-up.
  state::SkillEntity& own = RosterHero(0).skills[0];
  // Passing seExp itself as the count is just enough to lift the skill from level 1 to 2.
  PubData::SetSkillCount("Player001", "SKILL001", own.seExp);
  ASSERT_EQ(own.seLevel, 2);
  engine::testing::RunFrames(1);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"UpLevelSkill(Clone)"}));
  EXPECT_EQ(FindPath("BGMain/UpLevelSkill(Clone)/BG/skillImg")->GetComponent<engine::ui::Image>()->sprite,
            "SkillsImg/SKILL001");
  EXPECT_EQ(ReadText("BGMain/UpLevelSkill(Clone)/BG/oldTxt"), "1");
  EXPECT_EQ(ReadText("BGMain/UpLevelSkill(Clone)/BG/newTxt"), "2");
  ASSERT_TRUE(Click("BGMain/UpLevelSkill(Clone)"));
  EXPECT_TRUE(Windows().empty()) << "a tap closes it";

  // A skill that an enemy drops in battle, not yet unlocked, announces itself.
  std::string enemy;
  const state::SkillEntity* dropped = nullptr;
  // Looks in both pools, physical and magic, because a skill already unlocked in either would not
  // be announced.
  const auto unlocked = [](const std::string& skill) {
    for (const auto* list : {&Player().actiWSkills, &Player().actiFSkills})
      if (std::find(list->begin(), list->end(), skill) != list->end()) return true;
    return false;
  };
  // Takes the first enemy from Enemy001 to Enemy200 whose skill is not yet unlocked, so the test
  // is not tied to one entry of the game data.
  for (int n = 1; n <= 200 && !dropped; ++n) {
    char no[16];
    std::snprintf(no, sizeof no, "Enemy%03d", n);
    const std::string skill = state::DataManager::GetInstance().GetSkillStrByEneNo(no);
    if (skill.empty() || unlocked(skill)) continue;
    enemy = no;
    dropped = PubData::GetSkill(skill, 1);
  }
  ASSERT_TRUE(dropped) << "the data set has an enemy that drops a skill";
  // The scripted draw replaces chance for this one drop and is removed straight after it, so that
  // later draws are not affected.
  state::DropDraws::scriptedWeight = [](const state::Utils::WeightList&) { return 2; };
  PubData::GetEnemyDrop(enemy, 2, 20);
  state::DropDraws::scriptedWeight = nullptr;
  engine::testing::RunFrames(1);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"AddSkill(Clone)"}));
  // The expected name comes from the catalogue entry found above, since the enemy is not known
  // beforehand.
  EXPECT_EQ(ReadText("BGMain/AddSkill(Clone)/BG/nameTxt"), dropped->seName.value_or(""));
}

}  // namespace
}  // namespace heroes
