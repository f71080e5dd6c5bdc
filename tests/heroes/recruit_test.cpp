// Recruiting in the main scene's hub, by taps: the point check before the roster check, the new
// hero as recruiting makes it (class, signature, skill, stamina, starting pieces), the bag left as
// it was, the labels, the hero-obtained window, the start panel, and the notice, help and advert
// offer buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/testing/testing.h"
#include "heroes/recruit.h"
#include "shell/main_scene_fixture.h"
#include "state/red_point_manager.h"

namespace heroes {
namespace {

using engine::GameObject;
using state::PubData;

constexpr const char* kHub = "MainCanvas/Content/CorePanel";

// The helpers address a recruit button by its number n: the button is GetRole followed by n, and
// its label is the text role, n, Txt inside it.
class RecruitTest : public shell::MainSceneTest {
 protected:
  void OpenHub(const std::function<void(state::PlayerEntity&)>& shape = {}) {
    Open(shape);
    // Recruiting alone is under test: the first hero's one-line dialogue, and the guidance that
    // follows it, would cover the other recruit buttons (they are tested with the guidance).
    PubData::pd->dlalog1 = nullptr;
    // The dialogue is cleared after Open and before this tap, so it is already gone when a test
    // makes its first recruit.
    ASSERT_TRUE(engine::testing::Click("coreBtn"));
  }
  // Returning the AssertionResult of the tap keeps its failure message for the ASSERT_TRUE of the
  // caller.
  static ::testing::AssertionResult Recruit(int button) {
    return engine::testing::Click(std::string(kHub) + "/AddRolePanel/GetRole" + std::to_string(button));
  }
  // Recruits, then taps the hero-obtained window away as a player does.
  static ::testing::AssertionResult RecruitAndClose(int button) {
    if (auto r = Recruit(button); !r) return r;
    // One engine step separates the recruit tap from the tap on its window, as in the tests that
    // do both by hand.
    engine::Engine::Get().Step();
    return engine::testing::Click("GetRole(Clone)");
  }
  // Starts over with no save, so the next Open makes a new player.
  void Restart() {
    // The order matters: the old session is torn down before its folder is removed, and SetUp
    // comes last. The TearDown that gtest runs at the end of the test then pairs with this SetUp.
    TearDown();
    std::filesystem::remove_all(data_ / "001");
    SetUp();
  }
  // A label that cannot be found reads as "?", which makes the comparison fail instead of reading
  // an empty optional.
  static std::string Label(int button) {
    return engine::testing::ReadText(std::string(kHub) + "/AddRolePanel/GetRole" + std::to_string(button) + "/role" +
                                     std::to_string(button) + "Txt")
        .value_or("?");
  }
  // Matches a whole text and not a part of one, so the expected string has to be complete.
  static bool Says(const std::string& text) {
    const auto texts = engine::testing::Texts("MainCanvas/BGMain");
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Hero numbers in roster order, with an empty string for a hero without a number, so one
  // comparison checks both members and order.
  static std::vector<std::string> Roster() {
    std::vector<std::string> out;
    for (const auto& hero : Player().roles) out.push_back(hero->mrNO.value_or(""));
    return out;
  }
  static void CloseWindows() {
    for (GameObject* w : engine::testing::FindPath("MainCanvas/BGMain")->children()) GameObject::Destroy(w);
    // The step lets the destruction take effect, so that Says no longer finds the texts of the
    // earlier windows.
    engine::Engine::Get().Step();
  }
};

TEST_F(RecruitTest, WithoutPointsEveryButtonRefusesBeforeLookingAtTheRoster) {
  OpenHub([](state::PlayerEntity& p) {
    p.roleVal = 0;
    // Holding Player002 makes button 2 break both conditions, no points and already owned; only
    // the message about points may appear.
    p.roles = {shell::TestHero("Player002", 3)};
  });
  // Taken after the hub is open, so that only saves caused by the refused taps would count.
  const std::int64_t saves = Saves();
  for (int button = 1; button <= 6; ++button) {
    SCOPED_TRACE(button);
    // Without this the message left by the previous button would satisfy the check for the next
    // one.
    CloseWindows();
    ASSERT_TRUE(Recruit(button));
    engine::Engine::Get().Step();
    EXPECT_TRUE(Says("招募值不足 , 无法招募"));
    EXPECT_FALSE(Says("已经拥有该角色"));
  }
  EXPECT_EQ(Roster(), std::vector<std::string>{"Player002"});
  EXPECT_EQ(Saves(), saves);
}

TEST_F(RecruitTest, EachHeroComesAtLevelOneWithItsSignatureSkillAndStartingPieces) {
  struct Case {
    int button;
    const char* no;
    int type;
    const char* name;
    const char* skill;
    const char* prefix;
    // Pairs of attribute and expected value; the list is empty for button 5, whose signature
    // attribute is checked separately in the loop.
    std::vector<std::pair<float state::RoleAttr::*, float>> signature;
  } cases[] = {
      {1, "Player001", 1, "战士", "SKILL001_1", "TF", {{&state::RoleAttr::doubleAttack, 138}}},
      {2, "Player002", 2, "射手", "SKILL003_1", "TF", {{&state::RoleAttr::bob, 130}}},
      {3, "Player003", 3, "法师", "SKILL006_1", "TZ", {{&state::RoleAttr::fullHPN, 130}}},
      {4, "Player004", 4, "辅助", "SKILL042_1", "TZ", {{&state::RoleAttr::diffDamage, 110}}},
      {5, "Player005", 5, "术士", "SKILL008_1", "TZ", {}},
      {6, "Player006", 6, "坦克", "SKILL013_1", "TF",
       {{&state::RoleAttr::missResHp, 50}, {&state::RoleAttr::mmissResHp, 50}, {&state::RoleAttr::miss, 50},
        {&state::RoleAttr::mmiss, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    // Each hero needs an empty roster, since the checks below expect a single hero and read it at
    // index 0.
    Restart();
    // A single point, so the zero checked later shows that a recruit costs one.
    OpenHub([](state::PlayerEntity& p) { p.roleVal = 1; });
    ASSERT_TRUE(Recruit(c.button));
    ASSERT_EQ(Player().roles.size(), 1u);
    const state::MeRoleEntity& hero = *Player().roles[0];
    EXPECT_EQ(hero.mrNO, c.no);
    EXPECT_EQ(hero.mrType, c.type);
    EXPECT_EQ(hero.mrName, c.name);
    EXPECT_EQ(hero.mrLevel, 1);
    EXPECT_EQ(hero.ps, 500);
    EXPECT_EQ(hero.mrExp, 0);
    EXPECT_EQ(hero.mrNextExp, state::DataManager::GetInstance().AFM001(1));
    // Exact comparison is fine for these floats, because whole numbers of this size are
    // represented exactly.
    for (const auto& [value, amount] : c.signature) EXPECT_EQ(hero.mrSignAttr.*value, amount);
    if (c.button == 5) {
      EXPECT_EQ(hero.mrSignAttr.enemyMS, 130);
    }
    EXPECT_EQ(*hero.skillstr, std::vector<std::string>{c.skill});
    ASSERT_EQ(hero.skills.size(), 1u);
    EXPECT_EQ(hero.skills[0].seLevel, 1);
    // The array follows the equipment type numbers: index 0 is type 1 (head) and index 7 is type 8
    // (boots). The loop derives both the item number and the type from the index, so this order
    // must not change; slot 0 with prefix TF expects TF001.
    const state::ItemPtr worn[] = {hero.roleEquiping.headItem,     hero.roleEquiping.chestItem,
                                   hero.roleEquiping.pantsItem,    hero.roleEquiping.sloulderItem,
                                   hero.roleEquiping.shieldItem,   hero.roleEquiping.swordItem,
                                   hero.roleEquiping.glovesItem,   hero.roleEquiping.bootsItem};
    for (int slot = 0; slot < 8; ++slot) {
      // Stops the test before the next lines would read through an empty pointer.
      ASSERT_TRUE(worn[slot]) << "slot " << slot + 1;
      EXPECT_EQ(worn[slot]->itemID, std::string(c.prefix) + "00" + std::to_string(slot + 1));
      EXPECT_EQ(worn[slot]->equipItem->itemEquipType, slot + 1);
    }
    EXPECT_FALSE(hero.roleEquiping.petItem);
    // One positive attribute is enough here; the exact values are left to the item data.
    EXPECT_GT(hero.mrEquipAttr.hp + hero.mrEquipAttr.bk + hero.mrEquipAttr.ak + hero.mrEquipAttr.mak, 0)
        << "the pieces count in the equipment layer";
    EXPECT_GT(hero.mrAttr.hp, hero.mrLevelAttr.hp) << "and in the total";
    EXPECT_EQ(Player().roleVal, 0);
    // The save is read while the window is still open, so recruiting itself must have written it,
    // not the closing tap.
    EXPECT_EQ(SavedRecord().roles.size(), 1u) << "saved";
    EXPECT_EQ(Label(c.button), "可招募") << "until the window is closed";
    engine::Engine::Get().Step();
    ASSERT_TRUE(engine::testing::Click("MainCanvas/BGMain/GetRole(Clone)"));
    EXPECT_EQ(Label(c.button), "已招募");
  }
}

TEST_F(RecruitTest, TheBagKeepsItsItemsAndTheRosterItsOrder) {
  OpenHub([](state::PlayerEntity& p) {
    // Four points pay for three recruits and leave one, so the later tap on button 1 gets past the
    // point check and reaches the roster check.
    p.roleVal = 4;
    auto token = std::make_shared<state::Item>();
    token->itemID = "L001";
    token->itemCount = 3;
    p.bas.at("ebag")->bagContent.insert_or_assign("L001", token);
  });
  // The buttons are tapped out of numeric order, so a roster sorted by number would fail the
  // comparison below.
  for (int button : {3, 1, 6}) ASSERT_TRUE(RecruitAndClose(button));
  EXPECT_EQ(Roster(), (std::vector<std::string>{"Player003", "Player001", "Player006"}));
  // The token is still the only entry: the starting pieces go onto the heroes and do not pass into
  // the bag.
  ASSERT_EQ(PubData::EBag->bagContent.size(), 1u);
  EXPECT_EQ(PubData::EBag->bagContent.at("L001")->itemCount, 3);
  EXPECT_EQ(Player().roleVal, 1);

  CloseWindows();
  ASSERT_TRUE(Recruit(1));
  engine::Engine::Get().Step();
  EXPECT_TRUE(Says("已经拥有该角色"));
  // The refusal for a hero already held costs no point.
  EXPECT_EQ(Player().roleVal, 1);
  EXPECT_EQ(Label(2), "可招募") << "labels of heroes not held keep their text";
}

TEST_F(RecruitTest, TheHeroObtainedWindowGreetsTheHeroAndCloses) {
  OpenHub([](state::PlayerEntity& p) { p.roleVal = 2; });
  // Counts the hook's calls over both recruits; it has to end at one, so the hook does not run for
  // every hero.
  int help2 = 0;
  GetRole::addHelp2Hook = [&] { ++help2; };
  for (int button : {1, 4}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(Recruit(button));
    engine::Engine::Get().Step();
    GameObject* window = engine::testing::FindPath("MainCanvas/BGMain/GetRole(Clone)");
    ASSERT_TRUE(window && window->activeSelf());
    EXPECT_EQ(window->FindChild("BG/roleImg")->GetComponent<engine::ui::Image>()->sprite,
              "PlayerHeadImg/Player00" + std::to_string(button));
    EXPECT_EQ(engine::testing::ReadText("MainCanvas/BGMain/GetRole(Clone)/BG/nameTxt"), button == 1 ? "战士" : "辅助");
    ASSERT_TRUE(engine::testing::Click(window));
    // The tap hides the window at once, before another engine step has run.
    EXPECT_FALSE(window->activeSelf());
    // The hidden window would still answer to the same path, so it is renamed to let the next
    // round find the new one.
    window->name = "closed";
  }
  EXPECT_EQ(help2, 1) << "the guidance's second sequence follows the fourth class";
  // The dialogue object was cleared in OpenHub, so the log entry is what shows that the story line
  // was asked for.
  EXPECT_TRUE(Logged("ShowDlalog1")) << "the first hero opens the story line";
  GetRole::addHelp2Hook = nullptr;
}

TEST_F(RecruitTest, TheStartPanelGreetsAPlayerWithoutHeroes) {
  struct Case {
    const char* name;
    bool heroes, shown;
  } cases[] = {{"a new player", false, true}, {"a player with a hero", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The roster of the previous case must not carry over, because the panel depends on whether
    // the player has a hero.
    Restart();
    OpenHub([&](state::PlayerEntity& p) {
      if (c.heroes) p.roles = {shell::TestHero("Player001", 1)};
    });
    GameObject* start = engine::testing::FindPath(std::string(kHub) + "/startPanel");
    EXPECT_EQ(start->activeSelf(), c.shown);
    if (c.shown) {
      ASSERT_TRUE(engine::testing::Click(start));
      EXPECT_FALSE(start->activeSelf());
    }
  }
}

TEST_F(RecruitTest, OpeningTheHubClearsTheRecruitingDot) {
  // Plain Open, because OpenHub would tap coreBtn itself and the dot has to be set before that
  // tap.
  Open();
  state::RedPointManager::pd->Core1Add(1);
  // Proves that the dot was set, so the zero below comes from opening the hub.
  ASSERT_EQ(state::RedPointManager::pd->dotTree->FindNode("Main.Cores.AddRole")->pointNum, 1);
  ASSERT_TRUE(engine::testing::Click("coreBtn"));
  EXPECT_EQ(state::RedPointManager::pd->dotTree->FindNode("Main.Cores.AddRole")->pointNum, 0);
}

TEST_F(RecruitTest, TheHubsButtonsOpenTheNoticeTheHelpAndTheAdvertOffers) {
  OpenHub();
  // Set with the hub already open: the notice text is read when the button is tapped.
  PubData::notice = "今日公告";
  struct Case {
    const char* button;
    std::vector<std::string> says;
    // The value the tap leaves in PubData::clickType; 0 marks the buttons that do not set it and
    // open no advert offer.
    int clickType;
  } cases[] = {
      {"NoticeBtn", {"游戏公告", "今日公告"}, 0},
      {"HelpBtn", {"新手帮助"}, 0},
      {"AttackBuffBtn",
       {"友情提醒", "观看广告可以获得2小时基本属性加成(双攻,增加5%-15% , PK无效 , 无累加) , 确定要观看广告吗?"},
       8},
      {"DefenceBuffBtn",
       {"友情提醒", "观看广告可以获得2小时基本属性加成(双防,增加5%-15% , PK无效 , 无累加) , 确定要观看广告吗?"},
       9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    CloseWindows();
    // Reset for each row, since an 8 left by the attack offer would otherwise still be there when
    // the next row is checked.
    PubData::clickType = 0;
    ASSERT_TRUE(engine::testing::Click(std::string(kHub) + "/ToolBar/" + c.button));
    engine::Engine::Get().Step();
    for (const std::string& text : c.says) EXPECT_TRUE(Says(text)) << text;
    EXPECT_EQ(PubData::clickType, c.clickType);
    if (c.clickType != 0) {
      // The offer's OK answers that adverts are not there yet.
      ASSERT_TRUE(engine::testing::Click("MainCanvas/BGMain/Conform(Clone)/BG/OkBtn"));
      engine::Engine::Get().Step();
      EXPECT_TRUE(Says("广告即将上线 , 广告上线后开放 , 谢谢!"));
    }
  }
}

}  // namespace
}  // namespace heroes
