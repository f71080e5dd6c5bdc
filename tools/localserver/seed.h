// The defaults a new store starts with, all in one place: the daily notice (allowances, caps,
// gifts, chat group, news), the online reward, the free-chest policy, gift and redeem codes, the
// season calendar and the season rewards.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/localserver/envelope.h"
#include "tools/localserver/store.h"

namespace localserver {

// Configuration keys (values are JSON).
namespace config {
inline constexpr const char* kVipReward = "notice.vipReward";          // object of 32-bit integers
inline constexpr const char* kMaxGems = "notice.maxGems";              // integer
inline constexpr const char* kMaxGlods = "notice.maxGlods";            // integer
inline constexpr const char* kDailyGifts = "notice.items";             // currency list
inline constexpr const char* kQq = "notice.qq";                        // text
inline constexpr const char* kNoticeText = "notice.text";              // text
inline constexpr const char* kNewAccountIsRead = "account.isRead";     // 0 or 1
inline constexpr const char* kOnlineReward = "onlineReward.items";     // reward list
inline constexpr const char* kOnlineRewardMinSeconds = "onlineReward.minIntervalSeconds";
inline constexpr const char* kFreeChestStrict = "freeChest.strict";    // bool
inline constexpr const char* kFreeChestGaps = "freeChest.gapSeconds";  // [pos1, pos2, pos3]
inline constexpr const char* kSeasonEpoch = "season.epoch";            // "yyyyMMdd", day 1 of season 1
inline constexpr const char* kSeasonRewards = "season.rewards";        // [{"from","to","items"}]
inline constexpr const char* kRankListSize = "rank.listSize";          // integer
}  // namespace config

// Every configuration key with its default; `chatGroup` is the settings' chat-group number.
std::vector<std::pair<std::string, Json>> DefaultConfig(const std::string& chatGroup);

std::vector<std::pair<std::string, Json>> DefaultGiftCodes();
std::vector<std::pair<std::string, Json>> DefaultRedeemCodes();

// The whole seed: the defaults above and the computer-made accounts.
SeedData DefaultSeed(const std::string& chatGroup, int64_t nowMs);

}  // namespace localserver
