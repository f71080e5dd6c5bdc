// The reward and level-up windows: what they show, closing on a tap or by themselves while auto
// battle is on, and the level milestones run when the first hero's level-up window closes.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/testing/testing.h"
#include "engine/ui/graphic.h"
#include "platform/data_folder.h"
#include "platform/settings.h"
#include "state/content.h"
#include "state/data_manager.h"
#include "state/file_utils.h"
#include "state/pub_data.h"
#include "state/red_point_const.h"
#include "state/red_point_manager.h"
#include "state/records_player.h"
#include "state/windows/conform.h"
#include "state/windows/explain.h"
#include "state/windows/reward_window_templates.h"
#include "state/windows/reward_windows.h"
#include "state/windows/up_level_win.h"
#include "state/windows/window_host.h"

#include "service_test_fixture.h"
#include "window_test_fixture.h"

namespace fs = std::filesystem;

namespace state {
namespace {

using engine::GameObject;
using engine::testing::Click;
using engine::testing::ReadText;
using engine::testing::RunFrames;
using engine::testing::WindowsUnder;
using Names = std::vector<std::string>;

// With 0.02 s frames the first whole second takes 51 frames and each later one 50.
constexpr int kSelfCloseFrame = 51 + 2 * 50;

// A new player saved in a data folder of its own, the window layer and the main scene's dots.
class RewardWindowsTest : public ServiceTest {
 protected:
  // The data folder and the settings have to be in place before CreatePlayer writes the save, and
  // the area is set before it as well.
  void SetUp() override {
    ServiceTest::SetUp();
    // mkdtemp writes the final name into this buffer, so it must be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/reward-windows-test.XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    data_ = folder;
    platform::DataFolder::Set(data_.string());
    platform::Settings settings;
    settings.cipherKey = "K3Y9ABCDEF012345";
    Content::ApplySettings(settings);
    PubData::area = "001";
    ASSERT_TRUE(FileUtils::GetInstance().CreatePlayer().done());

    BuildWindowHost(CreateMainCanvas());
    dots_ = GameObject::Create("RedPoints")->AddComponent<RedPointManager>();
    // Lets the new components start before a test reads the dot tree.
    RunFrames(1);
  }
  // Both hooks are static or sit on a singleton and may hold references to a test's local
  // variables. The folder is deleted last, after the service and the folder setting are gone.
  void TearDown() override {
    DataManager::GetInstance().showUpLevelWin = nullptr;
    UpLevelWin::addHelp3 = nullptr;
    ServiceTest::TearDown();
    Content::ClearSettings();
    platform::DataFolder::Reset();
    fs::remove_all(data_);
  }

  // Only differences are meaningful, because creating the player has already written.
  static std::int64_t Saves() { return FileUtils::GetInstance().writeCount(); }
  // Goes through dots_ and does not check the node, so the path must exist and the manager must
  // still be alive.
  int Dot(const char* path) const { return dots_->dotTree->FindNode(path)->pointNum; }
  static engine::ui::Image* ImageAt(const std::string& path) {
    return engine::testing::FindPath(path)->GetComponent<engine::ui::Image>();
  }
  // Empty attribute rows will do here: closing rules depend on the level and the hero's number,
  // not on the figures shown.
  static void OpenLevelUp(int level, const std::string& heroNo) {
    PubData::CreateUpLevelWin(level, heroNo, RoleRow{}, RoleRow{});
  }

