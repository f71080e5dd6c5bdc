// The start-up calls when the server fails or answers badly, injected on the real server: what the
// player sees (the daily notice, the close-game notice, or nothing), which of the notice's steps
// took effect before the fault, and whether the registration still leads to the notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "game_and_server_fixture.h"

namespace integration {
namespace {

using namespace std::chrono_literals;
using engine::testing::ReadText;
using engine::testing::RunSeconds;
using localserver::Fault;
using localserver::FaultKind;
using state::PubData;

enum class Seen { DailyNotice, CloseGameNotice, Nothing };

// The daily notice's effects in the order the game applies them (a new player has no time away).
const std::vector<std::string> kSteps = {"allowances", "gem cap", "gold cap",    "gifts", "account",
                                         "qq",         "notice",  "server time", "saved"};

std::vector<std::string> First(std::size_t n) { return {kSteps.begin(), kSteps.begin() + static_cast<std::ptrdiff_t>(n)}; }

class StartUpFaultsTest : public GameAndServerTest {
 protected:
  // Each case is a player of its own: a data folder and a player id (from the clock) of its own.
  void NewPlayerFolder(int n) {
    UseGameFolder("player-" + std::to_string(n), {2024, 3, 6, 10, 0, 0, n, 0});
  }

  // The notice's steps a new player's record and the state service show, as far as they happened.
  std::vector<std::string> Applied() {
    std::vector<std::string> out;
    const std::string notice = server->Config("notice.text").get<std::string>();
    if (Player().count.pkCount == 10 && PubData::attackPS == 0) out.push_back("allowances");
    if (PubData::maxGem == 50000000) out.push_back("gem cap");
    if (PubData::maxGlod == 2000000000) out.push_back("gold cap");
    const auto windows = engine::testing::WindowsUnder("BGMain");
    if (std::count(windows.begin(), windows.end(), "GetCountItem(Clone)") == 2 && Player().gem == 500)
      out.push_back("gifts");
    if (Player().IsRead == 1) out.push_back("account");
    if (PubData::qq == kChatGroup) out.push_back("qq");
    if (PubData::notice == notice && Shows(notice)) out.push_back("notice");
    if (PubData::utcTime == std::to_string(kDayOneMs)) out.push_back("server time");
    if (SavedRecord().count.pkCount == 10) out.push_back("saved");
    return out;
  }

