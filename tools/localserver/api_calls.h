// The twenty calls of the game's API as functions from a request form to an answer object. The
// HTTP side (envelope, faults, journal) is the server's; these only apply the game's rules to the
// store.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "tools/localserver/envelope.h"
#include "tools/localserver/seasons.h"
#include "tools/localserver/server_clock.h"
#include "tools/localserver/store.h"
#include "tools/localserver/validation.h"

namespace localserver {

struct CallResult {
  Json answer;
  std::string account;  // "area/id" for the log, "" when the form names none
};

class ApiCalls {
 public:
  ApiCalls(Store& store, ServerClock& clock, TimeZone zone, std::set<std::string, std::less<>> bannedWords,
           std::string chatGroup);

  bool Knows(const std::string& path) const { return calls_.count(path) != 0; }
  // Runs a known call; throws what the store throws.
  CallResult Handle(const std::string& path, const Form& form);

  // The season of a moment by the configured calendar.
  SeasonDay SeasonAt(int64_t epochMs);
  // Freezes the final standings of every season that has ended by now.
  void ArchiveEndedSeasons(int64_t nowMs);
  // A configuration value, or its default when the store has none (or an unreadable one).
  Json Setting(const char* key);

 private:
  using Call = CallResult (ApiCalls::*)(const Form&);

  // Start-up and uploads.
  CallResult AddUser(const Form& f);
  CallResult NewNotice(const Form& f);
  CallResult SaveUser(const Form& f);
  CallResult UpdateLoadDone(const Form& f);
  // Rewards and the account.
  CallResult RewardWeek(const Form& f);
  CallResult GetRawByNo(const Form& f);
  CallResult GetRawByCode(const Form& f);
  CallResult FreeChest(const Form& f);
  CallResult GetAFM002(const Form& f);
  CallResult ReName(const Form& f);
  // Arena and rankings.
  CallResult GetPKMsg(const Form& f);
  CallResult GetMyPKRank(const Form& f);
  CallResult GetSortRank10(const Form& f);
  CallResult GetRolesByUser(const Form& f);
  CallResult UploadPKMsg(const Form& f);
  CallResult GetPKRank(const Form& f);
  CallResult GetSkyRank(const Form& f);
  CallResult GetPKRankRaw(const Form& f);

  struct Identity {
    AccountKey key;
    int32_t maxLevel = 0;
    std::string Describe() const { return key.area + "/" + key.userId; }
  };
  // The identity form's "Area", "UserID" and "MaxLevel"; nullopt with `refusal` set when invalid.
  std::optional<Identity> ReadIdentity(const Form& f, CallResult& refusal);
  int64_t Today(int64_t nowMs) const { return zone_.DayNumber(nowMs); }
  std::string RankTime(int64_t nowMs) const;
  int RankListSize();

  Store& store_;
  ServerClock& clock_;
  TimeZone zone_;
  std::set<std::string, std::less<>> bannedWords_;
  std::map<std::string, Json, std::less<>> defaults_;
  std::map<std::string, Call, std::less<>> calls_;
};

// {"isSuccess":true} and {"isSuccess":false,"message":...}.
Json Accepted();
Json Refused(const std::string& message);
// The refusal text of a name problem ("" for none).
std::string NameRefusal(NameProblem problem);

}  // namespace localserver
