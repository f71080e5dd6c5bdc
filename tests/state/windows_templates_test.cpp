// Where every pop-up factory takes its window from: the state service's template, else the scene's
// window host's, else nothing (and the error in the log).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/testing/testing.h"
#include "state/pub_data.h"
#include "state/windows/window_host.h"

#include "window_test_fixture.h"

namespace state {
namespace {

using engine::GameObject;
using engine::Template;
using engine::testing::WindowsUnder;

// One row per pop-up factory. The two member pointers name the slot of the same window in PubData
// and in WindowHost, so a single loop can swap either template without knowing which window it
// tests. The name must be the text that the factory's error line contains, because the test
// searches the log for it.
struct Factory {
  const char* name;
  Template PubData::*serviceField;
  Template WindowHost::*hostField;
  std::function<void()> open;
  // Passed to WindowsUnder after each open. The scrolling line is the one row that lands in
  // MoveMsgPanel instead of BGMain.
  const char* layer;  // where the window goes
};

const std::vector<Factory>& Factories() {
  static const std::vector<Factory> factories = {
      {"CreateMessage", &PubData::messageTemplate, &WindowHost::messageTemplate,
       [] { PubData::CreateMessage("t", -1); }, "BGMain"},
      {"CreateNotice", &PubData::noticeTemplate, &WindowHost::noticeTemplate,
       [] { PubData::CreateNotice("t", "c"); }, "BGMain"},
      {"CreateNoticeCloseApp", &PubData::noticeCloseAppTemplate, &WindowHost::noticeCloseAppTemplate,
       [] { PubData::CreateNoticeCloseApp("t", "c"); }, "BGMain"},
      {"CreateConform", &PubData::conformTemplate, &WindowHost::conformTemplate,
       [] { PubData::CreateConform("t", "c", 0); }, "BGMain"},
      {"CreateRedConform", &PubData::conformRedTemplate, &WindowHost::conformRedTemplate,
       [] { PubData::CreateRedConform("t", "c"); }, "BGMain"},
      {"CreateExplain", &PubData::explainTemplate, &WindowHost::explainTemplate,
       [] { PubData::CreateExplain("t", "c"); }, "BGMain"},
      {"CreateMoveMessage", &PubData::moveMessageTemplate, &WindowHost::moveMessageTemplate,
       [] { PubData::CreateMoveMessage("t", 0); }, "MoveMsgPanel"},
      {"CreateCountItem", &PubData::getCountItemTemplate, &WindowHost::getCountItemTemplate,
       [] { PubData::CreateCountItem(1, 10); }, "BGMain"},
      {"CreateGetItemWin", &PubData::getItemTemplate, &WindowHost::getItemTemplate,
       [] { PubData::CreateGetItemWin(std::make_shared<Item>()); }, "BGMain"},
      {"CreateUpLevelWin", &PubData::upLevelWinTemplate, &WindowHost::upLevelWinTemplate,
       [] { PubData::CreateUpLevelWin(2, "Player001", RoleRow{}, RoleRow{}); }, "BGMain"},
      {"CreateUpPowerWin", &PubData::upPowerWinTemplate, &WindowHost::upPowerWinTemplate,
       [] { PubData::CreateUpPowerWin(1, "Player001", 0, 5); }, "BGMain"},
  };
  return factories;
}

// The same window under another name, so that the copy on screen tells which template made it.
Template Renamed(const Template& t, const char* name) { return {name, t.build}; }

// Collects the Error lines of the log, so that a factory that shows nothing can be checked by what
// it reports.
class WindowTemplatesTest : public WindowSceneTest {
 protected:
  void SetUp() override {
    WindowSceneTest::SetUp();
    // The sink holds this fixture's address, so it must be taken out before the fixture dies;
    // TearDown does that first. The line arrives as a view and is copied into a string to outlive
    // the call.
    engine::Log::SetSinks({[this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    }});
  }
  void TearDown() override {
    engine::Log::ResetToStderr();
    WindowSceneTest::TearDown();
  }
  std::vector<std::string> errors;
};

TEST_F(WindowTemplatesTest, EveryFactoryTakesTheServicesTemplateElseTheHostsElseShowsNothing) {
  for (const Factory& f : Factories()) {
    SCOPED_TRACE(f.name);
    // Every row starts from an empty engine and fresh statics; a service left over from the row
    // before would otherwise supply its own template and hide the host's.
    engine::Engine::Reset();
    PubData::ResetStatics();
    host = BuildWindowHost(CreateMainCanvas());
    // Taken before the slot is overwritten, since both renamed templates are built from it.
    const Template original = host->*f.hostField;
    ASSERT_TRUE(original) << "the window host has a template for every factory";
    host->*f.hostField = Renamed(original, "FromHost");
    errors.clear();

    f.open();
    EXPECT_EQ(WindowsUnder(f.layer), std::vector<std::string>{"FromHost(Clone)"});

    // The host keeps its FromHost template here, so a FromService window proves that the service
    // comes first.
    auto* service = GameObject::Create("PubData")->AddComponent<PubData>();
    service->*f.serviceField = Renamed(original, "FromService");
    f.open();
    // Just the newest window is compared, so the check holds whether or not the factory removed
    // the one opened from the host.
    const auto windows = WindowsUnder(f.layer);
    EXPECT_EQ(windows.back(), "FromService(Clone)");

    // Rebuilding also drops the service, whose template would still be found otherwise.
    engine::Engine::Reset();
    PubData::ResetStatics();
    host = BuildWindowHost(CreateMainCanvas());
    host->*f.hostField = {};
    errors.clear();
    f.open();
    EXPECT_TRUE(WindowsUnder(f.layer).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(f.name), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no window template"), std::string::npos) << errors[0];
  }
}

}  // namespace
}  // namespace state