  // What is seen besides the pop-ups of the day's gifts.
  Seen WhatIsSeen() {
    auto windows = Windows();
    std::erase(windows, "GetCountItem(Clone)");
    if (windows == std::vector<std::string>{"Explain(Clone)"}) return Seen::DailyNotice;
    if (windows == std::vector<std::string>{"NoticeCloseApp(Clone)"}) return Seen::CloseGameNotice;
    EXPECT_TRUE(windows.empty()) << "unexpected windows: " << ::testing::PrintToString(windows);
    return Seen::Nothing;
  }
};

struct FaultCase {
  const char* name;
  Fault fault;
  Seen seen;
  std::vector<std::string> applied;
  const char* logged;
};

// A new player registers and asks for the notice; the fault is on the notice's answer.
TEST_F(StartUpFaultsTest, DailyNoticeFaults) {
  const FaultCase cases[] = {
      {"no answer within the time-out", Fault::Delay(3000ms), Seen::CloseGameNotice, {}, "NewNotice: Timeout"},
      {"status 500", Fault::Status(500), Seen::CloseGameNotice, {}, "NewNotice: HTTP error 500"},
      {"status 400", Fault::Status(400), Seen::CloseGameNotice, {}, "NewNotice: HTTP error 400"},
      {"connection closed mid-answer", Fault::Of(FaultKind::CloseMidAnswer), Seen::CloseGameNotice, {}, "NewNotice: "},
      {"empty body", Fault::Of(FaultKind::EmptyBody), Seen::Nothing, {}, "malformed answer"},
      {"not Base64", Fault::Of(FaultKind::NotBase64), Seen::Nothing, {}, "the answer does not decipher"},
      {"cipher of text that is not JSON", Fault::Of(FaultKind::CipherNotJson), Seen::Nothing, {}, "malformed answer"},
      {"cipher of a JSON array", Fault::Of(FaultKind::CipherJsonArray), Seen::Nothing, {}, "a JSON object was expected"},
      {"isSuccess as the boolean true", Fault::IsSuccessAs(true), Seen::DailyNotice, kSteps, nullptr},
      {"isSuccess as \"True\"", Fault::IsSuccessAs("True"), Seen::DailyNotice, kSteps, nullptr},
      {"isSuccess as \"yes\"", Fault::IsSuccessAs("yes"), Seen::Nothing, {}, "answer.isSuccess"},
      {"isSuccess false", Fault::IsSuccessAs(false), Seen::Nothing, {}, nullptr},
      {"isSuccess dropped", Fault::Member(FaultKind::DropMember, "isSuccess"), Seen::Nothing, {}, "answer.isSuccess: missing"},
      {"one allowance dropped", Fault::Member(FaultKind::DropMember, "vipReward.luck"), Seen::Nothing, {},
       "answer.vipReward.luck: missing"},
      {"the allowances dropped whole", Fault::Member(FaultKind::DropMember, "vipReward"), Seen::DailyNotice,
       {"gem cap", "gold cap", "gifts", "account", "qq", "notice", "server time"}, nullptr},
      {"gem cap dropped", Fault::Member(FaultKind::DropMember, "maxGems"), Seen::Nothing, First(1), "answer.maxGems: missing"},
      {"gold cap dropped", Fault::Member(FaultKind::DropMember, "maxGlods"), Seen::Nothing, First(2), "answer.maxGlods: missing"},
      {"last-seen time dropped", Fault::Member(FaultKind::DropMember, "user.lastPantTime"), Seen::Nothing, First(4),
       "answer.user.lastPantTime: missing"},
      {"chat group dropped", Fault::Member(FaultKind::DropMember, "qq"), Seen::Nothing, First(5), "answer.qq: missing"},
      {"news dropped", Fault::Member(FaultKind::DropMember, "notice"), Seen::Nothing, First(6), "answer.notice: missing"},
      {"server time dropped", Fault::Member(FaultKind::DropMember, "utcTime"), Seen::DailyNotice, First(7),
       "answer.utcTime: missing"},
      {"allowances as a string holding their JSON", Fault::Member(FaultKind::MemberAsString, "vipReward"),
       Seen::DailyNotice, kSteps, nullptr},
      {"account as a string holding its JSON", Fault::Member(FaultKind::MemberAsString, "user"), Seen::DailyNotice,
       kSteps, nullptr},
      {"gifts as a string holding their JSON", Fault::Member(FaultKind::MemberAsString, "items"), Seen::DailyNotice,
       kSteps, nullptr},
      {"gem cap as a string holding its number", Fault::Member(FaultKind::MemberAsString, "maxGems"),
       Seen::DailyNotice, kSteps, nullptr},
      {"an allowance as 5.0", Fault::Member(FaultKind::NumberAsFloatText, "vipReward.pkCount"), Seen::Nothing, {},
       "answer.vipReward.pkCount"},
      {"gem cap as 5.0", Fault::Member(FaultKind::NumberAsFloatText, "maxGems"), Seen::Nothing, First(1), "answer.maxGems"},
      {"restore switch as 5.0", Fault::Member(FaultKind::NumberAsFloatText, "user.isRead"), Seen::Nothing, First(4),
       "answer.user.isRead"},
      {"sign-in count as 5.0", Fault::Member(FaultKind::NumberAsFloatText, "user.loginCount"), Seen::Nothing, First(4),
       "answer.user.loginCount"},
  };
  int n = 0;
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewPlayerFolder(++n);
    log_.clear();
    server->InjectFault("/Qev/NewNotice", c.fault);
    const bool timesOut = c.fault.kind == FaultKind::Delay;
    // Only the time-out case waits for it; a short limit elsewhere could run out on a slow machine.
    StartAtMainScene(timesOut ? 400ms : 10000ms);
    EXPECT_EQ(PathsOf(RequestsOf(PlayerId())), (std::vector<std::string>{"/Qev/AddUser", "/Qev/NewNotice"}));
    EXPECT_EQ(server->PendingFaults("/Qev/NewNotice"), 0);

    EXPECT_EQ(WhatIsSeen(), c.seen);
    EXPECT_EQ(Applied(), c.applied);
    EXPECT_FALSE(server::NetWorkUtils::pd->busyShown());
    if (c.logged) {
      EXPECT_TRUE(Logged(c.logged)) << c.logged;
    }
    if (c.seen == Seen::CloseGameNotice) {
      EXPECT_TRUE(Shows("警告(5)")) << "the title counts the seconds down";
      EXPECT_TRUE(Shows("您已处于离线状态 , 请连接网络后再试!"));
    }
    EXPECT_EQ(ReadText("MainCanvas/Loading/loadTxt"),
              c.seen == Seen::CloseGameNotice ? "出现异常,请稍后再试或联系管理员!" : "");
    // The close-game notice ends the run after its countdown; nothing else does.
    RunSeconds(5.1f);
    EXPECT_EQ(engine::Application::quitRequested(), c.seen == Seen::CloseGameNotice);
  }
}

// The registration's answer is not read: anything that deciphers asks for the notice; a failure on
// the network, or a body that does not decipher, ends the start-up calls there, silently.
TEST_F(StartUpFaultsTest, RegistrationFaults) {
  const struct {
    const char* name;
    Fault fault;
    bool noticeAsked;
  } cases[] = {
      {"no answer within the time-out", Fault::Delay(3000ms), false},
      {"status 500", Fault::Status(500), false},
      {"status 400", Fault::Status(400), false},
      {"connection closed mid-answer", Fault::Of(FaultKind::CloseMidAnswer), false},
      {"not Base64", Fault::Of(FaultKind::NotBase64), false},
      {"empty body", Fault::Of(FaultKind::EmptyBody), true},
      {"cipher of text that is not JSON", Fault::Of(FaultKind::CipherNotJson), true},
      {"cipher of a JSON array", Fault::Of(FaultKind::CipherJsonArray), true},
      {"isSuccess false", Fault::IsSuccessAs(false), true},
      {"isSuccess as \"yes\"", Fault::IsSuccessAs("yes"), true},
      {"isSuccess dropped", Fault::Member(FaultKind::DropMember, "isSuccess"), true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewPlayerFolder(++n);
    log_.clear();
    server->InjectFault("/Qev/AddUser", c.fault);
    StartAtMainScene(c.fault.kind == FaultKind::Delay ? 400ms : 10000ms);
    const auto requests = PathsOf(RequestsOf(PlayerId()));
    if (c.noticeAsked) {
      EXPECT_EQ(requests, (std::vector<std::string>{"/Qev/AddUser", "/Qev/NewNotice"}));
      EXPECT_EQ(WhatIsSeen(), Seen::DailyNotice);
      EXPECT_EQ(Applied(), kSteps);
    } else {
      EXPECT_EQ(requests, std::vector<std::string>{"/Qev/AddUser"}) << "no daily notice in this run";
      EXPECT_EQ(WhatIsSeen(), Seen::Nothing);
      EXPECT_TRUE(Applied().empty());
      // The player goes on with a new record's allowances and the caps before any notice.
      EXPECT_EQ(PubData::maxGem, 5000000);
      EXPECT_EQ(PubData::maxGlod, 100000000);
      EXPECT_TRUE(Logged("Register: ")) << "the failure is logged";
    }
    EXPECT_FALSE(server::NetWorkUtils::pd->busyShown());
    RunSeconds(5.1f);
    EXPECT_FALSE(engine::Application::quitRequested()) << "the game runs on";
  }
}

}  // namespace
}  // namespace integration
