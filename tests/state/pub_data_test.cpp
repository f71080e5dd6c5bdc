// The state service: defaults and their reset, waking (one instance, the battle team), the minute
// step's save times and the small operations.
#include "state/pub_data.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "platform/data_folder.h"
#include "state/content.h"
#include "state/file_utils.h"
#include "state/records_player.h"

#include "service_test_fixture.h"

namespace fs = std::filesystem;

namespace state {
namespace {

class PubDataTest : public ServiceTest {
 protected:
  // The index counts from 0 and the number from 1, so Hero(0) is Player001.
  static RolePtr Hero(int i) {
    auto hero = std::make_shared<MeRoleEntity>();
    hero->mrNO = "Player00" + std::to_string(i + 1);
    return hero;
  }
  // Needed before AddService wherever the team matters, since the service picks its battle team
  // from this roster as it wakes.
  static void InstallRoster(int heroes) {
    PubData::playerEntity = NewPlayerEntity("001", "1");
    for (int i = 0; i < heroes; ++i) PubData::playerEntity->roles.push_back(Hero(i));
  }
  // Waking happens inside AddComponent, so PubData::pd can be checked without running a frame.
  static PubData* AddService(const char* name = "PubData") {
    return engine::GameObject::Create(name)->AddComponent<PubData>();
  }
};

// Every static checked below is first moved away from its default, otherwise a field that
// ResetStatics forgot would still pass. isFirst and pageIndex do go back to zero values and are
// covered as well.
TEST_F(PubDataTest, ResetStaticsRestoresEveryDefaultThatIsNotZero) {
  // The subscripts create an entry, so the table is not empty. Holding it here also keeps the old
  // table alive, so the new one can't reuse its address and the pointer comparison below means
  // something.
  auto recordChests = std::make_shared<ChestTable>();
  (*recordChests)[1][1];
  PubData::chests = recordChests;
  PubData::enemysLevel = 5;
  PubData::autoAttack = false;
  PubData::attackPS = 0;
  PubData::currPKUserName = "张三";
  PubData::maxGlod = 1;
  PubData::maxGem = 1;
  PubData::gg = 0;
  PubData::gg1 = 0;
  PubData::isPlayGame = false;
  PubData::playGameMsg = "不可游戏";
  PubData::bkfy = "K3Y9ABCDEF012345";
  PubData::area = "001";
  PubData::playerEntity = NewPlayerEntity("001", "1");
  // Shares the bag of the player record, so the reset has to drop this pointer as well as
  // playerEntity.
  PubData::IBag = PubData::playerEntity->ibags;
  PubData::skwList.emplace_back();
  PubData::noSendList.push_back("坏");
  PubData::currPlayerData.push_back(Hero(0));
  PubData::enemyNames.insert_or_assign("Enemy001", "螃蟹");
  PubData::isFirst = true;
  PubData::pageIndex = 3;

  PubData::ResetStatics();

  // The chest table is a fresh empty one, not the record's that the statics held.
  ASSERT_NE(PubData::chests, nullptr);
  EXPECT_NE(PubData::chests, recordChests);
  EXPECT_TRUE(PubData::chests->empty());
  EXPECT_EQ(PubData::enemysLevel, 1);
  EXPECT_TRUE(PubData::autoAttack);
  EXPECT_EQ(PubData::attackPS, 10);
  EXPECT_EQ(PubData::currPKUserName, "无名氏");
  EXPECT_EQ(PubData::maxGlod, 100000000);
  EXPECT_EQ(PubData::maxGem, 5000000);
  EXPECT_EQ(PubData::gg, 0.05f);
  EXPECT_EQ(PubData::gg1, 0.15f);
  EXPECT_TRUE(PubData::isPlayGame);
  EXPECT_EQ(PubData::playGameMsg, "");
  EXPECT_EQ(PubData::bkfy, "");
  EXPECT_FALSE(PubData::area.has_value());
  EXPECT_EQ(PubData::playerEntity, nullptr);
  EXPECT_EQ(PubData::IBag, nullptr);
  EXPECT_TRUE(PubData::skwList.empty());
  EXPECT_TRUE(PubData::noSendList.empty());
  EXPECT_TRUE(PubData::currPlayerData.empty());
  EXPECT_TRUE(PubData::enemyNames.empty());
  EXPECT_FALSE(PubData::isFirst);
  EXPECT_EQ(PubData::pageIndex, 0);
}

// The team holds the roster's own hero objects, not copies, which is why the pointers are
// compared: a change made in battle is then a change to the roster. Fewer than four heroes give a
// smaller team without empty places.
TEST_F(PubDataTest, BattleTeamIsTheFirstFourHeroesOfTheRoster) {
  struct Case {
    int roster;
    std::size_t team;
  };
  for (const Case c : {Case{0, 0}, Case{2, 2}, Case{4, 4}, Case{6, 4}}) {
    SCOPED_TRACE("roster of " + std::to_string(c.roster));
    InstallRoster(c.roster);
    // Hero(9) is numbered Player0010, which no roster here contains, so a leftover is easy to
    // tell.
    PubData::currPlayerData.push_back(Hero(9));  // a stale team is replaced, not extended
    PubData::InitCurrPlayerData();
    ASSERT_EQ(PubData::currPlayerData.size(), c.team);
    for (std::size_t i = 0; i < c.team; ++i) EXPECT_EQ(PubData::currPlayerData[i], PubData::playerEntity->roles[i]);
  }
}

// No frame is run between adding the service and the checks: instance, tables, team and both
// dictionaries must be ready as soon as AddComponent returns.
TEST_F(PubDataTest, WakingTakesTheInstanceTheTablesAndTheTeam) {
  InstallRoster(6);
  PubData* service = AddService();
  EXPECT_EQ(PubData::pd, service);
  EXPECT_EQ(PubData::dm, &DataManager::GetInstance());
  EXPECT_EQ(PubData::currPlayerData.size(), 4u);
  EXPECT_EQ(service->fetterDic.size(), 3u);
  EXPECT_FALSE(PubData::skillPowerDic.empty());
}

TEST_F(PubDataTest, ASecondServiceDestroysItselfAndTheFirstKeepsTheInstance) {
  InstallRoster(2);
  PubData* first = AddService("PubData");
  // A Ref turns false once its object is destroyed, so it can still be asked after the step, when
  // a raw pointer would dangle.
  engine::Ref<engine::GameObject> secondObject = engine::GameObject::Create("PubData2");
  secondObject->AddComponent<PubData>();
  EXPECT_EQ(PubData::pd, first);

  engine::Engine::Get().Step();
  EXPECT_FALSE(secondObject);
  // The going of the second service must not clear pd: only the service that holds the instance
  // may release it.
  EXPECT_EQ(PubData::pd, first);
  EXPECT_FALSE(first->gameObject()->destroyed());
}

// Without the release, pd would point at a destroyed service and the next one to wake would take
// itself for a duplicate.
TEST_F(PubDataTest, TheInstanceIsReleasedWhenTheServiceGoesAndANewOneWakes) {
  InstallRoster(1);
  PubData* first = AddService();
  engine::GameObject::Destroy(first->gameObject());
  engine::Engine::Get().Step();
  EXPECT_EQ(PubData::pd, nullptr);
  PubData* next = AddService();
  EXPECT_EQ(PubData::pd, next);
}

// The first save falls on frame 51 + 119 x 50 = 6001, and each further one 60 x 50 = 3000 frames
// later, at 9001 and 12001. The marks come in pairs, one frame before a save and the frame of it,
// so being off by a single frame fails. The mark at 3001 shows that the first full minute passes
// without a save.
TEST_F(PubDataTest, MinuteStepSavesAfter120WholeSecondsThenEvery60) {
  char folder[] = "/tmp/pubdata-test.XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  platform::DataFolder::Set(folder);
  platform::Settings settings;
  settings.cipherKey = "K3Y9ABCDEF012345";
  Content::ApplySettings(settings);
  PubData::area = "001";
  auto& files = FileUtils::GetInstance();
  ASSERT_TRUE(files.CreatePlayer().done());
  // Taken after CreatePlayer and before the service wakes, so the write that creates the player is
  // left out but a save during waking would be noticed.
  const auto before = files.writeCount();
  AddService();

  // With 0.02 s frames the first second takes 51 frames and every later one 50.
  struct Mark {
    std::int64_t frame;
    std::int64_t saves;
  };
  std::int64_t frame = 0;
  for (const Mark m : {Mark{3001, 0}, Mark{6000, 0}, Mark{6001, 1}, Mark{9000, 1}, Mark{9001, 2}, Mark{12000, 2},
                       Mark{12001, 3}}) {
    // Marks are absolute frame numbers, so only the difference to the previous mark is run.
    engine::Engine::Get().RunFrames(m.frame - frame);
    frame = m.frame;
    EXPECT_EQ(files.writeCount() - before, m.saves) << "after frame " << frame;
  }

  platform::DataFolder::Reset();
  Content::ClearSettings();
  fs::remove_all(folder);
}

TEST_F(PubDataTest, SmallOperations) {
  // SetNoSend appends to the list, and a second call keeps the words of the first.
  PubData::SetNoSend({"甲", "乙"});
  PubData::SetNoSend({"丙"});
  EXPECT_EQ(PubData::noSendList, (std::vector<std::string>{"甲", "乙", "丙"}));

  EXPECT_EQ(PubData::Aft001(), "BuildV1.1Final");

  // A fixed seed makes the 200 draws the same on each run. Both ends of 30000 to 59999 are
  // allowed, and the drawn value must also be left in clickTime.
  engine::Random::InitState(7);
  for (int i = 0; i < 200; ++i) {
    const auto t = PubData::GetClickTime();
    ASSERT_GE(t, 30000);
    ASSERT_LE(t, 59999);
    ASSERT_EQ(PubData::clickTime, t);
  }
}

TEST_F(PubDataTest, AdvertStartLogsThatAdvertsAreOffAndNoKey) {
  platform::Settings settings;
  settings.adAppId = "AD-ID-4711";
  settings.adAppKey = "AD-KEY-0815";
  Content::ApplySettings(settings);
  PubData::InitATK();
  // Cleared before the assertions, because a failing ASSERT_EQ leaves the test at once and would
  // hand these settings to the next one.
  Content::ClearSettings();
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("adverts"), std::string::npos);
  EXPECT_EQ(log_[0].find("AD-KEY-0815"), std::string::npos);
  EXPECT_EQ(log_[0].find("AD-ID-4711"), std::string::npos);
}

}  // namespace
}  // namespace state