  fs::path data_;
  // The scene owns the manager; this pointer dangles once a test destroys its object.
  RedPointManager* dots_ = nullptr;
};

// Types 1 to 4 have a picture each. Any other type, here 5 and 0, leaves the bare folder "Chest/"
// as the sprite path and still shows the count.
TEST_F(RewardWindowsTest, CurrencyPopUpShowsTheCountAndThePictureOfItsType) {
  const std::pair<int, const char*> cases[] = {
      {1, "Chest/set_icon_gold_0"},  {2, "Chest/set_icon_gem_1"}, {3, "Chest/icon_itemicon_potionblue"},
      {4, "Chest/itemicon_hand"},    {5, "Chest/"},               {0, "Chest/"},
  };
  for (const auto& [type, picture] : cases) {
    SCOPED_TRACE(type);
    PubData::CreateCountItem(type, 1666);
    RunFrames(1);
    EXPECT_EQ(ReadText("BGMain/GetCountItem(Clone)/BG/CountTxt"), "X 1666");
    EXPECT_EQ(ImageAt("BGMain/GetCountItem(Clone)/BG/ItemImg")->sprite, picture);
    EXPECT_EQ(ImageAt("BGMain/GetCountItem(Clone)/BG")->color.To32(), (engine::Color32{0, 66, 255, 188}));
    ASSERT_TRUE(Click("BGMain/GetCountItem(Clone)"));
    // The layer must be empty before the next type opens its window, since the paths above find
    // windows by name.
    EXPECT_EQ(WindowsUnder("BGMain"), Names{});
  }
}

// Children are in order of creation, so the window opened last is the top one and is tapped first.
// A null item is allowed: its window opens with an empty count and closes like the other.
TEST_F(RewardWindowsTest, ItemPopUpsStackAndEachTapClosesTheTopOne) {
  auto item = std::make_shared<Item>();
  item->itemImagePath = "eq_TF006";
  item->itemCount = 3;
  // Quality and equipment level differ on purpose, so that the colour shows which of the two was
  // used.
  item->itemLevel = 4;
  item->itemEquipLevel = 2;
  PubData::CreateGetItemWin(item);
  PubData::CreateGetItemWin(nullptr);
  RunFrames(1);
  ASSERT_EQ(WindowsUnder("BGMain"), (Names{"GetItem(Clone)", "GetItem(Clone)"}));
  GameObject* layer = engine::testing::FindPath("BGMain");
  GameObject* first = layer->GetChild(0);
  GameObject* empty = layer->GetChild(1);
  // The quality picks the background, not the equipment level.
  EXPECT_EQ(first->FindChild("BG")->GetComponent<engine::ui::Image>()->color.To32(),
            (engine::Color32{255, 10, 0, 188}));
  EXPECT_EQ(first->FindChild("BG/CountTxt")->GetComponent<engine::ui::Text>()->text, "X 3");
  EXPECT_EQ(first->FindChild("BG/ItemImg")->GetComponent<engine::ui::Image>()->sprite, "ItemImg/eq_TF006");
  EXPECT_EQ(empty->FindChild("BG/CountTxt")->GetComponent<engine::ui::Text>()->text, "") << "no item, nothing drawn";

  ASSERT_TRUE(Click(empty));
  EXPECT_EQ(WindowsUnder("BGMain"), Names{"GetItem(Clone)"});
  ASSERT_TRUE(Click(first));
  EXPECT_EQ(WindowsUnder("BGMain"), Names{});
}

// Here the two items share quality 4 and differ in equipment level, so two different row colours
// can come only from the level.
TEST_F(RewardWindowsTest, MultiItemPopUpMakesOneRowPerItemColouredByEquipmentLevel) {
  auto hero = std::make_shared<MeRoleEntity>();
  PubData::currSelMREntity = hero;
  std::vector<ItemPtr> items;
  for (int level : {1, 3}) {
    auto item = std::make_shared<Item>();
    item->itemLevel = 4;
    item->itemEquipLevel = level;
    item->itemCount = level;
    items.push_back(item);
  }
  // The window is made from its template so that the test holds it. The items must be set before
  // the next frame, when the rows are made.
  GameObject* window = GameObject::Instantiate(GetItemsTemplate(), engine::testing::FindPath("BGMain"));
  window->GetComponent<GetItems>()->items = items;
  RunFrames(1);
  // Starting the window copies the selected hero to currSelRoleEquiping.
  EXPECT_EQ(PubData::currSelRoleEquiping, hero);
  GameObject* content = window->FindChild("BG/Content");
  ASSERT_EQ(content->childCount(), 2);
  RunFrames(1);  // the rows start one frame after they are made
  EXPECT_EQ(content->GetChild(0)->FindChild("BG")->GetComponent<engine::ui::Image>()->color.To32(),
            (engine::Color32{3, 123, 36, 188}));
  EXPECT_EQ(content->GetChild(1)->FindChild("BG")->GetComponent<engine::ui::Image>()->color.To32(),
            (engine::Color32{255, 123, 0, 188}));
  EXPECT_EQ(content->GetChild(1)->FindChild("BG/CountTxt")->GetComponent<engine::ui::Text>()->text, "X 3");

  // A tap on a row closes that row only; a tap on the list itself closes the list.
  ASSERT_TRUE(Click(content->GetChild(0)));
  EXPECT_EQ(content->childCount(), 1);
  EXPECT_EQ(WindowsUnder("BGMain"), Names{"GetItems(Clone)"});
  // The first row has gone, so index 0 is now the second one.
  ASSERT_TRUE(Click(content->GetChild(0)));
  EXPECT_EQ(content->childCount(), 0);
  ASSERT_TRUE(Click(window));
  EXPECT_EQ(WindowsUnder("BGMain"), Names{});
}

TEST_F(RewardWindowsTest, LevelUpWindowShowsTheLevelsTheHeroAndBothRowsInTheGeneralNumberFormat) {
  RoleRow before{};
  RoleRow after{};
  // The values stand for ak, mak, bk, mbk and hp in that order, so health is the last field
  // although the labels below list it early.
  before = {140, 40, 50.5f, 0.05f, 500};
  after = {154, 44, 55, 12345678, 550.25f};
  PubData::CreateUpLevelWin(2, "Player003", before, after);
  RunFrames(1);
  const std::string w = "BGMain/UpLevelWin(Clone)/BG/";
  const std::pair<const char*, const char*> labels[] = {
      {"LevelTxt", "2"},    {"OldLevTxt", "1"},    {"NewLevTxt", "2"},   {"OldHpTxt", "500"},
      {"NewHpTxt", "550.25"}, {"OldAkTxt", "140"}, {"NewAkTxt", "154"},  {"OldMakTxt", "40"},
      {"NewMakTxt", "44"},  {"OldBkTxt", "50.5"},  {"NewBkTxt", "55"},   {"OldMbkTxt", "0.05"},
      {"NewMbkTxt", "1.234568E+07"},
  };
  for (const auto& [label, text] : labels) EXPECT_EQ(ReadText(w + label), text) << label;
  EXPECT_EQ(ImageAt(w + "RoleImg")->sprite, "PlayerHeadImg/Player003");
}

// Only the rebirth count, hero, old count and old points are passed. The levels 120 and 1 are the
// window's own, and the new points are the old ones plus one: 7 gives 8.
TEST_F(RewardWindowsTest, RebirthWindowShowsTheCountsAndPointsBeforeAndAfter) {
  PubData::CreateUpPowerWin(3, "Player002", 2, 7);
  RunFrames(1);
  const std::string w = "BGMain/UpPowerWin(Clone)/BG/";
  const std::pair<const char*, const char*> labels[] = {
      {"PowTxt", "3"},    {"OldLevTxt", "120"}, {"NewLevTxt", "1"}, {"OldPowTxt", "2"},
      {"NewPowTxt", "3"}, {"OldUcdTxt", "7"},   {"NewUcdTxt", "8"},
  };
  for (const auto& [label, text] : labels) EXPECT_EQ(ReadText(w + label), text) << label;
  EXPECT_EQ(ImageAt(w + "RoleImg")->sprite, "PlayerHeadImg/Player002");
}

struct SelfCloseCase {
  const char* window;
  // A plain function pointer is enough, because the lambdas in the table capture nothing.
  void (*open)();
};

// Level 5 and Player002 are chosen so that closing runs no milestone, whose windows would upset
// the checks for an empty layer.
TEST_F(RewardWindowsTest, LevelUpAndRebirthWindowsCloseThemselvesAfterThreeSecondsOnlyWithAutoBattle) {
  const SelfCloseCase cases[] = {
      {"UpLevelWin(Clone)", [] { OpenLevelUp(5, "Player002"); }},
      {"UpPowerWin(Clone)", [] { PubData::CreateUpPowerWin(1, "Player002", 0, 5); }},
  };
  for (const SelfCloseCase& c : cases) {
    SCOPED_TRACE(c.window);
    PubData::autoAttack = true;
    c.open();
    // 150 frames leave the window open and the 151st closes it, which pins the countdown to the
    // frame.
    RunFrames(kSelfCloseFrame - 1);
    EXPECT_EQ(WindowsUnder("BGMain"), Names{c.window});
    RunFrames(1);
    EXPECT_EQ(WindowsUnder("BGMain"), Names{});

    PubData::autoAttack = false;
    c.open();
    // The countdown runs out with the switch off too; only the closing waits. That is why a single
    // frame is enough once the switch goes on.
    RunFrames(kSelfCloseFrame + 500);
    EXPECT_EQ(WindowsUnder("BGMain"), Names{c.window}) << "with the switch off it waits for a tap";
    PubData::autoAttack = true;
    RunFrames(1);
    EXPECT_EQ(WindowsUnder("BGMain"), Names{}) << "at 0 it closes once the switch is turned on";

    PubData::autoAttack = false;
    c.open();
    RunFrames(1);
    ASSERT_TRUE(Click(std::string("BGMain/") + c.window));
    EXPECT_EQ(WindowsUnder("BGMain"), Names{});
  }
}

// One closing of the level-up window and what it must leave behind. The gain and the saves are
// differences across the closing, not totals.
struct MilestoneCase {
  int level;
  const char* heroNo;
  int powerCount;
  int roleValGain;
  int saves;
  Names windows;                  // on the layer once the level-up window has gone
  std::vector<const char*> dots;  // leaves set to 1; every other leaf stays 0
};

// Milestones need Player001, no rebirth, and a level of 10, 20, 30, 40, 50 or 60. Levels 10, 20
// and 50 also give a recruit and set core1. Every milestone saves exactly once; a row without one
// saves nothing and opens nothing.
TEST_F(RewardWindowsTest, ClosingTheFirstHerosLevelUpWindowRunsTheMilestoneOfItsLevel) {
  const MilestoneCase cases[] = {
      {10, "Player001", 0, 1, 1, {"Explain(Clone)", "Conform(Clone)"}, {RedPointConst::modify1, RedPointConst::core1}},
      {20, "Player001", 0, 1, 1, {"Explain(Clone)", "ConformRed(Clone)"},
       {RedPointConst::modify2, RedPointConst::core1, RedPointConst::acti2, RedPointConst::acti3, RedPointConst::acti4}},
      {30, "Player001", 0, 0, 1, {"Explain(Clone)", "ConformRed(Clone)"}, {RedPointConst::modify3}},
      {40, "Player001", 0, 0, 1, {"Explain(Clone)", "ConformRed(Clone)"}, {RedPointConst::modify4}},
      {50, "Player001", 0, 1, 1, {"Explain(Clone)"}, {RedPointConst::modify5, RedPointConst::core1}},
      {60, "Player001", 0, 0, 1, {"Explain(Clone)"}, {RedPointConst::modify6}},
      {10, "Player001", 1, 0, 0, {}, {}},  // after any rebirth: no milestone at all
      {20, "Player001", 3, 0, 0, {}, {}},
      {10, "Player002", 0, 0, 0, {}, {}},
      {50, "Player004", 0, 0, 0, {}, {}},
      {11, "Player001", 0, 0, 0, {}, {}},
      {120, "Player001", 0, 0, 0, {}, {}},
  };
  // acti1 is in the list although no row sets it, so a milestone that touched it by mistake would
  // fail.
  const char* leaves[] = {RedPointConst::modify1, RedPointConst::modify2, RedPointConst::modify3,
                          RedPointConst::modify4, RedPointConst::modify5, RedPointConst::modify6,
                          RedPointConst::core1,   RedPointConst::acti1,   RedPointConst::acti2,
                          RedPointConst::acti3,   RedPointConst::acti4};
  for (const MilestoneCase& c : cases) {
    SCOPED_TRACE(std::string(c.heroNo) + " level " + std::to_string(c.level) + " rebirths " +
                 std::to_string(c.powerCount));
    // Dots keep their number from row to row, so each leaf is put back to 0 first.
    for (const char* leaf : leaves) dots_->dotTree->SetInvoke(leaf, 0);
    PubData::playerEntity->powerCount = c.powerCount;
    const int roleVal = PubData::playerEntity->roleVal;
    OpenLevelUp(c.level, c.heroNo);
    RunFrames(1);
    // Read after the window has opened, so only writes caused by closing it are counted.
    const auto saves = Saves();
    ASSERT_TRUE(Click("BGMain/UpLevelWin(Clone)"));

    // Compares the order too: the explanation is opened before the confirmation.
    EXPECT_EQ(WindowsUnder("BGMain"), c.windows);
    EXPECT_EQ(PubData::playerEntity->roleVal - roleVal, c.roleValGain);
    EXPECT_EQ(Saves() - saves, c.saves);
    for (const char* leaf : leaves) {
      // The string_view makes this compare the text; two plain char pointers would be compared by
      // address.
      const bool set = std::find(c.dots.begin(), c.dots.end(), std::string_view(leaf)) != c.dots.end();
      EXPECT_EQ(Dot(leaf), set ? 1 : 0) << leaf;
    }
    if (!c.windows.empty()) {
      EXPECT_EQ(ReadText("BGMain/Explain(Clone)/BG/TitleTxt"), "等级解锁");
      EXPECT_NE(ReadText("BGMain/Explain(Clone)/BG/ContentTxt")->find(std::to_string(c.level) + "级解锁:"),
                std::string::npos);
    }
    // The milestone's windows are still open here and would join the next row's list.
    for (GameObject* window : engine::testing::FindPath("BGMain")->children()) GameObject::Destroy(window);
    RunFrames(1);
  }
}

// Title and content are read from the components' fields, not from the labels. The windows of
// level 10 stay open while level 20 runs, which works because the two confirmations have different
// names.
TEST_F(RewardWindowsTest, TheLevelTenMilestoneOffersTheChatGroupAndTheTwentiethWarnsInRed) {
  OpenLevelUp(10, "Player001");
  RunFrames(1);
  ASSERT_TRUE(Click("BGMain/UpLevelWin(Clone)"));
  auto* conform = engine::testing::FindPath("BGMain/Conform(Clone)")->GetComponent<Conform>();
  EXPECT_EQ(conform->type, ConformType::JoinQQGroup);
  EXPECT_EQ(conform->title, "友情提醒");
  EXPECT_EQ(conform->content, "恭喜您达到10级 , 可以加入QQ群聊(获得大量钻石,金币和多件神装) , 是否需要加入?");

  OpenLevelUp(20, "Player001");
  RunFrames(1);
  ASSERT_TRUE(Click("BGMain/UpLevelWin(Clone)"));
  auto* red = engine::testing::FindPath("BGMain/ConformRed(Clone)")->GetComponent<ConformRed>();
  EXPECT_EQ(red->title, "重要提醒");
  EXPECT_EQ(red->content, "难度提升,请更换人物装备到20级,并重铸装备.");
}

// Closing runs the milestone whether a tap or the countdown causes it. The dot set on core1 also
// counts on cores.
TEST_F(RewardWindowsTest, AutoBattleClosesTheLevelTenWindowAfterThreeSecondsAndRunsItsMilestone) {
  PubData::autoAttack = true;
  const int roleVal = PubData::playerEntity->roleVal;
  const auto saves = Saves();
  OpenLevelUp(10, "Player001");
  RunFrames(kSelfCloseFrame);
  EXPECT_EQ(WindowsUnder("BGMain"), (Names{"Explain(Clone)", "Conform(Clone)"}));
  EXPECT_EQ(PubData::playerEntity->roleVal, roleVal + 1);
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_EQ(Dot(RedPointConst::modify1), 1);
  EXPECT_EQ(Dot(RedPointConst::core1), 1);
  EXPECT_EQ(Dot(RedPointConst::cores), 1);
}

// Two reasons to close meet in one frame. If each ran the milestone, the player would gain two
// recruits and the layer would hold four windows.
TEST_F(RewardWindowsTest, ATapInTheFrameTheCountdownEndsRunsTheMilestoneOnce) {
  PubData::autoAttack = true;
  const int roleVal = PubData::playerEntity->roleVal;
  OpenLevelUp(10, "Player001");
  // Stops one frame short; the click runs the 151st.
  RunFrames(kSelfCloseFrame - 1);
  ASSERT_TRUE(Click("BGMain/UpLevelWin(Clone)"));  // the click's frame is the countdown's last
  EXPECT_EQ(PubData::playerEntity->roleVal, roleVal + 1);
  EXPECT_EQ(WindowsUnder("BGMain"), (Names{"Explain(Clone)", "Conform(Clone)"}));
}

// Only level 2 closings of Player001 and Player004 raise first2Level. Player002 leaves it at 0,
// the next two bring it to 1 and 2, and the step fires at exactly 2. The fourth closing makes it 3
// and does not fire again.
TEST_F(RewardWindowsTest, TheGuidanceStepComesWhenTheSecondLevelTwoWindowOfHeroOneOrFourCloses) {
  int helps = 0;
  // Captures a local by reference, so TearDown has to drop the hook.
  UpLevelWin::addHelp3 = [&helps] { ++helps; };
  const char* heroes[] = {"Player002", "Player001", "Player004", "Player001"};
  const int first2Level[] = {0, 1, 2, 3};
  const int helpsAfter[] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(heroes[i]);
    OpenLevelUp(2, heroes[i]);
    RunFrames(1);
    ASSERT_TRUE(Click("BGMain/UpLevelWin(Clone)"));
    EXPECT_EQ(PubData::first2Level, first2Level[i]);
    EXPECT_EQ(helps, helpsAfter[i]);
  }
  EXPECT_EQ(WindowsUnder("BGMain"), Names{});
}

// A rebirth stops the count as well as the milestones, so the first closing leaves it at 0. After
// that, two closings for the same hero are enough to reach 2, as the heroes need not differ.
TEST_F(RewardWindowsTest, TheLevelTwoCountNeedsNoRebirthAndNoGuidanceToRun) {
  PubData::playerEntity->powerCount = 1;
  OpenLevelUp(2, "Player001");
  RunFrames(1);
  ASSERT_TRUE(Click("BGMain/UpLevelWin(Clone)"));
  EXPECT_EQ(PubData::first2Level, 0) << "a rebirth stops every milestone";
  PubData::playerEntity->powerCount = 0;
  for (int i = 0; i < 2; ++i) {
    OpenLevelUp(2, "Player004");
    RunFrames(1);
    ASSERT_TRUE(Click("BGMain/UpLevelWin(Clone)"));
  }
  EXPECT_EQ(PubData::first2Level, 2);
  // addHelp3 is not set here. The step that falls due at 2 is reported once in the log, and the
  // count goes up regardless.
  const auto missed = std::count_if(log_.begin(), log_.end(), [](const std::string& line) {
    return line.find("no guidance is running") != std::string::npos;
  });
  EXPECT_EQ(missed, 1) << "without guidance the missed help step is logged";
}

// The dots are only a display: closing at level 50 still gives the recruit and opens the
// explanation when no manager exists.
TEST_F(RewardWindowsTest, WithoutTheDotManagerTheMilestoneStillGrantsAndSaves) {
  GameObject::Destroy(dots_->gameObject());
  // Lets the removal finish. From here on dots_ must not be used, which rules out Dot().
  RunFrames(1);
  const int roleVal = PubData::playerEntity->roleVal;
  OpenLevelUp(50, "Player001");
  RunFrames(1);
  ASSERT_TRUE(Click("BGMain/UpLevelWin(Clone)"));
  EXPECT_EQ(PubData::playerEntity->roleVal, roleVal + 1);
  EXPECT_EQ(WindowsUnder("BGMain"), Names{"Explain(Clone)"});
}

// Once the PubData component exists, GetRoleDataByLevel leads to a level-up window. Going from
// level 1 straight to 10 opens one window for the level reached, not nine.
TEST_F(RewardWindowsTest, TheWakingServiceOpensALevelUpWindowForEveryLevelGainOfTheGrowthTables) {
  auto hero = std::make_shared<MeRoleEntity>();
  hero->mrNO = "Player001";
  PubData::playerEntity->roles.push_back(hero);
  // Has to come before the first GetRoleDataByLevel call, or the check at level 1 would prove
  // nothing.
  GameObject::Create("PubData")->AddComponent<PubData>();
  hero->mrLevel = 1;
  DataManager::GetInstance().GetRoleDataByLevel(*hero);
  RunFrames(1);
  EXPECT_EQ(WindowsUnder("BGMain"), Names{}) << "level 1 opens none";
  hero->mrLevel = 10;
  DataManager::GetInstance().GetRoleDataByLevel(*hero);
  RunFrames(1);
  EXPECT_EQ(WindowsUnder("BGMain"), Names{"UpLevelWin(Clone)"});
  EXPECT_EQ(ReadText("BGMain/UpLevelWin(Clone)/BG/LevelTxt"), "10");
  EXPECT_EQ(ReadText("BGMain/UpLevelWin(Clone)/BG/NewHpTxt"), "1127");
}

// Uses no fixture, since that would build the window layer. The reset clears objects of earlier
// tests, so each of the four factories finds no layer, logs one line and leaves no stray object in
// the scene.
TEST(RewardWindowsNoLayerTest, FactoriesWithoutTheWindowLayerShowNothingAndSayWhy) {
  engine::Engine::Reset();
  std::vector<std::string> log;
  engine::Log::SetSinks({[&log](engine::LogLevel, std::string_view line) { log.emplace_back(line); }});
  PubData::CreateCountItem(1, 10);
  PubData::CreateGetItemWin(nullptr);
  PubData::CreateUpLevelWin(3, "Player001", RoleRow{}, RoleRow{});
  PubData::CreateUpPowerWin(1, "Player001", 0, 5);
  // The sink refers to the local vector, so it is replaced before that vector goes out of scope.
  engine::Log::ResetToStderr();
  EXPECT_EQ(log.size(), 4u);
  EXPECT_TRUE(engine::Engine::Get().roots().empty());
  engine::Engine::Reset();
}

}  // namespace
}  // namespace state
