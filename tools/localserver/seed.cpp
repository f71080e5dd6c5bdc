// Default values for local play: generous daily allowances and gifts, caps well above what a
// player collects in a long session, a welcome notice, a few codes to try.
#include "tools/localserver/seed.h"

#include <cstdio>

#include "tools/localserver/bots.h"

namespace localserver {
namespace {

// The item code is text even when it is a digit, so "0" and 0 are not interchangeable here.
Json Reward(const char* code, int count) { return Json{{"itemCode", code}, {"itemCount", count}}; }

}  // namespace

// The season reward bands must join without gaps or overlaps: 1, 2 to 3, 4 to 10, 11 to 50, then
// 51 up to the largest 32-bit integer, which covers the highest rank RankIn can return. Daily
// gifts name their item with "itemID", while the lists built by Reward use "itemCode", so entries
// cannot be copied from one kind of list to the other. The season epoch is a Monday, which makes
// the settlement day a Sunday.
std::vector<std::pair<std::string, Json>> DefaultConfig(const std::string& chatGroup) {
  return {
      {config::kVipReward,
       Json{{"bShopCount", 10},
            {"aLimitCount", 3},
            {"fLimitCount", 3},
            {"luck", 50},
            {"maxRawCount", 5},
            {"mLimitCount", 3},
            {"pkCount", 10},
            {"rawCount", 10},
            {"wLimitCount", 3}}},
      {config::kMaxGems, 50000000},
      {config::kMaxGlods, 2000000000},
      {config::kDailyGifts, Json::array({Json{{"itemID", "0"}, {"itemCount", 500}},
                                         Json{{"itemID", "1"}, {"itemCount", 50000}}})},
      {config::kQq, chatGroup},
      {config::kNoticeText,
       "欢迎来到江湖!\n本地服务器已开启:每日登录可领取钻石与金币,竞技场每周一个赛季,第七天为结算领奖日。"},
      {config::kNewAccountIsRead, 1},
      {config::kOnlineReward, Json::array({Reward("0", 200), Reward("1", 20000)})},
      {config::kOnlineRewardMinSeconds, 0},
      {config::kFreeChestStrict, false},
      {config::kFreeChestGaps, Json::array({3600, 7200, 14400})},
      {config::kSeasonEpoch, "20240101"},
      {config::kSeasonRewards,
       Json::array({
           Json{{"from", 1}, {"to", 1}, {"items", Json::array({Reward("0", 50000), Reward("4", 2)})}},
           Json{{"from", 2}, {"to", 3}, {"items", Json::array({Reward("0", 30000), Reward("4", 1)})}},
           Json{{"from", 4}, {"to", 10}, {"items", Json::array({Reward("0", 20000), Reward("5", 1)})}},
           Json{{"from", 11}, {"to", 50}, {"items", Json::array({Reward("0", 10000), Reward("1", 500000)})}},
           Json{{"from", 51}, {"to", 2147483647}, {"items", Json::array({Reward("0", 5000), Reward("1", 200000)})}},
       })},
      {config::kRankListSize, 50},
  };
}

std::vector<std::pair<std::string, Json>> DefaultGiftCodes() {
  return {
      {"qevwelcome", Json::array({Reward("0", 20000), Reward("1", 1000000)})},
      {"qevsmithy", Json::array({Reward("5", 2)})},
      {"qevlocal", Json::array({Reward("0", 10000)})},
  };
}

std::vector<std::pair<std::string, Json>> DefaultRedeemCodes() {
  std::vector<std::pair<std::string, Json>> codes;
  for (int i = 1; i <= 10; ++i) {
    char code[16];
    // The prefix, four digits and the terminator take 12 of the 16 bytes. The padding keeps the
    // codes the same length, with 1 giving 0001 and 10 giving 0010.
    std::snprintf(code, sizeof code, "JHLOCAL%04d", i);
    codes.emplace_back(code, Json::array({Reward("0", 50000), Reward("1", 2000000)}));
  }
  return codes;
}

// The store keeps these values as text, so each JSON value is written out with CompactText, the
// same form Server::SetConfig and the code fixtures use later. The time is used for the
// computer-made accounts alone; the other defaults do not depend on when the store is created.
SeedData DefaultSeed(const std::string& chatGroup, int64_t nowMs) {
  SeedData seed;
  for (const auto& [key, value] : DefaultConfig(chatGroup)) seed.config.emplace_back(key, CompactText(value));
  for (const auto& [code, items] : DefaultGiftCodes()) seed.giftCodes.emplace_back(code, CompactText(items));
  for (const auto& [code, items] : DefaultRedeemCodes()) seed.redeemCodes.emplace_back(code, CompactText(items));
  seed.accounts = ComputerMadeAccounts(nowMs);
  return seed;
}

}  // namespace localserver
